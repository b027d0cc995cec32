/*
 * Logs several of the calls made to a scroller and, on each running frame, slides its first plane
 * alone. Creating planes and changing their state is left to cScroll, while `extras` gains one
 * entry for each plane added, so that entry n belongs to plane n of `lista`. The step registered
 * by fLanzarAnimacionPlanos calls fAnimarPlanos virtually, which is how the rule below replaces
 * the base one.
 */
#include "gameplay/cScroll_opti.hpp"

#include "core/Globals.hpp"
#include "core/cTexto.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

std::shared_ptr<cScroll_opti> cScroll_opti::nuevo() {
  auto s = std::make_shared<cScroll_opti>();
  s->planos = core::plataforma().display().newGroup();
  return s;
}

void cScroll_opti::fLog(const std::string& palabra) const {
  core::plataforma().log().line(palabra);
}

void cScroll_opti::fCrearScrollesVarios(const Origen& origen, double yPorcentaje, double velocidadPorcentaje,
                                        int direccion, bool siempreMov, bool suelo) {
  cScroll::fCrearScrollesVarios(origen, yPorcentaje, velocidadPorcentaje, direccion, siempreMov, suelo);
  const Plano& p = lista.back();
  Extra e;
  fLog("...........");
  if (!p.tableado) {
    // The copies in the order made: centred, to the right, to the left.
    static const char* const kLado[] = {"ctr", "dch", "izq"};
    // Children count from 1, hence the i - 1: child 3 gives index 2, "izq".
    for (int i = 1; i <= p.grupo->numChildren(); ++i) {
      const double x = p.grupo->child(i)->x;
      e.xInicial.push_back(x);
      fLog(core::fNumeroTexto(x) + "\t" + kLado[(i - 1) % 3]);
    }
  }
  extras.push_back(std::move(e));
}

void cScroll_opti::fDetenerPlanos(bool inmediato) {
  fLog("detener");
  cScroll::fDetenerPlanos(inmediato);
}

void cScroll_opti::fReactivarPlanos(bool instantaneo) {
  fLog("reactivar");
  cScroll::fReactivarPlanos(instantaneo);
}

void cScroll_opti::fCambiarVelocidadPlanos(double nuevaVelocidad) {
  fLog("cambiar");
  cScroll::fCambiarVelocidadPlanos(nuevaVelocidad);
}

double cScroll_opti::fVelocidadPlano(int numPlano) const {
  fLog("velocidad");
  return cScroll::fVelocidadPlano(numPlano);
}

void cScroll_opti::fCambiarXY(int numPlano, double dx, double dy) {
  fLog("cambiarxy");
  cScroll::fCambiarXY(numPlano, dx, dy);
}

std::optional<cScroll::Coordenadas> cScroll_opti::fCoordsPlano(int numPlano) const {
  fLog("coordsPlano");
  return cScroll::fCoordsPlano(numPlano);
}

void cScroll_opti::fAnimarPlanos() {
  if (!core::G().run) return;
  if (lista.empty() || lista.front().tableado) {
    // It moves one looping picture: without one it has nothing to move.
    if (!m_sinPlanoAvisado)
      core::plataforma().log().line("[-] fAnimarPlanos: NO [ Plano De Imagen Inexistente ]");
    // Remembered so that a step run every frame logs the missing picture once, not on each frame.
    m_sinPlanoAvisado = true;
    return;
  }
  Plano& p = lista.front();
  Extra& e = extras.front();
  platform::Group& g = *p.grupo;
  const double m = p.direccion == 1 ? -p.velocidad : p.velocidad;
  e.contador += 1;
  // Tested before this frame's move. With `ancho` 1000 and speed 10, a plane at -1000 looks as it
  // does at 0, so it goes straight to -10 and the wrapping frame still advances.
  if (p.direccion == 1 && g.x <= -p.ancho) {
    e.resituado = true;
    fLog(core::fNumeroTexto(g.x) + "\t" + core::fNumeroTexto(p.ancho) + "\t" +
         core::fNumeroTexto(p.ancho - 150) + "\t" + std::to_string(e.contador));
    g.x = m;  // starts over one step from its origin
    e.contador = 0;
  } else if (p.direccion == 0 && g.x + 150 >= p.ancho) {
    // One whole width back, with no step added: with `ancho` 1000, a plane at 850 goes to -150.
    g.x = -150;
  } else {
    e.resituado = false;
    g.x += m;
  }
}

}  // namespace gameplay
