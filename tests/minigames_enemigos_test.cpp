// The runner's enemies, its jumping fish and its layering pass: the octopus's idle movements, whip and
// lunge, the policeman's steps and whistles, a fish's leap frame by frame (and one that has scrolled
// off mid-leap, which has no sprite), and the stacking order of each playable row.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "minigames/ReglasCorrer.hpp"
#include "minigames/cCorrer.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/CoheteRig.hpp"
#include "tests/support/CorredorRig.hpp"
#include "tests/support/JugadorCorredor.hpp"

namespace {

using corredor_rig::Carrera;
using gameplay::Existencia;
using minigames::cCorrer;
namespace reglas = minigames::reglas;

// --- the fish ---------------------------------------------------------------------------------------

gameplay::Obstaculo fPez(Existencia exist) {
  // Three calls' worth of setup in one record: hidden for 20 calls, three outings left, resting
  // line at y 300. The tests below add count and angulo themselves where they need a fish already
  // in mid-leap.
  gameplay::Obstaculo o;
  o.tipo = "pez";
  o.exist = exist;
  o.espera = 20;
  o.salidas = 3;
  o.y = 300;
  return o;
}

TEST(MinijuegosEnemigos, AFishWaitsLeapsTwelveFramesUpFlapsFallsTenAndHidesFifteenPxLower) {
  gameplay::Obstaculo o = fPez(Existencia::EnPantalla);
  // The wait takes 20 calls in all: these 19 must show nothing, and the one after the loop brings
  // the fish out.
  for (int f = 1; f < 20; ++f) {
    EXPECT_FALSE(reglas::fPasoPez(o).mostrar) << f;
  }
  // Coming out is a call of its own: it sets count to -1 and angulo to 180 and takes one outing (3
  // to 2). The first rise is on the next call.
  reglas::PasoPez p = reglas::fPasoPez(o);
  EXPECT_TRUE(p.mostrar);
  EXPECT_EQ(o.count, -1);
  EXPECT_EQ(o.angulo, 180);
  EXPECT_EQ(o.salidas, std::optional<int>(2));
  double y = o.y;
  for (int f = 1; f <= 12; ++f) {
    p = reglas::fPasoPez(o);
    EXPECT_LT(o.y, y) << "rising, frame " << f;
    y = o.y;
    ASSERT_TRUE(p.rotacion);
    // The turn of the sprite follows the leap's angle as 270 - angulo, with angulo as it stood
    // before the call adds its 8: 180 gives 90 on frame 1, 268 gives 2 on frame 12.
    EXPECT_EQ(*p.rotacion, 90 - 8 * (f - 1));
  }
  // The heights fit a step of 30 * cos(angulo). From 180 to 268 by 8 the twelve cosines add up to
  // -7.66, and 30 times that is -229.9.
  EXPECT_NEAR(o.y, 300 - 229.9, 0.1);
  p = reglas::fPasoPez(o);  // the turn
  EXPECT_EQ(o.count, -2);
  // At 276 the cosine is positive again (0.10), so this call already moves the fish down by 3.1
  // and passes it on to the flap.
  EXPECT_NEAR(o.y - y, 3.1, 0.1);
  p = reglas::fPasoPez(o);
  EXPECT_TRUE(p.coleteo);
  EXPECT_EQ(o.count, -3);
  for (int f = 0; f < 5; ++f) {
    EXPECT_FALSE(reglas::fPasoPez(o).coleteo) << "the flap plays until its end";
  }
  // Nothing in fPasoPez ends the flap of a fish on screen; whoever plays the sprite has to put
  // count back to -1, which the test does here by hand.
  o.count = -1;  // its end
  for (int f = 1; f <= 10; ++f) {
    p = reglas::fPasoPez(o);
    ASSERT_TRUE(p.rotacion);
    // The flap has not touched angulo, so the fall goes on from 284: 270 - 284 = -14 on its first
    // frame and -86 on its tenth.
    EXPECT_EQ(*p.rotacion, -14 - 8 * (f - 1));
  }
  p = reglas::fPasoPez(o);
  EXPECT_TRUE(p.ocultar);
  EXPECT_EQ(o.count, 0);
  // The call that hides the fish still moves it. The sum is -229.9 up, 3.1 at the turn, 211.8 in
  // ten falling frames and 29.9 in this last one, which leaves it 14.9 below its start.
  EXPECT_NEAR(o.y, 300 + 14.9, 0.1);
}

TEST(MinijuegosEnemigos, AFishOffTheScreenWaitsForNothingSkipsItsFlapAndTouchesNoSprite) {
  struct Caso {
    const char* por;
    double count;
    int cambio;
    double countDespues;
  };
  // Positive counts are the wait, -1 the leap, -2 the request for a flap and -3 the flap in
  // progress. With no sprite to report the flap's end, -2 and -3 must lead back to -1 or the
  // record would stay stuck.
  const Caso casos[] = {
      {"waiting: the wait does not count off the screen", 5, 0, 5},
      {"leaping: the leap goes on, on the record", -1, 0, -1},
      {"starting the flap: straight back to the leap", -2, 0, -1},
      {"flapping: no end can come, the leap goes on", -3, 0, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.por);
    gameplay::Obstaculo o = fPez(Existencia::Fuera);
    o.count = c.count;
    o.angulo = 200;
    const double y = o.y;
    const reglas::PasoPez p = reglas::fPasoPez(o);
    EXPECT_EQ(o.count, c.countDespues);
    EXPECT_FALSE(p.coleteo);
    // Leaping must still change the record, so that the fish is at the right point of its arc if
    // it scrolls back in: angulo goes from 200 to 208 and y moves with it.
    if (c.count == -1) {
      EXPECT_NE(o.y, y);
      EXPECT_EQ(o.angulo, 208);
    }
  }
  // On the real runner: a fish record without a view mid-flap.
  Carrera carrera("correr");
  cCorrer& r = *carrera.corredor;
  int pez = 0;
  // Positions in the list run from 1 to size() inclusive, which leaves 0 free to mean that no such
  // fish was found; the search stops at the first hit.
  for (int p = 1; p <= r.curso.obstaculos.size() && !pez; ++p)
    if (r.curso.obstaculos.en(p).tipo == "pez" && r.curso.obstaculos.en(p).exist == Existencia::Fuera)
      pez = p;
  ASSERT_GT(pez, 0);
  r.curso.obstaculos.en(pez).count = -2;
  // The record has no vista here, so this call would fail on an unguarded use of the sprite. It
  // must change count alone and create no view.
  r.fAnimPeces(pez);
  EXPECT_EQ(r.curso.obstaculos.en(pez).count, -1);
  EXPECT_FALSE(r.curso.obstaculos.en(pez).vista);
}

// --- the octopus ------------------------------------------------------------------------------------

TEST(MinijuegosEnemigos, TheLungeSwingsAboutOneHundredTenPxLeftInSeventeenFramesAndBackByTheThirtyFifth) {
  // The swing starts at 180 degrees and the numbers fit steps of 10 * sin(angulo2), 10 degrees
  // apart: 180 to 340 gives -112.6 over 17 frames, and 0 to 160 gives the same distance back.
  double x = 0, angulo2 = 180;
  std::vector<double> xs;
  for (int f = 1; f <= 35; ++f) {
    reglas::fLatigazo(x, angulo2);
    xs.push_back(x);
  }
  EXPECT_NEAR(xs[16], -112.6, 0.1);
  EXPECT_EQ(xs[17], xs[16]) << "the step that passes 360 does not move";
  // 35 steps of 10 degrees from 180 make 530, which is 170 after one full turn.
  EXPECT_EQ(angulo2, 170);
  EXPECT_NEAR(xs[34], 0, 1e-9);
  EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), xs[16]);
}

