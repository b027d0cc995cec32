#pragma once
// The obstacles of a running course: one record per level item, which is a plain record while the
// obstacle is off screen and gains a view (its display group) while it is on screen. The live list
// `obstaculos` is what the steps place and spawn every frame; the base list `obstaculosBD` keeps every
// obstacle's starting values, at the same positions, and is never displayed.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Sound.hpp"
#include "platform/display/Display.hpp"

namespace gameplay {

/// An obstacle's special role, read once from its `tipoObjeto` when the lists are built. A role the
/// data names that none of these is `Otro`, which acts as no role.
enum class Papel {
  Ninguno,       ///< a plain obstacle: no `tipoObjeto`
  Secuencia,     ///< "secuencia": switches between two states by its pattern
  Disparador,    ///< "disparador": a trigger
  Asociado,      ///< "asociado": falls a set time after its trigger has fired
  SombraObjeto,  ///< "sombra_objeto": the shadow of an associated object
  Escalera,      ///< "escalera": shakes before its associated object falls
  Otro,
};
Papel fPapel(std::string_view tipoObjeto);

/// What touching an obstacle does, read once from its `jostia` when the lists are built. A kind the
/// data names that none of these is `Otro`, which blocks as "colision" does.
enum class Golpe {
  Ninguno,           ///< "": touching it does nothing
  Colision,          ///< "colision": a blocking hit
  Muerte,            ///< "muerte": a hit whatever the fuel gauge holds
  Puntos,            ///< "puntos": a pickup
  Caida,             ///< "caida": a hole; met on the ground the world brakes first
  CaidaInstantanea,  ///< "caida_instantanea": a hole that swallows at once
  Disparador,        ///< "disparador": the trigger's rectangle
  Otro,
};
Golpe fGolpe(std::string_view jostia);
/// The holes and the trigger: drawn as an invisible rectangle.
bool fEsInvisible(Golpe g);
/// "caida" and "caida_instantanea".
bool fEsAgujero(Golpe g);

/// Where an obstacle stands (the game's `exist`).
enum class Existencia {
  Fuera,       ///< 0: off screen, a plain record
  EnPantalla,  ///< 1: on screen, a display group
  Apartado,    ///< 2: on screen but out of play: the finish post, or a pickup the hero has collected
};

/// An item's scale (`tamx`, `tamy`); absent values mean unscaled. Shared by the live and base records.
struct Escala {
  std::optional<double> x, y;
};

/// What the change animation of a sequence obstacle keeps on its sprite.
struct AnimacionSecuencia {
  std::optional<int> destino;  ///< the frame the current change ends on; none before the first change
  bool reversa = false;        ///< the change runs from the last frame back to frame 1
  bool animandose = false;
  double countAnimSecuencia = 0;
  double esperaAnimSecuencia = 0;  ///< frames between two frames of the change (may be fractional)
};

/// An obstacle on screen: its display group with, in order, the visual (a sprite, or for holes and
/// triggers an invisible rectangle), the hitbox when the type has one, and a window's figure. Made by
/// the obstacle step when the obstacle spawns, removed when it despawns or when the minigame that owns
/// the list tears down.
struct VistaObstaculo {
  platform::GroupPtr grupo;
  platform::NodePtr visual;    ///< child 1
  platform::SpritePtr sprite;  ///< the visual when it is a sprite
  platform::RectPtr hitbox;    ///< child 2, when `mw` is not 0
  platform::SpritePtr figura;  ///< a window's neighbour or broken pane
  AnimacionSecuencia anim;
  platform::HandlerId animador;  ///< the change animator, once it has one
  platform::ListenerId evento;   ///< a window's touch handler
};

/// One obstacle. Positions are the top-left corner: in the base list along the course, in the live
/// list on screen (the obstacle step rewrites `x` every frame). While the view exists its group
/// stands at `x`, `y`: whoever moves the record outside the steps calls `fColocar`.
struct Obstaculo {
  std::string tipo;        ///< the kind; a "moneda_lenta" item becomes "moneda"
  std::string tipoObjeto;  ///< special role, or ""; the steps read `papel`
  Papel papel = Papel::Ninguno;
  platform::SetPtr clase;
  double x = 0, y = 0;
  int z = 0;  ///< the draw layer (the item's `capa`)
  double ancho = 0, alto = 0;
  double mw = 0, mh = 0, mx = 0, my = 0;
  std::shared_ptr<const Escala> escala;
  Existencia exist = Existencia::Fuera;
  double empuje = 0;
  double desfase = 0;  ///< accumulated push offset; survives a despawn
  std::string jostia;  ///< the collision kind; the steps read `golpe`
  Golpe golpe = Golpe::Ninguno;
  double puntos = 0;
  std::string muerte;
  double espera = 0;
  std::optional<int> salidas;
  double count = 0;
  double angulo = 0;
  int cambio = 0;
  int onda = 1;     ///< 1 to 5, a cloud's bobbing speed
  int sinOcos = 1;  ///< 1 or 2, a cloud's wave
  bool rotado = false;
  platform::SoundPtr sonido;
  platform::SoundPtr muerteSonido;
  std::shared_ptr<const std::vector<platform::SoundPtr>> sonidoPaseo;

