/*
 * Runs the flight from the slide-in to the splash and decides what follows it. Touches only set
 * flags in `control`; the main step turns them into movement through fPasoControl, after the
 * obstacles have advanced and before collisions are tested. The layering pass and the speed
 * handler follow, the latter carrying the rocket's speed to the planes, the distance and the
 * trail. Hitting the water starts a chain of timers and sprite events that ends in fFinal, which
 * compares the distance with the goal. From there the scene closes through fDestructorClase or
 * asks the match for another launch.
 */
#include "minigames/cCohete_2.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "core/Globals.hpp"
#include "core/cTexto.hpp"
#include "gameplay/Comun.hpp"
#include "gameplay/DatosNivel.hpp"
#include "gameplay/Niveles.hpp"
#include "gameplay/cGenerarObstaculos.hpp"
#include "minigames/CoheteComun.hpp"
#include "minigames/comun/MiniJuegoCapas.hpp"
#include "minigames/comun/MiniJuegoCierre.hpp"
#include "minigames/comun/MiniJuegoEfectos.hpp"
#include "minigames/comun/MiniJuegoPiezas.hpp"
#include "minigames/comun/MiniJuegoReglas.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

namespace {

using gameplay::motor;
using gameplay::VueltaAtras;

double fRadianes(double grados) {
  return grados * std::numbers::pi / 180;
}

/// The level keys by `nivel`: only the first row has a course.
const char* fClaveNivel(int nivel) {
  return nivel == 1 ? "cohete_1" : "";
}

}  // namespace

// The launch's power becomes the speed and its deviation the start height, with any fraction
// dropped first: 3.7 counts as 3 and gives 50 + 48 = 98. Both are stored before
// fCargar_Personajes, which places the group at `ySecur`. The steps build on each other, so
// fLogica_MiniJuego, which starts the planes and the handlers, comes last.
std::shared_ptr<cCohete_2> cCohete_2::nuevo(int nivel, int nivelReal, int dificultad, double potencia,
                                            double desviacion) {
  std::shared_ptr<cCohete_2> c(new cCohete_2());
  c->nivel = nivel;
  c->nivelReal = nivelReal;
  c->dificultad = dificultad;
  c->bruvelo.velocidad = potencia;
  c->bruvelo.ySecur = fAlturaInicial(static_cast<int>(desviacion));
  c->fAtributos();
  core::G().run = true;
  c->fCargar_Nivel();
  c->fCargar_Personajes();
  c->fLogica_MiniJuego();
  return c;
}

cCohete_2::~cCohete_2() = default;

// The list lets fDestructorClase stop the frame handlers while callbacks bound through `m_vida` go
// on working for the closing panels.
platform::HandlerId cCohete_2::fRegistrar(std::function<void()> fn) {
  const platform::HandlerId id = m_vida.fCadaFrame(std::move(fn));
  m_manejadores.push_back(id);
  return id;
}

void cCohete_2::fAtributos() {
  core::Globals& g = core::G();
  sonidos = g.sonidosRef ? g.sonidosRef->sonidos.get() : nullptr;
  spritesBase = g.sprites;
  for (const char* clave : {"cohete", "bruvelo6_1", "bruvelo6_2", "salpicadura_grande", "patos", "avion",
                            "varios", "separador", "explosion", "nubes", "moneda"})
    spritesBase->fCargarSprite(clave);
  sprites = spritesBase->sprites;
  curso.fCrearGeneradores();
}

