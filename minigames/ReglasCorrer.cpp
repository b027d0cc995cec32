/*
 * Works out the runner's jumps, step sounds, fish, fades and falls a frame at a time, on values
 * the caller keeps between frames. The fish and the lunge take their motion from fEfectoOla and
 * store the phase it gives back for the next step. A fall goes through its first frame, the spin
 * and the cap's drop in that order, picked by the frame count and the spin left.
 */
#include "minigames/ReglasCorrer.hpp"

#include <algorithm>

#include "core/cCalculos.hpp"

namespace minigames::reglas {

using core::cCalculos::fEfectoOla;
using core::cCalculos::Onda;
using gameplay::Existencia;
using gameplay::VueltaAtras;

PasoArco fPasoArco(ArcoSalto& arco) {
  PasoArco r;
  arco.paso += 20;
  arco.impulso += 20.0 / -15;
  r.subida = arco.impulso;
  // Equality is enough because the counter moves in whole steps: -300 + 8 x 20 = -140, and -300 +
  // 24 x 20 = 180.
  r.arriba = arco.paso == -140;
  r.bajada = arco.paso == 180;
  return r;
}

bool fSubiendo(const ArcoSalto& arco) {
  return arco.paso < 0;
}

bool fAterriza(double y, double suelo) {
  return y >= suelo + 10;
}

double fAlturaArco(int k) {
  // The lift shrinks before it is used, so the first frame rises 18.67 px. The height peaks at 140
  // for k = 14 and 15 and is back to 0 at k = 29.
  return 20.0 * k - 2.0 * k * (k + 1) / 3;
}

Salto fSalto(const EstadoSalto& e) {
  if (!e.pulsacion) return Salto::Nada;
  if (!e.run || e.vueltaAtras != VueltaAtras::Jugando || !e.poderSaltar || e.saltando == 2 || e.final ||
      e.jostiandose != 0)
    return Salto::Nada;
  if (e.saltando == 0) return Salto::Primero;
  return e.subiendo ? Salto::Doble : Salto::Cuenta;
}

bool fPasoPisadas(int& cuenta, bool enSuelo) {
  if (!enSuelo) {
    // The first frame on the ground then counts 11 and sounds at once, which is why the test below
    // is not an equality.
    cuenta = 10;
    return false;
  }
  if (++cuenta < 10) return false;
  cuenta = 0;
  return true;
}

SonidosPoli fPasoPoli(PasosPoli& p, bool sonando) {
  SonidosPoli r;
  if (!sonando) {
    p.pasos = p.llamadas = 0;
    return r;
  }
  if (++p.pasos == 9) {
    p.pasos = 0;
    r.paso = true;
  }
  if (++p.llamadas == p.limite) {
    p.llamadas = 0;
    r.silbato = true;
  }
  return r;
}

PasoPez fPasoPez(gameplay::Obstaculo& o) {
  PasoPez r;
  const bool enPantalla = o.exist == Existencia::EnPantalla;
  if (o.count >= 0) {
    // Off screen the wait is frozen, not reset; an empty `salidas` counts as no leaps left.
    if (!enPantalla || o.salidas.value_or(0) <= 0) return r;
    if (++o.count >= o.espera) {
      o.salidas = *o.salidas - 1;
      o.count = -1;
      o.angulo = 180;
      r.mostrar = true;
    }
    return r;
  }
  if (o.count == -1) {
    // `cambio` still holds what the previous frame's wave step reported, so the flap or the hiding
    // starts a frame after its quarter is reached, and the wave step below runs on that frame too.
    if (o.cambio == 3) {
      o.count = -2;
    } else if (o.cambio == 4) {
      o.count = 0;
      r.rotacion = 0;
      r.ocultar = true;
    } else {
      r.rotacion = 270 - o.angulo;
    }
    const auto ola = fEfectoOla(o.y, o.angulo, 30, 8, Onda::cos);
    o.y = ola.resultado;
    o.angulo = ola.nuevoAngulo;
    o.cambio = ola.cuadrante;
    return r;
  }
  if (!enPantalla) {
    // The flap's end normally sets this, but without a sprite no end would come and the fish would
    // stay stuck.
    o.count = -1;  // no sprite to flap: the leap goes on from the next frame
    return r;
  }
  if (o.count == -2) {
    o.count = -3;
    r.coleteo = true;
  }
  return r;  // -3: the flap plays until its end
}

void fLatigazo(double& x, double& angulo2) {
  const auto ola = fEfectoOla(x, angulo2, 10, 10, Onda::sin);
  if (ola.cuadrante == 4) {
    angulo2 = 0;
    return;
  }
  x = ola.resultado;
  angulo2 = ola.nuevoAngulo;
}

PasoCaida fPasoCaida(Caida& c, const FilaCaida& fila, Figura& heroe, double altura, double alto,
                     double velocidadSuelo, bool enPercance) {
  PasoCaida p;
  if (++c.fotogramas == 1) {
    p.empieza = true;
    if (fila.gorra) {
      Figura g;
      g.x = heroe.x;
      g.y = heroe.y - 50;
      g.rotation = -45;
      c.gorra = g;
    }
    return p;
  }

  if (c.giro > 0) {
    if (c.gorra) c.gorra->rotation -= c.giro;
    // With `altura` 100 and yScale 1.4 the stretch adds 40 px, so the hero must fall 20 px further
    // to count as gone.
    const double estirado = altura * (heroe.yScale - 1);
    if (heroe.y - estirado / 2 <= alto) {
      // Tripled before the move, so the drops are 3, 9, 27 px and so on.
      c.velocidad *= 3;
      heroe.y += c.velocidad;
      if (heroe.xScale > 0.2) {
        heroe.xScale -= 0.1;
        heroe.x += 1;
      }
      if (heroe.yScale < 2) heroe.yScale += 0.1;
      heroe.alpha = std::max(0.0, heroe.alpha - fila.fundido);
    } else {
      heroe.alpha = 0;
      if (fila.salpicadura && !c.salpicado) {
        c.salpicado = true;
        p.salpica = true;
      }
      if (!fila.gorra) {
        c.giro = 0;
      } else if (c.giro - 0.68 >= 0) {
        // The spin slows only once the hero is out: from 50 it takes 74 such frames, the last one
        // giving the smoke.
        c.giro -= 0.68;
      } else {
        c.giro = 0;
        p.humo = true;
      }
    }
    // The spin is at most 50 degrees a frame, so one turn back is enough.
    if (c.gorra && c.gorra->rotation < -360) c.gorra->rotation += 360;
    return p;
  }

  if (!fila.gorra) {
    p.finHeroe = p.fin = true;
    return p;
  }
  if (c.gorra) {
    c.gorra->y += 100;
    // A cap still above this line cannot pass `alto` in one 100 px step, so the hero's part can
    // end before `fin`.
    if (c.gorra->y > alto - 250) {
      p.finHeroe = enPercance;  // the first such frame
      c.gorra->x += velocidadSuelo;
    }
  }
  p.fin = !c.gorra || c.gorra->y > alto;
  return p;
}

std::optional<double> fFundido(double alpha, double paso) {
  const double siguiente = alpha - paso;
  // Exactly 0 is still given back as an alpha: 0.5 by 0.25 gives 0.25, 0, then nothing.
  if (siguiente < 0) return std::nullopt;
  return siguiente;
}

const char* fPoseAturdido(int n, int fila) {
  static constexpr int kPoses[] = {2, 3, 2, 3, 2, 2, 2, 3, 2, 3};
  // The range tests come before the table is read, so an `n` outside 1 to 10 gets the first pose;
  // on other rows than 5, poses 2, 4, 8 and 10 give the "_3" one.
  if (fila == 5 || n < 1 || n > 10 || kPoses[n - 1] == 2) return "caida_pestañeo_1";
  return "caida_pestañeo_3";
}

}  // namespace minigames::reglas
