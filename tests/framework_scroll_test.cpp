// The parallax scroller on the headless clock: plane speeds and heights, the ground speed the ground
// plane writes, braking, stopping, restarting, reversing and fast mode, the sprite planes' launches
// with their waits, offsets, passes and start gates, the rewind, and the teardown; and the
// single-plane variant, which moves its first picture plane only.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "gameplay/cScroll.hpp"
#include "gameplay/cScroll_opti.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/FrameworkRig.hpp"

namespace {

using framework_rig::Marco;
using gameplay::cScroll;
using gameplay::cScroll_opti;
using gameplay::ElementoPlano;
using gameplay::PiezaPlano;
using gameplay::Plano;
using gameplay::TablaPlano;

/// A sheet of three frames over a plain picture: "ancho" 100 x 50, "estrecho" 10 x 20, "alto" 60 x 80.
platform::SetPtr fSetDePrueba(Marco& m) {
  // The picture is 200 px wide, so the frames fit side by side: 0 to 100, 100 to 110 and 110 to
  // 170.
  m.rig.writePicture("sprites/prueba.png", 200, 100, 0xFF808080u);
  platform::Display& d = m.rig.display();
  auto hoja = d.newImageSheet("sprites/prueba.png", {{"ancho", 0, 0, 100, 50, 0, 0, 100, 50},
                                                     {"estrecho", 0, 0, 10, 20, 100, 0, 10, 20},
                                                     {"alto", 0, 0, 60, 80, 110, 0, 60, 80}});
  auto set = d.newSpriteSet(hoja, 1, 3);
  // Each sequence is a single frame with the name of its frame, so a test that names a sequence
  // also fixes the element's width, which the waits and the exit points depend on.
  set->add("ancho", 1, 1, 100, 1);
  set->add("estrecho", 2, 1, 100, 1);
  set->add("alto", 3, 1, 100, 1);
  return set;
}

/// A sprite plane of simple elements at scale 1.
TablaPlano fTabla(const platform::SetPtr& set, const std::vector<std::string>& secuencias, double espera,
                  double desfase = 0) {
  TablaPlano t;
  t.clase = set;
  t.espera = espera;
  t.desfase = desfase;
  // Every sequence becomes a piece of its own and so an element of the plane; repeating a name
  // gives several equal elements.
  for (const auto& s : secuencias) t.piezas.push_back(PiezaPlano{s, 1, std::nullopt});
  return t;
}

int fSalidos(const Plano& p) {
  // `salido` marks an element that has been launched and has not yet gone back to its rest at the
  // plane's origin.
  int n = 0;
  for (const ElementoPlano& e : p.elementos) n += e.salido ? 1 : 0;
  return n;
}

double fSuelo() {
  // An unset ground speed reads as -1, a value no test expects, so it fails a comparison instead
  // of passing for a stopped ground.
  return core::G().velocidadSuelo.value_or(-1);
}

/// The rig over a folder of the test's own, with a 1000 px picture, a sheet of three frames, the
/// runner's ground speed and the world running.
class Planos : public ::testing::Test {
 protected:
  Planos() : m(Marco::Recursos::Propios) {
    m.rig.writePicture("scrolls/mil.png", 1000, 100, 0xFF336699u);
    // The sheet needs the rig and its own picture file, so it is made in the body, once `m`
    // exists.
    set = fSetDePrueba(m);
    // Planes take their share of this speed when they are created, so a test that wants another
    // one sets it before adding planes. With 18, a plane at 10 % moves 1.8 px a frame and one at
    // 50 % moves 9.
    core::G().velocidadSuelo = 18.0;
    core::G().run = true;
  }
  void step(int n = 1) { m.rig.step(n); }

