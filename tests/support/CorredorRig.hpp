#pragma once
// A runner match as the runner's tests drive it: the real game on the headless rig (the menus, the
// match object and the runner in the screen table, the sound bank and the registry), the match built
// as the level cards build it, and the few gestures a player makes: closing the intro, touching,
// pausing, continuing, leaving, pressing a panel's button.

#include <memory>
#include <string>

#include "gameplay/cJuego.hpp"
#include "minigames/cCorrer.hpp"
#include "tests/support/PartidaRig.hpp"

namespace corredor_rig {

class Carrera : public partida_rig::Partida {
 public:
  /// The match of `clave` ("carcel": row 3, card 1; "correr": row 1, card 3) at `dificultad`, with the
  /// music and effects options as given.
  explicit Carrera(const std::string& clave, const std::string& dificultad = "medio", bool musica = true,
                   bool sonidos = true);

  /// Presses the intro's button on both pages, each once it takes presses; play runs afterwards.
  void fCerrarIntro();
  /// A finger down in an empty part of the play area, stepped once, and up again, not stepped.
  void fTocar();
  /// Once the hero takes touches, a hole met on the ground that he falls into at once, not stepped;
  /// false when he never takes touches.
  bool fCaerEnAgujero();

  std::shared_ptr<gameplay::cJuego> partida;
  std::shared_ptr<minigames::cCorrer> corredor;

 protected:
  gameplay::cUI* fInterfaz() override { return corredor ? corredor->ui.get() : nullptr; }
};

}  // namespace corredor_rig
