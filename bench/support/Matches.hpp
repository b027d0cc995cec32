#pragma once
// Whole matches of the runner, one after another in one game, as a player plays them: from the idle
// main menu, play, the level card (card 3 is brought under the finger with two drags of the list), the
// intro, the course jumped by the runner's scripted player (tests/support/JugadorCorredor), the results
// or game over, and back to the idle main menu.

#include "bench/support/Game.hpp"

namespace bench_support {

class MatchPlayer {
 public:
  explicit MatchPlayer(Game& game) : m_game(game) {}

  /// Steps until the main menu rests: its fade over, taking presses.
  void toMainMenu();
  /// One match of card 1 (the prison) or 3 (the waterside), from the resting main menu to the resting
  /// main menu. Throws std::runtime_error when the game does not go where a player expects.
  void play(int card);
  /// Lives lost and results reached, over every match played.
  int livesLost = 0, results = 0;

 private:
  void press(double x, double y);
  void waitFor(const std::function<bool()>& done, const char* what, std::uint64_t limit = 600);

  Game& m_game;
};

}  // namespace bench_support
