#pragma once
// A leaf drawn from a picture: images and sprites. It carries a fill tint and, optionally, an image
// mask with a movable offset.

#include <optional>

#include "platform/display/Color.hpp"
#include "platform/display/Node.hpp"
#include "platform/render/Texture.hpp"

struct SDL_Rect;

namespace platform {

/// A mask picture: white shows the object, black hides it, and outside the picture nothing shows.
/// It is centred on the object's content box and moved by the object's `maskX` / `maskY`.
struct Mask {
  TexturePtr picture;
};
using MaskPtr = std::shared_ptr<Mask>;

class Visual : public Node {
 public:
  using Node::Node;

  /// Multiplies the picture's colours (255, 255, 255 leaves them as they are).
  void setFillColor(double r, double g, double b, double a = 255) { m_tint = {r, g, b, a}; }
  const Rgba& fillColor() const { return m_tint; }

  void setMask(MaskPtr mask) { m_mask = std::move(mask); }
  const MaskPtr& mask() const { return m_mask; }
  double maskX = 0;
  double maskY = 0;

 protected:
  /// Draws the region `src` of `tex` as the box (ox, oy, src size) of the node's own coordinates, in a
  /// content box of `boxW` x `boxH` (where the mask is centred).
  void drawPicture(Renderer& r, const Matrix& world, double alpha, const TexturePtr& tex, int sx, int sy,
                   int sw, int sh, double ox, double oy, double boxW, double boxH);

 private:
  Rgba m_tint;
  MaskPtr m_mask;
  // The masked content, composited on the CPU (masks are small gauges) and kept until something changes.
  struct Masked {
    std::weak_ptr<Texture> source;  // weak: a released sheet must still free its picture
    std::weak_ptr<Texture> maskPicture;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    double ox = 0, oy = 0, boxW = 0, boxH = 0, maskX = 0, maskY = 0;
    TexturePtr result;
  };
  std::optional<Masked> m_masked;
};

}  // namespace platform
