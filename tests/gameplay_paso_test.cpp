// The obstacle step, one step at a time: what the build-time call spawns, the groups it makes (visual,
// hitbox, scale, mirror), pickups that never go, the pause of obstacles, the passed posts' fading,
// the enabling of collisions and touch, and the checkpoint a post leaves when it scrolls out.

#include <gtest/gtest.h>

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
using juego_rig::fPoste;
using juego_rig::Partida;

/// A step at ground speed `v`, with play running.
void fPasoA(CorredorFalso& c, double v) {
  // The step reads its speed from the globals, so both are set before each call. With v = 0 the
  // step places everything again without moving the course.
  core::G().run = true;
  core::G().velocidadSuelo = v;
  c.fPaso();
}

TEST(GameplayPaso, TheBuildTimeCallSpawnsWhatLiesOnScreenWithoutAdvancing) {
  Partida p;
  p.cargar(juego_rig::fClavesCorrer(1));
  CorredorFalso c(1, {fElemento("abejas", 970, 300, 128, 128), fElemento("abejas", 980, 300, 128, 128),
                      fElemento("pescador", -50, 277, 100, 280), fElemento("pescador", -101, 277, 100, 280)});
  EXPECT_EQ(c.acumMov, 0);
  EXPECT_EQ(c.obstaculos.en(1).exist, Existencia::EnPantalla) << "970 - 18 <= 960";
  EXPECT_EQ(c.obstaculos.en(2).exist, Existencia::Fuera) << "980 - 18 > 960";
  EXPECT_EQ(c.obstaculos.en(3).exist, Existencia::EnPantalla) << "across the left edge";
  EXPECT_EQ(c.obstaculos.en(4).exist, Existencia::Fuera) << "right edge left of the screen";
  EXPECT_EQ(p.fSonando("abejas.mp3"), 1) << "its spawn sound plays";
  const platform::Group& g = *c.obstaculos.en(1).vista->grupo;
  EXPECT_EQ(g.x, 970);
  EXPECT_EQ(g.y, 300);
  EXPECT_EQ(g.alpha, 1);
}

TEST(GameplayPaso, AGroupIsItsVisualThenItsHitboxFromTheUnscaledSprite) {
  Partida p;
  p.cargar(juego_rig::fClavesCorrer(1));
  Catalogo propias(1);
  // The row is copied in the same expression that calls cTipos::nuevo, so the edits below touch
  // only this test's own row.
  propias[0] = *fBuscarTipo(cTipos::nuevo(*p.sprites()), "abejas");
  propias[0].tipo = "abejas_al_reves";
  propias[0].rotado = true;
  propias[0].clase = (*p.sprites())["abejas"];
  // The kind's own sequence must be in its set: a reversed swarm shows the swarm.
  propias[0].clase->add("abejas_al_reves", 1, 6, 200, 0);
  DatosNivel d = {fElemento("abejas", 100, 300, 128, 128), fElemento("abejas_al_reves", 400, 300, 128, 128),
                  fElemento("agujero", 600, 480, 40, 50), fPoste("inicio", 700)};
  // The level data counts from 0 but obstaculos.en() counts from 1, so d[0] is read back as en(1)
  // and d[3], the post, as en(4).
  d[0].tamx = 0.6;
  d[0].tamy = 0.7;
  d[1].tamx = 0.6;
  d[1].tamy = 0.7;
  d[3].tamx = 2;
  CorredorFalso c(1, d, propias);

  const VistaObstaculo& a = *c.obstaculos.en(1).vista;
  ASSERT_TRUE(a.sprite && a.hitbox);
  EXPECT_EQ(a.grupo->child(1), a.sprite);
  EXPECT_EQ(a.grupo->child(2), a.hitbox);
  EXPECT_EQ(a.sprite->sequence(), "abejas");
  EXPECT_TRUE(a.sprite->isPlaying());
  EXPECT_EQ(a.sprite->xScale, 0.6);
  EXPECT_EQ(a.sprite->yScale, 0.7);
  // 128 * 0.8 = 102.4. Had the 0.6 scale leaked in, the width would be 61.44.
  EXPECT_EQ(a.hitbox->width(), 128 * 0.8) << "the hitbox ignores the scale";
  EXPECT_EQ(a.hitbox->height(), 128 * 0.8);
  EXPECT_EQ(a.hitbox->x, 18);
  EXPECT_EQ(a.hitbox->y, 10);
  EXPECT_FALSE(a.hitbox->isVisible);

  const VistaObstaculo& r = *c.obstaculos.en(2).vista;
  EXPECT_EQ(r.sprite->xScale, -0.6) << "mirrored";
  EXPECT_EQ(r.hitbox->x, 18 - 128) << "its hitbox moves left by the visual's width";

  const VistaObstaculo& h = *c.obstaculos.en(3).vista;
  EXPECT_FALSE(h.sprite);
  EXPECT_FALSE(h.visual->isVisible);
  EXPECT_EQ(h.visual->width(), 40);
  EXPECT_EQ(h.visual->height(), 50);
  EXPECT_EQ(h.hitbox->width(), 40) << "a hole is all hitbox";
  EXPECT_EQ(h.hitbox->x, 0);

  const VistaObstaculo& s = *c.obstaculos.en(4).vista;
  EXPECT_EQ(s.sprite->sequence(), "separador");
  EXPECT_EQ(s.sprite->xScale, 1) << "a post is never scaled";
  EXPECT_EQ(s.hitbox->height(), 70) << "the start post's band: 10 % of 700";
  EXPECT_EQ(s.hitbox->y, 430);
}

