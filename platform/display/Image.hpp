#pragma once

#include "platform/display/Visual.hpp"

namespace platform {

/// A picture from a file at its natural size (a placeholder's size when the file is missing).
class Image : public Visual {
 public:
  Image(std::weak_ptr<DisplayContext> context, TexturePtr picture);

  Bounds contentBounds() const override;
  void draw(Renderer& r, const Matrix& world, double alpha) override;
  const TexturePtr& picture() const { return m_picture; }

 private:
  TexturePtr m_picture;
};

}  // namespace platform
