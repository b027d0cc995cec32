// The launch scene's take-off and its failed launches: the nine-phase launch sequence, the two
// scripted crashes into the lake with their smoke trail and splash, the engine explosion, and the step
// after every failure (a new launch under the grey fade, or game over).

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <variant>

#include "core/Globals.hpp"
#include "gameplay/Comun.hpp"
#include "minigames/CoheteComun.hpp"
#include "minigames/cCohete.hpp"
#include "minigames/comun/MiniJuegoPiezas.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

namespace {

using gameplay::motor;

void fEfecto(const core::Efecto& e) {
  core::cAudio::fReproducirEfecto(e);
}

/// The match's scene change; nothing when no match is running.
void fCambiarEscena(int modo, double potencia = 0, double desviacion = 0) {
  // Callers in this file pass mode 2 to hand over to the flight, the one call that gives a power
  // and a deviation, 1 for a new launch and 0 once no lives are left.
  if (auto juego = std::dynamic_pointer_cast<gameplay::iJuego>(core::G().partida))
    juego->fCambiarEscenaCohete(modo, potencia, desviacion);
  else
    motor().log().line("[+] fCambiarEscenaCohete: NO [ Sin partida ]");
}

/// A burst of the engine explosion: 10 particles round (x, y), 36 degrees apart, three times as fast.
gameplay::ParametrosExplosion fEstallido(const core::TablaSprites& sprites, double x, double y,
                                         double dispersion,
                                         std::variant<std::string, gameplay::ListaSecuencias> sprite) {
  // Ten particles at steps of 36 degrees close the circle exactly (10 x 36 = 360), so the count
  // and the increment have to change together.
  gameplay::ParametrosExplosion p;
  p.x = x;
  p.y = y;
  p.numParticulas = 10;
  p.indDispersion = dispersion;
  p.circuOrectangu = "circular";
  p.clase = sprites["explosiones"];
  p.sprite = std::move(sprite);
  p.anguloInicial = 0;
  p.anguloIncremento = 36;
  p.multiVelocidad = 3;
  p.opacidad = 1;
  p.escala = 1;
  p.porcentVelocidad = 1;
  return p;
}

double fRadianes(double grados) {
  return grados * std::numbers::pi / 180;
}

}  // namespace

// ---- The launch sequence.

void cCohete::fSecuenciaLanzamiento(std::optional<int> tipo) {
  // Assigning a fresh sequence restarts the phases from the beginning. An empty type is the good
  // launch, 90 the steep crash, and any other value the flat one. It is set before the handler
  // exists, so the first frame already reads it.
  m_lanzar = {tipo, {}};
  m_lanzamiento = fRegistrar([this] { fFaseLanzamiento(); });
}

// Releases the sequence's wait when the sprite's current animation ends. The listener removes
// itself, because the rocket and the smoke are played again with other sequences and a later end
// must not release a wait that is not theirs. The id sits in a shared pointer because it is known
// only after the listener has been registered, and the sprite is held weakly so that its own
// listener does not keep it alive.
void cCohete::fEsperarFin(const platform::SpritePtr& sprite) {
  auto id = std::make_shared<platform::ListenerId>();
  std::weak_ptr<platform::Sprite> s = sprite;
  *id = m_vida.fAlSprite(sprite, [this, id, s](const platform::SpriteEvent& e) {
    if (e.phase != platform::SpritePhase::Ended) return;
    if (auto sp = s.lock()) sp->removeSpriteListener(*id);
    m_lanzar.secuencia.fFinEspera();
  });
}

