/*
 * Each picture keeps one 32-bit ARGB surface on the CPU, from which renderer textures are built
 * when a draw first asks for them. Both texture getters check their input, then drop textures left
 * from another renderer, then fill an empty slot from the surface. Linear textures go through a
 * copy with a clear ring, nearest ones straight from the surface. The cache holds its pictures
 * weakly, so callers own them, and an entry whose picture has gone is loaded or rendered again on
 * the next request.
 */
#include "platform/render/Texture.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "platform/Log.hpp"

namespace platform {

namespace {

// Consumes `s`: it is either returned as it is or freed after the conversion, so the caller must
// not touch it again. A failed conversion gives null, with the input freed all the same.
SDL_Surface* toArgb(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

constexpr int kPlaceholderSize = 64;

/// The region (x, y, w, h) of `s` on a new surface, `Texture::kRing` in from its edges; the ring takes
/// the colour of the edge pixel it touches, fully transparent.
SDL_Surface* ringed(const SDL_Surface* s, int x, int y, int w, int h) {
  // The region must lie inside `s`, which must be ARGB8888: pixels are read as whole 32-bit values
  // without a check.
  constexpr int k = Texture::kRing;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w + 2 * k, h + 2 * k, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  const auto* in = static_cast<const Uint32*>(s->pixels);
  // Pitch is in bytes and rows may be padded, so the step between rows is pitch / 4 pixels, not
  // the width.
  const int inPitch = s->pitch / 4;
  auto* px = static_cast<Uint32*>(out->pixels);
  const int pitch = out->pitch / 4;
  for (int j = 0; j < out->h; ++j) {
    const int v = y + std::clamp(j - k, 0, h - 1);
    const bool ringRow = j < k || j >= h + k;
    for (int i = 0; i < out->w; ++i) {
      // Clamping repeats the edge pixels outwards: with w = 3 and k = 1, columns i = 0..4 read
      // source columns 0, 0, 1, 2, 2.
      const Uint32 p = in[v * inPitch + x + std::clamp(i - k, 0, w - 1)];
      // Only the alpha is cleared in the ring; keeping the colour stops linear filtering from
      // mixing black into the edge.
      px[j * pitch + i] = ringRow || i < k || i >= w + k ? (p & 0x00FFFFFFu) : p;
    }
  }
  return out;
}

/// A texture of `surface`, blended and read with `filter`.
SDL_Texture* makeTexture(SDL_Renderer* r, SDL_Surface* surface, Filter filter) {
  SDL_Texture* t = surface ? SDL_CreateTextureFromSurface(r, surface) : nullptr;
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, filter == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  return t;
}

/// A linear texture of the region (x, y, w, h) of `s`, in its clear ring.
SDL_Texture* makeRinged(SDL_Renderer* r, const SDL_Surface* s, int x, int y, int w, int h) {
  SDL_Surface* copy = ringed(s, x, y, w, h);
  SDL_Texture* t = makeTexture(r, copy, Filter::Linear);
  // SDL copies the pixels into the texture, so the ringed surface is no longer needed, whether or
  // not the texture was made.
  if (copy) SDL_FreeSurface(copy);
  return t;
}

}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name, bool placeholder)
    : m_surface(toArgb(surface)), m_name(std::move(name)), m_placeholder(placeholder) {
  if (m_surface) {
    m_width = m_surface->w;
    m_height = m_surface->h;
  }
}

Texture::~Texture() {
  releaseGpu();
  if (m_surface) SDL_FreeSurface(m_surface);
}

void Texture::releaseGpu() {
  if (!m_device.expired()) {  // once the renderer is gone, SDL has freed its textures
    for (SDL_Texture* t : m_gpu)
      if (t) SDL_DestroyTexture(t);
    for (const auto& [region, t] : m_isolated)
      if (t) SDL_DestroyTexture(t);
  }
  m_gpu = {};
  m_isolated.clear();
}

void Texture::adopt(const std::shared_ptr<GpuDevice>& device) {
  // A renderer that has gone locks to null, which differs from the non-null `device` the callers
  // pass, so its dangling texture pointers are dropped too.
  if (m_device.lock() == device) return;
  // Must come before `m_device` changes: it looks at the old device to decide whether the textures
  // still need destroying.
  releaseGpu();
  m_device = device;
}

SDL_Texture* Texture::gpu(const std::shared_ptr<GpuDevice>& device, Filter filter) {
  if (!m_surface || !device || !device->renderer) return nullptr;
  adopt(device);
  // A reference to the slot, so the new texture is stored as it is made. A failure leaves null
  // there and the next call tries again.
  SDL_Texture*& t = m_gpu[filter == Filter::Linear ? 1 : 0];
  if (!t)
    t = filter == Filter::Linear ? makeRinged(device->renderer, m_surface, 0, 0, m_width, m_height)
                                 : makeTexture(device->renderer, m_surface, filter);
  return t;
}

SDL_Texture* Texture::isolated(const std::shared_ptr<GpuDevice>& device, int x, int y, int w, int h) {
  if (!m_surface || !device || !device->renderer) return nullptr;
  // Refused before the map is touched, so a bad region leaves no entry and `ringed` never reads
  // outside the surface.
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > m_width || y + h > m_height) return nullptr;
  adopt(device);
  SDL_Texture*& t = m_isolated[Region{x, y, w, h}];
  if (!t) t = makeRinged(device->renderer, m_surface, x, y, w, h);
  return t;
}

