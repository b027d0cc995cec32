#pragma once
// The particle bursts: stars out of a hit hero, puffs of smoke, duck feathers. A burst is a set of
// animated sprites on a circle (or a square-like ring) round a point, each moving outward along its
// own direction every running frame, optionally pulled by a growing gravity, fading and shrinking,
// and each removed when its sequence ends.
//
// Owned by its minigame, which hands it to the obstacle step and tears it down. Its frame handler,
// under the generator's own token, moves the particles only while `run` and pauses their sprites
// while the world is stopped.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Vida.hpp"
#include "gameplay/Servicios.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace gameplay {

struct Particula {
  platform::SpritePtr sprite;
  double xIncremen = 0, yIncremen = 0;  ///< its direction, the move a frame before `multiVelocidad`
};

/// One burst: a group in `explosiones` holding its particles, and the settings they share.
struct Explosion {
  platform::GroupPtr grupo;
  ParametrosExplosion params;
  double velG = 0;  ///< the gravity's speed, grown once for every particle it moves
  std::vector<Particula> particulas;
};

class cParticulas : public iParticulas, public std::enable_shared_from_this<cParticulas> {
 public:
  /// Makes `explosiones` and registers the frame handler; logs the generator's line.
  static std::shared_ptr<cParticulas> nuevo(bool debug = false);

  void fNuevaExplosion(const ParametrosExplosion& p) override;
  void fEnviarAlante() override;
  /// Stops the frame handler, removes every burst with its particles, last first, and `explosiones`;
  /// logs its line.
  void fDestructorClase();

  /// The frame handler.
  void fAnimarParticulas();

  platform::GroupPtr explosiones;
  std::vector<std::shared_ptr<Explosion>> lista;  ///< the bursts, newest last
  bool debug = false;

 private:
  void fDescribir(const ParametrosExplosion& p) const;

  core::Vida<cParticulas> m_vida{*this};
  platform::HandlerId m_paso;
  bool m_destruido = false;
};

}  // namespace gameplay
