// The hunt's rules as tables, on plain numbers and a seeded generator: the difficulty table, the
// spawner's frames and waves, the side rule, steering, growth, the field's edges and the aim sectors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "minigames/ReglasDisparos.hpp"
#include "tests/support/FrameworkRig.hpp"

namespace {

using minigames::Lanzador;
using minigames::VueloObjetivo;

TEST(ReglasDisparos, TheDifficultyTableAsksMoreOfHarderHunts) {
  struct Caso {
    int dificultad, terodactilos, patos, porcentaje, reinicio, intervalo;
  };
  // The columns run difficulty, pterodactyls asked for, ducks that may be hit, ducks in a wave of
  // ten, wave length and frames of wait. From difficulty 1 to 3 the quota doubles from 20 to 40
  // while the wait drops from 20 frames to 4.
  constexpr Caso kCasos[] = {{1, 20, 3, 2, 10, 20}, {2, 30, 6, 3, 10, 10}, {3, 40, 9, 4, 10, 4}};
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.dificultad);
    const auto d = minigames::fDificultadCaza(c.dificultad);
    EXPECT_EQ(d.terodactilos, c.terodactilos);
    EXPECT_EQ(d.patos, c.patos);
    EXPECT_EQ(d.porcentaje, c.porcentaje);
    EXPECT_EQ(d.reinicioOleada, c.reinicio);
    EXPECT_EQ(d.intervalo, c.intervalo);
    EXPECT_EQ(d.velocidad, 2);
  }
}

/// The spawner over a row of eight weeds 120 px wide, frame by frame from the first running frame.
struct Fila {
  std::vector<double> x = {20, 140, 260, 380, 500, 620, 740, 860};
  // Copied from `x`, so it must be declared after it. It keeps the resting places while `x`
  // follows the shakes.
  std::vector<double> base = x;
  std::vector<int> sacudidas;     ///< frames on which a weed began to shake
  std::vector<int> lanzamientos;  ///< frames of the launches
  std::vector<int> tipos;
  int hierbajoMovido = 0;

  // Plays the scene's part for the spawner: it hands over a reader of weed positions, numbered
  // from 1, then applies the move the step returns. The next step therefore reads the weed where
  // this one left it.
  void fPaso(Lanzador& l, const minigames::DificultadCaza& d, int frame, const minigames::Azar& azar) {
    const auto p = minigames::fPasoLanzador(
        l, d, static_cast<int>(x.size()), [this](int n) { return x[static_cast<std::size_t>(n) - 1]; }, azar);
    if (p.empiezaSacudida) {
      sacudidas.push_back(frame);
      EXPECT_GE(p.empiezaSacudida, 2) << "the first weed never shakes";
      EXPECT_LE(p.empiezaSacudida, static_cast<int>(x.size()) - 1) << "nor the last";
    }
    // The move is applied before the launch is looked at, because the step that launches also
    // returns the weed's last move, the one back to its place.
    if (p.mueveHierbajo) x[static_cast<std::size_t>(l.hierbajo) - 1] = p.xHierbajo;
    if (p.lanza) {
      lanzamientos.push_back(frame);
      tipos.push_back(p.lanza);
      // Doubles are compared exactly here, so the weed has to return to its saved position and not
      // to a sum that merely comes close.
      EXPECT_EQ(x, base) << "the weed is back where it stood when its target leaps out";
    }
  }
};

TEST(ReglasDisparos, TheFirstWeedShakesAfterTheIntervalAndItsTargetLeapsOnTheFifteenthFrameOfTheShake) {
  struct Caso {
    int dificultad, sacudida, lanzamiento, entre;
  };
  // With a wait of 20 the shake starts on frame 21 and the launch comes on frame 21 + 14 = 35, the
  // shake's first frame being counted. The wait then starts again from zero, so launches are also
  // 35 frames apart.
  constexpr Caso kCasos[] = {{1, 21, 35, 35}, {2, 11, 25, 25}, {3, 5, 19, 19}};
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.dificultad);
    const auto d = minigames::fDificultadCaza(c.dificultad);
    Lanzador l;
    Fila fila;
    // Each draw gives its lower bound, which makes the run the same every time.
    const minigames::Azar primero = [](int a, int) { return a; };
    // Twelve gaps leave room for the eleven launches needed: at difficulty 1 the eleventh falls on
    // frame 10 * 35 + 36 = 386 of 420.
    for (int f = 1; f <= 12 * c.entre; ++f) fila.fPaso(l, d, f, primero);
    ASSERT_GE(fila.lanzamientos.size(), 11u);
    EXPECT_EQ(fila.sacudidas.front(), c.sacudida);
    EXPECT_EQ(fila.lanzamientos.front(), c.lanzamiento);
    for (std::size_t i = 1; i < 10; ++i) EXPECT_EQ(fila.lanzamientos[i] - fila.lanzamientos[i - 1], c.entre);
    // Launches 9 and 10, counted from 0, are the last of the first wave and the first of the
    // second.
    EXPECT_EQ(fila.lanzamientos[10] - fila.lanzamientos[9], c.entre + 1) << "one frame more between waves";
  }
}