void cCohete::fFaseLanzamiento() {
  core::Globals& g = core::G();
  // While the game is paused the sequence is not asked for a step, so no phase is consumed and the
  // launch goes on where it stopped.
  if (!g.run) return;
  platform::Group& grupo = *bruvelo.grupo;
  // Off the screen at the top right: the flight takes over, within this call.
  if (grupo.x > g.ancho + grupo.width() || grupo.y < -grupo.height()) {
    // A launch without a stored power hands over 0. Nothing of the scene is touched after this
    // call, since the change may already have replaced it.
    fCambiarEscena(2, potencia.value_or(0), desviacion);
    return;
  }
  const core::BancoSonidos* b = sonidos;
  const std::optional<int> tipo = m_lanzar.tipo;
  // One step is asked for in each running frame, and each action is carried out in the frame that
  // returns it. After the fuse, the rise and the burst, fEsperarFin reports the end of the
  // animation back to the sequence.
  switch (m_lanzar.secuencia.fPaso()) {
    case AccionLanzamiento::Nada:
      break;
    case AccionLanzamiento::Mecha:
      // The error sound is added only when a type is set, that is, for a launch already known to
      // fail.
      if (b && tipo) fEfecto(b->cohete.contador_error);
      if (b) fEfecto(b->cohete.mecha);
      bruvelo.mecha->prepare("mecha_entera");
      bruvelo.mecha->play();
      fEsperarFin(bruvelo.mecha);
      break;
    case AccionLanzamiento::Encendido:
      bruvelo.mecha->isVisible = false;
      bruvelo.bruvelo->prepare("bv_sin_cohete_salida");
      bruvelo.cohete->isVisible = true;
      break;
    case AccionLanzamiento::Elevacion:
      bruvelo.cohete->prepare("cohete_animacion_1");
      bruvelo.cohete->play();
      // An empty type compares unequal to 90, so a good launch plays the short flight sound, as
      // the flat crash does.
      if (b) fEfecto(tipo == 90 ? b->cohete.vuelo_largo : b->cohete.vuelo_corto);
      fEsperarFin(bruvelo.cohete);
      break;
    case AccionLanzamiento::Temblor: {
      fVibrar();
      // The shake starts from the current angle and hands back the next one. It must be stored, or
      // each frame would repeat the same displacement.
      const Temblor t = fTemblor(bruvelo.angulo);
      grupo.x += t.dx;
      grupo.y += t.dy;
      bruvelo.angulo = t.angulo;
      break;
    }
    case AccionLanzamiento::Combustion:
      bruvelo.cohete->prepare("cohete_animacion_2");
      bruvelo.cohete->setFrame(2);
      bruvelo.cohete->play();
      break;
    case AccionLanzamiento::Humo:
      bruvelo.humo->isVisible = true;
      bruvelo.humo->alpha = 0.3;
      bruvelo.humo->play();
      break;
    case AccionLanzamiento::Estallido:
      if (b && !tipo) core::cAudio::fReproducirEfecto(b->cohete.salida, true, true);
      bruvelo.cohete->prepare("cohete_animacion_3");
      bruvelo.cohete->setFrame(5);
      bruvelo.cohete->play();
      bruvelo.humo->prepare("humo_cohete");
      bruvelo.humo->alpha = 1;
      bruvelo.humo->play();
      fEsperarFin(bruvelo.humo);
      break;
    case AccionLanzamiento::Despegue:
      fVibrar();
      bruvelo.bruvelo->prepare("bv_propulsion");
      bruvelo.bruvelo->play();
      bruvelo.humo->isVisible = false;
      break;
    case AccionLanzamiento::Vuelo:
      // A good launch keeps this handler and climbs a step each frame until the test at the top of
      // the method finds the hero off the screen.
      if (!tipo) {
        const Desplazamiento d = fPasoDespegue();
        grupo.x += d.dx;
        grupo.y += d.dy;
        break;
      }
      if (*tipo == 90)
        fLanzamientoNulo90();
      else
        fLanzamientoNulo0();
      // The crash now moves the group with its own handler. Leaving this one registered would let
      // two handlers drive the same launch.
      fQuitar(m_lanzamiento);
      break;
  }
}

// ---- The crashes.

void cCohete::fLanzamientoNulo90() {
  // Both pieces of state are shared pointers because the flight step is stored as a std::function,
  // and any copies of it must go on with the same fall.
  auto caida = std::make_shared<CaidaEmpinada>();
  auto planeando = std::make_shared<bool>(false);
  fCaidaAlLago(
      [caida, planeando](cCohete& c, platform::Group& grupo) {
        if (!*planeando) {  // the loop
          const CaidaEmpinada::Paso p = caida->fBucle();
          grupo.x += p.dx;
          grupo.y += p.dy;
          grupo.rotation += p.dRotacion;
          // The frame that completes the loop only changes the animation and the flag. It still
          // reports false, so the glide moves the group from the next frame on.
          if (CaidaEmpinada::fFinBucle(grupo.rotation)) {
            c.bruvelo.bruvelo->prepare("bv_planeando");
            c.bruvelo.bruvelo->play();
            *planeando = true;
          }
          return false;
        }
        // From here each frame is a glide step, and the result is true once the group's height
        // reaches the water, which ends the flight stage in fCaidaAlLago.
        const CaidaEmpinada::Paso p = caida->fPlaneo();  // the glide
        grupo.rotation += p.dRotacion;
        grupo.x += p.dx;
        grupo.y += p.dy;
        return CaidaEmpinada::fAlAgua(grupo.y);
      },
      20, 350);
}

void cCohete::fLanzamientoNulo0() {
  // This crash is a single arc with no change of animation. Its water test is asked of the fall
  // object itself, after the step has moved the group.
  auto caida = std::make_shared<CaidaPlana>();
  fCaidaAlLago(
      [caida](cCohete&, platform::Group& grupo) {  // the arc
        const CaidaEmpinada::Paso p = caida->fArco();
        grupo.x += p.dx;
        grupo.y += p.dy;
        grupo.rotation += p.dRotacion;
        return caida->fAlAgua(grupo.y);
      },
      10, 480);
}

