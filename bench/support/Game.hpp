#pragma once
// The real program in-process, as the headless runner runs it (app/Runner.cpp): the generated assets
// of the build tree, a fresh documents folder, every screen's constructor in the table, the real
// start-up, and an input script's touches fed in at their frames. The analytics endpoint is a loopback
// address (a benchmark never leaves the machine). One game at a time: the game's globals are one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/InputScript.hpp"
#include "core/Globals.hpp"
#include "core/Pantallas.hpp"
#include "gameplay/cJuego.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/ServicesFixtures.hpp"

namespace bench_support {

struct GameOptions {
  std::uint64_t seed = 1;
  /// An input script, relative to the source tree ("tests/scripts/corredor_carta1.txt"); empty: none.
  std::string script;
  /// The analytics endpoint; empty: a loopback port that refuses every connection.
  std::string analytics;
  /// One frame in this many is drawn; 0: none (the headless runner draws only its screenshots).
  int drawEvery = 0;
};

class Game {
 public:
  /// Throws std::runtime_error when the script cannot be read.
  explicit Game(const GameOptions& options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  platform::Engine& engine() { return *m_engine; }
  std::uint64_t frame() const { return m_engine->frame(); }
  /// One frame: the script's touches for it are queued, then the engine steps.
  void step();
  /// Steps until `done` holds after a frame, at most `limit` frames; whether it did.
  bool stepUntil(const std::function<bool()>& done, std::uint64_t limit);
  /// Queues a touch for the next frame, besides the script's.
  void touch(platform::TouchPhase phase, double x, double y);

  /// The running scene of the match, as its type; nothing when there is none of that type.
  template <class T>
  static std::shared_ptr<T> scene() {
    const auto match = std::dynamic_pointer_cast<gameplay::cJuego>(core::G().partida);
    return match ? std::dynamic_pointer_cast<T>(match->miniJuego) : nullptr;
  }

 private:
  testing_rig::TempFolder m_folder;
  testing_rig::ScopedEnv m_analytics;
  core::Pantallas m_table;
  app::Script m_script;
  std::size_t m_next = 0;  ///< the next scripted event (they are in frame order)
  int m_drawEvery = 0;
  std::unique_ptr<platform::Engine> m_engine;
};

}  // namespace bench_support
