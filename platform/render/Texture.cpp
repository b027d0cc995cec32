/*
 * Keeps pictures as ARGB surfaces and uploads each to the renderer when it is first drawn. The
 * cache holds weak references by path, so a picture lives only as long as its users and a later
 * load reads it from disk again. A failed load still yields a Texture, built from a checker
 * surface.
 */
#include "platform/render/Texture.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

#include "platform/Log.hpp"

namespace platform {

namespace {

// Consumes its argument: the source is freed after a conversion, even a failed one, and the caller
// owns only what is returned.
SDL_Surface* toArgb(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

constexpr int kPlaceholderSize = 64;

}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name, bool placeholder)
    : m_surface(toArgb(surface)), m_name(std::move(name)), m_placeholder(placeholder) {
  if (m_surface) {
    m_width = m_surface->w;
    m_height = m_surface->h;
  }
}

Texture::~Texture() {
  // Destroying the renderer already freed its textures, so an expired device means m_gpu must not
  // be touched.
  if (m_gpu && !m_device.expired()) SDL_DestroyTexture(m_gpu);
  if (m_surface) SDL_FreeSurface(m_surface);
}

SDL_Texture* Texture::gpu(const std::shared_ptr<GpuDevice>& device) {
  if (!m_surface || !device || !device->renderer) return nullptr;
  auto current = m_device.lock();
  if (m_gpu && current == device) return m_gpu;
  // On a change of renderer the old texture is destroyed only if its device still lives. If
  // creation then fails, m_gpu is null and the next draw tries again.
  if (m_gpu && current) SDL_DestroyTexture(m_gpu);
  m_gpu = SDL_CreateTextureFromSurface(device->renderer, m_surface);
  m_device = device;
  if (m_gpu) {
    SDL_SetTextureBlendMode(m_gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(m_gpu, SDL_ScaleModeNearest);  // antialias off: nearest pixel
  }
  return m_gpu;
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
  // Covers both a file that did not load and one whose conversion to ARGB failed.
  if (!t || !t->surface()) {
    m_log.once("picture:" + path, "[-] Missing picture: " + path + " (drawn as a placeholder)");
    t = std::make_shared<Texture>(makePlaceholderSurface(kPlaceholderSize, kPlaceholderSize), path, true);
  }
  // Placeholders are stored too, so while one is held the same path is not read again.
  m_byPath[path] = t;
  return t;
}

std::size_t TextureCache::liveCount() const {
  std::size_t n = 0;
  for (auto it = m_byPath.begin(); it != m_byPath.end();) {
    if (it->second.expired()) {
      // Dead entries are removed while counting, which is why the map is mutable; erase returns
      // the next valid position.
      it = m_byPath.erase(it);
    } else {
      ++n;
      ++it;
    }
  }
  return n;
}

std::size_t TextureCache::bytesInUse() const {
  std::size_t bytes = 0;
  for (const auto& [path, weak] : m_byPath)
    if (auto t = weak.lock()) bytes += t->bytes();
  return bytes;
}

TexturePtr TextureCache::fromSurface(SDL_Surface* surface, std::string name) {
  return std::make_shared<Texture>(surface, std::move(name));
}

SDL_Surface* TextureCache::makePlaceholderSurface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto* px = static_cast<Uint32*>(s->pixels);
  // Rows may be padded, so they are stepped by the pitch, counted in 4-byte pixels, and not by w.
  const int pitch = s->pitch / 4;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // Squares are 8 pixels wide: (0, 0) sums to 0 and is magenta, (8, 0) sums to 1 and is black,
      // before the 2-pixel white edge overrides them.
      const bool magenta = ((i / 8) + (j / 8)) % 2 == 0;
      const bool edge = i < 2 || j < 2 || i >= w - 2 || j >= h - 2;
      px[j * pitch + i] = edge ? 0xFFFFFFFFu : (magenta ? 0xFFFF00FFu : 0xFF000000u);
    }
  return s;
}

}  // namespace platform
