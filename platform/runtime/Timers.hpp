#pragma once

#include <functional>
#include <vector>

#include "platform/Types.hpp"
#include "platform/runtime/FrameTime.hpp"

namespace platform {

struct TimerEvent {
  TimerId id;
  int count = 1;  ///< the tick number, from 1
  double time = 0;
};
using TimerFn = std::function<void(const TimerEvent&)>;

/// Pending countdowns. Owned by the Engine; fire in the timer phase, at most once a frame and never in
/// the frame they were made, so a 1 ms timer that re-arms itself is a per-frame step. Each one is
/// dropped when its owner's lifetime ends.
class Timers {
 public:
  explicit Timers(const FrameTime& time) : m_time(time) {}

  /// Calls `fn` after `delayMs`, `iterations` times (0 = for ever), counting from the frame's clock.
  TimerId performWithDelay(Owner owner, double delayMs, TimerFn fn, int iterations = 1);
  /// Cancelling a fired, firing or unknown timer does nothing more than stop what is left of it.
  void cancel(TimerId id);
  void pause(TimerId id);
  void resume(TimerId id);
  bool isActive(TimerId id) const;

  /// The timer phase of the current frame.
  void update();
  /// Drops every timer, unrun.
  void clear();
  std::size_t pendingCount() const;

 private:
  struct Entry {
    TimerId id;
    Owner owner;
    TimerFn fn;
    double delay = 0;
    double due = 0;
    double remaining = 0;  ///< while paused: what was left of the wait
    int iterations = 1;
    int count = 0;
    std::uint64_t madeInFrame = 0;
    bool paused = false;
    bool live = true;
  };
  Entry* find(TimerId id);
  const Entry* find(TimerId id) const;

  const FrameTime& m_time;
  std::vector<Entry> m_entries;
  std::uint64_t m_lastId = 0;
  int m_depth = 0;
};

}  // namespace platform
