#pragma once
// The rules of the level cards' list: a strip turned -20 degrees that moves only along its slant,
// dragged with the finger, snapped from card to card, thrown into a glide by a quick second touch.
// Plain state and one run of the touch handler and of the step; the screen runs each of them ten
// times (once per card) and moves its list group to the state's place.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/Events.hpp"

namespace menus::lista {

inline constexpr double kArriba = 150;      ///< the list's highest y (card 1)
inline constexpr double kAbajo = -2390;     ///< the lowest snap point (card 10)
inline constexpr double kPendiente = 0.36;  ///< x moves this much for each pixel of y

/// The fields of the level-card screen that the motion keeps.
struct EstadoLista {
  double x = -80;
  double y = kArriba;
  int idSeleccion = 1;  ///< the card whose window holds y, or 0
  std::optional<std::int64_t> eventID;
  bool primerTouch = false;   ///< a gesture is open
  bool tocando = false;       ///< the finger of an ordinary gesture is down
  double desplazamiento = 0;  ///< finger y minus list y
  bool inicio2 = true;        ///< the drag of this gesture has not started
  bool movido = false;        ///< this gesture has dragged the list: no tap
  double touchAnt = 0;        ///< the clock at the last release, ms
  bool subir = false;         ///< pending direction: up, towards card 10
  bool bajar = false;         ///< pending direction: down, towards card 1
  std::string movAnt;         ///< "subir" or "bajar": the last release with vertical travel
  bool ajustar = false;       ///< a snap runs
  bool inicio = true;         ///< the next snap run picks its target
  double pos = kArriba;       ///< the snap's target
  double vel = 1;             ///< pixels of y per run
  bool desplazar = false;     ///< the finger of a glide touch is down
  bool desplazar2 = false;    ///< a glide runs
};

/// The list's place when the screen is built on `vinetaInicial` (any value but 2 to 10: card 1).
struct Lugar {
  double x, y;
};
Lugar fLugarInicial(int vinetaInicial);

/// The card whose selection window holds `y`, or 0 between the windows.
int fVinetaEnVentana(double y);

/// What one run of the touch handler reads of an event.
struct ToqueLista {
  platform::TouchPhase fase;
  std::int64_t id;
  double y;        ///< the finger's y now
  double yInicio;  ///< where it began
};
/// One run of the touch handler (the screen calls it only while it takes input); `reloj` is the
/// millisecond clock.
void fTocarLista(EstadoLista& s, const ToqueLista& t, double reloj);

/// One run of the step: limits, glide, selection, snap, then settling or slowing down.
void fPasoLista(EstadoLista& s);

}  // namespace menus::lista
