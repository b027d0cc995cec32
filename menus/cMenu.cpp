/*
 * Builds the main menu, routes its presses and replaces it with the chosen screen. nuevo creates
 * the object, and fCargarMenu reads the options, builds the visuals and ties the touches to their
 * handlers. A menu button goes through fPulsar to fDestructorClase, which silences the touches,
 * fills a Salida and passes it to fSalida. Its sucesor step comes back to fSucesor, where the
 * destination's name picks the next screen.
 */
#include "menus/cMenu.hpp"

#include "core/Ajustes.hpp"
#include "core/cCalculos.hpp"
#include "core/cFacebook.hpp"
#include "core/cIO.hpp"
#include "core/cTexto.hpp"
#include "menus/cFormulario.hpp"
#include "menus/cMenu_2.hpp"
#include "menus/cMenu_opciones.hpp"
#include "menus/cPuntuaciones.hpp"
#include "platform/runtime/Engine.hpp"

namespace menus {

namespace {

constexpr FilaPantalla kFila{FilaPantalla::Entrada::Ticks, 0.15,
                             "[-] fDestructorClase: OK [ Instacia Menu Eliminada ]"};

}  // namespace

cMenu::cMenu(bool conFundido) : PantallaMenu(kFila), m_conFundido(conFundido) {
  pulsar = true;
}

std::shared_ptr<cMenu> cMenu::nuevo(bool conFundido) {
  auto m = std::make_shared<cMenu>(conFundido);
  m->fCargarMenu();
  core::plataforma().log().line("[+] fCargarMenu: OK [ Menu Instanciado ]");
  return m;
}

void cMenu::fCargarMenu() {
  core::Globals& g = core::G();
  platform::Engine& e = core::plataforma();
  platform::Display& d = e.display();

  const core::cIO::Opciones leidas = fLeerOpcionesGlobales();
  // An absent premio compares unequal to any value, so with nothing stored juegoPasado becomes
  // false and the second log line reads "nil".
  g.juegoPasado = leidas.premio == core::cIO::premioConseguido;
  e.log().line(g.juegoPasado ? "juego pasado a true" : "juego pasado a false");
  e.log().line(leidas.premio ? core::fNumeroTexto(*leidas.premio) : "nil");

  fMusicaMenu(*sonidos);

  fondo = d.newImage(nullptr, "MenuPrincipal.jpg");
  fondo->x = 480;
  // Puts the picture's top edge at y -40 whatever its height: a picture 720 high gets its centre
  // at 320 and spans -40 to 680.
  fondo->y = -40 + fondo->height() / 2;

  facebookBoton = d.newImage(nullptr, "fondos/facebook.png");
  facebookBoton->x = facebookBoton->width() / 2;
  facebookBoton->y = facebookBoton->height() / 2;
  facebookBoton->xScale = facebookBoton->yScale = 0.65;
  m_vida.fAlTocar(facebookBoton, [this](const platform::TouchEvent& t) {
    if (t.phase == platform::TouchPhase::Began && pulsar) fCompartir();
    return false;
  });

  grupo = d.newGroup();
  sello = d.newImage(grupo, "sello_compra.png", 230, 270);
  m_vida.fAlTocar(sello, [](const platform::TouchEvent& t) {
    if (t.phase == platform::TouchPhase::Began) fAbrirTienda();
    return false;
  });
  // The wave's angle lives in m_anguloSello: it goes into fEfectoOla and the new one is stored
  // back, so each frame carries on from the last. fDestructorClase removes this handler, because
  // it touches sello, which goes away with grupo.
  m_respiro = m_vida.fCadaFrame([this] {
    const auto ola = core::cCalculos::fEfectoOla(1, m_anguloSello, 0.05, 5, core::cCalculos::Onda::cos, true);
    m_anguloSello = ola.nuevoAngulo;
    sello->xScale = sello->yScale = 1 + ola.resultado;
  });

  hoja.fCrear();
  struct Boton {
    platform::SpritePtr cMenu::*campo;
    const char* nombre;  ///< its sequence
    int cuadro;          ///< its frame of the button sheet
    double x, y;
    const char* destino;
  };
  static constexpr Boton kBotones[] = {
      {&cMenu::jugar, "jugar", 4, 790, 118, "menu2"},
      {&cMenu::opciones, "opciones", 23, 770, 260, "opciones"},
      {&cMenu::puntuaciones, "puntuaciones", 24, 700, 380, "puntuaciones"},
  };
  for (std::size_t i = 0; i < std::size(kBotones); ++i) {
    const Boton& b = kBotones[i];
    auto boton = hoja.fBoton(grupo, b.nombre, b.cuadro, b.x, b.y);
    // The member pointer in the row says which public sprite field receives the button, so a new
    // row needs a field of its own in the class.
    this->*b.campo = boton;
    const std::string destino = b.destino;
    m_vida.fAlTocar(boton, [this, boton, destino](const platform::TouchEvent& t) {
      if (t.phase == platform::TouchPhase::Began)
        fPulsar(boton, sonidos->menus.click, [this, destino] { fDestructorClase(destino); });
      return false;
    });
    if (i == 0) grupo->toFront();
  }

  enlace = d.newRect(grupo, 500, 626, 500, 100);
  enlace->rotation = -15;
  enlace->alpha = 0.01;
  m_vida.fAlTocar(enlace, [this](const platform::TouchEvent& t) {
    if (t.phase == platform::TouchPhase::Ended) {
      core::cAudio::fReproducirEfecto(sonidos->general.fin_fase);
      core::plataforma().browser().openURL(core::Ajustes::fAjuste(core::Ajustes::kNewspaperUrl));
    }
    return false;
  });

  negro = fCrearNegro(grupo);
  if (m_conFundido)
    fFundido();
  else
    negro->alpha = 0;
  // grupo was raised above the share button and now holds the cover too. The share button lies
  // outside grupo, so it has to be raised last to stay in view during the fade.
  facebookBoton->toFront();
}

void cMenu::fCompartir() {
  core::cFacebook::fNuevoComando("megusta", core::Ajustes::fAjuste(core::Ajustes::kSocialAppId),
                                 core::Ajustes::fAjuste(core::Ajustes::kNewspaperUrl), "", "Bruvelo",
                                 "Juega a Bruvelo!. Disponible en ios y android");
}

// The fSaliendo test turns away a repeated call, so two quick presses do not build two successors.
// The share button is not a child of grupo and therefore needs its own silencing and removal; the
// stamp, the buttons and the link are handled through grupo. The steps put in the Salida are not
// run here but by the exit that fSalida starts.
void cMenu::fDestructorClase(const std::string& destino) {
  if (fSaliendo()) return;
  pulsar = false;
  m_vida.fCallar(facebookBoton);
  facebookBoton->removeSelf();
  core::plataforma().removeFrameHandler(m_respiro);
  fCallarHijos(grupo);
  Salida s;
  s.alOpaco = [this] { fondo->isVisible = false; };
  s.sucesor = [this, destino] { fSucesor(destino); };
  s.retirar = [this] {
    fondo->removeSelf();
    grupo->removeSelf();
  };
  fSalida(std::move(s));
}

void cMenu::fSucesor(const std::string& destino) {
  std::shared_ptr<core::Objeto> sucesor;
  if (destino == "menu2")
    sucesor = cMenu_2::nuevo(1);
  else if (destino == "opciones")
    sucesor = cMenu_opciones::nuevo();
  else if (destino == "puntuaciones")
    sucesor = cPuntuaciones::nuevo();
  else if (destino == "formulario")
    sucesor = cFormulario::nuevo(nullptr);
  else
    core::plataforma().log().line("[+] fDestructorClase: NO [ Sin pantalla para " + destino + " ]");
  // Reached for an unknown name as well, with sucesor still null, which is how the slot ends up
  // empty.
  fPonerEnMenu(std::move(sucesor));
}

}  // namespace menus
