#pragma once
// What the runner's and the helicopter's test rigs share: the real game on the headless rig, stepping
// until a condition holds, and the presses a player makes on a minigame's panels and interface.

#include <memory>
#include <string>

#include "gameplay/cPopUp.hpp"
#include "gameplay/cUI.hpp"
#include "tests/support/MenusRig.hpp"

namespace partida_rig {

class Partida {
 public:
  virtual ~Partida() = default;

  void step(int frames = 1) { juego.step(frames); }
  /// Steps until `hasta` holds, at most `limite` frames; the frames it stepped, or -1.
  template <class Condicion>
  int fHasta(Condicion hasta, int limite = 3000) {
    for (int f = 1; f <= limite; ++f) {
      step();
      if (hasta()) return f;
    }
    return -1;
  }
  /// Presses a panel's button once it takes presses (the intro, game over or the results), waiting
  /// at most `limite` frames for it.
  void fPulsarPanel(const std::shared_ptr<gameplay::cPopUp>& panel, int limite = 120);
  /// Presses the pause button and steps until the pause menu takes presses.
  void fPausar();
  /// Presses one of the open pause menu's buttons (true: continue; false: leave).
  void fBotonPausa(bool continuar);

  /// How many log lines are exactly `linea`.
  int cuantas(const std::string& linea) const { return juego.cuantas(linea); }

  menus_rig::Juego juego;

 protected:
  /// The minigame's interface, or nothing while there is no minigame.
  virtual gameplay::cUI* fInterfaz() = 0;

 private:
  /// A finger down in the middle of `n`, stepped once; up again, stepped once when `pasoFinal`.
  void fPulsar(const platform::NodePtr& n, bool pasoFinal);
};

}  // namespace partida_rig
