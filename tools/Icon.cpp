/*
 * Paints a 256-pixel square icon, white letter on red disc over a grey rounded square, returning 1
 * if saving fails.
 */
#include "tools/Canvas.hpp"
#include "tools/Generators.hpp"

namespace tools {

int generateIcon(const Output& out) {
  Canvas c(256, 256);
  c.roundedRect(8, 8, 240, 240, 48, Colour::rgb(230, 230, 230));
  c.circle(128, 128, 96, Colour::rgb(189, 37, 52));
  c.textCentred("B", 128, 132, 150, Colour::rgb(255, 255, 255));
  return c.save(out.path("icon.png")) ? 0 : 1;
}

}  // namespace tools
