#pragma once
// The hunt, which no card of this edition starts: one still screen by a pond. Pterodactyls and ducks
// leap out of a row of weeds; the player shoots by touching the screen, must have shot the round's
// pterodactyls when its 60-second clock reads "00", and must spare the ducks. A lost round costs a
// life and, while lives remain, the next round starts after a short wait; the hunt ends in the
// results or in game over through the match object held in `partida`.
//
// Built through the screen table as the match object builds a minigame, and kept in the match's
// `miniJuego`. Its frame handlers run in the order of their registration: the sign raise, the
// particles and the interface's title fade (made at the build), the fish, then the main step (spawner,
// targets and shots, layering, dog); the clock is a one-second timer re-armed at every tick. Every
// handler, timer, listener and sprite event is under the hunt's own token.
//
// It draws from the sprite set `disparos` (scenery, hero, dog and the interface's hunt icons), which no
// key of the registry loads: without it those draw nothing, with one log line. It plays its effects
// from the sound bank's category `caza`, which the bank does not have: without it they play nothing.

#include <memory>
#include <optional>
#include <vector>

#include "core/Vida.hpp"
#include "core/cGraficos.hpp"
#include "core/cSonidos.hpp"
#include "gameplay/MiniJuego.hpp"
#include "gameplay/cCartel.hpp"
#include "gameplay/cParticulas.hpp"
#include "gameplay/cPopUp.hpp"
#include "gameplay/cResultados.hpp"
#include "gameplay/cScroll.hpp"
#include "gameplay/cUI.hpp"
#include "minigames/PezDisparos.hpp"
#include "minigames/ReglasDisparos.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace minigames {

/// The hunt's effects, by the keys of the bank's category `caza`.
struct SonidosCaza {
  core::Efecto hierbajo, escopeta_disparo, escopeta_cargar, grito_pato, grito_pterodactilo, salpicon, pez;
  core::ListaEfectos ladrido;
};

/// The shot record: one shot at a time.
struct Disparo {
  double ancho = 60, alto = 60;  ///< the hit square
  double x = 0, y = 0;           ///< the touched point
  int ok = 0;         ///< 0 none, 1 touch taken, 2 aiming, 3 and 4 firing, 5 recoil, 6 lowering, 7 clean-up
  int sector = 0;     ///< the aim sector, 1 to 5
  int count = 0;      ///< frames of states 5 and 6
  int id = 0;         ///< the shot's number, from 1
  int num = 0;        ///< the barrel: 1, 2, 1, 2 ...
  int fotograma = 0;  ///< the frame the lowering gun shows (as the hero's sprite shows it)
  platform::RectPtr areaColision;  ///< the hit square while the shot lasts
};

struct HeroeDisparos {
  platform::SpritePtr sprite;
  bool reinicio = false;             ///< from a round's end to the end of its restart wait: the clock stops
  platform::SpritePtr humo;          ///< the gun smoke, from the firing to its end or the clean-up
  platform::ListenerId finApuntado;  ///< the aim's end, while `ok` is 2
};

struct PerroDisparos {
  platform::SpritePtr sprite;
  int espera = 100;  ///< frames to the next bark
  int count = 0;
  int ladridos = 0;  ///< which bark, 1 to 3
  platform::SpritePtr cola;
  platform::ListenerId finLadrido;  ///< the bark's end, while the tail is hidden
};

struct HierbajoDisparos {
  platform::SpritePtr sprite;  ///< its x is its left edge, its y its vertical centre
};

struct DecoradoDisparos {
  platform::GroupPtr grupo;  ///< the large flower, the small flower, the island, the basket
  struct Hierbajos {
    platform::GroupPtr grupo;
    int sacudidas = kSacudidas;
    std::vector<HierbajoDisparos> lista;  ///< in the row's order, as the group's children
  } hierbajos;
};

/// A live target: its sprite in `objetivos`, its hit rectangle on the stage, its flight.
struct ObjetivoDisparos {
  platform::SpritePtr sprite;
  platform::RectPtr areaColision;  ///< half the frame's size, centred on it, moving with it
  VueloObjetivo vuelo;
};

