#pragma once
// What the framework's components share: the engine, the sound bank, the click of the overlays'
// buttons, the overlays' full-screen layers, their breathing and the log lines of a call that finds
// nothing to act on.

#include <string>

#include "platform/display/Display.hpp"

namespace core {
struct BancoSonidos;
}
namespace platform {
class Engine;
}

namespace gameplay {

/// The engine, as the framework and the minigames call it: the platform of the run.
platform::Engine& motor();

/// The sound bank of `sonidosRef`, or nothing while none is loaded.
const core::BancoSonidos* fBanco();

/// Plays the buttons' click, `click` of the bank's `menus`, under the effects option.
void fSonidoClick();

/// A full-screen layer of that colour (0 to 255), overhanging every edge by 100 px, in `padre` (the
/// stage when none): the dim layer under a panel or a menu.
platform::RectPtr fCapaPantalla(const platform::GroupPtr& padre, double r, double g, double b, double a);

/// The overlays' breathing: a phase from 0 degrees, 3 more every frame, and the size of the swell,
/// |cos(phase)| x 0.025. One breath lasts 60 frames.
struct Respiracion {
  double fase = 0;
  /// The swell of this frame; moves the phase on.
  double fPaso();
};

/// Logs, in the game's style, that `metodo` was called on something its component does not have.
void fSinParte(const std::string& metodo, const std::string& parte);

}  // namespace gameplay
