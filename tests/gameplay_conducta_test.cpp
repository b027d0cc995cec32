// Obstacles with a behaviour of their own: sequence obstacles and their change animation, a trigger
// and the object that falls after it with its warning shadow, pushed obstacles, fish, bobbing ducks
// and clouds, and a window that reacts to one touch.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "gameplay/cGenerarObstaculos.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/JuegoRig.hpp"

namespace gameplay {
namespace {

using juego_rig::CorredorFalso;
using juego_rig::fElemento;
using juego_rig::Partida;

/// A kind of the test's own whose set shows "chispa" over ten frames and "chispa_arriba" after.
struct Chispa {
  // Both sequences are cut from a sheet already loaded for level 4, so no artwork is needed.
  // "chispa" takes frames 1 to 10 and "chispa_arriba" frames 11 to 13.
  Chispa() {
    p.cargar({"obstaculos4", "separador", "sombra_blanda", "abejas", "patos", "nubes", "pez"});
    const auto base = (*p.sprites())["nivel_4_obstaculos_decorativos"];
    auto set = core::plataforma().display().newSpriteSet(base->sheet(), 1, 31);
    set->add("chispa", 1, 10, 300, 1);
    set->add("chispa_arriba", 11, 3, 300, 0);
    TipoObstaculo t;
    t.tipo = "chispa";
    t.clase = set;
    t.mw = t.mh = 50;
    t.jostia = "colision";
    // Must equal the frame count given to "chispa" above: the change animation runs over these
    // frames, and the tests expect a reversed one to start at frame 10.
    t.frames = 10;
    filas.push_back(t);
  }
  // `patron` holds one character per state and `espera` is the number of counts each state lasts,
  // so "01" with 30 changes on count 30 and wraps round to "0" on count 60.
  static ElementoNivel fSecuencia(const std::string& patron, double espera) {
    ElementoNivel e = fElemento("chispa", 600, 300, 60, 70);
    e.tipoObjeto = "secuencia";
    e.secuencia = patron;
    e.esperaSecuencia = espera;
    return e;
  }
  // Declared before `filas`, so it is built first and destroyed last: the sprite sets held by the
  // rows are let go while the match set-up still exists.
  Partida p;
  Catalogo filas;
};

// Runs `n` obstacle steps by calling the runner directly, without stepping the rig. The speed is
// written again before each step, so a change made to it by one step cannot leak into the next.
void fPasos(CorredorFalso& c, int n, double v = 0.5) {
  core::G().run = true;
  for (int i = 0; i < n; ++i) {
    core::G().velocidadSuelo = v;
    c.fPaso();
  }
}

TEST(GameplaySecuencias, APatternChangesStateEveryPeriodOnScreenOrOff) {
  Chispa k;
  CorredorFalso c(1, {Chispa::fSecuencia("01", 30), Chispa::fSecuencia("10", 30)}, k.filas);
  // The reference is taken once and read after later steps, so those steps must update this record
  // in place.
  const Obstaculo& cero = c.obstaculos.en(1);
  EXPECT_EQ(cero.countSecuencia, 1) << "the build-time step counts too";
  fPasos(c, 1);
  EXPECT_EQ(cero.vista->sprite->sequence(), "chispa_arriba") << "state \"0\" before any change";
  EXPECT_TRUE(cero.vista->sprite->isPlaying());
  EXPECT_EQ(c.obstaculos.en(2).vista->sprite->sequence(), "chispa") << "state \"1\": its frame 1, still";
  EXPECT_FALSE(c.obstaculos.en(2).vista->sprite->isPlaying());
  // The running count is 1 from the build, 2 after the first step and 29 here, one short of the
  // period.
  fPasos(c, 27);
  EXPECT_EQ(cero.fPasoSecuencia(), "0") << "29 counts";
  fPasos(c, 1);
  EXPECT_EQ(cero.fPasoSecuencia(), "1") << "the 30th";
  EXPECT_TRUE(cero.secuenciaEvento);
  EXPECT_EQ(cero.vista->anim.destino, 1) << "to \"1\": from its last frame back to the first";
  EXPECT_TRUE(cero.vista->anim.reversa);
  EXPECT_EQ(cero.vista->sprite->currentFrame(), 10);
  EXPECT_EQ(c.obstaculosBD.en(1).indiceSecuencia, 2) << "kept in the base list";
  // Thirty more counts complete the second period: the pattern wraps to its first character and
  // the count is back at 0.
  fPasos(c, 30);
  EXPECT_EQ(cero.fPasoSecuencia(), "0");
  EXPECT_EQ(c.obstaculosBD.en(1).countSecuencia, 0);
}

TEST(GameplaySecuencias, AOneCharacterPatternNeverChanges) {
  Chispa k;
  CorredorFalso c(1, {Chispa::fSecuencia("0", 5)}, k.filas);
  // With the build-time step this makes 24 counts: four full periods of 5, and 4 left over.
  fPasos(c, 23);
  EXPECT_EQ(c.obstaculos.en(1).indiceSecuencia, 1);
  EXPECT_EQ(c.obstaculos.en(1).countSecuencia, 4) << "its count returns to 0 every period";
  EXPECT_FALSE(c.obstaculos.en(1).secuenciaEvento) << "no change animation";
}

// This test steps the rig instead of calling `fPaso`, because the change animation has a frame
// handler of its own that must run along with the obstacle step.
TEST(GameplaySecuencias, AChangeMovesAFrameEveryTwoFramesWhenThePaceIsOneAndAHalf) {
  Chispa k;
  CorredorFalso c(1, {Chispa::fSecuencia("10", 60)}, k.filas, 0.1);
  c.fEmpezar();
  k.p.rig.step(58);  // with the build-time step's, 59 counts
  const Obstaculo& o = c.obstaculos.en(1);
  ASSERT_EQ(o.fPasoSecuencia(), "1");
  k.p.rig.step();
  ASSERT_EQ(o.fPasoSecuencia(), "0");
  EXPECT_EQ(o.vista->anim.esperaAnimSecuencia, 1.5);
  EXPECT_EQ(o.vista->sprite->currentFrame(), 1);
  // A wait of 1.5 is first reached on the second whole frame, so each move takes two. Frames 1 to
  // 10 are nine moves, 18 rig frames in all; after 17 only eight moves are done, which leaves
  // frame 9.
  k.p.rig.step(17);
  EXPECT_EQ(o.vista->sprite->currentFrame(), 9);
  EXPECT_TRUE(o.vista->anim.animandose);
  k.p.rig.step();
  EXPECT_FALSE(o.vista->anim.animandose) << "18 frames";
  EXPECT_EQ(o.vista->sprite->sequence(), "chispa_arriba");
  EXPECT_EQ(o.vista->sprite->currentFrame(), 2);
  // Scrolled off, its animator goes with the group.
  const std::size_t manejadores = core::plataforma().frameHandlerCount();
  // Position is the level x less the distance run, so 600 - 5000 puts the obstacle at -4400, far
  // past the left edge.
  c.acumMov = 5000;
  c.fPaso();
  EXPECT_EQ(c.obstaculos.en(1).exist, Existencia::Fuera);
  EXPECT_EQ(core::plataforma().frameHandlerCount(), manejadores - 1) << "its animator goes with the group";
}

// --- triggers -------------------------------------------------------------------------------------

struct Trampa {
  // Builds three linked records, in the order the accessors rely on: 1 the trigger, 2 the pot, 3
  // the shadow. The pot's `disparadorAsociado` matches the trigger's `indDisparador`. Its wait is
  // `periodos` times `esperaSecuencia`: 3 x 20 = 60 frames by default.
  explicit Trampa(double periodos = 3) {
    ElementoNivel disparador = fElemento("disparador", 900, 400, 20, 100);
    disparador.tipoObjeto = "disparador";
    disparador.indDisparador = 1;
    ElementoNivel maceta = fElemento("maceta1", 600, 100, 60, 70);
    maceta.tipoObjeto = "asociado";
    maceta.disparadorAsociado = 1;
    maceta.esperaDisparo = periodos;
    maceta.esperaSecuencia = 20;
    ElementoNivel sombra = fElemento("sombra", 580, 540, 200, 30);
    sombra.tipoObjeto = "sombra_objeto";
    sombra.indObjeto = 1;
    k.p.limpiarLog();
    c = std::make_unique<CorredorFalso>(1, DatosNivel{disparador, maceta, sombra}, Catalogo{}, 0.1);
  }
  Obstaculo& maceta() { return c->obstaculos.en(2); }
  // Dereferences the view, so call it only while the shadow is spawned; an obstacle off screen may
  // have none.
  platform::Sprite& sombra() { return *c->obstaculos.en(3).vista->sprite; }
  // Comes before `c` so that the runner is destroyed first, while the loaded sheets and the match
  // set-up are still there.
  Chispa k;
  std::unique_ptr<CorredorFalso> c;
};

// Each link takes a step of its own: the first step stores the trigger's flag in the base list,
// the second fires the pot with its count at 0, and from then on the count is the steps run less
// 2. The warning flag rises at count 30 (step 32) and the shadow shows one step later.
TEST(GameplayDisparos, AFiredTriggerLetsItsObjectFallAfterItsWaitWithAWarningShadow) {
  Trampa t;
  EXPECT_FALSE(t.sombra().isVisible) << "a shadow spawns hidden";
  t.c->obstaculos.en(1).disparado = true;  // the hero touched it
  fPasos(*t.c, 1);
  EXPECT_TRUE(t.c->obstaculosBD.en(1).disparado);
  fPasos(*t.c, 1);
  EXPECT_TRUE(t.maceta().disparado);
  fPasos(*t.c, 29);
  EXPECT_FALSE(t.c->obstaculosBD.en(2).sombraActiva);
  fPasos(*t.c, 1);
  EXPECT_TRUE(t.c->obstaculosBD.en(2).sombraActiva) << "the last 30 frames before the fall";
  fPasos(*t.c, 1);
  EXPECT_TRUE(t.sombra().isVisible);
  // The shadow appeared at scale 1 in the step before, so these ten steps are exactly ten growths
  // of 0.015.
  fPasos(*t.c, 10);
  EXPECT_NEAR(t.sombra().xScale, 1 + 10 * 0.015, 1e-9);
  t.c->bruvelo.jostiandose = 1;  // a mishap: the shadow keeps its size, the countdown goes on
  fPasos(*t.c, 5);
  EXPECT_NEAR(t.sombra().xScale, 1.15, 1e-9);
  t.c->bruvelo.jostiandose = 0;
  // 61 steps have now run, the five of the mishap included, which gives a count of 59.
  fPasos(*t.c, 13);
  EXPECT_EQ(t.maceta().countDisparo, 59);
  EXPECT_EQ(t.maceta().cayendo, 0);
  fPasos(*t.c, 1);
  EXPECT_EQ(t.maceta().cayendo, 1) << "60 frames after it began counting";
  EXPECT_FALSE(t.c->obstaculosBD.en(2).sombraActiva);
  const double escala = t.sombra().xScale;
  // The limit of 40 steps turns a pot that never lands into a failed check instead of an endless
  // loop.
  for (int i = 0; i < 40 && t.maceta().cayendo == 1; ++i) fPasos(*t.c, 1);
  EXPECT_EQ(t.maceta().cayendo, 2);
  const double fondo = t.maceta().y + t.maceta().fAltoGrupo();
  EXPECT_GE(fondo, 537);
  EXPECT_LE(fondo, 555);
  fPasos(*t.c, 5);
  EXPECT_EQ(t.maceta().y + t.maceta().fAltoGrupo(), fondo) << "landed";
  EXPECT_TRUE(t.sombra().isVisible) << "it stays at its size";
  EXPECT_NEAR(t.sombra().xScale, escala, 1e-9);
}

// A wait of 20 is shorter than the 30-frame warning, so the warning cannot wait for its usual
// point and is already on at count 1.
TEST(GameplayDisparos, AShortWaitWarnsInItsFirstCountingStepAndAFiredTriggerStaysFired) {
  Trampa t(1);
  t.c->obstaculos.en(1).disparado = true;
  fPasos(*t.c, 3);
  EXPECT_EQ(t.maceta().countDisparo, 1);
  EXPECT_TRUE(t.c->obstaculosBD.en(2).sombraActiva) << "a wait of 20 frames";
  // Off screen and back (a rewind): the trigger is still fired, the object counts and falls again.
  t.c->acumMov = 3000;
  fPasos(*t.c, 1);
  EXPECT_EQ(t.c->obstaculos.en(1).exist, Existencia::Fuera);
  // Back at distance 0 the pot counts from 0 again, while the fired flag survives in the base
  // list. The 25 steps below exceed the wait of 20; by then the pot may be falling or landed,
  // hence the check for at least 1.
  t.c->acumMov = 0;
  fPasos(*t.c, 1);
  EXPECT_EQ(t.maceta().countDisparo, 0);
  EXPECT_TRUE(t.c->obstaculosBD.en(1).disparado);
  fPasos(*t.c, 25);
  EXPECT_GE(t.maceta().cayendo, 1);
}

// --- pushes, fish, ducks, clouds ------------------------------------------------------------------

TEST(GameplayEmpuje, APushedObstacleComesFasterAndHidesWhileTheHeroWaitsOrRewinds) {
  Chispa k;
  // Copies the stock swarm and changes only its name, set and push, so any extra speed comes from
  // `empuje`.
  TipoObstaculo t = *fBuscarTipo(cTipos::nuevo(*k.p.sprites()), "abejas");
  t.tipo = "abejas_rapidas";
  t.clase = (*k.p.sprites())["abejas"];
  // The set must own a sequence named after the new kind, since the spawned sprite is shown by
  // that name.
  t.clase->add("abejas_rapidas", 1, 6, 200, 0);
  t.empuje = 1;
  CorredorFalso c(1, {fElemento("abejas_rapidas", 900, 300, 128, 128)}, {t});
  fPasos(c, 1, 18);
  const double x = c.obstaculos.en(1).x;
  fPasos(c, 1, 18);
  EXPECT_NEAR(x - c.obstaculos.en(1).x, 19.8, 1e-9) << "18 of ground and 1.8 of push a step";
  c.obstaculos.en(1).vista->grupo->isVisible = false;  // the collision step hid it at a hit
  c.bruvelo.vueltaAtras = VueltaAtras::Esperando;
  const double desfase = c.obstaculos.en(1).desfase;
  fPasos(c, 1, 18);
  // While the hero waits the offset drops by 3.6 a step, twice the 1.8 that the push adds during
  // play.
  EXPECT_NEAR(c.obstaculos.en(1).desfase, desfase - 3.6, 1e-9);
  EXPECT_FALSE(c.obstaculos.en(1).vista->grupo->isVisible);
  c.bruvelo.vueltaAtras = VueltaAtras::Jugando;
  fPasos(c, 1, 18);
  EXPECT_TRUE(c.obstaculos.en(1).vista->grupo->isVisible) << "back in the first step of play";
}

TEST(GameplayMovimiento, FishAreDrivenByTheMinigameAndDucksAndCloudsBobOnOrOffScreen) {
  Chispa k;
  std::vector<int> peces;
  DatosNivel d = {fElemento("pez", 500, 400, 128, 100), fElemento("pez", 5000, 400, 128, 100),
                  fElemento("pato1", 300, 200, 90, 90), fElemento("nube1", 6000, 100, 150, 100)};
  CorredorFalso c(1, d);
  c.fAnimPeces = [&](int i) { peces.push_back(i); };
  peces.clear();
  Obstaculo& nube = c.obstaculos.en(4);
  // Fixed by hand to make the result exact. At 90 degrees the sine is 1 and the cosine 0, so the
  // cloud moves only if `sinOcos` = 1 really selects the sine.
  nube.onda = 3;
  nube.sinOcos = 1;
  nube.angulo = 90;
  // The duck's starting angle is read, not assumed. Its y moves by the cosine of this old angle,
  // and the angle then advances by 5.
  const double yPato = c.obstaculos.en(3).y, yNube = nube.y, aPato = c.obstaculos.en(3).angulo;
  fPasos(c, 1, 0.5);
  EXPECT_EQ(peces, (std::vector<int>{2, 1})) << "every fish, last first, also off screen";
  EXPECT_NEAR(c.obstaculos.en(3).y, yPato + std::cos(aPato * M_PI / 180), 1e-9) << "a duck: the cosine";
  EXPECT_EQ(c.obstaculos.en(3).angulo, aPato + 5);
  EXPECT_NEAR(nube.y, yNube + 0.5, 1e-9) << "a cloud off screen, on its sine at 90";
  EXPECT_EQ(nube.angulo, 97);
  EXPECT_EQ(c.obstaculos.en(3).vista->grupo->y, c.obstaculos.en(3).y) << "the group follows";
}

TEST(GameplayVentanas, AWindowReactsToOneTouchOnceTheHeroStandsInPlace) {
  Chispa k;
  const auto base = (*k.p.sprites())["nivel_4_obstaculos_decorativos"];
  // The same key is filled in two separate tables: the global sprites get the window itself, while
  // `hojas`, handed to the step below, gets the figures that appear in it.
  auto ventanas = core::plataforma().display().newSpriteSet(base->sheet(), 1, 31);
  ventanas->add("ventana5", 28, 1, 100, 1);
  core::G().sprites->sprites->set("nivel_4_bruvelo", ventanas);
  core::TablaSprites hojas;
  auto figuras = core::plataforma().display().newSpriteSet(base->sheet(), 1, 31);
  for (const char* f : {"vecino", "vecina", "cristal_roto"}) figuras->add(f, 4, 2, 300, 1);
  hojas.set("nivel_4_bruvelo", figuras);
  CorredorFalso c(1, {});
  int molestias = 0;
  // A course of its own beside the runner's: the runner's build-time step spawns nothing of it.
  juego_rig::RecorridoFalso ventana;
  Obstaculos& obstaculos = ventana.obstaculos;
  DatosNivel d = {fElemento("ventana5", 400, 100, 140, 170)};
  fGenerarListaObstaculos(obstaculos, ventana.obstaculosBD, d, cTipos::nuevo(*k.p.sprites()));
  core::G().velocidadSuelo = 0.5;  // at rest the step would schedule a restart
  // One direct step spawns the window from the separate course, borrowing the hero and the actions
  // of `c`; the callback counts each disturbance.
  fGenerarObstaculos(c.bruvelo, ventana, c.fAcciones(),
                     {.vidas = 3, .hojas = &hojas, .alMolestar = [&] { ++molestias; }});
  ASSERT_TRUE(obstaculos.en(1).vista && obstaculos.en(1).vista->figura);
  EXPECT_EQ(obstaculos.en(1).vista->grupo->child(2), obstaculos.en(1).vista->figura)
      << "no hitbox: the second child";
  const int vibraciones = core::plataforma().system().vibrations();
  // The point (470, 180) lies inside the window, which spans 400 to 540 across and 100 to 270
  // down.
  k.p.rig.touch(platform::TouchPhase::Began, 470, 180);
  k.p.rig.step();
  EXPECT_EQ(molestias, 0) << "the hero is not in place";
  c.bruvelo.colocado = true;
  // A moved touch is enough: the finger that was ignored when it came down still counts once the
  // hero is in place.
  k.p.rig.touch(platform::TouchPhase::Moved, 470, 180);
  k.p.rig.step();
  EXPECT_EQ(molestias, 1);
  EXPECT_TRUE(obstaculos.en(1).pulsado);
  EXPECT_TRUE(obstaculos.en(1).vista->figura->isPlaying());
  EXPECT_EQ(core::plataforma().system().vibrations(), vibraciones + 1);
  // `pulsado` is set by now, so even a fresh press must leave the counter at 1.
  k.p.rig.touch(platform::TouchPhase::Began, 470, 180);
  k.p.rig.step();
  EXPECT_EQ(molestias, 1) << "one touch only";
}

}  // namespace
}  // namespace gameplay
