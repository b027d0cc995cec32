#pragma once

#include <string>

#include "platform/display/Color.hpp"
#include "platform/display/Node.hpp"
#include "platform/render/Texture.hpp"

namespace platform {

/// A text in a font family and pixel size: one line measured by its glyphs, or a box of a given width
/// whose lines wrap (height 0: as tall as its lines). Drawn from a white picture, which texts showing the
/// same share (a text and its shadow) and which is found again whenever the text, the font or the size
/// changes; the colour changes nothing but the drawing.
class Text : public Node {
 public:
  Text(std::weak_ptr<DisplayContext> context, std::string text, std::string family, double size,
       double boxWidth = 0, double boxHeight = 0);

  Bounds contentBounds() const override;
  void draw(Renderer& r, const Matrix& world, double alpha) override;

  const std::string& text() const { return m_text; }
  void setText(std::string text);
  const std::string& family() const { return m_family; }
  double size() const { return m_size; }
  void setSize(double size);

  void setTextColor(double r, double g, double b, double a = 255) { m_color = {r, g, b, a}; }
  const Rgba& textColor() const { return m_color; }
  /// What it is drawn from; nothing while it shows no characters.
  const TexturePtr& picture() const { return m_picture; }

 private:
  void layout();

  std::string m_text, m_family;
  double m_size;
  double m_boxW, m_boxH;
  double m_w = 0, m_h = 0;
  Rgba m_color;
  TexturePtr m_picture;
};

}  // namespace platform