bool Texture::clearAround(int x, int y, int w, int h) {
  if (!m_surface) return true;
  // The answer is worked out once per region and kept as long as the texture lives; later changes
  // to the pixels do not alter it.
  const auto [it, fresh] = m_clearAround.emplace(Region{x, y, w, h}, true);
  if (!fresh) return it->second;
  const auto* px = static_cast<const Uint32*>(m_surface->pixels);
  const int pitch = m_surface->pitch / 4;
  const auto seen = [&](int i, int j) {
    return i >= 0 && j >= 0 && i < m_width && j < m_height && (px[j * pitch + i] >> 24) != 0;
  };
  bool clear = true;
  // The rows above and below run one pixel past each side, so they cover the corners. For region
  // (8, 0, 8, 8) they are y = -1 and y = 8 with x from 7 to 16, leaving columns 7 and 16 for the
  // next loop.
  for (int i = x - 1; i <= x + w && clear; ++i) clear = !seen(i, y - 1) && !seen(i, y + h);
  for (int j = y; j < y + h && clear; ++j) clear = !seen(x - 1, j) && !seen(x + w, j);
  it->second = clear;
  return clear;
}

TextureCache::TextureCache(Log& log, std::string assetRoot) : m_log(log), m_root(std::move(assetRoot)) {}

TexturePtr TextureCache::load(const std::string& path) {
  if (auto it = m_byPath.find(path); it != m_byPath.end())
    if (auto t = it->second.lock()) return t;

  const std::string full = (std::filesystem::path(m_root) / path).string();
  SDL_Surface* s = IMG_Load(full.c_str());
  TexturePtr t;
  if (s) {
    t = std::make_shared<Texture>(s, path);
  }
  // The second test catches a file that loaded but could not be converted to ARGB.
  if (!t || !t->surface()) {
    m_log.once("picture:" + path, "[-] Missing picture: " + path + " (drawn as a placeholder)");
    t = std::make_shared<Texture>(makePlaceholderSurface(kPlaceholderSize, kPlaceholderSize), path, true);
  }
  // Placeholders are kept as well: while one is held, the file is not tried again. The key is the
  // relative path, so a picture still alive is returned even after the asset root changes.
  m_byPath[path] = t;
  return t;
}

// Drops the expired entries while counting, which is why `m_byPath` is mutable. Texts and pictures
// from `fromSurface` are not counted.
std::size_t TextureCache::liveCount() const {
  std::size_t n = 0;
  for (auto it = m_byPath.begin(); it != m_byPath.end();) {
    if (it->second.expired()) {
      it = m_byPath.erase(it);
    } else {
      ++n;
      ++it;
    }
  }
  return n;
}

// Counts the CPU pixels of pictures loaded by path, not their renderer textures.
std::size_t TextureCache::bytesInUse() const {
  std::size_t bytes = 0;
  for (const auto& [path, weak] : m_byPath)
    if (auto t = weak.lock()) bytes += t->bytes();
  return bytes;
}

TexturePtr TextureCache::fromSurface(SDL_Surface* surface, std::string name) {
  return std::make_shared<Texture>(surface, std::move(name));
}

TexturePtr TextureCache::text(const std::string& key, const std::function<SDL_Surface*()>& render) {
  if (auto it = m_texts.find(key); it != m_texts.end())
    if (auto t = it->second.lock()) return t;
  SDL_Surface* s = render();
  // Nothing is stored on failure, so the next request for this key renders again.
  if (!s) return nullptr;
  TexturePtr t = fromSurface(s, "text");
  m_texts[key] = t;
  // A counter that changes every frame leaves a picture behind each time: the gone ones are swept
  // whenever their number has doubled since the last sweep.
  if (m_texts.size() > 2 * m_textsSwept + 16) {
    // The first sweep comes at 17 entries; if it leaves 10, the next waits for 37. The new text
    // survives because `t` still holds it.
    std::erase_if(m_texts, [](const auto& entry) { return entry.second.expired(); });
    m_textsSwept = m_texts.size();
  }
  return t;
}

SDL_Surface* TextureCache::makePlaceholderSurface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto* px = static_cast<Uint32*>(s->pixels);
  const int pitch = s->pitch / 4;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // Squares of 8 pixels, magenta where column and row indices add up to an even number: (8, 2)
      // gives 1 + 0, so black.
      const bool magenta = ((i / 8) + (j / 8)) % 2 == 0;
      // A white frame two pixels wide takes precedence over the checker.
      const bool edge = i < 2 || j < 2 || i >= w - 2 || j >= h - 2;
      px[j * pitch + i] = edge ? 0xFFFFFFFFu : (magenta ? 0xFFFF00FFu : 0xFF000000u);
    }
  return s;
}

}  // namespace platform
