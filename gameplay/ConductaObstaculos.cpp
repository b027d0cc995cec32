/*
 * Steps the obstacle families one obstacle at a time: triggered falls, pushes, on/off patterns,
 * wave motion and window figures. An obstacle is handled as `o`, the record being stepped, and
 * often as `base`, its entry in the list at the same position. What one obstacle must tell
 * another, such as a fired trigger or a warning under way, goes through that list, so flags are
 * written to `base` and read back with `bd` lookups. The sequence step starts a change between two
 * looks, and a frame handler of its own plays that change out between steps. Work on sprites waits
 * for the obstacle's view to exist.
 */
#include "gameplay/ConductaObstaculos.hpp"

#include <algorithm>

#include "core/Globals.hpp"
#include "core/cCalculos.hpp"
#include "core/cGraficos.hpp"
#include "core/cSonidos.hpp"
#include "gameplay/Comun.hpp"
#include "gameplay/ReglasObstaculos.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay::conducta {

namespace {

using core::cCalculos::fEfectoOla;
using core::cCalculos::Onda;

/// The change animator of one on-screen sequence obstacle: a frame handler, at most one a group,
/// removed when the group despawns or is removed.
void fRegistrarAnimador(Obstaculo& o, const AccionesMiniJuego& acciones) {
  // The handler holds the view weakly, so it does not keep a despawned obstacle's view alive, and
  // it copies `tipo` because the record `o` is not captured.
  std::weak_ptr<VistaObstaculo> cual = o.vista;
  const std::string tipo = o.tipo;
  o.vista->animador =
      motor().addFrameHandler(acciones.propietario, [cual, tipo](const platform::FrameEvent&) {
        const auto vista = cual.lock();
        if (!vista || !vista->sprite) return;
        if (vista->grupo->isRemoved()) {
          motor().removeFrameHandler(vista->animador);
          return;
        }
        AnimacionSecuencia& a = vista->anim;
        // A stopped run freezes the change where it is: neither the counter nor the frame moves
        // until `run` is set again.
        if (!core::G().run || !a.animandose) return;
        a.countAnimSecuencia += 1;
        // One animation frame passes every `esperaAnimSecuencia` calls: with 3, the counter goes
        // 1, 2, 3 and the third call moves the frame.
        if (a.countAnimSecuencia < a.esperaAnimSecuencia) return;
        a.countAnimSecuencia = 0;
        platform::Sprite& s = *vista->sprite;
        const int cuadro = s.currentFrame() + (a.reversa ? -1 : 1);
        s.setFrame(cuadro);
        // The end is tested by equality, so the start frame and `reversa` set in fSecuencia must
        // lead onto `destino` exactly.
        if (!a.destino || cuadro != *a.destino) return;
        // Only the forward change, the one to "0", goes on into the `_arriba` loop; the reversed
        // one ends on the frame it reached.
        if (!a.reversa) {
          s.prepare(tipo + "_arriba");
          s.setFrame(2);
          s.play();
        }
        // `destino` stays set after the change, which keeps fSecuencia from posing the sprite
        // afresh on later steps.
        a.animandose = false;
      });
}

}  // namespace

