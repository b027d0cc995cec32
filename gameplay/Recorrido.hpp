#pragma once
// The course of a level-based minigame as its obstacle step sees it: the two obstacle lists and the
// template group the lists are built with, the checkpoints, how far the course has run and the current
// return post, which the step advances every frame, and the pieces it calls into (the planes for the
// rewind, the signs and the particles for the finish). The minigame owns it (a scene's
// minigames::Curso) for as long as it plays; the tests give one over stand-in pieces.

#include <memory>
#include <vector>

#include "gameplay/Obstaculo.hpp"
#include "gameplay/Servicios.hpp"

namespace gameplay {

class Recorrido {
 public:
  Obstaculos obstaculos;
  ObstaculosBD obstaculosBD;
  platform::GroupPtr instancias;  ///< the hidden template sprites, one a kind
  std::vector<int> check;         ///< the positions of the "inicio" and "check" posts
  int checks = 0;                 ///< the current return post; 0 before any post has scrolled out
  double acumMov = 0;             ///< how far the course has run, in px

  /// The pieces, while they exist; a step holds what it is given until it returns.
  virtual std::shared_ptr<iScroll> fPlanos() const = 0;
  virtual std::shared_ptr<iCartel> fCarteles() const = 0;
  virtual std::shared_ptr<iParticulas> fParticulas() const = 0;

 protected:
  Recorrido() = default;
  Recorrido(const Recorrido&) = delete;
  Recorrido& operator=(const Recorrido&) = delete;
  ~Recorrido() = default;
};

}  // namespace gameplay