TEST(MinijuegosEnemigos, TheOctopusBobsAttacksAfterFortyToSixtyRunningFramesAndLungesForThirtyFive) {
  Carrera c("correr");
  cCorrer& r = *c.corredor;
  minigames::EnemigoCorredor& e = r.enemigos;
  ASSERT_TRUE(e.esPulpo);
  EXPECT_GE(e.esperaAtaque, 40);
  EXPECT_LE(e.esperaAtaque, 60);
  const double y0 = e.pulpoGrande.sprite->y;
  c.step(20);
  EXPECT_EQ(e.countAtaque, 0) << "frozen under the intro";
  EXPECT_EQ(e.pulpoGrande.sprite->y, y0);
  c.fCerrarIntro();
  const int ataque = c.fHasta([&] { return e.atacando; }, 400);
  ASSERT_GT(ataque, 0);
  EXPECT_GE(e.countAtaque, 0);
  EXPECT_EQ(e.pulpoGrande.sprite->sequence(), "latigazo");
  // The start of an attack draws the next wait from a wider range, 60 to 200, than the first one's
  // 40 to 60.
  EXPECT_GE(e.esperaAtaque, 60);
  EXPECT_LE(e.esperaAtaque, 200);
  const double x0 = e.pulpoGrande.sprite->x;
  double minimo = x0;
  int frames = 0;
  // The limit of 60 makes a lunge that does not end fail on the frame count below instead of
  // hanging the test.
  while (e.atacando && frames < 60) {
    c.step();
    ++frames;
    minimo = std::min(minimo, e.pulpoGrande.sprite->x);
  }
  EXPECT_EQ(frames, 35);
  EXPECT_NEAR(minimo, x0 - 112.6, 0.5);
  EXPECT_NEAR(e.pulpoGrande.sprite->x, x0, 1e-6);
  EXPECT_EQ(e.countLatigazo, 0);
  // rfind with position 0 is a prefix test: it accepts whichever of the sequences starting with
  // "baiben" is playing.
  EXPECT_EQ(e.pulpoGrande.sprite->sequence().rfind("baiben", 0), 0u);
  // Paused, it freezes where it stands.
  c.fPausar();
  const double y = e.pulpoGrande.sprite->y;
  const int cuenta = e.countAtaque;
  c.step(10);
  EXPECT_EQ(e.pulpoGrande.sprite->y, y);
  EXPECT_EQ(e.countAtaque, cuenta);
  EXPECT_FALSE(e.pulpoGrande.sprite->isPlaying());
}