void fDisparados(Obstaculo& o, int posicion, ObstaculosBD& bd, const EstadoProta& bruvelo) {
  Obstaculo& base = bd.en(posicion);
  if (o.papel == Papel::Disparador) {
    // Copied to the list because the associated objects look their trigger up in `bd`, not in the
    // stepped record.
    if (o.disparado) base.disparado = true;
  } else if (o.papel == Papel::Asociado) {
    const Obstaculo* disparador = bd.fDisparador(o.disparadorAsociado);
    // Seeing the trigger only arms the object; the countdown starts on its next step. The branches
    // then follow in turn: armed, counting, falling (`cayendo` 1), landed (2), after which none of
    // them applies.
    if (disparador && disparador->disparado && !o.disparado) {
      o.disparado = true;
    } else if (o.disparado && o.cayendo == 0) {
      o.countDisparo += 1;
      // The warning covers the last 30 counts: with a wait of 60 it starts at count 30 and ends at
      // 60, when the fall begins. A wait under 30 warns from the first count.
      if (o.esperaDisparo - o.countDisparo <= 30 && !base.sombraActiva) base.sombraActiva = true;
      if (o.countDisparo >= o.esperaDisparo) {
        base.sombraActiva = false;
        o.cayendo = 1;
      }
    } else if (o.cayendo == 1 && o.exist != Existencia::Fuera && o.vista) {
      // The next position is tested before moving, so the bottom never passes 85 px above the
      // screen's lower edge. On a height of 640 the limit is 555: a 100 px group at y 430 moves to
      // 448, and there the next step would reach 566, so it lands.
      if (o.y + o.fAltoGrupo() + 18 <= core::G().alto - 85) {
        o.y += 18;
      } else if (!o.vista->sprite || o.vista->sprite->sequence() != o.muerte) {
        o.cayendo = 2;
        if (o.vista->sprite) o.vista->sprite->prepare(o.muerte);
        core::cAudio::fReproducirEfecto(o.muerteSonido);
      }
    }
  } else if (o.papel == Papel::SombraObjeto || o.papel == Papel::Escalera) {
    const Obstaculo* objeto = bd.fAsociado(o.indObjeto);
    // `sombraActiva` is the associated object's flag in the list, so growth and shaking stop once
    // its fall begins.
    if (!objeto || !objeto->sombraActiva || o.exist == Existencia::Fuera || !o.vista || !o.vista->sprite)
      return;
    platform::Sprite& s = *o.vista->sprite;
    if (o.papel == Papel::SombraObjeto) {
      // The first warned step only shows the shadow; growth starts on the next and pauses during a
      // mishap.
      if (!s.isVisible) {
        s.isVisible = true;
      } else if (bruvelo.jostiandose == 0) {
        s.xScale += 0.015;
        s.yScale += 0.015;
      }
    } else if (bruvelo.jostiandose == 0) {
      const auto ola = fEfectoOla(s.x, o.angulo, 2, 100, Onda::sin);
      s.x = ola.resultado;
      o.angulo = ola.nuevoAngulo;
    }
  }
}

void fEmpuje(Obstaculo& o, const EstadoProta& bruvelo, double v) {
  if (!o.vista) return;
  if (bruvelo.vueltaAtras == VueltaAtras::Jugando) {
    if (!o.vista->grupo->isVisible && bruvelo.jostiandose == 0) o.vista->grupo->isVisible = true;
    // The push accumulates: with `v` 10 and `empuje` 1, successive steps move the obstacle 1, 2
    // and 3 px beyond its other motion.
    o.desfase += v / 10;
    o.x -= o.desfase * o.empuje;
  } else {
    o.vista->grupo->isVisible = false;
    // The push drains twice as fast as it builds, and the floor of 0 keeps it from changing sign:
    // at `v` 10, 3 becomes 1 and then 0.
    o.desfase = std::max(0.0, o.desfase - 2 * v / 10);
    o.x += o.desfase * o.empuje;
  }
}

void fSecuencia(Obstaculo& o, Obstaculo& base, const AccionesMiniJuego& acciones) {
  if (!o.secuencia || o.secuencia->empty()) return;
  const bool enPantalla = o.exist != Existencia::Fuera && o.vista && o.vista->sprite;
  // Counted off screen too, so the pattern keeps its rhythm whether or not the obstacle is seen.
  o.countSecuencia += 1;
  // Until this view's first change sets `destino`, the sprite is posed from the current character:
  // "0" plays the `_arriba` sequence, "1" holds the plain one still.
  if (enPantalla && !o.vista->anim.destino) {
    platform::Sprite& s = *o.vista->sprite;
    if (o.fPasoSecuencia() == "0") {
      s.prepare(o.tipo + "_arriba");
      s.play();
    } else {
      s.prepare(o.tipo);
      s.pause();
    }
  }
  if (o.countSecuencia >= o.esperaSecuencia) {
    o.countSecuencia = 0;
    const std::string antes = o.fPasoSecuencia();
    // The index runs from 1, not 0, and wraps at the end: with three characters 1 goes to 2, 2 to
    // 3 and 3 to 1.
    o.indiceSecuencia = o.indiceSecuencia % static_cast<int>(o.secuencia->size()) + 1;
    const std::string ahora = o.fPasoSecuencia();
    if (enPantalla) {
      // An "electricidad" that begins "0" would spark with `paseo.chispazo`, which the bank lacks.
      if (o.tipo == "ladron_alcantarilla" && antes == "1" && ahora == "0" && o.sonidoPaseo &&
          !o.sonidoPaseo->empty())
        core::cAudio::fReproducirEfecto(o.sonidoPaseo->front());
      // Two equal characters in a row, as in "0011", only let another period pass; no change is
      // played.
      if (antes != ahora) {
        platform::Sprite& s = *o.vista->sprite;
        AnimacionSecuencia& a = o.vista->anim;
        s.prepare(o.tipo);
        const int frames = std::max(1, static_cast<int>(o.frames));
        // One sequence serves both directions: backwards from the last frame to 1 for "1",
        // forwards from 1 to the last for "0".
        if (ahora == "1") {
          s.setFrame(frames);
          a.destino = 1;
          a.reversa = true;
        } else {
          s.setFrame(1);
          a.destino = frames;
          a.reversa = false;
        }
        a.animandose = true;
        a.countAnimSecuencia = 0;
        a.esperaAnimSecuencia = reglas::fEsperaAnimSecuencia(o.esperaSecuencia, o.frames);
        // The handler is registered once; later changes only reset the `anim` fields it reads
        // through the view.
        if (!o.secuenciaEvento) {
          o.secuenciaEvento = true;
          fRegistrarAnimador(o, acciones);
        }
      }
    }
  }
  // Written back even off screen, so the list entry holds the pattern's current place.
  base.countSecuencia = o.countSecuencia;
  base.indiceSecuencia = o.indiceSecuencia;
}

