#pragma once
// The loading screen: a picture that says the game is loading and three dots that light one after
// another while the level cards hand over to a match. It only draws; it loads and waits for nothing.

#include <memory>

#include "core/Globals.hpp"
#include "core/Vida.hpp"
#include "core/cSonidos.hpp"
#include "platform/display/Display.hpp"
#include "platform/runtime/Timers.hpp"

namespace gameplay {

/// Built by the level cards when a playable card is tapped, its group fully transparent: they raise
/// it with their cover and remove it once the match object has built the minigame. Its dots step on
/// a 1 ms timer of its own, once a frame, until it is removed.
class cCarga : public core::Objeto, public std::enable_shared_from_this<cCarga> {
 public:
  /// Builds the screen and logs "[+] Pantalla carga: OK".
  static std::shared_ptr<cCarga> nuevo();

  /// Cancels the pending tick, removes the group with everything in it and logs its line.
  void fDestructorClase();

  const core::BancoSonidos* sonidos = nullptr;  ///< the sound bank; the screen plays nothing
  platform::GroupPtr grupo;                     ///< the picture, then the three dots from the left
  platform::TimerId temporizador;               ///< the tick that is pending

  /// How many dots are lit (0 to 3).
  int encendidos() const { return m_encendidos; }

 private:
  void fCargarCarga();
  void fTick();

  core::Vida<cCarga> m_vida{*this};
  platform::ImagePtr m_puntos[3];
  int m_encendidos = 0;
  int m_ticks = 0;
};

}  // namespace gameplay