TEST(MinijuegosEnemigos, TheWhipSoundsWhenTheOctopusAttacksButNotDuringAMishap) {
  Carrera c("correr");
  cCorrer& r = *c.corredor;
  minigames::EnemigoCorredor& e = r.enemigos;
  // The listener is set up before the intro closes, so its count covers the whole run of play.
  cohete_rig::Oido oido(c.juego.engine());
  c.fCerrarIntro();
  ASSERT_GT(c.fHasta([&] { return e.atacando; }, 400), 0);
  EXPECT_EQ(oido.veces("correr-pulpo_ataque"), 1) << "the first attack, the hero running";
  // The first lunge has to be over before the second is awaited; otherwise atacando would still be
  // true from the first one.
  ASSERT_GT(c.fHasta([&] { return !e.atacando; }, 60), 0);

  // A mishap, and an attack due at the end of the idle movement under way: the attack runs, silent.
  r.curso.scrolls->fDetenerPlanos(true);
  r.fBruveloAccion(gameplay::Accion::Colision);
  // Makes the wait expire at once. The attack itself still starts at the end of the idle movement,
  // hence the 100 frames allowed.
  e.countAtaque = e.esperaAtaque;
  ASSERT_GT(c.fHasta([&] { return e.atacando; }, 100), 0);
  ASSERT_EQ(r.bruvelo.jostiandose, 1);
  c.step();
  EXPECT_EQ(oido.veces("correr-pulpo_ataque"), 1);
}

