// The records screen and its clearing: the column it opens on, the figures and their total, their
// places, the sign's turn, the pop-up's breathing, OK clearing one column of every record file only,
// cancel changing nothing, leaving without touching the options, and the screen laid out with the
// widest figures a record can hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/cGraficos.hpp"
#include "core/cTexto.hpp"
#include "gameplay/Niveles.hpp"
#include "gameplay/cJuego.hpp"
#include "gameplay/cResultados.hpp"
#include "gameplay/cTipos.hpp"
#include "menus/cPuntuaciones.hpp"
#include "platform/display/Text.hpp"
#include "tests/support/MenusRig.hpp"

namespace {

using menus::cPuntuaciones;
using menus_rig::Juego;
using platform::TouchPhase;
using testing_rig::fCentro;

/// Records for cards 1 to 10 (easy, middle, hard) and a stored total the screen does not show.
void guardarRecords(Juego& j) {
  // Every column and card gets its own figure, so a wrong column or row shows up: card 3 is saved
  // as "3/300/1003/". The stored total of 7 matches none of the real sums, 55, 5500 and 10055.
  for (int i = 1; i <= 10; ++i)
    j.guardar("n" + std::to_string(i) + ".txt",
              std::to_string(i) + "/" + std::to_string(100 * i) + "/" + std::to_string(1000 + i) + "/");
  j.guardar("total.txt", "7/7/7/");
}

// Opens the screen through the global slot and runs 14 frames, so that its entry has played before
// a test taps anything.
std::shared_ptr<cPuntuaciones> construir(Juego& j) {
  core::G().menu = cPuntuaciones::nuevo();
  j.step(14);
  return std::dynamic_pointer_cast<cPuntuaciones>(core::G().menu);
}

// The eleven texts in order: indices 0 to 9 are the cards' figures and index 10 is their total.
std::vector<std::string> textos(const cPuntuaciones& p) {
  std::vector<std::string> v;
  for (std::size_t i = 0; i < 11; ++i) v.push_back(p.fTextoFigura(i));
  return v;
}

// Presses the middle of a node where it lies now. The place is worked out at each call, since
// nodes may have moved or been made again since the last one.
void pulsar(Juego& j, const platform::NodePtr& n) {
  const platform::Point p = fCentro(n);
  j.pulsar(p.x, p.y);
}

TEST(MenusRecords, OpensOnTheOptionsColumnAndTheSignTurnsThroughTheOthers) {
  Juego j;
  guardarRecords(j);
  auto p = construir(j);
  EXPECT_EQ(p->dificultad, "normal") << "the option \"medio\" is the middle column, \"normal\" here";
  EXPECT_EQ(p->dif->sequence(), "normal");
  EXPECT_EQ(p->dif->sheetPosition(), 17) << "PMedio.png";
  EXPECT_EQ(textos(*p), (std::vector<std::string>{"100", "200", "300", "400", "500", "600", "700", "800",
                                                  "900", "1000", "5500"}))
      << "the total is the sum of the ten figures, not the stored one";
  struct Paso {
    const char* columna;
    int cuadro;
    std::vector<std::string> figuras;
  };
  // The turn goes middle, hard, easy and back to middle, so three taps close the circle. The hard
  // total is ten times 1000 plus 55, which is 10055.
  const Paso kPasos[] = {
      {"dificil",
       15,
       {"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1009", "1010", "10055"}},
      {"facil", 16, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "55"}},
      {"normal", 17, {"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "5500"}},
  };
  for (const Paso& s : kPasos) {
    SCOPED_TRACE(s.columna);
    // A copy of the list, because the tap puts new figures in the screen's own one and the old
    // nodes must still be asked whether they were removed.
    const auto antes = p->figuras;
    pulsar(j, p->dif);
    EXPECT_EQ(p->dificultad, s.columna);
    EXPECT_EQ(p->dif->sheetPosition(), s.cuadro);
    EXPECT_EQ(textos(*p), s.figuras);
    for (std::size_t i = 0; i < 11; ++i) EXPECT_TRUE(antes[i]->isRemoved()) << "every figure is made again";
    EXPECT_EQ(p->grupo->children().back(), p->negro) << "the cover back on top";
  }
  EXPECT_EQ(core::G().dificultad, "medio") << "the option is not changed";
}

TEST(MenusRecords, AFigureMovesLeftAndDownForEveryCharacterBeyondTheFirst) {
  struct Caso {
    std::size_t caracteres;
    double paso, dx, dy;
  };
  // For n characters the figure moves (n - 1) steps left and 2 (n - 1) down. Four characters at 10
  // px give -30 and 6; at 14 px, the total's step, they give -42 and 6.
  const Caso kCasos[] = {{1, 10, 0, 0}, {4, 10, -30, 6}, {4, 14, -42, 6}, {2, 14, -14, 2}};
  for (const Caso& c : kCasos) {
    const menus::LugarFigura l = menus::fLugarFigura(100, 200, c.caracteres, c.paso);
    EXPECT_EQ(l.x, 100 + c.dx);
    EXPECT_EQ(l.y, 200 + c.dy);
  }
  Juego j;
  // Just the middle field is filled, as the default options open on that column. The other eight
  // cards read as zero, so the total is 7 + 1250 = 1257.
  j.guardar("n1.txt", "0/7/0/");
  j.guardar("n2.txt", "0/1250/0/");
  auto p = construir(j);
  EXPECT_EQ(p->figuras[0]->x, 270) << "a single character stays at its place";
  EXPECT_EQ(p->figuras[1]->x, 297 - 30);
  EXPECT_EQ(p->figuras[0]->rotation, -15);
  EXPECT_EQ(p->figuras[10]->x, 590 - 42) << "the total, \"1257\", moves 14 px a character";
  // Comparing the two heights cancels any offset common to both. The places are 85 apart, and the
  // four characters of "1250" add 6, while "7" adds nothing.
  EXPECT_NEAR(p->figuras[1]->y - p->figuras[0]->y, (195 - 110) + 6, 1e-6);
}

TEST(MenusRecords, AStoredFieldThatIsNoNumberShowsZero) {
  // The column counts from 1. Text gives 0, "7.9" is cut to 7 and not rounded, and a column past
  // the end of a short record gives 0.
  EXPECT_EQ(menus::fValorRecord({"abc", "12", "7.9"}, 1), 0);
  EXPECT_EQ(menus::fValorRecord({"abc", "12", "7.9"}, 2), 12);
  EXPECT_EQ(menus::fValorRecord({"abc", "12", "7.9"}, 3), 7);
  EXPECT_EQ(menus::fValorRecord({"1"}, 3), 0);
}

TEST(MenusRecords, OkClearsTheColumnOnScreenInEveryRecordFileAndNothingElse) {
  Juego j;
  j.guardar("opciones.txt", "facil/1/1/1/0/");
  guardarRecords(j);
  auto p = construir(j);
  ASSERT_EQ(p->dificultad, "facil");
  pulsar(j, p->borrar);
  ASSERT_TRUE(p->popupActivo);
  EXPECT_EQ(p->fondo->fillColor().r, 50) << "the screen is dimmed";
  EXPECT_EQ(p->borrar->fillColor().g, 50);
  EXPECT_EQ(p->grupo->children().back(), p->popup) << "the pop-up above the cover";
  // Children count from 1, with the panel at 1, OK at 3 and cancel at 4. The tests reach the
  // buttons by these places, so adding or reordering a child moves their taps.
  ASSERT_EQ(p->popup->numChildren(), 4);
  pulsar(j, p->popup->child(3));  // OK
  EXPECT_FALSE(p->popupActivo);
  EXPECT_EQ(p->fondo->fillColor().r, 255);
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(j.leer("n" + std::to_string(i) + ".txt"),
              "0/" + std::to_string(100 * i) + "/" + std::to_string(1000 + i) + "/");
  EXPECT_EQ(j.leer("total.txt"), "0/7/7/");
  EXPECT_EQ(textos(*p), std::vector<std::string>(11, "0"));
  const auto& hijos = p->grupo->children();
  // A group draws its children in order, so an earlier place means lower down. A figure missing
  // from the group would give the end of the list and fail the check too.
  const auto cubierta = std::find(hijos.begin(), hijos.end(), p->negro);
  for (const auto& f : p->figuras)
    EXPECT_LT(std::find(hijos.begin(), hijos.end(), f), cubierta) << "the new figures lie under the cover";

  // A second clearing writes the files again and replaces no figure.
  const auto figuras = p->figuras;
  pulsar(j, p->borrar);
  pulsar(j, p->popup->child(3));
  for (std::size_t i = 0; i < 11; ++i) EXPECT_FALSE(figuras[i]->isRemoved());
  // The other columns are untouched; coming back to the cleared one shows zeros.
  pulsar(j, p->dif);
  EXPECT_EQ(textos(*p)[10], "5500");
  // The tap above went from easy to middle; these two pass through hard and return to easy.
  pulsar(j, p->dif);
  pulsar(j, p->dif);
  EXPECT_EQ(textos(*p), std::vector<std::string>(11, "0"));
}

TEST(MenusRecords, OnAFirstVisitAClearingClearsTheMiddleColumn) {
  Juego j;
  auto p = construir(j);
  EXPECT_EQ(textos(*p), std::vector<std::string>(11, "0")) << "missing records read as zeros";
  EXPECT_EQ(j.leer("n3.txt"), "0/0/0/");
  // Written while the screen is already open. Keeping the 5 and the 7 shows that clearing reads
  // the file again, rather than writing back the zeros read on opening.
  j.guardar("n3.txt", "5/6/7/");
  pulsar(j, p->borrar);
  pulsar(j, p->popup->child(3));
  EXPECT_EQ(j.leer("n3.txt"), "5/0/7/");
}

TEST(MenusRecords, OkClearsTheColumnTheSignShowsNotTheDifficultyOption) {
  struct Caso {
    const char* why;
    const char* opcion;
    int vueltas;  ///< touches on the sign before the clearing
    int columna;  ///< the column cleared: 1 easy, 2 middle, 3 hard
  };
  const Caso kCasos[] = {
      {"\"medio\", turned once to the hard column", "medio", 1, 3},
      {"\"medio\", turned twice to the easy column", "medio", 2, 1},
      {"\"facil\", turned once to the middle column", "facil", 1, 2},
      {"\"dificil\", turned once to the easy column", "dificil", 1, 1},
      {"\"dificil\", turned twice to the middle column", "dificil", 2, 2},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    const std::string opciones = std::string(c.opcion) + "/1/1/1/0/";
    j.guardar("opciones.txt", opciones);
    guardarRecords(j);
    auto p = construir(j);
    for (int v = 0; v < c.vueltas; ++v) pulsar(j, p->dif);
    pulsar(j, p->borrar);
    pulsar(j, p->popup->child(3));  // OK
    const auto guardado = [&](int i, int columna) {
      if (columna == c.columna) return std::string("0");
      return std::to_string(columna == 1 ? i : columna == 2 ? 100 * i : 1000 + i);
    };
    for (int i = 1; i <= 10; ++i)
      EXPECT_EQ(j.leer("n" + std::to_string(i) + ".txt"),
                guardado(i, 1) + "/" + guardado(i, 2) + "/" + guardado(i, 3) + "/")
          << "card " << i;
    std::string total;
    for (int columna = 1; columna <= 3; ++columna)
      total += (columna == c.columna ? "0" : "7") + std::string("/");
    EXPECT_EQ(j.leer("total.txt"), total);
    EXPECT_EQ(textos(*p), std::vector<std::string>(11, "0")) << "the figures on screen read zero";
    EXPECT_EQ(core::G().dificultad, c.opcion);
    EXPECT_EQ(j.leer("opciones.txt"), opciones);
  }
}

TEST(MenusRecords, CancelChangesNothingAndThePopUpHoldsTheScreenWhileOpen) {
  Juego j;
  guardarRecords(j);
  auto p = construir(j);
  const auto antes = textos(*p);
  pulsar(j, p->borrar);
  ASSERT_TRUE(p->popupActivo);
  // Closing puts a new empty group in p->popup, so the open pop-up is held here to reach its
  // buttons and to check its removal.
  auto popup = p->popup;
  pulsar(j, p->dif);
  EXPECT_EQ(p->dificultad, "normal") << "while it is open the sign only sounds";
  j.pulsar(840, 55);
  j.step(10);
  EXPECT_EQ(j.cuantas("[-] fDestructor: OK [ Instacia Menu Puntuaciones ]"), 0) << "the back button waits";
  EXPECT_TRUE(p->pulsar);
  for (TouchPhase f : {TouchPhase::Moved, TouchPhase::Ended}) {
    const platform::Point ok = fCentro(popup->child(3));
    j.tocar(TouchPhase::Began, 5, 5);  // a finger down elsewhere, so the phase reaches OK alone
    j.step();
    j.tocar(f, ok.x, ok.y);
    j.step();
    j.tocar(TouchPhase::Ended, 5, 5);
    j.step();
    EXPECT_TRUE(p->popupActivo) << "only a touch that begins on OK counts";
  }
  pulsar(j, popup->child(4));  // cancel
  EXPECT_FALSE(p->popupActivo);
  EXPECT_TRUE(popup->isRemoved());
  EXPECT_EQ(p->popup->numChildren(), 0) << "an empty pop-up group in its place";
  EXPECT_EQ(p->fondo->fillColor().r, 255);
  EXPECT_EQ(textos(*p), antes);
  EXPECT_EQ(j.leer("n1.txt"), "1/100/1001/");
  EXPECT_EQ(j.leer("total.txt"), "7/7/7/");
}

TEST(MenusRecords, ThePopUpBreathesFromItsLargestScaleEverySixtyFrames) {
  Juego j;
  auto p = construir(j);
  const platform::Point b = fCentro(p->borrar);
  // A bare touch and one frame, so that the loop's first check sees the very frame the pop-up
  // opens on.
  j.tocar(TouchPhase::Began, b.x, b.y);
  j.step();
  ASSERT_TRUE(p->popupActivo);
  auto panel = p->popup->child(1), ok = p->popup->child(3);
  for (int n = 1; n <= 61; ++n) {
    SCOPED_TRACE(n);
    // The angle grows 3 degrees a frame. Frame 1 gives s = 0.025, so the panel is at 1.0125 and OK
    // at 1.05; frame 31 (90 degrees) brings both to 1, and frame 61 (180 degrees) is back at the
    // largest.
    const double s = std::abs(0.025 * std::cos(3.0 * (n - 1) * M_PI / 180));
    EXPECT_NEAR(panel->xScale, 1 + 0.5 * s, 1e-12) << "the frame it opens on shows the largest scale";
    EXPECT_NEAR(ok->yScale, 1 + 2 * s, 1e-12);
    // The release is queued inside the loop and handled by its own step, so it costs no extra
    // frame and the count stays in time with the breathing.
    if (n == 1) j.tocar(TouchPhase::Ended, b.x, b.y);
    j.step();
  }
}

TEST(MenusRecords, LeavingChangesNoOptionWhicheverColumnIsOnScreen) {
  Juego j;
  j.guardar("opciones.txt", "dificil/1/1/1/0/");
  auto p = construir(j);
  // From hard the sign turns to easy, so the column on screen now differs from the saved option
  // and a wrong save on leaving would show.
  pulsar(j, p->dif);
  ASSERT_EQ(p->dificultad, "facil");
  j.pulsar(840, 55);
  j.step(30);
  EXPECT_EQ(j.cuantas("[-] fDestructor: OK [ Instacia Menu Puntuaciones ]"), 1);
  EXPECT_EQ(j.leer("opciones.txt"), "dificil/1/1/1/0/");
  EXPECT_EQ(core::G().dificultad, "dificil");
}

// --- the widest figures -----------------------------------------------------------------------------------

/// The most metres the rocket's flight can count, with `aviones` paper planes on its course.
/// The speed handler adds the speed rounded half up each frame: at most speed + 0.5, nothing below 0.5;
/// the count taken at the splash-down is one frame ahead of the metres shown. The speed starts at the
/// launch power, at most 12, and only a frame of rising thrust raises it, by 0.05; each such frame
/// burns 0.2 of fuel, and a full tank of 80 with 23 back from each plane pays for (80 + 23 x planes) / 0.2
/// of them, so the k-th ends at most at 12 + 0.05 k and the speed never tops 12 + 0.05 x all of them.
/// A glide frame at 0.5 or more takes 0.025 off, and the speed can only lose what it gained: the j-th
/// one ends at most at top - 0.025 j. A frame of thrust not yet rising keeps the speed, but needs a
/// vertical speed of 0 or more and takes 0.375 off it; a rising frame leaves that below 0 and only a
/// glide frame raises it, by 0.25 at most. So after a rising frame the k-th such thrust frame follows
/// at least k glide frames of the same stretch, none slower (the speed only falls between rising
/// frames), and they add no more than those glide frames; before the first rising frame the vertical
/// speed, at most 8, pays for at most 22 of them, at the launch speed.
double fMetrosMaximos(int aviones) {
  constexpr double kPotencia = 12, kSube = 0.05, kPlanea = 0.025, kRedondeo = 0.5;
  const int subidas = static_cast<int>((80 + 23.0 * aviones) / 0.2);
  const double tope = kPotencia + kSube * subidas;
  double metros = tope + kRedondeo;  // the frame the splash-down count is ahead
  for (int k = 1; k <= subidas; ++k) metros += kPotencia + kSube * k + kRedondeo;
  for (int j = 1; tope - kPlanea * j >= 0.5; ++j) metros += 2 * (tope - kPlanea * j + kRedondeo);
  return metros + 22 * (kPotencia + kRedondeo);
}

/// The largest total one card can give: points + bonus x lives + 50 x coins. Points come only from
/// the pickups, each at most once (a collected one stays collected through a rewind), and in the
/// flight from its metres; every pickup counts one coin; the lives never pass the difficulty's start.
double fTotalMaximo() {
  struct Recorrido {
    const char* clave;
    bool vuelo;
  };
  constexpr Recorrido kRecorridos[] = {{"correr_1", false}, {"cohete_1", true}, {"correr_3", false}};
  const gameplay::Catalogo tipos = gameplay::cTipos::nuevo(core::TablaSprites{});
  double vidas = 0;
  for (const char* d : {"facil", "medio", "dificil"})
    vidas = std::max(vidas, gameplay::cJuego::fDificultad(d).vidas * gameplay::fBonoVida(d));
  double mayor = 0;
  for (const Recorrido& r : kRecorridos) {
    const auto datos = gameplay::fNuevoNivel(r.clave);
    if (!datos) return 0;
    double puntos = 0, monedas = 0;
    int aviones = 0;
    for (const gameplay::ElementoNivel& e : *datos) {
      const gameplay::TipoObstaculo* t = gameplay::fBuscarTipo(tipos, e.tipo);
      if (!t || t->jostia != "puntos") continue;
      puntos += t->puntos;
      monedas += 1;
      aviones += e.tipo.rfind("moneda", 0) != 0;
    }
    if (r.vuelo) puntos += fMetrosMaximos(aviones);
    mayor = std::max(mayor, gameplay::fTotalResultados(puntos, monedas, 1, vidas));
  }
  return mayor;
}

/// A figure's text box on the screen: its own box carried through its transform.
struct Caja {
  platform::Matrix aPantalla, aCaja;
  platform::Bounds propia;
  bool contiene(double x, double y, double margen = 0) const {
    const platform::Point q = aCaja.apply({x, y});
    return q.x >= propia.xMin - margen && q.x <= propia.xMax + margen && q.y >= propia.yMin - margen &&
           q.y <= propia.yMax + margen;
  }
};
Caja fCaja(const platform::GroupPtr& figura) {
  const auto texto = std::static_pointer_cast<platform::Text>(figura->child(1));
  Caja c{texto->worldMatrix(), {}, texto->contentBounds()};
  c.aPantalla.invert(c.aCaja);
  return c;
}

/// Ink, as the labels and the buttons are drawn: saturated or dark. The table's paper and its rules
/// are light and grey.
bool fTinta(unsigned p) {
  const int r = testing_rig::red(p), g = testing_rig::green(p), b = testing_rig::blue(p);
  return std::max({r, g, b}) - std::min({r, g, b}) > 60 || r + g + b < 3 * 140;
}

TEST(MenusRecords, TheWidestFiguresStandClearOfEveryLabelAndButtonEachOverItsLabel) {
  Juego j;
  const double mayor = fTotalMaximo();
  ASSERT_GT(mayor, 0) << "a course did not load";
  const std::size_t cifras = core::fNumeroTexto(std::ceil(mayor)).size();
  EXPECT_EQ(cifras, 6u) << "the largest total " << mayor << " has another count of digits";
  EXPECT_EQ(core::fNumeroTexto(10 * std::ceil(mayor)).size(), cifras + 1) << "the sum of ten";
  // The body face's digits share one width, so any figure of that many digits is as wide as any other.
  for (double tamano : {35.0, 45.0}) {
    const auto ancho = [&](const std::string& s) {
      const auto t = j.engine().display().newText(j.rig.stage(), s, 0, 0, core::G().fuente, tamano);
      const double w = t->width();
      t->removeSelf();
      return w;
    };
    for (char d = '0'; d <= '9'; ++d) EXPECT_EQ(ancho(std::string(1, d)), ancho("0")) << d;
  }
  const std::string cifra(cifras, '8');
  for (int i = 1; i <= 10; ++i)
    j.guardar("n" + std::to_string(i) + ".txt", cifra + "/" + cifra + "/" + cifra + "/");
  auto p = construir(j);
  ASSERT_EQ(p->fTextoFigura(0).size(), cifras);
  ASSERT_EQ(p->fTextoFigura(10).size(), cifras + 1);

  std::vector<Caja> cajas;
  for (const auto& f : p->figuras) {
    cajas.push_back(fCaja(f));
    f->isVisible = false;  // the ground, the labels and the buttons alone
  }
  const testing_rig::Screen s = j.rig.screen();
  for (const auto& f : p->figuras) f->isVisible = true;
  ASSERT_EQ(s.width, 960);
  for (std::size_t i = 0; i < cajas.size(); ++i) {
    SCOPED_TRACE(i == 10 ? std::string("the total") : "card " + std::to_string(i + 1));
    const Caja& c = cajas[i];
    const platform::Bounds b = platform::transformBox(c.aPantalla, c.propia.xMax, c.propia.yMax);
    EXPECT_GE(b.xMin, 0);
    EXPECT_LE(b.xMax, 960);
    int tinta = 0, otras = 0;
    for (int y = static_cast<int>(b.yMin); y <= static_cast<int>(b.yMax); ++y)
      for (int x = static_cast<int>(b.xMin); x <= static_cast<int>(b.xMax); ++x) {
        if (!c.contiene(x, y, 2)) continue;
        tinta += fTinta(s.at(x, y));
        for (std::size_t k = 0; k < cajas.size(); ++k) otras += k != i && cajas[k].contiene(x, y);
      }
    EXPECT_EQ(tinta, 0) << "a label or a button lies under the figure";
    EXPECT_EQ(otras, 0) << "two figures overlap";
    if (i == 10) continue;
    // Its label: red ink in the strip just under the figure, as wide as the figure.
    int etiqueta = 0;
    const double w = c.propia.xMax, h = c.propia.yMax;
    for (double v = h + 3; v <= h + 34; v += 1)
      for (double u = 0; u <= w; u += 1) {
        const platform::Point q = c.aPantalla.apply({u, v});
        const unsigned px = s.at(static_cast<int>(q.x), static_cast<int>(q.y));
        etiqueta += testing_rig::red(px) - testing_rig::green(px) > 80;
      }
    EXPECT_GT(etiqueta, 40) << "no label under the figure";
  }
}

}  // namespace
