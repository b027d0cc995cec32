/*
 * Builds display objects, the stage among them, and links them into the tree. Images, rectangles,
 * texts and sprites go through place, which works out the position from the object's own bounds
 * and then inserts it under the given parent or the stage. Groups and text fields are inserted
 * directly, while masks, sheets and sprite sets are returned without joining the tree. Pictures
 * come from the context's texture cache.
 */
#include "platform/display/Display.hpp"

namespace platform {

Display::Display(std::shared_ptr<DisplayContext> context) : m_context(std::move(context)) {
  m_stage = std::make_shared<Group>(m_context);
  m_stage->m_isStage = true;
}

template <class T>
std::shared_ptr<T> Display::place(const GroupPtr& parent, std::shared_ptr<T> node, double left, double top) {
  // Solves for the x and y that put the contents' corner at (left, top). With left 10, a reference
  // offset of 50 and contents starting at 0 give x 60, and so do an offset of 0 and contents
  // starting at -50. Empty bounds have no corner, so nothing is subtracted for them.
  const Point ref = node->referenceOffset();
  const Bounds b = node->contentBounds();
  node->x = left + ref.x - (b.empty ? 0 : b.xMin);
  node->y = top + ref.y - (b.empty ? 0 : b.yMin);
  (parent ? parent : m_stage)->insert(node);
  return node;
}

GroupPtr Display::newGroup(const GroupPtr& parent) {
  auto g = std::make_shared<Group>(m_context);
  (parent ? parent : m_stage)->insert(g);
  return g;
}

ImagePtr Display::newImage(const GroupPtr& parent, const std::string& path, double left, double top) {
  return place(parent, std::make_shared<Image>(m_context, m_context->textures().load(path)), left, top);
}

RectPtr Display::newRect(const GroupPtr& parent, double left, double top, double w, double h) {
  return place(parent, std::make_shared<Rect>(m_context, w, h), left, top);
}

RectPtr Display::newRoundedRect(const GroupPtr& parent, double left, double top, double w, double h,
                                double radius) {
  return place(parent, std::make_shared<Rect>(m_context, w, h, radius), left, top);
}

TextPtr Display::newText(const GroupPtr& parent, const std::string& text, double left, double top,
                         const std::string& family, double size) {
  return place(parent, std::make_shared<Text>(m_context, text, family, size), left, top);
}

TextPtr Display::newText(const GroupPtr& parent, const std::string& text, double left, double top, double w,
                         double h, const std::string& family, double size) {
  return place(parent, std::make_shared<Text>(m_context, text, family, size, w, h), left, top);
}

TextFieldPtr Display::newTextField(const GroupPtr& parent, double left, double top, double w, double h) {
  auto f = std::make_shared<TextField>(m_context);
  f->x = left;  // a group's origin: the field's top-left corner
  f->y = top;
  (parent ? parent : m_stage)->insert(f);
  // Built after insertion, so the field is already under its parent when it gets its size.
  f->build(w, h);
  return f;
}

MaskPtr Display::newMask(const std::string& path) {
  return std::make_shared<Mask>(Mask{m_context->textures().load(path)});
}

SheetPtr Display::newImageSheet(const std::string& path, std::vector<SheetFrame> frames) {
  auto picture = m_context->textures().load(path);
  const int w = picture->width(), h = picture->height();
  // A frame outside the picture is logged but kept, so the frames after it keep their numbers. In
  // a 256-wide picture, textureX 200 with colorW 56 just fits and 57 does not. A placeholder is
  // excused, as its size says nothing about the real picture.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const SheetFrame& f = frames[i];
    const bool inside =
        f.textureX >= 0 && f.textureY >= 0 && f.textureX + f.colorW <= w && f.textureY + f.colorH <= h;
    if (!inside && !picture->isPlaceholder()) {
      m_context->log().once(
          "sheetframe:" + path + ":" + std::to_string(i + 1),
          "[-] Sheet " + path + ": frame " + std::to_string(i + 1) + " lies outside the picture");
    }
  }
  return std::make_shared<SpriteSheet>(std::move(picture), std::move(frames));
}

SetPtr Display::newSpriteSet(const SheetPtr& sheet, int first, int count) {
  return std::make_shared<SpriteSet>(sheet, first, count);
}

// The sprite starts with its corner at the parent's origin; the caller moves it from there.
SpritePtr Display::newSprite(const GroupPtr& parent, const SetPtr& set) {
  return place(parent, std::make_shared<Sprite>(m_context, set), 0, 0);
}

}  // namespace platform
