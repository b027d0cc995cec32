#pragma once

#include <optional>

#include "platform/display/Color.hpp"
#include "platform/display/Node.hpp"
#include "platform/render/Texture.hpp"

namespace platform {

/// A rectangle, with square or rounded corners, filled and optionally stroked. Its fill alpha does not
/// matter to touches: a fully transparent rectangle still takes them.
class Rect : public Node {
 public:
  Rect(std::weak_ptr<DisplayContext> context, double w, double h, double cornerRadius = 0);

  Bounds contentBounds() const override;
  void draw(Renderer& r, const Matrix& world, double alpha) override;

  void setFillColor(double r, double g, double b, double a = 255) { m_fill = {r, g, b, a}; }
  void setStrokeColor(double r, double g, double b, double a = 255) { m_stroke = {r, g, b, a}; }
  const Rgba& fillColor() const { return m_fill; }
  const Rgba& strokeColor() const { return m_stroke; }
  double strokeWidth = 0;

  double boxWidth() const { return m_w; }
  double boxHeight() const { return m_h; }
  double cornerRadius() const { return m_radius; }

 private:
  double m_w, m_h, m_radius;
  Rgba m_fill;
  Rgba m_stroke{0, 0, 0, 255};
  // A rounded rectangle is drawn from a picture of itself, made again when its look changes.
  struct Baked {
    Rgba fill, stroke;
    double strokeWidth = 0;
    TexturePtr picture;
  };
  std::optional<Baked> m_baked;
};

}  // namespace platform
