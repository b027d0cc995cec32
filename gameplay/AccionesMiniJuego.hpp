#pragma once
// The callbacks a minigame hands the obstacle step and the collision step each frame: how the framework
// reaches back into the minigame.

#include <functional>
#include <memory>
#include <optional>

#include "gameplay/MiniJuego.hpp"
#include "gameplay/Servicios.hpp"
#include "platform/Types.hpp"

namespace core {
class TablaSprites;
}

namespace gameplay {

/// The mishap `fBruveloAccion` is handed.
enum class Accion {
  Caida,     ///< "caida": a hole
  Colision,  ///< "colision": a blocking hit
  Agua,      ///< "agua": a fall below the screen in flight
};

/// A new record for every step. What a minigame does not give stays empty, and the steps then skip
/// the call: the flight gives no `fAnimPeces` or `ui`, the runner's collision record only
/// `fBruveloAccion`.
struct AccionesMiniJuego {
  /// The mishap, with where it happened (and an obstacle's width for a runner's hit; 0 otherwise).
  std::function<void(Accion accion, double x, double y, double ancho)> fBruveloAccion;
  /// Advances the fish at that position of the live list (from 1) by one frame of its cycle.
  std::function<void(int indice)> fAnimPeces;
  /// The minigame's own teardown; the finish hands it `Motivo::Pasado`.
  std::function<void(Motivo motivo)> fDestructorClase;
  /// true: the 500 ms restart timer has fired, the rewind begins; false: the rewind has arrived.
  std::function<void(bool evento)> fRecomenzar;
  /// A fuel change; true while fuel remains, false when this change empties it, nothing once it is
  /// empty or the level is over.
  std::function<std::optional<bool>(double incremento)> fGasolina;
  /// A burst of duck feathers at the hero.
  std::function<void()> fPlumasExplosion;

  std::shared_ptr<core::TablaSprites> sprites;
  std::shared_ptr<iUI> ui;
  bool ventanas = false;  ///< windows get no touch handler

  /// The minigame's lifetime token: every timer, tween and frame handler the steps start is
  /// registered under it, so none outlives the minigame.
  platform::Owner propietario;
};

}  // namespace gameplay
