#include "menus/cCreditos.hpp"

#include "menus/cMenu.hpp"
#include "platform/runtime/Engine.hpp"

namespace menus {

namespace {

constexpr FilaPantalla kFila{FilaPantalla::Entrada::Frames, 0.075,
                             "[-] fDestructorClase: OK [ Instacia Menu Pantallas Eliminada ]"};

constexpr double kSubida = 5;   ///< px a frame
constexpr double kTecho = 500;  ///< the credits' bottom edge stops here

}  // namespace

cCreditos::cCreditos() : PantallaMenu(kFila) {}

std::shared_ptr<cCreditos> cCreditos::nuevo() {
  auto m = std::make_shared<cCreditos>();
  m->fCargarCreditos();
  core::plataforma().log().line("[+] Pantalla creditos: OK");
  return m;
}

void cCreditos::fCargarCreditos() {
  platform::Engine& e = core::plataforma();
  platform::Display& d = e.display();

  fondo = d.newImage(nullptr, "fondos/fondocreditos.jpg", -95, -50);
  hoja.fCrear();
  volver = fCrearVolver(nullptr);
  grupo = d.newGroup();
  grupo->toFront();
  // The whole screen takes the touch, the back button included.
  m_salir = m_vida.fAlTocarPantalla([this](const platform::TouchEvent& t) {
    fSalir(t);
    return false;
  });

  creditos = d.newGroup();
  double y = 0;
  for (int i = 1; i <= 3; ++i) {
    auto imagen = d.newImage(creditos, "fondos/creditos_" + std::to_string(i) + ".png", 70, y);
    y += imagen->height();
  }
  alturaCreditos = y;
  creditos->y = core::G().alto;
  volver->toFront();

  negro = fCrearNegro(nullptr);
  fFundido();

  m_scroll = m_vida.fCadaFrame([this] {
    if (creditos->y - kSubida >= -(alturaCreditos - kTecho))
      creditos->y -= kSubida;
    else
      fDestructorClase("menu");
  });
}

void cCreditos::fSalir(const platform::TouchEvent& t) {
  // Only the start of a touch counts, and only while the base's `pulsar` flag allows input.
  if (t.phase != platform::TouchPhase::Began || !pulsar) return;
  fPulsar(volver, nullptr, [this] { fDestructorClase("menu"); });
}

void cCreditos::fDestructorClase(const std::string&) {
  // A touch's pulse may still be running when the scroll ends, so a second call can arrive; it
  // must not start another exit.
  if (fin) return;
  fin = true;
  platform::Engine& e = core::plataforma();
  e.removeFrameHandler(m_scroll);
  e.input().removeListener(m_salir);

  Salida s;
  s.alOpaco = [this] {
    grupo->isVisible = false;
    grupo->alpha = 0;
    // Children are numbered from 1 and go from last to first, so a removal does not shift those
    // still to be visited.
    for (int i = grupo->numChildren(); i >= 1; --i) grupo->child(i)->removeSelf();
  };
  s.sucesor = [] { fPonerEnMenu(cMenu::nuevo(true)); };
  s.retirar = [this] {
    negro->removeSelf();
    fondo->removeSelf();
    grupo->removeSelf();
    creditos->removeSelf();
    volver->removeSelf();
  };
  fSalida(std::move(s));
}

}  // namespace menus
