// The idle main menu's processor time in the window build, against the same window drawing a static
// picture (the menu's own look, captured from the window): both paced at 30 frames a second by the
// backend, as the program runs. The game runs from start-up through the logo to the resting main menu
// (not measured), then rests there, untouched, while the processor time is read; then a bare engine
// draws the one picture in a new window for as long. The two take turns. With the X server's process
// id in BRUVELO_BENCH_XSERVER_PID, the server's processor time is read too (the pictures are put on
// the screen there).
//
// It needs a display: run it under Xvfb with bench/idle_menu_xvfb.sh (apt-get install -y xvfb).
// Without one, or when no window opens, it says so and exits 1. With --smoke, one pair of 1 s.
//
//   bench/idle_menu_xvfb.sh [--pairs N] [--seconds S] [--smoke]

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/support/Arguments.hpp"
#include "bench/support/Measure.hpp"
#include "core/Ajustes.hpp"
#include "core/Globals.hpp"
#include "core/Inicio.hpp"
#include "core/Pantallas.hpp"
#include "gameplay/Registro.hpp"
#include "menus/Registro.hpp"
#include "menus/cMenu.hpp"
#include "minigames/Registro.hpp"
#include "platform/runtime/Engine.hpp"
#include "platform/services/Settings.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/ServicesFixtures.hpp"

using namespace bench_support;
namespace fs = std::filesystem;

namespace {

/// The X server's processor time, in seconds; 0 when its process id is not given.
double serverSeconds() {
  const char* pid = std::getenv("BRUVELO_BENCH_XSERVER_PID");
  if (!pid || !*pid) return 0;
  std::ifstream in(std::string("/proc/") + pid + "/stat");
  std::string stat;
  std::getline(in, stat);
  // The fields after the command's closing parenthesis: state is the 3rd, utime the 14th, stime the 15th.
  std::istringstream rest(stat.substr(stat.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i)
    if (i >= 14) ticks += std::atof(field.c_str());
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Usage {
  double processor = 0, server = 0, wall = 0;
  long frames = 0;
  void add(const Usage& u) {
    processor += u.processor;
    server += u.server;
    wall += u.wall;
    frames += u.frames;
  }
  std::string text() const {
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "%5.1f %% of a core (%.2f ms a frame), X server %5.1f %%, %.1f frames a second",
                  100 * processor / wall, 1000 * processor / static_cast<double>(frames), 100 * server / wall,
                  static_cast<double>(frames) / wall);
    return buf;
  }
};

std::unique_ptr<platform::Engine> window(const std::string& assets, const std::string& documents) {
  std::string error;
  auto backend = platform::makeWindowBackend(platform::WindowOptions{}, error);
  if (!backend) throw std::runtime_error("no window: " + error);
  platform::EngineOptions o;
  o.assetRoot = assets;
  o.echoLog = false;
  o.dataDir = documents;
  return std::make_unique<platform::Engine>(std::move(backend), o);
}

/// Frames as the program runs them, for `seconds` of the clock.
Usage run(platform::Engine& engine, double seconds) {
  Usage u;
  const double p0 = processorSeconds(), s0 = serverSeconds();
  const auto t0 = Clock::now();
  while (std::chrono::duration<double>(Clock::now() - t0).count() < seconds) {
    engine.step();
    engine.backend().waitForNextFrame();
    ++u.frames;
  }
  u.wall = std::chrono::duration<double>(Clock::now() - t0).count();
  u.processor = processorSeconds() - p0;
  u.server = serverSeconds() - s0;
  return u;
}

/// The game to its resting main menu, then resting there; the menu's look is written to `picture`.
Usage menu(double seconds, const fs::path& picture, std::string& rendererName) {
  testing_rig::TempFolder documents;
  testing_rig::ScopedEnv analytics(
      platform::Settings::envName(core::Ajustes::kAnalyticsEndpoint),
      "http://127.0.0.1:" + std::to_string(testing_rig::LoopbackServer::refusedPort()));
  const core::Pantallas table = core::pantallas();
  Usage u;
  {
    auto engine = window(std::string(BRUVELO_BINARY_DIR) + "/assets", documents.path().string());
    SDL_RendererInfo info{};
    if (engine->renderer() && SDL_GetRendererInfo(engine->renderer()->sdl(), &info) == 0)
      rendererName = info.name;
    core::fReiniciarGlobales();
    gameplay::fRegistrarPantallas(core::pantallas());
    minigames::fRegistrarPantallas(core::pantallas());
    menus::fRegistrarPantallas(core::pantallas());
    core::fInicio(*engine);
    for (int f = 0;; ++f) {
      const auto m = std::dynamic_pointer_cast<menus::cMenu>(core::G().menu);
      if (m && !m->fFundidoActivo() && m->pulsar) break;
      if (f > 900) throw std::runtime_error("the main menu never came to rest");
      engine->step();
      engine->backend().waitForNextFrame();
    }
    u = run(*engine, seconds);
    if (!engine->saveScreenshot(picture.string())) throw std::runtime_error("cannot capture the menu");
    core::fReiniciarGlobales();
  }
  core::G().engine = nullptr;
  core::pantallas() = table;
  return u;
}

/// A bare engine with one picture on the stage.
Usage still(double seconds, const fs::path& picture) {
  testing_rig::TempFolder documents;
  auto engine = window(picture.parent_path().string(), documents.path().string());
  engine->display().newImage(nullptr, picture.filename().string());
  return run(*engine, seconds);
}

}  // namespace

int main(int argc, char** argv) {
  SDL_SetMainReady();
  const Arguments args(argc, argv);
  const int pairs = static_cast<int>(args.number("--pairs", args.smoke() ? 1 : 2));
  const double seconds = args.number("--seconds", args.smoke() ? 1 : 10);
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!display || !*display) && (!wayland || !*wayland)) {
    std::fprintf(stderr, "bench_idle_menu: no display; run it under Xvfb with bench/idle_menu_xvfb.sh\n");
    return 1;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  try {
    testing_rig::TempFolder pictures;
    const fs::path picture = pictures.path() / "menu.png";
    std::string rendererName;
    Usage menuTotal, stillTotal;
    for (int p = 0; p < pairs; ++p) {
      const Usage g = menu(seconds, picture, rendererName);
      const Usage s = still(seconds, picture);
      std::printf("pair %d: idle main menu %s\n        static picture %s\n", p + 1, g.text().c_str(),
                  s.text().c_str());
      menuTotal.add(g);
      stillTotal.add(s);
    }
    std::printf(
        "\nrenderer \"%s\", %d pairs of %.0f s:\nidle main menu  %s\nstatic picture  %s\n"
        "processor time, idle main menu against static picture: ratio %.2f (with the X server's: %.2f)\n",
        rendererName.c_str(), pairs, seconds, menuTotal.text().c_str(), stillTotal.text().c_str(),
        menuTotal.processor / stillTotal.processor,
        (menuTotal.processor + menuTotal.server) / (stillTotal.processor + stillTotal.server));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_idle_menu: %s\n", e.what());
    return 1;
  }
}
