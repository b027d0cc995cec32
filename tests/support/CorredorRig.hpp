#pragma once
// A runner match as the runner's tests drive it: the real game on the headless rig (the menus, the
// match object and the runner in the screen table, the sound bank and the registry), the match built
// as the level cards build it, and the few gestures a player makes: closing the intro, touching,
// pausing, continuing, leaving, pressing a panel's button.

#include <memory>
#include <string>

#include "gameplay/cJuego.hpp"
#include "minigames/cCorrer.hpp"
#include "tests/support/MenusRig.hpp"

namespace corredor_rig {

class Carrera {
 public:
  /// The match of `clave` ("carcel": row 3, card 1; "correr": row 1, card 3) at `dificultad`, with the
  /// music and effects options as given.
  explicit Carrera(const std::string& clave, const std::string& dificultad = "medio", bool musica = true,
                   bool sonidos = true);

  void step(int frames = 1) { juego.step(frames); }
  /// Presses the intro's button on both pages, each once it takes presses; play runs afterwards.
  void fCerrarIntro();
  /// Presses a panel's button once it takes presses (the intro, game over or the results).
  void fPulsarPanel(const std::shared_ptr<gameplay::cPopUp>& panel);
  /// A finger down in an empty part of the play area, stepped once, and up again, not stepped.
  void fTocar();
  /// Presses the pause button and steps until the pause menu is open.
  void fPausar();
  /// Presses one of the open pause menu's buttons (true: continue; false: leave).
  void fBotonPausa(bool continuar);
  /// Steps until `hasta` holds, at most `limite` frames; the frames it stepped, or -1.
  template <class Condicion>
  int fHasta(Condicion hasta, int limite = 3000) {
    for (int f = 1; f <= limite; ++f) {
      step();
      if (hasta()) return f;
    }
    return -1;
  }

  /// How many log lines are exactly `linea`.
  int cuantas(const std::string& linea) const { return juego.cuantas(linea); }

  menus_rig::Juego juego;
  std::shared_ptr<gameplay::cJuego> partida;
  std::shared_ptr<minigames::cCorrer> corredor;
};

/// The middle of a node on the screen.
platform::Point fCentro(const platform::NodePtr& n);

}  // namespace corredor_rig