TEST(ReglasDisparos, EveryWaveOfTenHoldsExactlyItsDucks) {
  framework_rig::Marco m(framework_rig::Marco::Recursos::Propios);
  const minigames::Azar azar = [&m](int a, int b) { return m.rig.engine().system().random(a, b); };
  for (int dificultad = 1; dificultad <= 3; ++dificultad) {
    SCOPED_TRACE(dificultad);
    const auto d = minigames::fDificultadCaza(dificultad);
    Lanzador l;
    Fila fila;
    // The frames run until 50 launches are in, which makes five whole waves.
    for (int f = 1; fila.tipos.size() < 50; ++f) fila.fPaso(l, d, f, azar);
    std::vector<std::vector<int>> olas;
    for (std::size_t ola = 0; ola < 5; ++ola) {
      const auto desde = fila.tipos.begin() + static_cast<std::ptrdiff_t>(10 * ola);
      olas.emplace_back(desde, desde + 10);
      // Type 2 is a duck, so `porcentaje` works as a number of ducks in ten and the count must be
      // exact, not an average.
      EXPECT_EQ(std::count(desde, desde + 10, 2), d.porcentaje) << "wave " << ola + 1;
    }
    // `std::unique` drops equal neighbours only, so the waves are sorted first. More than one left
    // means that at least two waves came in different orders.
    std::sort(olas.begin(), olas.end());
    EXPECT_GT(std::unique(olas.begin(), olas.end()) - olas.begin(), 1) << "the order is drawn anew";
  }
}

// Neither the first nor the last weed may shake, so weed 2 becomes eligible once there are three.
// With `n` at 0 the vector is empty and no position may be read at all.
TEST(ReglasDisparos, ARowOfFewerThanThreeWeedsNeverShakesSoItNeverLaunches) {
  const auto d = minigames::fDificultadCaza(3);
  for (int n = 0; n <= 2; ++n) {
    Lanzador l;
    std::vector<double> x(static_cast<std::size_t>(n), 100.0);
    for (int f = 1; f <= 300; ++f) {
      const auto p = minigames::fPasoLanzador(
          l, d, n, [&x](int i) { return x[static_cast<std::size_t>(i) - 1]; }, [](int a, int) { return a; });
      ASSERT_EQ(p.empiezaSacudida, 0);
      ASSERT_EQ(p.lanza, 0);
    }
  }
}

TEST(ReglasDisparos, ARestartMidShakeGivesBackTheShakingWeedAndItsPlace) {
  const auto d = minigames::fDificultadCaza(1);
  Lanzador l;
  Fila fila;
  // At difficulty 1 the shake runs from frame 21 to the launch on 35, so frame 26 lies inside it.
  for (int f = 1; f <= 26; ++f) fila.fPaso(l, d, f, [](int a, int) { return a; });
  ASSERT_GT(l.sacudida, 0);
  // Read before the restart, which sets `hierbajo` back to 0.
  const int cual = l.hierbajo;
  // The weed must be away from its place here, or the restored `xSecur` below would prove nothing.
  ASSERT_NE(fila.x[static_cast<std::size_t>(cual) - 1], fila.base[static_cast<std::size_t>(cual) - 1]);
  const auto r = minigames::fReiniciarLanzador(l);
  EXPECT_EQ(r.hierbajo, cual);
  EXPECT_EQ(r.xSecur, fila.base[static_cast<std::size_t>(cual) - 1]);
  EXPECT_EQ(l.oleada + l.sacudida + l.espera + l.hierbajo, 0);
  EXPECT_EQ(minigames::fReiniciarLanzador(l).hierbajo, 0) << "no weed shakes: none to put back";
}

TEST(ReglasDisparos, TheSideFollowsTheWeedOutsideTheMiddleThird) {
  struct Caso {
    const char* why;
    double x;
    int sorteado, lado;
  };
  // On a field 960 wide the thirds meet at 320 and 640, and both limits belong to the middle. The
  // outer rows draw the opposite side, so the result shows that the draw is overruled: 319 with a
  // draw of 2 still gives 1.
  constexpr Caso kCasos[] = {
      {"left of 320: always rightward", 319, 2, 1}, {"at 320 the draw holds", 320, 2, 2},
      {"in the middle the draw holds", 500, 1, 1},  {"in the middle the draw holds", 500, 2, 2},
      {"at 640 the draw holds", 640, 1, 1},         {"right of 640: always leftward", 641, 1, 2},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(minigames::fLadoObjetivo(c.x, c.sorteado, 960), c.lado);
  }
}

