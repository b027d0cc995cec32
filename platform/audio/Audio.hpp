#pragma once
// Sound playback on 32 numbered channels.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Types.hpp"
#include "platform/audio/MixerDevice.hpp"

namespace platform {

class Log;

/// A channel number as the game keeps it (1 to 32, 0 for none), with the generation of the play it
/// was handed out for: once that play is over the handle is stale and calls on it do nothing.
struct Channel {
  int number = 0;
  std::uint64_t generation = 0;
  explicit operator bool() const { return number > 0; }
  friend bool operator==(const Channel&, const Channel&) = default;
};

struct AudioCompletion {
  Channel channel;
  bool completed = true;  ///< false when the sound was stopped before its end
};

struct PlayOptions {
  std::optional<int> channel;      ///< 1 to 32; without it the lowest free channel
  int loops = 0;                   ///< extra passes; -1 for ever
  std::optional<double> duration;  ///< ms, then the sound stops
  std::optional<double> fadein;    ///< ms
  std::function<void(const AudioCompletion&)> onComplete;
  Owner owner;  ///< onComplete is dropped once this is gone
};

/// Owned by the Engine. Every sound is decoded whole (a "stream" is only a hint), so several looping
/// sounds can play together. Completions are seen by polling the mixer once a frame and delivered in
/// the completion phase, on the frame loop.
class Audio {
 public:
  static constexpr int kChannels = 32;

  Audio(std::unique_ptr<MixerDevice> device, Log& log, std::string assetRoot);
  ~Audio();

  /// An event sound: loaded once per file name and shared. A file that cannot be read gives an empty
  /// sound (logged once) that plays nothing.
  SoundPtr loadSound(const std::string& name);
  /// A sound of its own for a music or looping file, to be released with its channel.
  SoundPtr loadStream(const std::string& name);

  /// Plays and returns the channel, or none when nothing can play. A play on a given channel replaces
  /// the one there, which completes as stopped, or as completed when it had already played to its end.
  Channel play(const SoundPtr& sound, PlayOptions options = {});
  void pause(Channel c);
  void resume(Channel c);
  void stop(Channel c);
  /// Stops the channel and lets go of the sound tied to it.
  void release(Channel c);
  void setVolume(Channel c, double volume);
  /// The volume as it was set (1 until then); a stale handle reads its channel's volume.
  double volume(Channel c) const;
  /// The volume of a channel by its number, whatever plays there (also before anything does).
  void setChannelVolume(int number, double volume);
  double channelVolume(int number) const;

  void stopAll();
  void pauseAll();
  void resumeAll();

  bool isPlaying(Channel c) const;  ///< playing and not paused
  bool isPaused(Channel c) const;

  /// What a channel holds, for tests and the log.
  struct ChannelState {
    bool busy = false;
    bool paused = false;
    std::string sound;
    int loops = 0;
    double volume = 1;
  };
  ChannelState inspect(int number) const;
  bool isSilent() const { return m_device->isSilent(); }
  /// The file a game name stands for: the same stem with the extension the asset tool writes.
  std::string resolve(const std::string& name) const;

  /// The completion phase: notices finished channels and delivers completions.
  void update();

 private:
  struct Slot {
    std::uint64_t generation = 1;
    bool busy = false, paused = false;
    SoundPtr sound;
    int loops = 0;
    double volume = 1;
    std::function<void(const AudioCompletion&)> onComplete;
    Owner owner;
  };
  Slot* current(Channel c);
  const Slot* current(Channel c) const;
  void finish(int index, bool completed);
  SoundPtr decode(const std::string& name);

  std::unique_ptr<MixerDevice> m_device;
  Log& m_log;
  std::string m_root;
  std::vector<Slot> m_slots = std::vector<Slot>(kChannels);
  std::map<std::string, SoundPtr> m_events;
  struct Pending {
    AudioCompletion event;
    std::function<void(const AudioCompletion&)> fn;
    Owner owner;
  };
  std::vector<Pending> m_pending;
};

}  // namespace platform
