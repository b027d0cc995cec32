#pragma once
// What the framework's components share: callbacks that reach their component through a weak
// reference, the sound bank, the click of the overlays' buttons, the overlays' full-screen layers,
// their breathing and the log lines of a call that finds nothing to act on.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/display/Display.hpp"

namespace core {
struct BancoSonidos;
}

namespace gameplay {

/// A callback for the engine bound to a component: it does nothing once the component is gone, and
/// keeps the component alive while it runs (a press may drop the last reference to its own panel).
/// `fn` gets the component first, then the event. A dropped call answers a default value.
template <class T, class Fn>
auto fEnVida(const std::shared_ptr<T>& self, Fn fn) {
  return [w = std::weak_ptr<T>(self), fn](auto&&... args) {
    using R = std::invoke_result_t<const Fn&, T&, decltype(args)...>;
    if (auto s = w.lock()) return static_cast<R>(fn(*s, std::forward<decltype(args)>(args)...));
    return R();
  };
}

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
