#pragma once
// The runner's pure rules over plain numbers: the jump arc and which touches jump, the footsteps and
// the policeman's steps and whistles, the jumping fish, the octopus's lunge, the mishaps' fades and
// the hit's dazed poses. The runner (cCorrer) applies them to its sprites; the tests read them as
// tables.

#include <optional>
#include <string>

#include "gameplay/EstadoProta.hpp"
#include "gameplay/Obstaculo.hpp"

namespace minigames::reglas {

// --- the jump -------------------------------------------------------------------------------------

/// One arc: a step counter from -300 growing by 20 a frame, a lift from 20 shrinking by 4/3 a frame.
struct ArcoSalto {
  double paso = -300;
  double impulso = 20;
};
/// What one arc frame does.
struct PasoArco {
  double subida = 0;    ///< px the hero moves up (negative: down)
  bool arriba = false;  ///< the 8th frame: "salto_arriba" starts
  bool bajada = false;  ///< the 24th frame: the fall of the jump begins, "salto_bajada"
};
PasoArco fPasoArco(ArcoSalto& arco);
/// Still rising: a second touch now is a double jump (frames 1 to 14).
bool fSubiendo(const ArcoSalto& arco);
/// The landing test: the hero has come 10 px or more below the ground height.
bool fAterriza(double y, double suelo);
/// The height above the ground after k frames of one arc: 20k - 2k(k + 1) / 3.
double fAlturaArco(int k);

/// What a touch of phase "began" does, by the hero's state: nothing (refused), a first jump, a double
/// jump, or, while a first jump falls, only the count (`saltando` becomes 2 and no touch counts until
/// the landing).
enum class Salto { Nada, Primero, Doble, Cuenta };
struct EstadoSalto {
  bool pulsacion = false, run = false;
  gameplay::VueltaAtras vueltaAtras = gameplay::VueltaAtras::Jugando;
  bool poderSaltar = true;
  int saltando = 0;
  bool final = false;
  int jostiandose = 0;
  bool subiendo = false;  ///< the arc under way is still rising
};
/// The jump touch's gate: nothing unless every condition holds; then by `saltando` before the touch,
/// which the caller raises by 1 for anything but `Nada`.
Salto fSalto(const EstadoSalto& e);

// --- footsteps and the policeman ----------------------------------------------------------------------

/// The hero's footsteps: a step every 10 frames on the ground, the first at once after a landing.
/// Gives whether a step sounds this frame.
bool fPasoPisadas(int& cuenta, bool enSuelo);

/// The policeman's steps (every 9 frames) and whistles (at the call limit, then a new limit).
struct PasosPoli {
  int pasos = 0;
  int llamadas = 0;
  int limite = 40;
};
struct SonidosPoli {
  bool paso = false;
  bool silbato = false;  ///< the caller draws the next limit, 40 to 100
};
/// One running frame with the policeman visible; `sonando` false puts both counts back to 0.
SonidosPoli fPasoPoli(PasosPoli& p, bool sonando);

// --- the fish ----------------------------------------------------------------------------------------

/// What one frame of a fish's cycle asks of its sprite and group.
struct PasoPez {
  bool mostrar = false;
  bool ocultar = false;
  std::optional<double> rotacion;
  bool coleteo = false;  ///< play "pez_coleteo"; its end sets `count` back to -1 and shows "pez"
};
/// One frame of the fish `o` (`count` 0 and up waiting, -1 leaping, -2 starting the flap, -3 flapping).
/// Off screen (not `EnPantalla`) the fish has no sprite: it waits for nothing, skips the flap and finishes
/// its leap on the record, and nothing is asked of a sprite.
PasoPez fPasoPez(gameplay::Obstaculo& o);

// --- the octopus -------------------------------------------------------------------------------------

/// One lunge step of the big octopus or its water: x by 10 x sin(angulo2), angulo2 10 degrees on; the
/// step that passes 360 brings angulo2 to 0 and does not move.
void fLatigazo(double& x, double& angulo2);

// --- the mishaps -------------------------------------------------------------------------------------

/// The row's switches of a fall into a hole (`FilaCorrer::caida`).
struct FilaCaida {
  bool gorra;               ///< the hero's cap flies off, spins down and drops (rows 1 to 3)
  double fundido;           ///< the alpha the falling hero loses a frame: 0.5 on rows 3 and 4, else 0.1
  const char* salpicadura;  ///< the splash's sound once he has left the screen (rows 1 and 2), or none
};
/// What a fall moves, as plain numbers: the hero's group, and the cap once it flies.
struct Figura {
  double x = 0, y = 0;
  double xScale = 1, yScale = 1;
  double alpha = 1;
  double rotation = 0;
};
/// A fall's counters from its first frame, and the cap.
struct Caida {
  int fotogramas = 0;
  double giro = 50;      ///< the cap's spin, degrees a frame; 0 once it has run out
  double velocidad = 1;  ///< the hero's drop, px a frame; it triples every frame
  bool salpicado = false;
  std::optional<Figura> gorra;
};
/// What one running frame of a fall asks of the runner besides the numbers it moves.
struct PasoCaida {
  bool empieza = false;  ///< the first frame: "agujero_estirado", the hole's sound, and the cap's sprite
  bool salpica = false;  ///< the hero has left the screen: the splash and its sound, once
  bool humo = false;     ///< the cap's spin has run out: two puffs of smoke leave the cap
  /// The fall is over for the hero: `jostiandose` 0, `caida` false, the hero hidden; on rows with a cap
  /// he also goes back to his safe x with his shadow hidden, while the cap drops on.
  bool finHeroe = false;
  /// The fall's handler goes, with the cap; on rows without one the rewind loop sounds again.
  bool fin = false;
};
/// One running frame of a fall on a row with the switches `fila`: the hero (group `heroe`, `altura` high
/// before the stretch) drops ever faster while his y, less half of what the stretch adds, stays within
/// `alto`, narrowing by 0.1 (and 1 px right) to 0.2, stretching by 0.1 to 2 and fading; once he has left
/// the screen the cap's spin falls by 0.68 a frame to 0, and then the cap drops 100 px a frame, moving
/// on with the ground (`velocidadSuelo`) once it is below `alto` - 250. `enPercance`: the hero's mishap
/// still plays. On a row without a cap the fall ends as soon as the hero has left the screen.
PasoCaida fPasoCaida(Caida& c, const FilaCaida& fila, Figura& heroe, double altura, double alto,
                     double velocidadSuelo, bool enPercance);

/// A fade by `paso` a frame: the new alpha, or nothing on the frame it would fall below 0.
std::optional<double> fFundido(double alpha, double paso);

/// The dazed pose of the hit's stage two at its n-th pose (1 to 10): "caida_pestañeo_1" or "_3".
const char* fPoseAturdido(int n, int fila);

}  // namespace minigames::reglas
