#pragma once
// A timed spawner for a grid of holes: at a fixed interval, while the world runs, a random free hole
// lets a randomly chosen kind of character out. Nothing in the game builds one.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/Vida.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace core {

/// What the spawner needs of a hole.
struct Agujero {
  platform::SpritePtr img;  ///< free while it shows "agujero_up" or "agujero_vacio"
  std::array<double, 5> velocidades{};
  std::function<void(int tipo, double velocidad)> fCargarPersonaje;
};

class cRandom : public std::enable_shared_from_this<cRandom> {
 public:
  /// `salidos`: positions in `rejilla`, from 1, of the holes characters may come from. Starts at once.
  static std::shared_ptr<cRandom> nuevo(std::vector<std::shared_ptr<Agujero>> rejilla,
                                        std::vector<int> salidos, double velocidadGeneracion,
                                        double velocidadPersonajes);

  std::vector<std::shared_ptr<Agujero>> rejilla;
  std::vector<int> salidos;
  double velocidadGeneracion = 1000;
  double velocidadPersonajes = 1;
  platform::TimerId temporizador;

  void fCargarJuego();
  void fTimerGeneracion();
  void fEliminarObjeto();

  /// The kind for a draw of 1 to 45: 1-14 kind 5, 15-24 kind 3, 25-29 kind 2, 30-39 kind 1, 40-45 kind 4.
  static int fTipoPersonaje(int tirada);
  static bool fLibre(const Agujero& a);

 private:
  void fIntento();

  Vida<cRandom> m_vida{*this};
};

}  // namespace core
