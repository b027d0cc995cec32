#include "platform/render/Renderer.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

#include "platform/display/Group.hpp"

namespace platform {

namespace {

Uint8 channel(double v) {
  // Adding a half before the cast rounds to nearest: 127.5 becomes 128, and 255.5 still truncates
  // to 255.
  return static_cast<Uint8>(std::clamp(v, 0.0, 255.0) + 0.5);
}

/// A scale or a turn this close to 1 or to none lands 1:1.
constexpr double kExact = 1e-6;

/// A turned copy is kept from its third draw in a row (one that keeps turning, as a tumbling particle or
/// the rocket, never is), if it covers this many pixels.
constexpr int kKeptAfter = 3;
constexpr int kKeptArea = 128 * 128;

int whole(double v) {
  return static_cast<int>(std::floor(v + 0.5));
}

/// True when `m` keeps right angles, so a box stays a (possibly turned, possibly mirrored) rectangle and
/// SDL's rotated copy can draw it; a sheared box is resampled on the CPU.
bool keepsRightAngles(const Matrix& m) {
  // The dot product of the two column vectors is zero when they are perpendicular. It is compared
  // with the product of their lengths, so the tolerance does not depend on the zoom.
  const double dot = m.a * m.c + m.b * m.d;
  const double scale = std::hypot(m.a, m.b) * std::hypot(m.c, m.d);
  return std::abs(dot) <= 1e-9 * (scale + 1e-12);
}

/// The corners of the box (0, 0, w, h) carried by `m`, as the four vertices of two triangles.
struct Quad {
  SDL_Vertex v[4];
  // Both triangles share the diagonal from vertex 1 to vertex 2, so together they cover the box
  // once.
  static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
};
Quad quad(const Matrix& m, double w, double h, SDL_Color c) {
  const Point p0 = m.apply({0, 0}), p1 = m.apply({w, 0}), p2 = m.apply({0, h}), p3 = m.apply({w, h});
  return Quad{{
      {{float(p0.x), float(p0.y)}, c, {0, 0}},
      {{float(p1.x), float(p1.y)}, c, {0, 0}},
      {{float(p2.x), float(p2.y)}, c, {0, 0}},
      {{float(p3.x), float(p3.y)}, c, {0, 0}},
  }};
}

/// What the box (0, 0, w, h) covers once `m` carries it.
Bounds carried(const Matrix& m, double w, double h) {
  Bounds b;
  for (const Point p : {Point{0, 0}, Point{w, 0}, Point{0, h}, Point{w, h}}) b.add(m.apply(p));
  return b;
}

/// The pixel (x, y) of the region (sx, sy, sw, sh) of `s`, premultiplied; clear outside the region.
struct Premultiplied {
  double a = 0, r = 0, g = 0, b = 0;
};
Premultiplied texel(const SDL_Surface* s, int sx, int sy, int sw, int sh, int x, int y) {
  if (x < 0 || y < 0 || x >= sw || y >= sh) return {};
  const Uint32 p = static_cast<const Uint32*>(s->pixels)[(sy + y) * (s->pitch / 4) + sx + x];
  const double a = (p >> 24) / 255.0;
  return {a, a * ((p >> 16) & 0xFF), a * ((p >> 8) & 0xFF), a * (p & 0xFF)};
}

/// The region (sx, sy, sw, sh) of `s` read bilinearly at (u, v) of its own pixels (0.5 is the first
/// pixel's centre), fading to clear over its last half pixel, as a straight ARGB word.
Uint32 bilinear(const SDL_Surface* s, int sx, int sy, int sw, int sh, double u, double v) {
  const double fx = u - 0.5, fy = v - 0.5;
  const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
  const double tx = fx - x, ty = fy - y;
  const Premultiplied q[4] = {texel(s, sx, sy, sw, sh, x, y), texel(s, sx, sy, sw, sh, x + 1, y),
                              texel(s, sx, sy, sw, sh, x, y + 1), texel(s, sx, sy, sw, sh, x + 1, y + 1)};
  const double w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
  Premultiplied sum;
  for (int i = 0; i < 4; ++i) {
    sum.a += w[i] * q[i].a;
    sum.r += w[i] * q[i].r;
    sum.g += w[i] * q[i].g;
    sum.b += w[i] * q[i].b;
  }
  if (sum.a <= 0) return 0;
  return (Uint32(channel(sum.a * 255)) << 24) | (Uint32(channel(sum.r / sum.a)) << 16) |
         (Uint32(channel(sum.g / sum.a)) << 8) | channel(sum.b / sum.a);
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

Renderer::~Renderer() {
  if (m_screen) SDL_DestroyTexture(m_screen);
}

bool Renderer::outsideOutput(const Matrix& m, double w, double h) const {
  const Bounds b = carried(m, w, h);
  return b.xMax <= 0 || b.yMax <= 0 || b.xMin >= m_outW || b.yMin >= m_outH;
}

SDL_Texture* Renderer::screen(int w, int h) {
  if (m_screen && m_screenW == w && m_screenH == h) return m_screen;
  if (m_screen) SDL_DestroyTexture(m_screen);
  m_screen = SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  m_screenW = w;
  m_screenH = h;
  if (m_screen) {
    SDL_SetTextureBlendMode(m_screen, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(m_screen, SDL_ScaleModeLinear);
  }
  return m_screen;
}

void Renderer::drawStage(Group& stage, int outW, int outH) {
  m_calls = 0;
  ++m_frame;
  for (auto it = m_turned.begin(); it != m_turned.end();)
    it = it->second.frame + 1 < m_frame || it->first.picture.expired() ? m_turned.erase(it) : std::next(it);
  // An output with no pixels (a minimised window) has a scale of 0, and so no bars to work out.
  if (outW <= 0 || outH <= 0) return;
  SDL_Renderer* r = sdl();
  const Matrix fit = letterbox(outW, outH);
  const double s = fit.a;
  // The bars, in logical pixels, rounded up so that the logical screen stays on whole pixels.
  const int barX = std::max(0, static_cast<int>(std::ceil((outW / s - kLogicalWidth) / 2 - kExact)));
  const int barY = std::max(0, static_cast<int>(std::ceil((outH / s - kLogicalHeight) / 2 - kExact)));
  SDL_Texture* target = nullptr;
  if (std::abs(s - 1) > kExact) target = screen(kLogicalWidth + 2 * barX, kLogicalHeight + 2 * barY);
  if (target && SDL_SetRenderTarget(r, target) != 0) target = nullptr;
  m_outW = target ? m_screenW : outW;
  m_outH = target ? m_screenH : outH;
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  if (stage.isVisible && stage.alpha > 0)
    stage.draw(*this, (target ? Matrix::translate(barX, barY) : fit) * stage.localMatrix(), 1.0);
  if (!target) return;
  SDL_SetRenderTarget(r, nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  const SDL_FRect dst{static_cast<float>(fit.tx - barX * s), static_cast<float>(fit.ty - barY * s),
                      static_cast<float>(m_screenW * s), static_cast<float>(m_screenH * s)};
  SDL_RenderCopyF(r, target, nullptr, &dst);
}

bool Renderer::TurnedKey::operator<(const TurnedKey& o) const {
  if (picture.owner_before(o.picture)) return true;
  if (o.picture.owner_before(picture)) return false;
  return std::tie(region.x, region.y, region.w, region.h, w, h, degrees, flip) <
         std::tie(o.region.x, o.region.y, o.region.w, o.region.h, o.w, o.h, o.degrees, o.flip);
}

void Renderer::copyTurned(const Texture& tex, const SDL_Rect& region, SDL_Texture* t, const SDL_Rect& src,
                          const SDL_Rect& dst, double degrees, SDL_RendererFlip flip, const SDL_Color& mod) {
  // Small turns cost little; a picture that is not shared cannot be told apart from another.
  std::weak_ptr<const Texture> picture = tex.weak_from_this();
  if (picture.expired() || dst.w * dst.h < kKeptArea) {
    copy(t, src, dst, degrees, flip, mod);
    return;
  }
  Turned& kept = m_turned[TurnedKey{std::move(picture), region, dst.w, dst.h, degrees, flip}];
  ++kept.draws;
  kept.frame = m_frame;
  SDL_Renderer* r = sdl();
  if (kept.draws >= kKeptAfter && !kept.texture) {
    // The turned box, centred in a picture that holds it whole, on whole pixels.
    const double rad = degrees * M_PI / 180.0, c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
    int w = static_cast<int>(std::ceil(dst.w * c + dst.h * s)) + 2,
        h = static_cast<int>(std::ceil(dst.w * s + dst.h * c)) + 2;
    w += (w - dst.w) % 2;
    h += (h - dst.h) % 2;
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    if (SDL_Texture* made = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h)) {
      kept.texture.reset(made, [device = std::weak_ptr<GpuDevice>(m_device)](SDL_Texture* gone) {
        if (!device.expired()) SDL_DestroyTexture(gone);
      });
      kept.w = w;
      kept.h = h;
      SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);
      if (SDL_SetRenderTarget(r, made) == 0) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        // Copied as it is, straight colours and partial alpha, to be blended when the copy is drawn.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        const SDL_Rect at{(w - dst.w) / 2, (h - dst.h) / 2, dst.w, dst.h};
        SDL_RenderCopyEx(r, t, &src, &at, degrees, nullptr, flip);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(r, previous);
      } else {
        kept.texture.reset();
      }
    }
  }
  if (!kept.texture) {
    copy(t, src, dst, degrees, flip, mod);
    return;
  }
  copy(kept.texture.get(), SDL_Rect{0, 0, kept.w, kept.h},
       SDL_Rect{dst.x - (kept.w - dst.w) / 2, dst.y - (kept.h - dst.h) / 2, kept.w, kept.h}, 0, SDL_FLIP_NONE,
       mod, kept.texture);
}

void Renderer::copy(SDL_Texture* t, const SDL_Rect& src, const SDL_Rect& dst, double degrees,
                    SDL_RendererFlip flip, const SDL_Color& mod, const std::shared_ptr<const void>& keep) {
  SDL_SetTextureColorMod(t, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(t, mod.a);
  const bool plain = degrees == 0 && flip == SDL_FLIP_NONE;
  if (plain)
    SDL_RenderCopy(sdl(), t, &src, &dst);
  else
    SDL_RenderCopyEx(sdl(), t, &src, &dst, degrees, nullptr, flip);
  if (m_record) {
    DrawCommand cmd;
    cmd.kind = plain ? DrawCommand::Kind::Copy : DrawCommand::Kind::CopyEx;
    cmd.texture = t;
    cmd.src = src;
    cmd.dst = dst;
    cmd.angle = degrees;
    cmd.flip = flip;
    cmd.color = mod;
    cmd.keep = keep;
    m_record->push_back(cmd);
  }
}

void Renderer::drawTexture(Texture& tex, int sx, int sy, int sw, int sh, const Matrix& m, const Rgba& mod,
                           double alpha) {
  if (sw <= 0 || sh <= 0) return;
  const Uint8 a = channel(std::clamp(alpha, 0.0, 1.0) * std::clamp(mod.a, 0.0, 255.0));
  if (a == 0 || outsideOutput(m, sw, sh)) return;
  const SDL_Color modulation{channel(mod.r), channel(mod.g), channel(mod.b), a};
  if (!keepsRightAngles(m)) {
    drawSheared(tex, sx, sy, sw, sh, m, modulation);
    return;
  }
  // m = translate * rotate(theta) * scale(s1, s2), read off its second column; s1 < 0 is a mirror.
  const double s2 = std::hypot(m.c, m.d);
  if (s2 <= 0) return;
  const double theta = std::atan2(-m.c, m.d);
  const double s1 = m.a * std::cos(theta) + m.b * std::sin(theta);
  if (s1 == 0) return;
  double degrees = theta * 180.0 / M_PI;
  int flip = s1 < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (std::abs(std::abs(degrees) - 180) < kExact) {  // upside down: flipped both ways
    degrees = 0;
    flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
  }
  const auto flips = static_cast<SDL_RendererFlip>(flip);
  constexpr int k = Texture::kRing;

  if (std::abs(degrees) < kExact) {
    // Upright: the box's edges land on whole pixels, so that pieces laid edge to edge stay joined.
    const Bounds b = carried(m, sw, sh);
    const bool oneToOne = std::abs(std::abs(s1) - 1) < kExact && std::abs(s2 - 1) < kExact;
    const int left = whole(b.xMin), top = whole(b.yMin);
    const SDL_Rect dst = oneToOne ? SDL_Rect{left, top, sw, sh}
                                  : SDL_Rect{left, top, whole(b.xMax) - left, whole(b.yMax) - top};
    if (dst.w <= 0 || dst.h <= 0) return;
    // A filter reads a little past the region's edge: never into a neighbour that touches it.
    const Filter filter = oneToOne ? Filter::Nearest : Filter::Linear;
    const bool alone = !oneToOne && !tex.clearAround(sx, sy, sw, sh);
    SDL_Texture* t = alone ? tex.isolated(m_device, sx, sy, sw, sh) : tex.gpu(m_device, filter);
    if (!t) return;
    ++m_calls;
    const int in = Texture::inset(filter);
    copy(t, alone ? SDL_Rect{in, in, sw, sh} : SDL_Rect{sx + in, sy + in, sw, sh}, dst, 0, flips, modulation);
    return;
  }

  // Turned: the copy takes in the clear ring around the region, so that its slanted edges fade out.
  const bool ringInPicture = tex.clearAround(sx, sy, sw, sh);
  SDL_Texture* t = ringInPicture ? tex.gpu(m_device, Filter::Linear) : tex.isolated(m_device, sx, sy, sw, sh);
  if (!t) return;
  ++m_calls;
  const SDL_Rect src =
      ringInPicture ? SDL_Rect{sx, sy, sw + 2 * k, sh + 2 * k} : SDL_Rect{0, 0, sw + 2 * k, sh + 2 * k};
  const Point centre = m.apply({sw / 2.0, sh / 2.0});
  const int w = std::max(1, whole((sw + 2 * k) * std::abs(s1))), h = std::max(1, whole((sh + 2 * k) * s2));
  copyTurned(tex, SDL_Rect{sx, sy, sw, sh}, t, src,
             SDL_Rect{whole(centre.x - w / 2.0), whole(centre.y - h / 2.0), w, h}, degrees, flips,
             modulation);
}

void Renderer::drawSheared(Texture& tex, int sx, int sy, int sw, int sh, const Matrix& m,
                           const SDL_Color& mod) {
  const SDL_Surface* s = tex.surface();
  Matrix inverse;
  if (!s || sx < 0 || sy < 0 || sx + sw > s->w || sy + sh > s->h || !m.invert(inverse)) return;
  const Bounds b = carried(m, sw, sh);
  const int left = std::max(0, static_cast<int>(std::floor(b.xMin)));
  const int top = std::max(0, static_cast<int>(std::floor(b.yMin)));
  const int right = std::min(m_outW, static_cast<int>(std::ceil(b.xMax)));
  const int bottom = std::min(m_outH, static_cast<int>(std::ceil(b.yMax)));
  if (right <= left || bottom <= top) return;
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, right - left, bottom - top, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return;
  auto* px = static_cast<Uint32*>(out->pixels);
  for (int j = 0; j < out->h; ++j)
    for (int i = 0; i < out->w; ++i) {
      const Point p = inverse.apply({left + i + 0.5, top + j + 0.5});
      px[j * (out->pitch / 4) + i] = bilinear(s, sx, sy, sw, sh, p.x, p.y);
    }
  const TexturePtr piece = TextureCache::fromSurface(out, tex.name() + " (sheared)");
  SDL_Texture* t = piece->gpu(m_device, Filter::Nearest);
  if (!t) return;
  ++m_calls;
  copy(t, SDL_Rect{0, 0, right - left, bottom - top}, SDL_Rect{left, top, right - left, bottom - top}, 0,
       SDL_FLIP_NONE, mod, piece);
}

void Renderer::fillBox(const Matrix& m, double w, double h, const Rgba& color, double alpha) {
  if (w <= 0 || h <= 0) return;
  const Uint8 a = channel(std::clamp(alpha, 0.0, 1.0) * std::clamp(color.a, 0.0, 255.0));
  if (a == 0 || outsideOutput(m, w, h)) return;
  SDL_Renderer* r = sdl();
  if (m.b == 0 && m.c == 0) {
    // Its edges on whole pixels, as a picture's: every renderer then fills the same pixels.
    const Bounds b = carried(m, w, h);
    const int left = whole(b.xMin), top = whole(b.yMin);
    const SDL_FRect rect{static_cast<float>(left), static_cast<float>(top),
                         static_cast<float>(whole(b.xMax) - left), static_cast<float>(whole(b.yMax) - top)};
    if (rect.w <= 0 || rect.h <= 0) return;
    ++m_calls;
    SDL_SetRenderDrawColor(r, channel(color.r), channel(color.g), channel(color.b), a);
    SDL_RenderFillRectF(r, &rect);
    if (m_record) {
      DrawCommand cmd;
      cmd.kind = DrawCommand::Kind::FillRect;
      cmd.color = {channel(color.r), channel(color.g), channel(color.b), a};
      cmd.fill = rect;
      m_record->push_back(cmd);
    }
    return;
  }
  ++m_calls;
  const SDL_Color c{channel(color.r), channel(color.g), channel(color.b), a};
  const Quad q = quad(m, w, h, c);
  SDL_RenderGeometry(r, nullptr, q.v, 4, Quad::kIndices, 6);
  if (m_record) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::FillGeometry;
    cmd.color = c;
    std::copy(std::begin(q.v), std::end(q.v), cmd.vertices);
    m_record->push_back(cmd);
  }
}

}  // namespace platform
