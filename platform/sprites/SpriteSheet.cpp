/*
 * Stores a picture with its frame table, and named runs of frames over it. Runs are only raised to
 * their lower limits when made; the upper end is checked when frame is asked for a position.
 */
#include "platform/sprites/SpriteSheet.hpp"

#include <algorithm>

namespace platform {

SpriteSheet::SpriteSheet(TexturePtr picture, std::vector<SheetFrame> frames)
    : m_picture(std::move(picture)), m_frames(std::move(frames)) {}

const SheetFrame* SpriteSheet::frame(int position) const {
  if (position < 1 || position > frameCount()) return nullptr;
  return &m_frames[position - 1];
}

void SpriteSheet::release() {
  m_released = true;
  m_picture.reset();
}

// An empty set keeps a count of 0, but its whole sequence still has one frame. For 15 frames the
// time is 15 * 1000 / 30 = 500 ms.
SpriteSet::SpriteSet(SheetPtr sheet, int first, int count)
    : m_sheet(std::move(sheet)), m_first(std::max(first, 1)), m_count(std::max(count, 0)) {
  // One frame per display frame, for ever, until the game prepares a sequence of its own.
  m_whole = Sequence{"", 1, std::max(m_count, 1), std::max(m_count, 1) * 1000.0 / 30.0, 0};
}

// Growing the vector can move its entries, so a pointer from find holds only until the next add.
void SpriteSet::add(std::string name, int first, int count, double timeMs, int loop) {
  m_sequences.push_back(Sequence{std::move(name), std::max(first, 1), std::max(count, 1), timeMs, loop});
}

const Sequence* SpriteSet::find(const std::string& name) const {
  // Of two sequences with the same name, the one added first is found.
  for (const auto& s : m_sequences)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace platform
