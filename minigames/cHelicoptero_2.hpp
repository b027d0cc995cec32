#pragma once
// The helicopter flight: Bruvelo flies a helicopter over the sea from the start post to the finish
// post, past clouds, ducks and coins. A finger held anywhere climbs, a release sinks; the fuel gauge
// is the helicopter's hit points (three ducks absorbed, the fourth a crash), and a fall into the sea
// or a crash costs a life and rewinds the world to the last post. No card of this edition starts it.
//
// Built through the screen table (`cHelicoptero_2`) and kept in the match object's `miniJuego`, which
// hands it the pause menu's and the obstacle step's endings. Frame handlers run in the order of their
// registration: the sign raise and the particle step (their generators), the interface's title fade,
// the scroller; from the start of play the main step and the layering pass; then the crash's two
// stages as they come. Everything registered for play is under `m_vida`, which the teardown resets at
// once; the splashes' ends live under `m_vidaEscena` until the final cover is opaque.
//
// The hero's sheet has no key in this edition's registry: without the set `helicoptero` the rotor,
// the pilot and the body draw nothing (one log line at the build) and the flight plays on as before.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Vida.hpp"
#include "core/cGraficos.hpp"
#include "core/cSonidos.hpp"
#include "gameplay/AccionesMiniJuego.hpp"
#include "gameplay/DatosNivel.hpp"
#include "gameplay/EstadoProta.hpp"
#include "gameplay/MiniJuego.hpp"
#include "gameplay/cPopUp.hpp"
#include "gameplay/cResultados.hpp"
#include "gameplay/cUI.hpp"
#include "minigames/ReglasHelicoptero.hpp"
#include "minigames/comun/MiniJuegoCurso.hpp"
#include "platform/Types.hpp"

namespace minigames {

/// The helicopter as the steps see it, with its own parts: a group of the rotor, the pilot, the body
/// and, last, the 100 x 90 hitbox (a blue rectangle at zero opacity, placed by its top-left corner).
struct HeroeHelicoptero : gameplay::EstadoProta {
  platform::SpritePtr rotor, piloto, cuerpo;
  platform::RectPtr hitbox;
  /// Where the rotor, the pilot and the body stand in the group when they are whole.
  struct Base {
    double x = 0, y = 0;
  };
  Base rotorBase, pilotoBase, cuerpoBase;
  platform::Point coordsExplosion{0, 0};
  bool porDetras = true;
  platform::Channel ost;  ///< the ambience: the helicopter keeps its music here, not in the bank
};

class cHelicoptero_2 : public gameplay::MiniJuego, public std::enable_shared_from_this<cHelicoptero_2> {
 public:
  /// Builds the flight on row `nivel` (only row 1 has a hero position and planes) as card
  /// `nivelReal` at difficulty `dificultad` (1 to 3), shows its intro and returns it. A row or a
  /// course that cannot be built logs a line, keeps nothing and sends the player back to the level
  /// cards on `nivelReal`.
  static std::shared_ptr<cHelicoptero_2> nuevo(int nivel, int nivelReal, int dificultad);
  ~cHelicoptero_2() override;

  /// Stops play and decides what follows: the results ("pasado" passed, no reason not passed), game
  /// over ("no pasado"), or the main menu at once (any other). The sound loops keep sounding and the
  /// planes keep moving until the final cover. Only the first ending counts.
  bool fDestructorClase(gameplay::Motivo motivo, std::optional<int> modo = std::nullopt) override;
  /// The results' and the game-over panel's exit: stops the loops for good and raises the final
  /// cover, under which the scene goes; `Motivo::Ninguno` (the results) leads to the level cards,
  /// any other to the main menu.
  void fDestructorClase_final(gameplay::Motivo motivo);

  /// The start of play: the intro panel's exit.
  void fPopUp();
  /// The touch handler (every touch on the screen): a finger down climbs, a release sinks.
  void fToque(const platform::TouchEvent& e);
  /// The mishap callback: "agua" the splash into the sea, "colision" the staged crash; x, y place the
  /// crash's explosion.
  void fBruveloAccion(gameplay::Accion accion, double x, double y);
  /// true: the 500 ms restart timer fired, the rewind starts; false: the post has come back, respawn.
  void fRecomenzar(bool evento);
  /// The collision step's fuel change: true while the gauge is not empty afterwards.
  std::optional<bool> fGasolina(double incremento);
  /// A burst of feathers at the helicopter, after a duck the gauge absorbed.
  void fPlumasExplosion();

