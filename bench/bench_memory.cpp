// Memory after 50 matches played back to back against after the first, in one game: the real program
// headless (its start-up, screen table and frame loop), each match played from the main menu to the
// main menu by the runner's scripted player, cards 1 and 3 in turn, one frame in two drawn (the
// pictures and their textures are made as a player's would be). Read at the resting main menu after a
// match: the allocator's bytes in use (mallinfo2) and the resident set after malloc_trim. At the end it
// says how much the heap grew. With --smoke it plays two matches (one of each card), and its bound is
// not enforced.
//
//   ./build/bench/bench/bench_memory [--matches N] [--draw-every N] [--smoke]

#include <SDL2/SDL.h>

#include <cstdio>
#include <exception>
#include <string>

#include "bench/support/Arguments.hpp"
#include "bench/support/Matches.hpp"
#include "bench/support/Measure.hpp"

using namespace bench_support;

namespace {

constexpr double kBound = 1.02;

double megabytes(std::size_t bytes) {
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  SDL_SetMainReady();
  const Arguments args(argc, argv);
  const int matches = static_cast<int>(args.number("--matches", args.smoke() ? 2 : 50));
  const int drawEvery = static_cast<int>(args.number("--draw-every", 2));
  try {
    GameOptions options;
    options.drawEvery = drawEvery;
    Game game(options);
    MatchPlayer player(game);
    player.toMainMenu();
    const Memory start = memoryNow();
    std::printf("main menu at start: heap %.2f MB in use, resident %.2f MB\n", megabytes(start.heapInUse),
                megabytes(start.resident));
    Memory first;
    const auto t0 = Clock::now();
    for (int m = 1; m <= matches; ++m) {
      player.play(m % 2 == 1 ? 1 : 3);
      const Memory now = memoryNow();
      if (m == 1) first = now;
      std::printf("after match %2d (card %d): heap %.2f MB in use, resident %.2f MB, frame %llu\n", m,
                  m % 2 == 1 ? 1 : 3, megabytes(now.heapInUse), megabytes(now.resident),
                  static_cast<unsigned long long>(game.frame()));
      if (m == matches) {
        const double heap = static_cast<double>(now.heapInUse) / static_cast<double>(first.heapInUse);
        const double resident = static_cast<double>(now.resident) / static_cast<double>(first.resident);
        std::printf(
            "\n%d matches (%d to the results, %d lives lost) in %.0f s: after the last against after the "
            "first, heap in use %.4f, %s %.2f; resident %.4f\n",
            matches, player.results, player.livesLost,
            std::chrono::duration<double>(Clock::now() - t0).count(), heap, verdict(heap, kBound).c_str(),
            kBound, resident);
        std::printf("the growth, %.3f MB\n", megabytes(now.heapInUse - first.heapInUse));
        return boundStatus(heap > kBound, args.smoke());
      }
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_memory: %s\n", e.what());
    return 1;
  }
}
