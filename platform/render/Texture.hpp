#pragma once
// Pictures in memory: a CPU copy (for masks and shears, which are composited on the CPU) and textures on
// the renderer, made on first draw.

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace platform {

class Log;

/// The renderer that textures live on. Textures hold it weakly: once the renderer is gone, SDL has
/// freed its textures and a Texture only lets go of its CPU copy.
struct GpuDevice {
  SDL_Renderer* renderer = nullptr;
};

/// How a texture's pixels are read: nearest where a picture lands 1:1 on the output, linear where it is
/// scaled or turned.
enum class Filter { Nearest, Linear };

/// One picture, shared by everyone who loaded the same path and freed when the last user lets go.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// Its linear textures hold the picture this far in from their edges, in a clear ring of the picture's
  /// edge colours: a filtered draw that takes the ring in fades the picture's edge out to clear, in its
  /// own colour, instead of ending it on a hard step.
  static constexpr int kRing = 1;
  /// Where the picture's pixel (0, 0) lies in its texture read with `filter`.
  static constexpr int inset(Filter filter) { return filter == Filter::Linear ? kRing : 0; }

  /// Takes ownership of `surface`, converted to 32-bit ARGB.
  Texture(SDL_Surface* surface, std::string name, bool placeholder = false);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return m_width; }
  int height() const { return m_height; }
  const std::string& name() const { return m_name; }
  bool isPlaceholder() const { return m_placeholder; }
  /// Pixels in memory, 32-bit ARGB.
  SDL_Surface* surface() const { return m_surface; }
  std::size_t bytes() const { return static_cast<std::size_t>(m_width) * m_height * 4; }

  /// The picture on `device`, read with `filter`, `inset(filter)` in from the texture's edges; made on
  /// first use, nothing when it cannot be made.
  SDL_Texture* gpu(const std::shared_ptr<GpuDevice>& device, Filter filter);
  /// The region (x, y, w, h) alone on a linear texture of its own, in a clear ring of its own edge
  /// colours: for a sheet's frame whose neighbours touch it, drawn filtered. Made on first use.
  SDL_Texture* isolated(const std::shared_ptr<GpuDevice>& device, int x, int y, int w, int h);
  /// Whether every pixel of the 1-px surround of the region (x, y, w, h) is clear (beyond the picture's
  /// edge counts as clear): then a filtered draw can take the surround in without showing a neighbour.
  bool clearAround(int x, int y, int w, int h);

 private:
  using Region = std::array<int, 4>;
  /// Lets go of the textures made on another renderer than `device`.
  void adopt(const std::shared_ptr<GpuDevice>& device);
  void releaseGpu();

  SDL_Surface* m_surface = nullptr;
  std::weak_ptr<GpuDevice> m_device;    ///< the renderer of every texture below
  std::array<SDL_Texture*, 2> m_gpu{};  ///< by Filter
  std::map<Region, SDL_Texture*> m_isolated;
  std::map<Region, bool> m_clearAround;
  std::string m_name;
  int m_width = 0;
  int m_height = 0;
  bool m_placeholder = false;
};

using TexturePtr = std::shared_ptr<Texture>;

/// Loads pictures by the game's relative names ("fondos/logo.png") under the asset root, one Texture per
/// path while anyone holds it. A missing or unreadable picture is logged once and replaced by a visible
/// placeholder; the game goes on.
class TextureCache {
 public:
  TextureCache(Log& log, std::string assetRoot);

  TexturePtr load(const std::string& path);
  const std::string& assetRoot() const { return m_root; }
  void setAssetRoot(std::string root) { m_root = std::move(root); }

  /// Pictures currently alive and the memory they take.
  std::size_t liveCount() const;
  std::size_t bytesInUse() const;

  /// A texture made from pixels the program draws itself (texts, rounded rectangles, masked content).
  static TexturePtr fromSurface(SDL_Surface* surface, std::string name);
  /// The picture of a text, rendered white, by what it shows (its font, size, box and characters):
  /// texts that show the same (a text and its shadow) share one, each tinted when drawn. `render`
  /// makes the surface when no text alive shows it; a surface it cannot make gives nothing.
  TexturePtr text(const std::string& key, const std::function<SDL_Surface*()>& render);
  /// The magenta-and-black checker drawn in place of a missing picture.
  static SDL_Surface* makePlaceholderSurface(int w, int h);

 private:
  Log& m_log;
  std::string m_root;
  mutable std::map<std::string, std::weak_ptr<Texture>> m_byPath;
  std::map<std::string, std::weak_ptr<Texture>> m_texts;
  std::size_t m_textsSwept = 0;  ///< how many text pictures the last sweep of the gone ones left
};

}  // namespace platform
