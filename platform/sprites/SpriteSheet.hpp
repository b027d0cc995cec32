#pragma once
// Sprite sheets and sprite sets: a packed picture cut into frames, and runs of those frames with named
// sequences.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.hpp"

namespace platform {

/// One frame of a sheet: its kept content (`colorX`.. inside the logical box `sourceW` x `sourceH`) lies
/// at (`textureX`, `textureY`) in the picture.
struct SheetFrame {
  std::string name;
  int colorX = 0, colorY = 0, colorW = 0, colorH = 0;
  int textureX = 0, textureY = 0;
  int sourceW = 0, sourceH = 0;
};

/// A picture and its frames, addressed by position from 1. Shared by the sets made over it; once
/// released, its sprites draw nothing and its picture goes when no one else holds it.
class SpriteSheet {
 public:
  SpriteSheet(TexturePtr picture, std::vector<SheetFrame> frames);

  int frameCount() const { return static_cast<int>(m_frames.size()); }
  /// The frame at `position` from 1, or nothing past either end.
  const SheetFrame* frame(int position) const;
  const TexturePtr& picture() const { return m_picture; }

  void release();
  bool isReleased() const { return m_released; }

 private:
  TexturePtr m_picture;
  std::vector<SheetFrame> m_frames;
  bool m_released = false;
};
using SheetPtr = std::shared_ptr<SpriteSheet>;

/// A named run of frames. `loop`: 0 repeats for ever and never ends; n > 0 plays n passes, stops on the
/// last frame and ends; -1 goes forward and back once and ends; -2 goes forward and back for ever.
struct Sequence {
  std::string name;
  int first = 1;    ///< position within the set, from 1
  int count = 1;    ///< frames in one pass
  double time = 0;  ///< ms for one pass over all the frames
  int loop = 0;
};

/// Frames `first` .. `first` + `count` - 1 of a sheet, with sequences. A sequence may reach past the
/// set's count: its frames resolve against the whole sheet.
class SpriteSet {
 public:
  SpriteSet(SheetPtr sheet, int first, int count);

  void add(std::string name, int first, int count, double timeMs, int loop);
  /// The sequence of that name, or nothing.
  const Sequence* find(const std::string& name) const;
  /// The set's own sequence of all its frames, shown until another is prepared.
  const Sequence& whole() const { return m_whole; }

  const SheetPtr& sheet() const { return m_sheet; }
  int first() const { return m_first; }
  int count() const { return m_count; }
  const std::vector<Sequence>& sequences() const { return m_sequences; }

 private:
  SheetPtr m_sheet;
  int m_first, m_count;
  Sequence m_whole;
  std::vector<Sequence> m_sequences;
};
using SetPtr = std::shared_ptr<SpriteSet>;

}  // namespace platform
