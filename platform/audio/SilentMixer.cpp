/*
 * Keeps the time of sounds without playing them: decode works out a WAV file's length, start turns
 * it into a playing time, and isActive compares that with the frame clock. Nothing runs in the
 * background, so a track that reaches its end is cleared only when isActive is asked about it. The
 * FrameTime passed in must outlive the mixer, which keeps a reference to it.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

#include "platform/audio/MixerDevice.hpp"

namespace platform {

namespace {

// Reads four bytes, lowest first: hex 10 B1 02 00 gives 176400. The top byte is made unsigned
// before its shift because 128 or more shifted by 24 does not fit an int.
std::uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

/// The length in ms of a RIFF WAV file, from its "fmt " and "data" chunks (a data chunk cut short
/// counts as long as what is there); 0 and the reason when it is no such file.
double wavLength(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return 0;
  }
  unsigned char head[12];
  if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0) {
    error = "not a WAV file";
    return 0;
  }
  std::uint32_t byteRate = 0;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    const std::uint32_t size = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
      byteRate = le32(fmt + 8);
      // Chunks are padded to an even size: an 18-byte chunk leaves 2 bytes to skip, and a 17-byte
      // one also 2, the last being padding.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The byte rate is the divisor below, so a data chunk with no usable fmt chunk before it
      // counts as damage.
      if (byteRate == 0) break;
      const std::streamoff start = in.tellg();
      in.seekg(0, std::ios::end);
      const std::streamoff there = in.tellg() - start;
      const double bytes = std::min<double>(size, static_cast<double>(std::max<std::streamoff>(there, 0)));
      if (bytes <= 0) break;
      return bytes * 1000.0 / byteRate;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  error = "a damaged WAV file";
  return 0;
}

class SilentMixer final : public MixerDevice {
 public:
  SilentMixer(int channels, const FrameTime& time) : m_time(time), m_channels(channels) {}

  bool isSilent() const override { return true; }

  /// Reads only a WAV file's header, for the sound's length: nothing is played.
  SoundPtr decode(const std::string& path, const std::string& name, std::string& error) override {
    const double ms = wavLength(path, error);
    if (ms <= 0) return nullptr;
    return std::make_shared<Sound>(name, nullptr, ms);
  }

  bool start(int index, const Sound& sound, int loops, double durationMs, double) override {
    if (!valid(index)) return false;
    Track& t = m_tracks[index];
    t = Track{};
    t.active = true;
    t.started = m_time.now;
    // Three passes (loops 2) of a 400 ms sound last 1200 ms; a durationMs of 1000 cuts that to
    // 1000, and it also ends an otherwise endless loop.
    double total = loops < 0 ? std::numeric_limits<double>::infinity() : sound.duration() * (loops + 1);
    if (durationMs > 0) total = std::min(total, durationMs);
    t.length = total;
    return true;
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
    // Moves the start forward by the time spent paused: started at 100, paused at 300 and resumed
    // at 800 gives a start of 600, so 200 ms still count as played.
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
    // The small slack lets a sound end on the frame where rounding leaves its time a hair short of
    // the length.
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
  // Sized from m_channels, which must stay declared above it because members are initialised in
  // declaration order.
  std::vector<Track> m_tracks = std::vector<Track>(static_cast<std::size_t>(m_channels));
};

}  // namespace

std::unique_ptr<MixerDevice> makeSilentMixer(int channels, const FrameTime& time) {
  return std::make_unique<SilentMixer>(channels, time);
}

}  // namespace platform