void cCohete_2::fCargar_Nivel() {
  core::Globals& g = core::G();
  // The scene's own count. Collisions change this copy, and a flight that falls short writes it
  // back to the global one in fFinal.
  vidas = g.vidas;
  penalizacion = fPenalizacion(dificultad);
  // `distancia` is the goal in metres, not the distance flown; that one is read from the
  // interface.
  distancia = fMetaDistancia(dificultad);

  // A course that cannot be read leaves the sky empty (its line names the file); the flight still ends
  // in the water.
  gameplay::DatosNivel datos =
      gameplay::fNuevoNivel(fClaveNivel(nivel), sprites.get()).value_or(gameplay::DatosNivel{});
  // Sorted before the checkpoints and the obstacles are made, so both are built from the same
  // order.
  gameplay::fOrdenarPorX(datos);
  curso.check = gameplay::fPuntosControl(datos);

  ui = gameplay::cUI::nuevo(sprites, "NIVEL " + std::to_string(nivelReal), g.vidas, true, true, true);
  ui->fCargarInterfaz("helicoptero");
  if (ui->links.distancia) ui->links.distancia->grupo->isVisible = true;
  if (ui->links.velocidad) ui->links.velocidad->isVisible = true;

  // A reference to `curso.scrolls` itself, so the planes made through it belong to the course.
  auto& planos = curso.scrolls = gameplay::cScroll::nuevo();
  g.velocidadSuelo = 10;
  if (nivel == 1) {
    planos->fCrearScrollesVarios(std::string("texturaPapel_peque.jpg"), 5, 10, 1, false);
    planos->fCrearScrollesVarios(std::string("scroll_nivel_8_1.png"), 80, 40, 1, false);
    planos->fCrearScrollesVarios(std::string("fondo_frontal_1.png"), 90, 100, 1, false, true);
    // `lista.back()` means the plane created just above, so no other plane may be created between
    // the two lines.
    planos->lista.back().grupo->isVisible = false;
  }
  curso.fondoPeriodico = fFondoPeriodico();
  curso.fCrearObstaculos(datos, *sprites);
}

void cCohete_2::fCargar_Personajes() {
  platform::Display& d = motor().display();
  HeroeVuelo& h = bruvelo;
  h.grupo = d.newGroup();
  h.bruvelo = fNuevoSprite(*sprites, "nivel_6_bruvelo", "bv_propulsion", h.grupo, 0, 0);
  h.cohete = fNuevoSprite(*sprites, "nivel_6_cohete", "cohete_propulsion", h.grupo, -18, -18);
  h.cohete->rotation = 44;
  h.cohete->play();
  // The hitbox is a child of the group and turns with it: -40 against the group's 40 leaves it at
  // 0 on screen. fControlVuelo writes both angles back together to keep that balance. Alpha 0
  // hides the fill.
  auto caja = d.newRect(h.grupo, -30, -65, 30, 70);
  caja->setFillColor(0, 0, 255, 0);
  caja->rotation = -40;
  h.grupo->rotation = 40;
  h.rotacionInicial = 40;
  h.grupo->y = h.ySecur;
  // The width is read after all three children are in, since it depends on them. Minus half of it
  // starts the rocket beyond the left edge.
  h.grupo->x = -h.grupo->width() / 2;
  h.xSecur = 245;
  // At one degree a frame, the slide-in from 45 to 90 takes 45 running frames. fControlVuelo then
  // uses the same field for the engine shake.
  h.angulo = 45;
  h.centrado = false;
  h.pulsacion = false;
  h.poderSaltar = true;
  h.poderVolar = true;
  h.porDetras = true;
  h.particulas = d.newGroup();

  const core::Globals& g = core::G();
  if (sonidos) {
    const core::cAudio::Opciones bucle = fEnBucle();
    h.sonidoRapido = core::cAudio::fReproducirSonido(sonidos->cohete.volar_rapido, bucle, false);
    // The fast loop plays from the start but silently; the control step later changes only
    // volumes, so neither loop has to be restarted.
    if (g.sonidos) motor().audio().setVolume(h.sonidoRapido, 0);
    h.sonidoLento = core::cAudio::fReproducirSonido(sonidos->cohete.volar_lento, bucle, false);
    sonidos->ost = core::cAudio::fReproducirSonido(sonidos->ambientes.helicoptero, bucle, true);
  }

  m_toque = m_vida.fAlTocarPantalla([this](const platform::TouchEvent& e) { return fTocar(e); });
}

