#pragma once
// Makes the objects of the display list. Every object starts with its top-left corner at (left, top) of
// its parent (the stage when no parent is given), its reference point at its centre, on top of its
// parent's other children.

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayContext.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/display/Text.hpp"
#include "platform/display/TextField.hpp"
#include "platform/sprites/Sprite.hpp"

namespace platform {

using GroupPtr = std::shared_ptr<Group>;
using ImagePtr = std::shared_ptr<Image>;
using RectPtr = std::shared_ptr<Rect>;
using TextPtr = std::shared_ptr<Text>;
using SpritePtr = std::shared_ptr<Sprite>;

class Display {
 public:
  explicit Display(std::shared_ptr<DisplayContext> context);

  const GroupPtr& stage() const { return m_stage; }
  DisplayContext& context() { return *m_context; }

  GroupPtr newGroup(const GroupPtr& parent = nullptr);
  /// A picture from the asset folder ("fondos/logo.png") at its natural size.
  ImagePtr newImage(const GroupPtr& parent, const std::string& path, double left = 0, double top = 0);
  RectPtr newRect(const GroupPtr& parent, double left, double top, double w, double h);
  RectPtr newRoundedRect(const GroupPtr& parent, double left, double top, double w, double h, double radius);
  /// One line of text; `family` is a font family name ("Arial Black").
  TextPtr newText(const GroupPtr& parent, const std::string& text, double left, double top,
                  const std::string& family, double size);
  /// A box `w` wide whose lines wrap; `h` 0 is as tall as the lines.
  TextPtr newText(const GroupPtr& parent, const std::string& text, double left, double top, double w,
                  double h, const std::string& family, double size);
  MaskPtr newMask(const std::string& path);
  /// A one-line text field of w x h.
  TextFieldPtr newTextField(const GroupPtr& parent, double left, double top, double w, double h);

  SheetPtr newImageSheet(const std::string& path, std::vector<SheetFrame> frames);
  SetPtr newSpriteSet(const SheetPtr& sheet, int first, int count);
  SpritePtr newSprite(const GroupPtr& parent, const SetPtr& set);

 private:
  template <class T>
  std::shared_ptr<T> place(const GroupPtr& parent, std::shared_ptr<T> node, double left, double top);

  std::shared_ptr<DisplayContext> m_context;
  GroupPtr m_stage;
};

}  // namespace platform
