// The particle bursts on the headless clock: where the particles start and which way they go, the
// burst's shared gravity, the fades and the shrinking, particles that end with their sequences, the
// frozen world, and the teardown.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/Globals.hpp"
#include "gameplay/cParticulas.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/FrameworkRig.hpp"

namespace {

using framework_rig::Marco;
using gameplay::cParticulas;
using gameplay::ListaSecuencias;
using gameplay::ParametrosExplosion;

// Holds the rig, the sprite set and the burst parameters that the tests vary. The world's run flag
// is global, so it is set again for each test; with it false the particles would not move.
class Particulas : public ::testing::Test {
 protected:
  Particulas() {
    explosiones = m.fConSprites({"explosion"})["explosiones"];
    core::G().run = true;
  }
  /// The stars of a hit: 10 of "estrella" on a circle of 100 px, 36 degrees apart, falling.
  ParametrosExplosion fEstrellas() const {
    ParametrosExplosion p;
    // Each test changes its own copy of these values. Ten particles at steps of 36 degrees close
    // the circle exactly, and the speed factor of 3 moves a particle 3 px a frame along its
    // direction.
    p.x = 400;
    p.y = 300;
    p.numParticulas = 10;
    p.indDispersion = 100;
    p.clase = explosiones;
    p.sprite = std::string("estrella");
    p.anguloIncremento = 36;
    p.multiVelocidad = 3;
    // Initial speed 1, a gain of 0.1 each time a particle is moved, and direction 4, which here
    // makes y grow.
    p.gravedad = gameplay::Gravedad{1, 0.1, 4};
    return p;
  }
  void step(int n = 1) { m.rig.step(n); }

  Marco m;
  platform::SetPtr explosiones;
};

TEST_F(Particulas, TheHitsStarsStartOnTheirCircleMoveOutAndFallEverFaster) {
  auto g = cParticulas::nuevo();
  EXPECT_TRUE(m.fRegistrado("[+] Instancia CGPMC: Clase Generadora de Particulas Mega Cools v.01"));
  g->fNuevaExplosion(fEstrellas());
  ASSERT_EQ(g->lista.size(), 1u);
  const gameplay::Explosion& b = *g->lista[0];
  ASSERT_EQ(b.particulas.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    // Particle i starts at i * 36 degrees, so the first stands at (500, 300), straight to the
    // right of the centre.
    const double a = i * 36 * M_PI / 180;
    const auto& s = *b.particulas[static_cast<std::size_t>(i)].sprite;
    EXPECT_NEAR(s.x, 400 + 100 * std::cos(a), 1e-9);
    EXPECT_NEAR(s.y, 300 + 100 * std::sin(a), 1e-9);
    // The rotation does not follow from the particle's angle, so its range is all that is checked.
    EXPECT_GE(s.rotation, 1);
    EXPECT_LE(s.rotation, 359);
    EXPECT_TRUE(s.isPlaying());
  }
  step();
  // The last-made one moves first, so it falls least: 1.1, and the first-made 2.0.
  for (int i = 0; i < 10; ++i) {
    const double a = i * 36 * M_PI / 180;
    const auto& s = *b.particulas[static_cast<std::size_t>(i)].sprite;
    // One frame adds 3 px to the radius of 100. Gravity acts on y alone, so x shows the outward
    // move by itself.
    EXPECT_NEAR(s.x, 400 + 103 * std::cos(a), 1e-9);
    EXPECT_NEAR(s.y - (300 + 103 * std::sin(a)), 2.0 - 0.1 * i, 1e-9) << "particle " << i + 1;
  }
  // The burst has one falling speed for its particles: ten gains of 0.1 in a single frame take it
  // from 1 to 2. A burst with more particles therefore falls faster.
  EXPECT_NEAR(b.velG, 2.0, 1e-9);
  step(300);
  EXPECT_EQ(b.particulas.size(), 10u) << "a sequence that loops for ever keeps its particles";
  g->fDestructorClase();
}

// One burst shape and the directions expected from it. The check indexes direcciones up to n, so
// the list needs at least n pairs, each an x and a y increment.
struct DireccionCase {
  const char* why;
  const char* forma;
  double inicial, incremento;
  int n;
  std::vector<std::pair<double, double>> direcciones;
};

TEST_F(Particulas, EachParticlePointsItsOwnWay) {
  const double c10 = std::cos(10 * M_PI / 180), s10 = std::sin(10 * M_PI / 180);
  const double c350 = std::cos(350 * M_PI / 180), s350 = std::sin(350 * M_PI / 180);
  // In the first case the second particle's angle is 350 + 20 = 370, which must act as 10. In the
  // second, the cosine and sine of 45 degrees, about 0.71, round to 1, giving (1, 1) with a length
  // of about 1.41 instead of 1.
  const DireccionCase casos[] = {
      {"past 360 the angle comes round once", "circular", 350, 20, 2, {{c350, s350}, {c10, s10}}},
      {"a rectangular burst rounds its directions, so the diagonals travel further",
       "rectangular",
       0,
       45,
       8,
       {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}},
  };
  auto g = cParticulas::nuevo();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.why);
    ParametrosExplosion p = fEstrellas();
    p.circuOrectangu = c.forma;
    p.anguloInicial = c.inicial;
    p.anguloIncremento = c.incremento;
    p.numParticulas = c.n;
    p.indDispersion = 10;
    p.gravedad.reset();
    g->fNuevaExplosion(p);
    // The generator keeps the bursts of earlier cases, so the one just made is the last in the
    // list.
    const gameplay::Explosion& b = *g->lista.back();
    for (int i = 0; i < c.n; ++i) {
      const auto& q = b.particulas[static_cast<std::size_t>(i)];
      EXPECT_NEAR(q.xIncremen, c.direcciones[static_cast<std::size_t>(i)].first, 1e-12) << i;
      EXPECT_NEAR(q.yIncremen, c.direcciones[static_cast<std::size_t>(i)].second, 1e-12) << i;
      // The starting offset uses the same increments as the movement: with a spread of 10, a
      // rounded diagonal starts 10 px away on both axes.
      EXPECT_NEAR(q.sprite->x, 400 + 10 * q.xIncremen, 1e-9);
    }
  }
}

