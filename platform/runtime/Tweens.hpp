#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Types.hpp"
#include "platform/runtime/FrameTime.hpp"

namespace platform {

enum class Easing { Linear, OutQuad, InQuad };

/// Maps the fraction of time gone (0 to 1) to the fraction of the way done.
double ease(Easing e, double t);

/// What a tween changes and how: every property given goes from its value when the tween starts (after
/// the delay) to the value given.
struct TweenTo {
  double time = 500;  ///< ms
  double delay = 0;   ///< ms before it starts
  std::optional<double> alpha, x, y, xScale, yScale, rotation;
  Easing easing = Easing::Linear;
  std::function<void(const NodePtr&)> onComplete;
};

/// Running tweens. Owned by the Engine; advance in the tween phase; write through a weak reference to
/// their target, so a removed or freed target ends them without their completion. Each one is dropped
/// when its owner's lifetime ends.
class Tweens {
 public:
  explicit Tweens(const FrameTime& time) : m_time(time) {}

  TweenId to(Owner owner, const NodePtr& target, TweenTo params);
  /// Cancelling a finished or unknown tween does nothing.
  void cancel(TweenId id);
  bool isActive(TweenId id) const;

  /// The tween phase of the current frame.
  void update();
  /// Drops every tween, without its completion.
  void clear();
  std::size_t activeCount() const;

 private:
  struct Entry {
    TweenId id;
    Owner owner;
    NodeRef target;
    TweenTo to;
    double begin = 0;  ///< clock at which the tween starts moving
    bool started = false;
    double from[6] = {};
    bool live = true;
  };

  const FrameTime& m_time;
  std::vector<Entry> m_entries;
  std::uint64_t m_lastId = 0;
  int m_depth = 0;
};

}  // namespace platform
