/*
 * Lets the player change four options by touch and saves them on the way out. fCargarMenu reads
 * the stored options into the globals, shows each one as a picture and lays a touch zone over it.
 * A touch goes to fTocarOpcion, which asks fCambiarOpcion for the next state and writes it to the
 * globals at once. fDestructor then stores the globals and leaves for the main menu or the
 * credits.
 */
#include "menus/cMenu_opciones.hpp"

#include "core/cIO.hpp"
#include "menus/cCreditos.hpp"
#include "menus/cMenu.hpp"
#include "platform/runtime/Engine.hpp"

namespace menus {

namespace {

constexpr FilaPantalla kFila{FilaPantalla::Entrada::Frames, 0.075,
                             "[-] fDestructor: OK [ Instacia Menu Opciones Eliminada ]"};

/// An option's picture and zone.
struct FilaOpcion {
  Opcion opcion;
  double x, y;                            ///< the picture's centre
  double izquierda, arriba, ancho, alto;  ///< the zone before it is turned
};
// The zone is given by its top-left corner and size, the picture by its centre. For the
// difficulty, 70 + 430 / 2 = 285 and 290 + 170 / 2 = 375 put the zone's centre close to the
// picture's, 295 and 390.
constexpr FilaOpcion kOpciones[] = {
    {Opcion::Dificultad, 295, 390, 70, 290, 430, 170},
    {Opcion::Musica, 766, 307, 673, 165, 160, 175},
    {Opcion::Sonidos, 506, 575, 390, 430, 210, 180},
    {Opcion::Vibracion, 213, 255, 90, 100, 210, 185},
};

/// The sequences of the option pictures, by the frame of the sheet they show.
struct SecuenciaOpcion {
  const char* nombre;
  int cuadro;
};
// These names are also the state: secuenciaDe and fCambiarOpcion return them and compare against
// them, so a renamed sequence must change in all three places. The difficulty's names are the
// values kept in g.dificultad as well.
constexpr SecuenciaOpcion kSecuencias[] = {
    {"facil", 13},    {"medio", 6},     {"dificil", 5},      {"musicaOn", 8},      {"musicaOff", 7},
    {"sonidoOn", 10}, {"sonidoOff", 9}, {"vibracionOn", 12}, {"vibracionOff", 11},
};

std::string secuenciaDe(Opcion o) {
  const core::Globals& g = core::G();
  switch (o) {
    case Opcion::Dificultad:
      return g.dificultad;
    case Opcion::Musica:
      return g.musica ? "musicaOn" : "musicaOff";
    case Opcion::Sonidos:
      return g.sonidos ? "sonidoOn" : "sonidoOff";
    case Opcion::Vibracion:
      return g.vibracion ? "vibracionOn" : "vibracionOff";
  }
  return {};
}

const char* texto(bool b) {
  return b ? "true" : "false";
}

}  // namespace

// Works from the sequence on show, not from the globals, and changes nothing itself. A flag turns
// off only when its "On" picture is showing, and any other text turns it on: "musicaOn" gives
// "musicaOff" and false. The difficulty goes facil, medio, dificil and round again, with an
// unknown text leading to "facil".
CambioOpcion fCambiarOpcion(Opcion opcion, const std::string& muestra) {
  const auto bandera = [&](const char* on, const char* off) {
    return muestra == on ? CambioOpcion{off, "", false} : CambioOpcion{on, "", true};
  };
  switch (opcion) {
    case Opcion::Dificultad: {
      const std::string nueva = muestra == "facil" ? "medio" : muestra == "medio" ? "dificil" : "facil";
      return CambioOpcion{nueva, nueva, false};
    }
    case Opcion::Musica:
      return bandera("musicaOn", "musicaOff");
    case Opcion::Sonidos:
      return bandera("sonidoOn", "sonidoOff");
    case Opcion::Vibracion:
      return bandera("vibracionOn", "vibracionOff");
  }
  return {};
}

// The sprite member sonidos hides the base class's sound bank of the same name, so the bank is
// reached once by its qualified name and used through sonidosRef afterwards.
cMenu_opciones::cMenu_opciones() : PantallaMenu(kFila), sonidosRef(PantallaMenu::sonidos) {}

std::shared_ptr<cMenu_opciones> cMenu_opciones::nuevo() {
  auto m = std::make_shared<cMenu_opciones>();
  m->fCargarMenu();
  core::plataforma().log().line("[+] fCargarMenu: OK [ Menu Opciones Instanciado ]");
  return m;
}

void cMenu_opciones::fCargarMenu() {
  platform::Display& d = core::plataforma().display();

  // Comes before the pictures because secuenciaDe picks their first sequence from the globals.
  fLeerOpcionesGlobales();

  grupo = d.newGroup();
  fondo = d.newImage(grupo, "FondoOpciones.jpg");
  fondo->x = 480;
  fondo->y = -40 + fondo->height() / 2;
  botones = d.newGroup(grupo);

  hoja.fCrear();
  for (const auto& s : kSecuencias) hoja.fSecuencia(s.nombre, s.cuadro);
  volver = fCrearVolver(grupo);
  m_vida.fAlTocar(volver, [this](const platform::TouchEvent& t) {
    if (t.phase == platform::TouchPhase::Began)
      fPulsar(volver, sonidosRef->menus.volver, [this] { fDestructor("menu"); });
    return false;
  });

  // Both arrays are read with the index of kOpciones, so their order must match its rows:
  // difficulty, music, sounds, vibration. A row moved on its own would store a picture in the
  // wrong field.
  platform::SpritePtr cMenu_opciones::*const imagenes[] = {&cMenu_opciones::dificultad,
                                                           &cMenu_opciones::musica, &cMenu_opciones::sonidos,
                                                           &cMenu_opciones::vibracion};
  platform::RectPtr cMenu_opciones::*const zonas[] = {&cMenu_opciones::dificultadRec,
                                                      &cMenu_opciones::musicaRec, &cMenu_opciones::sonidosRec,
                                                      &cMenu_opciones::vibracionRec};
  for (std::size_t i = 0; i < std::size(kOpciones); ++i) {
    const FilaOpcion& f = kOpciones[i];
    auto imagen = d.newSprite(grupo, hoja.set);
    imagen->prepare(secuenciaDe(f.opcion));
    imagen->x = f.x;
    imagen->y = f.y;
    this->*imagenes[i] = imagen;
    // The zones go into botones and not straight into grupo, so that fDestructor can silence them
    // together; the back button, a child of grupo, is silenced separately.
    auto zona = d.newRect(botones, f.izquierda, f.arriba, f.ancho, f.alto);
    zona->rotation = -15;
    zona->alpha = 0.01;
    this->*zonas[i] = zona;
    const Opcion opcion = f.opcion;
    m_vida.fAlTocar(zona, [this, opcion, imagen](const platform::TouchEvent& t) {
      if (t.phase == platform::TouchPhase::Began && pulsar) fTocarOpcion(opcion, imagen);
      return false;
    });
  }

  creditosRec = d.newRect(botones, 820, 520, 170, 170);
  creditosRec->rotation = -15;
  // A fill with zero alpha keeps this zone out of sight.
  creditosRec->setFillColor(255, 0, 0, 0);
  m_vida.fAlTocar(creditosRec, [this](const platform::TouchEvent& t) {
    if (t.phase == platform::TouchPhase::Began && pulsar) {
      core::cAudio::fReproducirEfecto(sonidosRef->general.fin_fase);
      fDestructor("creditos");
    }
    return false;
  });

  // Added last so that the cover lies above everything else in grupo.
  negro = fCrearNegro(grupo);
  fFundido();
}

// Takes the next state from the picture and stores it in the matching global; nothing is saved
// until fDestructor. For music the flag is set before fMusicaMenu is called, so that the call acts
// on the new value.
void cMenu_opciones::fTocarOpcion(Opcion opcion, const platform::SpritePtr& imagen) {
  core::Globals& g = core::G();
  // Heard only while sounds are on before the change: switching them off plays it, on is silent.
  core::cAudio::fReproducirEfecto(sonidosRef->menus.on_off, true, true);
  const CambioOpcion c = fCambiarOpcion(opcion, imagen->sequence());
  imagen->prepare(c.secuencia);
  imagen->play();
  switch (opcion) {
    case Opcion::Dificultad:
      g.dificultad = c.dificultad;
      break;
    case Opcion::Musica:
      g.musica = c.activa;
      fMusicaMenu(*sonidosRef);
      break;
    case Opcion::Sonidos:
      g.sonidos = c.activa;
      break;
    case Opcion::Vibracion:
      g.vibracion = c.activa;
      break;
  }
}

void cMenu_opciones::fDestructor(const std::string& destino) {
  if (fSaliendo()) return;
  const core::Globals& g = core::G();
  pulsar = false;
  // Must come before the successor is built: the main menu reads the stored options again when it
  // loads, so a change saved later would be lost to the old values.
  core::cIO::fGuardarOpciones(g.dificultad, g.musica, g.sonidos, g.vibracion, 0);
  m_vida.fCallar(volver);
  fCallarHijos(botones);

  Salida s;
  s.trasPrimerPaso = [] {
    const core::Globals& g = core::G();
    platform::Log& log = core::plataforma().log();
    log.line(g.dificultad);
    log.line(texto(g.musica));
    log.line(texto(g.sonidos));
    log.line(texto(g.vibracion));
  };
  // Any destination other than "creditos" leads to the main menu.
  s.sucesor = [destino] {
    if (destino == "creditos")
      fPonerEnMenu(cCreditos::nuevo());
    else
      fPonerEnMenu(cMenu::nuevo(true));
  };
  s.retirar = [this] {
    fondo->removeSelf();
    grupo->removeSelf();
  };
  fSalida(std::move(s));
}

}  // namespace menus