  Marco m;
  platform::SetPtr set;
};

// --- building ---------------------------------------------------------------------------------------

struct PlanoCase {
  const char* why;
  double velocidadSuelo;
  bool tabla;
  double yPorcentaje, velocidadPorcentaje;
  bool suelo;
  double velocidad, alturaY;
};
// Speeds are the percentage of the ground speed and heights the percentage of 640: 18 * 10 / 100 =
// 1.8 and 640 * 5 / 100 = 32. The ground plane's row gives 10 % and still expects the full 18.
constexpr PlanoCase kPlanos[] = {
    {"the runner's paper sky moves at a tenth of the ground", 18, false, 5, 10, false, 1.8, 32},
    {"the distant ducks at 2 % sit at 16 % of the height", 18, true, 16, 2, false, 0.36, 102.4},
    {"the prison wall runs at half the ground", 18, true, 31, 50, false, 9, 198.4},
    {"the ground plane moves at the ground speed, whatever the percentage", 18, false, 90, 10, true, 18, 576},
    {"the flight's horizon at 40 % of its 10 px", 10, false, 80, 40, false, 4, 512},
    {"the launch's paper at 10 % of 20 px", 20, false, 5, 10, false, 2, 32},
};

TEST_F(Planos, EveryPlaneTakesItsShareOfTheGroundSpeedAndItsHeight) {
  for (const auto& c : kPlanos) {
    SCOPED_TRACE(c.why);
    core::G().velocidadSuelo = c.velocidadSuelo;
    auto s = cScroll::nuevo();
    if (c.tabla)
      s->fCrearScrollesVarios(fTabla(set, {"ancho"}, 1), c.yPorcentaje, c.velocidadPorcentaje, 1, false,
                              c.suelo);
    else
      s->fCrearScrollesVarios("mil.png", c.yPorcentaje, c.velocidadPorcentaje, 1, false, c.suelo);
    const Plano& p = *s->plano(1);
    EXPECT_NEAR(p.velocidad, c.velocidad, 1e-9);
    EXPECT_NEAR(p.velocidadFija, c.velocidad, 1e-9);
    EXPECT_EQ(p.suelo, c.suelo);
    if (c.tabla) {
      // A sprite plane's origin lies 200 px beyond the right edge, at the plane's height.
      EXPECT_EQ(p.grupo->x, 1160);
      EXPECT_NEAR(p.grupo->y, c.alturaY, 1e-9);
      EXPECT_NEAR(p.elementos[0].velocidad, c.velocidad, 1e-9);
    } else {
      // Three copies: centred on the screen, one width to the right, one to the left; all tops alike.
      ASSERT_EQ(p.grupo->numChildren(), 3);
      // The middle copy stands at 960 / 2 = 480 and the others one picture width of 1000 to either
      // side, so the screen stays covered while the group slides.
      const double xs[] = {480, 1480, -520};
      for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(p.grupo->child(i)->x, xs[i - 1]);
        // A copy's y is its middle, and the picture is 100 px high, so taking off 50 gives its
        // top.
        EXPECT_NEAR(p.grupo->child(i)->y - 50, c.alturaY, 1e-9);
      }
      EXPECT_EQ(p.ancho, 1000);
      EXPECT_EQ(p.grupo->x, 0);
    }
    s->fDestructorClase();
  }
}

TEST_F(Planos, ALaterPlaneIsDrawnInFrontOfAnEarlierOne) {
  auto s = cScroll::nuevo();
  s->fCrearScrollesVarios("mil.png", 5, 10, 1, false);
  s->fCrearScrollesVarios(fTabla(set, {"ancho"}, 1), 16, 2, 1, false);
  ASSERT_EQ(s->planos->numChildren(), 2);
  EXPECT_EQ(s->planos->child(1), s->plano(1)->grupo);
  EXPECT_EQ(s->planos->child(2), s->plano(2)->grupo);
}

TEST_F(Planos, ASpritePlaneWaitsItsDescriptorsWaitTimesTheGroundSpeed) {
  auto s = cScroll::nuevo();
  s->fCrearScrollesVarios(fTabla(set, {"ancho"}, 60), 55, 17, 1, false);
  TablaPlano rango = fTabla(set, {"ancho"}, 0);
  // The range replaces the fixed wait of 0 given above. Both ends are multiplied by the ground
  // speed, 15 * 18 = 270 and 22 * 18 = 396, and the plane begins with the lower one as its wait.
  rango.espera = TablaPlano::Rango{15, 22};
  s->fCrearScrollesVarios(rango, 25, 50, 1, false);
  const Plano &fijo = *s->plano(1), &variable = *s->plano(2);
  EXPECT_EQ(fijo.espera, 1080);
  EXPECT_EQ(fijo.esperaFijo, 1080);
  EXPECT_EQ(fijo.count, 1081) << "the counter starts past the wait, so the first element goes at once";
  EXPECT_FALSE(fijo.esperaRango);
  EXPECT_EQ(variable.espera, 270);
  ASSERT_TRUE(variable.esperaRango);
  EXPECT_EQ(variable.esperaRango->minimo, 270);
  EXPECT_EQ(variable.esperaRango->maximo, 396);
}

TEST_F(Planos, CompoundElementsChainTheirPartsAndRaiseTheFirstOnesOverlays) {
  using Parte = PiezaPlano::Parte;
  TablaPlano t;
  t.clase = set;
  // A 100 wide part, a 60 wide one overlapping it by 20, an overlay after the chain's end and a last
  // part at half scale: the chain ends at 100 + 40 + 5 + 50.
  const std::vector<Parte> partes = {{"ancho", 0, 0, false, nullptr, std::nullopt},
                                     {"alto", -20, 0, false, nullptr, std::nullopt},
                                     {"estrecho", -30, 40, true, nullptr, std::nullopt},
                                     {"ancho", 5, 0, false, nullptr, 0.5}};
  // A part starts at the end of the chain plus its own offset: the first at 0, the second at 100 -
  // 20 = 80 and ending at 140, the last at 140 + 5 = 145 and ending at 195. The overlay is placed
  // from the same end, 140 - 30 = 110, but does not lengthen the chain. Both elements get the same
  // parts, so they can differ only in the drawing order.
  t.piezas = {PiezaPlano{partes, 1, 40}, PiezaPlano{partes, 1, 40}};
  auto s = cScroll::nuevo();
  s->fCrearScrollesVarios(t, 30, 50, 1, false);
  const Plano& p = *s->plano(1);
  EXPECT_TRUE(p.compuesto);
  ASSERT_EQ(p.elementos.size(), 2u);
  EXPECT_EQ(p.elementos[0].ancho, 195);
  auto primero = std::static_pointer_cast<platform::Group>(p.elementos[0].vista);
  // The positions are read on the second element because its children keep the order of the parts;
  // in the first the overlay has moved from third to fourth.
  auto segundo = std::static_pointer_cast<platform::Group>(p.elementos[1].vista);
  // Parts stand by the middle of their left edge.
  EXPECT_EQ(segundo->child(1)->x, 0);
  EXPECT_EQ(segundo->child(2)->x, 80);
  EXPECT_EQ(segundo->child(3)->x, 110);
  EXPECT_EQ(segundo->child(3)->y, 40);
  EXPECT_EQ(segundo->child(4)->x, 145);
  EXPECT_EQ(segundo->child(4)->xScale, 0.5);
  // Only the first element draws its overlay over the other parts.
  auto overlay = [](const platform::GroupPtr& g, int i) {
    return std::static_pointer_cast<platform::Sprite>(g->child(i))->sequence();
  };
  EXPECT_EQ(overlay(primero, 4), "estrecho");
  EXPECT_EQ(overlay(segundo, 3), "estrecho");
}

