#include "tests/support/TestRig.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <random>

namespace testing_rig {

namespace fs = std::filesystem;

namespace {
std::string freshFolder() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  fs::path p = fs::temp_directory_path() /
               ("bruvelo-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  fs::create_directories(p);
  return p.string();
}
}  // namespace

TestRig::TestRig(std::string assetRoot) {
  if (assetRoot.empty()) {
    m_assets = freshFolder();
    m_ownsAssets = true;
  } else {
    m_assets = std::move(assetRoot);
  }
  platform::EngineOptions o;
  o.assetRoot = m_assets;
  o.echoLog = false;
  m_engine = std::make_unique<platform::Engine>(platform::makeHeadlessBackend(), o);
  m_engine->setDrawing(false);
}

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

void TestRig::tap(double x, double y) { m_engine->input().queueTap(x, y); }

void TestRig::writePicture(const std::string& name, int w, int h, unsigned argb) {
  const fs::path p = fs::path(m_assets) / name;
  fs::create_directories(p.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  IMG_SavePNG(s, p.string().c_str());
  SDL_FreeSurface(s);
}

unsigned TestRig::pixel(int x, int y) {
  const fs::path p = fs::path(m_assets) / "shot.png";
  if (!m_engine->saveScreenshot(p.string())) return 0;
  SDL_Surface* raw = IMG_Load(p.string().c_str());
  if (!raw) return 0;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  unsigned v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  SDL_FreeSurface(s);
  return v;
}

}  // namespace testing_rig
