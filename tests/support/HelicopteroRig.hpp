#pragma once
// A helicopter match as the helicopter's tests drive it: the real game on the headless rig (the menus,
// the match object and the minigames in the screen table, the sound bank and the registry), a match
// object built as the level cards build one, with the helicopter built through the screen table as its
// minigame (no card key names it), and the gestures a player makes.
//
// The registry has no key for the hero's sheet; the rig builds the set `helicoptero` from the
// `sprites_helicoptero` sheet, as a key would, with sequences of its own (fSetHelicoptero), and hands
// it to the game through the sprite table unless asked not to.

#include <memory>
#include <string>

#include "gameplay/cJuego.hpp"
#include "minigames/cHelicoptero_2.hpp"
#include "tests/support/PartidaRig.hpp"

namespace helicoptero_rig {

/// The set `helicoptero` over the whole sheet (frames 1 to 19), with its sequences:
///   "bruvelo" 1-2, 400 ms, for ever; "bruvelo_jostion" 1-2, 100 ms, for ever; "bruvelo_caida" 3-6,
///   400 ms, for ever; "helicoptero_roto1" 7 and "helicoptero_roto2" 8, still; "vuelo" 9-10, 200 ms,
///   for ever; "humo" 11-16, 600 ms, once; "rotor" 17-19, 100 ms, for ever.
/// Puts the set into the registry's table and its sheet into the registry's list, as a key does.
void fCargarSetHelicoptero();

class Vuelo : public partida_rig::Partida {
 public:
  /// The match at `dificultad`, its set present unless `conSet` is false.
  explicit Vuelo(const std::string& dificultad = "medio", bool conSet = true);

  /// Both pages of the intro: play runs afterwards.
  void fCerrarIntro();
  /// A finger down (true) or up (false) in an empty part of the sky, for the next step.
  void fDedo(bool abajo);
  /// Steps until the helicopter may fly (the start or return post is far enough behind it).
  int fHastaVolar() {
    return fHasta([&] { return heli->bruvelo.poderVolar; }, 600);
  }
  /// Steps `frames` frames with a finger that keeps the helicopter between the heights 200 and 300.
  void fPilotar(int frames);
  /// Moves every duck of the course far above the screen: a flight with nothing to hit.
  void fSinPatos();
  /// Sets the next duck not yet on screen on the helicopter's path, so that the next step spawns it
  /// over the hitbox; its position in the obstacle list.
  int fPatoEncima();
  /// The fuel gauge's level (0 full, -80 empty).
  double fGasolina() const;

  std::shared_ptr<gameplay::cJuego> partida;
  std::shared_ptr<minigames::cHelicoptero_2> heli;

 protected:
  gameplay::cUI* fInterfaz() override { return heli ? heli->ui.get() : nullptr; }

 private:
  bool m_dedo = false;
};

}  // namespace helicoptero_rig
