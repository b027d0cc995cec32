/*
 * Runs the game from parsed options to an exit status. The input script is read first, then a
 * headless or window backend is made and handed to the engine, the screens are registered and the
 * game is started. Each turn of the loop queues the touches due, steps the engine one frame and
 * saves the screenshots asked for that frame. Teardown goes in the opposite order: game objects,
 * engine, then SDL_image.
 */
#include "app/Runner.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/InputScript.hpp"
#include "core/Globals.hpp"
#include "core/Inicio.hpp"
#include "core/Pantallas.hpp"
#include "gameplay/Registro.hpp"
#include "menus/Registro.hpp"
#include "minigames/Registro.hpp"
#include "platform/runtime/Engine.hpp"

namespace app {

namespace fs = std::filesystem;

std::string findAssetRoot() {
  // A variable that is set but empty counts as unset; any other value is returned without a look
  // at the disk.
  if (const char* env = std::getenv("BRUVELO_ASSETS"); env && *env) return env;
  fs::path base;
  if (char* p = SDL_GetBasePath()) {
    base = p;
    SDL_free(p);
  }
  // With the program in /usr/bin, the second candidate normalizes to /usr/share/bruvelo/assets.
  for (const fs::path& candidate : {base / "assets", base / ".." / "share" / "bruvelo" / "assets"})
    if (fs::is_directory(candidate)) return candidate.lexically_normal().string();
  return (base / "assets").string();
}

// Returns 2 when the input or log file cannot be used, 1 when no window opens or a screenshot is
// missing, else 0.
int run(const Options& options) {
  Script script;
  if (!options.inputFile.empty()) {
    std::ifstream in(options.inputFile);
    if (!in) {
      std::cerr << "bruvelo: cannot read the input file " << options.inputFile << "\n";
      return 2;
    }
    script = parseInputScript(in);
    if (!script.error.empty()) {
      std::cerr << "bruvelo: " << options.inputFile << ": " << script.error << "\n";
      return 2;
    }
  }

  SDL_SetMainReady();
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  std::unique_ptr<platform::Backend> backend;
  if (options.headless) {
    backend = platform::makeHeadlessBackend();
  } else {
    std::string error;
    backend = platform::makeWindowBackend(platform::WindowOptions{options.fullscreen}, error);
    if (!backend) {
      std::cerr << "bruvelo: cannot open a window: " << error << "\n"
                << "Try 'bruvelo --headless' to run without one.\n";
      return 1;
    }
  }

  int status = 0;
  {
    platform::EngineOptions engineOptions;
    engineOptions.assetRoot = findAssetRoot();
    engineOptions.dataDir = options.dataDir;
    engineOptions.seed = options.seed;
    engineOptions.keepLog = false;  // nothing reads the lines back; --log and the console have them
    platform::Engine engine(std::move(backend), engineOptions);
    if (!options.logFile.empty() && !engine.log().openFile(options.logFile)) {
      std::cerr << "bruvelo: cannot write the log file " << options.logFile << "\n";
      return 2;
    }

    // Headless, only the asked-for screenshots are drawn: drawing changes nothing in the game.
    if (options.headless) engine.setDrawing(false);
    // Every screen's constructor goes into the table before start-up builds the first one.
    gameplay::fRegistrarPantallas(core::pantallas());
    minigames::fRegistrarPantallas(core::pantallas());
    menus::fRegistrarPantallas(core::pantallas());
    core::fInicio(engine);

    std::size_t next = 0;  // the next scripted event (they are in frame order)
    // A given count of 0 starts the game but steps no frame.
    bool running = !options.frames || *options.frames > 0;
    while (running) {
      // The number of the frame about to run: with engine.frame() at 4, events up to frame 5 are
      // queued before step() so that it can see them.
      const std::uint64_t frame = engine.frame() + 1;
      for (; next < script.events.size() && script.events[next].frame <= frame; ++next) {
        const ScriptedEvent& e = script.events[next];
        if (e.tap)
          engine.input().queueTap(e.x, e.y);
        else
          engine.input().queueTouch(platform::RawTouch{e.phase, e.id, e.x, e.y});
      }
      engine.step();
      // A failed save only marks the status; the run goes on.
      for (const Screenshot& s : options.screenshots)
        if (s.frame == frame && !engine.saveScreenshot(s.file)) status = 1;
      if (options.frames && frame >= *options.frames) break;
      if (!engine.backend().isHeadless()) {
        engine.backend().waitForNextFrame();
      }
      // Read after the step, so a game that ends itself still gets that frame's screenshots.
      running = engine.isRunning();
    }
    // Catches a run that ended by itself: the parser has already refused screenshots beyond
    // --frames.
    for (const Screenshot& s : options.screenshots)
      if (s.frame > engine.frame()) {
        std::cerr << "bruvelo: no screenshot " << s.file << ": the run ended before frame " << s.frame
                  << "\n";
        status = 1;
      }
    // The game's objects go while the platform they stand on is still there.
    core::fReiniciarGlobales();
  }
  // The engine was destroyed with the block above, so the global pointer to it must not outlive
  // it.
  core::G().engine = nullptr;
  IMG_Quit();
  return status;
}

}  // namespace app
