#include "platform/runtime/Engine.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace platform {

Engine::Engine(std::unique_ptr<Backend> backend, EngineOptions options)
    : m_backend(std::move(backend)),
      m_context(std::make_shared<DisplayContext>(m_log, options.assetRoot)),
      m_display(std::make_unique<Display>(m_context)),
      m_timers(m_time),
      m_tweens(m_time),
      m_input(m_display->stage(), m_time) {
  m_log.setEcho(options.echoLog);
  if (m_backend && m_backend->renderer()) m_renderer = std::make_unique<Renderer>(m_backend->renderer());
}

Engine::~Engine() {
  // The display list goes before the renderer its textures live on; the backend goes last.
  m_completions.clear();
  m_display.reset();
  m_context.reset();
  m_renderer.reset();
  m_backend.reset();
}

void Engine::step() {
  ++m_time.frame;
  m_time.now = m_backend->clock(m_time.frame);
  m_context->setNow(m_time.now);

  // (1) input: touch events and taps
  if (!m_backend->pollEvents(m_input)) m_running = false;
  m_input.dispatch();
  // (2) timers that are due
  m_timers.update();
  // (3) tweens
  m_tweens.update();
  // (4) frame handlers, in registration order
  const FrameEvent fe{m_time.frame, m_time.now};
  m_frameHandlers.dispatch([&](const FrameFn& fn) {
    fn(fe);
    return false;
  });
  // (5) sprite playback and sprite events
  playSprites();
  // (6) completions of web requests, social calls and audio channels
  runCompletions();
  // (7) drawing
  if (m_drawing) draw();

  m_context->freeBuried();  // every handler of the frame has returned
}

void Engine::run() {
  while (m_running) {
    step();
    if (m_running) m_backend->waitForNextFrame();
  }
}

HandlerId Engine::addFrameHandler(Owner owner, FrameFn fn) {
  return HandlerId{m_frameHandlers.add(std::move(owner), std::move(fn))};
}

bool Engine::removeFrameHandler(HandlerId id) { return m_frameHandlers.remove(id.value); }

void Engine::post(Owner owner, std::function<void()> fn) {
  m_completions.push_back(Completion{std::move(owner), std::move(fn)});
}

void Engine::playSprites() {
  auto& list = m_context->sprites();
  const std::size_t n = list.size();  // played for the first time in this phase: from the next frame
  for (std::size_t i = 0; i < n; ++i) {
    auto s = list[i].lock();
    if (s) s->advance(m_time.now);
  }
  std::erase_if(list, [](const std::weak_ptr<Sprite>& w) {
    auto s = w.lock();
    return !s || s->isRemoved();
  });
}

void Engine::runCompletions() {
  std::vector<Completion> due;
  due.swap(m_completions);  // posted while these run: next frame
  for (auto& c : due) {
    auto keep = c.owner.lock();
    if (!keep) continue;
    auto fn = std::move(c.fn);
    fn();
  }
}

void Engine::draw() {
  if (!m_renderer) return;
  int w = kLogicalWidth, h = kLogicalHeight;
  m_backend->outputSize(w, h);
  m_renderer->drawStage(*m_display->stage(), w, h);
  m_backend->present();
}

bool Engine::saveScreenshot(const std::string& path) {
  if (!m_renderer) return false;
  int w = kLogicalWidth, h = kLogicalHeight;
  m_backend->outputSize(w, h);
  m_renderer->drawStage(*m_display->stage(), w, h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(m_renderer->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  if (!ok) m_log.line("[-] Screenshot: cannot write " + path);
  return ok;
}

}  // namespace platform
