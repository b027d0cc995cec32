/*
 * Ties frame handlers, timers, listeners and tweens to one lifetime token, so replacing that token
 * cuts them all off together. Touch and tap listeners on nodes are also noted in a list, which
 * lets one node be silenced while the rest of the scene goes on.
 */
#include "core/Vida.hpp"

#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"

namespace core {

// The old token goes as the new one takes its place, and its listeners with it, so the list is
// emptied without a removeListener for each.
void VidaBase::fSoltar() {
  m_token = platform::makeLifetime();
  m_escuchas.clear();
}

void VidaBase::fCallar(const platform::NodePtr& nodo) {
  std::erase_if(m_escuchas, [&](const Escucha& e) {
    auto n = e.nodo.lock();
    // Another node's entry stays while that node lives; entries of nodes already gone are swept
    // out in the same pass.
    if (n != nodo) return !n;
    n->removeListener(e.id);
    return true;
  });
}

platform::HandlerId VidaBase::fFrame(platform::FrameFn fn) {
  return plataforma().addFrameHandler(m_token, std::move(fn));
}

platform::TimerId VidaBase::fTimer(double ms, platform::TimerFn fn, int veces) {
  return plataforma().timers().performWithDelay(m_token, ms, std::move(fn), veces);
}

platform::ListenerId VidaBase::fToque(const platform::NodePtr& nodo, platform::TouchFn fn) {
  const platform::ListenerId id = nodo->addTouchListener(m_token, std::move(fn));
  fApuntar(nodo, id);
  return id;
}

platform::ListenerId VidaBase::fTap(const platform::NodePtr& nodo, platform::TapFn fn) {
  const platform::ListenerId id = nodo->addTapListener(m_token, std::move(fn));
  fApuntar(nodo, id);
  return id;
}

platform::ListenerId VidaBase::fToquePantalla(platform::TouchFn fn) {
  return plataforma().input().addTouchListener(m_token, std::move(fn));
}

// Not noted in the list, like the stage-wide touches: fCallar does not reach it.
platform::ListenerId VidaBase::fSprite(const platform::SpritePtr& sprite, platform::SpriteFn fn) {
  return sprite->addSpriteListener(m_token, std::move(fn));
}

platform::TweenId VidaBase::fTweenBajo(const platform::NodePtr& nodo, platform::TweenTo t) {
  return plataforma().tweens().to(m_token, nodo, std::move(t));
}

void VidaBase::fApuntar(const platform::NodePtr& nodo, platform::ListenerId id) {
  // Nodes that have gone are forgotten as the list grows.
  std::erase_if(m_escuchas, [](const Escucha& e) { return e.nodo.expired(); });
  m_escuchas.push_back(Escucha{nodo, id});
}

}  // namespace core
