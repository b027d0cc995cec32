/*
 * Turns a string into a white picture through the shared texture cache and draws it tinted with
 * the text's colour. The constructor, setText and setSize all run layout(), which finds the
 * picture and sets the measured size that contentBounds and draw then rely on.
 */
#include "platform/display/Text.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/display/DisplayContext.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

Text::Text(std::weak_ptr<DisplayContext> context, std::string text, std::string family, double size,
           double boxWidth, double boxHeight)
    : Node(std::move(context)),
      m_text(std::move(text)),
      m_family(std::move(family)),
      m_size(size),
      m_boxW(std::max(boxWidth, 0.0)),
      m_boxH(std::max(boxHeight, 0.0)) {
  layout();
}

void Text::setText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  layout();
}

void Text::setSize(double size) {
  if (size == m_size) return;
  m_size = size;
  layout();
}

void Text::layout() {
  // Dropped first, so that when the context or font is gone the old text is not shown and the size
  // falls back to the given box.
  m_picture.reset();
  m_w = m_boxW;
  m_h = m_boxH;
  auto ctx = context();
  if (!ctx) return;
  const int size = static_cast<int>(std::lround(m_size));
  TTF_Font* font = ctx->fonts().get(m_family, size);
  if (!font) return;
  if (!m_text.empty()) {
    const auto wrap = static_cast<Uint32>(m_boxW);
    // The separators keep fields apart: without them, size 1 with width 20 and size 12 with width
    // 0 would both read 120.000000. The box height is left out because it only crops when drawing.
    const std::string key =
        m_family + '\x1f' + std::to_string(size) + '\x1f' + std::to_string(m_boxW) + '\x1f' + m_text;
    m_picture = ctx->textures().text(key, [&]() -> SDL_Surface* {
      const SDL_Color white{255, 255, 255, 255};  // coloured when drawn
      return m_boxW > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, m_text.c_str(), white, wrap)
                        : TTF_RenderUTF8_Blended(font, m_text.c_str(), white);
    });
  }
  if (m_picture) {
    if (m_boxW <= 0) m_w = m_picture->width();
    if (m_boxH <= 0) m_h = m_picture->height();
  } else {
    // An empty line has no width but keeps the font's height.
    if (m_boxW <= 0) m_w = 0;
    if (m_boxH <= 0) m_h = TTF_FontHeight(font);
  }
}

Bounds Text::contentBounds() const {
  Bounds b;
  b.add({0, 0});
  b.add({m_w, m_h});
  return b;
}

void Text::draw(Renderer& r, const Matrix& world, double parentAlpha) {
  if (!m_picture) return;
  // A wrapped box shows its lines from the top-left; a fixed height cuts what does not fit.
  const int w = std::min(m_picture->width(), static_cast<int>(std::ceil(m_w)));
  // Taking the smaller size crops without stretching: a 180 x 90 picture in a box 200 x 50 is
  // drawn as its top 180 x 50.
  const int h = std::min(m_picture->height(), static_cast<int>(std::ceil(m_h)));
  r.drawTexture(*m_picture, 0, 0, w, h, world, m_color, parentAlpha * std::clamp(alpha, 0.0, 1.0));
}

}  // namespace platform
