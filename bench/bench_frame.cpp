// A busy frame drawn headless with software rendering: through the platform layer, and the very same
// draw list issued straight to SDL as the floor. Prints both and their ratio. With --smoke, each
// benchmark runs 5 frames instead of its minimum time; the other options are Google Benchmark's.
//
//   cmake --preset bench && cmake --build --preset bench && ./build/bench/bench/bench_frame [--smoke]

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>

#include "bench/support/Arguments.hpp"
#include "bench/support/Floor.hpp"
#include "platform/runtime/Engine.hpp"

namespace fs = std::filesystem;
using namespace platform;
using bench_support::drawFloor;
using bench_support::readBack;

namespace {

/// A sheet picture of `count` frames of 48 x 48 content in 64 x 64 logical boxes, in rows of 8.
std::vector<SheetFrame> writeSheet(const fs::path& file, int count, Uint32 colour) {
  const int cols = 8, rows = (count + cols - 1) / cols;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, cols * 52, rows * 52, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0);
  std::vector<SheetFrame> frames;
  for (int i = 0; i < count; ++i) {
    SDL_Rect r{(i % cols) * 52 + 2, (i / cols) * 52 + 2, 48, 48};
    SDL_FillRect(s, &r, colour - static_cast<Uint32>(i * 0x000403));
    frames.push_back(SheetFrame{std::to_string(i + 1), 8, 8, 48, 48, r.x, r.y, 64, 64});
  }
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
  return frames;
}

void writeMask(const fs::path& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFF000000);
  SDL_Rect white{0, 0, 40, 80};
  SDL_FillRect(s, &white, 0xFFFFFFFF);
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

/// The scene: 300 sprites of three sheets, turned, scaled and faded, in nested groups; 40 texts; two
/// masked gauges; a few rectangles.
struct Scene {
  fs::path folder;
  std::unique_ptr<Engine> engine;
  Lifetime owner = makeLifetime();

