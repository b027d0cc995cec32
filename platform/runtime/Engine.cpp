#include "platform/runtime/Engine.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <random>

namespace platform {

Engine::Engine(std::unique_ptr<Backend> backend, EngineOptions options)
    : m_backend(std::move(backend)),
      m_context(std::make_shared<DisplayContext>(m_log, options.assetRoot)),
      m_display(std::make_unique<Display>(m_context)),
      m_timers(m_time),
      m_tweens(m_time),
      m_input(m_display->stage(), m_time, m_context->keyboard()),
      m_settings(m_log) {
  m_log.setEcho(options.echoLog);
  m_log.setKeeping(options.keepLog);
  if (m_backend && m_backend->renderer()) m_renderer = std::make_unique<Renderer>(m_backend->renderer());
  const bool headless = m_backend->isHeadless();

  // The game's own font mapping, written by the asset tool beside the pictures.
  const std::string fontsConf = options.assetRoot + "/fonts/fonts.conf";
  if (std::filesystem::exists(fontsConf)) m_context->fonts().loadConfig(fontsConf);

  m_files =
      std::make_unique<Files>(m_log, options.dataDir.empty() ? Files::defaultFolder() : options.dataDir);
  m_settings.loadFile(m_files->folder() + "/settings.json");
  const std::uint64_t seed =
      options.seed ? *options.seed : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
  m_system = std::make_unique<System>(m_log, m_time, seed, !headless);

  std::unique_ptr<MixerDevice> mixer;
  if (!headless && options.audioDevice) {
    std::string error;
    mixer = openSdlMixer(Audio::kChannels, error);
    if (!mixer) m_log.line("[-] Audio: no audio device (" + error + "); the game runs silent");
  }
  if (!mixer) mixer = makeSilentMixer(Audio::kChannels, m_time);
  m_audio = std::make_unique<Audio>(std::move(mixer), m_log, options.assetRoot);

  m_web = std::make_unique<Web>(m_log);
  m_social = std::make_unique<Social>(m_log, *m_web);
  m_social->setProvider(m_settings.get("social.provider"));
  m_browser = std::make_unique<Browser>(m_log, headless);
}

Engine::~Engine() {
  // Nothing calls back once the engine goes. What the game registered is dropped first, while every
  // service is still there for the destructors of what those callbacks hold; then the display tree,
  // with its listeners; then the services; the renderer and the backend last.
  m_frameHandlers.clear();
  m_timers.clear();
  m_tweens.clear();
  m_input.clear();
  m_completions.clear();
  std::vector<Lifetime>().swap(m_retired);
  while (stage()->numChildren() > 0) stage()->child(stage()->numChildren())->removeSelf();
  m_context->freeBuried();
  m_browser.reset();
  m_social.reset();
  m_web.reset();
  m_audio.reset();
  m_system.reset();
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

  // Every handler of the frame has returned: what was retired goes, then the removed nodes.
  std::vector<Lifetime> retired;
  retired.swap(m_retired);  // retired by a destructor here: at the end of the next frame
  retired.clear();
  m_context->freeBuried();
}

HandlerId Engine::addFrameHandler(Owner owner, FrameFn fn) {
  return HandlerId{m_frameHandlers.add(std::move(owner), std::move(fn))};
}

bool Engine::removeFrameHandler(HandlerId id) {
  return m_frameHandlers.remove(id.value);
}

void Engine::post(Owner owner, std::function<void()> fn) {
  m_completions.push_back(Completion{std::move(owner), std::move(fn)});
}

void Engine::retire(Lifetime held) {
  if (held) m_retired.push_back(std::move(held));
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
  m_web->update();
  m_social->update();
  m_audio->update();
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
  bool ok = SDL_RenderReadPixels(m_renderer->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                 shot->pitch) == 0;
  // Blending leaves the output's alpha short of opaque in places, but the screen has no transparency:
  // the picture is what the window shows.
  for (int y = 0; ok && y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
    for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
  }
  ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  if (!ok) m_log.line("[-] Screenshot: cannot write " + path);
  return ok;
}

}  // namespace platform