// --- the frame step -----------------------------------------------------------------------------------

TEST_F(Planos, NothingMovesWhileTheWorldIsPaused) {
  auto s = cScroll::nuevo();
  s->fCrearScrollesVarios("mil.png", 5, 10, 1, false);
  s->fCrearScrollesVarios(fTabla(set, {"ancho"}, 1), 16, 50, 1, false);
  s->fCrearScrollesVarios("mil.png", 90, 0, 1, false, true);
  s->fLanzarAnimacionPlanos();
  s->fLanzarAnimacionPlanos();  // a second launch adds no second step
  core::G().run = false;
  // 7 is a marker: a step of the ground plane would overwrite it with 18, so finding it unchanged
  // shows that the pause holds back that write too.
  core::G().velocidadSuelo = 7.0;
  step(5);
  EXPECT_EQ(s->plano(1)->grupo->x, 0);
  EXPECT_EQ(fSalidos(*s->plano(2)), 0);
  EXPECT_EQ(fSuelo(), 7) << "the ground speed keeps its last value";
  core::G().run = true;
  step(2);
  // Two frames at 1.8 px give 3.6; a second step left by the repeated launch would have doubled
  // it.
  EXPECT_NEAR(s->plano(1)->grupo->x, -3.6, 1e-9);
  EXPECT_EQ(fSuelo(), 18);
}

TEST_F(Planos, APicturePlaneWrapsSeamlesslyLeftwardAndToMinus150Rightward) {
  core::G().velocidadSuelo = 100.0;
  auto s = cScroll::nuevo();
  // 28.3 px a frame brings the plane to 30 * 28.3 = 849, one pixel short of the 850 at which it
  // wraps, so the test sees both sides of the limit.
  s->fCrearScrollesVarios("mil.png", 5, 28.3, 1, false);
  s->fLanzarAnimacionPlanos();
  step(30);
  EXPECT_NEAR(s->plano(1)->grupo->x, -849, 1e-6) << "not yet a copy width less 150 from its start";
  step();
  EXPECT_NEAR(s->plano(1)->grupo->x, -877.3 + 1000, 1e-6) << "the fraction of a pixel is kept";

  s->fInvertirSentidoPlanos();
  // From 122.7, 25 frames lead to 830.2, still under 850; the next would give 858.5, and the plane
  // goes to -150 without carrying the excess over.
  step(25);
  EXPECT_NEAR(s->plano(1)->grupo->x, 122.7 + 25 * 28.3, 1e-6);
  step();
  EXPECT_EQ(s->plano(1)->grupo->x, -150) << "moving rightward it wraps to -150 exactly";
}

TEST_F(Planos, TheGroundPlaneDrivesTheGroundSpeedThroughABrakeAndAStop) {
  auto s = cScroll::nuevo();
  s->fCrearScrollesVarios("mil.png", 5, 10, 1, false);
  s->fCrearScrollesVarios("mil.png", 90, 0, 1, false, true);
  s->fLanzarAnimacionPlanos();
  step();
  EXPECT_EQ(fSuelo(), 18);

  // The 1.8 px plane is the slowest: it brakes below 0.6 on its 16th frame and stops everything.
  s->fDetenerPlanos(false);
  step();
  // One frame of braking takes off a fifteenth of the speed: 18 - 1.2 = 16.8.
  EXPECT_NEAR(fSuelo(), 18 * 14.0 / 15, 1e-9) << "the ground slows with the planes";
  step(14);
  EXPECT_GT(fSuelo(), 0);
  // `activo` tells the state of a plane: 1 while it brakes, 2 once stopped, 3 while it picks up
  // speed again and 0 when it runs normally. Both planes reach 2 on the same frame, though their
  // speeds differ.
  EXPECT_EQ(s->plano(1)->activo, 1);
  step();
  EXPECT_EQ(fSuelo(), 0);
  EXPECT_EQ(s->plano(1)->activo, 2);
  EXPECT_EQ(s->plano(2)->activo, 2);
  const double x = s->plano(1)->grupo->x;
  step(3);
  EXPECT_EQ(s->plano(1)->grupo->x, x);

  // A restart from 0: a fifteenth of the target a frame, past it for one frame, then the target.
  s->fReactivarPlanos(false);
  // The restart adds 18 / 15 = 1.2 a frame, so the target is reached on the 15th frame with the
  // plane still in state 3. The 16th shows 19.2, and the 17th sets exactly 18 and state 0.
  step(15);
  EXPECT_NEAR(fSuelo(), 18, 1e-9);
  EXPECT_EQ(s->plano(2)->activo, 3);
  step();
  EXPECT_NEAR(fSuelo(), 18 * 16.0 / 15, 1e-9);
  step();
  EXPECT_EQ(fSuelo(), 18);
  EXPECT_EQ(s->plano(2)->activo, 0);

  // Any argument stops at once; the ground speed reads 0 at the ground plane's next step.
  s->fDetenerPlanos(true);
  EXPECT_EQ(fSuelo(), 18);
  EXPECT_EQ(s->plano(1)->velocidad, 0);
  step();
  EXPECT_EQ(fSuelo(), 0);

  // An instant restart gives picture planes their speed and the ground its speed at once.
  s->fReactivarPlanos(true);
  EXPECT_EQ(fSuelo(), 18);
  EXPECT_EQ(s->plano(1)->velocidad, 1.8);
  EXPECT_EQ(s->plano(1)->activo, 0);
}

