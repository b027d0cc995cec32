/*
 * Draws a region of a texture, optionally through a mask. Without a usable mask the texture goes
 * straight to the renderer. With one, the region is copied pixel by pixel, its opacity scaled by
 * the mask, and the copy is kept in m_masked until one of its inputs differs. Tint and alpha are
 * applied at drawing, so changing them needs no new copy.
 */
#include "platform/display/Visual.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.hpp"

namespace platform {

namespace {

/// The content of `src` (region sx, sy, sw, sh, shown at ox, oy of a boxW x boxH box) with its opacity
/// multiplied by the mask's brightness, the mask centred on the box and moved by (mx, my).
SDL_Surface* composite(const Texture& src, int sx, int sy, int sw, int sh, double ox, double oy, double boxW,
                       double boxH, const Texture& mask, double mx, double my) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Both surfaces must exist, which drawPicture checks, and their pixels are read as 32-bit ARGB.
  const SDL_Surface* s = src.surface();
  const SDL_Surface* k = mask.surface();
  // For a box 100 wide, a mask 60 wide and mx 10, left is 50 - 30 + 10 = 30.
  const double left = boxW / 2 - mask.width() / 2.0 + mx;  // the mask's corner in the node's coordinates
  const double top = boxH / 2 - mask.height() / 2.0 + my;
  auto* o = static_cast<Uint32*>(out->pixels);
  const auto* sp = static_cast<const Uint32*>(s->pixels);
  const auto* kp = static_cast<const Uint32*>(k->pixels);
  for (int j = 0; j < sh; ++j) {
    for (int i = 0; i < sw; ++i) {
      const int si = sx + i, sj = sy + j;
      const bool inPicture = si >= 0 && sj >= 0 && si < s->w && sj < s->h;
      // A region reaching beyond the source reads as transparent there.
      const Uint32 p = inPicture ? sp[sj * (s->pitch / 4) + si] : 0;
      // Samples at the pixel's centre. floor matters left of the mask: -0.3 becomes -1 and is
      // outside, where a plain cast would give 0, the first column.
      const int u = static_cast<int>(std::floor(ox + i + 0.5 - left));
      const int v = static_cast<int>(std::floor(oy + j + 0.5 - top));
      // Anything the mask does not cover stays hidden.
      double show = 0;
      if (u >= 0 && v >= 0 && u < mask.width() && v < mask.height()) {
        const Uint32 q = kp[v * (k->pitch / 4) + u];
        const double lum = (((q >> 16) & 0xFF) + ((q >> 8) & 0xFF) + (q & 0xFF)) / (3.0 * 255.0);
        // The mask's own alpha counts too: opaque grey 128 gives about 0.502, turning a source
        // alpha of 255 into 128, while opaque black or full transparency gives 0.
        show = lum * ((q >> 24) & 0xFF) / 255.0;
      }
      const auto a = static_cast<Uint32>(std::lround(((p >> 24) & 0xFF) * show));
      // Only the alpha byte changes; the colour bytes are copied as they are.
      o[j * (out->pitch / 4) + i] = (a << 24) | (p & 0x00FFFFFFu);
    }
  }
  return out;
}

}  // namespace

void Visual::drawPicture(Renderer& r, const Matrix& world, double alpha, const TexturePtr& tex, int sx,
                         int sy, int sw, int sh, double ox, double oy, double boxW, double boxH) {
  if (!tex) return;
  const Matrix at = world * Matrix::translate(ox, oy);
  if (!m_mask || !m_mask->picture || !tex->surface() || !m_mask->picture->surface()) {
    r.drawTexture(*tex, sx, sy, sw, sh, at, m_tint, alpha);
    return;
  }
  const TexturePtr& maskPic = m_mask->picture;
  // The textures are compared through weak pointers, so a freed one locks to null and cannot match
  // a new texture at the same address, and the cache keeps neither alive.
  const bool fresh = m_masked && m_masked->source.lock() == tex && m_masked->maskPicture.lock() == maskPic &&
                     m_masked->sx == sx && m_masked->sy == sy && m_masked->sw == sw && m_masked->sh == sh &&
                     m_masked->ox == ox && m_masked->oy == oy && m_masked->boxW == boxW &&
                     m_masked->boxH == boxH && m_masked->maskX == maskX && m_masked->maskY == maskY;
  if (!fresh) {
    SDL_Surface* s = composite(*tex, sx, sy, sw, sh, ox, oy, boxW, boxH, *maskPic, maskX, maskY);
    // Stored even when the composite fails: the null result draws nothing and is not tried again
    // until an input changes.
    m_masked = Masked{tex,
                      maskPic,
                      sx,
                      sy,
                      sw,
                      sh,
                      ox,
                      oy,
                      boxW,
                      boxH,
                      maskX,
                      maskY,
                      s ? TextureCache::fromSurface(s, tex->name() + " (masked)") : nullptr};
  }
  // The copy holds just the region, so it is read from (0, 0); its offset in the box is already in
  // the matrix.
  if (m_masked->result) r.drawTexture(*m_masked->result, 0, 0, sw, sh, at, m_tint, alpha);
}

}  // namespace platform