  /// Whether the row could be built; a refused row has nothing else.
  bool construido = false;

  core::BancoSonidos* sonidos = nullptr;
  std::shared_ptr<core::TablaSprites> sprites;
  std::shared_ptr<core::cGraficos> spritesBase;
  int nivel = 1, nivelReal = 8, dificultad = 2;
  std::array<std::string, 2> niveles{"helicoptero", ""};  ///< level keys; only the first is used
  std::string carteles;                                   ///< the opening sign of the row
  int idActual = 0;
  int vidas = 3;  ///< the main step's lives count, as the collision steps leave it
  double penalizacion = 1500;
  /// Row 1's hero x, a value nothing reads, and the hitbox's offset.
  std::array<double, 4> posicionD{245, 200, -20, -70};
  gameplay::DatosNivel datos;

  /// The obstacles, the planes, the signs, the particles and the newspaper frame.
  Curso curso;
  std::shared_ptr<gameplay::cUI> ui;
  HeroeHelicoptero bruvelo;
  platform::SpritePtr salpicadura;  ///< the splash or the crash's smoke on screen
  platform::GroupPtr flash;         ///< the crash's white flash, with its explosion
  platform::SpritePtr flashSprite;
  platform::TimerId temporizador;                     ///< the 50 ms before the sea splash shows
  std::shared_ptr<gameplay::cPopUp> popup;            ///< the intro, or the game-over panel
  std::shared_ptr<gameplay::cResultados> resultados;  ///< the results panel

  helicoptero::Vuelo vuelo;
  double volumenRapido = 0;  ///< the fast engine loop's volume as last set
  bool pausado = false;      ///< the main step's paused mark
  bool terminado = false;
  bool cerrando = false;

 private:
  cHelicoptero_2() = default;

  bool fAtributos();
  bool fCargar_Nivel();
  void fCargar_Personajes();
  void fCrearHeroe();
  void fBucles();
  void fLogica_MiniJuego();
  void fAbandonar();
  void fCrearPlanos();

  gameplay::AccionesMiniJuego fAcciones();
  void fPasoPrincipal();
  void fPasoObstaculos();
  void fPasoVuelo();
  void fPasoColisiones();
  void fPausa();
  void fReanudar();
  void fCapas();
  void fFinRespawn();
  void fRetirarEscena();

  // The mishaps.
  void fAgua();
  void fColision(double x, double y);
  void fChoqueEtapaUno();
  void fChoqueEtapaDos();
  void fEtapa();
  void fFinPercance();
  /// One frame of the crashed `pieza`'s fall; on the water line a splash `dx` px on, which hides it at
  /// its first frame and runs `alFinal` at its end. True once it has landed.
  bool fCaerAlAgua(const platform::SpritePtr& pieza, double dx, std::function<void()> alFinal);
  /// A splash (or the smoke) held in `salpicadura`: `alPrimero` at its first new frame, `alFinal` at
  /// its end (once the sprite has gone; the slot is let go only if it still holds this one).
  platform::SpritePtr fSalpicadura(const char* campo, const char* secuencia, double x, double y,
                                   std::function<void()> alPrimero, std::function<void()> alFinal);
  void fHumo(double x, double y, int num, double dispersion, double anguloInicial, double incremento,
             double multi, double escala, double velocidad);
  void fHumos(double x, double y);
  void fSonar(const core::Efecto& e);
  /// The opening and respawn signs: fading in letter by letter at the screen's centre.
  void fLetrero(const std::string& texto);

  core::Vida<cHelicoptero_2> m_vida{*this};
  core::Vida<cHelicoptero_2> m_vidaEscena{*this};
  platform::ListenerId m_toque;
  platform::HandlerId m_paso, m_capas, m_choque;
  platform::TweenId m_respawn;
  bool m_conHeroe = true;            ///< the set `helicoptero` was there at the build
  bool m_rebobinadoEnPausa = false;  ///< the pause edge paused a sounding rewind loop
  // The crash's counters.
  int m_fotogramas = 0;
  int m_etapa = 0;
  double m_pasoCaida = 1;
  std::unique_ptr<core::BancoSonidos> m_bancoVacio;  ///< when the game has no sound bank
};

}  // namespace minigames
