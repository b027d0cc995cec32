#include "gameplay/cCarga.hpp"

#include "core/Globals.hpp"
#include "gameplay/Comun.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

std::shared_ptr<cCarga> cCarga::nuevo() {
  auto c = std::make_shared<cCarga>();
  c->sonidos = fBanco();
  c->fCargarCarga();
  core::plataforma().log().line("[+] Pantalla carga: OK");
  return c;
}

void cCarga::fCargarCarga() {
  platform::Display& d = core::plataforma().display();
  const core::Globals& g = core::G();
  auto grupoNuevo = d.newGroup();
  auto cartel = d.newImage(grupoNuevo, "fondos/cargando.png");
  cartel->x = g.ancho * 0.5 - 10;
  cartel->y = g.alto * 0.5;
  // The creator raises the group with its cover.
  grupoNuevo->alpha = 0;
  const platform::Bounds caja = cartel->boundsInParent();
  const double x0 = caja.xMax - 100;
  const double y0 = cartel->y + 55;
  for (int i = 0; i < 3; ++i) {
    auto punto = d.newImage(grupoNuevo, "fondos/punto.png");
    punto->x = x0 + 40 * i + punto->width() / 2;
    punto->y = y0 - punto->height() / 2;
    punto->isVisible = false;
    m_puntos[i] = punto;
  }
  grupo = grupoNuevo;
  temporizador = m_vida.fTemporizador(1, [this] { fTick(); });
}

void cCarga::fTick() {
  if (++m_ticks == 5) {
    m_ticks = 0;
    if (++m_encendidos > 3) m_encendidos = 0;
    for (int i = 0; i < 3; ++i) m_puntos[i]->isVisible = i + 1 <= m_encendidos;
  }
  temporizador = m_vida.fTemporizador(1, [this] { fTick(); });
}

void cCarga::fDestructorClase() {
  core::plataforma().timers().cancel(temporizador);
  if (grupo) grupo->removeSelf();
  core::plataforma().log().line("[-] fDestructorClase: OK [ Instacia Carga Eliminada ]");
}

}  // namespace gameplay
