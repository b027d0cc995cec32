#pragma once
// What the Engine needs from the machine: a renderer to draw with, input, a clock and a way to pace
// frames. Two backends stand behind it: a window (SDL) and headless.

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;

namespace platform {

class Input;

class Backend {
 public:
  virtual ~Backend() = default;

  virtual SDL_Renderer* renderer() = 0;
  /// The output's size in pixels.
  virtual void outputSize(int& w, int& h) = 0;
  /// Moves what the machine reported since the last call into `input`; false once the player quits.
  virtual bool pollEvents(Input& input) = 0;
  virtual void present() = 0;
  /// The clock, ms since start, for frame number `frame` (from 1).
  virtual double clock(std::uint64_t frame) = 0;
  /// Waits until the next frame is due (nothing when headless).
  virtual void waitForNextFrame() = 0;
  virtual bool isHeadless() const = 0;
};

inline constexpr double kFrameMs = 1000.0 / 30.0;

/// No window and no audio device: a software renderer drawing into a 960 x 640 surface, and a clock of
/// exactly 1000/30 ms a frame.
std::unique_ptr<Backend> makeHeadlessBackend();

struct WindowOptions {
  bool fullscreen = false;
};
/// A resizable window titled "Bruvelo", 960 x 640 at start, frames paced at 30 a second by sleeping.
/// Nothing when no window can be opened (the reason is in `error`).
std::unique_ptr<Backend> makeWindowBackend(const WindowOptions& options, std::string& error);

}  // namespace platform
