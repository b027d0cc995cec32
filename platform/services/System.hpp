#pragma once
// The small services of the machine: random numbers, clocks, the device identifier, vibration and the
// screen's sizes.

#include <cstdint>
#include <ctime>
#include <functional>
#include <random>
#include <string>

#include "platform/runtime/FrameTime.hpp"

typedef struct _SDL_Haptic SDL_Haptic;

namespace platform {

class Files;
class Log;

class System {
 public:
  /// `withHaptics`: look for a rumble device (a window run; never headless).
  System(Log& log, const FrameTime& time, std::uint64_t seed, bool withHaptics);
  ~System();
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  void seedRandom(std::uint64_t seed) { m_rng.seed(seed); }
  /// A number in [0, 1).
  double random();
  /// A whole number from 1 to m.
  int random(int m);
  /// A whole number from m to n, both included (m > n swaps them).
  int random(int m, int n);

  /// The millisecond clock: the frame's clock (virtual when headless).
  double getTimer() const { return m_time.now; }
  /// Seconds since the Unix epoch; tests may set the clock it reads.
  std::time_t unixTime() const { return m_wallClock ? m_wallClock() : std::time(nullptr); }
  void setWallClock(std::function<std::time_t()> clock) { m_wallClock = std::move(clock); }
  std::tm localDate() const;

  /// A random identifier made on first use and kept in the documents folder ("device-id.txt").
  std::string deviceId(Files& files);

  /// A short rumble where a haptic device exists; every call is counted.
  void vibrate();
  int vibrations() const { return m_vibrations; }

  /// The logical screen, as the game sees it.
  static constexpr int contentWidth = 960;
  static constexpr int contentHeight = 640;
  /// Phones hide their status bar; a desktop has none.
  void hideStatusBar() {}

 private:
  Log& m_log;
  const FrameTime& m_time;
  std::mt19937_64 m_rng;
  std::function<std::time_t()> m_wallClock;
  std::string m_deviceId;
  SDL_Haptic* m_haptic = nullptr;
  bool m_hapticUp = false;
  int m_vibrations = 0;
};

}  // namespace platform
