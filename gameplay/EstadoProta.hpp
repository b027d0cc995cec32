#pragma once
// The hero of a level-based minigame as the obstacle step and the collision step see him, and the
// enemy the finish makes vanish. The minigame owns both (in its field `bruvelo`, and `enemigos`) for
// at least as long as the owner token it hands the steps, so what the steps register may use them.

#include "platform/audio/Audio.hpp"
#include "platform/display/Display.hpp"

namespace gameplay {

/// Where the hero stands in the cycle of a mishap (the game's `vueltaAtras`).
enum class VueltaAtras {
  Jugando,      ///< 0: play
  Esperando,    ///< 1: waiting, for the restart timer or for the hero's fade-in after the rewind
  Rebobinando,  ///< 2: the world runs back to the return post
};

/// The hero record: a display group whose children are the hero's sprite first, further sprites (the
/// rocket; the pilot and the helicopter's body) and, as the LAST child, the invisible hitbox; with the
/// state fields the steps read and write, at the values the hero starts with. A minigame derives from
/// it to keep fields of its own.
struct EstadoProta {
  platform::GroupPtr grupo;

  double x() const { return grupo->x; }
  double y() const { return grupo->y; }
  double height() const { return grupo->height(); }
  /// The hitbox, the group's last child.
  platform::NodePtr fHitbox() const { return grupo->child(grupo->numChildren()); }

  double xSecur = 0, ySecur = 0;  ///< where the hero goes back to after a mishap

  VueltaAtras vueltaAtras = VueltaAtras::Jugando;
  int jostiandose = 0;  ///< 1 while a mishap plays; set back to 0 by the minigame when it is over
  bool colision = false;
  bool caida = false;  ///< a hole met on the ground: the world brakes, then the hero drops
  double caidaX = 0, caidaY = 0;
  bool caidaSalto = false;  ///< a hole met in the air
  bool poderSaltar = true;
  bool poderVolar = false;         ///< collisions are tested only while it is set (the flight starts with it)
  bool pulsacion = false;          ///< touches are taken only while it is set
  int saltando = 0;                ///< 0 on the ground, 1 rising, 2 falling
  int saltoCount = 0;              ///< frames since the last landing
  bool final = false;              ///< the finish post is in view: no more jumps, the hero runs off
  platform::SpritePtr sombra;      ///< the runner's shadow on rows 2 to 5
  bool jostiaHelicoptero = false;  ///< the stagger after a hit the gauge absorbed
  platform::Channel sonidoRapido, sonidoLento;  ///< the engine loops of the flights
  bool colocado = false;  ///< a window takes touches only while it is set; no minigame sets it
};

/// The runner's enemy: placed by its top-left corner, with an optional shadow. The finish hides both.
struct Enemigos {
  platform::NodePtr cuerpo;
  platform::NodePtr sombra;
};

}  // namespace gameplay
