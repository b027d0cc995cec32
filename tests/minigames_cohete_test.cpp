// The rocket launch (card 2's first scene) on the headless clock: its rules as tables (the power
// gauge over two cycles, the arrow's run and readings, the launch kinds, the deviation, the shake and
// the two crashes), and the real scene built by the match object: the instruction pages and the start
// of play, the touches and what each costs, the sounds of each launch kind, the step after a failure
// (a retry or game over), the scene change that leaves nothing but the sheets, pauses in every phase,
// leaving through the pause menu, the engine explosion frame by frame, and the white flash, the grey
// fade and the retry cover drawn over the interface and under the signs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/cGraficos.hpp"
#include "gameplay/cPausa.hpp"
#include "menus/cMenu.hpp"
#include "minigames/ReglasCohete.hpp"
#include "tests/support/CoheteRig.hpp"

namespace {

using cohete_rig::Cohete;
using minigames::CaidaEmpinada;
using minigames::CaidaPlana;
using minigames::Lanzamiento;

// The arrow travels 28 px less than this height: 460 - 28 = 432, which is also yInicio 573 minus
// yFin 141. The top readings in the tables are therefore written as kAltoGrados - 28 and not as a
// bare number.
constexpr double kAltoGrados = 460;  // the angle gauge picture of the sheet

// ---- The rules.

TEST(CoheteReglas, ThePowerGaugeDrainsFromTheTopAndRefillsFromTheBottomOverTwoCycles) {
  // The gauge is three cells of four quarters, so a full one reads 12. fPaso moves one cell's mask
  // by a quarter, and the test adds up those moves itself to check that the picture and fPotencia
  // agree.
  minigames::MedidorPotencia m;
  // Index 0 stays unused so that `celda`, which counts from 1, can index the vector directly.
  std::vector<double> mascara(4, 0);  // each cell's mask offset, cells 1 to 3
  EXPECT_EQ(m.fPotencia(), 12) << "full before the first step";
  // One cycle is 24 frames, 12 down and 12 up. The second cycle shows that the masks come back to
  // where they began, with no drift to carry over.
  for (int frame = 1; frame <= 48; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const auto mov = m.fPaso();
    ASSERT_GE(mov.celda, 1) << "one step every frame";
    // maskY is a change and not a position, so it has to be added to what the cell already has.
    mascara[static_cast<std::size_t>(mov.celda)] += mov.maskY;
    const int enCiclo = frame % 24;
    // Frame 7 gives 12 - 7 = 5, frame 8 gives 4, frame 20 gives 20 - 12 = 8, and frame 24 has
    // enCiclo 0 and reads 12 again.
    const int esperada = enCiclo <= 12 ? 12 - enCiclo : enCiclo - 12;
    EXPECT_EQ(m.fPotencia(), esperada);
    // The reading is the number of full quarter cells the masks leave.
    double ocultos = 0;
    // Each 33 px of mask hides one quarter. On frame 5 the masks add up to 165 px, five quarters,
    // which leaves 12 - 5 = 7, the same value fPotencia must give.
    for (int c = 1; c <= 3; ++c) {
      EXPECT_GE(mascara[static_cast<std::size_t>(c)], 0);
      EXPECT_LE(mascara[static_cast<std::size_t>(c)], 132) << "a cell empties in four steps of 33 px";
      ocultos += mascara[static_cast<std::size_t>(c)] / 33;
    }
    EXPECT_EQ(12 - ocultos, esperada);
  }
  // 4 and 5 are the two sides of the limit. The scene tests lean on it: the engine explosion is
  // reached with a reading of 4.
  EXPECT_TRUE(minigames::fPotenciaNula(4)) << "4 is too little";
  EXPECT_FALSE(minigames::fPotenciaNula(5)) << "5 launches";
  EXPECT_TRUE(minigames::fPotenciaNula(0));
}

TEST(CoheteReglas, TheArrowRunsUpAndDownBetweenItsBoundsAndTurnsBackOnThem) {
  // y grows downwards, so the lower bound yInicio is the larger number. A reading is yInicio - y,
  // the height in pixels above that bound.
  const auto l = minigames::fLimitesFlecha(570, kAltoGrados);
  EXPECT_EQ(l.yInicio, 573);
  EXPECT_EQ(l.yFin, 141);
  // The arrow starts 3 px above its lower bound (573 - 570), so the readings of the first rise are
  // 3, 33, 63 and so on. Later rises start from the bound itself and read 30, 60, 90.
  double y = 570, paso = 30;
  std::vector<double> lecturas = {l.yInicio - y};
  for (int i = 0; i < 40; ++i) {
    // The step's sign is the arrow's direction and fPasoFlecha flips it at a bound. Both y and
    // paso must go into the next call, or the arrow would never turn.
    const auto f = minigames::fPasoFlecha(y, paso, l.yFin, l.yInicio);
    y = f.y;
    paso = f.paso;
    lecturas.push_back(l.yInicio - y);
  }
  std::vector<double> esperadas;
  // The 14th step reads 3 + 420 = 423. One more would be 453, past 432, so the arrow is put on the
  // bound. Going down, 432 - 420 = 12 is the last free reading and the next is put on 0. That
  // makes 15 + 1 + 14 + 1 + 10 = 41 values: the start and 40 steps.
  for (int k = 0; k <= 14; ++k) esperadas.push_back(3 + 30 * k);  // rising from 3 above the bottom
  esperadas.push_back(kAltoGrados - 28);                          // put on the top bound
  for (int k = 1; k <= 14; ++k) esperadas.push_back(kAltoGrados - 28 - 30 * k);
  esperadas.push_back(0);                                     // put on the bottom bound
  for (int k = 1; k <= 10; ++k) esperadas.push_back(30 * k);  // and up again
  // Exact comparison of doubles holds here because the positions and steps are whole numbers.
  EXPECT_EQ(lecturas, esperadas);
}

TEST(CoheteReglas, TheArrowsHeightMakesAGoodAFlatOrASteepLaunch) {
  struct Caso {
    const char* why;
    double medida;
    Lanzamiento lanzamiento;
  };
  // `medida` is the same reading as in the arrow test, pixels above the lower bound. The pairs
  // 79/80 and 385/386 fix both ends of the good range as inclusive.
  constexpr Caso kCasos[] = {
      {"the bottom bound is flat", 0, Lanzamiento::Plano},
      {"79 is too flat", 79, Lanzamiento::Plano},
      {"80 is the lowest good launch", 80, Lanzamiento::Bueno},
      {"236 is 45 degrees", 236, Lanzamiento::Bueno},
      {"385 is the highest good launch", 385, Lanzamiento::Bueno},
      {"386 is too steep", 386, Lanzamiento::Empinado},
      {"the top bound is steep", kAltoGrados - 28, Lanzamiento::Empinado},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(minigames::fLanzamiento(c.medida), c.lanzamiento);
  }
  // A good launch has no failure type. The other two give the rough angle that the scene's log
  // lines also carry, 0 for flat and 90 for steep.
  EXPECT_EQ(minigames::fTipo(Lanzamiento::Bueno), std::nullopt);
  EXPECT_EQ(minigames::fTipo(Lanzamiento::Plano), 0);
  EXPECT_EQ(minigames::fTipo(Lanzamiento::Empinado), 90);
}

TEST(CoheteReglas, TheDeviationIsTheWholeDegreesFromFortyFive) {
  struct Caso {
    const char* why;
    double medida;
    int desviacion;
  };
  // 236 px stand for 45 degrees, so 80 px are 15.25, rounded to 15, and 45 - 15 = 30. Above 45 the
  // angle folds back: 385 px would be 73.4, which becomes 16.6, rounds to 17 and deviates by 28.
  // The 118 px row fixes the order: 22.5 is rounded up to 23 before the subtraction, giving 22.
  // Rounding the difference up instead would give 23.
  constexpr Caso kCasos[] = {
      {"236 px are 45 degrees", 236, 0},
      {"80 px are about 15 degrees", 80, 30},
      {"385 px fold back to about 16.6 degrees", 385, 28},
      {"118 px are exactly 22.5 degrees: the half goes up", 118, 22},
      {"a reading of the first rise just past 45 degrees", 243, 1},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(minigames::fDesviacion(c.medida), c.desviacion);
  }
}

TEST(CoheteReglas, TheShakeStaysWithinTwoPixelsAndItsAngleComesBackEveryTwelveFrames) {
  // fTemblor takes the last angle and returns the next one with a movement relative to the last
  // position. The sums x and y are thus the distance from the resting place, and they must stay
  // small or the rocket would creep away while it shakes.
  double angulo = 0, x = 0, y = 0;
  for (int frame = 1; frame <= 24; ++frame) {
    const auto t = minigames::fTemblor(angulo);
    x += t.dx;
    y += t.dy;
    angulo = t.angulo;
    EXPECT_LT(angulo, 360);
    EXPECT_LE(std::abs(x), 2.1) << "about 2 px of where it stood";
    EXPECT_LE(std::abs(y), 2.1);
    if (frame % 12 == 0) {
      // The tolerance absorbs the rounding of the angle's arithmetic. Two rounds of 12 frames show
      // that the wrap below 360 repeats.
      EXPECT_NEAR(angulo, 0, 1e-9) << "frame " << frame;
    }
  }
  // 42.43 on each axis is a 60 px step along the diagonal (60 / √2). The negative dy points up the
  // screen.
  const auto d = minigames::fPasoDespegue();
  EXPECT_NEAR(d.dx, 42.43, 0.01);
  EXPECT_NEAR(d.dy, -42.43, 0.01);
}

TEST(CoheteReglas, TheLaunchSequenceRunsItsNinePhasesWaitingForItsSpritesAndCountingItsFrames) {
  // The fuse ends 4 frames after it was lit, the lift 3 after it began, the blast 5 after it went.
  using enum minigames::AccionLanzamiento;
  // A stretch is a run of frames with the same expected action. Phases that wait for a sprite and
  // phases that count frames sit in one table, and `termina` tells them apart.
  struct Tramo {
    const char* why;
    minigames::AccionLanzamiento accion;
    int frames;
    bool termina;  ///< the sprite the phase waits for ends on the last of these frames
  };
  const Tramo tramos[] = {
      {"the fuse is lit once", Mecha, 1, false},
      {"and nothing moves while it burns", Nada, 4, true},
      {"the engine lights on the next frame", Encendido, 1, false},
      {"the rocket lifts on the one after", Elevacion, 1, false},
      {"and nothing moves while it lifts", Nada, 3, true},
      {"fourteen frames of shaking", Temblor, 14, false},
      {"the burn", Combustion, 1, false},
      {"the smoke", Humo, 1, false},
      {"the build-up counts nineteen frames", Nada, 19, false},
      {"and blasts on the twentieth", Estallido, 1, false},
      {"nothing moves while the blast plays", Nada, 5, true},
      {"the take-off", Despegue, 1, false},
      {"then the flight, every frame", Vuelo, 3, false},
  };
  // One sequence object runs through the whole table, 55 frames in all, so a stretch that is a
  // frame too long or too short also breaks the ones after it.
  minigames::SecuenciaLanzamiento s;
  int frame = 0;
  for (const Tramo& t : tramos) {
    SCOPED_TRACE(t.why);
    for (int i = 1; i <= t.frames; ++i) {
      ++frame;
      EXPECT_EQ(s.fPaso(), t.accion) << "frame " << frame;
      // The end of the sprite is reported after that frame's fPaso, so the frame still answers
      // Nada and the next call gives the following action.
      if (t.termina && i == t.frames) s.fFinEspera();
    }
  }
  EXPECT_EQ(s.fase, 9);
}

TEST(CoheteReglas, TheSteepCrashGlidesFromItsTwentyFifthFrameAndTheFlatOneLandsOnItsEleventh) {
  CaidaEmpinada empinada;
  double rotacion = 0;
  int frame = 0;
  // The rotation belongs to the caller. fBucle only gives the turn for a frame, and fFinBucle is a
  // static test on the sum. The cap of 100 frames lets a loop that never ends fail the count below
  // instead of hanging the run.
  while (!CaidaEmpinada::fFinBucle(rotacion) && frame < 100) {
    rotacion += empinada.fBucle().dRotacion;
    ++frame;
    if (frame == 7) {
      EXPECT_EQ(rotacion, -35) << "seven turns of 5 degrees";
    }
  }
  // Seven frames of 5 degrees make -35; the other 18 frames cover the remaining 180 degrees, 10 a
  // frame on average.
  EXPECT_EQ(frame, 25);
  EXPECT_EQ(rotacion, -215) << "the whole-degree turns meet -215 exactly";
  // The end test has to accept values past the limit, because a turn that stepped over -215 would
  // otherwise loop on.
  EXPECT_TRUE(CaidaEmpinada::fFinBucle(-216)) << "beyond -215 counts too";
  EXPECT_EQ(empinada.fPlaneo().dRotacion, -3) << "the glide turns by 3 degrees";

  CaidaPlana plana;
  double y = 500;
  frame = 0;
  // The arc ends at the height it starts from, 500, so the water test comes after the step and not
  // before it. Over the 11 frames the rocket turns 77 degrees.
  do {
    const auto p = plana.fArco();
    y += p.dy;
    ++frame;
    EXPECT_EQ(p.dRotacion, 7);
  } while (!plana.fAlAgua(y) && frame < 100);
  EXPECT_EQ(frame, 11);
  EXPECT_EQ(y, 500);
}

// ---- The scene.

std::vector<std::string> fDelCohete(const std::vector<std::string>& sonidos) {
  // The ear hears other sounds of the scene as well. Keeping just these names lets a test compare
  // the exact order of the rocket's own sounds, and repeats are kept, so a sound played twice
  // shows.
  static const std::vector<std::string> kEventos = {
      "cohete_contador_error", "cohete-mecha",    "cohete-fallo_vuelo_corto", "cohete-fallo_vuelo_largo",
      "cohete-salida_1",       "cohete-salida_2", "cohete-salpicon",          "bv-ups",
      "cohete-explosion",      "general-wawawa"};
  std::vector<std::string> r;
  for (const auto& s : sonidos)
    if (std::find(kEventos.begin(), kEventos.end(), s) != kEventos.end()) r.push_back(s);
  return r;
}

TEST(CoheteLanzamiento, TheFirstLaunchWaitsUnderItsInstructionPagesAndTakesTouchesHalfASecondAfterThem) {
  Cohete c;
  c.empezar();
  const auto l = c.lanzamiento();
  ASSERT_TRUE(l);
  EXPECT_FALSE(core::G().run);
  EXPECT_EQ(core::G().vidas, 6);
  ASSERT_TRUE(l->popup) << "the instruction pages";
  EXPECT_EQ(l->popup->paginas.size(), 2u);
  EXPECT_EQ(l->ui->titulo, "NIVEL 2");
  c.step(30);
  // Thirty frames would be more than one full cycle of the gauge, so masks still at 0 mean that it
  // has not been stepped under the pages.
  for (const auto& celda : l->contadores) EXPECT_EQ(celda->maskY, 0) << "the gauge is still under the pages";
  EXPECT_FALSE(l->graficos.animando) << "the water and the weeds are still too";
  EXPECT_FALSE(l->bruvelo.mecha->isPlaying());

  // Closing the pages starts play, but touches have a gate of their own, `pulsacion`, which a
  // timer opens later. The two states are checked apart because a touch in between must be
  // ignored.
  c.cerrarInstrucciones();
  EXPECT_TRUE(core::G().run);
  EXPECT_TRUE(l->ui->links.pausaActiva);
  EXPECT_FALSE(l->bruvelo.pulsacion);
  c.tocar();
  EXPECT_FALSE(l->potencia) << "a touch before touches count does nothing";
  // The count starts at 1 for the touch just made. Fifteen frames for 500 ms means about 33 ms of
  // clock a frame.
  int frames = 1;
  while (!l->bruvelo.pulsacion && frames < 100) {
    c.step();
    ++frames;
  }
  EXPECT_EQ(frames, 15) << "500 ms after the last page";
  EXPECT_TRUE(l->graficos.animando);
  EXPECT_TRUE(l->bruvelo.mecha->isPlaying());
  ASSERT_FALSE(l->cartel->lista.empty());
  EXPECT_EQ(l->cartel->lista.back()->params.texto, "ESTOY LISTO!") << "the sign of the first launch";
}

TEST(CoheteLanzamiento, TooLittlePowerCostsALifeAtTheTouchAndBlowsTheEngine) {
  Cohete c;
  c.explotar();
  const auto l = c.lanzamiento();
  // 4 is the highest reading that still fails.
  EXPECT_EQ(l->potencia, 4);
  EXPECT_EQ(core::G().vidas, 5);
  EXPECT_EQ(gameplay::fNumeroMostrado(l->ui->links.vidas_texto), 5);
  EXPECT_EQ(c.juego.cuantas("[-] Mala potencia: nula!"), 1);
  EXPECT_FALSE(l->ui->links.pausaActiva);
  EXPECT_TRUE(l->flash) << "the white flash";
  EXPECT_TRUE(l->bruvelo.quemado) << "the burnt hero";
  EXPECT_FALSE(l->bruvelo.bruvelo->isVisible);
  // The sequence stops in phase 1: the life is taken and the engine blown without the arrow being
  // started.
  EXPECT_EQ(l->fase, 1) << "no angle phase";
  EXPECT_EQ(c.engine().system().vibrations(), 1);
  c.step();
  // A second touch during the explosion must not take another life or start a second blast. The
  // message count staying at 1 shows that it is not heard.
  c.tocar();
  EXPECT_EQ(c.juego.cuantas("[-] Mala potencia: nula!"), 1) << "the touch handler is gone";
  // No fuse and no gauge error sound belong to this failure. bv-ups comes later, on the
  // explosion's 30th frame, so it is not in the list yet.
  EXPECT_EQ(fDelCohete(c.oido.sonidos), std::vector<std::string>{"cohete-explosion"});
}

/// Steps until `hecho`, at most `max` frames; the frames it took.
template <class F>
int fHasta(Cohete& c, F hecho, int max = 1000) {
  // The condition is asked before each step, so a condition that already holds costs 0 frames.
  // Reaching `max` raises no failure here; callers must check the outcome themselves afterwards.
  int n = 0;
  while (!hecho() && n < max) {
    c.step();
    ++n;
  }
  return n;
}

TEST(CoheteLanzamiento, EachLaunchKindPlaysItsOwnSoundsAndTheGoodOneHandsItsPowerAndDeviationToTheFlight) {
  struct Caso {
    const char* why;
    double medida;
    std::vector<std::string> sonidos;  ///< one of the two "salida" is taken at random
  };
  // 63, 243 and 423 are readings the arrow really takes on its first rise: 3 + 30 × 2, 3 + 30 × 8
  // and 3 + 30 × 14. They fall in the flat, good and steep ranges.
  const Caso kCasos[] = {
      {"a good launch", 243, {"cohete-mecha", "cohete-fallo_vuelo_corto", "salida"}},
      {"a flat one",
       63,
       {"cohete_contador_error", "cohete-mecha", "cohete-fallo_vuelo_corto", "cohete-salpicon", "bv-ups"}},
      {"a steep one",
       423,
       {"cohete_contador_error", "cohete-mecha", "cohete-fallo_vuelo_largo", "cohete-salpicon", "bv-ups"}},
  };
  for (const Caso& k : kCasos) {
    SCOPED_TRACE(k.why);
    Cohete c;
    c.lanzar(12, k.medida);
    // A plain pointer, so that the test does not keep the old scene alive. Once frames run it
    // serves just for comparing addresses and is not read through.
    const minigames::cCohete* l = c.lanzamiento().get();
    EXPECT_EQ(l->desviacion, minigames::fDesviacion(k.medida));
    // Every kind ends in one of two ways: the flight begins, or a different launch object takes
    // this one's place.
    fHasta(
        c, [&] { return c.vuelo() || (c.lanzamiento() && c.lanzamiento().get() != l); }, 800);
    std::vector<std::string> oidos = fDelCohete(c.oido.sonidos);
    // The take-off sound is drawn from two, so both names are folded into one before the lists are
    // compared.
    for (auto& s : oidos)
      if (s.rfind("cohete-salida_", 0) == 0) s = "salida";
    EXPECT_EQ(oidos, k.sonidos);
    if (k.medida == 243) {
      const auto v = c.vuelo();
      ASSERT_TRUE(v) << "the flight follows a good launch";
      EXPECT_EQ(v->bruvelo.velocidad, 12) << "the power read at the first touch";
      // 243 px deviate by 1 degree, so the flight starts at 50 + 16 = 66. This ties the second
      // touch to the next scene's starting height.
      EXPECT_EQ(v->bruvelo.y(), 50 + 16 * 1) << "the deviation of the second";
      EXPECT_EQ(core::G().vidas, 6);
    } else {
      EXPECT_EQ(core::G().vidas, 5) << "the failure cost its life at the touch";
      ASSERT_TRUE(c.lanzamiento());
      EXPECT_FALSE(c.lanzamiento()->primeraVez) << "a retry";
    }
  }
}

TEST(CoheteLanzamiento, ABadAngleCostsALifeAtTheTouchAndTheSteepRocketTurnsOverBeforeItGlidesIntoTheLake) {
  Cohete c;
  c.lanzar(12, 423);
  const auto l = c.lanzamiento();
  EXPECT_EQ(c.juego.cuantas("[-] Mal Angulo: aprox 90º"), 1);
  EXPECT_EQ(core::G().vidas, 5);
  EXPECT_EQ(gameplay::fNumeroMostrado(l->ui->links.vidas_texto), 5);
  EXPECT_FALSE(l->ui->links.pausaActiva);
  // The condition is also the recorder: it runs once a frame and notes the lowest rotation so far.
  // Looking at the rotation at the end alone would not show how far the loop had gone.
  double minimo = 0;
  bool hundido = false;
  fHasta(c, [&] {
    minimo = std::min(minimo, l->bruvelo.grupo->rotation);
    hundido = hundido || !l->bruvelo.grupo->isVisible;
    return hundido;
  });
  EXPECT_LE(minimo, -215) << "the loop turned the rocket over";
  EXPECT_GE(l->bruvelo.grupo->y, 350) << "it went under at the lake's level";
  EXPECT_FALSE(l->explosiones.empty()) << "its smoke trail";
}

TEST(CoheteLanzamiento, AfterAFailureWithLivesLeftTheSceneFadesToGreyAndIsBuiltAgainWithoutItsPages) {
  Cohete c;
  c.lanzar(12, 63);
  // The weak pointer watches the old scene while `l` keeps it readable through the fade. `l` has
  // to be released before the weak one can show whether anything else still holds the scene.
  std::weak_ptr<minigames::cCohete> vieja = c.lanzamiento();
  auto l = vieja.lock();
  // The crash, its splash and its wait; then the grey fade.
  fHasta(c, [&] { return l->flash && dynamic_cast<platform::Rect*>(l->flash.get()); });
  ASSERT_TRUE(l->flash);
  EXPECT_EQ(l->flash->alpha, 0);
  const int frames = fHasta(c, [&] { return c.lanzamiento() != l; });
  // 22 × 0.045 = 0.99 is the last value below full opacity; the next step would reach 1.035, and
  // the scene is changed there instead.
  EXPECT_EQ(frames, 23) << "22 steps of 0.045, the change on the 23rd";
  const auto nueva = c.lanzamiento();
  ASSERT_TRUE(nueva);
  EXPECT_FALSE(nueva->primeraVez);
  EXPECT_FALSE(nueva->popup) << "no instruction pages";
  ASSERT_TRUE(nueva->flash) << "the retry cover";
  EXPECT_EQ(nueva->flash->alpha, 1);
  // The first launch is built with play stopped because its pages must be read. A retry has none
  // to close, so nothing would start play later.
  EXPECT_TRUE(core::G().run) << "a retry is built while play runs";
  EXPECT_EQ(gameplay::fNumeroMostrado(nueva->ui->links.vidas_texto), 5) << "the lives the failure left";
  l.reset();
  c.step();
  EXPECT_TRUE(vieja.expired()) << "the old scene is freed at the end of the frame that replaced it";
  // The gauge does not wait for the cover to go, although touches do, as the check on `pulsacion`
  // further down shows.
  EXPECT_NE(nueva->contadores[0]->maskY, 0) << "the gauge cycles under the fading cover";
  const int tapa = fHasta(c, [&] { return !nueva->flash; });
  // The step above already took the cover from 1 to 0.925. These 13 frames are the other twelve
  // steps, down to 0.025, and the frame that removes it.
  EXPECT_EQ(tapa, 13) << "13 steps of 0.075, then the cover goes";
  EXPECT_FALSE(nueva->bruvelo.pulsacion);
  c.oido.limpiar();
  fHasta(c, [&] { return nueva->bruvelo.pulsacion; });
  EXPECT_TRUE(std::none_of(nueva->cartel->lista.begin(), nueva->cartel->lista.end(), [](const auto& k) {
    return k->params.texto == "ESTOY LISTO!";
  })) << "no sign on a retry";
  EXPECT_TRUE(c.engine().audio().isPlaying(core::G().sonidosRef->sonidos->contador_1))
      << "the ticking starts with the touches";
}

TEST(CoheteLanzamiento, AFailureThatTakesTheLastLifePlaysToItsEndAndShowsTheGameOverWithoutTheGreyFade) {
  Cohete c("dificil");
  c.empezar();
  // With one life left the next failure is the last, so the test need not play through the earlier
  // ones.
  core::G().vidas = 1;
  c.lanzar(12, 63);
  EXPECT_EQ(core::G().vidas, 0);
  const auto l = c.lanzamiento();
  // The popup is null until the panel opens, so it has to be tested before its pages are read.
  fHasta(c, [&] { return l->popup && l->popup->listPo.paginas.at(0).imagen == "gameover.png"; });
  ASSERT_TRUE(l->popup);
  EXPECT_EQ(l->popup->listPo.paginas.at(0).imagen, "gameover.png");
  EXPECT_EQ(l->popup->listPo.boton, "Continuar.png");
  EXPECT_EQ(c.lanzamiento(), l) << "nothing is built";
  EXPECT_FALSE(l->flash) << "no grey fade";
  EXPECT_EQ(c.oido.veces("general-wawawa"), 1);
  // The channel is copied now because it is asked about again after the main menu has replaced the
  // scene.
  const auto ost = core::G().sonidosRef->sonidos->ost;
  c.step(30);
  EXPECT_TRUE(c.engine().audio().isPlaying(ost)) << "the lake goes on under the panel";
  c.pulsarBoton(l->popup);
  fHasta(
      c, [&] { return static_cast<bool>(std::dynamic_pointer_cast<menus::cMenu>(core::G().menu)); }, 40);
  EXPECT_TRUE(std::dynamic_pointer_cast<menus::cMenu>(core::G().menu)) << "the main menu follows";
  EXPECT_EQ(c.juego.cuantas("[!] Fin de la partida !!!"), 1);
  EXPECT_TRUE(core::G().sprites->sheets.empty()) << "every sheet is released";
  EXPECT_FALSE(c.engine().audio().isPlaying(ost));
}

TEST(CoheteLanzamiento, TheSceneChangeLeavesNothingOfTheLaunchButItsSheets) {
  Cohete c;
  c.lanzar(12, 243);
  std::weak_ptr<minigames::cCohete> vieja = c.lanzamiento();
  auto l = vieja.lock();
  // Holding the nodes themselves lets the test ask about their removal after the scene that owned
  // them has let go.
  const std::vector<platform::NodePtr> nodos = {
      l->bruvelo.grupo, l->graficos.grupo,  l->escenario,        l->fondoPeriodico,         l->tierra,
      l->ui->ui,        l->scrolls->planos, l->cartel->carteles, l->particulas->explosiones};
  const core::BancoSonidos& b = *core::G().sonidosRef->sonidos;
  // The channels are copied before the change, so that the check below is about the launch's own
  // loops whatever the bank holds by then.
  const platform::Channel contadores[] = {b.contador_1, b.contador_2};
  const std::size_t hojas = core::G().sprites->sheets.size();
  fHasta(
      c, [&] { return static_cast<bool>(c.vuelo()); }, 800);
  ASSERT_TRUE(c.vuelo());
  for (const auto& n : nodos) EXPECT_TRUE(n->isRemoved());
  for (const auto& canal : contadores) EXPECT_FALSE(c.engine().audio().isPlaying(canal));
  EXPECT_EQ(c.juego.cuantas("[-] fDestructorClase: OK [ Cambio Escena ]"), 1);
  l.reset();
  c.step();
  EXPECT_TRUE(vieja.expired());
  // The count must grow and not restart: the old sheets are kept while the flight adds its own.
  // Leaving for the main menu is the other case, where the list ends up empty.
  EXPECT_GT(core::G().sprites->sheets.size(), hojas) << "the flight loads its keys again";
  for (const auto& h : core::G().sprites->sheets) EXPECT_FALSE(h->isReleased()) << "the launch's sheets stay";
  // The ear, and the flight's: the signs, the particles, the title fade, the scroller and its three.
  EXPECT_EQ(c.engine().frameHandlerCount(), 1u + 7u);
}

TEST(CoheteLanzamiento, APauseFreezesExactlyThePhaseItMeets) {
  Cohete c;
  c.empezar();
  c.cerrarInstrucciones();
  c.hastaToques();
  const auto l = c.lanzamiento();
  const core::BancoSonidos& b = *core::G().sonidosRef->sonidos;
  platform::Audio& a = c.engine().audio();
  // A snapshot of the mask offsets. Two equal snapshots 40 frames apart mean a frozen gauge, as
  // one cycle is 24 frames and 40 is no multiple of it.
  auto celdas = [&] {
    std::vector<double> r;
    for (const auto& s : l->contadores) r.push_back(s->maskY);
    return r;
  };
  // True when no sprite of the scene's graphics is playing and the fuse is still too, so one
  // moving sprite is enough to make it false.
  auto quietos = [&] {
    for (const auto& n : l->graficos.grupo->children())
      if (auto s = std::dynamic_pointer_cast<platform::Sprite>(n); s && s->isPlaying()) return false;
    return !l->bruvelo.mecha->isPlaying();
  };

  // The power phase.
  c.pausar(*l->ui);
  EXPECT_FALSE(core::G().run);
  const auto antes = celdas();
  c.step(40);
  EXPECT_EQ(celdas(), antes);
  EXPECT_TRUE(a.isPaused(b.contador_1));
  EXPECT_TRUE(a.isPaused(b.ost));
  EXPECT_TRUE(quietos());
  c.tocar();
  EXPECT_FALSE(l->potencia) << "touches do nothing while paused";
  c.continuar(*l->ui);
  // The effects of resuming are looked for one frame after the menu closes, since the scene takes
  // up play again in its own frame step.
  c.step();
  EXPECT_TRUE(core::G().run);
  EXPECT_NE(celdas(), antes);
  EXPECT_TRUE(a.isPlaying(b.contador_1));
  EXPECT_TRUE(a.isPlaying(b.ost));
  EXPECT_FALSE(quietos());

  // The angle phase.
  c.tocarConPotencia(8);
  c.step();
  EXPECT_TRUE(a.isPlaying(b.contador_2));
  EXPECT_TRUE(a.isPaused(b.contador_1));
  c.pausar(*l->ui);
  const double y = l->graficos.flecha->y;
  c.step(40);
  EXPECT_EQ(l->graficos.flecha->y, y);
  EXPECT_TRUE(a.isPaused(b.contador_2));
  EXPECT_TRUE(a.isPaused(b.contador_1));
  c.continuar(*l->ui);
  c.step();
  EXPECT_NE(l->graficos.flecha->y, y);
  EXPECT_TRUE(a.isPlaying(b.contador_2));
  // Both tickings are paused at this point, the first by the change of phase and the second by the
  // menu. Resuming everything that is paused would bring back the power gauge's sound during the
  // angle phase.
  EXPECT_TRUE(a.isPaused(b.contador_1)) << "only the current phase's loop";
}

TEST(CoheteLanzamiento, APauseBeforeTouchesCountLeavesTheLoopsPausedUntilPlayRunsAgain) {
  Cohete c;
  c.empezar();
  c.cerrarInstrucciones();
  const auto l = c.lanzamiento();
  const core::BancoSonidos& b = *core::G().sonidosRef->sonidos;
  platform::Audio& a = c.engine().audio();
  c.pausar(*l->ui);  // its pulse lasts past the 500 ms: the timer fires under the pause
  // The timer does its work even under the pause: it opens the touches and raises the sign.
  // Starting the loops is the part that must wait, or the lake would sound behind the menu.
  EXPECT_TRUE(l->bruvelo.pulsacion) << "touches count from the timer on";
  EXPECT_EQ(l->cartel->lista.back()->params.texto, "ESTOY LISTO!");
  c.step(20);
  EXPECT_TRUE(a.isPaused(b.ost)) << "the lake waits under the pause menu";
  EXPECT_TRUE(a.isPaused(b.contador_1)) << "and so does the ticking";
  c.continuar(*l->ui);
  c.step();
  EXPECT_TRUE(a.isPlaying(b.ost)) << "the resume edge starts them";
  EXPECT_TRUE(a.isPlaying(b.contador_1));
  EXPECT_TRUE(a.isPaused(b.contador_2));
}

TEST(CoheteLanzamiento, LeavingThroughThePauseMenuTakesTheSignsAtOnceAndFadesToTheMainMenu) {
  Cohete c;
  c.empezar();
  c.cerrarInstrucciones();
  c.hastaToques();
  const auto l = c.lanzamiento();
  // Held here so that its removal can still be seen once the scene is gone.
  const auto grupo = l->bruvelo.grupo;
  c.pausar(*l->ui);
  c.continuar(*l->ui, true);
  EXPECT_FALSE(l->cartel) << "the signs go at once";
  EXPECT_FALSE(grupo->isRemoved()) << "the rest under the cover";
  const int frames = fHasta(
      c, [&] { return grupo->isRemoved(); }, 60);
  EXPECT_EQ(frames, 33) << "removed on the opaque frame";
  // The removal and the menu fall on different frames: the opaque frame takes the scene away, and
  // the menu is built on the next.
  EXPECT_FALSE(std::dynamic_pointer_cast<menus::cMenu>(core::G().menu));
  c.step();
  EXPECT_TRUE(std::dynamic_pointer_cast<menus::cMenu>(core::G().menu)) << "the main menu a frame later";
  EXPECT_TRUE(core::G().sprites->sheets.empty());
}

TEST(CoheteLanzamiento, WithMusicAndSoundsOffTheLoopsAreNeverStartedAndTheLaunchPlaysTheSame) {
  Cohete c;
  // The switches are set before the launch starts, so the channels are never filled. The checks
  // for empty channels below depend on this order.
  core::G().musica = false;
  core::G().sonidos = false;
  c.lanzar(12, 243);
  const core::BancoSonidos& b = *core::G().sonidosRef->sonidos;
  EXPECT_FALSE(b.ost);
  EXPECT_FALSE(b.contador_1);
  EXPECT_FALSE(b.contador_2);
  fHasta(
      c, [&] { return static_cast<bool>(c.vuelo()); }, 800);
  // The launch must get through to the flight with empty channels, so none of its phases may wait
  // for a sound to end.
  EXPECT_TRUE(c.vuelo());
  EXPECT_TRUE(c.oido.sonidos.empty());
}

// ---- The engine explosion and what lies over the scene.

/// A sign shown at once at full opacity, for as long as a test looks: what a drawn frame shows of the
/// signs does not then hang on their fade-in.
void fLetreroFijo(minigames::cCohete& l) {
  gameplay::ParametrosCartel p;
  p.texto = "ENCIMA";
  p.tamano = 60;
  p.espaciado = 10;
  p.centrado = 5;
  p.opacidad = 1;
  p.animacionLetras = gameplay::AnimacionLetras{0, 100, 0, std::nullopt};
  // Long enough to outlast the two drawings that fHuella compares; a sign that expired between
  // them would look like a difference.
  p.tiempoVida = 10000;
  p.desvanecimiento = gameplay::Desvanecimiento{100, 0};
  l.cartel->fNuevoCartel(p);
}

/// The most that hiding `n` changes a colour channel of any pixel of the drawn frame: 0 when `n` lies
/// wholly under something opaque.
int fHuella(Cohete& c, const platform::NodePtr& n) {
  using testing_rig::blue;
  using testing_rig::green;
  using testing_rig::red;
  // No frame is stepped between the two drawings, so whatever differs comes from `n` alone. The
  // node must be visible on entry, because it is always left visible.
  const testing_rig::Screen con = c.juego.rig.screen();
  n->isVisible = false;
  const testing_rig::Screen sin = c.juego.rig.screen();
  n->isVisible = true;
  EXPECT_EQ(con.pixels.size(), 960u * 640u) << "no drawn frame";
  EXPECT_EQ(sin.pixels.size(), con.pixels.size());
  int huella = 0;
  // A failed size check does not stop the function, so the shorter length bounds the loop and
  // keeps it inside both pictures.
  for (std::size_t i = 0; i < std::min(con.pixels.size(), sin.pixels.size()); ++i) {
    const unsigned a = con.pixels[i], b = sin.pixels[i];
    huella = std::max(
        {huella, std::abs(red(a) - red(b)), std::abs(green(a) - green(b)), std::abs(blue(a) - blue(b))});
  }
  return huella;
}

TEST(CoheteLanzamiento, TheFlashTheFailureFadeAndTheRetryCoverDrawOverTheInterfaceAndUnderTheSigns) {
  // One engine explosion passes all three: its white flash, the grey fade of the step after it, and
  // the next launch's cover. Frames count from the touch's, the explosion's first.
  struct Momento {
    const char* why;
    int frame;
    bool nuevaEscena;  ///< the overlay is the next launch's
    double alfa;       ///< the overlay's, as the frame is drawn
  };
  constexpr Momento kMomentos[] = {
      {"the engine's white flash, opaque for its first ten frames", 10, false, 1},
      {"the grey fade after the failure, at its last step", 82, false, 0.99},
      {"the next launch's cover, a frame into its fade", 84, true, 0.925},
  };
  Cohete c;
  c.explotar();
  const minigames::cCohete* primera = c.lanzamiento().get();
  int frame = 1;
  for (const Momento& m : kMomentos) {
    SCOPED_TRACE(m.why);
    // Stops one frame short of the moment, since the sign needs a frame to show. For the last row
    // that is 84 - 1 - 82 = 1 step, to frame 83, where the next launch has just been built, so the
    // sign goes to the new scene and not to the old one.
    c.step(m.frame - 1 - frame);
    fLetreroFijo(*c.lanzamiento());  // raised from the next frame on
    c.step();
    frame = m.frame;
    const auto l = c.lanzamiento();
    ASSERT_EQ(l.get() != primera, m.nuevaEscena);
    ASSERT_TRUE(l->flash);
    ASSERT_NEAR(l->flash->alpha, m.alfa, 1e-9);
    // An overlay of opacity a over something lets at most (1 - a) of it through.
    const double paso = (1 - m.alfa) * 255 + 3;
    EXPECT_LE(fHuella(c, l->ui->ui), paso) << "the interface shows through the overlay";
    EXPECT_GT(fHuella(c, l->cartel->carteles), 100) << "the sign is drawn over the overlay";
  }
}

TEST(CoheteLanzamiento, TheEngineExplosionKeepsItsTimelineFrameByFrame) {
  // What the explosion shows on each frame, counting the touch's frame as its first.
  struct Fotograma {
    const char* why;
    int frame;
    const char* estallido;  ///< the blast picture's sequence; "" once it is gone
    double alfaEstallido;
    double alfaGrupo;  ///< the flash group's; -1 once it is gone
    std::size_t rafagas;
    int humos;  ///< the smoke particles; -1 not looked at once they may have played out
    bool quemado;
    int ups;          ///< how often `bv_ups` has played
    double alfaGris;  ///< the grey fade of the step after the failure; -1 before it
  };
  // From frame 11 the blast loses 0.15 a frame and its group 0.05. Six steps leave 0.1 and 0.7 on
  // frame 16. The seventh would take the blast below zero, so it is removed, while the group lasts
  // until its 20th step on frame 30. The grey fade adds 0.045 a frame from frame 60 on, so frame
  // 82 shows 22 × 0.045 = 0.99.
  constexpr Fotograma kFotogramas[] = {
      {"the touch's frame: the flash, the small blast, the stars", 1, "explosion_pequeña", 1, 1, 1, 0, true,
       0, -1},
      {"still the small blast on the 3rd", 3, "explosion_pequeña", 1, 1, 1, 0, true, 0, -1},
      {"the big picture and the smoke on the 4th", 4, "explosion_grande", 1, 1, 2, 10, true, 0, -1},
      {"opaque up to the 10th, when the fade is started", 10, "explosion_grande", 1, 1, 2, 10, true, 0, -1},
      {"the fade's first frame", 11, "explosion_grande", 0.85, 0.95, 2, -1, true, 0, -1},
      {"the blast's last step", 16, "explosion_grande", 0.1, 0.7, 2, -1, true, 0, -1},
      {"the blast goes on the fade's 7th frame", 17, "", 0, 0.65, 2, -1, true, 0, -1},
      {"the group's last step", 29, "", 0, 0.05, 2, -1, true, 0, -1},
      {"the group goes on the fade's 20th frame, with bv_ups", 30, "", 0, -1, 2, -1, true, 1, -1},
      {"the burnt hero waits 29 frames more", 59, "", 0, -1, 2, -1, true, 1, -1},
      {"on the 30th it goes and the step after the failure starts", 60, "", 0, -1, 2, -1, false, 1, 0},
      {"the grey fade's first step", 61, "", 0, -1, 2, -1, false, 1, 0.045},
      {"its 22nd and last step", 82, "", 0, -1, 2, -1, false, 1, 0.99},
  };
  Cohete c;
  c.explotar();
  const auto l = c.lanzamiento();
  // The scene uses `flash` for the explosion's group first and for the grey rectangle later, so
  // the group is kept apart to be followed after the field has moved on.
  const auto grupo = std::dynamic_pointer_cast<platform::Group>(l->flash);
  ASSERT_TRUE(grupo) << "the explosion's group";
  ASSERT_EQ(grupo->numChildren(), 2) << "the white flash, then the blast picture";
  // Children count from 1, so the blast picture is number 2, after the white flash.
  const auto estallido = std::dynamic_pointer_cast<platform::Sprite>(grupo->child(2));
  ASSERT_TRUE(estallido);
  int frame = 1;
  for (const Fotograma& f : kFotogramas) {
    SCOPED_TRACE(std::string(f.why) + ", frame " + std::to_string(f.frame));
    // The rows must be in rising frame order, because only the difference is stepped; the first
    // row steps 0 frames.
    c.step(f.frame - frame);
    frame = f.frame;
    ASSERT_EQ(c.lanzamiento(), l) << "the same scene";
    // This looks at the first character: an empty name means the blast is gone, and the row's
    // opacity is then not compared.
    if (*f.estallido) {
      EXPECT_FALSE(estallido->isRemoved());
      EXPECT_EQ(estallido->sequence(), f.estallido);
      EXPECT_NEAR(estallido->alpha, f.alfaEstallido, 1e-9);
    } else {
      EXPECT_TRUE(estallido->isRemoved());
    }
    if (f.alfaGrupo >= 0) {
      EXPECT_FALSE(grupo->isRemoved());
      EXPECT_EQ(l->flash, grupo);
      EXPECT_NEAR(grupo->alpha, f.alfaGrupo, 1e-9);
    } else {
      EXPECT_TRUE(grupo->isRemoved());
    }
    EXPECT_EQ(l->particulas->lista.size(), f.rafagas);
    if (f.humos >= 0) {
      int humos = 0;
      // Bursts stay in the list after the blast is gone, so smoke is told from stars by the
      // sequence its particles show. Each comparison adds 1 when it holds.
      for (const auto& r : l->particulas->lista)
        for (const auto& p : r->particulas)
          humos += p.sprite->sequence() == "humo_1" || p.sprite->sequence() == "humo_2";
      EXPECT_EQ(humos, f.humos);
    }
    EXPECT_EQ(static_cast<bool>(l->bruvelo.quemado), f.quemado);
    EXPECT_EQ(c.oido.veces("bv-ups"), f.ups);
    if (f.alfaGris >= 0) {
      ASSERT_TRUE(l->flash) << "the grey fade";
      EXPECT_TRUE(dynamic_cast<platform::Rect*>(l->flash.get()));
      EXPECT_NEAR(l->flash->alpha, f.alfaGris, 1e-9);
    } else if (f.alfaGrupo < 0) {
      // Between the group's end on frame 30 and the grey fade on frame 60 nothing may lie over the
      // scene, so the field must be empty and not point at the removed group.
      EXPECT_FALSE(l->flash);
    }
  }
  c.step();
  EXPECT_NE(c.lanzamiento(), l) << "the next launch on the grey fade's 23rd frame";
}

}  // namespace