void cCohete_2::fLogica_MiniJuego() {
  motor().log().line("[!] Comienza la partida !!!");
  curso.scrolls->fLanzarAnimacionPlanos();
  // The order of registration counts: the rocket moves first, then the layers are raised, and the
  // speed handler last uses the speed this frame's control step left.
  fRegistrar([this] { fPasoPrincipal(); });
  fRegistrar([this] { fCapas(); });
  fRegistrar([this] { fVelocidad(); });
  ui->fActivarPausa(true);
  fCartel(*curso.cartel, "ALCANZA COMO MINIMO", 45, 15, 0, -110, {0, 1200, 30, std::nullopt}, 1400,
          {500, 10});
  fCartel(*curso.cartel, core::fNumeroTexto(distancia) + " METROS!!!", 45, 15, 0, -55, {0, 1200, 30, 10.0},
          1500, {500, 10});
}

// Builds a fresh set of callbacks on each call, for the obstacle step and for the collisions. The
// bound ones depend on `m_vida`, so they stop working once fRetirarEscena releases it.
gameplay::AccionesMiniJuego cCohete_2::fAcciones() {
  gameplay::AccionesMiniJuego a;
  const auto self = shared_from_this();
  a.fBruveloAccion =
      m_vida.fLigar([this](gameplay::Accion accion, double, double, double) { fBruveloAccion(accion); });
  a.fDestructorClase = m_vida.fLigar([this](gameplay::Motivo m) { fDestructorClase(m, std::nullopt); });
  a.fRecomenzar = m_vida.fLigar([this](bool) { fRecomenzar(); });
  a.fGasolina = m_vida.fLigar([this](double incremento) { return fGasolina(incremento); });
  a.fPlumasExplosion = m_vida.fLigar([this] { fPlumasExplosion(); });
  a.sprites = sprites;
  // Held by the scene object itself, not by its play: a pickup's floating points finish their rise.
  a.propietario = self;
  return a;
}

// ---- The main step.

void cCohete_2::fPausarBucles(bool pausar) {
  const core::Globals& g = core::G();
  platform::Audio& a = motor().audio();
  auto cambiar = [&](platform::Channel c) { pausar ? a.pause(c) : a.resume(c); };
  if (g.sonidos) {
    cambiar(bruvelo.sonidoRapido);
    cambiar(bruvelo.sonidoLento);
  }
  if (g.musica && sonidos) cambiar(sonidos->ost);
  // Signs pause whatever the sound settings are, so this stays outside the two tests.
  curso.fPausarCarteles(pausar);
}

// Loops and signs change only on the pause edge, while the sprites and obstacles are told to stop
// on every paused frame. The obstacle step can end the frame early by answering false, and then
// neither control nor collisions run.
void cCohete_2::fPasoPrincipal() {
  core::Globals& g = core::G();
  if (!g.run) {
    if (!m_pausado) {
      m_pausado = true;
      fPausarBucles(true);
    }
    bruvelo.bruvelo->pause();
    bruvelo.cohete->pause();
    curso.fPausarObstaculos(true);
    return;
  }
  if (m_pausado) {
    m_pausado = false;
    fPausarBucles(false);
  }
  // Tests whether the hero's sprite is playing rather than the resume edge, so an animation that
  // stopped for another reason restarts too, as long as he is in play and not falling.
  if (!bruvelo.bruvelo->isPlaying() && bruvelo.vueltaAtras == VueltaAtras::Jugando && !bruvelo.caida) {
    bruvelo.bruvelo->play();
    bruvelo.cohete->play();
    curso.fPausarObstaculos(false);
  }
  const bool seguir = gameplay::fGenerarObstaculos(bruvelo, curso, fAcciones(), {.vidas = vidas});
  // Set before the early return so that it holds even on a frame that ends there. It shuts off
  // both thrust and collisions.
  if (bruvelo.final) bruvelo.poderVolar = false;
  if (!seguir) return;
  fControlVuelo();
  // Collisions come after the control step, so they see the rocket's new position. With no
  // distance counted yet, or no counter at all, nothing can be hit.
  if (bruvelo.jostiandose == 0 && bruvelo.vueltaAtras == VueltaAtras::Jugando && bruvelo.poderVolar &&
      ui->links.distanciaSinLetras.value_or(0) > 0)
    fColisiones();
}

void cCohete_2::fColisiones() {
  vidas = curso.fPasoColisiones(false, bruvelo, vidas, ui, 2, fAcciones(), true);
}