void fMovimiento(Obstaculo& o, int posicion, const AccionesMiniJuego& acciones) {
  const std::string& t = o.tipo;
  if (t == "pez") {
    if (acciones.fAnimPeces) acciones.fAnimPeces(posicion);
    return;
  }
  double amplitud = 0, paso = 0;
  Onda onda = Onda::cos;
  if (t == "pato1" || t == "pato2") {
    // The ducks' wave kind is drawn anew every step, and only "sin" would give the sine: a cosine.
    amplitud = 1;
    // The exact length of five matters: it takes "nube1" to "nube5" and leaves "nube_rayo1" to the
    // branch below, where the step is fixed.
    paso = 5;
  } else if (t.size() == 5 && t.rfind("nube", 0) == 0 && t[4] >= '1' && t[4] <= '5') {
    amplitud = 0.5;
    paso = 10 - o.onda;
    onda = o.sinOcos == 1 ? Onda::sin : Onda::cos;
  } else if (t == "nube_rayo1" || t == "nube_rayo2") {
    amplitud = 0.5;
    paso = 5;
    onda = o.sinOcos == 1 ? Onda::sin : Onda::cos;
  } else {
    return;
  }
  // Height and angle are both fed back into the next step, so the wave builds on the last height
  // rather than on a fixed centre.
  const auto ola = fEfectoOla(o.y, o.angulo, amplitud, paso, onda);
  o.y = ola.resultado;
  o.angulo = ola.nuevoAngulo;
}

void fVentana(Obstaculo& o, const EstadoProta& bruvelo, const AccionesMiniJuego& acciones,
              const core::TablaSprites* hojas, std::function<void()> alMolestar) {
  const platform::SetPtr figuras = hojas ? (*hojas)["nivel_4_bruvelo"] : nullptr;
  if (!figuras || !o.vista) return;
  const double ancho = o.vista->visual->width();
  struct Figura {
    const char* secuencia;
    double x, y;
  };
  const Figura opciones[] = {
      {"vecino", 68, 124}, {"vecina", ancho / 2 + 6, 110}, {"cristal_roto", ancho / 2, 90}};
  // The draw is used as 1 to 3, and the subtraction makes it an index into the three figures.
  const Figura& f = opciones[motor().system().random(3) - 1];
  auto figura = motor().display().newSprite(o.vista->grupo, figuras);
  figura->prepare(f.secuencia);
  figura->x = f.x;
  figura->y = f.y;
  o.vista->figura = figura;
  // The figure is already drawn here, so a minigame that refuses windows still shows it, without
  // touch.
  if (acciones.ventanas) return;

  // fMolestar: the first touch the window gets, while the hero stands in place, sets its figure off.
  std::weak_ptr<VistaObstaculo> cual = o.vista;
  // Held as plain pointers, so the record must keep its address and the hero must live for as long
  // as the listener can be called.
  Obstaculo* registro = &o;
  const EstadoProta* heroe = &bruvelo;
  o.vista->evento = o.vista->grupo->addTouchListener(
      acciones.propietario, [cual, registro, heroe, alMolestar](const platform::TouchEvent&) {
        const auto vista = cual.lock();
        // The record must still show this very view: one that has since been given another view
        // ignores the touch.
        if (!vista || registro->vista != vista || registro->pulsado || !heroe->colocado) return false;
        vista->grupo->removeListener(vista->evento);
        vista->figura->play();
        motor().system().vibrate();
        registro->pulsado = true;
        // The bank of this edition has no `serenata` group: the neighbours make no sound.
        if (alMolestar) alMolestar();
        return false;
      });
}

}  // namespace gameplay::conducta