TEST_F(Planos, APlaneThatMayNotBeStoppedRunsOnAndAStillPlaneStopsTheRestAtOnce) {
  auto s = cScroll::nuevo();
  // The last argument marks a plane that may not be stopped: neither the gradual stop nor the
  // instant one below changes its state or its speed.
  s->fCrearScrollesVarios("mil.png", 5, 10, 1, true);
  s->fCrearScrollesVarios("mil.png", 40, 0, 1, false);
  s->fCrearScrollesVarios("mil.png", 90, 0, 1, false, true);
  s->fLanzarAnimacionPlanos();
  step();
  s->fDetenerPlanos(false);
  step();
  EXPECT_EQ(fSuelo(), 0) << "a plane of speed 0 ends the braking on its first frame";
  EXPECT_EQ(s->plano(1)->activo, 0);
  EXPECT_EQ(s->plano(1)->velocidad, 1.8);
  s->fDetenerPlanos(true);
  EXPECT_EQ(s->plano(1)->velocidad, 1.8);
}

TEST_F(Planos, ElementsRunOnWhilePicturePlanesBrakeAndStopWithThem) {
  auto s = cScroll::nuevo();
  s->fCrearScrollesVarios("mil.png", 5, 10, 1, false);
  s->fCrearScrollesVarios(fTabla(set, {"ancho"}, 0), 50, 50, 1, false);
  s->fCrearScrollesVarios("mil.png", 90, 0, 1, false, true);
  s->fLanzarAnimacionPlanos();
  step();
  const ElementoPlano& e = s->plano(2)->elementos[0];
  ASSERT_TRUE(e.salido);
  // The wait is 0 and the element is launched and moved in the same step, so after one frame it is
  // already 9 px from its origin.
  EXPECT_EQ(e.vista->x, -9);
  s->fDetenerPlanos(false);
  step(15);
  EXPECT_EQ(e.velocidad, 9) << "an element never brakes gradually";
  // The launch frame and the 15 braking frames were all travelled at the full 9 px, 144 in total.
  // On the 16th braking frame the slow picture plane ends the braking, and the element stops
  // without another move.
  EXPECT_EQ(e.vista->x, -9 * 16);
  step();
  EXPECT_EQ(e.activo, 2);
  EXPECT_EQ(e.velocidad, 0);
  EXPECT_EQ(e.vista->x, -9 * 16);
}

TEST_F(Planos, FastModeTriplesTheTargetsAndASpeedChangeRestoresTheFixedSpeeds) {
  auto s = cScroll::nuevo();
  s->fCrearScrollesVarios("mil.png", 5, 10, 1, false);
  s->fCrearScrollesVarios(fTabla(set, {"ancho"}, 0), 50, 50, 1, false);
  s->fCrearScrollesVarios("mil.png", 90, 0, 1, false, true);
  s->fLanzarAnimacionPlanos();
  // Fast mode changes only the targets. The planes take the new speed through a restart, which
  // here climbs by 54 / 15 = 3.6 a frame.
  s->fPonerQuitarAvanceRapido();
  EXPECT_TRUE(s->rapido);
  EXPECT_EQ(s->plano(1)->velocidad, 1.8) << "speeds already reached do not change";
  s->fReactivarPlanos(false);
  step(15);
  EXPECT_NEAR(fSuelo(), 54, 1e-9);
  // Five more frames leave room for the one frame above the target and the return to it.
  step(5);
  EXPECT_EQ(fSuelo(), 54);
  EXPECT_EQ(s->plano(1)->velocidad, 1.8 * 3);
  EXPECT_EQ(s->plano(2)->elementos[0].velocidad, 27);

  // The argument is a percentage of each plane's fixed speed, so 100 also undoes the tripling, but
  // it is written as it stands into the ground speed. The ground plane puts its own 18 back on its
  // next step.
  s->fCambiarVelocidadPlanos(100);
  EXPECT_EQ(fSuelo(), 100) << "until the ground plane's next step";
  EXPECT_EQ(s->plano(1)->velocidad, 1.8);
  EXPECT_EQ(s->plano(2)->velocidad, 9);
  EXPECT_EQ(s->plano(2)->elementos[0].velocidad, 27) << "sprite elements keep their own";
  step();
  EXPECT_EQ(fSuelo(), 18);
  // The flight ties the planes to the rocket's speed: speed x 65 x fixed speed / 100.
  s->fCambiarVelocidadPlanos(6 * 65);
  EXPECT_NEAR(s->plano(1)->velocidad, 0.65 * 6 * 1.8, 1e-9);
  EXPECT_EQ(s->plano(1)->activo, 0);
  s->fPonerQuitarAvanceRapido();
  EXPECT_FALSE(s->rapido);
}