// Moves nothing itself: it leaves flags for the next control step. Touches are refused during the
// slide-in, while paused and once the hero is no longer in play.
bool cCohete_2::fTocar(const platform::TouchEvent& e) {
  const HeroeVuelo& h = bruvelo;
  if (!h.pulsacion || !core::G().run || h.vueltaAtras != VueltaAtras::Jugando || !h.poderSaltar ||
      !h.centrado)
    return false;
  if (e.phase == platform::TouchPhase::Began) {
    if (h.saltando == 2 || h.final || h.jostiandose != 0) return false;
    // Screen y grows downwards, so a touch at y 240 thrusts and one at y 100 or less does not.
    if (h.y() > kTecho) {
      control.empuje = true;
      // Each state arms the animation change of the opposite one: starting to thrust prepares the
      // switch for the next glide, and letting go prepares the one for the next thrust.
      control.planeoPendiente = true;
    } else {
      control.empuje = false;
      control.empujePendiente = true;
    }
  } else if (e.phase == platform::TouchPhase::Ended) {
    control.empuje = false;
    control.empujePendiente = true;
  }
  return false;
}

// Three answers: nothing when the gauge was not moved (the flight is ending or the tank is already
// dry), true while fuel remains, and false on the one call that empties it. `seco` blocks later
// calls, so the sign and the switch to gliding happen once.
std::optional<bool> cCohete_2::fGasolina(double incremento) {
  if (bruvelo.final || control.seco) return std::nullopt;
  if (!ui->fActualizarGasolina(incremento, false)) return true;
  control.seco = control.planeoSeco = true;
  control.empuje = false;
  control.empujePendiente = true;
  fCartel(*curso.cartel, "LO HAS DEJADO SECO!!!", 45, 15, 0, 0, {0, 1200, 30, std::nullopt}, 500, {500, 10});
  // fTocar refuses touches from here on, so thrust cannot start again without fuel.
  bruvelo.poderSaltar = false;
  return false;
}

// Copies the sprites' numbers into a Nave, lets fPasoControl work on them and writes them back.
// `centrado` goes in but is not copied out, because the slide-in belongs to fVelocidad. The trail
// comes before the test, so one already due still appears.
void cCohete_2::fControlVuelo() {
  fEstela();
  HeroeVuelo& h = bruvelo;
  // Glide and thrust stop at the water; a thrust held into it ends there.
  if (h.vueltaAtras != VueltaAtras::Jugando || !h.poderVolar) return;
  const bool conSonido = core::G().sonidos;
  platform::Audio& a = motor().audio();
  std::optional<Volumenes> v;
  if (conSonido) v = Volumenes{a.volume(h.sonidoRapido), a.volume(h.sonidoLento)};

  // Filled by position, so the values must follow the order in which Nave declares its fields.
  Nave n{h.grupo->x,        h.grupo->y, h.grupo->rotation, h.fHitbox()->rotation,
         h.rotacionInicial, h.angulo,   h.velocidad,       h.centrado};
  // fGasolina writes to the same `control` that the step holds by reference, so a tank that
  // empties inside the call cuts the thrust the step is working on.
  const PasoControl r = fPasoControl(control, n, v, [this](double i) { return fGasolina(i); });
  h.grupo->x = n.x;
  h.grupo->y = n.y;
  h.grupo->rotation = n.rotacion;
  h.fHitbox()->rotation = n.rotacionHitbox;
  h.angulo = n.angulo;
  h.velocidad = n.velocidad;
  if (conSonido && r.volumenes) {
    a.setVolume(h.sonidoRapido, r.volumenes->rapido);
    a.setVolume(h.sonidoLento, r.volumenes->lento);
  }
  // Sprites are prepared only on a change of state; doing it each frame would hold the animations
  // at their start.
  if (r.animacion != Animacion::Ninguna) {
    const bool planeo = r.animacion == Animacion::Planeo;
    h.bruvelo->prepare(planeo ? "bv_planeando" : "bv_propulsion");
    h.cohete->prepare(planeo ? "cohete_planeo" : "cohete_propulsion");
    h.bruvelo->play();
    h.cohete->play();
  }
}

