/*
 * Opens an SDL window with a renderer, turns SDL's events into touches and key input, and paces
 * frames by sleeping. open() must succeed before the other methods are used; makeWindowBackend
 * hands the object out only then, and otherwise lets the destructor release whatever was opened.
 * Mouse and finger events both go through toLogical, so they reach the input as RawTouch in
 * logical coordinates. The clock counts from the end of open(), and waitForNextFrame measures its
 * deadlines on that same clock.
 */
#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/backends/Backend.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/runtime/Input.hpp"

namespace platform {

namespace {

class WindowBackend final : public Backend {
 public:
  bool open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = SDL_GetError();
      return false;
    }
    // Set only once the subsystems are up, so the destructor undoes the initialisation exactly
    // when it happened, even if a later step fails.
    m_videoUp = true;
    // Linear: the default of every texture SDL makes; the renderer still picks each picture's filter.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window = SDL_CreateWindow("Bruvelo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kLogicalWidth,
                                kLogicalHeight, flags);
    if (!m_window) {
      error = SDL_GetError();
      return false;
    }
    SDL_SetWindowMinimumSize(m_window, kLogicalWidth / 4, kLogicalHeight / 4);
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
      error = SDL_GetError();
      return false;
    }
    m_start = SDL_GetPerformanceCounter();
    m_next = 0;
    return true;
  }

  // The order matters: the renderer draws into the window, and both need the video subsystem. Each
  // step is checked because open() may have stopped halfway.
  ~WindowBackend() override {
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  SDL_Renderer* renderer() override { return m_renderer; }
  void outputSize(int& w, int& h) override {
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) SDL_GetWindowSize(m_window, &w, &h);
  }

  bool pollEvents(Input& input) override {
    SDL_Event ev;
    bool running = true;
    // Quitting does not end the loop: events queued behind it are still delivered before false is
    // returned.
    while (SDL_PollEvent(&ev)) {
      switch (ev.type) {
        case SDL_QUIT:
          running = false;
          break;
        case SDL_KEYDOWN:
          onKey(input, ev.key);
          break;
        case SDL_TEXTINPUT:
          input.keyboard().queueText(ev.text.text);
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          // SDL can also report a finger as a mouse; dropping that copy keeps one finger from
          // arriving as two touches.
          if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
          mouse(input, ev.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, ev.button.x,
                ev.button.y);
          break;
        case SDL_MOUSEMOTION:
          if (ev.motion.which == SDL_TOUCH_MOUSEID || !(ev.motion.state & SDL_BUTTON_LMASK) || !m_mouseDown)
            break;
          mouse(input, TouchPhase::Moved, ev.motion.x, ev.motion.y);
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
          finger(input, ev.tfinger, ev.type);
          break;
        default:
          break;
      }
    }
    return running;
  }

  void present() override { SDL_RenderPresent(m_renderer); }

  double clock(std::uint64_t) override {
    return static_cast<double>(SDL_GetPerformanceCounter() - m_start) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
  }

  void waitForNextFrame() override {
    // Each deadline is counted from the previous one, so the fraction of a millisecond cut off for
    // SDL_Delay does not add up. With a first deadline of 33.3, arriving at 10 sleeps 23 ms;
    // arriving at 50 returns at once and leaves 66.7 as the next deadline; arriving at 80, more
    // than a frame late, restarts from 80 and makes it 113.3.
    m_next += kFrameMs;
    const double now = clock(0);
    if (now < m_next) {
      SDL_Delay(static_cast<Uint32>(m_next - now));
    } else if (now > m_next + kFrameMs) {
      m_next = now;  // late: start again from now, never run extra frames to catch up
    }
  }

  bool isHeadless() const override { return false; }

 private:
  // Events come in window units, while a high-DPI output can have more pixels than that, so the
  // conversion needs both sizes.
  Point toLogical(double wx, double wy) {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(m_window, &ww, &wh);
    outputSize(ow, oh);
    return windowToLogical(wx, wy, ww, wh, ow, oh);
  }

  void mouse(Input& input, TouchPhase phase, int wx, int wy) {
    if (phase == TouchPhase::Began) m_mouseDown = true;
    // A release counts only after a press seen here, so the mouse never ends a touch it did not
    // begin.
    if (phase == TouchPhase::Ended) {
      if (!m_mouseDown) return;
      m_mouseDown = false;
    }
    const Point p = toLogical(wx, wy);
    input.queueTouch(RawTouch{phase, 0, p.x, p.y});
  }

  void finger(Input& input, const SDL_TouchFingerEvent& f, Uint32 type) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(m_window, &ww, &wh);
    // Finger positions are fractions of the window: 0.5 across a window 960 wide becomes 480.
    const Point p = toLogical(f.x * ww, f.y * wh);
    const TouchPhase phase = type == SDL_FINGERDOWN ? TouchPhase::Began
                             : type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
    // Shifted by one so that SDL's finger 0 becomes 1 and 0 stays the mouse's.
    input.queueTouch(RawTouch{phase, static_cast<std::int64_t>(f.fingerId) + 1, p.x, p.y});
  }

  void onKey(Input& input, const SDL_KeyboardEvent& k) {
    const bool enter = k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER;
    const bool altEnter = enter && (k.keysym.mod & KMOD_ALT);
    if (k.keysym.sym == SDLK_F11 || altEnter) {  // a held key toggles once and types nothing
      if (k.repeat == 0) {
        const bool full = SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      }
      return;
    }
    if (k.keysym.sym == SDLK_BACKSPACE) input.keyboard().queueBackspace();
    if (enter) input.keyboard().queueEnter();
    if (k.keysym.sym == SDLK_ESCAPE) input.keyboard().queueEscape();
  }

  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  bool m_videoUp = false;
  bool m_mouseDown = false;
  Uint64 m_start = 0;
  double m_next = 0;
};

}  // namespace

std::unique_ptr<Backend> makeWindowBackend(const WindowOptions& options, std::string& error) {
  auto b = std::make_unique<WindowBackend>();
  if (!b->open(options, error)) return nullptr;
  return b;
}

}  // namespace platform