// --- launches -----------------------------------------------------------------------------------------

struct EsperaCase {
  const char* why;
  bool rapido;
  // Counted from 1, with the first element launched on frame 1. The gap is 2 * 10 = 20 and the
  // width 100, so 120 must be counted: at 8 a frame that takes 15 more frames, hence 16, and at 24
  // a frame 5 more, hence 6.
  int fotogramaSegundo;
};
constexpr EsperaCase kEsperas[] = {
    {"eight elements count 8 a frame to the wait plus the launched width", false, 16},
    {"fast mode counts 3 an element step", true, 6},
};

TEST_F(Planos, ASpritePlaneLaunchesAtOnceAndThenWaitsItsGapPlusTheElementsWidth) {
  for (const auto& c : kEsperas) {
    SCOPED_TRACE(c.why);
    core::G().velocidadSuelo = 10.0;
    auto s = cScroll::nuevo();
    s->fCrearScrollesVarios(fTabla(set, std::vector<std::string>(8, "ancho"), 2), 50, 100, 1, false);
    if (c.rapido) s->fPonerQuitarAvanceRapido();
    s->fLanzarAnimacionPlanos();
    step();
    EXPECT_EQ(fSalidos(*s->plano(1)), 1) << "the first element goes on the first open step";
    EXPECT_EQ(s->plano(1)->espera, 20 + 100);
    // One frame has already run, so this stops on the frame just before the expected launch, and
    // the single step after it must bring the second element out.
    step(c.fotogramaSegundo - 2);
    EXPECT_EQ(fSalidos(*s->plano(1)), 1);
    step();
    EXPECT_EQ(fSalidos(*s->plano(1)), 2);
    s->fDestructorClase();
  }
}

TEST_F(Planos, WithEveryElementOutTheCounterWaitsAtZero) {
  core::G().velocidadSuelo = 10.0;
  auto s = cScroll::nuevo();
  s->fCrearScrollesVarios(fTabla(set, {"ancho"}, 0), 50, 100, 1, false);
  s->fLanzarAnimacionPlanos();
  const Plano& p = *s->plano(1);
  // It leaves at -(960 + 150 + 200): 131 frames at 10 px.
  for (int i = 0; i < 130; ++i) {
    step();
    ASSERT_EQ(p.count, 0) << "frame " << i + 1;
    ASSERT_TRUE(p.elementos[0].salido);
  }
  step();
  EXPECT_FALSE(p.elementos[0].salido);
  EXPECT_EQ(p.elementos[0].vista->x, 0) << "back at rest at the plane's origin";
  EXPECT_EQ(p.salidos, 0);
  // A single element counts 1 a frame and the wait is 0 + 100, so 99 frames are too few and the
  // 100th launches it again.
  step(99);
  EXPECT_FALSE(p.elementos[0].salido) << "the wait is its gap plus its width, counted once it is back";
  step();
  EXPECT_TRUE(p.elementos[0].salido);
}

TEST_F(Planos, SuccessiveOffsetsKeepTheirDistanceUnlessTheLastWasZero) {
  // Two narrow elements at 100 px a frame: one launch every few frames, never two in one.
  core::G().velocidadSuelo = 10.0;
  auto s = cScroll::nuevo();
  s->fCrearScrollesVarios(fTabla(set, {"estrecho", "estrecho"}, 0, 5), 50, 1000, 1, false);
  s->fCrearScrollesVarios(fTabla(set, {"estrecho", "estrecho"}, 0, 0), 60, 1000, 1, false);
  s->fLanzarAnimacionPlanos();
  std::vector<double> alturas;
  const Plano& p = *s->plano(1);
  // The state of the previous frame is kept for each element so that a height is noted once, on
  // the frame of the launch, and not on each frame the element is out.
  bool fuera[2] = {false, false};
  for (int f = 0; f < 300; ++f) {
    step();
    for (int i = 0; i < 2; ++i) {
      if (!fuera[i] && p.elementos[i].salido) alturas.push_back(p.elementos[i].vista->y);
      fuera[i] = p.elementos[i].salido;
    }
  }
  // Enough launches must have been seen for the comparison of neighbours below to mean something.
  ASSERT_GE(alturas.size(), 30u);
  for (std::size_t i = 1; i < alturas.size(); ++i) {
    EXPECT_LE(std::abs(alturas[i]), 5);
    // An offset of exactly 0 puts no limit on the one after it; otherwise two neighbours must lie
    // at least 3.5 px apart, within a range of 5 either way.
    if (alturas[i - 1] != 0) {
      EXPECT_GE(std::abs(alturas[i] - alturas[i - 1]), 3.5) << i;
    }
  }
  for (const ElementoPlano& e : s->plano(2)->elementos) {
    if (e.salido) {
      EXPECT_EQ(e.vista->y, 0) << "a plane without offset keeps its height";
    }
  }
}

