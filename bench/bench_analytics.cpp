// Frame times with an analytics server that takes the request and never answers, against one that
// answers at once: both on loopback, inside this program. Each session is the real program headless
// replaying a whole game of card 1 (tests/scripts/corredor_carta1.txt: start-up, whose start event goes
// to the server, the menus, the match to its results, whose event goes too, and the level cards),
// every frame drawn and timed whole. Sessions of the two kinds take turns, the order turned round
// from pair to pair; the figure is the 99th percentile of all the frames of each kind.
//
//   ./build/bench/bench/bench_analytics [--pairs N]

#include <SDL2/SDL.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "bench/support/Arguments.hpp"
#include "bench/support/Game.hpp"
#include "bench/support/Measure.hpp"
#include "tests/support/LoopbackServer.hpp"

using namespace bench_support;

namespace {

constexpr double kBound = 1.05;
constexpr std::uint64_t kFrames = 2625;  // the script's whole game

struct Kind {
  const char* name;
  std::vector<double> frameMs;
  long pendingFrames = 0;  ///< frames that began with a request still waiting for its answer
  std::size_t requests = 0;
};

void session(const std::string& endpoint, Kind& kind, const testing_rig::LoopbackServer& server) {
  GameOptions o;
  o.script = "tests/scripts/corredor_carta1.txt";
  o.analytics = endpoint;
  o.drawEvery = 1;
  const std::size_t before = server.seen().size();
  Game game(o);
  for (std::uint64_t f = 0; f < kFrames; ++f) {
    kind.pendingFrames += game.engine().web().pending() > 0 ? 1 : 0;
    const auto t0 = Clock::now();
    game.step();
    kind.frameMs.push_back(milliseconds(Clock::now() - t0));
  }
  kind.requests += server.seen().size() - before;
}

}  // namespace

int main(int argc, char** argv) {
  SDL_SetMainReady();
  const int pairs = static_cast<int>(Arguments(argc, argv).number("--pairs", 3));
  try {
    testing_rig::LoopbackServer fastServer, silentServer;
    // The analytics hit is a GET of "/__utm.gif" under the endpoint.
    fastServer.route("/__utm.gif", {200, "GIF89a", false});
    silentServer.route("/__utm.gif", {200, "", true});
    Kind fast{"answers at once", {}}, silent{"never answers", {}};
    for (int p = 0; p < pairs; ++p) {
      const bool silentFirst = p % 2 == 1;
      for (int k = 0; k < 2; ++k) {
        const bool isSilent = (k == 0) == silentFirst;
        session((isSilent ? silentServer : fastServer).url(""), isSilent ? silent : fast,
                isSilent ? silentServer : fastServer);
      }
      std::printf("pair %d: 99th percentile so far, fast %.3f ms, silent %.3f ms\n", p + 1,
                  percentile(fast.frameMs, 99), percentile(silent.frameMs, 99));
    }
    std::printf("\n%d sessions of %llu frames of each kind:\n", pairs,
                static_cast<unsigned long long>(kFrames));
    for (const Kind* k : {&fast, &silent})
      std::printf(
          "server that %-16s median %.3f ms, 99th percentile %.3f ms, worst %.3f ms; %zu requests, %ld "
          "frames with one waiting\n",
          k->name, percentile(k->frameMs, 50), percentile(k->frameMs, 99), percentile(k->frameMs, 100),
          k->requests, k->pendingFrames);
    const double ratio = percentile(silent.frameMs, 99) / percentile(fast.frameMs, 99);
    std::printf("99th percentile, never answers against answers at once: ratio %.3f, %s %.2f\n", ratio,
                verdict(ratio, kBound).c_str(), kBound);
    return ratio > kBound ? 3 : 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_analytics: %s\n", e.what());
    return 1;
  }
}
