/*
 * Shows one frame of a sprite set and moves through a sequence by clock time. prepare copies a
 * sequence and resets playback, play starts the clock and enlists the sprite with its display
 * context, and advance turns the time gone into calls of step, which moves m_index and tells the
 * listeners. Measuring and drawing only read m_index, through sheetPosition.
 */
#include "platform/sprites/Sprite.hpp"

#include <algorithm>

#include "platform/display/DisplayContext.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

std::string_view phaseName(SpritePhase p) {
  return p == SpritePhase::Next ? "next" : "ended";
}

Sprite::Sprite(std::weak_ptr<DisplayContext> context, SetPtr set)
    : Visual(std::move(context)), m_set(std::move(set)) {
  if (m_set) m_sequence = m_set->whole();
}

int Sprite::sheetPosition() const {
  if (!m_set) return 0;
  // Three positions that count from 1 are added, so 1 comes off twice: set first 5, sequence first
  // 3 and index 2 give 5 + 3 - 1 + 2 - 1 = 8.
  return m_set->first() + m_sequence.first - 1 + m_index - 1;
}

Bounds Sprite::contentBounds() const {
  Bounds b;
  // A released sheet is still measured, since its frame table remains; only draw stops.
  if (!m_set || !m_set->sheet()) return b;
  const SheetFrame* f = m_set->sheet()->frame(sheetPosition());
  if (!f) return b;
  b.add({0, 0});
  b.add({double(f->sourceW), double(f->sourceH)});
  return b;
}

void Sprite::draw(Renderer& r, const Matrix& world, double parentAlpha) {
  if (!m_set || !m_set->sheet() || m_set->sheet()->isReleased()) return;
  const SheetPtr& sheet = m_set->sheet();
  const SheetFrame* f = sheet->frame(sheetPosition());
  if (!f) return;
  const TexturePtr& pic = sheet->picture();
  if (pic && pic->isPlaceholder()) {  // the sheet's picture is missing: show the marker in the frame's box
    r.drawTexture(
        *pic, 0, 0, pic->width(), pic->height(),
        world * Matrix::scale(double(f->sourceW) / pic->width(), double(f->sourceH) / pic->height()),
        fillColor(), parentAlpha * std::clamp(alpha, 0.0, 1.0));
    return;
  }
  drawPicture(r, world, parentAlpha * std::clamp(alpha, 0.0, 1.0), sheet->picture(), f->textureX, f->textureY,
              f->colorW, f->colorH, f->colorX, f->colorY, f->sourceW, f->sourceH);
}

double Sprite::now() const {
  auto ctx = context();
  return ctx ? ctx->now() : 0;
}

void Sprite::prepare(const std::string& name) {
  if (isRemoved() || !m_set) return;
  const Sequence* s = m_set->find(name);
  if (!s) {
    if (auto ctx = context()) ctx->log().once("sequence:" + name, "[-] Sprite: no sequence \"" + name + "\"");
    return;
  }
  // A copy, so later additions to the set cannot disturb the sequence being played.
  m_sequence = *s;
  m_index = 1;
  m_direction = 1;
  m_passes = 0;
  m_playing = false;
  m_ended = false;
  m_elapsed = 0;
}

void Sprite::play() {
  if (isRemoved() || m_playing) return;
  // Only an ended sequence rewinds. A paused one keeps its index and m_elapsed, and resumes
  // partway through its frame.
  if (m_ended) {
    m_index = 1;
    m_direction = 1;
    m_passes = 0;
    m_ended = false;
    m_elapsed = 0;
  }
  m_playing = true;
  m_lastTime = now();  // time counts from now: nothing advances in the frame of the call
  // Pausing does not clear the flag, so a later play adds no second entry. With the context gone
  // it stays false, and the next play that starts playback tries again.
  if (!m_enlisted) {
    if (auto ctx = context()) {
      ctx->enlist(std::static_pointer_cast<Sprite>(shared_from_this()));
      m_enlisted = true;
    }
  }
}

void Sprite::pause() {
  m_playing = false;
}

