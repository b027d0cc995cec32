#pragma once
// The contract between the match object and the scenes it builds: a minigame answers its teardown with
// the reason, and the match object is the one way the framework reaches the running minigame.

#include <optional>

#include "core/Globals.hpp"

namespace gameplay {

/// Why a minigame is torn down: the game passes nothing, false, true, "pasado" or "no pasado".
enum class Motivo {
  Ninguno,    ///< no reason given: the results, as not passed
  Falso,      ///< false: a rocket scene change (with its `modo`)
  Verdadero,  ///< true: the player leaves from the pause menu
  Pasado,     ///< "pasado": the level is passed
  NoPasado,   ///< "no pasado": no lives are left
};

/// A minigame scene as the match object and the framework see it. Built through the screen table,
/// kept in the match object's `miniJuego`.
class MiniJuego : public core::Objeto {
 public:
  /// Decides what follows the scene (results, game over, main menu or a scene change). True means the
  /// scene has removed itself and the next one may be built at once; false is the game's "nothing".
  virtual bool fDestructorClase(Motivo motivo, std::optional<int> modo) = 0;
};

/// The running match, held in the global `partida`: the pause menu, the obstacle step and the rocket's
/// scenes reach the minigame through it.
class iJuego : public core::Objeto {
 public:
  /// Hands the reason on to the running minigame's own teardown.
  virtual void fDestructorClase(Motivo motivo) = 0;
  /// Replaces the rocket's running scene: 2 the flight, 1 the launch again, 0 nothing (game over).
  virtual void fCambiarEscenaCohete(int modo, double potencia, double desviacion) = 0;
};

}  // namespace gameplay
