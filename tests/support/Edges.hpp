#pragma once
// The edges of a picture's shapes, for the asset tests. The game filters what it scales and turns, so
// a slanted or curved edge must be antialiased (drawn with antialiasing off it shows as a staircase of
// opaque pixels), and the clear pixels beside an edge must carry the edge's colour (a filter blends
// them in, and black ones would show as a dark fringe).

#include <algorithm>
#include <cstdint>

namespace edges {

/// Of a slanted or curved edge's pixels, the share that must be partly transparent: a few of its steps
/// may still cover their pixel whole.
inline constexpr double kSmooth = 0.9;

struct Outline {
  int slanted = 0;  ///< outline pixels not on a straight upright or level edge
  int partial = 0;  ///< of those, the partly transparent ones
};

/// The outline of the shapes inside the box (x0, y0, w, h): its visible pixels beside a clear one of
/// the box (outside the box counts as clear). An outline pixel lies on a straight edge when, on every
/// side where it has a clear neighbour, the edge goes on through a neighbour across that side (the
/// pixel above or below for a clear left or right, the one beside it for a clear top or bottom):
/// rectangles on whole pixels, their corners inner or outer, keep only such pixels. The others are the
/// steps of slanted and curved edges. `argb(x, y)` reads a pixel as 0xAARRGGBB, straight.
template <class Argb>
Outline outline(int x0, int y0, int w, int h, Argb argb) {
  const auto visible = [&](int x, int y) {
    return x >= x0 && y >= y0 && x < x0 + w && y < y0 + h && (argb(x, y) >> 24) != 0;
  };
  constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  Outline o;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      if (!visible(x, y)) continue;
      bool edge = false, straight = true;
      for (const auto& s : kSides) {
        if (visible(x + s[0], y + s[1])) continue;
        edge = true;
        const auto goesOn = [&](int px, int py) { return visible(px, py) && !visible(px + s[0], py + s[1]); };
        if (!goesOn(x + s[1], y + s[0]) && !goesOn(x - s[1], y - s[0])) straight = false;
      }
      if (!edge || straight) continue;
      ++o.slanted;
      o.partial += (argb(x, y) >> 24) < 255;
    }
  return o;
}

/// The clear pixels of the box beside a visible one whose colour lies outside the range of their
/// visible neighbours' colours (of the eight around them), channel by channel.
template <class Argb>
int unbled(int x0, int y0, int w, int h, Argb argb) {
  const auto visible = [&](int x, int y) {
    return x >= x0 && y >= y0 && x < x0 + w && y < y0 + h && (argb(x, y) >> 24) != 0;
  };
  int count = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      if (visible(x, y)) continue;
      int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
      bool beside = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (!visible(x + dx, y + dy)) continue;
          beside = true;
          const std::uint32_t p = argb(x + dx, y + dy);
          for (int c = 0; c < 3; ++c) {
            const int v = static_cast<int>((p >> (16 - 8 * c)) & 0xFF);
            low[c] = std::min(low[c], v);
            high[c] = std::max(high[c], v);
          }
        }
      if (!beside) continue;
      const std::uint32_t p = argb(x, y);
      for (int c = 0; c < 3; ++c) {
        const int v = static_cast<int>((p >> (16 - 8 * c)) & 0xFF);
        if (v < low[c] - 1 || v > high[c] + 1) {
          ++count;
          break;
        }
      }
    }
  return count;
}

}  // namespace edges