class cDisparos : public gameplay::MiniJuego, public std::enable_shared_from_this<cDisparos> {
 public:
  /// Builds the scene and shows the intro; play starts at the intro's exit. `nivel` 1 gives the
  /// scene its planes; `nivelReal` is the card; `dificultad` 1, 2 or 3.
  static std::shared_ptr<cDisparos> nuevo(int nivel, int nivelReal, int dificultad);
  cDisparos() = default;

  /// The start of play, the intro's exit.
  void fPopUp();
  /// "pasado" or no reason: the results; "no pasado": game over; anything else: straight to the
  /// final teardown. Only the first ending is taken. Gives false: nothing follows at once.
  bool fDestructorClase(gameplay::Motivo motivo, std::optional<int> modo = std::nullopt) override;
  /// The exit of the end panels: the cover, the removal of everything, the next screen (the main menu
  /// with a reason, the level cards without).
  void fDestructorClase_final(gameplay::Motivo motivo);

  core::BancoSonidos* sonidos = nullptr;
  std::optional<SonidosCaza> caza;  ///< the bank has no `caza`: absent in this edition
  std::shared_ptr<core::TablaSprites> sprites;
  std::shared_ptr<core::cGraficos> spritesBase;
  int nivel = 1, nivelReal = 1, vidas = 3;
  DificultadCaza dificultad{};
  int tiempoPartida = 60;

  Disparo disparo;
  HeroeDisparos bruvelo;
  PerroDisparos perro;
  std::shared_ptr<PezDisparos> pez;
  DecoradoDisparos decorado;
  platform::GroupPtr objetivos;
  std::vector<ObjetivoDisparos> listaObjetivos;   ///< in the target group's order
  std::vector<platform::SpritePtr> salpicaduras;  ///< the splashes still playing
  Lanzador lanzador;

  std::shared_ptr<gameplay::cUI> ui;
  std::shared_ptr<gameplay::cScroll> scrolls;
  platform::ImagePtr fondoPeriodico;
  std::shared_ptr<gameplay::cCartel> cartel;
  std::shared_ptr<gameplay::cParticulas> particulas;
  std::shared_ptr<gameplay::cPopUp> popup;  ///< the intro, then the game-over panel
  std::shared_ptr<gameplay::cResultados> resultados;
  platform::TimerId tiempo;  ///< the clock

  int esperaReinicio = 0;  ///< running frames counted by the restart wait

 private:
  void fAtributos(int nivelArg, int nivelRealArg);
  void fCargarEscenario(int dificultadArg);
  void fCrear_Planos_Scroll();
  void fCrear_Escenario();
  void fCrearHierbajos();

  void fReloj();
  void fPasoPrincipal();
  void fCapas();
  void fPausarSprites(bool pausar);
  void fRegistrarJuego();
  void fQuitarJuego();

  void fPasoGenerador();
  void fLanzar(int tipo);
  /// The target step: the aim, every target's hit test and flight, the shot's states. False when a
  /// duck hit has spent the allowance and the frame goes no further.
  bool fPasoObjetivos();
  bool fImpacto(ObjetivoDisparos& o);
  /// A target's flight; false when it has gone (out of the field or into the pond).
  bool fVuelo(std::size_t i);
  void fQuitarObjetivo(std::size_t i);
  void fSalpicadura(double x, double y);
  void touch(const platform::TouchEvent& t);
  void fApuntar();
  void fDisparar();
  void fEstadosDisparo();
  void fQuitarHumo();
  void fPasoPerro();

  void fFinRonda();
  void fPatosAgotados();
  void fReinicio();
  void fPasoEspera();
  /// Ends the match through the match object in `partida`.
  void fTerminar(gameplay::Motivo motivo);
  void fRetirarTodo();
  void fEfecto(core::Efecto SonidosCaza::*clave);

  core::Vida<cDisparos> m_vida{*this};
  platform::HandlerId m_paso, m_espera;
  platform::ListenerId m_toque;
  bool m_pausado = false;
  bool m_terminado = false;
};

}  // namespace minigames