TEST_F(Planos, APlaneWithOnePassShowsItOnceAndFreezes) {
  core::G().velocidadSuelo = 20.0;
  auto s = cScroll::nuevo();
  TablaPlano t = fTabla(set, {"estrecho", "estrecho"}, 0);
  t.veces = 1;
  s->fCrearScrollesVarios(t, 50, 100, 1, false);
  s->fLanzarAnimacionPlanos();
  const Plano& p = *s->plano(1);
  // The wait is the first element's width of 10, counted by two elements, so the second one is out
  // well before the tenth frame.
  step(10);
  ASSERT_EQ(fSalidos(p), 2);
  // The first one leaves at -(960 + 150 + 20), after about 57 frames.
  for (int f = 0; f < 100 && p.veces != 0; ++f) step();
  EXPECT_EQ(p.veces, 0);
  EXPECT_EQ(fSalidos(p), 1);
  double x = 0;
  for (const ElementoPlano& e : p.elementos)
    if (e.salido) x = e.vista->x;
  // 100 frames at 20 px would carry a moving element clean across the screen, so an unchanged x
  // means the plane is frozen.
  step(100);
  EXPECT_EQ(fSalidos(p), 1) << "nothing is launched again";
  for (const ElementoPlano& e : p.elementos) {
    if (e.salido) {
      EXPECT_EQ(e.vista->x, x) << "the element still out stays where it froze";
    }
  }
}

TEST_F(Planos, AnInitialWaitCountsTheGroundsTravelAndStaysOpenOnceReached) {
  auto s = cScroll::nuevo();
  TablaPlano t = fTabla(set, {"ancho"}, 15);
  t.esperaInicial = 175;
  s->fCrearScrollesVarios(t, 25, 50, 1, false);
  s->fLanzarAnimacionPlanos();
  const Plano& p = *s->plano(1);
  // 175 hundreds of px at 18 px a frame: counted by the 973rd frame, open on the 974th.
  step(973);
  EXPECT_EQ(fSalidos(p), 0);
  // The counter adds the ground speed in hundreds of pixels, 0.18 a frame: 972 frames give 174.96
  // and the 973rd 175.14. The gate is looked at before the count is raised, so the launch comes
  // one frame later.
  EXPECT_NEAR(p.espeIniCount, 973 * 0.18, 1e-6);
  step();
  EXPECT_EQ(fSalidos(p), 1);
  // Reversed once open, the plane keeps moving: its element runs back with the world.
  s->fInvertirSentidoPlanos();
  const double x = p.elementos[0].vista->x;
  // The element's own speed is 18 * 50 / 100 = 9, so three frames of reversed travel add 27.
  step(3);
  EXPECT_EQ(p.elementos[0].vista->x, x + 27);
}

TEST_F(Planos, DuringARewindAnInitialWaitCountsBack) {
  auto s = cScroll::nuevo();
  TablaPlano t = fTabla(set, {"ancho"}, 15);
  t.esperaInicial = 1;
  s->fCrearScrollesVarios(t, 25, 50, 1, false);
  s->fLanzarAnimacionPlanos();
  const Plano& p = *s->plano(1);
  // Four frames count 0.72, still under the wait of 1, so the gate is closed when the world turns
  // round.
  step(4);
  s->fInvertirSentidoPlanos();
  step(4);
  EXPECT_NEAR(p.espeIniCount, 0, 1e-9);
  s->fInvertirSentidoPlanos();
  // From 0 it takes six frames to pass 1, with 1.08, and the seventh launches. Had the rewind not
  // counted back, two frames on top of 0.72 would have been enough.
  step(6);
  EXPECT_EQ(fSalidos(p), 0);
  step();
  EXPECT_EQ(fSalidos(p), 1);
}

TEST_F(Planos, DuringARewindNothingIsLaunchedAndAfterItLaunchesWaitTheStepsCountedBefore) {
  core::G().velocidadSuelo = 10.0;
  auto s = cScroll::nuevo();
  s->fCrearScrollesVarios(fTabla(set, {"estrecho", "estrecho"}, 0), 50, 100, 1, false);
  s->fLanzarAnimacionPlanos();
  const Plano& p = *s->plano(1);
  step(3);
  ASSERT_EQ(fSalidos(p), 1);
  // Two elements count 2 a frame, so three frames give 6 steps. `count` was reset by the first
  // element's launch within frame 1 and so reads 1, 3 and then 5.
  EXPECT_EQ(p.espeReemCount, 6);
  EXPECT_EQ(p.count, 5);

  s->fInvertirSentidoPlanos();
  // The reversal stores the steps counted so far; after the rewind as many must pass again before
  // `count` goes on.
  EXPECT_EQ(p.esperaReempiece, 6);
  // Either of the two elements may have been the one launched, so its index is looked up.
  std::size_t fuera = p.elementos[0].salido ? 0 : 1;
  const double x = p.elementos[fuera].vista->x;
  step(20);
  EXPECT_EQ(fSalidos(p), 1) << "no launch while the plane runs rightward";
  EXPECT_EQ(p.elementos[fuera].vista->x, x + 200) << "the element out runs back and is never reset";

  s->fInvertirSentidoPlanos();
  step(4);
  EXPECT_EQ(fSalidos(p), 1);
  // Four frames make 8 steps, but most of them pay off the stored 6, and `count` rises only from 5
  // to 8. The next frame's two steps bring it to 10, which is the wait of 0 plus the width of 10.
  EXPECT_EQ(p.count, 8);
  step();
  EXPECT_EQ(fSalidos(p), 2);
}

