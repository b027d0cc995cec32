#pragma once
// The side-scrolling runner: Bruvelo runs right through a level while an enemy chases him along the
// left of the screen; he jumps (and double-jumps) on a touch, collects coins and loses a life at each
// mishap, after which the world rewinds to the last checkpoint. One class serves the five level rows
// of ConfigNivelCorrer; rows 1 (the waterside of card 3, the octopus) and 3 (the prison of card 1, the
// policeman) play in this edition.
//
// Built by the match object through the screen table and kept in its `miniJuego`. Frame handlers run
// in the order of their registration: the sign raise and the particle step (their generators), the
// enemy's animator, the scroller; from the start of play the main step, the layering pass and the
// footsteps; then, as they come, each jump's arc and the mishaps' stages. Everything the runner
// registers for play is under `m_vida`, which its teardown resets at once; the octopus's animator and
// the splash's end live under `m_vidaEscena` until the final cover is opaque.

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
#include "minigames/ConfigNivelCorrer.hpp"
#include "minigames/ReglasCorrer.hpp"
#include "minigames/comun/MiniJuegoCurso.hpp"
#include "platform/Types.hpp"

namespace minigames {

/// The runner's hero: the steps' record with the runner's own fields. The group holds the sprite, then
/// the 40 x 120 hitbox (a blue rectangle at zero opacity), placed by its centre.
struct HeroeCorredor : gameplay::EstadoProta {
  platform::SpritePtr sprite;
  platform::RectPtr hitbox;
  double sombraXSecur = 0, sombraYSecur = 0;  ///< the shadow's own safe place
  bool saltandoEvento = false;                ///< a first jump (true) or a double jump (false)
  platform::Point coordsExplosion{0, 0};
};

/// A sprite of the octopus with its wave angles.
struct PiezaPulpo {
  platform::SpritePtr sprite;
  double angulo = 0;
  double angulo2 = 180;  ///< the lunge's, on the big octopus and its water
};

/// The enemy: the octopus's group of four sprites (row 1) or one sprite (the policeman), its shadow,
/// and the attack counters the octopus uses.
struct EnemigoCorredor {
  gameplay::Enemigos base;  ///< what the finish hides: the body and the shadow
  PiezaPulpo pulpoPeque, aguaPeque, pulpoGrande, aguaGrande;
  bool esPulpo = false;
  bool animadoPeque = false, animado = false;  ///< the end-of-sequence handlers are attached
  int esperaLatigazo = 35, countLatigazo = 0;
  int countAtaque = 0, esperaAtaque = 40;
  bool atacando = false;
  int animAnterior = 0;
  /// The sprites to play and pause: the four of the octopus, last child first, or the one.
  std::vector<platform::SpritePtr> fSprites() const;
};

class cCorrer : public gameplay::MiniJuego, public std::enable_shared_from_this<cCorrer> {
 public:
  /// Builds the runner on row `nivel` as card `nivelReal` at difficulty `dificultad` (1 to 3), shows
  /// its intro and returns it. A row whose course or hero cannot be built logs a line, builds nothing
  /// that stays and sends the player back to the level cards on `nivelReal`.
  static std::shared_ptr<cCorrer> nuevo(int nivel, int nivelReal, int dificultad);
  ~cCorrer() override;

  /// Stops play and decides what follows: the results ("pasado" passed, no reason not passed), game
  /// over ("no pasado"), or the main menu at once (any other). Only the first ending counts.
  bool fDestructorClase(gameplay::Motivo motivo, std::optional<int> modo = std::nullopt) override;
  /// The results' and the game-over panel's exit: lets the loops go and raises the final cover, under
  /// which the scene goes; `Motivo::Ninguno` (the results) leads to the level cards, any other to the
  /// main menu.
  void fDestructorClase_final(gameplay::Motivo motivo);

  /// The start of play: the intro panel's exit.
  void fPopUp();
  /// The mishap callback of the obstacle step and the collision step.
  void fBruveloAccion(gameplay::Accion accion);
  /// One frame of the jumping fish at that position of `obstaculos`.
  void fAnimPeces(int indice);
  /// true: the 500 ms restart timer fired, the rewind starts; false: the checkpoint has come back.
  void fRecomenzar(bool evento);
  /// The jump touch (every touch on the screen).
  void fToque(const platform::TouchEvent& e);

  /// Whether the row could be built; a refused row has nothing else.
  bool construido = false;

