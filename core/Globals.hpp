#pragma once
// The game's global state: the only state its modules share. One instance for the run, reachable
// everywhere through G(), put back to its start values by fReiniciarGlobales (tests do).

#include <memory>
#include <optional>
#include <string>

#include "platform/audio/Audio.hpp"

namespace platform {
class Engine;
}

namespace core {

class cGraficos;
class cSonidos;
class PerformanceOutput;

/// Whatever a screen slot holds (a menu screen, the logo screen, the match): the owner of the slot
/// only keeps it; the screens know each other's real types.
class Objeto {
 public:
  virtual ~Objeto() = default;
};

struct Globals {
  /// The platform the game runs on (not a name of the game: its window onto the machine).
  platform::Engine* engine = nullptr;

  std::string _URL_FULL;
  double ancho = 960;
  double alto = 640;
  int vidas = 3;
  bool run = false;
  std::string fuente = "Arial Black";
  std::string fuente_2 = "Brady Bunch Remastered";
  std::shared_ptr<Objeto> logo;
  std::shared_ptr<Objeto> menu;
  std::shared_ptr<Objeto> partida;
  std::optional<double> velocidadSuelo;
  std::string dificultad = "medio";
  bool musica = true;
  bool sonidos = true;  ///< the effects option; the sound bank is `sonidosRef`
  bool vibracion = true;
  bool juegoPasado = false;
  std::shared_ptr<cGraficos> sprites;
  std::shared_ptr<cSonidos> sonidosRef;
  platform::Channel ost;  ///< the menu music's channel; none when its number is 0

  // The earlier game's state, read by its dormant screens and the shooting prototype; nothing in this
  // edition sets it.
  int idioma = 2;                           ///< 1 English, 2 Spanish
  double puntuacion = 0;                    ///< the final score
  std::optional<std::string> nivelSelFijo;  ///< the record key of the level played
  int vida = 3;                             ///< the prototype's lives

  /// State kept by modules for the whole run (their "module-level" values), reset with the rest.
  struct Modulos {
    std::shared_ptr<PerformanceOutput> fps;
    platform::Lifetime analytics;  ///< owns the hits in flight
    platform::Lifetime facebook;   ///< owns the login and the post in flight
    std::optional<bool> facebookAbierta;
    /// The rounded pop-up generator built last: its touch and blink handlers serve that one.
    std::weak_ptr<Objeto> generadorPopUps;
    // The collision step: the obstacle that last cost fuel (0: none) in the list it stands in, and
    // the lean of the next floating text (1 or 2).
    int colisionUltimoGolpe = 0;
    std::weak_ptr<void> colisionLista;
    int colisionAlternancia = 1;
    /// The minigames' final cover while it runs: one at a time, held here and not by the scene it
    /// removes.
    std::shared_ptr<void> telonMiniJuego;
  } modulos;
};

Globals& G();
/// The platform of the run; only valid once G().engine is set.
platform::Engine& plataforma();
/// Every global back to its value before start-up; the platform stays.
void fReiniciarGlobales();

}  // namespace core
