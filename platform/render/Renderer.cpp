/*
 * Turns boxes and texture regions, placed by a matrix, into SDL draw calls. A frame starts in
 * drawStage, which stores the output size, clears to black and hands the stage a letterboxed
 * matrix; the stage then calls back into drawTexture and fillBox. Both drop what is invisible or
 * off the output, take a plain SDL copy or rectangle when the matrix allows it, and otherwise draw
 * two triangles. The output size and call count from drawStage are shared by them, so it must run
 * first.
 */
#include "platform/render/Renderer.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/display/Group.hpp"

namespace platform {

namespace {

Uint8 channel(double v) {
  // Adding a half before the cast rounds to nearest: 127.5 becomes 128, and 255.5 still truncates
  // to 255.
  return static_cast<Uint8>(std::clamp(v, 0.0, 255.0) + 0.5);
}

/// True when `m` keeps right angles, so a box stays a (possibly turned, possibly mirrored) rectangle and
/// SDL's rotated copy can draw it; a sheared box goes through triangles.
bool keepsRightAngles(const Matrix& m) {
  // The dot product of the two column vectors is zero when they are perpendicular. It is compared
  // with the product of their lengths, so the tolerance does not depend on the zoom.
  const double dot = m.a * m.c + m.b * m.d;
  const double scale = std::hypot(m.a, m.b) * std::hypot(m.c, m.d);
  return std::abs(dot) <= 1e-9 * (scale + 1e-12);
}

/// The corners of the box (0, 0, w, h) carried by `m`, as the four vertices of two triangles, with
/// texture coordinates from (u0, v0) to (u1, v1).
struct Quad {
  SDL_Vertex v[4];
  // Both triangles share the diagonal from vertex 1 to vertex 2, so together they cover the box
  // once.
  static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
};
Quad quad(const Matrix& m, double w, double h, SDL_Color c, float u0 = 0, float v0 = 0, float u1 = 0,
          float v1 = 0) {
  const Point p0 = m.apply({0, 0}), p1 = m.apply({w, 0}), p2 = m.apply({0, h}), p3 = m.apply({w, h});
  return Quad{{
      {{float(p0.x), float(p0.y)}, c, {u0, v0}},
      {{float(p1.x), float(p1.y)}, c, {u1, v0}},
      {{float(p2.x), float(p2.y)}, c, {u0, v1}},
      {{float(p3.x), float(p3.y)}, c, {u1, v1}},
  }};
}

}  // namespace

Matrix letterbox(int outputWidth, int outputHeight) {
  // The smaller ratio wins so that both sides fit. For 1920 x 1080 the ratios are 2 and 1.6875;
  // the picture becomes 1620 x 1080, with bars of 150 pixels left and right.
  const double s = std::min(static_cast<double>(outputWidth) / kLogicalWidth,
                            static_cast<double>(outputHeight) / kLogicalHeight);
  const double ox = (outputWidth - kLogicalWidth * s) / 2;
  const double oy = (outputHeight - kLogicalHeight * s) / 2;
  return Matrix::translate(ox, oy) * Matrix::scale(s, s);
}

Point windowToLogical(double wx, double wy, int windowW, int windowH, int outW, int outH) {
  // Window units become output pixels first, because the letterbox is defined in pixels. A window
  // size of zero counts as 1 to avoid dividing by zero.
  const double px = wx * outW / std::max(windowW, 1), py = wy * outH / std::max(windowH, 1);
  Matrix inverse;
  letterbox(outW, outH).invert(inverse);
  return inverse.apply({px, py});
}

Renderer::Renderer(SDL_Renderer* renderer) : m_device(std::make_shared<GpuDevice>(GpuDevice{renderer})) {
  // This mode governs fills; textures carry their own blend mode, set when they are made.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() = default;

// Tests the upright bounding box of the four corners. A turned box whose bounds overlap the output
// is therefore kept even if none of it shows, but a visible one is never dropped.
bool Renderer::outsideOutput(const Matrix& m, double w, double h) const {
  const Point p[4] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({0, h}), m.apply({w, h})};
  double left = p[0].x, right = p[0].x, top = p[0].y, bottom = p[0].y;
  for (const Point& q : p) {
    left = std::min(left, q.x);
    right = std::max(right, q.x);
    top = std::min(top, q.y);
    bottom = std::max(bottom, q.y);
  }
  return right <= 0 || bottom <= 0 || left >= m_outW || top >= m_outH;
}

void Renderer::drawStage(Group& stage, int outW, int outH) {
  m_calls = 0;
  m_outW = outW;
  m_outH = outH;
  SDL_Renderer* r = sdl();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  // The clear comes before this test, so a hidden stage gives a black frame and not the previous
  // one.
  if (!stage.isVisible || stage.alpha <= 0) return;
  stage.draw(*this, letterbox(outW, outH) * stage.localMatrix(), 1.0);
}

void Renderer::drawTexture(Texture& tex, int sx, int sy, int sw, int sh, const Matrix& m, const Rgba& mod,
                           double alpha) {
  if (sw <= 0 || sh <= 0) return;
  // Both opacities fold into one byte: alpha 0.5 with a tint alpha of 255 gives 128. A product
  // under 0.5 rounds to 0 and nothing is drawn.
  const Uint8 a = channel(std::clamp(alpha, 0.0, 1.0) * std::clamp(mod.a, 0.0, 255.0));
  if (a == 0 || outsideOutput(m, sw, sh)) return;
  // Asked for only after the culling, so a picture that stays off the output is not uploaded.
  SDL_Texture* t = tex.gpu(m_device);
  if (!t) return;
  const SDL_Color modulation{channel(mod.r), channel(mod.g), channel(mod.b), a};
  ++m_calls;

  if (keepsRightAngles(m)) {
    // SDL keeps the modulation on the texture, which several objects may share, so it is set again
    // for each draw.
    SDL_SetTextureColorMod(t, modulation.r, modulation.g, modulation.b);
    SDL_SetTextureAlphaMod(t, modulation.a);
    // m = translate * rotate(theta) * scale(s1, s2), read off its second column; s1 < 0 is a mirror.
    const double s2 = std::hypot(m.c, m.d);
    if (s2 <= 0) return;
    // A quarter turn (a 0, b 1, c -1, d 0) gives theta 90 degrees and s1 1. A vertical flip (a 1,
    // d -1) comes out as a half turn with s1 -1, that is, a half turn plus a horizontal mirror.
    const double theta = std::atan2(-m.c, m.d);
    const double s1 = m.a * std::cos(theta) + m.b * std::sin(theta);
    if (s1 == 0) return;
    // SDL turns the copy about the middle of dst when no pivot is given, so dst is the unturned
    // box laid around the carried centre.
    const Point centre = m.apply({sw / 2.0, sh / 2.0});
    const double w = sw * std::abs(s1), h = sh * s2;
    const SDL_Rect src{sx, sy, sw, sh};
    const SDL_FRect dst{static_cast<float>(centre.x - w / 2), static_cast<float>(centre.y - h / 2),
                        static_cast<float>(w), static_cast<float>(h)};
    const double degrees = theta * 180.0 / M_PI;
    SDL_RenderCopyExF(sdl(), t, &src, &dst, degrees, nullptr, s1 < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    if (m_record)
      m_record->push_back(DrawCommand{DrawCommand::Kind::Copy, t, src, dst, degrees, s1 < 0, modulation, {}});
    return;
  }

  // SDL_RenderGeometry wants texture coordinates as fractions of the whole picture, not pixels.
  const float u0 = static_cast<float>(sx) / tex.width(), v0 = static_cast<float>(sy) / tex.height();
  const float u1 = static_cast<float>(sx + sw) / tex.width(), v1 = static_cast<float>(sy + sh) / tex.height();
  // SDL draws triangles in their vertex colours, not in the texture's modulation: the vertices carry the
  // colour and the alpha, and the texture's own is set neutral, so that no renderer multiplies the two.
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  const Quad q = quad(m, sw, sh, modulation, u0, v0, u1, v1);
  SDL_RenderGeometry(sdl(), t, q.v, 4, Quad::kIndices, 6);
  if (m_record) {
    DrawCommand cmd{DrawCommand::Kind::Geometry, t, {}, {}, 0, false, modulation, {}};
    std::copy(std::begin(q.v), std::end(q.v), cmd.vertices);
    m_record->push_back(cmd);
  }
}

void Renderer::fillBox(const Matrix& m, double w, double h, const Rgba& color, double alpha) {
  if (w <= 0 || h <= 0) return;
  const Uint8 a = channel(std::clamp(alpha, 0.0, 1.0) * std::clamp(color.a, 0.0, 255.0));
  if (a == 0 || outsideOutput(m, w, h)) return;
  ++m_calls;
  SDL_Renderer* r = sdl();
  if (m.b == 0 && m.c == 0) {
    const Point p0 = m.apply({0, 0}), p1 = m.apply({w, h});
    // A mirroring scale swaps the corners: a width of 10 scaled by -1 runs from 0 to -10, so the
    // rectangle starts at -10 with width 10.
    const SDL_FRect rect{static_cast<float>(std::min(p0.x, p1.x)), static_cast<float>(std::min(p0.y, p1.y)),
                         static_cast<float>(std::abs(p1.x - p0.x)),
                         static_cast<float>(std::abs(p1.y - p0.y))};
    SDL_SetRenderDrawColor(r, channel(color.r), channel(color.g), channel(color.b), a);
    SDL_RenderFillRectF(r, &rect);
    if (m_record)
      m_record->push_back(DrawCommand{DrawCommand::Kind::FillRect,
                                      nullptr,
                                      {},
                                      rect,
                                      0,
                                      false,
                                      {channel(color.r), channel(color.g), channel(color.b), a},
                                      {}});
    return;
  }
  const SDL_Color c{channel(color.r), channel(color.g), channel(color.b), a};
  const Quad q = quad(m, w, h, c);
  SDL_RenderGeometry(r, nullptr, q.v, 4, Quad::kIndices, 6);
  if (m_record) {
    DrawCommand cmd{DrawCommand::Kind::FillGeometry, nullptr, {}, {}, 0, false, c, {}};
    std::copy(std::begin(q.v), std::end(q.v), cmd.vertices);
    m_record->push_back(cmd);
  }
}

}  // namespace platform
