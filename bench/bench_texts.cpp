// The interface's texts changing, against the same frames with the texts left alone: the prison
// runner's busy moment (bench_scenes), where the interface shows points, coins and lives. In a changing
// frame the bench moves all three counters through the interface, as the game does when the hero picks
// up a coin, at the start of the frame; a frozen frame changes none. Each frame is timed whole: the
// change, the logic and the drawing. The two kinds take turns frame after frame, so that they meet the
// machine alike, and swap turns from one session to the next, so that neither always gets the same
// frames of the scene. A text is rendered to a picture once per change, not once per frame. With
// --smoke, two sessions of 10 frames, and the bound is not enforced.
//
//   ./build/bench/bench/bench_texts [--sessions N] [--frames N] [--smoke]

#include <SDL2/SDL.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "bench/support/Arguments.hpp"
#include "bench/support/Scenes.hpp"
#include "gameplay/cUI.hpp"
#include "minigames/cCorrer.hpp"

using namespace bench_support;

namespace {

constexpr double kBound = 1.2;
constexpr int kWarmUp = 5;

struct Times {
  Clock::duration changing{}, frozen{};
  long changingFrames = 0, frozenFrames = 0;
  double changingMs() const { return milliseconds(changing) / static_cast<double>(changingFrames); }
  double frozenMs() const { return milliseconds(frozen) / static_cast<double>(frozenFrames); }
  double ratio() const { return changingMs() / frozenMs(); }
};

/// One session: the texts change in the frames of parity `parity`.
void session(const BusyScene& prison, std::uint64_t moment, int frames, int parity, Times& times) {
  auto game = reach(prison, moment, kWarmUp);
  const auto runner = Game::scene<minigames::cCorrer>();
  if (!runner || !runner->ui) throw std::runtime_error("the prison runner has no interface");
  gameplay::cUI& ui = *runner->ui;
  for (int n = 0; n < frames; ++n) {
    prison.during(n);
    const bool changing = n % 2 == parity;
    const auto t0 = Clock::now();
    if (changing) {
      ui.fActualizarPuntuacion(10);
      ui.fActualizarMonedas(1);
      ui.fActualizarVidas(n % 4 == parity ? 1 : -1);
    }
    game->step();
    const auto t = Clock::now() - t0;
    (changing ? times.changing : times.frozen) += t;
    ++(changing ? times.changingFrames : times.frozenFrames);
  }
}

}  // namespace

int main(int argc, char** argv) {
  SDL_SetMainReady();
  const Arguments args(argc, argv);
  const int sessions = static_cast<int>(args.number("--sessions", args.smoke() ? 2 : 6));
  const int frames = static_cast<int>(args.number("--frames", args.smoke() ? 10 : 90));
  try {
    const BusyScene prison = busyScenes().front();
    const std::uint64_t moment = findMoment(prison, frames, kWarmUp);
    Times all;
    for (int s = 0; s < sessions; ++s) {
      Times one;
      session(prison, moment, frames, s % 2, one);
      std::printf("session %d: changing %.3f ms, frozen %.3f ms a frame, ratio %.3f\n", s + 1,
                  one.changingMs(), one.frozenMs(), one.ratio());
      all.changing += one.changing;
      all.frozen += one.frozen;
      all.changingFrames += one.changingFrames;
      all.frozenFrames += one.frozenFrames;
    }
    std::printf(
        "\n%d sessions of %d frames: texts changing %.3f ms per frame, frozen %.3f ms, ratio %.3f, %s %.1f\n",
        sessions, frames, all.changingMs(), all.frozenMs(), all.ratio(), verdict(all.ratio(), kBound).c_str(),
        kBound);
    return boundStatus(all.ratio() > kBound, args.smoke());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_texts: %s\n", e.what());
    return 1;
  }
}
