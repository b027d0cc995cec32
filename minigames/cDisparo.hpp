#pragma once
// The older shooting gallery, a single-screen relative of the hunt: pterodactyls come at random, each
// touch fires a bullet (at most one every 500 ms), and the round lasts its seconds; it is passed when the
// kills reach the difficulty's target. Nothing in this edition starts it.
//
// It stands on pieces of the older game that this program does not have: the hero, the pterodactyl,
// the bullet, the level screen that follows a round and an older in-game interface. They come in as
// `PiezasDisparo`; a piece left out is skipped, with one log line at the build. What lowers the lives
// (`vida`) and raises the kills belongs to the host, as in the older game.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/Vida.hpp"
#include "core/cGraficos.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace minigames {

/// A moving pterodactyl of the older game.
class TerodaptiloDisparo {
 public:
  virtual ~TerodaptiloDisparo() = default;
  /// Its display object, on the stage.
  virtual platform::NodePtr fNodo() const = 0;
  virtual void pararMov() = 0;
  virtual void destructor() = 0;
};

/// A bullet of the older game.
class BalaDisparo {
 public:
  virtual ~BalaDisparo() = default;
  virtual void destructor() = 0;
};

/// The older in-game interface: built over a sprite registry, laid out with no layout name.
class InterfazDisparo {
 public:
  virtual ~InterfazDisparo() = default;
  virtual void fCargarInterfaz() = 0;
  virtual void fDestructor() = 0;
};

struct PiezasDisparo {
  std::function<platform::NodePtr(int tipo)> bruvelo;  ///< the hero, `new(1)`
  std::function<std::shared_ptr<TerodaptiloDisparo>()> terodaptilo;
  std::function<std::shared_ptr<BalaDisparo>(double x, double y)> bala;
  std::function<std::shared_ptr<core::Objeto>()> menuNivel;  ///< the screen after the round, into `menu`
  std::function<std::shared_ptr<InterfazDisparo>(std::shared_ptr<core::cGraficos> registro,
                                                 const std::string& titulo, int vidas, bool monedas)>
      interfaz;
};

/// The kills a round asks for: "facil" 90, "medio" 135, "dificil" 180; any other name the middle one.
int fObjetivo(const std::string& dificultad);
/// A round is passed with at least the target's kills.
bool fSuperado(int enemigosMuertos, int objetivo);

/// Held by its host (the slot `partida`); its frame handler, touch listener and timers run under its
/// own lifetime and stop with `destructor`.
class cDisparo : public core::Objeto, public std::enable_shared_from_this<cDisparo> {
 public:
  /// Builds the round and starts it; the lives `vida` go to 3. Logs "Objetivo: " and the target.
  static std::shared_ptr<cDisparo> nuevo(const std::string& dificultad, double segundos,
                                         PiezasDisparo piezas);

  /// The round's end: every pterodactyl stops, the result is logged (a failed round adds its kills to
  /// `puntuacion`), and 1000 ms later the level screen follows.
  void fin();
  /// Removes the newspaper frame, every bullet and pterodactyl (the last first), the listeners and the
  /// group.
  void destructor();

  platform::GroupPtr grupo;           ///< the gallery: background, then hero
  platform::ImagePtr fondo;           ///< "fondoDisparos.png"
  platform::NodePtr bruvelo;          ///< the hero; none without the piece
  platform::ImagePtr fondoPeriodico;  ///< "fondo_periodico.png", above the group
  std::vector<std::shared_ptr<TerodaptiloDisparo>> enemigos;
  std::vector<std::shared_ptr<BalaDisparo>> balas;
  bool disparar = true;  ///< a touch may fire
  int objetivo = 0;
  int enemigosMuertos = 0;
  bool finJuego = false;
  bool gameOver = false;                     ///< the round was lost for want of lives
  platform::TimerId timer;                   ///< the round's length
  std::shared_ptr<core::cGraficos> sprites;  ///< the round's own, empty, registry
  std::shared_ptr<InterfazDisparo> ui;

 private:
  void fCargar(const std::string& dificultad, double segundos);
  void touch(const platform::TouchEvent& t);
  void enterFrame();
  void volverAMenu();
  void activarDisparo();

  PiezasDisparo m_piezas;
  core::Vida<cDisparo> m_vida{*this};
  platform::HandlerId m_frame;
  platform::ListenerId m_toque;
};

}  // namespace minigames
