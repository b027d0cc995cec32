/*
 * Draws a whole texture at its own pixel size through Visual::drawPicture, with the region and the
 * box both equal to the picture.
 */
#include "platform/display/Image.hpp"

namespace platform {

Image::Image(std::weak_ptr<DisplayContext> context, TexturePtr picture)
    : Visual(std::move(context)), m_picture(std::move(picture)) {}

Bounds Image::contentBounds() const {
  Bounds b;
  // Without a picture the box stays empty, and pointOf then answers the origin.
  if (!m_picture) return b;
  b.add({0, 0});
  b.add({double(m_picture->width()), double(m_picture->height())});
  return b;
}

void Image::draw(Renderer& r, const Matrix& world, double parentAlpha) {
  if (!m_picture) return;
  const int w = m_picture->width(), h = m_picture->height();
  drawPicture(r, world, parentAlpha * std::clamp(alpha, 0.0, 1.0), m_picture, 0, 0, w, h, 0, 0, w, h);
}

}  // namespace platform
