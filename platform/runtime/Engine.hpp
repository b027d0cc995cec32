#pragma once
// The platform layer in one object: the display list, the frame loop and the services the game
// registers with.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/backends/Backend.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Files.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/runtime/FrameTime.hpp"
#include "platform/runtime/Input.hpp"
#include "platform/runtime/Timers.hpp"
#include "platform/runtime/Tweens.hpp"
#include "platform/services/Browser.hpp"
#include "platform/services/Settings.hpp"
#include "platform/services/Social.hpp"
#include "platform/services/System.hpp"
#include "platform/web/Web.hpp"

namespace platform {

struct EngineOptions {
  std::string assetRoot = "assets";
  bool echoLog = true;                ///< the log also goes to standard output
  bool keepLog = true;                ///< the log's lines are kept to be read back (tests)
  std::string dataDir;                ///< the documents folder; empty: Files::defaultFolder()
  std::optional<std::uint64_t> seed;  ///< of the random numbers; none: a seed from the machine
  bool audioDevice = true;            ///< try the real audio device (never when headless)
};

/// One thread, 30 frames a second. `step()` runs exactly one frame, in the fixed order of `step`'s body;
/// the program steps and paces frames until `isRunning()` turns false.
class Engine {
 public:
  Engine(std::unique_ptr<Backend> backend, EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void step();
  void stop() { m_running = false; }
  /// False once the player has closed the window.
  bool isRunning() const { return m_running; }

  Log& log() { return m_log; }
  Display& display() { return *m_display; }
  const GroupPtr& stage() const { return m_display->stage(); }
  Timers& timers() { return m_timers; }
  Tweens& tweens() { return m_tweens; }
  Input& input() { return m_input; }
  Backend& backend() { return *m_backend; }
  /// Nothing when the backend could not make a renderer.
  Renderer* renderer() { return m_renderer.get(); }
  Audio& audio() { return *m_audio; }
  Files& files() { return *m_files; }
  Web& web() { return *m_web; }
  Browser& browser() { return *m_browser; }
  Social& social() { return *m_social; }
  Settings& settings() { return m_settings; }
  System& system() { return *m_system; }
  const FrameTime& time() const { return m_time; }
  /// The frame's clock, ms.
  double now() const { return m_time.now; }
  std::uint64_t frame() const { return m_time.frame; }

  /// Frame handlers run in registration order, every frame, in the frame-handler phase.
  HandlerId addFrameHandler(Owner owner, FrameFn fn);
  bool removeFrameHandler(HandlerId id);
  std::size_t frameHandlerCount() const { return m_frameHandlers.liveCount(); }

  /// Runs `fn` in the completion phase, after that phase has delivered the web requests, social calls
  /// and audio channels: of this frame when posted before then (their completions included), of the
  /// next one otherwise. Dropped if its owner is gone by then.
  void post(Owner owner, std::function<void()> fn);

  /// Keeps `held` until the end of the frame, once every handler of the frame has returned, and then
  /// lets it go: how a screen replaced from inside its own handler is freed without freeing itself
  /// mid-call. Retired outside a frame: at the end of the next one.
  void retire(Lifetime held);

  /// Whether the drawing phase draws (headless tests may skip it: drawing changes nothing).
  void setDrawing(bool on) { m_drawing = on; }
  /// Draws the stage now and writes the output as a PNG; false when it cannot.
  bool saveScreenshot(const std::string& path);

 private:
  void playSprites();
  void runCompletions();
  void draw();

  Log m_log;
  std::unique_ptr<Backend> m_backend;
  FrameTime m_time;
  std::shared_ptr<DisplayContext> m_context;
  std::unique_ptr<Display> m_display;
  std::unique_ptr<Renderer> m_renderer;
  Timers m_timers;
  Tweens m_tweens;
  Input m_input;
  Settings m_settings;
  std::unique_ptr<Files> m_files;
  std::unique_ptr<System> m_system;
  std::unique_ptr<Audio> m_audio;
  std::unique_ptr<Web> m_web;
  std::unique_ptr<Social> m_social;
  std::unique_ptr<Browser> m_browser;
  ListenerList<FrameFn> m_frameHandlers;
  struct Completion {
    Owner owner;
    std::function<void()> fn;
  };
  std::vector<Completion> m_completions;
  std::vector<Lifetime> m_retired;  ///< let go at the end of the frame
  bool m_drawing = true;
  bool m_running = true;
};

}  // namespace platform