  Scene() {
    folder = fs::temp_directory_path() / ("bruvelo-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder / "sprites");
    std::vector<SheetFrame> frames[3] = {writeSheet(folder / "sprites/a.png", 24, 0xFFBD2534),
                                         writeSheet(folder / "sprites/b.png", 16, 0xFF2060C0),
                                         writeSheet(folder / "sprites/c.png", 32, 0xFF30A040)};
    writeMask(folder / "mask.png");
    EngineOptions o;
    o.assetRoot = folder.string();
    o.echoLog = false;
    engine = std::make_unique<Engine>(makeHeadlessBackend(), o);
    Display& d = engine->display();

    std::mt19937 rng(7);
    auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    SetPtr sets[3];
    const char* names[3] = {"sprites/a.png", "sprites/b.png", "sprites/c.png"};
    for (int k = 0; k < 3; ++k) {
      const int n = static_cast<int>(frames[k].size());
      sets[k] = d.newSpriteSet(d.newImageSheet(names[k], frames[k]), 1, n);
      sets[k]->add("run", 1, n, 600, 0);
    }
    auto ground = d.newRect(nullptr, -100, -50, 1160, 740);
    ground->setFillColor(230, 230, 230);
    for (int g = 0; g < 10; ++g) {
      auto outer = d.newGroup();
      outer->x = uni(0, 200);
      outer->rotation = uni(-10, 10);
      auto inner = d.newGroup(outer);
      inner->xScale = inner->yScale = uni(0.8, 1.2);
      for (int i = 0; i < 30; ++i) {
        auto s = d.newSprite(inner, sets[(g + i) % 3]);
        s->prepare("run");
        s->play();
        s->x = uni(0, 900);
        s->y = uni(0, 600);
        s->rotation = (i % 3 == 0) ? uni(0, 360) : 0;
        s->xScale = s->yScale = uni(0.5, 1.5);
        s->alpha = uni(0.3, 1.0);
      }
    }
    for (int i = 0; i < 40; ++i) {
      auto t = d.newText(nullptr, "PUNTOS " + std::to_string(i * 137), uni(0, 800), uni(0, 600),
                         "Arial Black", 24);
      t->setTextColor(189, 37, 52);
    }
    for (int i = 0; i < 2; ++i) {
      auto gauge = d.newSprite(nullptr, sets[i]);
      gauge->x = 200 + 300 * i;
      gauge->y = 40;
      gauge->setMask(d.newMask("mask.png"));
      gauge->maskX = -10.0 * i;
    }
    engine->step();  // texts, textures and masks made once, as in play
  }
  ~Scene() {
    engine.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

Scene& scene() {
  static Scene s;
  return s;
}

/// One frame through the platform layer: the whole step, drawing included.
void PlatformFrame(benchmark::State& state) {
  Scene& s = scene();
  for (auto _ : state) s.engine->step();
  state.counters["draw_calls"] = s.engine->renderer()->drawCalls();
}

/// The draw list of one platform frame, recorded once.
const std::vector<DrawCommand>& recordedList() {
  static std::vector<DrawCommand> list = [] {
    Scene& s = scene();
    std::vector<DrawCommand> l;
    s.engine->renderer()->record(&l);
    s.engine->step();
    s.engine->renderer()->record(nullptr);
    return l;
  }();
  return list;
}

/// The floor is a fair one only while it draws the platform's picture: one frame drawn both ways.
bool floorDrawsThePlatformsPicture() {
  Scene& s = scene();
  SDL_Renderer* r = s.engine->renderer()->sdl();
  std::vector<DrawCommand> list;
  s.engine->renderer()->record(&list);
  s.engine->step();
  s.engine->renderer()->record(nullptr);
  const std::vector<Uint32> platform = readBack(r);
  drawFloor(r, list);
  return readBack(r) == platform;
}

void SdlFloor(benchmark::State& state) {
  Scene& s = scene();
  const auto& list = recordedList();
  SDL_Renderer* r = s.engine->renderer()->sdl();
  for (auto _ : state) drawFloor(r, list);
  state.counters["draw_calls"] = static_cast<double>(list.size());
}

/// Both, frame after frame, so that they meet the same machine: the ratio of their total times.
void Interleaved(benchmark::State& state) {
  Scene& s = scene();
  const auto& list = recordedList();
  SDL_Renderer* r = s.engine->renderer()->sdl();
  using Clock = std::chrono::steady_clock;
  Clock::duration platform{}, floor{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    s.engine->step();
    const auto t1 = Clock::now();
    drawFloor(r, list);
    floor += Clock::now() - t1;
    platform += t1 - t0;
  }
  state.counters["ratio"] = std::chrono::duration<double>(platform) / std::chrono::duration<double>(floor);
  state.counters["platform_ms"] =
      std::chrono::duration<double, std::milli>(platform).count() / static_cast<double>(state.iterations());
  state.counters["floor_ms"] =
      std::chrono::duration<double, std::milli>(floor).count() / static_cast<double>(state.iterations());
}

/// Keeps the interleaved run's figures, to print them at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Coloured on a terminal only, so that a log of the run reads plainly.
  RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
  double ratio = 0, platformMs = 0, floorMs = 0;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      // With --benchmark_repetitions, the mean stands for the benchmark.
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "mean") continue;
      if (r.run_name.function_name != "Interleaved") continue;
      ratio = r.counters.at("ratio");
      platformMs = r.counters.at("platform_ms");
      floorMs = r.counters.at("floor_ms");
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

/// Each benchmark for its minimum time, or for a few frames in a smoke run.
void registerBenchmarks(bool smoke) {
  struct Entry {
    const char* name;
    void (*fn)(benchmark::State&);
    double minSeconds;
  };
  constexpr Entry kEntries[] = {
      {"PlatformFrame", PlatformFrame, 2.0}, {"SdlFloor", SdlFloor, 2.0}, {"Interleaved", Interleaved, 4.0}};
  constexpr benchmark::IterationCount kSmokeFrames = 5;
  for (const Entry& e : kEntries) {
    auto* b = benchmark::RegisterBenchmark(e.name, e.fn)->Unit(benchmark::kMillisecond);
    if (smoke)
      b->Iterations(kSmokeFrames);
    else
      b->MinTime(e.minSeconds);
  }
}

}  // namespace

int main(int argc, char** argv) {
  SDL_SetMainReady();
  IMG_Init(IMG_INIT_PNG);
  // Google Benchmark leaves "--smoke" alone.
  registerBenchmarks(bench_support::Arguments(argc, argv).smoke());
  benchmark::Initialize(&argc, argv);
  if (!floorDrawsThePlatformsPicture()) {
    std::fprintf(stderr, "bench_frame: the SDL floor does not draw the platform's picture\n");
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.ratio > 0)
    std::printf("\nplatform layer %.3f ms per frame, SDL floor %.3f ms per frame, ratio %.3f\n",
                reporter.platformMs, reporter.floorMs, reporter.ratio);
  benchmark::Shutdown();
  return 0;
}