void cCohete_2::fEstela() {
  if (control.contadorEstela < 10) return;
  control.contadorEstela = 0;
  HeroeVuelo& h = bruvelo;
  // Negative, so the trail moves left, and faster the steeper the nose: at 40 degrees the sine is
  // about 0.64, which gives the smoke some -12.9 px a frame and the flame -64.3. A level rocket's
  // trail stays put.
  const double paso = -std::abs(std::sin(fRadianes(h.grupo->rotation)));
  auto nueva = [&](platform::SpritePtr s, double velocidad) {
    auto e = std::make_shared<Estela>();
    e->sprite = std::move(s);
    e->paso = paso * velocidad;
    // The listener holds the puff weakly, so `m_estela` alone decides how long it lives. Once the
    // list is cleared, a late event finds nothing and does nothing.
    std::weak_ptr<Estela> w = e;
    m_vida.fAlSprite(e->sprite, [this, w](const platform::SpriteEvent& ev) {
      if (ev.phase != platform::SpritePhase::Ended) return;
      if (auto x = w.lock()) {
        x->sprite->removeSelf();
        std::erase(m_estela, x);
      }
    });
    e->sprite->play();
    m_estela.push_back(e);
  };
  platform::System& azar = motor().system();
  auto humo = fNuevoSprite(*sprites, "explosiones", azar.random(2) == 1 ? "humo_1" : "humo_2", h.particulas,
                           h.x(), h.y() - 20);
  humo->xScale = humo->yScale = 0.5;
  nueva(humo, 20);
  auto fuego = fNuevoSprite(*sprites, "nivel_6_cohete", "fuego_cohete", h.particulas, 0, 0);
  fuego->rotation = 90;
  // `empujePendiente` is up while the rocket glides, so the flame is stretched less then than
  // under thrust.
  fuego->yScale = control.empujePendiente ? azar.random(1, 3) : azar.random(3, 4);
  fuego->setReferencePoint(platform::RefPoint::CenterRight);
  fuego->x = h.x() - 20 - fuego->width() / 2;
  fuego->y = h.y() + 60;
  nueva(fuego, 100);
}

// ---- The layering pass and the speed handler.

void cCohete_2::fCapas() {
  // Back to front: obstacles of layer 0 lie behind the rocket, layers 1 to 4 in front of it and
  // its trail. A splash goes over them all but under the newspaper frame, and signs and interface
  // come last.
  capas::fSubirObstaculos(curso.obstaculos, 0);
  capas::fSubir(bruvelo.grupo);
  capas::fSubir(bruvelo.particulas);
  for (int z = 1; z <= 4; ++z) capas::fSubirObstaculos(curso.obstaculos, z);
  curso.fSubirEncima();
  if (salpicadura) {
    capas::fSubir(salpicadura);
    capas::fSubir(curso.fondoPeriodico);
  }
  capas::fSubirCarteles(curso.cartel);
  capas::fSubirInterfaz(ui);
}

void cCohete_2::fVelocidad() {
  if (!core::G().run) return;
  HeroeVuelo& h = bruvelo;
  gameplay::cScroll& planos = *curso.scrolls;
  // The world's speed follows the rocket's while the horizon runs at 4 px a frame or more.
  if (planos.fVelocidadPlano(2) >= 4) planos.fCambiarVelocidadPlanos(h.velocidad * 65);
  // fOndaHorizonte
  planos.fCambiarXY(2, 0, horizonte.fPaso() * h.velocidad / 20);
  // The temporary Nave carries only the two numbers the slide-in changes. Until it sets
  // `centrado`, fTocar refuses touches.
  if (!h.centrado) {
    Nave n;
    n.x = h.grupo->x;
    n.angulo = h.angulo;
    fPasoEntrada(n);
    h.grupo->x = n.x;
    h.angulo = n.angulo;
    h.centrado = n.centrado;
  }
  // The count stops at the first blow, so the distance judged later is the one reached at that
  // moment. At speed 12.4 a frame adds 12 metres and the speed display gets 120.
  if (h.jostiandose == 0) {
    const double metros = fMetros(h.velocidad);
    ui->fActualizarDistancia(metros);
    ui->fActualizarVelocidad(metros * 10);
  }
  // Runs even after a blow, so puffs already out keep drifting; a pause stops them through the
  // return at the top.
  for (const auto& e : m_estela) e->sprite->x += e->paso;
}

