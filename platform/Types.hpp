#pragma once
// Ownership words of the platform layer: every signature says who owns what.

#include <compare>
#include <cstdint>
#include <memory>

namespace platform {

class Node;
class Group;

using NodePtr = std::shared_ptr<Node>;  ///< the tree owns
using NodeRef = std::weak_ptr<Node>;    ///< the game watches

/// An owner's token. Whatever an owner registers (listeners, timers, tweens, completions) holds a weak
/// reference to it and is dropped, not run, once the token is gone.
using Lifetime = std::shared_ptr<void>;
using Owner = std::weak_ptr<void>;

/// A fresh token for an owner that is not itself held by a shared_ptr.
inline Lifetime makeLifetime() {
  return std::make_shared<char>(0);
}

/// A number handed out to the game for something the engine keeps (a timer, a tween, a handler).
/// Zero is "none". The one who handed a number out never hands it out again; a listener's number is
/// good only on the object it was registered with.
template <class Tag>
struct Id {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend auto operator<=>(const Id&, const Id&) = default;
};

using TimerId = Id<struct TimerTag>;
using TweenId = Id<struct TweenTag>;
using HandlerId = Id<struct HandlerTag>;
using ListenerId = Id<struct ListenerTag>;

}  // namespace platform
