#pragma once

#include <functional>
#include <string>

#include "platform/display/Visual.hpp"
#include "platform/sprites/SpriteSheet.hpp"

namespace platform {

class Sprite;

enum class SpritePhase { Next, Ended };

struct SpriteEvent {
  SpritePhase phase = SpritePhase::Next;
  std::shared_ptr<Sprite> target;
  std::string sequence;
  int frame = 1;  ///< within the sequence
};
using SpriteFn = std::function<void(const SpriteEvent&)>;

std::string_view phaseName(SpritePhase p);

/// A sprite over a sprite set. It measures its current frame's logical size and draws the frame's kept
/// content at its colour-rect offset. Playback happens in the frame loop's sprite phase: by time, but
/// never more than one new frame per display frame, so a 20-frame sequence of 1 ms takes 20 frames;
/// `timeScale` multiplies the pace. Drawing never advances anything.
class Sprite : public Visual {
 public:
  Sprite(std::weak_ptr<DisplayContext> context, SetPtr set);

  Bounds contentBounds() const override;
  void draw(Renderer& r, const Matrix& world, double alpha) override;

  /// Shows frame 1 of a sequence, stopped. An unknown name changes nothing.
  void prepare(const std::string& name);
  /// Plays from the current frame; a playing sprite is not restarted, a finished sequence is.
  void play();
  /// Stops on the current frame.
  void pause();
  bool isPlaying() const { return m_playing; }
  /// The current frame, counted within the sequence from 1.
  int currentFrame() const { return m_index; }
  /// Shows a frame of the sequence; playback (now or after an end) goes on from it, forward, with its
  /// passes counted afresh.
  void setFrame(int frame);
  const std::string& sequence() const { return m_sequence.name; }
  const SetPtr& set() const { return m_set; }
  /// The sheet position shown now.
  int sheetPosition() const;

  double timeScale = 1;

  ListenerId addSpriteListener(Owner owner, SpriteFn fn);
  bool removeSpriteListener(ListenerId id);

  /// One display frame of playback at clock time `now`, sending "next" and "ended" to the listeners.
  void advance(double now);

 protected:
  void onRemoved() override;

 private:
  void step();
  void send(SpritePhase phase);
  double now() const;

  SetPtr m_set;
  Sequence m_sequence;
  int m_index = 1;
  int m_direction = 1;  ///< +1 forward, -1 on the way back of a bouncing sequence
  int m_passes = 0;
  bool m_playing = false;
  bool m_ended = false;
  bool m_enlisted = false;
  double m_elapsed = 0;   ///< ms shown of the current frame
  double m_lastTime = 0;  ///< clock at the last playback step
  ListenerList<SpriteFn> m_listeners;
};

}  // namespace platform
