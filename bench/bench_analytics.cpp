// Frame times with an analytics server that takes the request and never answers, against one that
// answers at once, both on loopback. Two copies of this program (it forks before anything starts),
// held to one processor core, each run the real program headless on the same whole game of card 1
// (tests/scripts/corredor_carta1.txt: start-up, whose start event goes to the server, the menus, the
// match to its results, whose event goes too, and the level cards), every frame drawn and timed
// whole. In each session one copy's server never answers and the other's answers at once; the two
// step in lockstep, a frame of one and then the same frame of the other, so that both meet the machine
// alike. From session to session the copies swap servers and the order within a frame pair, so that
// neither copy's place on the machine counts for one kind. The figure is the 99th percentile of all
// the frames of each kind. Each frame's processor time (of the game's thread) is read too: a frame
// that waited shows as wall time beyond it. With --smoke, one session of the game's first 300 frames
// (start-up and its start event, the logo, the menus), and the bound is not enforced.
//
//   ./build/bench/bench/bench_analytics [--sessions N] [--frames N] [--smoke]

#include <SDL2/SDL.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/Arguments.hpp"
#include "bench/support/Game.hpp"
#include "bench/support/Measure.hpp"
#include "tests/support/LoopbackServer.hpp"

using namespace bench_support;

namespace {

constexpr double kBound = 1.05;
constexpr std::uint64_t kWholeGame = 2625;  // the script's frames

double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// One copy's frames: wall time, processor time, and whether a request was waiting as it began.
struct Frames {
  std::vector<double> wall, processor;
  double requests = 0, waitingFrames = 0;
};

/// A pipe end that passes the turn: one byte.
void pass(int fd) {
  const char c = 1;
  if (::write(fd, &c, 1) != 1) throw std::runtime_error("the other copy has gone");
}
void await(int fd) {
  char c = 0;
  if (::read(fd, &c, 1) != 1) throw std::runtime_error("the other copy has gone");
}

void writeAll(int fd, const std::vector<double>& v) {
  const std::size_t n = v.size();
  if (::write(fd, &n, sizeof n) != sizeof n) throw std::runtime_error("cannot hand the frames over");
  std::size_t done = 0;
  const char* p = reinterpret_cast<const char*>(v.data());
  while (done < n * sizeof(double)) {
    const ssize_t w = ::write(fd, p + done, n * sizeof(double) - done);
    if (w <= 0) throw std::runtime_error("cannot hand the frames over");
    done += static_cast<std::size_t>(w);
  }
}
std::vector<double> readAll(int fd) {
  std::size_t n = 0;
  if (::read(fd, &n, sizeof n) != sizeof n) throw std::runtime_error("the other copy's frames never came");
  std::vector<double> v(n);
  std::size_t done = 0;
  char* p = reinterpret_cast<char*>(v.data());
  while (done < n * sizeof(double)) {
    const ssize_t r = ::read(fd, p + done, n * sizeof(double) - done);
    if (r <= 0) throw std::runtime_error("the other copy's frames never came");
    done += static_cast<std::size_t>(r);
  }
  return v;
}

/// This copy's sessions (`copy` 0 or 1), its frames of each kind.
void play(int copy, int sessions, std::uint64_t frames, int turnIn, int turnOut, Frames& fast,
          Frames& silent) {
  testing_rig::LoopbackServer answers, never;
  // The analytics hit is a GET of "/__utm.gif" under the endpoint.
  answers.route("/__utm.gif", {200, "GIF89a", false});
  never.route("/__utm.gif", {200, "", true});
  for (int s = 0; s < sessions; ++s) {
    const bool isSilent = (copy + s) % 2 == 1;
    const bool leads = (copy + s / 2) % 2 == 0;
    Frames& out = isSilent ? silent : fast;
    GameOptions o;
    o.script = "tests/scripts/corredor_carta1.txt";
    o.analytics = (isSilent ? never : answers).url("");
    o.drawEvery = 1;
    Game game(o);
    for (std::uint64_t f = 0; f < frames; ++f) {
      if (!leads) await(turnIn);
      out.waitingFrames += game.engine().web().pending() > 0 ? 1 : 0;
      const double c0 = threadMs();
      const auto t0 = Clock::now();
      game.step();
      out.wall.push_back(milliseconds(Clock::now() - t0));
      out.processor.push_back(threadMs() - c0);
      pass(turnOut);
      if (leads) await(turnIn);
    }
  }
  fast.requests += static_cast<double>(answers.seen().size());
  silent.requests += static_cast<double>(never.seen().size());
}

void send(int fd, const Frames& f) {
  writeAll(fd, f.wall);
  writeAll(fd, f.processor);
  writeAll(fd, {f.requests, f.waitingFrames});
}

/// Adds the frames the other copy sent.
void receive(int fd, Frames& f) {
  for (std::vector<double>* v : {&f.wall, &f.processor}) {
    const std::vector<double> more = readAll(fd);
    v->insert(v->end(), more.begin(), more.end());
  }
  const std::vector<double> counts = readAll(fd);
  f.requests += counts.at(0);
  f.waitingFrames += counts.at(1);
}

void report(const char* name, const Frames& f) {
  std::vector<double> waits(f.wall.size());
  for (std::size_t i = 0; i < waits.size(); ++i) waits[i] = f.wall[i] - f.processor[i];
  std::printf(
      "server that %-16s wall: median %.3f ms, 99th percentile %.3f ms, worst %.3f ms; processor: 99th "
      "percentile %.3f ms; wall beyond processor: 99th percentile %.3f ms, worst %.3f ms; %.0f requests, "
      "%.0f frames with one waiting\n",
      name, percentile(f.wall, 50), percentile(f.wall, 99), percentile(f.wall, 100),
      percentile(f.processor, 99), percentile(waits, 99), percentile(waits, 100), f.requests,
      f.waitingFrames);
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments args(argc, argv);
  const int sessions = static_cast<int>(args.number("--sessions", args.smoke() ? 1 : 4));
  const auto frames = static_cast<std::uint64_t>(args.number("--frames", args.smoke() ? 300 : kWholeGame));
  // Both copies on the core this one runs on: they take turns on it.
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  sched_setaffinity(0, sizeof one, &one);
  int toChild[2], toParent[2], results[2];
  if (::pipe(toChild) != 0 || ::pipe(toParent) != 0 || ::pipe(results) != 0) {
    std::perror("bench_analytics: pipe");
    return 1;
  }
  // Forked before SDL, the servers' threads or anything else has started.
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("bench_analytics: fork");
    return 1;
  }
  SDL_SetMainReady();
  Frames fast, silent;
  if (child == 0) {
    int status = 0;
    try {
      play(1, sessions, frames, toChild[0], toParent[1], fast, silent);
      send(results[1], fast);
      send(results[1], silent);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bench_analytics (second copy): %s\n", e.what());
      status = 1;
    }
    std::fflush(nullptr);
    ::_exit(status);
  }
  try {
    play(0, sessions, frames, toParent[0], toChild[1], fast, silent);
    receive(results[0], fast);
    receive(results[0], silent);
    ::waitpid(child, nullptr, 0);
    std::printf("%d sessions of %llu frames of each kind, frame by frame in lockstep on one core:\n",
                sessions, static_cast<unsigned long long>(frames));
    report("answers at once", fast);
    report("never answers", silent);
    const double ratio = percentile(silent.wall, 99) / percentile(fast.wall, 99);
    std::printf(
        "99th percentile, never answers against answers at once: ratio %.3f, %s %.2f (processor time: "
        "%.3f)\n",
        ratio, verdict(ratio, kBound).c_str(), kBound,
        percentile(silent.processor, 99) / percentile(fast.processor, 99));
    return boundStatus(ratio > kBound, args.smoke());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_analytics: %s\n", e.what());
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
    return 1;
  }
}