TEST_F(Particulas, OnlyTheAxesAskedForMove) {
  auto g = cParticulas::nuevo();
  ParametrosExplosion p = fEstrellas();
  p.gravedad.reset();
  p.okIncreY = false;
  p.anguloIncremento = 45;
  p.numParticulas = 2;
  g->fNuevaExplosion(p);
  // The second particle points at 45 degrees, so it would move on both axes if allowed. The first,
  // at 0 degrees, has no vertical part and would prove nothing about okIncreY.
  const auto& q = g->lista[0]->particulas[1];
  const double y = q.sprite->y;
  step(4);
  EXPECT_EQ(q.sprite->y, y);
  // The start is 400 + 70.7, and four frames at 3 px times 0.707 add about 8.5. Switching y off
  // changes the movement, not the starting place on the circle.
  EXPECT_NEAR(q.sprite->x, 400 + 100 * q.xIncremen + 4 * 3 * q.xIncremen, 1e-9);
}

TEST_F(Particulas, FadingAndShrinkingStopAtTheirEnds) {
  auto g = cParticulas::nuevo();
  ParametrosExplosion p = fEstrellas();
  p.gravedad.reset();
  p.numParticulas = 1;
  // Opacity falls by 0.04 a frame, so 1 / 0.04 = 25 frames reach 0. The scale falls by 0.1 a frame
  // from 2 to 1, which takes 10.
  p.fundido = 0.04;
  p.escala = 2;
  p.escalaHacia = ParametrosExplosion::Hacia{1, 0.1};
  g->fNuevaExplosion(p);
  const auto& s = *g->lista[0]->particulas[0].sprite;
  EXPECT_EQ(s.xScale, 2);
  step(10);
  EXPECT_NEAR(s.xScale, 1, 1e-9) << "feathers from 2 reach 1 after 10 running frames";
  step(5);
  // Ten subtractions of 0.1 can leave a rounding error, hence the tolerance above. Exact equality
  // here shows that the scale settles on the target itself rather than near it.
  EXPECT_EQ(s.xScale, 1);
  EXPECT_EQ(s.yScale, 1) << "and keep it";
  step(10);
  EXPECT_NEAR(s.alpha, 0, 1e-9) << "invisible after 25 running frames";
  step(5);
  EXPECT_EQ(s.alpha, 0);
  EXPECT_EQ(g->lista[0]->particulas.size(), 1u) << "an invisible particle stays until its sequence ends";

  p.escala = 1;
  // The scale changes downwards only, so a target of 1.5 from a start of 1 leaves it as it was.
  p.escalaHacia = ParametrosExplosion::Hacia{1.5, 0.1};
  p.fundido.reset();
  g->fNuevaExplosion(p);
  const auto& t = *g->lista[1]->particulas[0].sprite;
  step(5);
  EXPECT_EQ(t.xScale, 1) << "a final scale above the starting one is never reached";
  EXPECT_EQ(t.alpha, 1);
}