// --- plane numbers and the teardown -----------------------------------------------------------------

TEST_F(Planos, PlaneNumbersNameThePlanesFromOneAndAMissingOneIsLogged) {
  auto s = cScroll::nuevo();
  s->fCrearScrollesVarios("mil.png", 5, 10, 1, false);
  s->fCrearScrollesVarios("mil.png", 80, 40, 1, false);
  EXPECT_EQ(s->fVelocidadPlano(2), 7.2);
  s->fCambiarXY(2, 3, -4);
  const auto c = s->fCoordsPlano(2);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->x, 3);
  EXPECT_EQ(c->y, -4);
  // Each call takes 0.7 off the opacity; the second would lead to -0.4, and the value is held at
  // 0.
  s->fOscurecerPlanos(0.7);
  s->fOscurecerPlanos(0.7);
  EXPECT_EQ(s->plano(1)->grupo->alpha, 0);

  // A number without a plane does no harm: the speed reads 0, the move does nothing and the
  // coordinates come back empty, each with its line in the log. 0 is such a number too, since
  // planes count from 1.
  EXPECT_EQ(s->fVelocidadPlano(3), 0);
  s->fCambiarXY(0, 5, 5);
  EXPECT_FALSE(s->fCoordsPlano(9));
  EXPECT_TRUE(m.fRegistrado("[-] fVelocidadPlano: NO [ Plano 3 Inexistente ]"));
  EXPECT_TRUE(m.fRegistrado("[-] fCambiarXY: NO [ Plano 0 Inexistente ]"));
  EXPECT_TRUE(m.fRegistrado("[-] fCoordsPlano: NO [ Plano 9 Inexistente ]"));
}

TEST_F(Planos, TheTeardownRemovesEveryPlaneAndItsStepOnce) {
  auto s = cScroll::nuevo();
  s->fCrearScrollesVarios("mil.png", 5, 10, 1, false);
  s->fCrearScrollesVarios(fTabla(set, {"ancho"}, 0), 50, 50, 1, false);
  s->fLanzarAnimacionPlanos();
  step();
  // The group is held here so that it can still be asked whether it was removed after the scroller
  // has let go of its planes.
  auto grupo = s->plano(1)->grupo;
  // Taken while the scroller's step is registered, so the teardown must leave exactly one handler
  // fewer. A second teardown must not take another away, and a launch after it must not add one.
  const auto manejadores = m.rig.engine().frameHandlerCount();
  s->fDetenerPlanos(true);
  s->fDestructorClase();
  s->fDestructorClase();
  EXPECT_TRUE(grupo->isRemoved());
  EXPECT_TRUE(s->planos->isRemoved());
  EXPECT_EQ(m.rig.engine().frameHandlerCount(), manejadores - 1);
  EXPECT_EQ(m.fVeces("[-] fDestructorClase: OK [ Instacia Scroll Eliminada ]"), 1);
  s->fLanzarAnimacionPlanos();
  EXPECT_EQ(m.rig.engine().frameHandlerCount(), manejadores - 1);
}

// --- the single-plane variant ----------------------------------------------------------------------

/// The log lines after the `desde`th.
std::vector<std::string> fDesde(const Marco& m, std::size_t desde) {
  const auto& l = m.rig.log();
  // The start is limited to the size of the log, so a log that has become shorter gives an empty
  // list instead of a range past its end.
  return std::vector<std::string>(l.begin() + static_cast<long>(std::min(desde, l.size())), l.end());
}

