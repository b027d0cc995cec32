// The busiest scenes of the real game, headless at 960 x 640 with the software renderer: each frame's
// logic and drawing through the platform, against the same frame's draw list issued straight to SDL,
// the two interleaved frame after frame. The busy moment of each scene is found once, by a game played
// through (bench/support/Scenes); each session then replays the scene's input script from start-up to
// that moment (not drawn, not measured), draws a few frames, and measures. With --smoke, one session
// of 10 frames a scene, and the bound is not enforced.
//
//   ./build/bench/bench/bench_scenes [--sessions N] [--frames N] [--shots DIR] [--smoke]

#include <SDL2/SDL.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "bench/support/Arguments.hpp"
#include "bench/support/Scenes.hpp"

using namespace bench_support;

namespace {

constexpr double kBound = 1.1;
constexpr int kWarmUp = 5;

struct Totals {
  Split split;
  double lowest = 1e9, highest = 0;  ///< the sessions' own ratios
  LookAverage look;
};

}  // namespace

int main(int argc, char** argv) {
  SDL_SetMainReady();
  const Arguments args(argc, argv);
  const int sessions = static_cast<int>(args.number("--sessions", args.smoke() ? 1 : 5));
  const int frames = static_cast<int>(args.number("--frames", args.smoke() ? 10 : 60));
  const std::string shots = args.text("--shots");
  try {
    const std::vector<BusyScene> scenes = busyScenes();
    std::vector<Totals> totals(scenes.size());
    std::vector<platform::DrawCommand> list;
    list.reserve(4096);
    std::vector<std::uint64_t> moments;
    for (const BusyScene& scene : scenes) {
      moments.push_back(findMoment(scene, frames, kWarmUp));
      if (!floorDrawsThePlatformsPicture(*reach(scene, moments.back(), kWarmUp))) {
        std::fprintf(stderr, "bench_scenes: the SDL floor does not draw the %s's picture\n",
                     scene.name.c_str());
        return 1;
      }
    }
    // Scene after scene within each session, so that every scene meets the machine in every state.
    for (int s = 0; s < sessions; ++s)
      for (std::size_t k = 0; k < scenes.size(); ++k) {
        const BusyScene& scene = scenes[k];
        auto game = reach(scene, moments[k], kWarmUp);
        Split split;
        for (int n = 0; n < frames; ++n) {
          if (scene.during) scene.during(n);
          measureFrame(*game, split, list);
          if (s == 0 && n == frames / 2 && !shots.empty())
            game->engine().saveScreenshot(shots + "/" + std::to_string(k + 1) + ".png");
          totals[k].look.add(scene.look());
        }
        Totals& t = totals[k];
        t.split.platform += split.platform;
        t.split.floor += split.floor;
        t.split.frames += split.frames;
        t.split.drawCalls += split.drawCalls;
        t.lowest = std::min(t.lowest, split.ratio());
        t.highest = std::max(t.highest, split.ratio());
        std::printf("session %d, %-16s frames %4llu on: platform %6.3f ms, floor %6.3f ms, ratio %.3f\n",
                    s + 1, scene.name.c_str(), static_cast<unsigned long long>(game->frame() - frames + 1),
                    split.platformMs(), split.floorMs(), split.ratio());
      }
    std::printf("\n%d sessions of %d frames each:\n", sessions, frames);
    int missed = 0;
    for (std::size_t k = 0; k < scenes.size(); ++k) {
      const Totals& t = totals[k];
      std::printf(
          "%-16s platform %6.3f ms per frame, SDL floor %6.3f ms, ratio %.3f (sessions %.3f to %.3f), %s "
          "%.1f\n"
          "                 %.0f draw calls a frame; on screen: %s\n",
          scenes[k].name.c_str(), t.split.platformMs(), t.split.floorMs(), t.split.ratio(), t.lowest,
          t.highest, verdict(t.split.ratio(), kBound).c_str(), kBound,
          t.split.drawCalls / static_cast<double>(t.split.frames), t.look.text().c_str());
      missed += t.split.ratio() > kBound ? 1 : 0;
    }
    return boundStatus(missed > 0, args.smoke());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_scenes: %s\n", e.what());
    return 1;
  }
}
