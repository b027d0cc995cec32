// "popup/": the panel's card, its pages (intros, game over, results, the records' question), its
// buttons, the record stamp and the congratulation page.

#include <cmath>
#include <string>
#include <vector>

#include "sheets/DatosHoja.hpp"
#include "tools/ButtonImages.hpp"
#include "tools/Pictures.hpp"
#include "tools/PicturesFigures.hpp"
#include "tools/PicturesKit.hpp"

namespace tools {

namespace {

using namespace art;

/// The blank card every panel lies on: paper inside an ink border and a red inner rule, a hard grey
/// shadow at the bottom right; opaque everywhere inside the border.
void paintFondoPopUps(Canvas& c) {
  const double w = c.width(), h = c.height(), drop = 8;
  c.roundedRect(drop, drop, w - drop, h - drop, 30, kShadow);
  c.roundedBox(0, 0, w - drop, h - drop, 30, kPaper, kInk, 6);
  c.roundedBox(16, 16, w - drop - 32, h - drop - 32, 18, kPaper, kRed, 3);
  for (double y = 40; y < h - 40; y += 24) c.rect(34, y, w - drop - 68, 1, kPaperShade);  // ruled paper
}

/// The pause page: a large "PAUSA" with a pause sign, and the line under it; kept above the buttons.
void paintPopUpPausa(Canvas& c) {
  const double w = c.width();
  const double size = titleSize(c, "PAUSA", 120, w - 220);
  const double word = c.textWidth("PAUSA", size, kTitleFace, false);
  const double signX = w / 2 - word / 2 - 50;
  c.ellipse(signX, 104, 38, 38, kRed, kInk, 4);
  c.roundedRect(signX - 17, 84, 11, 40, 3, kWhite);
  c.roundedRect(signX + 6, 84, 11, 40, 3, kWhite);
  title(c, "PAUSA", w / 2 + 40, 100, size);
  c.rect(w * 0.18, 176, w * 0.64, 4, kRed);
  body(c, "Juego en pausa", w / 2, 226, 38);
}

/// A button picture in the very look of the buttons' sheet, drawn by the same painter.
void paintAsButton(Canvas& c, const char* frameName) {
  sheets::CuadroHoja frame;
  frame.name = frameName;
  frame.spriteSourceSize = {c.width(), c.height()};
  frame.spriteColorRect = frame.textureRect = {0, 0, c.width(), c.height()};
  paintButton(c, frame);
}

void paintContinuar(Canvas& c) {
  paintAsButton(c, "Continuar.png");
}
void paintSalirMenu(Canvas& c) {
  paintAsButton(c, "SalirMenu.png");
}
void paintOk(Canvas& c) {
  paintAsButton(c, "ZOk.png");
}
void paintCancelar(Canvas& c) {
  paintAsButton(c, "FCancelar.png");
}

void paintGameOverPage(Canvas& c) {
  const double w = c.width();
  title(c, "GAME OVER", w / 2, 130, titleSize(c, "GAME OVER", 130, w - 80));
  c.rect(w * 0.2, 224, w * 0.6, 4, kRed);
  body(c, "¡Te has quedado sin vidas!", w / 2, 276, c.fitSize("¡Te has quedado sin vidas!", 40, w - 120));
}

void paintRunnerGoal(Canvas& c) {
  panelPage(c, "¡CORRE, BRUVELO!",
            {"Escapa de tu perseguidor y llega hasta la meta.",
             "Salta los obstáculos y no caigas en los agujeros.", "Recoge monedas para ganar puntos.",
             "Si chocas o te caes, pierdes una vida y vuelves al último poste."});
}

void paintRunnerControls(Canvas& c) {
  panelPage(c, "CÓMO SE JUEGA",
            {"TOCA la pantalla para SALTAR.", "Vuelve a TOCAR mientras subes para hacer un DOBLE SALTO.",
             "Los saltos cuentan desde que pasas el poste de salida.",
             "PAUSA, arriba a la derecha, detiene el juego."});
}

void paintLaunch(Canvas& c) {
  panelPage(
      c, "¡DESPEGUE!",
      {"PRIMER TOQUE: para la barra de POTENCIA. Con muy poca potencia el motor explota.",
       "SEGUNDO TOQUE: para la FLECHA en la zona verde del medidor de ÁNGULO. Muy plano o muy empinado: "
       "¡al agua!",
       "Cada fallo cuesta una vida."});
}

void paintFlight(Canvas& c) {
  panelPage(
      c, "¡A VOLAR!",
      {"MANTÉN pulsada la pantalla para encender el cohete y subir; SUELTA para planear.",
       "Atrapa los AVIONES DE PAPEL: rellenan el combustible.", "Los PATOS te quitan combustible y puntos.",
       "Alcanza la distancia mínima antes de caer al agua."});
}

void paintHelicopterGoal(Canvas& c) {
  panelPage(c, "¡HASTA LA META!",
            {"Lleva el helicóptero hasta el poste de meta.",
             "Los PATOS dañan el helicóptero: el indicador es su vida.",
             "Aguanta tres golpes; al cuarto pierdes una vida y vuelves al último poste."});
}

void paintHelicopterControls(Canvas& c) {
  panelPage(c, "CÓMO SE VUELA",
            {"MANTÉN pulsado para subir, SUELTA para bajar.", "Arriba del todo el helicóptero deja de subir.",
             "PAUSA, arriba a la derecha, detiene el juego."});
}

void paintHuntGoal(Canvas& c) {
  panelPage(c, "¡DE CAZA!",
            {"Abate 20, 30 o 40 pterodáctilos (según la dificultad) en un minuto.",
             "Si aciertas a demasiados patos, pierdes una vida."});
}

void paintHuntControls(Canvas& c) {
  panelPage(c, "CÓMO SE DISPARA", {"TOCA para disparar.", "¡No dispares a los patos!", "El pez da monedas."});
}

/// The results page: labels only, on the left; the game writes every figure right of x 270 of the
/// page (screen x 370) and the tilted total around its centre.
void paintPuntuacion(Canvas& c) {
  // The game writes its figures in the body font at 45 px, at screen y 127, 210 and 292, as text boxes
  // 53 px tall whose top lies a quarter of their height below that y: the digits' middle is 38.5 px
  // below it. The page's top is at screen y 100, and each label shares its figure's middle.
  constexpr double kMedioCifras = 53 / 4.0 + 53 * 0.928 / 1.164 - 45 * 0.729 / 2 - 100;
  const struct {
    const char* text;
    double y;
  } rows[] = {{"PUNTOS", 127 + kMedioCifras}, {"MONEDAS", 210 + kMedioCifras}, {"VIDAS", 292 + kMedioCifras}};
  for (const auto& r : rows) {
    c.rect(12, r.y - 26, 8, 52, kRed);
    const double size = c.fitSize(r.text, 40, 224, kBodyFace, true);
    c.textAt(r.text, 32, r.y + size * 0.729 / 2, size, kInk, kBodyFace, true);  // capitals' middle at r.y
  }
  // The rule runs under the labels only: right of x 200 the lives' figure box reaches down to page y 258
  // and the tilted total up to about 240.
  c.rect(12, 262, 188, 5, kInk);
  // Left of the total, whose five digits reach left to about screen x 340.
  c.pushTransform(112, 366, -15);
  c.textCentred("TOTAL", 0, 0, 50, kInk, kBodyFace, true);
  c.popTransform();
}

/// The record stamp: red rubber, double border, slightly turned; a few worn specks let the panel
/// show through. Its left 30 px stay clear: from (560, 85) the points' figure ends at about x 580.
void paintSelloRecord(Canvas& c) {
  const double w = c.width(), h = c.height();
  const double cx = 30 + (w - 40) / 2, mitad = (w - 40) / 2;
  c.pushTransform(cx, h / 2, -7);
  c.roundedBox(-mitad, -h / 2 + 16, 2 * mitad, h - 32, 14, kClear, kRed, 6);
  c.roundedBox(-mitad + 10, -h / 2 + 26, 2 * mitad - 20, h - 52, 8, kClear, kRed, 2);
  // "¡NUEVO RÉCORD!" on two lines, so that it reads large from across the panel.
  c.textCentred("¡NUEVO", 0, -13, 25, kRed, kBodyFace, true);
  c.textCentred("RÉCORD!", 0, 15, 25, kRed, kBodyFace, true);
  c.popTransform();
  Dice dice(31);
  c.setErasing(true);
  for (int i = 0; i < 90; ++i) {
    const double x = dice.between(0, w), y = dice.between(0, h), r = dice.between(0.8, 2.2);
    c.circle(x, y, r, kBlack);
  }
  c.setErasing(false);
}

void paintBorrar(Canvas& c) {
  const double w = c.width();
  title(c, "¿BORRAR PUNTUACIONES?", w / 2, 60, titleSize(c, "¿BORRAR PUNTUACIONES?", 64, w - 60));
  c.rect(w * 0.15, 112, w * 0.7, 4, kRed);
  const std::string text = "Se borrarán los récords de los diez niveles en la dificultad que estás viendo.";
  centredLines(c, c.wrap(text, 31, w - 60, kBodyFace, true), w / 2, 178, 31, 42);
  // A bin and a crossed-out score sheet: what the question is about.
  bin(c, w / 2 - 44, 344, 0.9);
  poster(c, w / 2 + 34, 312, 44, 56, kRed, 8);
  c.line(w / 2 + 12, 290, w / 2 + 56, 334, kRed, 5);
  c.line(w / 2 + 56, 290, w / 2 + 12, 334, kRed, 5);
}

/// The congratulation page, drawn 1/0.95 as wide so that the game's 0.95 squeeze gives round shapes.
void paintFelicitacion(Canvas& c) {
  const double w = c.width(), h = c.height();
  c.fill(kPaper);
  c.pushTransform(w / 2, h / 2, 0, 1 / 0.95, 1);
  for (int i = 0; i < 24; i += 2) {  // a burst of rays behind everything
    const double a0 = M_PI * i / 12, a1 = M_PI * (i + 1) / 12;
    const Point ray[] = {
        {0, 0}, {900 * std::cos(a0), 900 * std::sin(a0)}, {900 * std::cos(a1), 900 * std::sin(a1)}};
    c.polygon(ray, kPaperShade);
  }
  // The screen sees this picture's x 95-1105 and y 40-680: everything stays inside that.
  c.ellipse(0, -50, 200, 200, kWhite, kInk, 6);
  bruvelo(c, -10, 120, 2.7, HeroPose::ThumbUp);
  for (int i = 0; i < 5; ++i) coin(c, -220 + i * 110, 150 + (i % 2) * 12, 20);
  title(c, "¡ENHORABUENA!", 0, -248, titleSize(c, "¡ENHORABUENA!", 120, 840));
  c.roundedBox(-380, 178, 760, 84, 20, kWhite, kInk, 4);
  body(c, "Has superado los diez niveles.", 0, 204, 26);
  body(c, "¡Ya participas en el sorteo de Vusquel!", 0, 238, 26, kRed);
  body(c, "Toca para continuar", 0, 290, 30);
  c.popTransform();
  paperGrain(c, 11, 6, c.width());
}

constexpr PictureArt kPopup[] = {
    {"popup/Fondo_PopUps.png", 860, 540, paintFondoPopUps},
    {"popup/PopUp_Pausa.png", 700, 300, paintPopUpPausa},
    {"popup/Continuar.png", 309, 88, paintContinuar},
    {"popup/SalirMenu.png", 374, 88, paintSalirMenu},
    {"popup/Ok.png", 175, 131, paintOk},
    {"popup/Cancelar.png", 186, 70, paintCancelar},
    {"popup/gameover.png", 780, 400, paintGameOverPage},
    {"popup/PopUp_1_N13579.png", 780, 400, paintRunnerGoal},
    {"popup/PopUp_2_N13579.png", 780, 400, paintRunnerControls},
    {"popup/PopUp_1_N6.png", 780, 400, paintLaunch},
    {"popup/PopUp_2_N6.png", 780, 400, paintFlight},
    {"popup/PopUp_Puntuacion.png", 700, 400, paintPuntuacion},
    {"popup/sello_record.png", 260, 120, paintSelloRecord},
    {"popup/PopUp_Borrar.png", 760, 360, paintBorrar},
    {"popup/PopUp_1_N8.png", 780, 400, paintHelicopterGoal},
    {"popup/PopUp_2_N8.png", 780, 400, paintHelicopterControls},
    {"popup/PopUp_1_N2.png", 780, 400, paintHuntGoal},
    {"popup/PopUp_2_N2.png", 780, 400, paintHuntControls},
    {"popup/PopUp_Felicitacion.jpg", 1200, 720, paintFelicitacion},
};

}  // namespace

std::span<const PictureArt> popupPictures() {
  return kPopup;
}

}  // namespace tools
