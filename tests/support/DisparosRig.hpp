#pragma once
// The hunt as its tests play it: the game's start-up state over the generated assets with the menus
// and minigames in the screen table, a match object whose minigame is the hunt (the match builds no
// hunt from a card key, so the test hands it the scene the table builds), and, unless asked not to,
// the sprite set `disparos` and stand-ins for the sound bank's category `caza`, which the game has
// neither of.
//
// The set `disparos` is built over the `sprites_disparos` sheet: its picture and its 27 frames in
// their order, and, from position 28 on, a few of those frames again so that the runs the hunt needs
// are consecutive (kSecuenciasDisparos lists the sequences).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/cGraficos.hpp"
#include "gameplay/cJuego.hpp"
#include "minigames/cDisparos.hpp"
#include "tests/support/MenusRig.hpp"

namespace disparos_rig {

/// One sequence of the test's set `disparos`: first position and count, ms for one pass, loop.
struct SecuenciaDisparos {
  const char* nombre;
  int primero, cuantos;
  double ms;
  int bucle;
};
extern const std::vector<SecuenciaDisparos> kSecuenciasDisparos;
/// The sheet positions repeated after the sheet's own frames, from position 28 on.
extern const std::vector<int> kRepetidos;

/// Builds the set `disparos` into the registry's table (its sheet goes with the others on unload).
void fCargarSetDisparos(core::cGraficos& registro);

/// Stand-ins for the hunt's effects: sounds of the bank, one distinct file for each key.
minigames::SonidosCaza fSonidosCaza();

struct Opciones {
  std::string dificultad = "facil";  ///< the option the match reads
  int nivel = 1;
  int nivelReal = 5;
  bool conSet = true;  ///< the set `disparos` (and the `caza` stand-ins); false: as the game has it
};

class Caza {
 public:
  explicit Caza(Opciones o = {});
  ~Caza();

  /// Presses the intro's button through its two pages; play has begun once it returns.
  void fCerrarIntro();
  /// Waits for a panel's button and presses it.
  void fPulsarPanel(gameplay::cPopUp& panel);
  /// A finger down and up at the centre of `nodo`, a step each.
  void fPulsar(const platform::NodePtr& nodo);
  /// A touch that fires (its "began"); stepped once.
  void fTocar(double x, double y);
  void step(int frames = 1) {
    juego.step(frames);
    pasos += frames;
  }

  /// Steps until `hecho` holds (at most `maximo` steps); the steps taken, or -1.
  template <class Fn>
  int fHasta(Fn hecho, int maximo = 2000) {
    for (int i = 0; i <= maximo; ++i) {
      if (hecho()) return i;
      step();
    }
    return -1;
  }

  /// How many channels play the sound of that file now.
  int fSonando(const std::string& archivo) const;
  /// The interface text as shown.
  static std::string fTexto(const platform::TextPtr& t);

  menus_rig::Juego juego;
  int pasos = 0;  ///< frames stepped through this rig
  std::shared_ptr<gameplay::cJuego> partida;
  std::shared_ptr<minigames::cDisparos> caza;
};

}  // namespace disparos_rig
