#pragma once
// What plays the sounds: SDL2_mixer on a real audio device, or a silent mixer that keeps the same
// channel bookkeeping on the frame clock (headless runs, machines with no audio device).

#include <memory>
#include <string>

#include "platform/audio/Sound.hpp"
#include "platform/runtime/FrameTime.hpp"

namespace platform {

/// Channels are indexed from 0 here; the Audio front hands them to the game numbered from 1.
class MixerDevice {
 public:
  virtual ~MixerDevice() = default;

  virtual bool isSilent() const = 0;
  /// Decodes a whole file; nothing (and the reason) when it cannot.
  virtual SoundPtr decode(const std::string& path, const std::string& name, std::string& error) = 0;
  /// `loops` extra passes (-1 for ever); `durationMs` and `fadeInMs` 0 for none. False when the sound
  /// does not play.
  virtual bool start(int index, const Sound& sound, int loops, double durationMs, double fadeInMs) = 0;
  virtual void pause(int index) = 0;
  virtual void resume(int index) = 0;
  virtual void halt(int index) = 0;
  /// 0 to 1.
  virtual void setVolume(int index, double volume) = 0;
  /// Whether what was started on the channel is still playing (a paused sound counts as playing).
  virtual bool isActive(int index) = 0;
};

/// The real mixer on the default audio device, with `channels` channels; nothing when no device opens.
std::unique_ptr<MixerDevice> openSdlMixer(int channels, std::string& error);
/// A mixer that plays nothing and finishes sounds when their time on `time`'s clock is over.
std::unique_ptr<MixerDevice> makeSilentMixer(int channels, const FrameTime& time);

}  // namespace platform
