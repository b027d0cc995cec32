/*
 * Shows the records of the ten cards and their total for one difficulty, and can erase that column
 * after a confirmation. fLeerRecords fills r, fTextosColumna turns the column named by dificultad
 * into texts, and fMostrarColumna draws them through fCrearFigura. The sign moves on to the next
 * column; the erase button opens a pop-up whose OK goes through fCerrarPopup to fBorrar. While
 * popupActivo is set, the back button, the erase button and the change of column do not respond.
 */
#include "menus/cPuntuaciones.hpp"

#include <cmath>

#include "core/cCalculos.hpp"
#include "core/cIO.hpp"
#include "core/cTexto.hpp"
#include "menus/cMenu.hpp"
#include "platform/runtime/Engine.hpp"

namespace menus {

namespace {

constexpr FilaPantalla kFila{FilaPantalla::Entrada::Frames, 0.075,
                             "[-] fDestructor: OK [ Instacia Menu Puntuaciones ]"};

constexpr std::size_t kTotal = 10;  ///< the total's place among the figures

// paso is how far the figure moves left for each character after the first.
struct FilaFigura {
  double x, y, tamano, paso;
};
/// Cards 1 to 10, then the total.
constexpr FilaFigura kFiguras[11] = {
    {270, 110, 35, 10}, {297, 195, 35, 10}, {150, 350, 35, 10}, {177, 430, 35, 10},
    {360, 295, 35, 10}, {387, 375, 35, 10}, {580, 235, 35, 10}, {607, 320, 35, 10},
    {800, 180, 35, 10}, {827, 260, 35, 10}, {590, 444, 45, 14},
};

// The option's "medio" is called "normal" on this screen, so the two names are not
// interchangeable: fColumnaDeDificultad takes the first, indiceColumna the second.
struct FilaColumna {
  const char* dificultad;  ///< the option
  const char* nombre;      ///< the sign's sequence and the column's name on this screen
  int cuadro;              ///< the sign's frame of the button sheet
};
constexpr FilaColumna kColumnas[] = {
    {"facil", "facil", 16},
    {"medio", "normal", 17},
    {"dificil", "dificil", 15},
};

/// The pop-up's pictures, in the order they are added: top-left inside the group, breathing factor.
struct FilaPopup {
  const char* imagen;
  double x, y, respiro;
};
constexpr FilaPopup kPopup[] = {
    {"popup/Fondo_PopUps.png", 20, 0, 0.5},
    {"popup/PopUp_Borrar.png", 60, 35, 0.5},
    {"popup/Ok.png", 680, 420, 2},
    {"popup/Cancelar.png", 70, 430, 2},
};
// Indices into kPopup, and so into m_popupImagenes, which is filled in the same order; moving a
// row means changing these too.
constexpr std::size_t kOk = 2, kCancelar = 3;

// Gives the column's number from 1, as fValorRecord expects it, and falls back to 2, the "normal"
// column, for an unknown name.
int indiceColumna(const std::string& nombre) {
  for (std::size_t i = 0; i < std::size(kColumnas); ++i)
    if (nombre == kColumnas[i].nombre) return static_cast<int>(i) + 1;
  return 2;
}

}  // namespace

Columna fColumnaDeDificultad(const std::string& dificultad) {
  for (std::size_t i = 0; i < std::size(kColumnas); ++i)
    if (dificultad == kColumnas[i].dificultad) return {static_cast<int>(i) + 1, kColumnas[i].nombre};
  return {2, "normal"};
}

const char* fSiguienteColumna(const std::string& nombre) {
  if (nombre == "facil") return "normal";
  if (nombre == "normal") return "dificil";
  return "facil";
}

// Longer numbers start further left and a little lower, which suits their tilt. Four characters at
// 270, 110 with a step of 10 move to 240, 116. One character or none stays put, and the test keeps
// the unsigned subtraction from wrapping round at zero.
LugarFigura fLugarFigura(double x, double y, std::size_t caracteres, double paso) {
  const double extra = caracteres > 1 ? static_cast<double>(caracteres - 1) : 0;
  return {x - extra * paso, y + extra * 2};
}

// Anything that cannot be shown counts as 0: a column outside the record or a text that is not a
// number. Fractions are dropped, so "12.7" counts as 12.
double fValorRecord(const std::vector<std::string>& record, int columna) {
  if (columna < 1 || columna > static_cast<int>(record.size())) return 0;
  const auto v = core::cIO::fNumero(record[static_cast<std::size_t>(columna - 1)]);
  return v ? std::floor(*v) : 0;
}

cPuntuaciones::cPuntuaciones() : PantallaMenu(kFila) {}

std::shared_ptr<cPuntuaciones> cPuntuaciones::nuevo() {
  auto m = std::make_shared<cPuntuaciones>();
  m->fCargarPuntuaciones();
  core::plataforma().log().line("[-] fCargarPuntuaciones: OK [ Menu Puntuaciones Instanciado]");
  return m;
}

// Hands in zero points for "n1" to "n10" and keeps the record that comes back, so the call serves
// as a read. Card i lands in r[i - 1].
void cPuntuaciones::fLeerRecords() {
  for (int i = 1; i <= 10; ++i)
    r[static_cast<std::size_t>(i - 1)] =
        core::cIO::fPuntuacion("n" + std::to_string(i), core::cIO::Puntos{0, 0, 0}).despues;
}

void cPuntuaciones::fCargarPuntuaciones() {
  core::Globals& g = core::G();
  platform::Display& d = core::plataforma().display();

  fLeerOpcionesGlobales();
  fLeerRecords();

  grupo = d.newGroup();
  fondo = d.newImage(grupo, "FondoPuntuaciones.jpg");
  fondo->x = 480;
  fondo->y = -40 + fondo->height() / 2;
  botones = d.newGroup(grupo);

  hoja.fCrear();
  volver = fCrearVolver(grupo);
  m_vida.fAlTocar(volver, [this](const platform::TouchEvent& t) {
    if (t.phase == platform::TouchPhase::Began && !popupActivo)
      fPulsar(volver, sonidos->menus.volver, [this] { fDestructor(); });
    return false;
  });

  for (const auto& c : kColumnas) hoja.fSecuencia(c.nombre, c.cuadro);
  const Columna columna = fColumnaDeDificultad(g.dificultad);
  dif = hoja.fBoton(botones, columna.nombre, 0, 115, 217);
  dificultad = columna.nombre;
  m_vida.fAlTocar(dif, [this](const platform::TouchEvent& t) {
    fTocarSigno(t);
    return false;
  });

  fMostrarColumna();

  borrar = hoja.fBoton(botones, "borrar", 14, 635, 553);
  m_vida.fAlTocar(borrar, [this](const platform::TouchEvent& t) {
    if (t.phase == platform::TouchPhase::Began && pulsar && !popupActivo) fAbrirPopup();
    return false;
  });
  // Starts out empty; fAbrirPopup fills it and fCerrarPopup replaces it with a new empty group.
  popup = d.newGroup(grupo);

  negro = fCrearNegro(grupo);
  fFundido();
}

std::string cPuntuaciones::fTextoFigura(std::size_t i) const {
  return m_textos[i];
}

// Replaces figure i if there is one already. The new text is added to grupo above the cover, so
// callers that run after the build must bring negro to the front again. The place is corrected
// only after the text exists, from its own x and y. m_textos remembers what is shown, which lets
// fBorrar tell which figures changed.
void cPuntuaciones::fCrearFigura(std::size_t i, const std::string& texto) {
  const FilaFigura& f = kFiguras[i];
  if (figuras[i]) figuras[i]->removeSelf();
  core::cTexto::Opciones o;
  o.texto = texto;
  o.centrado = false;
  o.x = f.x;
  o.y = f.y;
  o.fuente = core::G().fuente;
  o.tamano = f.tamano;
  o.color = "negro";
  o.alfa = 210;
  auto g = core::cTexto(o).textos;
  grupo->insert(g);
  g->rotation = -15;
  const LugarFigura lugar = fLugarFigura(g->x, g->y, texto.size(), f.paso);
  g->x = lugar.x;
  g->y = lugar.y;
  figuras[i] = g;
  m_textos[i] = texto;
}

// Adds up the values after their fractions are dropped, so the total always agrees with the
// figures above it: 10.6 and 5.5 show as 10 and 5 and add 15, not 16.
std::array<std::string, 11> cPuntuaciones::fTextosColumna() const {
  const int col = indiceColumna(dificultad);
  double total = 0;
  std::array<std::string, 11> textos;
  for (std::size_t i = 0; i < 10; ++i) {
    const double v = fValorRecord(r[i], col);
    total += v;
    textos[i] = core::fNumeroTexto(v);
  }
  textos[kTotal] = core::fNumeroTexto(total);
  return textos;
}

void cPuntuaciones::fMostrarColumna() {
  const auto textos = fTextosColumna();
  // At build the total comes first; a change of column remakes the cards first, then the total.
  if (!figuras[kTotal]) {
    fCrearFigura(kTotal, textos[kTotal]);
    for (std::size_t i = 0; i < 10; ++i) fCrearFigura(i, textos[i]);
  } else {
    for (std::size_t i = 0; i < 10; ++i) fCrearFigura(i, textos[i]);
    fCrearFigura(kTotal, textos[kTotal]);
  }
}

// The sound plays even while the pop-up is open, but the column then stays as it is. The next
// column is taken from the sequence on the sign, and dificultad has to be set before
// fMostrarColumna, which reads it.
void cPuntuaciones::fTocarSigno(const platform::TouchEvent& t) {
  if (t.phase == platform::TouchPhase::Began && pulsar) {
    core::cAudio::fReproducirEfecto(sonidos->menus.on_off, true, false);
    if (!popupActivo) {
      const std::string siguiente = fSiguienteColumna(dif->sequence());
      dif->prepare(siguiente);
      dif->play();
      dificultad = siguiente;
      fMostrarColumna();
    }
  }
  negro->toFront();
}

// Tints the background and the three buttons with one grey level: 50 darkens them behind the
// pop-up, 255 gives them back their full colour. The casts to Visual give the list a single
// element type.
void cPuntuaciones::fAtenuar(double gris) {
  for (const auto& v :
       {std::static_pointer_cast<platform::Visual>(fondo), std::static_pointer_cast<platform::Visual>(volver),
        std::static_pointer_cast<platform::Visual>(dif), std::static_pointer_cast<platform::Visual>(borrar)})
    v->setFillColor(gris, gris, gris);
}

void cPuntuaciones::fAbrirPopup() {
  platform::Display& d = core::plataforma().display();
  core::cAudio::fReproducirEfecto(sonidos->menus.click);
  fAtenuar(50);
  popupActivo = true;
  popup->toFront();
  m_popupImagenes.clear();
  for (const auto& p : kPopup) m_popupImagenes.push_back(d.newImage(popup, p.imagen, p.x, p.y));
  m_angulo = 0;
  // All four pictures share one wave and differ only in strength: a result of 0.01 scales the
  // backgrounds to 1.005 and the two buttons to 1.02. The handler reads m_popupImagenes by index,
  // so it must be removed before that vector is emptied.
  m_respiro = m_vida.fCadaFrame([this] {
    const auto ola = core::cCalculos::fEfectoOla(0, m_angulo, 0.025, 3, core::cCalculos::Onda::cos, true);
    m_angulo = ola.nuevoAngulo;
    for (std::size_t i = 0; i < std::size(kPopup); ++i)
      m_popupImagenes[i]->xScale = m_popupImagenes[i]->yScale = 1 + kPopup[i].respiro * ola.resultado;
  });
  const auto ok = m_popupImagenes[kOk];
  m_vida.fAlTocar(ok, [this, ok](const platform::TouchEvent& t) {
    if (t.phase == platform::TouchPhase::Began) fCerrarPopup(true, ok);
    return false;
  });
  const auto cancelar = m_popupImagenes[kCancelar];
  m_vida.fAlTocar(cancelar, [this, cancelar](const platform::TouchEvent& t) {
    if (t.phase == platform::TouchPhase::Began) fCerrarPopup(false, cancelar);
    return false;
  });
  // Moves the whole pop-up, so the places in kPopup are relative to this point: the first picture,
  // at 20, 0, ends up at 50, 50.
  popup->x = 30;
  popup->y = 50;
}

// Serves both buttons, and only OK erases. The breathing stops first because the pictures it
// scales are about to go. Removing popup takes them all away, and the new empty group must be in
// place before the next fAbrirPopup, which adds its pictures to it.
void cPuntuaciones::fCerrarPopup(bool borrando, const platform::ImagePtr& boton) {
  core::cAudio::fReproducirEfecto(sonidos->menus.click);
  core::plataforma().removeFrameHandler(m_respiro);
  m_respiro = {};
  if (borrando) fBorrar();
  m_vida.fCallar(boton);
  popup->removeSelf();
  m_popupImagenes.clear();
  popup = core::plataforma().display().newGroup(grupo);
  popupActivo = false;
  fAtenuar(255);
}

// Erases the column on show, under this screen's name for it, so the middle one is passed as
// "normal". Only figures whose text differs are rebuilt, the total among them.
void cPuntuaciones::fBorrar() {
  core::cIO::fBorrarPuntuacion(dificultad);
  // The figures show the column as it reads back: "0" wherever it was cleared, and still the record
  // where a file could not be written, since that record is still kept.
  fLeerRecords();
  const auto textos = fTextosColumna();
  for (std::size_t i = 0; i < figuras.size(); ++i)
    if (m_textos[i] != textos[i]) fCrearFigura(i, textos[i]);
  negro->toFront();
}

// Can be reached only with the pop-up closed, as the back button tests popupActivo. The three
// buttons are silenced first so that none answers during the exit; the figures, being children of
// grupo, go with it.
void cPuntuaciones::fDestructor() {
  if (fSaliendo()) return;
  m_vida.fCallar(volver);
  m_vida.fCallar(dif);
  m_vida.fCallar(borrar);
  Salida s;
  s.sucesor = [] { fPonerEnMenu(cMenu::nuevo(true)); };
  s.retirar = [this] {
    fondo->removeSelf();
    grupo->removeSelf();
  };
  fSalida(std::move(s));
}

}  // namespace menus