// --- the policeman ----------------------------------------------------------------------------------

TEST(MinijuegosEnemigos, ThePolicemanStepsEveryNinthFrameWhistlesAtFortyAndStartsAgainAfterAMishap) {
  reglas::PasosPoli p;
  std::vector<int> pasos, silbatos;
  for (int f = 1; f <= 45; ++f) {
    const reglas::SonidosPoli s = reglas::fPasoPoli(p, true);
    if (s.paso) pasos.push_back(f);
    if (s.silbato) silbatos.push_back(f);
  }
  EXPECT_EQ(pasos, (std::vector<int>{9, 18, 27, 36, 45}));
  EXPECT_EQ(silbatos, (std::vector<int>{40}));
  // A call with false clears both counters, so the next running stretch counts from zero.
  reglas::fPasoPoli(p, false);
  EXPECT_EQ(p.pasos, 0);
  EXPECT_EQ(p.llamadas, 0);

  Carrera c("carcel");
  cCorrer& r = *c.corredor;
  c.fCerrarIntro();  // its last frame is the first of play
  c.step(38);
  // One frame from closing the intro plus these 38 gives 39, one short of the limit of 40; the
  // next step whistles, clears llamadas and draws a new limit.
  EXPECT_EQ(r.pasosPoli.llamadas, 39);
  EXPECT_EQ(r.pasosPoli.limite, 40);
  c.step();
  EXPECT_EQ(r.pasosPoli.llamadas, 0);
  EXPECT_GE(r.pasosPoli.limite, 40);
  EXPECT_LE(r.pasosPoli.limite, 100);
  r.curso.scrolls->fDetenerPlanos(true);
  r.fBruveloAccion(gameplay::Accion::Colision);
  c.step(5);
  EXPECT_EQ(r.pasosPoli.pasos, 0) << "the policeman is hidden and silent";
  EXPECT_EQ(r.pasosPoli.llamadas, 0);
  EXPECT_FALSE(r.enemigos.base.cuerpo->isVisible);
  // Back after the rewind: the first step 9 frames into the running stretch.
  ASSERT_GT(c.fHasta([&] { return r.sonando; }, 900), 0);
  EXPECT_EQ(r.pasosPoli.pasos, 1) << "the frame he shows again counts";
}

TEST(MinijuegosEnemigos, EachWhistleDrawsTheIntervalToTheNextOneAnew) {
  // A long running stretch, the scripted player jumping what it sees: every whistle draws the next
  // call limit from 40 to 100, and the next whistle comes that many frames later.
  Carrera c("carcel");
  cCorrer& r = *c.corredor;
  c.fCerrarIntro();
  jugador_corredor::Jugador jugador;
  std::vector<int> limites, intervalos;
  int ultimo = 0;
  for (int f = 1; f <= 900 && !r.terminado; ++f) {
    // Taken before the frame is played: a whistle shows as llamadas falling from a positive value
    // to 0.
    const int antes = r.pasosPoli.llamadas;
    if (jugador.fDecidir(r)) {
      c.fTocar();
      jugador.fTrasPaso(r, true);
    } else {
      c.step();
    }
    jugador.fTrasPaso(r, false);
    if (!r.sonando) {
      // An interval must not span a mishap, so both the last whistle and its limit are forgotten;
      // 0 means no whistle yet in this stretch.
      ultimo = 0;  // a mishap: the counts start again
      limites.clear();
      continue;
    }
    if (antes > 0 && r.pasosPoli.llamadas == 0) {
      if (ultimo && !limites.empty()) {
        intervalos.push_back(f - ultimo);
        // Compared before the new limit is stored below, so back() is still the one drawn at the
        // previous whistle. A limit of 57 drawn at frame 100 asks for a whistle at 157.
        EXPECT_EQ(intervalos.back(), limites.back()) << "whistle at " << f;
      }
      EXPECT_GE(r.pasosPoli.limite, 40);
      EXPECT_LE(r.pasosPoli.limite, 100);
      limites.push_back(r.pasosPoli.limite);
      ultimo = f;
    }
  }
  ASSERT_GE(intervalos.size(), 3u) << "a running stretch long enough for several whistles";
  // Looks for two neighbouring intervals that differ; reaching end() would mean that they are all
  // equal.
  EXPECT_NE(std::adjacent_find(intervalos.begin(), intervalos.end(), std::not_equal_to<>()), intervalos.end())
      << "the intervals differ: each is drawn anew";
}

