/*
 * Each attempt arms the next one, so the cycle starts inside the factory and goes on until its
 * pending timer is cancelled. While the world is stopped, attempts still come round but let
 * nothing out.
 */
#include "core/cRandom.hpp"

#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"

namespace core {

std::shared_ptr<cRandom> cRandom::nuevo(std::vector<std::shared_ptr<Agujero>> rejilla,
                                        std::vector<int> salidos, double velocidadGeneracion,
                                        double velocidadPersonajes) {
  auto r = std::make_shared<cRandom>();
  r->rejilla = std::move(rejilla);
  r->salidos = std::move(salidos);
  r->velocidadGeneracion = velocidadGeneracion;
  r->velocidadPersonajes = velocidadPersonajes;
  r->fCargarJuego();
  return r;
}

void cRandom::fCargarJuego() {
  fTimerGeneracion();
}

void cRandom::fTimerGeneracion() {
  // The new handle replaces the spent one, so fEliminarObjeto cancels the attempt still pending.
  temporizador = m_vida.fTemporizador(velocidadGeneracion, [this] { fIntento(); });
}

void cRandom::fEliminarObjeto() {
  plataforma().timers().cancel(temporizador);
  plataforma().log().line("* fEliminarObjeto: OK [ Instacia Random Eliminada ]");
}

int cRandom::fTipoPersonaje(int tirada) {
  // Ascending tests need only upper bounds: 27 fails the first two, passes 29 and gives kind 2.
  if (tirada <= 14) return 5;
  if (tirada <= 24) return 3;
  if (tirada <= 29) return 2;
  if (tirada <= 39) return 1;
  return 4;
}

bool cRandom::fLibre(const Agujero& a) {
  // A hole without an image counts as taken.
  if (!a.img) return false;
  const std::string& s = a.img->sequence();
  return s == "agujero_up" || s == "agujero_vacio";
}

void cRandom::fIntento() {
  if (G().run) {
    // One draw among the free holes; with none free the attempt spawns nothing.
    std::vector<std::shared_ptr<Agujero>> libres;
    // Positions outside the grid are skipped; one listed twice enters twice, doubling its chance.
    for (int p : salidos)
      if (p >= 1 && p <= static_cast<int>(rejilla.size()) && rejilla[p - 1] && fLibre(*rejilla[p - 1]))
        libres.push_back(rejilla[p - 1]);
    if (!libres.empty()) {
      platform::System& sys = plataforma().system();
      const auto& hueco = libres[static_cast<std::size_t>(sys.random(static_cast<int>(libres.size())) - 1)];
      const int tipo = fTipoPersonaje(sys.random(1, 45));
      // Kinds count from 1, so kind 5 reads velocidades[4].
      if (hueco->fCargarPersonaje)
        hueco->fCargarPersonaje(tipo, hueco->velocidades[tipo - 1] * velocidadPersonajes);
    }
  }
  // Rearmed outside the run test, or a pause would end the cycle for good.
  fTimerGeneracion();
}

}  // namespace core
