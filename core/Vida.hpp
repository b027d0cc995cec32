#pragma once
// A scene's life: the one way a scene (a screen, a minigame, a piece of the minigames' framework, an
// overlay) ties what it registers with the engine to its own lifetime.
//
// A scene holds a `Vida` as a member, made from the scene itself, and registers everything through
// it, capturing `this`:
//
//   core::Vida<cCorrer> m_vida{*this};
//   m_vida.fCadaFrame([this] { fPasoPoli(); });
//   m_vida.fTemporizador(500, [this] { fPoderPulsar(); });
//   m_vida.fAlTocar(boton, [this](const platform::TouchEvent& e) { return fPulsacion(e); });
//   m_vida.fTween(nodo, t, [this] { fFinFundido(); });
//   m_vida.fSoltar();  // the teardown: all of it is dropped, unrun
//
// Each registration is under the life's token and runs only while the scene exists; while it runs it
// holds the scene, so a handler may drop the last other reference to its own scene (which is then
// freed once the handler has returned). A screen that leaves its slot from inside its own handler is
// handed to the engine with `retire`, which frees it at the end of the frame.

#include <cassert>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Types.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Events.hpp"
#include "platform/runtime/Timers.hpp"
#include "platform/runtime/Tweens.hpp"

namespace core {

/// What a life is whatever its scene's type: the owner token and the registrations under it. The
/// registrations take callbacks already bound to the scene (see `Vida`).
class VidaBase {
 public:
  VidaBase() = default;
  VidaBase(const VidaBase&) = delete;
  VidaBase& operator=(const VidaBase&) = delete;

  /// The token, for what takes an owner of its own (a sound's end, a request, a posted call, the
  /// obstacles' behaviours): dropped with the rest at `fSoltar`.
  platform::Owner fDuenio() const { return m_token; }
  /// Drops everything registered so far, unrun, and the listeners' bookkeeping; what is registered
  /// afterwards is under a fresh token.
  void fSoltar();
  /// Removes this life's touch and tap listeners from `nodo`.
  void fCallar(const platform::NodePtr& nodo);

 protected:
  platform::HandlerId fFrame(platform::FrameFn fn);
  platform::TimerId fTimer(double ms, platform::TimerFn fn, int veces);
  platform::ListenerId fToque(const platform::NodePtr& nodo, platform::TouchFn fn);
  platform::ListenerId fTap(const platform::NodePtr& nodo, platform::TapFn fn);
  platform::ListenerId fToquePantalla(platform::TouchFn fn);
  platform::ListenerId fSprite(const platform::SpritePtr& sprite, platform::SpriteFn fn);
  platform::TweenId fTweenBajo(const platform::NodePtr& nodo, platform::TweenTo t);

 private:
  void fApuntar(const platform::NodePtr& nodo, platform::ListenerId id);

  platform::Lifetime m_token = platform::makeLifetime();
  struct Escucha {
    platform::NodeRef nodo;
    platform::ListenerId id;
  };
  std::vector<Escucha> m_escuchas;  ///< the node listeners, for `fCallar`
};

/// The life of a scene of type `T` (or of a base of it that is shared from this). One call per kind
/// of registration; `fn` captures the scene as `this` and gets only the event, where the kind has
/// one worth reading.
template <class T>
class Vida : public VidaBase {
 public:
  explicit Vida(T& escena) : m_escena(escena) {}

  /// `fn` bound to the scene, for a callback handed to another piece (a panel's exit, a minigame's
  /// actions, a sound's end): it runs only while the scene exists and holds the scene until it
  /// returns; a dropped call answers a default value.
  template <class Fn>
  auto fLigar(Fn fn) const {
    auto w = m_escena.weak_from_this();
    assert(!w.expired() && "a scene binds its callbacks once it is held by a shared_ptr");
    return [w = std::move(w), fn = std::move(fn)](auto&&... args) {
      using R = std::invoke_result_t<const Fn&, decltype(args)...>;
      if (const auto escena = w.lock()) return static_cast<R>(fn(std::forward<decltype(args)>(args)...));
      return R();
    };
  }

  /// Every frame, in the frame-handler phase, in registration order: `fn()`.
  template <class Fn>
  platform::HandlerId fCadaFrame(Fn fn) {
    return fFrame(fLigar([fn = std::move(fn)](const platform::FrameEvent&) { fn(); }));
  }

  /// After `ms`, `veces` times (0: for ever), in the timer phase: `fn()`, or `fn(evento)` to read the
  /// tick's number.
  template <class Fn>
  platform::TimerId fTemporizador(double ms, Fn fn, int veces = 1) {
    return fTimer(ms, fLigar(fConEvento<platform::TimerEvent>(std::move(fn))), veces);
  }

  /// A one-shot 1 ms timer that re-arms itself while `paso` answers true: one step a frame. `id`, a
  /// member of the scene, holds the pending timer.
  void fCadaTick(platform::TimerId& id, std::function<bool()> paso) {
    id = fTemporizador(1, [this, &id, paso] {
      if (paso()) fCadaTick(id, paso);
    });
  }

  /// A touch on `nodo`: `fn(evento)`; an answer of true stops the event there.
  template <class Fn>
  platform::ListenerId fAlTocar(const platform::NodePtr& nodo, Fn fn) {
    return fToque(nodo, fLigar(std::move(fn)));
  }
  /// A tap on `nodo`: `fn(evento)`, as `fAlTocar`.
  template <class Fn>
  platform::ListenerId fAlTap(const platform::NodePtr& nodo, Fn fn) {
    return fTap(nodo, fLigar(std::move(fn)));
  }
  /// Any touch, after the objects' listeners (the stage-wide listeners): `fn(evento)`.
  template <class Fn>
  platform::ListenerId fAlTocarPantalla(Fn fn) {
    return fToquePantalla(fLigar(std::move(fn)));
  }
  /// The "next" and "ended" events of `sprite`: `fn(evento)`.
  template <class Fn>
  platform::ListenerId fAlSprite(const platform::SpritePtr& sprite, Fn fn) {
    return fSprite(sprite, fLigar(std::move(fn)));
  }

  /// A tween of `nodo` under the token; at its end `fin()`, or `fin(nodo)`. A tween cancelled, or whose
  /// target or scene has gone, ends without it.
  template <class Fn>
  platform::TweenId fTween(const platform::NodePtr& nodo, platform::TweenTo t, Fn fin) {
    t.onComplete = fLigar(fConEvento<platform::NodePtr>(std::move(fin)));
    return fTweenBajo(nodo, std::move(t));
  }
  /// A tween of `nodo` under the token, with nothing at its end.
  platform::TweenId fTween(const platform::NodePtr& nodo, platform::TweenTo t) {
    return fTweenBajo(nodo, std::move(t));
  }

 private:
  /// `fn` as a callback of one event `E`, which it reads or leaves.
  template <class E, class Fn>
  static auto fConEvento(Fn fn) {
    return [fn = std::move(fn)](const E& e) {
      if constexpr (std::is_invocable_v<const Fn&, const E&>)
        fn(e);
      else
        fn();
    };
  }

  T& m_escena;
};

}  // namespace core