// --- the layering pass ------------------------------------------------------------------------------

/// The stage's raised objects in their order, bottom first, each by the step of the pass that raises
/// it; the pass is right when these ranks never go down.
std::vector<int> fRangos(const cCorrer& r) {
  // Nodes that get the same rank may stand in either order, since std::is_sorted accepts equal
  // neighbours. Nodes without a rank are left out of the result.
  std::map<const platform::Node*, int> rango;
  const bool fila1 = r.nivel == 1;
  // The one rank that depends on the row: in row 1 the enemy goes under everything ranked here,
  // elsewhere it goes in front of the hero's 3.
  rango[r.enemigos.base.cuerpo.get()] = fila1 ? 0 : 5;
  if (r.enemigos.base.sombra) rango[r.enemigos.base.sombra.get()] = 5;
  if (r.bruvelo.sombra) rango[r.bruvelo.sombra.get()] = 3;
  rango[r.bruvelo.grupo.get()] = 3;
  rango[r.curso.fondoPeriodico.get()] = 8;
  rango[r.ui->ui.get()] = 11;
  // From an obstacle's z to its rank. The order is not numeric: -1 lies over 0, and 5 comes after
  // the newspaper frame's 8. Values 1 and 3 are absent and get no rank.
  const std::map<int, int> capas = {{0, 1}, {-1, 2}, {2, 4}, {4, 6}, {5, 9}};
  for (const auto& o : r.curso.obstaculos.lista)
    if (o.vista && capas.count(o.z) &&
        (o.exist == Existencia::EnPantalla || (o.z == 5 && o.exist == Existencia::Apartado)))
      rango[o.vista->grupo.get()] = capas.at(o.z);
  std::vector<int> orden;
  for (const auto& n : core::plataforma().stage()->children())
    if (auto it = rango.find(n.get()); it != rango.end()) orden.push_back(it->second);
  return orden;
}

TEST(MinijuegosEnemigos, EachRowStacksItsObstaclesHeroEnemyFrameAndInterfaceInTheirOrderEveryFrame) {
  for (const char* clave : {"correr", "carcel"}) {
    SCOPED_TRACE(clave);
    Carrera c(clave);
    cCorrer& r = *c.corredor;
    c.fCerrarIntro();
    for (int f = 1; f <= 400; f += 1) {
      c.step();
      if (f % 20 != 0) continue;
      const std::vector<int> orden = fRangos(r);
      ASSERT_TRUE(std::is_sorted(orden.begin(), orden.end())) << "frame " << f;
    }
    // Layers 1 and 3 are never raised: below every raised obstacle.
    const auto& hijos = core::plataforma().stage()->children();
    // Gives iterators into the same children list, so < and > compare stacking: the later child is
    // drawn on top.
    const auto donde = [&](const platform::NodePtr& n) { return std::find(hijos.begin(), hijos.end(), n); };
    EXPECT_LT(donde(r.bruvelo.grupo), donde(r.curso.fondoPeriodico));
    EXPECT_LT(donde(r.curso.fondoPeriodico), donde(r.ui->ui));
    if (r.nivel == 3) {
      EXPECT_LT(donde(r.bruvelo.grupo), donde(r.enemigos.base.cuerpo)) << "the police in front";
    }
    if (r.nivel == 1) {
      EXPECT_GT(donde(r.bruvelo.grupo), donde(r.enemigos.base.cuerpo)) << "the octopus behind";
    }
  }
}

}  // namespace
