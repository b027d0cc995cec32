/*
 * Supplies random numbers, local time, a lasting device identifier and rumble. All the random
 * overloads draw from one generator, so an extra call anywhere shifts every later number of a
 * seeded run. The haptic device is looked for once, in the constructor; without one, vibrate only
 * counts.
 */
#include "platform/services/System.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/Log.hpp"
#include "platform/files/Files.hpp"

namespace platform {

namespace {
constexpr const char* kDeviceIdFile = "device-id.txt";
}

System::System(Log& log, const FrameTime& time, std::uint64_t seed, bool withHaptics)
    : m_log(log), m_time(time), m_rng(seed) {
  if (!withHaptics) return;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  m_hapticUp = true;
  // Stops at the first device that can rumble; the others opened on the way are closed again.
  for (int i = 0; i < SDL_NumHaptics() && !m_haptic; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
      m_haptic = h;
    else if (h)
      SDL_HapticClose(h);
  }
}

System::~System() {
  // The device is closed before its subsystem. The separate flag covers a subsystem that came up
  // but had no usable device.
  if (m_haptic) SDL_HapticClose(m_haptic);
  if (m_hapticUp) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

double System::random() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng);
}

int System::random(int m) {
  return random(1, m);
}

int System::random(int m, int n) {
  // The distribution requires its lower bound first; random(0) arrives here as (1, 0) and gives 0
  // or 1.
  if (m > n) std::swap(m, n);
  return std::uniform_int_distribution<int>(m, n)(m_rng);
}

std::tm System::localDate() const {
  const std::time_t t = unixTime();
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

std::string System::deviceId(Files& files) {
  if (!m_deviceId.empty()) return m_deviceId;
  // A stored text of another length counts as absent and is replaced.
  if (auto stored = files.read(kDeviceIdFile); stored && stored->size() == 32) {
    m_deviceId = *stored;
    return m_deviceId;
  }
  // Not from the seeded generator: a seed given for a reproducible run must not fix the identity.
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
  if (!files.write(kDeviceIdFile, id))
    m_log.once("device-id", "[-] System: the device identifier is not kept");
  // Kept even when the write failed, so the identifier stays the same for this run.
  m_deviceId = id;
  return m_deviceId;
}

void System::vibrate() {
  ++m_vibrations;
  if (m_haptic) SDL_HapticRumblePlay(m_haptic, 0.75f, 300);
}

}  // namespace platform
