#pragma once
// The hunt's rules over plain numbers, apart from its sprites: the difficulty table, the spawner that
// shakes a weed and launches a target out of it, the side a target flies to, a target's steering,
// growth and leaving of the field, and the aim sectors of a shot. The scene (cDisparos) calls them
// and moves its sprites by what they give back.

#include <functional>

namespace minigames {

/// One difficulty's entries of the hunt's lists.
struct DificultadCaza {
  int terodactilos;    ///< pterodactyls a round asks for
  int patos;           ///< the duck allowance: the ducks counter starts at it
  int porcentaje;      ///< ducks in each wave of ten launches
  int reinicioOleada;  ///< the wave counter's restart value
  int intervalo;       ///< frames counted before a weed shakes
  double velocidad;    ///< the targets' speed, px a frame
};

/// The entries of difficulty 1, 2 or 3 (any other number the nearest of them).
DificultadCaza fDificultadCaza(int dificultad);

constexpr int kLanzamientosOleada = 10;  ///< launches in a wave
constexpr int kSacudidas = 5;            ///< the shake counter's end value
constexpr int kMinimoHierbajos = 3;      ///< a row shorter than this never shakes

/// A whole number drawn from a to b, both included.
using Azar = std::function<int(int a, int b)>;

/// The spawner's state, kept for the whole hunt.
struct Lanzador {
  int oleada = 0;    ///< launches in the current wave (then the count towards its restart)
  int sacudida = 0;  ///< the shake counter: 0 no weed shakes
  int espera = 0;    ///< frames counted since the last launch
  int mezclaTerodactilos = 0, mezclaPatos = 0;  ///< still to launch in this wave
  int hierbajo = 0;                             ///< the shaking weed's place in the row, from 1; 0 none
  double xSecur = 0;                            ///< its x before it shook
  double angulo = 0;                            ///< its wobble's phase
};

/// What one spawner step asks of the scene.
struct PasoLanzador {
  int empiezaSacudida = 0;  ///< a weed starts to shake (its sound plays): its place in the row
  bool mueveHierbajo = false;
  double xHierbajo = 0;  ///< with `mueveHierbajo`: the shaking weed's new x
  int lanza = 0;         ///< a target leaps out of the weed `hierbajo`: 1 a pterodactyl, 2 a duck
};

/// One running frame of the spawner. `numHierbajos` is the row's length and `xHierbajo(n)` the x
/// of its n-th weed; `azar` draws the weed and the kind. A row of fewer than three weeds never
/// shakes, so it never launches.
PasoLanzador fPasoLanzador(Lanzador& l, const DificultadCaza& d, int numHierbajos,
                           const std::function<double(int)>& xHierbajo, const Azar& azar);

/// The spawner back at the start of a wave; the weed that was shaking, if any, back at its `xSecur`
/// (its place in the row, and that x, are given back; 0 when none shook).
struct ReinicioLanzador {
  int hierbajo = 0;
  double xSecur = 0;
};
ReinicioLanzador fReiniciarLanzador(Lanzador& l);

/// The side a target flies to: rightward (1) from a weed left of a third of the screen, leftward (2)
/// from one right of two thirds, the drawn side in between.
int fLadoObjetivo(double xHierbajo, int ladoSorteado, double ancho);

/// A target's flight, as it is kept beside its sprite.
struct VueloObjetivo {
  int id = 1;       ///< 1 a pterodactyl, 2 a duck, 3 a duck that has been hit
  int idBala = -1;  ///< the last shot that hit it
  int lado = 1;     ///< 1 rightward (drawn mirrored), 2 leftward
  int cambioSentido = 0;
  double cambioAltura = 200;  ///< its turn height, a screen y
  bool saliendo = true;       ///< still growing out of its weed
  double velocidad = 2;
  double increX = 0, increY = 0;
  int tiempoVida = 0, tiempoEspera = 5;
  double picado = 0;  ///< a shot pterodactyl's splash height; -1 once it has splashed
  int count = 0;      ///< frames a shot pterodactyl has hung in the air
  double grados = 0;  ///< the angle of its first motion, from the vertical
};

/// Its first motion: `velocidad` along a whole angle drawn from a to b (from the vertical), up the
/// screen, leftward for `lado` 2.
void fRecalcularDesplazamiento(VueloObjetivo& o, int a, int b);

/// One frame of steering at the target's screen y: every `tiempoEspera` frames the motion changes
/// by its flight pattern.
void fRumbo(VueloObjetivo& o, double y);

/// One frame of growth out of the weed: the scales grow by 0.02 in size below full size; on the first
/// frame at full size while `saliendo`, they become exactly 1 (x -1 for `lado` 1). Gives back
/// whether the scales changed.
bool fCrecer(VueloObjetivo& o, double& xScale, double& yScale);

/// Whether a target of frame size w x h at (x, y) has left the field.
bool fFueraDelCampo(double x, double y, double w, double h, double ancho, double alto);

constexpr int kFramesColgado = 20;  ///< frames a shot pterodactyl hangs before it falls
constexpr double kCaida = 15;       ///< px a frame it falls

/// The aim sector of the angle (degrees, -180 to 180, from the hero's centre to the touch against
/// the horizontal): 1 below his level or low on his left, 5 steep on his left and anywhere above him
/// on his right; exactly 0 (level on his right, or on him) also 5.
int fSectorDisparo(double angulo);

/// Where the gun smoke of a sector goes: offset from the hero's centre and rotation.
struct HumoSector {
  double dx, dy, rotacion;
};
HumoSector fHumoSector(int sector);

}  // namespace minigames