TEST_F(Particulas, SmokePuffsTakeEitherSequenceAndGoWhenItEnds) {
  auto g = cParticulas::nuevo();
  ParametrosExplosion p = fEstrellas();
  p.gravedad.reset();
  // Each puff picks one of the two names; with forty of them, both are practically certain to turn
  // up.
  p.numParticulas = 40;
  p.sprite = ListaSecuencias{{"humo_1", "humo_2"}, false};
  g->fNuevaExplosion(p);
  std::set<std::string> vistas;
  for (const auto& q : g->lista[0]->particulas) vistas.insert(q.sprite->sequence());
  EXPECT_EQ(vistas, (std::set<std::string>{"humo_1", "humo_2"}));
  // Keeps a handle on the burst's group, to show that the puffs leave it while the group itself
  // stays on stage.
  auto grupo = g->lista[0]->grupo;
  step(30);
  EXPECT_TRUE(g->lista[0]->particulas.empty()) << "each puff is removed when its 400 ms sequence ends";
  EXPECT_EQ(grupo->numChildren(), 0);
  EXPECT_FALSE(grupo->isRemoved()) << "the empty burst stays until the teardown";

  p.numParticulas = 5;
  // With true the names are dealt out in order and start again after the last: the fourth particle
  // takes the first name once more.
  p.sprite = ListaSecuencias{{"humo_1", "humo_2", "estrella"}, true};
  g->fNuevaExplosion(p);
  const char* enOrden[] = {"humo_1", "humo_2", "estrella", "humo_1", "humo_2"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(g->lista[1]->particulas[static_cast<std::size_t>(i)].sprite->sequence(), enOrden[i]);
}

TEST_F(Particulas, AStoppedWorldFreezesEveryParticleAndPausesItsAnimation) {
  auto g = cParticulas::nuevo();
  ParametrosExplosion p = fEstrellas();
  p.numParticulas = 3;
  p.sprite = std::string("humo_1");
  p.porcentVelocidad = 0.5;
  g->fNuevaExplosion(p);
  const auto& s = *g->lista[0]->particulas[0].sprite;
  EXPECT_EQ(s.timeScale, 0.5);
  step(4);
  core::G().run = false;
  // The burst learns of the stopped world on its next frame, so that frame passes before the
  // position and the animation frame are recorded.
  step();
  const double x = s.x, y = s.y;
  const int cuadro = s.currentFrame();
  step(40);
  EXPECT_EQ(s.x, x);
  EXPECT_EQ(s.y, y);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.currentFrame(), cuadro);
  // Had the sequences run on during the stop, their ends would have removed particles from this
  // list.
  EXPECT_EQ(g->lista[0]->particulas.size(), 3u);
  core::G().run = true;
  step();
  EXPECT_TRUE(s.isPlaying()) << "the animation goes on where it stopped";
  // The first particle points at 0 degrees and has no vertical speed of its own, so a change in y
  // shows that gravity has resumed too.
  EXPECT_NE(s.y, y);
}

