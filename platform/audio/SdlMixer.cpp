/*
 * Plays sounds through SDL2_mixer and frees the chunks that sounds own. openSdlMixer hands out a
 * mixer only once open has brought up the audio subsystem, the device and the full number of
 * channels; decode relies on the opened device's format to work out lengths. From then on each
 * call acts on a single channel index, and the end of a sound is noticed by asking isActive, since
 * no callback is registered.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/MixerDevice.hpp"

namespace platform {

Sound::Sound(std::string name, Mix_Chunk* chunk, double durationMs)
    : m_name(std::move(name)), m_chunk(chunk), m_duration(durationMs) {}

Sound::~Sound() {
  if (m_chunk) Mix_FreeChunk(m_chunk);
}

namespace {

class SdlMixer final : public MixerDevice {
 public:
  // The two flags record how far this got, so after a false return the destructor undoes just the
  // steps that succeeded.
  bool open(int channels, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return false;
    }
    m_audioUp = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      error = Mix_GetError();
      return false;
    }
    m_open = true;
    Mix_QuerySpec(&m_frequency, &m_format, &m_outChannels);
    m_channels = Mix_AllocateChannels(channels);
    return m_channels == channels;
  }

  ~SdlMixer() override {
    if (m_open) {
      for (int i = 0; i < m_channels; ++i) Mix_HaltChannel(i);
      Mix_CloseAudio();
    }
    if (m_audioUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool isSilent() const override { return false; }

  SoundPtr decode(const std::string& path, const std::string& name, std::string& error) override {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      error = Mix_GetError();
      return nullptr;
    }
    // Mix_LoadWAV has converted the samples to the device's format, so the length comes from the
    // queried format, not the file's. In 16-bit stereo at 44100 Hz a frame is 4 bytes: 176400
    // bytes are 44100 frames, or 1000 ms.
    const int bytesPerSample = SDL_AUDIO_BITSIZE(m_format) / 8;
    const double frames = static_cast<double>(chunk->alen) / (bytesPerSample * m_outChannels);
    return std::make_shared<Sound>(name, chunk, frames * 1000.0 / m_frequency);
  }

  bool start(int index, const Sound& sound, int loops, double durationMs, double fadeInMs) override {
    if (!valid(index) || !sound.chunk()) return false;
    // SDL2_mixer takes -1 for no time limit, where this interface uses 0.
    const int ticks = durationMs > 0 ? static_cast<int>(std::lround(durationMs)) : -1;
    const int played = fadeInMs > 0 ? Mix_FadeInChannelTimed(index, sound.chunk(), loops,
                                                             static_cast<int>(std::lround(fadeInMs)), ticks)
                                    : Mix_PlayChannelTimed(index, sound.chunk(), loops, ticks);
    return played >= 0;
  }
  // Every call checks its index: SDL2_mixer reads -1 as "every channel".
  void pause(int index) override {
    if (valid(index)) Mix_Pause(index);
  }
  void resume(int index) override {
    if (valid(index)) Mix_Resume(index);
  }
  void halt(int index) override {
    if (valid(index)) Mix_HaltChannel(index);
  }
  void setVolume(int index, double volume) override {
    // Mix_Volume treats a negative value as a query, so the clamp also keeps such a volume from
    // being ignored; 0.5 becomes 64 of 128.
    if (valid(index))
      Mix_Volume(index, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
  }
  bool isActive(int index) override { return valid(index) && Mix_Playing(index) != 0; }

 private:
  // m_channels stays 0 until open has allocated the channels, so before that every index is
  // refused.
  bool valid(int index) const { return index >= 0 && index < m_channels; }

  bool m_audioUp = false, m_open = false;
  int m_channels = 0;
  int m_frequency = 44100, m_outChannels = 2;
  Uint16 m_format = AUDIO_S16SYS;
};

}  // namespace

std::unique_ptr<MixerDevice> openSdlMixer(int channels, std::string& error) {
  auto m = std::make_unique<SdlMixer>();
  if (!m->open(channels, error)) return nullptr;
  return m;
}

}  // namespace platform