TEST(GameplayPaso, APickupStaysOnceSpawnedAndACollectedOneStaysCollected) {
  Partida p;
  p.cargar(juego_rig::fClavesCorrer(3));
  CorredorFalso c(3, {fElemento("moneda", 900, 300, 37.55, 33.05),
                      fElemento("moneda", 950, 300, 37.55, 33.05), fElemento("roca", 955, 450, 134, 101)});
  c.obstaculos.en(2).exist = Existencia::Apartado;  // the hero took it
  c.obstaculos.en(2).vista->grupo->isVisible = false;
  for (int i = 0; i < 100; ++i) fPasoA(c, 18);
  EXPECT_EQ(c.obstaculos.en(1).exist, Existencia::EnPantalla) << "missed, far off the left edge";
  EXPECT_EQ(c.obstaculos.en(1).x, 900 - 1800.0);
  EXPECT_EQ(c.obstaculos.en(1).vista->grupo->x, 900 - 1800.0) << "placed every frame like the others";
  EXPECT_EQ(c.obstaculos.en(3).exist, Existencia::Fuera) << "the rock has gone";
  // The rewind brings the missed coin back to its place; the taken one stays hidden.
  c.bruvelo.vueltaAtras = VueltaAtras::Rebobinando;
  c.check = {};
  for (int i = 0; i < 50; ++i) fPasoA(c, 18);
  c.acumMov = 0;
  c.bruvelo.vueltaAtras = VueltaAtras::Jugando;
  fPasoA(c, 0);
  EXPECT_EQ(c.obstaculos.en(1).vista->grupo->x, 900);
  EXPECT_TRUE(c.obstaculos.en(1).vista->grupo->isVisible);
  EXPECT_EQ(c.obstaculos.en(2).exist, Existencia::Apartado);
  EXPECT_FALSE(c.obstaculos.en(2).vista->grupo->isVisible);
}

TEST(GameplayPaso, PausingObstaclesLeavesHolesTriggersAndWhatIsOffScreen) {
  Partida p;
  p.cargar(juego_rig::fClavesCorrer(1));
  // Only the first element has a sprite to stop. The hole and the trigger have none and the far
  // swarm has no view at all, so the call must check for both before reaching through them.
  CorredorFalso c(1, {fElemento("abejas", 100, 300, 128, 128), fElemento("agujero", 300, 480, 40, 50),
                      fElemento("disparador", 400, 400, 20, 100), fElemento("abejas", 3000, 300, 128, 128)});
  fPararReactivarObstaculos(c.obstaculos, true);
  EXPECT_FALSE(c.obstaculos.en(1).vista->sprite->isPlaying());
  EXPECT_FALSE(c.obstaculos.en(4).vista) << "off screen: a plain record";
  fPararReactivarObstaculos(c.obstaculos, false);
  EXPECT_TRUE(c.obstaculos.en(1).vista->sprite->isPlaying());
  // A still sprite plays too.
  c.obstaculos.en(1).vista->sprite->prepare("abejas");
  fPararReactivarObstaculos(c.obstaculos, false);
  EXPECT_TRUE(c.obstaculos.en(1).vista->sprite->isPlaying());
}

TEST(GameplayPaso, APassedPostFadesIn17StepsButNotDuringTheRewind) {
  Partida p;
  p.cargar(juego_rig::fClavesCorrer(1));
  CorredorFalso c(1, {fPoste("check", 289)});  // its left edge 101 px behind the hero
  const auto alfa = [&] { return c.obstaculos.en(1).vista->grupo->alpha; };
  EXPECT_DOUBLE_EQ(alfa(), 1 - 0.06) << "the build-time step fades too";
  for (int i = 0; i < 15; ++i) fPasoA(c, 1);
  EXPECT_NEAR(alfa(), 1 - 16 * 0.06, 1e-9);
  fPasoA(c, 1);
  EXPECT_EQ(alfa(), 0) << "gone after 17 steps, never below 0";

  CorredorFalso r(1, {fPoste("inicio", -5000), fPoste("check", 289)});
  r.bruvelo.vueltaAtras = VueltaAtras::Rebobinando;
  const double antes = r.obstaculos.en(2).vista->grupo->alpha;
  fPasoA(r, 1);
  EXPECT_EQ(r.obstaculos.en(2).vista->grupo->alpha, antes) << "passed during a rewind";
}

