#include <SDL2/SDL.h>

#include <limits>
#include <vector>

#include "platform/audio/MixerDevice.hpp"

namespace platform {

namespace {

class SilentMixer final : public MixerDevice {
 public:
  SilentMixer(int channels, const FrameTime& time) : m_time(time), m_channels(channels) {}

  bool isSilent() const override { return true; }

  /// Reads the file only for its length: a WAV file's header and data size.
  SoundPtr decode(const std::string& path, const std::string& name, std::string& error) override {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &buffer, &length)) {
      error = SDL_GetError();
      return nullptr;
    }
    SDL_FreeWAV(buffer);
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    const double ms =
        bytesPerFrame > 0 && wav.freq > 0 ? length * 1000.0 / (bytesPerFrame * double(wav.freq)) : 0;
    return std::make_shared<Sound>(name, nullptr, ms);
  }

  void start(int index, const Sound& sound, int loops, double durationMs, double) override {
    if (!valid(index)) return;
    Track& t = m_tracks[index];
    t = Track{};
    t.active = true;
    t.started = m_time.now;
    double total = loops < 0 ? std::numeric_limits<double>::infinity() : sound.duration() * (loops + 1);
    if (durationMs > 0) total = std::min(total, durationMs);
    t.length = total;
  }
  void pause(int index) override {
    if (!valid(index) || !m_tracks[index].active || m_tracks[index].paused) return;
    m_tracks[index].paused = true;
    m_tracks[index].pausedAt = m_time.now;
  }
  void resume(int index) override {
    if (!valid(index) || !m_tracks[index].paused) return;
    Track& t = m_tracks[index];
    t.paused = false;
    t.started += m_time.now - t.pausedAt;
  }
  void halt(int index) override {
    if (valid(index)) m_tracks[index] = Track{};
  }
  void setVolume(int, double) override {}
  bool isActive(int index) override {
    if (!valid(index) || !m_tracks[index].active) return false;
    const Track& t = m_tracks[index];
    const double played = (t.paused ? t.pausedAt : m_time.now) - t.started;
    if (played + 1e-6 < t.length) return true;
    m_tracks[index] = Track{};
    return false;
  }

 private:
  struct Track {
    bool active = false, paused = false;
    double started = 0, pausedAt = 0, length = 0;
  };
  bool valid(int index) const { return index >= 0 && index < m_channels; }

  const FrameTime& m_time;
  int m_channels;
  std::vector<Track> m_tracks = std::vector<Track>(static_cast<std::size_t>(m_channels));
};

}  // namespace

std::unique_ptr<MixerDevice> makeSilentMixer(int channels, const FrameTime& time) {
  return std::make_unique<SilentMixer>(channels, time);
}

}  // namespace platform
