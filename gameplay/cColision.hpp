#pragma once
// The collision step of the scrolling minigames: once per running frame, after the obstacle step, it
// tests the hero's hitbox against every obstacle on screen, takes the one contact that counts, and
// applies its outcome (a pickup; a hit, with a life less and the planes stopped or braked; a hole; a
// contact a fuel gauge absorbs; a fall below the screen).

#include <memory>

#include "gameplay/AccionesMiniJuego.hpp"
#include "gameplay/EstadoProta.hpp"
#include "gameplay/Obstaculo.hpp"
#include "gameplay/Servicios.hpp"

namespace gameplay {

struct ResultadoColision {
  int vidas = 0;        ///< the caller's lives, one less after a hit outside rocket mode
  bool choque = false;  ///< the scan ended on a blocking contact
};

/// `centrado`: the hero's hitbox is placed by its centre (the runner) or by its top-left corner (the
/// flights). `checks`: the current checkpoint, whose contact does not count. `modo` 1 runner, 2
/// flying; `cohete` the rocket's flight. The interface answers whether a fuel gauge is present.
/// Everything it starts (the floating texts' tweens, the helicopter's stagger) is registered under
/// `acciones.propietario`. The game's two unread arguments (the sprite sets and the penalty) are left
/// out.
ResultadoColision fColision(bool centrado, EstadoProta& bruvelo, Obstaculos& obstaculos, int checks,
                            int vidas, const std::shared_ptr<iUI>& ui, iScroll& scrolls, int modo,
                            const AccionesMiniJuego& acciones, bool cohete = false);

}  // namespace gameplay