// ---- Ducks, the water and the end.

void cCohete_2::fPlumasExplosion() {
  curso.particulas->fNuevaExplosion(fParametrosPlumas(*sprites, bruvelo.x(), bruvelo.y()));
}

// Any action silences the engines and raises `jostiandose`, which ends collisions, new thrust
// touches and the distance count. Only the water goes on to the splash and the verdict.
void cCohete_2::fBruveloAccion(gameplay::Accion accion) {
  core::Globals& g = core::G();
  if (!g.run) return;
  platform::Audio& a = motor().audio();
  if (g.sonidos) {
    a.pause(bruvelo.sonidoRapido);
    a.pause(bruvelo.sonidoLento);
  }
  ui->fActivarPausa(false);
  bruvelo.jostiandose = 1;
  curso.fEmpujon();
  if (accion != gameplay::Accion::Agua) return;

  if (sonidos) core::cAudio::fReproducirEfecto(sonidos->cohete.salpicon);
  bruvelo.grupo->isVisible = false;
  salpicadura = fNuevoSprite(*sprites, "efecto_salpicadura_grande", "salpicadura", nullptr, 0, 0);
  salpicadura->isVisible = false;
  salpicadura->x = bruvelo.x() + bruvelo.cohete->x + 80;
  // Sets the splash against the bottom edge, 80 px lower than a flush fit: with a screen 640 high
  // and a picture of 300, y is 420.
  salpicadura->y = g.alto - salpicadura->height() + 80;
  if (ui->links.distancia) ui->links.distancia->grupo->isVisible = false;
  if (ui->links.velocidad) ui->links.velocidad->isVisible = false;
  // Taken down to whole metres and kept, so that the sign and the results panel show the same
  // figure.
  distanciaAlcanzada = std::floor(ui->links.distanciaSinLetras.value_or(0));
  fCartel(*curso.cartel, "DISTANCIA " + core::fNumeroTexto(distanciaAlcanzada) + "m.", 45, 15, 0, 0,
          {0, 1100, 30, std::nullopt}, 200, {500, 10});
  temporizador = m_vida.fTemporizador(50, [this] {
    if (!salpicadura) return;
    salpicadura->isVisible = true;
    m_vida.fAlSprite(salpicadura, [this](const platform::SpriteEvent& ev) {
      // Each new picture shifts the splash 20 px left. Any other phase counts as its end: it is
      // removed, fCapas stops raising it, and the wait for fFinal begins.
      if (ev.phase == platform::SpritePhase::Next) {
        salpicadura->x -= 20;
        bruvelo.cohete->isVisible = false;
        return;
      }
      salpicadura->removeSelf();
      salpicadura.reset();
      // Reuses `temporizador`, so the cancel in fRetirarEscena reaches whichever of the two waits
      // is pending.
      temporizador = m_vida.fTemporizador(1500, [this] { fFinal(); });
    });
    salpicadura->play();
  });
}

void cCohete_2::fFinal() {
  core::Globals& g = core::G();
  if (!g.run) {
    // Paused: decide on the first running frame.
    if (m_esperandoFinal) return;
    // Keeps a second call during the same pause from registering another waiting handler. That
    // handler removes itself before calling back, so the verdict is reached once.
    m_esperandoFinal = true;
    m_final = fRegistrar([this] {
      if (!core::G().run) return;
      motor().removeFrameHandler(m_final);
      fFinal();
    });
    return;
  }
  const double recorrido = ui->links.distanciaSinLetras.value_or(0);
  if (recorrido >= distancia) {
    fDestructorClase(gameplay::Motivo::Pasado, std::nullopt);
    motor().log().line("pasado");
    return;
  }
  // Writes the scene's count, less the failed flight, to the global one: with 3 left both become
  // 2. This must come before fFinVuelo, which expects the lives after the loss.
  g.vidas = vidas - 1;
  vidas -= 1;
  ui->fActualizarVidas(-1);
  if (fFinVuelo(recorrido, distancia, g.vidas) == FinVuelo::SinVidas) {
    fDestructorClase(gameplay::Motivo::NoPasado, std::nullopt);
    motor().log().line("no pasada y sin vidas");
    return;
  }
  fRecomenzar();
  motor().log().line("cambio nivel");
}