TEST(GameplayPaso, APostFarEnoughBehindTheHeroSwitchesCollisionsAndTouchOn) {
  Partida p;
  p.cargar(juego_rig::fClavesCorrer(1));
  // The post's group is 200 wide; the hero stands at 390.
  CorredorFalso c(1, {fPoste("inicio", -9), fPoste("final", -600)});
  EXPECT_FALSE(c.bruvelo.poderVolar) << "its right edge at 191: not yet";
  EXPECT_FALSE(c.bruvelo.pulsacion);
  fPasoA(c, 2);
  EXPECT_TRUE(c.bruvelo.poderVolar) << "189";
  EXPECT_TRUE(c.bruvelo.pulsacion);

  CorredorFalso f(1, {fPoste("final", -100)});
  ASSERT_EQ(f.obstaculos.en(1).exist, Existencia::Apartado);
  EXPECT_FALSE(f.bruvelo.poderVolar) << "the finish post never counts";

  // While the world brakes towards a hole the hero met on the ground, collisions stay off.
  CorredorFalso h(1, {fPoste("inicio", -100)});
  h.bruvelo.poderVolar = false;
  h.bruvelo.caida = true;
  fPasoA(h, 9);
  EXPECT_FALSE(h.bruvelo.poderVolar);
  EXPECT_TRUE(h.bruvelo.pulsacion);
}

TEST(GameplayPaso, APostScrollingOutAtTheLeftBecomesTheReturnPoint) {
  Partida p;
  p.cargar(juego_rig::fClavesCorrer(1));
  CorredorFalso c(1, {fElemento("roca", 100, 300, 10, 10), fPoste("check", 0), fPoste("inicio", 40)});
  ASSERT_EQ(c.check, (std::vector<int>{2, 3}));
  fPasoA(c, 18);
  EXPECT_EQ(c.checks, 0) << "the check post's right edge at 182";
  for (int i = 0; i < 9; ++i) fPasoA(c, 18);
  EXPECT_EQ(c.checks, 0) << "at 20 it stays";
  fPasoA(c, 18);
  EXPECT_EQ(c.checks, 2) << "at 2 it has gone";
  EXPECT_EQ(p.lineas("    - CheckPoint"),
            std::vector<std::string>{"    - CheckPoint = 2 [ Punto Retorno Alcanzado ]"});
  for (int i = 0; i < 20; ++i) fPasoA(c, 18);
  EXPECT_EQ(c.checks, 3) << "the start post goes 100 px past the edge";

  // A post leaving at the right during the rewind changes nothing.
  CorredorFalso r(1, {fPoste("inicio", -5000), fPoste("check", 1000)});
  ASSERT_EQ(r.obstaculos.en(2).exist, Existencia::EnPantalla);
  r.bruvelo.vueltaAtras = VueltaAtras::Rebobinando;
  fPasoA(r, 18);
  EXPECT_EQ(r.obstaculos.en(2).exist, Existencia::Fuera) << "past 940";
  EXPECT_EQ(r.checks, 0);
}

TEST(GameplayPaso, TheStepHandsBackTheDistanceItRanOnAndANudgeGivenMeanwhileDoesNotOutlastIt) {
  // The fall the step itself starts (a hole met on the ground, the world at rest) nudges the course
  // on 4 px from inside the step; the step ends on the distance it ran on, as the game's step returns.
  Partida p;
  p.cargar(juego_rig::fClavesCorrer(1));
  CorredorFalso c(1, {fElemento("abejas", 600, 300, 128, 128)});
  core::G().run = true;
  core::G().velocidadSuelo = 0;
  c.acumMov = 100;
  c.bruvelo.caida = true;
  gameplay::AccionesMiniJuego a = c.fAcciones();
  int caidas = 0;
  a.fBruveloAccion = [&](Accion accion, double, double, double) {
    caidas += accion == Accion::Caida;
    c.acumMov += 4;
  };
  fGenerarObstaculos(c.bruvelo, c, a, {.vidas = 3});
  EXPECT_EQ(caidas, 1);
  EXPECT_EQ(c.acumMov, 100);
  EXPECT_EQ(c.obstaculos.en(1).x, 500) << "placed by the distance the step ran on";
}

}  // namespace
}  // namespace gameplay
