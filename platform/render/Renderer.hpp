#pragma once
// Draws the display list through an SDL renderer: a window's, or the software renderer of the headless
// backend, so both backends make the same pictures.

#include <cstdint>
#include <map>
#include <memory>

#include "platform/Geometry.hpp"
#include "platform/display/Color.hpp"
#include "platform/render/Texture.hpp"

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>

#include <vector>

namespace platform {

class Group;

/// One SDL call of a drawn frame, as the renderer issued it (recorded only when asked, for measuring).
/// A texture's filter is the texture's own: each picture has a nearest and a linear one.
struct DrawCommand {
  enum class Kind {
    Copy,    ///< SDL_RenderCopy: upright, unflipped
    CopyEx,  ///< SDL_RenderCopyEx: turned or flipped
    FillRect,
    FillGeometry
  } kind = Kind::Copy;
  SDL_Texture* texture = nullptr;
  SDL_Rect src{};
  SDL_Rect dst{};
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color color{};  ///< modulation of a texture, or the fill colour
  SDL_FRect fill{};   ///< of a FillRect
  SDL_Vertex vertices[4]{};
  /// A picture made for this call (a sheared box, a turned picture kept), alive as long as the command.
  std::shared_ptr<const void> keep;
};

inline constexpr int kLogicalWidth = 960;
inline constexpr int kLogicalHeight = 640;

/// Uniform scale to fit the output, centred; nothing is clipped, so what lies outside the logical
/// screen shows in the bars.
Matrix letterbox(int outputWidth, int outputHeight);

/// A point of a window (in the window's own units, which HiDPI screens scale into more pixels) on the
/// logical screen drawn letterboxed into its `outW` x `outH` pixels.
Point windowToLogical(double wx, double wy, int windowW, int windowH, int outW, int outH);

class Renderer {
 public:
  /// Draws on `renderer`, which the backend owns and keeps alive longer than this object.
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  const std::shared_ptr<GpuDevice>& device() const { return m_device; }
  SDL_Renderer* sdl() const { return m_device->renderer; }

  /// Clears the output and draws the stage, letterboxed into `outW` x `outH` pixels. At another scale
  /// than 1 the logical screen, with as much of the bars as the output shows, is drawn 1:1 into a
  /// picture of its own, which one filtered copy then scales onto the output.
  void drawStage(Group& stage, int outW, int outH);

  /// Draws the region (sx, sy, sw, sh) of `tex` over the box (0, 0, sw, sh) that `m` carries to output
  /// pixels, its colours multiplied by `mod` and its opacity by `alpha` (0 to 1). A box that lands 1:1
  /// (scale 1, upright or turned half round, mirrored or not) is drawn at its position rounded to whole
  /// pixels with the nearest pixel; a scaled, turned or sheared one is filtered, and a turned or sheared
  /// one fades its edges out smooth.
  void drawTexture(Texture& tex, int sx, int sy, int sw, int sh, const Matrix& m, const Rgba& mod,
                   double alpha);
  /// Fills the box (0, 0, w, h) that `m` carries to output pixels.
  void fillBox(const Matrix& m, double w, double h, const Rgba& color, double alpha);

  /// SDL draw calls issued since the last drawStage began (what lies wholly outside the output is not
  /// drawn).
  int drawCalls() const { return m_calls; }
  /// While set, every SDL call is also appended to `commands` (the benchmark replays them).
  void record(std::vector<DrawCommand>* commands) { m_record = commands; }

 private:
  /// Whether the box (0, 0, w, h) that `m` carries lies wholly outside the output: nothing of it
  /// would show, so it is not drawn (software renderers turn such boxes at full cost).
  bool outsideOutput(const Matrix& m, double w, double h) const;
  /// Copies `src` of `t` onto `dst` of the output, turned `degrees` about its centre and flipped.
  void copy(SDL_Texture* t, const SDL_Rect& src, const SDL_Rect& dst, double degrees, SDL_RendererFlip flip,
            const SDL_Color& mod, const std::shared_ptr<const void>& keep = nullptr);
  /// The box resampled on the CPU into the output's pixels it covers, then copied 1:1: SDL draws a
  /// sheared box only through triangles, which no renderer of it filters alike.
  void drawSheared(Texture& tex, int sx, int sy, int sw, int sh, const Matrix& m, const SDL_Color& mod);
  /// The picture the logical screen is drawn into at another scale than 1, `w` x `h`; nothing when the
  /// renderer cannot draw into a texture.
  SDL_Texture* screen(int w, int h);

  /// A large turned copy, as `copy` draws it, kept in a texture of its own and then copied 1:1 wherever
  /// it moves while its picture, size, turn and flip stay: a software renderer turns a picture at full
  /// cost every time, and the level cards' pieces, turned with the list, only move. Kept once it has
  /// been drawn a few times in a row, and let go once a frame goes by without it.
  struct TurnedKey {
    std::weak_ptr<const Texture> picture;
    SDL_Rect region;  ///< of the picture: a frame on a texture of its own is read from that texture's (0, 0)
    int w, h;
    double degrees;
    int flip;
    bool operator<(const TurnedKey& o) const;
  };
  struct Turned {
    std::shared_ptr<SDL_Texture> texture;  ///< the turned copy, centred; nothing until it is kept
    int w = 0, h = 0;
    int draws = 0;            ///< in the frames in a row that drew it
    std::uint64_t frame = 0;  ///< the last frame that drew it
  };
  /// Draws `src` of `t`, which holds `region` of `tex`, turned onto `dst`, through the kept copy when
  /// there is one.
  void copyTurned(const Texture& tex, const SDL_Rect& region, SDL_Texture* t, const SDL_Rect& src,
                  const SDL_Rect& dst, double degrees, SDL_RendererFlip flip, const SDL_Color& mod);

  std::shared_ptr<GpuDevice> m_device;
  int m_outW = 0, m_outH = 0;
  int m_calls = 0;
  std::vector<DrawCommand>* m_record = nullptr;
  SDL_Texture* m_screen = nullptr;
  int m_screenW = 0, m_screenH = 0;
  std::uint64_t m_frame = 0;
  std::map<TurnedKey, Turned> m_turned;
};

}  // namespace platform
