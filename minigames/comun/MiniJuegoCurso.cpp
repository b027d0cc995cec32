/*
 * Builds, steps, pauses and tears down a course, handing its pieces to the gameplay functions. The
 * building calls fill the members that the frame steps read, so they come first. obstaculosBD
 * keeps the base positions from which the obstacles are placed, with acumMov as the distance run.
 * Teardown ends in fRetirar for a course that was built, or in fAbandonar for one refused.
 */
#include "minigames/comun/MiniJuegoCurso.hpp"

#include "gameplay/cColision.hpp"
#include "gameplay/cGenerarObstaculos.hpp"
#include "gameplay/cTipos.hpp"
#include "minigames/comun/MiniJuegoCapas.hpp"
#include "minigames/comun/MiniJuegoCierre.hpp"

namespace minigames {

void Curso::fCrearGeneradores() {
  cartel = gameplay::cCartel::nuevo();
  particulas = gameplay::cParticulas::nuevo();
}

bool Curso::fCrearObstaculos(const gameplay::DatosNivel& datos, const core::TablaSprites& sprites) {
  const gameplay::Catalogo tipos = gameplay::cTipos::nuevo(sprites);
  instancias = gameplay::fGenerarListaObstaculos(obstaculos, obstaculosBD, datos, tipos);
  // A null template group marks a refused build, so the pointer itself gives the result.
  return static_cast<bool>(instancias);
}

int Curso::fPasoColisiones(bool centrado, gameplay::EstadoProta& bruvelo, int vidas,
                           const std::shared_ptr<gameplay::cUI>& ui, int modo,
                           const gameplay::AccionesMiniJuego& acciones, bool cohete) {
  // scrolls must be set by now, since the planes are dereferenced below.
  const auto planos = scrolls;
  return gameplay::fColision(centrado, bruvelo, obstaculos, checks, vidas, ui, *planos, modo, acciones,
                             cohete)
      .vidas;
}

void Curso::fEmpujon() {
  acumMov += 4;
  for (int p = 1; p <= obstaculos.size(); ++p) {
    gameplay::Obstaculo& o = obstaculos.en(p);
    // Placed from the base x, not the current one, so repeated nudges cannot drift: base 900 with
    // acumMov going from 100 to 104 gives 796.
    o.x = obstaculosBD.en(p).x - acumMov;
    o.fColocar();
  }
}

void Curso::fPausarObstaculos(bool pausar) {
  gameplay::fPararReactivarObstaculos(obstaculos, pausar);
}

void Curso::fPausarCarteles(bool pausar) {
  if (cartel) cartel->fPausarCarteles(pausar);
}

void Curso::fSubirEncima() {
  capas::fSubirParticulas(particulas);
  capas::fSubir(fondoPeriodico);
  capas::fSubirObstaculos(obstaculos, 5, true);
}

void Curso::fQuitarPlantillas() {
  gameplay::fCancelarTemporizadores(obstaculosBD);
  if (instancias) instancias->removeSelf();
  // Cleared so that a second call passes the group over.
  instancias.reset();
}

void Curso::fDetener(bool planos) {
  if (planos && scrolls) scrolls->fDetenerPlanos(true);
  fPausarObstaculos(true);
}

void Curso::fRetirarPeriodico() {
  if (fondoPeriodico) fondoPeriodico->removeSelf();
}

void Curso::fRetirar(const std::shared_ptr<gameplay::cUI>& ui) {
  fRetirarObstaculos(obstaculos);
  fRetirarPiezas(cartel, particulas, ui, scrolls);
}

void Curso::fAbandonar(const std::shared_ptr<gameplay::cUI>& ui) {
  fRetirarPiezas(cartel, particulas, ui, scrolls);
  fRetirarPeriodico();
  if (instancias) instancias->removeSelf();
  // fRetirarPiezas takes the particles by const reference and cannot let them go itself, unlike
  // the signs.
  particulas.reset();
}

}  // namespace minigames
