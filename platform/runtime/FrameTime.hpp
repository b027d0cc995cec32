#pragma once

#include <cstdint>

namespace platform {

/// The frame being run and its clock, written by the Engine at the start of every frame and read by
/// the services that count time. Clock values are in ms.
struct FrameTime {
  std::uint64_t frame = 0;  ///< frames stepped so far; 0 before the first
  double now = 0;
};

}  // namespace platform
