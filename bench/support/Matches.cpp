#include "bench/support/Matches.hpp"

#include <stdexcept>
#include <string>

#include "gameplay/cPopUp.hpp"
#include "gameplay/cResultados.hpp"
#include "menus/cMenu.hpp"
#include "menus/cMenu_2.hpp"
#include "minigames/cCorrer.hpp"
#include "tests/support/JugadorCorredor.hpp"
#include "tests/support/TestRig.hpp"

namespace bench_support {

namespace {

using platform::TouchPhase;

/// The screen in `menu` is a T whose fade is over and whose buttons take presses.
template <class T>
bool resting() {
  const auto m = std::dynamic_pointer_cast<T>(core::G().menu);
  return m && !m->fFundidoActivo() && m->pulsar;
}

}  // namespace

void MatchPlayer::press(double x, double y) {
  m_game.touch(TouchPhase::Began, x, y);
  m_game.step();
  m_game.touch(TouchPhase::Ended, x, y);
  m_game.step();
}

void MatchPlayer::waitFor(const std::function<bool()>& done, const char* what, std::uint64_t limit) {
  if (!m_game.stepUntil(done, limit))
    throw std::runtime_error(std::string("at frame ") + std::to_string(m_game.frame()) + ": " + what +
                             " never came");
}

void MatchPlayer::toMainMenu() {
  waitFor(resting<menus::cMenu>, "the main menu", 900);
}

void MatchPlayer::play(int card) {
  toMainMenu();
  press(790, 118);
  waitFor(resting<menus::cMenu_2>, "the level cards");
  // Card 3 is two cards down the list: two drags up, each left to settle.
  for (int drag = 0; card == 3 && drag < 2; ++drag) {
    m_game.touch(TouchPhase::Began, 480, 500);
    for (int f = 1; f < 4; ++f) {
      m_game.step();
      m_game.touch(TouchPhase::Moved, 480, 500 - 50.0 * f);
    }
    m_game.step();
    m_game.touch(TouchPhase::Ended, 480, 350);
    for (int f = 0; f < 60; ++f) m_game.step();
  }
  press(400, 300);
  waitFor([] { return Game::scene<minigames::cCorrer>() != nullptr; }, "the runner");
  if (Game::scene<minigames::cCorrer>()->nivelReal != card)
    throw std::runtime_error("the card pressed was not card " + std::to_string(card));

  jugador_corredor::Jugador jugador;
  bool lifting = false;  // a finger down in the last frame, up in this one, at `finger`
  platform::Point finger{};
  std::uint64_t lastPanel = 0;
  int lives = -1;
  bool sawResults = false;
  for (std::uint64_t f = 0; f < 9000; ++f) {
    const auto r = Game::scene<minigames::cCorrer>();
    if (!r && (resting<menus::cMenu_2>() || resting<menus::cMenu>())) break;
    bool touched = false;
    if (lifting) {
      m_game.touch(TouchPhase::Ended, finger.x, finger.y);
      lifting = false;
    } else if (r) {
      const auto panel = r->resultados ? r->resultados->popup : r->popup;
      if (panel && panel->pulsacionOk) {
        // One press a panel: the button stays ready until the release has been taken.
        if (m_game.frame() > lastPanel + 2) {
          finger = testing_rig::fCentro(panel->boton);
          lifting = true;
          lastPanel = m_game.frame();
        }
      } else if (r->construido && !r->terminado && jugador.fDecidir(*r)) {
        finger = platform::Point{600, 400};
        lifting = touched = true;
      }
      if (lifting) m_game.touch(TouchPhase::Began, finger.x, finger.y);
    }
    m_game.step();
    if (r) {
      if (lives >= 0 && r->vidas < lives) ++livesLost;
      lives = r->vidas;
      sawResults = sawResults || r->resultados != nullptr;
      jugador.fTrasPaso(*r, touched);
    }
  }
  if (Game::scene<minigames::cCorrer>()) throw std::runtime_error("the match never ended");
  results += sawResults ? 1 : 0;
  // The results end on the level cards, game over on the main menu.
  if (resting<menus::cMenu_2>()) press(840, 55);
  toMainMenu();
}

}  // namespace bench_support
