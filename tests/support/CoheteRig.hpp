#pragma once
// Card 2 as the rocket's tests drive it: the menus' rig (the generated assets, a documents folder of
// its own, the globals as start-up sets them, the menus in the screen table) with the match object and
// the rocket's scenes registered too; the match built as the level cards build it; touches, the
// gauges' readings and the pop-ups' buttons on the headless clock; and an ear on the mixer.

#include <memory>
#include <string>
#include <vector>

#include "gameplay/cJuego.hpp"
#include "gameplay/cPopUp.hpp"
#include "minigames/cCohete.hpp"
#include "minigames/cCohete_2.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/MenusRig.hpp"

namespace cohete_rig {

/// Records every sound that starts, by its file name without the extension, in the order they start.
/// It looks at the mixer's channels at the end of every frame (after the sprites' events and the
/// completions), so a sound that starts and is replaced on the same channel within one frame shows
/// once.
class Oido {
 public:
  explicit Oido(platform::Engine& engine);
  std::vector<std::string> sonidos;
  /// How many times `nombre` started.
  int veces(const std::string& nombre) const;
  void limpiar() { sonidos.clear(); }

 private:
  void fEscuchar();
  platform::Engine& m_engine;
  std::vector<std::string> m_canales;  ///< what each channel held at the last look ("" when free)
  platform::Lifetime m_vida = platform::makeLifetime();
};

class Cohete {
 public:
  /// `dificultad`: the option the match reads ("facil", "medio", "dificil").
  explicit Cohete(const std::string& dificultad = "medio");
  ~Cohete();
  Cohete(const Cohete&) = delete;
  Cohete& operator=(const Cohete&) = delete;

  platform::Engine& engine() { return juego.engine(); }
  void step(int frames = 1) { juego.step(frames); }

  /// The match, built with the card's key as the level cards build it, into `partida`.
  std::shared_ptr<gameplay::cJuego> empezar();
  std::shared_ptr<gameplay::cJuego> partida() const;
  std::shared_ptr<minigames::cCohete> lanzamiento() const;
  std::shared_ptr<minigames::cCohete_2> vuelo() const;

  /// A finger down on (x, y) in the next frame, and up in the one after; steps the first of them.
  void tocar(double x = 480, double y = 320);
  /// Waits for the panel's button to take a press and presses it (down and up); steps both frames.
  void pulsarBoton(std::shared_ptr<gameplay::cPopUp> panel);
  /// Closes both instruction pages of the first launch.
  void cerrarInstrucciones();
  /// Steps until the launch takes touches.
  void hastaToques();
  /// Steps until the power gauge reads `potencia`, then touches.
  void tocarConPotencia(int potencia);
  /// Steps until the arrow reads `medida`, then touches.
  void tocarConMedida(double medida);
  /// From the start of the match: both touches, with that power and that reading.
  void lanzar(int potencia, double medida);
  /// From the start of the match: a first touch with power 4, which blows the engine; steps the
  /// touch's frame, the explosion's first.
  void explotar();
  /// From the start of the match: the scene change to the flight, as a good launch asks for it.
  std::shared_ptr<minigames::cCohete_2> volar(double potencia, double desviacion);
  /// Presses the interface's pause button; the menu is open after its pulse.
  void pausar(const gameplay::cUI& ui);
  /// Presses the open pause menu's continue (or leave) button.
  void continuar(const gameplay::cUI& ui, bool salir = false);

  menus_rig::Juego juego;
  Oido oido;
};

}  // namespace cohete_rig