TEST_F(Planos, TheVariantLogsItsPlanesAndWrapsItsFirstOneAfterAWholeWidth) {
  core::G().velocidadSuelo = 100.0;
  auto s = cScroll_opti::nuevo();
  s->fCrearScrollesVarios("mil.png", 5, 10, 1, false);
  EXPECT_EQ(fDesde(m, 0), (std::vector<std::string>{"...........", "480\tctr", "1480\tdch", "-520\tizq"}));
  EXPECT_EQ(s->extras[0].xInicial, (std::vector<double>{480, 1480, -520}));
  s->fCrearScrollesVarios(fTabla(set, {"ancho"}, 0), 50, 50, 1, false);
  s->fCrearScrollesVarios("mil.png", 60, 30, 1, false);
  s->fLanzarAnimacionPlanos();
  const std::size_t lineas = m.rig.log().size();
  // 100 frames at 10 px reach -1000, and the plane stays there for that frame. This step looks at
  // the position before it moves, so the wrap to 0 and the move to -10 both fall on frame 101. The
  // ordinary scroller looks after moving, and already at 850.
  step(100);
  EXPECT_EQ(s->plano(1)->grupo->x, -1000);
  EXPECT_FALSE(s->extras[0].resituado);
  step();
  EXPECT_EQ(s->plano(1)->grupo->x, -10) << "on its 101st frame, one step from its origin";
  EXPECT_TRUE(s->extras[0].resituado);
  // The line holds the position at which the plane wrapped, the width of a copy, that width less
  // 150, and the frames counted since the last wrap.
  EXPECT_EQ(fDesde(m, lineas), (std::vector<std::string>{"-1000\t1000\t850\t101"}));
  step(100);
  EXPECT_EQ(m.rig.log().back(), "-1000\t1000\t850\t100") << "later wraps come every 100 frames";
  EXPECT_EQ(s->plano(2)->grupo->x, 1160) << "planes after the first never move";
  EXPECT_FALSE(s->plano(2)->elementos[0].salido);
  EXPECT_EQ(s->plano(3)->grupo->x, 0);
  EXPECT_EQ(fSuelo(), 100) << "the variant's step never writes the ground speed";
}

TEST_F(Planos, TheVariantMovesItsFirstPlaneRightwardUntilItWrapsToMinus150) {
  core::G().velocidadSuelo = 100.0;
  auto s = cScroll_opti::nuevo();
  s->fCrearScrollesVarios("mil.png", 5, 100, 1, false);
  s->fInvertirSentidoPlanos();
  s->fLanzarAnimacionPlanos();
  step(8);
  // At 800 the check gives 950, under the copy width of 1000, so the plane still moves to 900.
  // There it gives 1050, and the next step sets -150 instead of moving.
  EXPECT_EQ(s->plano(1)->grupo->x, 800);
  step();
  EXPECT_EQ(s->plano(1)->grupo->x, 900) << "x + 150 reaches a copy width now";
  step();
  EXPECT_EQ(s->plano(1)->grupo->x, -150);
}

TEST_F(Planos, TheVariantsStepReadsTheSpeedWhateverTheStateAndEveryCallSaysItsWord) {
  auto s = cScroll_opti::nuevo();
  s->fCrearScrollesVarios("mil.png", 5, 10, 1, false);
  s->fCrearScrollesVarios("mil.png", 90, 0, 1, false, true);
  s->fLanzarAnimacionPlanos();
  const std::size_t lineas = m.rig.log().size();
  s->fDetenerPlanos(false);
  step();
  EXPECT_NEAR(s->plano(1)->grupo->x, -1.8, 1e-9) << "a brake leaves it moving";
  s->fDetenerPlanos(true);
  // A gradual restart gives no speed back here, because the variant's step does not work through
  // the states that would raise it. Only the instant restart below makes the plane move again.
  s->fReactivarPlanos(false);
  step();
  EXPECT_NEAR(s->plano(1)->grupo->x, -1.8, 1e-9) << "stopped, and a restart leaves it at 0";
  s->fReactivarPlanos(true);
  EXPECT_EQ(fSuelo(), 18) << "an instant restart of the ground plane sets the ground speed";
  step();
  EXPECT_NEAR(s->plano(1)->grupo->x, -3.6, 1e-9);
  // 200 % of the fixed 1.8 gives 3.6, while the ground speed takes the bare 200.
  s->fCambiarVelocidadPlanos(200);
  EXPECT_EQ(fSuelo(), 200);
  EXPECT_EQ(s->fVelocidadPlano(1), 3.6);
  s->fCambiarXY(1, 0, 1);
  EXPECT_TRUE(s->fCoordsPlano(1));
  // One word for each call, in the order of the calls. The step itself adds no line in these
  // frames, since no wrap takes place.
  EXPECT_EQ(fDesde(m, lineas),
            (std::vector<std::string>{"detener", "detener", "reactivar", "reactivar", "cambiar", "velocidad",
                                      "cambiarxy", "coordsPlano"}));
}

TEST_F(Planos, TheVariantWithoutAPictureAsItsFirstPlaneMovesNothingAndSaysSoOnce) {
  // Two cases share the message: a scroller without planes, and one whose first plane is made of
  // sprites. Five frames run, yet each scroller logs it once, which gives the 2.
  auto vacio = cScroll_opti::nuevo();
  vacio->fLanzarAnimacionPlanos();
  auto tabla = cScroll_opti::nuevo();
  tabla->fCrearScrollesVarios(fTabla(set, {"ancho"}, 0), 50, 50, 1, false);
  tabla->fLanzarAnimacionPlanos();
  step(5);
  EXPECT_EQ(m.fVeces("[-] fAnimarPlanos: NO [ Plano De Imagen Inexistente ]"), 2);
  EXPECT_FALSE(tabla->plano(1)->elementos[0].salido);
  tabla->fDestructorClase();
  EXPECT_TRUE(m.fRegistrado("[-] fDestructorClase: OK [ Instacia Scroll Eliminada ]"));
}

}  // namespace
