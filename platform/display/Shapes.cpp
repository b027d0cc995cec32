/*
 * Draws rectangles in two ways. Square corners are filled as boxes on each draw, with the stroke
 * as four more boxes centred on the edge. Rounded corners are baked into a surface by bakeRounded
 * and drawn from that picture until the look changes. The content box ignores the stroke, which on
 * square corners reaches half its width outside it.
 */
#include "platform/display/Shapes.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.hpp"

namespace platform {

namespace {

Uint32 argb(const Rgba& c) {
  // Clamping first keeps a channel from spilling into its neighbour: 300 becomes 255, and 255.5 is
  // still cut to 255.
  auto ch = [](double v) { return static_cast<Uint32>(std::clamp(v, 0.0, 255.0) + 0.5); };
  return (ch(c.a) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

/// A hard-edged rounded rectangle: the fill inside, the stroke along the inner edge. The clear pixels
/// around it take the colour of its edge, so that drawn scaled or turned it fades out in that colour.
SDL_Surface* bakeRounded(int w, int h, double radius, const Rgba& fill, const Rgba& stroke, double sw) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  const double rad = std::clamp(radius, 0.0, std::min(w, h) / 2.0);
  // Distance outside the rounded shape (<= 0 inside) of the pixel centre (px, py).
  auto outside = [&](double px, double py) {
    const double qx = std::max(std::abs(px - w / 2.0) - (w / 2.0 - rad), 0.0);
    const double qy = std::max(std::abs(py - h / 2.0) - (h / 2.0 - rad), 0.0);
    const double inner = std::min(
        std::max(std::abs(px - w / 2.0) - (w / 2.0 - rad), std::abs(py - h / 2.0) - (h / 2.0 - rad)), 0.0);
    return std::hypot(qx, qy) + inner - rad;
  };
  const Uint32 f = argb(fill), k = argb(stroke);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // For a 100 x 40 box with radius 10 and stroke 2, the corner pixel gets d = 3.4 and stays
      // clear; halfway down the left edge the first pixel gets -0.5 (stroke) and the third -2.5
      // (fill).
      const double d = outside(i + 0.5, j + 0.5);
      Uint32 c = (sw > 0 ? k : f) & 0x00FFFFFFu;
      if (d <= 0) c = (sw > 0 && d > -sw) ? k : f;
      px[j * (s->pitch / 4) + i] = c;
    }
  return s;
}

}  // namespace

Rect::Rect(std::weak_ptr<DisplayContext> context, double w, double h, double cornerRadius)
    : Node(std::move(context)),
      m_w(std::max(w, 0.0)),
      m_h(std::max(h, 0.0)),
      m_radius(std::max(cornerRadius, 0.0)) {}

Bounds Rect::contentBounds() const {
  Bounds b;
  b.add({0, 0});
  b.add({m_w, m_h});
  return b;
}

void Rect::draw(Renderer& r, const Matrix& world, double parentAlpha) {
  const double a = parentAlpha * std::clamp(alpha, 0.0, 1.0);
  if (m_radius > 0) {
    const int w = static_cast<int>(std::ceil(m_w)), h = static_cast<int>(std::ceil(m_h));
    if (w <= 0 || h <= 0) return;
    // strokeWidth is a public field with no setter to drop the old picture, so changes are found
    // by comparing here. Size and radius are fixed at construction and need no check.
    if (!m_baked || !(m_baked->fill == m_fill) || !(m_baked->stroke == m_stroke) ||
        m_baked->strokeWidth != strokeWidth)
      m_baked = Baked{
          m_fill, m_stroke, strokeWidth,
          TextureCache::fromSurface(bakeRounded(w, h, m_radius, m_fill, m_stroke, strokeWidth), "rounded")};
    // The picture has whole pixels, so it is scaled back to the true size: a width of 99.5 is
    // baked at 100 and drawn at 0.995.
    if (m_baked->picture && m_baked->picture->surface())
      r.drawTexture(*m_baked->picture, 0, 0, w, h, world * Matrix::scale(m_w / w, m_h / h), Rgba{}, a);
    return;
  }
  r.fillBox(world, m_w, m_h, m_fill, a);
  if (strokeWidth > 0) {
    const double s = strokeWidth, h2 = s / 2;
    r.fillBox(world * Matrix::translate(-h2, -h2), m_w + s, s, m_stroke, a);
    r.fillBox(world * Matrix::translate(-h2, m_h - h2), m_w + s, s, m_stroke, a);
    // The side bars fit between the top and bottom ones, so a translucent stroke is not painted
    // twice at the corners.
    r.fillBox(world * Matrix::translate(-h2, h2), s, m_h - s, m_stroke, a);
    r.fillBox(world * Matrix::translate(m_w - h2, h2), s, m_h - s, m_stroke, a);
  }
}

}  // namespace platform