// Runs a crash in three stages, with `vuelo` called once a frame until it returns true. Then come
// the splash, one frame later, and a wait of 30 frames before fTrasFallo. The two numbers place
// the splash: an offset from the group's last x, and a fixed height.
void cCohete::fCaidaAlLago(std::function<bool(cCohete&, platform::Group&)> vuelo, double dxChapuzon,
                           double yChapuzon) {
  fEstelaHumo();
  struct Estado {
    int etapa = 1;
    int cuenta = 0;
  };
  auto e = std::make_shared<Estado>();
  auto id = std::make_shared<platform::HandlerId>();
  *id = fRegistrar([this, e, id, vuelo = std::move(vuelo), dxChapuzon, yChapuzon] {
    platform::Group& grupo = *bruvelo.grupo;
    switch (e->etapa) {
      case 1:
        if (vuelo(*this, grupo)) {
          // The group is hidden, not removed, because the next stage still reads its x. The trail
          // stops here too, while puffs already made play on to their end.
          grupo.isVisible = false;
          fQuitar(m_estela);
          e->etapa = 2;
        }
        break;
      case 2:
        // With the steep crash's offset of 20, a group that touched the water at x 400 splashes at
        // 420, at the fixed height of 350.
        fChapuzon(grupo.x + dxChapuzon, yChapuzon);
        e->etapa = 3;
        break;
      default:
        // The cry sounds on the first frame of the wait, and the thirtieth ends it. The handler is
        // removed before fTrasFallo, which may change the scene.
        if (++e->cuenta == 1 && sonidos) fEfecto(sonidos->general.bv_ups);
        if (e->cuenta == 30) {
          fQuitar(*id);
          fTrasFallo();
        }
        break;
    }
  });
}

void cCohete::fChapuzon(double x, double y) {
  fVibrar();
  if (sonidos) fEfecto(sonidos->cohete.salpicon);
  auto s = fNuevoSprite(*sprites, "efecto_salpicadura", "salpicadura", nullptr, x, y);
  // The list keeps the splash until its animation ends. The listener is attached before play
  // starts, so that end cannot be missed.
  m_salpicaduras.push_back(s);
  // fEliminarSprite: the splash goes at the end of its sequence.
  m_vida.fAlSprite(s, [this](const platform::SpriteEvent& ev) {
    if (ev.phase != platform::SpritePhase::Ended) return;
    std::erase(m_salpicaduras, ev.target);
    ev.target->removeSelf();
  });
  s->play();
}

void cCohete::fEstelaHumo() {
  // The count starts again with every crash, so the first puff comes on the third frame and then
  // one on every third.
  m_cuentaEstela = 0;
  m_estela = fRegistrar([this] {
    if (++m_cuentaEstela % 3 == 0) fAnadirHumo();
  });
}

void cCohete::fAnadirHumo() {
  const platform::Group& grupo = *bruvelo.grupo;
  auto h = std::make_shared<Humo>();
  h->sprite = fNuevoSprite(*sprites, "explosiones", motor().system().random(2) == 1 ? "humo_1" : "humo_2",
                           nullptr, grupo.x, grupo.y - 20);
  h->sprite->xScale = h->sprite->yScale = 0.5;
  // The direction comes from the group's rotation, with y growing downwards. At 0 degrees the step
  // is (0, -1), so a puff rises 20 per picture; at 90 or at -90 it is (-1, 0), because the
  // absolute value makes both drift left.
  const double r = fRadianes(grupo.rotation);
  h->xIncre = -std::abs(std::sin(r));  // always leftwards
  h->yIncre = -std::cos(r);
  h->velocidad = 20;
  // fControlHumo: a step along the puff's direction at every new picture; gone at its end.
  std::weak_ptr<Humo> w = h;
  // The listener holds the puff weakly because the puff owns the sprite being listened to.
  // `explosiones` is the lasting owner, and the locked copy keeps the puff alive while it is
  // erased from there.
  m_vida.fAlSprite(h->sprite, [this, w](const platform::SpriteEvent& ev) {
    auto humo = w.lock();
    if (!humo) return;
    if (ev.phase == platform::SpritePhase::Next) {
      humo->sprite->x += humo->xIncre * humo->velocidad;
      humo->sprite->y += humo->yIncre * humo->velocidad;
      return;
    }
    humo->sprite->removeSelf();
    std::erase(explosiones, humo);
  });
  h->sprite->play();
  explosiones.push_back(h);
}

// ---- The engine explosion.