TEST(ReglasDisparos, EveryFifthFrameTheSteeringChangesByTheFlightPattern) {
  struct Caso {
    const char* why;
    int patron;
    double y, increX, increXDespues, increYDespues;
  };
  // Every case starts with a vertical speed of -1, where negative is up. Pattern 1 compares the
  // height with 200: at 300, lower on the screen, it gains 1 upward, and at 150 it loses 1 and
  // stops climbing. Sideways speed grows in the direction of flight, so -1 becomes -1.75.
  constexpr Caso kCasos[] = {
      {"0 climbs ever faster", 0, 300, 1, 1.25, -2},
      {"1 below its turn height climbs", 1, 300, 1, 1.25, -2},
      {"1 above it swings out and down", 1, 150, 1, 1.75, 0},
      {"3 swings like 1", 3, 150, 1, 1.75, 0},
      {"2 widens and climbs slowly", 2, 300, 1, 1.75, -1.1},
      {"leftward it widens leftward", 2, 300, -1, -1.75, -1.1},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    VueloObjetivo v;
    v.cambioSentido = c.patron;
    v.cambioAltura = 200;
    v.increX = c.increX;
    v.increY = -1;
    for (int f = 1; f <= 4; ++f) minigames::fRumbo(v, c.y);
    EXPECT_EQ(v.increX, c.increX) << "nothing changes before the fifth frame";
    minigames::fRumbo(v, c.y);
    EXPECT_NEAR(v.increX, c.increXDespues, 1e-9);
    EXPECT_NEAR(v.increY, c.increYDespues, 1e-9);
    // The counter is back at 0, so the next change is again five calls away.
    EXPECT_EQ(v.tiempoVida, 0);
  }
}

TEST(ReglasDisparos, ATargetGrowsOutOfItsWeedIn38FramesAndThenStandsAtExactlyFullSize) {
  for (int lado : {1, 2}) {
    SCOPED_TRACE(lado);
    VueloObjetivo v;
    v.lado = lado;
    // A target flying rightward is mirrored, hence the negative horizontal scale for side 1.
    double xs = lado == 1 ? -0.25 : 0.25, ys = 0.25;
    int crecimientos = 0;
    while (std::abs(xs) < 1) {
      minigames::fCrecer(v, xs, ys);
      ++crecimientos;
    }
    // The scale grows by 0.02 a call: after 37 calls it is 0.99, after 38 it is 1.01. The target
    // still counts as emerging then, and the next call trims the scale to exactly 1 and clears
    // `saliendo`.
    EXPECT_EQ(crecimientos, 38);
    EXPECT_TRUE(v.saliendo);
    EXPECT_TRUE(minigames::fCrecer(v, xs, ys));
    EXPECT_FALSE(v.saliendo);
    EXPECT_EQ(xs, lado == 1 ? -1 : 1);
    EXPECT_EQ(ys, 1);
    EXPECT_FALSE(minigames::fCrecer(v, xs, ys)) << "then it stays";
  }
}

TEST(ReglasDisparos, ATargetLeavesTheFieldPastAnyOfItsFourEdges) {
  struct Caso {
    const char* why;
    double x, y;
    bool fuera;
  };
  // A frame of 100 x 80.
  constexpr Caso kCasos[] = {
      {"in the middle", 480, 320, false},          {"its bottom just above 60", 480, -21, true},
      {"its bottom at 60 stays", 480, -20, false}, {"below 620", 480, 621, true},
      {"at 620 stays", 480, 620, false},           {"left of 20 less half its width", -31, 320, true},
      {"at -30 stays", -30, 320, false},           {"its left past 940", 1041, 320, true},
      {"at 1040 stays", 1040, 320, false},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(minigames::fFueraDelCampo(c.x, c.y, 100, 80, 960, 640), c.fuera);
  }
}

TEST(ReglasDisparos, TheAngleOfATouchPicksTheAimSector) {
  struct Caso {
    const char* why;
    double angulo;
    int sector;
  };
  // Angles are in degrees and negative ones point up the screen. Each limit belongs to the lower
  // sector: -165 is 180 - 165 = 15 degrees above his left and gives 1, while -164.9 gives 2. Both
  // 180 and -180 mean straight left and must agree.
  constexpr Caso kCasos[] = {
      {"below him on his right", 30, 1},
      {"below him on his left", 170, 1},
      {"straight to his left", 180, 1},
      {"straight to his left, the other way round", -180, 1},
      {"15 degrees up on his left", -165, 1},
      {"just above 15 degrees", -164.9, 2},
      {"30 degrees up", -150, 2},
      {"just above 30", -149.9, 3},
      {"40 degrees up", -140, 3},
      {"just above 40", -139.9, 4},
      {"60 degrees up", -120, 4},
      {"just above 60", -119.9, 5},
      {"straight up", -90, 5},
      {"above him on his right", -10, 5},
      {"level on his right, in no sector of the table: 5", 0, 5},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(minigames::fSectorDisparo(c.angulo), c.sector);
  }
  // This offset is the one the scene test finds between the hero and his smoke after a shot in
  // sector 1.
  EXPECT_EQ(minigames::fHumoSector(1).dx, -105);
  EXPECT_EQ(minigames::fHumoSector(5).rotacion, 55);
}

}  // namespace