TEST_F(Particulas, ABurstOfNoParticlesIsAnEmptyBurst) {
  auto g = cParticulas::nuevo();
  ParametrosExplosion p = fEstrellas();
  p.numParticulas = 0;
  g->fNuevaExplosion(p);
  // The burst is still listed and its group still hangs from the generator's; only the particles
  // are missing.
  ASSERT_EQ(g->lista.size(), 1u);
  EXPECT_EQ(g->explosiones->numChildren(), 1);
  EXPECT_EQ(g->lista[0]->grupo->numChildren(), 0);
}

TEST_F(Particulas, ARandomScaleIsAWholeNumberWithinItsRange) {
  auto g = cParticulas::nuevo();
  ParametrosExplosion p = fEstrellas();
  p.escala = 3;
  p.escalaAleatoria = 2;
  p.numParticulas = 30;
  g->fNuevaExplosion(p);
  std::set<double> escalas;
  for (const auto& q : g->lista[0]->particulas) {
    // With scale 3 and a random part of 2, the values run from 3 - 2 = 1 to 3 + 2 = 5 in whole
    // steps.
    EXPECT_EQ(q.sprite->xScale, std::floor(q.sprite->xScale));
    EXPECT_GE(q.sprite->xScale, 1);
    EXPECT_LE(q.sprite->xScale, 5);
    escalas.insert(q.sprite->xScale);
  }
  // One repeated value would satisfy the range checks, so at least two different scales must
  // appear.
  EXPECT_GT(escalas.size(), 1u);
}

TEST_F(Particulas, InDebugEveryBurstIsDescribed) {
  auto g = cParticulas::nuevo(true);
  ParametrosExplosion p = fEstrellas();
  p.sprite = ListaSecuencias{{"humo_1", "humo_2"}, false};
  g->fNuevaExplosion(p);
  // A list of sequences is described by its length, hence 'Table_x2'. Options left unset, such as
  // the fade, read NO.
  const std::vector<std::string> esperado = {
      "------------------------------------------  ---   --   -",
      "[+] Num.Particulas: 10 | Dispersion: 100 | Velocidad: x3",
      "[+] Gravedad Velocidad Inicial: 1 | Incremento: 0.1 | Direccion: 4",
      "[+] Escala Aleatoria: NO",
      "[+] Coordenadas x: 400px | y: 300px | Forma: circular",
      "[+] Angulo Inicial: 0 grados | Incremento: 36 grados",
      "[+] Grafico: 'Table_x2' | Opacidad: 1 | Fundido: NO",
  };
  const auto& log = m.rig.log();
  // Guards the subtraction from end() below, which needs at least as many logged lines as expected
  // ones.
  ASSERT_GE(log.size(), esperado.size());
  EXPECT_EQ(std::vector<std::string>(log.end() - esperado.size(), log.end()), esperado);
}

TEST_F(Particulas, TheTeardownRemovesEveryBurstAndItsHandler) {
  auto g = cParticulas::nuevo();
  g->fNuevaExplosion(fEstrellas());
  g->fNuevaExplosion(fEstrellas());
  step();
  // Made after the bursts, this rectangle lies on top of them until fEnviarAlante raises their
  // group over it.
  auto encima = m.rig.display().newRect(nullptr, 0, 0, 10, 10);
  g->fEnviarAlante();
  EXPECT_EQ(m.rig.stage()->children().back(), g->explosiones);
  // Keeps the sprite alive on its own, since the teardown empties the list it is reached through.
  auto estrella = g->lista[1]->particulas[0].sprite;
  const auto manejadores = m.rig.engine().frameHandlerCount();
  g->fDestructorClase();
  g->fDestructorClase();
  EXPECT_TRUE(estrella->isRemoved());
  EXPECT_TRUE(g->explosiones->isRemoved());
  // Two bursts and two teardown calls still take away a single frame handler, so the bursts share
  // one and the second call finds nothing to do.
  EXPECT_EQ(m.rig.engine().frameHandlerCount(), manejadores - 1);
  EXPECT_EQ(m.fVeces("[-] fDestructorClase: OK [ Instacia Particulas Eliminada ]"), 1);
  // After the teardown a new burst is ignored rather than added to a group that has been removed.
  g->fNuevaExplosion(fEstrellas());
  EXPECT_TRUE(g->lista.empty());
  encima->removeSelf();
}

}  // namespace
