/*
 * Draws into a memory surface and derives time from the frame number, so the same frame always
 * reads the same clock. Waiting does nothing and polling never reports a quit, so the caller alone
 * decides how fast and how long it runs.
 */
#include <SDL2/SDL.h>

#include "platform/backends/Backend.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

namespace {

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend() {
    m_surface =
        SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface) m_renderer = SDL_CreateSoftwareRenderer(m_surface);
  }
  ~HeadlessBackend() override {
    // The renderer draws into the surface, so it has to go first.
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
  }

  SDL_Renderer* renderer() override { return m_renderer; }
  void outputSize(int& w, int& h) override {
    w = kLogicalWidth;
    h = kLogicalHeight;
  }
  bool pollEvents(Input&) override { return true; }  // input arrives scripted, through the Engine
  void present() override { SDL_RenderPresent(m_renderer); }
  // Frame 3 reads 100 ms, however long it really took.
  double clock(std::uint64_t frame) override { return static_cast<double>(frame) * 1000.0 / 30.0; }
  void waitForNextFrame() override {}
  bool isHeadless() const override { return true; }

 private:
  SDL_Surface* m_surface = nullptr;
  SDL_Renderer* m_renderer = nullptr;
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend() {
  return std::make_unique<HeadlessBackend>();
}

}  // namespace platform
