/*
 * Moves a slanted list of ten cards under one finger, keeping its whole state in EstadoLista.
 * Touch events drag the list directly or leave flags for a pending direction, a snap or a glide,
 * and each run of fPasoLista turns those flags into small moves. Moves go through mover, which
 * shifts x along with y, while the two limits set the place outright. A snap first fixes its
 * target and then creeps to it over many runs.
 */
#include "menus/MovimientoLista.hpp"

#include <array>

namespace menus::lista {

namespace {

/// Snap points of cards 1 to 10 (the list's y).
constexpr std::array<double, 10> kPuntos = {150, -140, -420, -700, -990, -1260, -1550, -1830, -2110, -2390};

struct Ventana {
  double desde, hasta;  ///< open at both ends
};
constexpr std::array<Ventana, 10> kVentanas = {{
    {140, 160},
    {-150, -130},
    {-430, -410},
    {-710, -690},
    {-1000, -980},
    {-1270, -1250},
    {-1560, -1540},
    {-1840, -1820},
    {-2120, -2100},
    {-2410, -2370},
}};

// Starting places of cards 2 to 10, each (-103, -282) from the one before; the snap points are not
// spaced so evenly.
constexpr std::array<Lugar, 9> kInicios = {{
    {-183, -132},
    {-286, -414},
    {-389, -696},
    {-492, -978},
    {-595, -1260},
    {-698, -1542},
    {-801, -1824},
    {-904, -2106},
    {-1007, -2388},
}};

constexpr double kToqueRapido = 250;  ///< ms after a release within which a touch throws a glide
constexpr double kArranque = 70;      ///< px the finger travels before the list follows it
constexpr double kLargo = 250;        ///< px of travel that snap on at once

/// The snap's speed by the distance left to its point.
double velocidad(double falta) {
  if (falta < 20) return 0.5;
  if (falta < 40) return 1;
  return 1.5;
}

void mover(EstadoLista& s, double dy) {
  s.y += dy;
  s.x += kPendiente * dy;
}

void soltarLimite(EstadoLista& s) {
  s.movido = false;
  s.subir = false;
  s.bajar = false;
}

}  // namespace

Lugar fLugarInicial(int vinetaInicial) {
  if (vinetaInicial >= 2 && vinetaInicial <= 10) return kInicios[static_cast<std::size_t>(vinetaInicial - 2)];
  return {-80, kArriba};
}

int fVinetaEnVentana(double y) {
  for (std::size_t i = 0; i < kVentanas.size(); ++i)
    if (y > kVentanas[i].desde && y < kVentanas[i].hasta) return static_cast<int>(i) + 1;
  return 0;
}

void fTocarLista(EstadoLista& s, const ToqueLista& t, double reloj) {
  using platform::TouchPhase;
  if (t.fase == TouchPhase::Began) {
    if (!s.primerTouch) {
      s.eventID = t.id;
      if (reloj - s.touchAnt > kToqueRapido) {
        s.desplazamiento = t.y - s.y;
        s.tocando = true;
        s.ajustar = false;
        s.inicio = true;
        s.inicio2 = true;
      } else {
        // A touch this soon after a release skips the drag and glides in whatever direction that
        // release left pending.
        s.desplazar = true;
        s.desplazar2 = true;
        s.ajustar = false;
        s.vel = 4;
      }
      s.primerTouch = true;
    }
  } else if (t.fase == TouchPhase::Moved) {
    if (s.eventID != t.id || s.desplazar) return;
    if (s.inicio2) {
      const double recorrido = t.y - s.desplazamiento - s.y;
      if (recorrido > kArranque || recorrido < -kArranque) {
        s.inicio2 = false;
        // The offset is taken again so that the list does not jump by the slack already used: with
        // y 150 and a finger put down at 400, reaching 329 is 71 px of travel, the offset goes
        // from 250 to 179 and y stays 150.
        s.desplazamiento = t.y - s.y;
        s.movido = true;
      }
    }
    if (!s.inicio2 && s.tocando) {
      const double nueva = t.y - s.desplazamiento;
      // The limit is tested on the place before the move, so one large move can pass it;
      // fPasoLista then pulls the list back.
      if ((nueva > s.y && s.y < kArriba) || (nueva < s.y && s.y > kAbajo)) mover(s, nueva - s.y);
    }
  } else {
    if (s.eventID == t.id) {
      s.primerTouch = false;
      s.tocando = false;
      if (!s.desplazar) {
        if (t.y < t.yInicio && s.y > kAbajo) {
          s.subir = true;
          s.bajar = false;
          s.movAnt = "subir";
          if (t.yInicio - t.y > kLargo) s.ajustar = true;
        } else if (t.y > t.yInicio && s.y < kArriba) {
          s.bajar = true;
          s.subir = false;
          s.movAnt = "bajar";
          if (t.y - t.yInicio > kLargo) s.ajustar = true;
        }
      } else {
        s.ajustar = false;
        s.desplazar = false;
      }
    }
    s.movido = false;
    s.touchAnt = reloj;
  }
}

void fPasoLista(EstadoLista& s) {
  if (s.y > kArriba) {
    s.y = kArriba;
    s.x = -80;
    soltarLimite(s);
  }
  if (s.y < -2388) {
    s.y = -2390.5;
    s.x = -993.85725732422;
    s.idSeleccion = 10;
    soltarLimite(s);
  }
  if (s.desplazar2) {
    if (s.subir)
      mover(s, -s.vel);
    else if (s.bajar)
      mover(s, s.vel);
  }
  s.idSeleccion = fVinetaEnVentana(s.y);

  if (s.ajustar) {
    if (s.subir) {
      if (s.inicio) {
        // The nearest point below, one equal to y not counting.
        s.pos = kAbajo;
        if (s.y > kAbajo)
          for (double p : kPuntos)
            if (p < s.y) {
              s.pos = p;
              break;
            }
        s.inicio = false;
      }
      // Equality still moves, so a snap upwards ends just past its point: from -140 it takes one
      // more step of 0.5 and stops at -140.5, inside card 2's window.
      if (s.y >= s.pos) {
        s.vel = velocidad(s.y - s.pos);
        mover(s, -s.vel);
      } else {
        s.subir = false;
        s.ajustar = false;
        s.inicio = true;
      }
    } else if (s.bajar) {
      if (s.inicio) {
        // The nearest point at or above y; at the bottom the target stays what it was.
        if (s.y > kAbajo)
          for (auto it = kPuntos.rbegin(); it != kPuntos.rend(); ++it)
            if (*it >= s.y) {
              s.pos = *it;
              break;
            }
        s.inicio = false;
      }
      if (s.y < s.pos) {
        s.vel = velocidad(s.pos - s.y);
        mover(s, s.vel);
      } else {
        s.bajar = false;
        s.ajustar = false;
        s.inicio = true;
      }
    }
  }

  // Comes after the snap block, so a snap started here first moves on the next run. Until a
  // release sets it, `movAnt` is empty and counts as up: a list placed for card 5 at -978 lies
  // between windows and is drawn to -990.
  if (!s.desplazar2) {
    if (!s.tocando && s.idSeleccion == 0) {
      if (s.movAnt == "bajar")
        s.bajar = true;
      else
        s.subir = true;
      s.ajustar = true;
    }
  } else {
    // Slowing from 4 to 1.5 takes about 250 runs, some 690 px of glide when no limit stops it.
    s.vel -= 0.01;
    if (s.vel <= 1.5) s.desplazar2 = false;
  }
}

}  // namespace menus::lista
