/*
 * Runs the engine headless on an asset folder, feeds it touches and reads its frames back as
 * pixels. Touches are queued on the input and wait for a later step, while listeners append what
 * they receive to `events` in order. Pictures travel as PNG files both ways: the writers put them
 * below the asset root, and a screenshot goes through a temporary file. Drawing is switched off at
 * construction, so stepping alone gives no picture to read.
 */
#include "tests/support/TestRig.hpp"

#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <random>

namespace testing_rig {

namespace fs = std::filesystem;

namespace {
// The counter tells apart folders made by one process even if the random number repeats; the
// random number tells processes apart.
std::string freshFolder() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  fs::path p =
      fs::temp_directory_path() / ("bruvelo-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  fs::create_directories(p);
  return p.string();
}
}  // namespace

// Pixels lie row by row: in a picture 960 wide, (2, 1) is index 1 * 960 + 2 = 962.
unsigned Screen::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return pixels[static_cast<std::size_t>(y) * width + x];
}

// Only a folder made here is marked as owned, so a root passed in by the caller survives the rig.
// The fixed seed gives every rig the same random start.
TestRig::TestRig(std::string assetRoot, std::string dataDir) {
  if (assetRoot.empty()) {
    m_assets = freshFolder();
    m_ownsAssets = true;
  } else {
    m_assets = std::move(assetRoot);
  }
  platform::EngineOptions o;
  o.assetRoot = m_assets;
  o.echoLog = false;
  o.dataDir = dataDir.empty() ? (fs::path(m_assets) / "documents").string() : dataDir;  // never the player's
  o.seed = 1;
  m_engine = std::make_unique<platform::Engine>(platform::makeHeadlessBackend(), o);
  m_engine->setDrawing(false);
}

// The engine goes first, while its folder still exists. Taking an error code keeps a failed
// removal from throwing out of the destructor.
TestRig::~TestRig() {
  m_engine.reset();
  if (m_ownsAssets) {
    std::error_code ec;
    fs::remove_all(m_assets, ec);
  }
}

void TestRig::step(int frames) {
  for (int i = 0; i < frames; ++i) m_engine->step();
}

void TestRig::touch(platform::TouchPhase phase, double x, double y, std::int64_t id) {
  m_engine->input().queueTouch(platform::RawTouch{phase, id, x, y});
}

void TestRig::tap(double x, double y) {
  m_engine->input().queueTap(x, y);
}

// The listener writes to this rig's `events` and is registered under `m_owner`, which ties it to
// the rig's lifetime.
void TestRig::logTouches(const platform::NodePtr& node, const std::string& name, bool stops) {
  node->addTouchListener(m_owner, [this, name, stops](const platform::TouchEvent& e) {
    events.push_back(std::string(platform::phaseName(e.phase)) + " " + name);
    return stops;
  });
}

void TestRig::logTaps(const platform::NodePtr& node, const std::string& name, bool stops) {
  node->addTapListener(m_owner, [this, name, stops](const platform::TapEvent&) {
    events.push_back("tap " + name);
    return stops;
  });
}

void TestRig::logStageTouches() {
  m_engine->input().addTouchListener(m_owner, [this](const platform::TouchEvent& e) {
    events.push_back(std::string(platform::phaseName(e.phase)) + " stage");
    return false;
  });
}

void TestRig::writePicture(const std::string& name, int w, int h, unsigned argb) {
  writePicture(name, w, h, [argb](int, int) { return argb; });
}

void TestRig::writePicture(const std::string& name, int w, int h,
                           const std::function<unsigned(int, int)>& argbAt) {
  const fs::path p = fs::path(m_assets) / name;
  fs::create_directories(p.parent_path());
  // `pitch` is the row length in bytes and may include padding, so rows are stepped by `pitch / 4`
  // words rather than by `w`.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * (s->pitch / 4) + x] = argbAt(x, y);
  IMG_SavePNG(s, p.string().c_str());
  SDL_FreeSurface(s);
}

Screen readScreen(const std::string& path) {
  Screen out;
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return out;
  // Whatever format the PNG loads in, this conversion makes each word 0xAARRGGBB, as `red`,
  // `green` and `blue` expect.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  out.width = s->w;
  out.height = s->h;
  out.pixels.resize(static_cast<std::size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      out.pixels[static_cast<std::size_t>(y) * s->w + x] =
          static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  SDL_FreeSurface(s);
  return out;
}

Screen TestRig::screen() {
  // A file of this process's own: tests that share the build's asset folder run side by side.
  const fs::path p = fs::temp_directory_path() / ("bruvelo-shot-" + std::to_string(::getpid()) + ".png");
  if (!m_engine->saveScreenshot(p.string())) return Screen{};
  Screen out = readScreen(p.string());
  std::error_code ec;
  fs::remove(p, ec);
  return out;
}

// Each call takes and decodes a whole screenshot, so keep one `screen()` when checking many
// points. A failed screenshot gives 0, the same as a point outside the picture.
unsigned TestRig::pixel(int x, int y) {
  return screen().at(x, y);
}

}  // namespace testing_rig