void Sprite::setFrame(int frame) {
  if (isRemoved()) return;
  // The inner max keeps the clamp's bounds in order for an empty sequence. Frame 9 of a sequence
  // of 6 becomes 6.
  m_index = std::clamp(frame, 1, std::max(m_sequence.count, 1));
  m_elapsed = 0;
  // The sequence starts over from the frame set, so a play after an end goes on from there.
  m_direction = 1;
  m_passes = 0;
  m_ended = false;
}

ListenerId Sprite::addSpriteListener(Owner owner, SpriteFn fn) {
  if (isRemoved()) return {};
  return ListenerId{m_listeners.add(std::move(owner), std::move(fn))};
}

bool Sprite::removeSpriteListener(ListenerId id) {
  return m_listeners.remove(id.value);
}

void Sprite::onRemoved() {
  m_playing = false;
  m_listeners.clear();
}

void Sprite::advance(double t) {
  if (!m_playing || isRemoved()) return;
  const double passed = (t - m_lastTime) * std::max(timeScale, 0.0);
  // Moved on even at a time scale of 0, so a frozen stretch is not caught up when the scale rises
  // again.
  m_lastTime = t;
  if (passed <= 0) return;  // no time has gone by (the frame of play(), or a time scale of 0)
  m_elapsed += passed;
  // 600 ms over 6 frames gives 100 ms each. A time of 0 gives 0, and every call in which time has
  // passed makes a step.
  const double perFrame = m_sequence.count > 0 ? m_sequence.time / m_sequence.count : 0;
  constexpr double kEpsilon = 1e-9;
  // The epsilon lets a sum that rounding left a hair short of the frame's time still count as
  // full.
  if (m_elapsed + kEpsilon < perFrame) return;
  // The rest carries over to keep the pace: at 100 ms a frame, 116 leaves 16. From 250 the rest is
  // 150, a whole frame more, so it is dropped.
  m_elapsed -= perFrame;
  if (m_elapsed + kEpsilon >= perFrame) m_elapsed = 0;  // at most one new frame per display frame
  step();
}

// Makes one move and sends at most one event. With three frames, loop 0 shows 1 2 3 1 2 3 and so
// on; loop 2 shows 1 2 3 1 2 3 and ends on 3; loop -1 shows 1 2 3 2 1 and ends on 1; loop -2 goes
// on from there with 2 3.
void Sprite::step() {
  const int n = std::max(m_sequence.count, 1);
  const int loop = m_sequence.loop;
  const bool bounces = loop < 0;
  if (m_direction > 0) {
    if (m_index < n) {
      ++m_index;
      send(SpritePhase::Next);
      return;
    }
    // The last frame has had its time: one pass is over.
    if (bounces && n > 1) {
      m_direction = -1;
      // Turns straight to the frame before, so the last frame is not shown twice in a row.
      --m_index;
      send(SpritePhase::Next);
      return;
    }
    ++m_passes;
    if (loop > 0 && m_passes >= loop) {
      // The state is settled before the event goes out, so a listener can call play or prepare
      // from "ended" and have it hold.
      m_playing = false;
      m_ended = true;
      send(SpritePhase::Ended);
      return;
    }
    if (loop == -1) {  // a one-frame bounce is over at once
      m_playing = false;
      m_ended = true;
      send(SpritePhase::Ended);
      return;
    }
    // A single frame that repeats stays as it is and sends nothing.
    if (n > 1) {
      m_index = 1;
      send(SpritePhase::Next);
    }
    return;
  }
  // On the way back of a bouncing sequence.
  if (m_index > 1) {
    --m_index;
    send(SpritePhase::Next);
    return;
  }
  if (loop == -1) {
    m_playing = false;
    m_ended = true;
    send(SpritePhase::Ended);
    return;
  }
  m_direction = 1;
  if (n > 1) {
    ++m_index;
    send(SpritePhase::Next);
  }
}

void Sprite::send(SpritePhase phase) {
  // The event owns a reference to the sprite and a copy of the name, so both hold for every
  // listener even if one prepares another sequence.
  const SpriteEvent e{phase, std::static_pointer_cast<Sprite>(shared_from_this()), m_sequence.name, m_index};
  m_listeners.dispatch([&](const SpriteFn& fn) {
    fn(e);
    return false;
  });
}

}  // namespace platform
