#pragma once
// The rocket flight, the second scene of card 2: after a good launch the hero rides his rocket to the
// right above the water; a held touch burns fuel and climbs, a released one glides; paper planes give
// fuel back, coins score, ducks cost fuel; the flight ends when the rocket falls into the water, and
// the distance flown against the goal decides between the results, a lost life with the launch again,
// and game over.
//
// Built by the match object's scene change (and kept in its `miniJuego`); it plays from its first
// frame. Everything it registers is under the scene's own token, reset by its teardown.
//
// Frame handlers, in the order they run: the signs' raise, the particles' step, the interface's title
// fade, the scroller, the main step (obstacle step, flight control, collision step), the layering
// pass, the speed handler; and the end step, once it waits for a paused game to run again.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Vida.hpp"
#include "core/cGraficos.hpp"
#include "core/cSonidos.hpp"
#include "gameplay/AccionesMiniJuego.hpp"
#include "gameplay/EstadoProta.hpp"
#include "gameplay/MiniJuego.hpp"
#include "gameplay/cResultados.hpp"
#include "gameplay/cUI.hpp"
#include "minigames/ReglasVuelo.hpp"
#include "minigames/comun/MiniJuegoCurso.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace minigames {

/// The flight's hero: the record the steps read, with the body, the rocket and its exhaust trail.
struct HeroeVuelo : gameplay::EstadoProta {
  platform::SpritePtr bruvelo;    ///< the body, child 1
  platform::SpritePtr cohete;     ///< the rocket, child 2
  platform::GroupPtr particulas;  ///< the exhaust trail, on the stage beside the group
  double rotacionInicial = 40;
  double angulo = 45;
  double velocidad = 0;
  bool centrado = false;
  bool picado = false;
  bool porDetras = true;
};

class cCohete_2 : public gameplay::MiniJuego, public std::enable_shared_from_this<cCohete_2> {
 public:
  /// Builds the flight and starts play: `potencia` (5 to 12) is the rocket's first speed, `desviacion`
  /// sets the start height.
  static std::shared_ptr<cCohete_2> nuevo(int nivel, int nivelReal, int dificultad, double potencia,
                                          double desviacion);
  ~cCohete_2() override;

  /// `modo` 1: removes the scene at once for the launch scene (true). Otherwise: "pasado" or no reason
  /// open the results, "no pasado" the game over, any other reason fades to the main menu (false).
  bool fDestructorClase(gameplay::Motivo motivo, std::optional<int> modo) override;

  // ---- The scene's fields.
  core::BancoSonidos* sonidos = nullptr;
  std::shared_ptr<core::TablaSprites> sprites;
  std::shared_ptr<core::cGraficos> spritesBase;
  int nivel = 1, nivelReal = 2, dificultad = 2;
  int vidas = 0;
  double penalizacion = 0;
  double distancia = 0;  ///< the goal in metres
  double distanciaAlcanzada = 0;
  /// The obstacles, the planes, the signs, the particles and the newspaper frame.
  Curso curso;
  std::shared_ptr<gameplay::cUI> ui;
  HeroeVuelo bruvelo;
  platform::SpritePtr salpicadura;
  platform::TimerId temporizador;
  std::shared_ptr<gameplay::cResultados> resultados;
  std::shared_ptr<gameplay::cPopUp> popup;

  ControlVuelo control;
  Horizonte horizonte;

  /// The main step's fuel callback: true while fuel remains, false on the change that empties the
  /// tank, nothing once it is dry or the level is over.
  std::optional<bool> fGasolina(double incremento);

 private:
  cCohete_2() = default;
  void fAtributos();
  void fCargar_Nivel();
  void fCargar_Personajes();
  void fLogica_MiniJuego();

  void fPasoPrincipal();
  /// The pause and resume edges: the engine loops, the ambience and the signs.
  void fPausarBucles(bool pausar);
  void fControlVuelo();
  void fEstela();
  void fColisiones();
  void fCapas();
  void fVelocidad();
  bool fTocar(const platform::TouchEvent& e);

  gameplay::AccionesMiniJuego fAcciones();
  void fBruveloAccion(gameplay::Accion accion);
  void fPlumasExplosion();
  void fRecomenzar();
  void fFinal();

  void fDestructorClase_final(bool aMenu, bool inmediato);
  void fRetirarEscena();

  platform::HandlerId fRegistrar(std::function<void()> fn);

  core::Vida<cCohete_2> m_vida{*this};
  std::vector<platform::HandlerId> m_manejadores;
  platform::ListenerId m_toque;
  platform::HandlerId m_final;
  bool m_pausado = false;
  bool m_esperandoFinal = false;
  bool m_terminado = false;
  /// A trail sprite and its horizontal step a frame.
  struct Estela {
    platform::SpritePtr sprite;
    double paso = 0;
  };
  std::vector<std::shared_ptr<Estela>> m_estela;
};

}  // namespace minigames