  const FilaCorrer* fila = nullptr;
  core::BancoSonidos* sonidos = nullptr;
  std::shared_ptr<core::TablaSprites> sprites;
  std::shared_ptr<core::cGraficos> spritesBase;
  int nivel = 1, nivelReal = 1, dificultad = 2;
  double penalizacion = 1500;
  int vidas = 3;  ///< the main step's lives count, as the collision steps leave it
  gameplay::DatosNivel datos;
  platform::Channel sonidoEnemigo;
  bool sonando = true;  ///< footsteps and enemy steps may sound

  /// The obstacles, the planes, the signs, the particles and the newspaper frame.
  Curso curso;
  std::shared_ptr<gameplay::cUI> ui;
  HeroeCorredor bruvelo;
  bool conEnemigo = false;
  EnemigoCorredor enemigos;
  platform::SpritePtr gorra;
  platform::SpritePtr salpicadura;
  platform::GroupPtr flash;
  platform::SpritePtr flashSprite;
  std::shared_ptr<gameplay::cPopUp> popup;            ///< the intro, or the game-over panel
  std::shared_ptr<gameplay::cResultados> resultados;  ///< the results panel

  // What the steps keep between frames.
  reglas::ArcoSalto arco;
  double alturaSuelo = 0;  ///< the ground height remembered at a first jump
  int pisadas = 0;
  reglas::PasosPoli pasosPoli;
  bool pausado = false;  ///< the main step's paused mark
  bool terminado = false;
  bool cerrando = false;

 private:
  cCorrer() = default;

  bool fAtributos();
  bool fCargar_Nivel();
  void fCargar_Personajes();
  void fCrearHeroe();
  void fCrearEnemigo();
  void fBucles();
  void fLogica_MiniJuego();
  void fAbandonar();

  gameplay::AccionesMiniJuego fAcciones();
  void fPasoObstaculos();
  void fPasoColisiones();
  void fPasoPrincipal();
  void fPausa();
  void fReanudar();
  void fCapas();
  void fPisadas();
  void fRegistrarToque();
  void fQuitarSalto();
  void fEmpezarArco();
  void fPasoArco();
  void fFinFundidoCheck();
  void fRetirarEscena();

  // The enemies and the fish.
  void fAnimarPulpo();
  void fFinPulpoGrande();
  void fFinPulpoPeque();
  void fPasoPoli();

  // The mishaps.
  void fComunPercance();
  void fCaida();
  void fPasoCaida();
  /// The splash once the falling hero has left the screen, on the rows by the water.
  void fSalpicar();
  void fHumoGorra();
  void fColision();
  void fGolpeEtapaUno();
  void fGolpeEtapaDos();
  void fFinGolpe();

  void fHumo(double x, double y, int num, double dispersion, double anguloInicial, double incremento,
             double escala, double velocidad, double multi = 3);
  /// A sign in the middle of the screen, `y` px off, whose letters fade in where they stand over
  /// `entrada` ms each, 30 ms apart, live `vida` ms and fade out over 500 ms, 10 ms apart.
  void fCartel(const std::string& texto, double y, double entrada, double vida);
  /// Pauses (true) or resumes the music and the ambience under the music option.
  void fMusica(bool pausar);
  /// Pauses (true) or resumes the enemy's loop under the effects option.
  void fPausarEnemigo(bool pausar);
  /// A tween of `nodo`'s alpha under the play token; `fin` runs at its end, unless play has ended.
  platform::TweenId fFundir(const platform::NodePtr& nodo, double alpha, double ms,
                            void (cCorrer::*fin)() = nullptr);
  void fSonar(const core::Efecto& e);
  void fSonar(const core::ListaEfectos& e);
  void fPisada();

  core::Vida<cCorrer> m_vida{*this};
  core::Vida<cCorrer> m_vidaEscena{*this};
  platform::ListenerId m_toque;
  platform::HandlerId m_arco;
  platform::HandlerId m_animEnemigo;
  platform::HandlerId m_percance;
  platform::TweenId m_fundidoHeroe, m_fundidoSombra;
  reglas::Caida m_caida;  ///< the fall's counters and the cap
  // The hit's counters.
  int m_fotogramas = 0;
  int m_poses = 0;
  std::unique_ptr<core::BancoSonidos> m_bancoVacio;  ///< when the game has no sound bank
};

}  // namespace minigames