  // "secuencia"
  std::shared_ptr<const std::vector<std::string>> secuencia;  ///< one "0" or "1" a period
  double esperaSecuencia = 0;
  double countSecuencia = 0;
  int indiceSecuencia = 1;
  double frames = 0;
  // "disparador"
  bool disparado = false;
  int indDisparador = 0;
  // "asociado"
  int disparadorAsociado = 0;
  double esperaDisparo = 0;  ///< frames from the trigger to the fall
  double countDisparo = 0;
  bool sombraActiva = false;  ///< in the base list: true in the last 30 frames before the fall
  int cayendo = 0;            ///< 0 waiting, 1 falling, 2 landed
  // "sombra_objeto", "escalera"
  int indObjeto = 0;

  bool pulsado = false;          ///< a window that has been touched
  bool secuenciaEvento = false;  ///< the change animator has been registered for this group

  std::shared_ptr<VistaObstaculo> vista;  ///< present while on screen

  /// The current sequence character ("0" or "1"), or "" when the obstacle has no pattern.
  std::string fPasoSecuencia() const;
  /// The group's width (the extent of its children); 0 off screen.
  double fAnchoGrupo() const;
  double fAltoGrupo() const;
  /// Puts the group at the record's `x`, `y`.
  void fColocar() const;
};

/// The live list, positions from 1 as the game counts them.
class Obstaculos {
 public:
  std::vector<Obstaculo> lista;

  int size() const { return static_cast<int>(lista.size()); }
  Obstaculo& en(int posicion) { return lista.at(static_cast<std::size_t>(posicion) - 1); }
  const Obstaculo& en(int posicion) const { return lista.at(static_cast<std::size_t>(posicion) - 1); }

  /// Who this list is: the collision step forgets what it remembers of another list.
  const platform::Lifetime& identidad() const { return m_identidad; }

 private:
  platform::Lifetime m_identidad = platform::makeLifetime();
};

/// The base list, with the lookups of the triggered objects and what the obstacle step keeps of the
/// level between frames.
class ObstaculosBD {
 public:
  std::vector<Obstaculo> lista;
  std::vector<int> disparadores;  ///< positions of the triggers, at their number (from 1)
  std::vector<int> asociados;     ///< positions of the associated objects, by `disparadorAsociado`

  int size() const { return static_cast<int>(lista.size()); }
  Obstaculo& en(int posicion) { return lista.at(static_cast<std::size_t>(posicion) - 1); }
  const Obstaculo& en(int posicion) const { return lista.at(static_cast<std::size_t>(posicion) - 1); }
  /// The trigger of that number, or nothing.
  Obstaculo* fDisparador(int numero);
  /// The associated object at that position of `asociados` (from 1), or nothing.
  Obstaculo* fAsociado(int indice);

  /// The level's ending, decided once: the finish started, or the lives ran out.
  bool finalIniciado = false;
  bool vidasGastadas = false;
  platform::TimerId temporizadorReinicio;  ///< the 500 ms restart after a mishap
  platform::TimerId temporizadorFinal;     ///< the 3000 ms from the finish post to the results
};

}  // namespace gameplay
