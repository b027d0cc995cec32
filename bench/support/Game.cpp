/*
 * Brings up the whole program round a headless engine, steps it with scripted and hand-queued
 * touches, and takes it down again. The constructor copies the screen table before registering
 * into it and the destructor puts the copy back, because that table and the game's globals outlive
 * the object. Frames advance here only through step, which stepUntil also uses, so the script and
 * the drawing rhythm hold for both.
 */
#include "bench/support/Game.hpp"

#include <SDL2/SDL_image.h>

#include <fstream>
#include <stdexcept>

#include "core/Ajustes.hpp"
#include "core/Inicio.hpp"
#include "gameplay/Registro.hpp"
#include "menus/Registro.hpp"
#include "minigames/Registro.hpp"
#include "platform/services/Settings.hpp"
#include "tests/support/LoopbackServer.hpp"

namespace bench_support {

namespace {

std::string refused() {
  return "http://127.0.0.1:" + std::to_string(testing_rig::LoopbackServer::refusedPort());
}

// An empty path gives an empty script; a file that cannot be opened or parsed throws before the
// constructor's body has touched any global.
app::Script readScript(const std::string& relative) {
  if (relative.empty()) return {};
  const std::string path = std::string(BRUVELO_SOURCE_DIR) + "/" + relative;
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the input script " + path);
  app::Script s = app::parseInputScript(in);
  if (!s.error.empty()) throw std::runtime_error(path + ": " + s.error);
  return s;
}

}  // namespace

Game::Game(const GameOptions& options)
    : m_analytics(platform::Settings::envName(core::Ajustes::kAnalyticsEndpoint),
                  options.analytics.empty() ? refused() : options.analytics),
      m_table(core::pantallas()),
      m_script(readScript(options.script)),
      m_drawEvery(options.drawEvery) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  platform::EngineOptions o;
  o.assetRoot = std::string(BRUVELO_BINARY_DIR) + "/assets";
  o.echoLog = false;
  o.keepLog = false;  // as the program: a long session's log does not grow in memory
  o.dataDir = (m_folder.path() / "documents").string();
  o.seed = options.seed;
  m_engine = std::make_unique<platform::Engine>(platform::makeHeadlessBackend(), o);
  m_engine->setDrawing(false);
  core::fReiniciarGlobales();
  gameplay::fRegistrarPantallas(core::pantallas());
  minigames::fRegistrarPantallas(core::pantallas());
  menus::fRegistrarPantallas(core::pantallas());
  core::fInicio(*m_engine);
}

Game::~Game() {
  // The game's objects go while the platform they stand on is still there.
  core::fReiniciarGlobales();
  m_engine.reset();
  core::G().engine = nullptr;
  // The next game registers its screens into the table as this one found it.
  core::pantallas() = m_table;
}

void Game::step() {
  // Events are queued before the step that consumes them: with the engine at frame 9, those marked
  // 10 or earlier go in now.
  const std::uint64_t next = m_engine->frame() + 1;
  for (; m_next < m_script.events.size() && m_script.events[m_next].frame <= next; ++m_next) {
    const app::ScriptedEvent& e = m_script.events[m_next];
    if (e.tap)
      m_engine->input().queueTap(e.x, e.y);
    else
      m_engine->input().queueTouch(platform::RawTouch{e.phase, e.id, e.x, e.y});
  }
  // With 2, frames 2, 4, 6 are drawn. With 0 the engine's flag is left alone, which lets reach
  // switch drawing on for good.
  if (m_drawEvery > 0) m_engine->setDrawing(next % static_cast<std::uint64_t>(m_drawEvery) == 0);
  m_engine->step();
}

bool Game::stepUntil(const std::function<bool()>& done, std::uint64_t limit) {
  // The condition is asked only after a step, so one that already holds still costs a frame.
  for (std::uint64_t f = 0; f < limit; ++f) {
    step();
    if (done()) return true;
  }
  return false;
}

void Game::touch(platform::TouchPhase phase, double x, double y) {
  m_engine->input().queueTouch(platform::RawTouch{phase, 0, x, y});
}

}  // namespace bench_support
