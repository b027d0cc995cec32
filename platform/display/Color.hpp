#pragma once

namespace platform {

/// A colour in the game's 0-255 channels; alpha 255 is opaque.
struct Rgba {
  double r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

}  // namespace platform
