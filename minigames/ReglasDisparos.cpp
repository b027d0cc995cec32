/*
 * Works out the hunt frame by frame on numbers the caller owns. fPasoLanzador carries one Lanzador
 * through wait, shake and launch; fRecalcularDesplazamiento sets a target's first motion, fRumbo
 * bends it and fCrecer scales it. The state lives in the structs passed by reference, so a second
 * call in one frame advances the counts twice.
 */
#include "minigames/ReglasDisparos.hpp"

#include <algorithm>
#include <cmath>

#include "core/cCalculos.hpp"

namespace minigames {

DificultadCaza fDificultadCaza(int dificultad) {
  static constexpr DificultadCaza kTabla[] = {
      {20, 3, 2, 10, 20, 2},
      {30, 6, 3, 10, 10, 2},
      {40, 9, 4, 10, 4, 2},
  };
  return kTabla[std::clamp(dificultad, 1, 3) - 1];
}

// Each call takes one path: wave pause, wait, shake step or launch. At difficulty 1, twenty calls
// only count, the next one starts the shake and already moves the weed, and the launch falls on
// the call after the shake ends.
PasoLanzador fPasoLanzador(Lanzador& l, const DificultadCaza& d, int numHierbajos,
                           const std::function<double(int)>& xHierbajo, const Azar& azar) {
  PasoLanzador r;
  if (l.oleada == 0) {
    l.mezclaPatos = d.porcentaje;
    l.mezclaTerodactilos = kLanzamientosOleada - d.porcentaje;
  }
  if (l.oleada >= kLanzamientosOleada) {
    // Between two waves: a short count, then the next wave's mix on the frame after.
    if (l.oleada >= d.reinicioOleada)
      l.oleada = 0;
    else
      ++l.oleada;
    return r;
  }
  if (l.espera < d.intervalo) {
    ++l.espera;
    return r;
  }
  if (l.sacudida == 0) {
    // The weed comes from inside the row: neither end shakes.
    if (numHierbajos < kMinimoHierbajos) return r;
    l.sacudida = 1;
    l.hierbajo = azar(2, numHierbajos - 1);
    l.xSecur = xHierbajo(l.hierbajo);
    l.angulo = 90;
    r.empiezaSacudida = l.hierbajo;
  }
  if (l.sacudida < kSacudidas) {
    const auto ola =
        core::cCalculos::fEfectoOla(xHierbajo(l.hierbajo), l.angulo, 8, 100, core::cCalculos::Onda::cos);
    l.angulo = ola.nuevoAngulo;
    r.mueveHierbajo = true;
    r.xHierbajo = ola.resultado;
    // Only steps reported in quadrant 4 count, so going from 1 to 5 takes four of them; the last
    // puts the weed back on its exact x.
    if (ola.cuadrante == 4 && ++l.sacudida == kSacudidas) r.xHierbajo = l.xSecur;
    return r;
  }
  // The shaking is over: the target leaps out on this frame.
  ++l.oleada;
  l.espera = 0;
  l.sacudida = 0;
  int tipo = azar(1, 2);
  // An exhausted kind overrides the draw, which holds the wave to its mix: with 2 ducks and 8
  // pterodactyls, only type 1 follows the second duck.
  if (l.mezclaTerodactilos <= 0)
    tipo = 2;
  else if (l.mezclaPatos <= 0)
    tipo = 1;
  --(tipo == 1 ? l.mezclaTerodactilos : l.mezclaPatos);
  r.lanza = tipo;
  return r;
}

ReinicioLanzador fReiniciarLanzador(Lanzador& l) {
  ReinicioLanzador r;
  // Read before the counters are cleared. The mix needs no reset: a wave at 0 refills it on the
  // next step.
  if (l.sacudida > 0) r = {l.hierbajo, l.xSecur};
  l.oleada = l.sacudida = l.espera = 0;
  l.hierbajo = 0;
  return r;
}

int fLadoObjetivo(double xHierbajo, int ladoSorteado, double ancho) {
  if (xHierbajo < ancho / 3) return 1;
  if (xHierbajo > ancho * 2 / 3) return 2;
  return ladoSorteado;
}

void fRecalcularDesplazamiento(VueloObjetivo& o, int a, int b) {
  const auto i =
      core::cCalculos::fIncrementoXYsegunAngulo(o.velocidad, core::cCalculos::Rango{a, b}, o.lado == 2, true);
  o.increX = i.dx;
  o.increY = i.dy;
  o.grados = i.angulo;
}

void fRumbo(VueloObjetivo& o, double y) {
  if (++o.tiempoVida < o.tiempoEspera) return;
  o.tiempoVida = 0;
  // Adds speed in the direction already taken: -2 becomes -2.25, while 0 goes right.
  const auto alejar = [&o](double d) { o.increX += o.increX < 0 ? -d : d; };
  alejar(0.25);
  switch (o.cambioSentido) {
    case 0:  // climbs ever faster
      o.increY -= 1;
      break;
    case 1:
    case 3:  // swings about its turn height
      if (y > o.cambioAltura) {
        o.increY -= 1;
      } else {
        alejar(0.5);
        o.increY += 1;
      }
      break;
    case 2:
      alejar(0.5);
      o.increY -= 0.1;
      break;
    default:
      break;
  }
}

bool fCrecer(VueloObjetivo& o, double& xScale, double& yScale) {
  if (std::abs(xScale) < 1) {
    xScale += xScale < 0 ? -0.02 : 0.02;
    yScale += 0.02;
    return true;
  }
  if (!o.saliendo) return false;
  o.saliendo = false;
  xScale = o.lado == 1 ? -1 : 1;
  yScale = 1;
  return true;
}

bool fFueraDelCampo(double x, double y, double w, double h, double ancho, double alto) {
  return y + h < 60 || y > alto - 20 || x < 20 - w / 2 || x - w > ancho - 20;
}

// Each test relies on the ones before it: -145 fails -150 and passes -140, so it gives sector 3.
int fSectorDisparo(double angulo) {
  if (angulo > 0 || angulo <= -165) return 1;
  if (angulo <= -150) return 2;
  if (angulo <= -140) return 3;
  if (angulo <= -120) return 4;
  return 5;  // steeper on his left, straight up, above him on his right, and level on his right
}

HumoSector fHumoSector(int sector) {
  static constexpr HumoSector kHumo[] = {
      {-105, -50, -12}, {-100, -69, -5}, {-78, -93, 8}, {-40, -115, 25}, {5, -127, 55},
  };
  return kHumo[std::clamp(sector, 1, 5) - 1];
}

}  // namespace minigames