void cCohete_2::fRecomenzar() {
  // The cast gives null both when there is no match and when `partida` is of another kind; either
  // way only the log line is written.
  if (auto juego = std::dynamic_pointer_cast<gameplay::iJuego>(core::G().partida))
    juego->fCambiarEscenaCohete(1, 0, 0);
  else
    motor().log().line("[+] fCambiarEscenaCohete: NO [ Sin partida ]");
}

// ---- The teardown.

bool cCohete_2::fDestructorClase(gameplay::Motivo motivo, std::optional<int> modo) {
  // Marked as ended before anything else, so a second call answers false. `m_vida` is not released
  // here, because the panels below bind their callbacks to it.
  if (m_terminado) return false;
  m_terminado = true;
  for (platform::HandlerId id : m_manejadores) motor().removeFrameHandler(id);
  m_manejadores.clear();
  motor().input().removeListener(m_toque);
  curso.fQuitarPlantillas();
  curso.fDetener(true);

  // The immediate change of scene, with no panel or fade, and the only road that answers true.
  if (modo == 1) {
    fDestructorClase_final(motivo != gameplay::Motivo::Falso, true);
    return true;
  }
  // These two motives show the results, and their callback goes on to the card rather than the
  // menu.
  if (motivo == gameplay::Motivo::Ninguno || motivo == gameplay::Motivo::Pasado) {
    resultados = fResultadosMostrados(*ui, distanciaAlcanzada, nivelReal, motivo == gameplay::Motivo::Pasado,
                                      m_vida.fLigar([this] { fDestructorClase_final(false, false); }));
    return false;
  }
  if (curso.cartel) curso.cartel->fDestructorClase();
  curso.cartel.reset();
  if (motivo == gameplay::Motivo::NoPasado) {
    if (sonidos) core::cAudio::fReproducirEfecto(sonidos->general.wawawa);
    popup = fPanelGameOver(m_vida.fLigar([this] { fDestructorClase_final(true, false); }));
    return false;
  }
  // The remaining motives leave for the menu without a panel.
  fDestructorClase_final(true, false);
  return false;
}

void cCohete_2::fDestructorClase_final(bool aMenu, bool inmediato) {
  const core::Globals& g = core::G();
  if (g.musica && sonidos) fSoltarBucle(sonidos->ost);
  if (g.sonidos) {
    fSoltarBucle(bruvelo.sonidoRapido);
    fSoltarBucle(bruvelo.sonidoLento);
  }
  if (inmediato) {
    fRetirarEscena();
    motor().log().line("[-] fDestructorClase: OK [ Cambio Escena ]");
    return;
  }
  const auto self = shared_from_this();
  PlanCierre plan;
  // The strong pointer keeps the scene alive until the closing step has removed it, while the card
  // gets only a weak one and cannot prolong its life.
  plan.fRetirar = [self] { self->fRetirarEscena(); };
  if (!aMenu) plan.fCarta = fCartaTrasResultados(std::weak_ptr<cCohete_2>(self), nivelReal);
  fCerrarMiniJuego(std::move(plan));
}

void cCohete_2::fRetirarEscena() {
  curso.fRetirarPeriodico();
  bruvelo.grupo->removeSelf();
  bruvelo.particulas->removeSelf();
  // The trail's sprites sit in the group removed just above, so only the records are left to drop.
  m_estela.clear();
  if (salpicadura) salpicadura->removeSelf();
  salpicadura.reset();
  motor().timers().cancel(temporizador);
  curso.fRetirar(ui);
  // Released last: until this point the panels' callbacks depended on it, and from here nothing
  // bound to the scene runs.
  m_vida.fSoltar();
}

}  // namespace minigames