void cCohete::fExplosionMotor() {
  core::Globals& g = core::G();
  platform::Display& d = motor().display();
  // The white rectangle and the explosion share one group kept in `flash`, so fading that group
  // fades both.
  auto grupo = d.newGroup();
  flash = grupo;
  // The touch goes first, so the scene's touch handler cannot act during the explosion.
  motor().input().removeListener(m_toque);
  auto blanco = d.newRect(grupo, 0, 0, g.ancho, g.alto);
  blanco->setFillColor(255, 255, 255);
  bruvelo.bruvelo->isVisible = false;
  bruvelo.mecha->isVisible = false;
  const double x = bruvelo.grupo->x, y = bruvelo.grupo->y;
  // The burnt hero is created outside the flash group, so he does not fade with it and stays in
  // view when the white has gone.
  bruvelo.quemado =
      fNuevoSprite(*sprites, "nivel_6_bruvelo_explosion", "bv_quemado", nullptr, x + 30, y + 15);
  if (sonidos) fEfecto(sonidos->cohete.explosion);
  m_estallido = fNuevoSprite(*sprites, "explosiones", "explosion_pequeña", grupo, x + 15, y - 10);
  m_estallido->xScale = m_estallido->yScale = 2;

  gameplay::ParametrosExplosion estrellas =
      fEstallido(*sprites, x + 15, y - 20, 100, std::string("estrella"));
  estrellas.gravedad = gameplay::Gravedad{1, 0.1, 4};  // falling
  particulas->fNuevaExplosion(estrellas);

  auto cuenta = std::make_shared<int>(0);
  auto id = std::make_shared<platform::HandlerId>();
  *id = fRegistrar([this, cuenta, id, x, y] {
    if (!core::G().run) return;
    // Only running frames count. The fourth swaps in the big explosion and adds a slower burst of
    // smoke, and the tenth hands over to the fade.
    ++*cuenta;
    if (*cuenta == 4) {
      m_estallido->prepare("explosion_grande");
      gameplay::ParametrosExplosion humo =
          fEstallido(*sprites, x + 15, y - 10, 150, gameplay::ListaSecuencias{{"humo_1", "humo_2"}, false});
      humo.porcentVelocidad = 0.5;
      particulas->fNuevaExplosion(humo);
    } else if (*cuenta == 10) {
      fQuitar(*id);
      fFundidoExplosion();
    }
  });
}

void cCohete::fFundidoExplosion() {
  auto cuenta = std::make_shared<int>(0);
  auto id = std::make_shared<platform::HandlerId>();
  *id = fRegistrar([this, cuenta, id] {
    if (!core::G().run) return;
    if (flash) {
      if (m_estallido) {
        // Starting from an alpha of 1, six steps of 0.15 leave 0.10, and the seventh would go
        // below zero, so the explosion is removed then. The white group loses 0.05 a frame and
        // takes about twenty frames, so it outlasts the explosion inside it.
        if (m_estallido->alpha - 0.15 >= 0) {
          m_estallido->alpha -= 0.15;
        } else {
          m_estallido->removeSelf();
          m_estallido.reset();
        }
      }
      if (flash->alpha - 0.05 >= 0) {
        flash->alpha -= 0.05;
      } else {
        flash->removeSelf();
        flash.reset();
        if (sonidos) fEfecto(sonidos->general.bv_ups);
      }
      return;
    }
    // Reached only once `flash` is empty: the burnt hero is shown for 30 running frames before he
    // is removed and the failure is settled.
    if (++*cuenta < 30) return;
    fQuitar(*id);
    if (bruvelo.quemado) bruvelo.quemado->removeSelf();
    bruvelo.quemado.reset();
    fTrasFallo();
  });
}

// ---- After a failure.

void cCohete::fTrasFallo() {
  core::Globals& g = core::G();
  // The lives are only read here, so a lost one must have been taken off before this method runs.
  if (g.vidas <= 0) {
    fCambiarEscena(0);
    return;
  }
  // The cover is 200 larger than the screen in both directions and starts transparent. It reuses
  // the `flash` field, which the explosion's fade has emptied by the time it gets here.
  auto tapa = motor().display().newRect(nullptr, -100, -100, g.ancho + 200, g.alto + 200);
  tapa->setFillColor(230, 230, 230);
  tapa->alpha = 0;
  tapa->toFront();
  flash = tapa;
  auto id = std::make_shared<platform::HandlerId>();
  *id = fRegistrar([this, id] {
    if (!core::G().run || !flash) return;
    // From 0, 22 steps of 0.045 bring the cover to 0.99. The next would pass 1, so that frame asks
    // for the new launch instead.
    if (flash->alpha + 0.045 <= 1) {
      flash->alpha += 0.045;
      return;
    }
    fQuitar(*id);
    fCambiarEscena(1);
  });
}

}  // namespace minigames
