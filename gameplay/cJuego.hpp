#pragma once
// The match object: built by the level cards with a card's key, it turns the difficulty option into a
// difficulty number and the lives, and builds the minigame the key names, through the screen table.
// Kept in the global `partida` for the whole match: the pause menu and the obstacle step reach the
// minigame's teardown through it, and the rocket's two scenes replace each other through it.

#include <memory>
#include <optional>
#include <string>

#include "gameplay/MiniJuego.hpp"
#include "platform/Types.hpp"

namespace gameplay {

class cJuego : public iJuego {
 public:
  /// Makes the match and builds its minigame before it returns.
  static std::shared_ptr<cJuego> nuevo(int nivel, const std::string& minijuego);

  int nivel = 1;                            ///< the level cards always pass 1; nothing reads it
  std::string minijuego;                    ///< the card's key
  std::optional<int> dificultad;            ///< 1, 2 or 3, once the match is prepared
  std::shared_ptr<core::Objeto> miniJuego;  ///< the running scene, or nothing

  /// Prepares the match and builds the minigame. Called only by `nuevo`.
  void fCargarMiniJuego();
  void fDestructorClase(Motivo motivo) override;
  void fCambiarEscenaCohete(int modo, double potencia, double desviacion) override;

  /// The difficulty option as the match reads it: its number and the lives it gives.
  struct Dificultad {
    int numero;
    int vidas;
  };
  static Dificultad fDificultad(const std::string& dificultad);

 private:
  cJuego() = default;
  /// A card whose course cannot be read: the match does not start, and the cards come back.
  void fVolverALasTarjetas(int tarjeta);

  platform::Lifetime m_vida = platform::makeLifetime();
};

}  // namespace gameplay
