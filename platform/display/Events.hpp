#pragma once
// The events the display list delivers to the game.

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/Types.hpp"

namespace platform {

enum class TouchPhase { Began, Moved, Ended };

std::string_view phaseName(TouchPhase p);

/// A touch as the game sees it: "cancelled" arrives as "ended". Coordinates are logical (960 x 640).
struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  std::int64_t id = 0;  ///< one number per finger; the mouse is finger 0
  double x = 0, y = 0;
  double xStart = 0, yStart = 0;  ///< where this touch began
  double time = 0;                ///< the frame's clock, ms
  NodePtr target;                 ///< the object whose listener runs (the hit object for stage listeners)
};

struct TapEvent {
  double x = 0, y = 0;
  int numTaps = 1;
  double time = 0;
  NodePtr target;
};

/// The frame event: once per frame, in the frame-handler phase.
struct FrameEvent {
  std::uint64_t frame = 0;  ///< frames stepped so far, this one included
  double time = 0;          ///< the frame's clock, ms
};

/// A listener that answers true stops the event there.
using TouchFn = std::function<bool(const TouchEvent&)>;
using TapFn = std::function<bool(const TapEvent&)>;
using FrameFn = std::function<void(const FrameEvent&)>;

}  // namespace platform
