// The rocket flight (card 2's second scene) on the headless clock: its rules as tables (thrust and
// glide, the tank, the metres of a frame, the horizon, the slide-in, what the splash-down decides),
// the course's order, and the real scene built by the match object's scene change: its start height,
// the touches, the dry tank, the ducks, the splash-down and the three ways it ends, pauses, and a
// thrust held into the water.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/cGraficos.hpp"
#include "core/cTexto.hpp"
#include "gameplay/DatosNivel.hpp"
#include "gameplay/Niveles.hpp"
#include "gameplay/cUI.hpp"
#include "menus/cMenu.hpp"
#include "minigames/ReglasVuelo.hpp"
#include "tests/support/CoheteRig.hpp"

namespace {

using cohete_rig::Cohete;
using minigames::ControlVuelo;
using minigames::Nave;

/// Fuel that never runs out, for the rules that do not look at it.
std::optional<bool> fSinFin(double) {
  // True means fuel is left. An empty optional would be a third answer, the one the flight scene
  // gives once its tank has run dry.
  return true;
}

// ---- The rules.

TEST(VueloReglas, ThrustClimbsAtMostFourPixelsAFrameAndGlideFallsAtMostEight) {
  // The settled thrust speed depends on the speed it starts from, so the table holds a start from
  // rest and one from a full fall.
  struct Caso {
    const char* why;
    bool empuje;
    double desde;
    double asentada;
  };
  constexpr Caso kCasos[] = {
      {"thrust from a standing start settles at -3.75", true, 0, -3.75},
      {"thrust from a full fall settles at -4", true, 8, -4},
      {"glide settles at 8", false, -4, 8},
  };
  for (const Caso& k : kCasos) {
    SCOPED_TRACE(k.why);
    ControlVuelo c;
    c.empuje = k.empuje;
    c.velVertical = k.desde;
    Nave n;
    n.y = 100000;  // far below the ceiling
    n.centrado = true;
    // Glide adds 0.125 a frame, so the way from -4 to 8 takes 12 / 0.125 = 96 frames; 100 is just
    // enough, and a much lower count would stop before the speed settles. The empty volumes stand
    // for a flight without sound loops.
    for (int i = 0; i < 100; ++i) minigames::fPasoControl(c, n, std::nullopt, fSinFin);
    EXPECT_EQ(c.velVertical, k.asentada);
  }
}

TEST(VueloReglas, TheNoseSettlesAboveAndBelowItsStartAndTheHitboxStaysUpright) {
  ControlVuelo c;
  Nave n;
  n.y = 100000;
  for (int i = 0; i < 60; ++i) minigames::fPasoControl(c, n, std::nullopt, fSinFin);
  EXPECT_EQ(n.rotacion, 55.5) << "gliding";
  // The hitbox turns by the opposite angle, so both turns cancel out at whatever angle the nose
  // has.
  EXPECT_EQ(n.rotacion + n.rotacionHitbox, 0);
  // The same control and rocket go on from the settled glide, so this also covers the swing from
  // 55.5 back to 39.5.
  c.empuje = true;
  for (int i = 0; i < 60; ++i) minigames::fPasoControl(c, n, std::nullopt, fSinFin);
  EXPECT_EQ(n.rotacion, 39.5) << "thrusting";
  EXPECT_EQ(n.rotacion + n.rotacionHitbox, 0);
}

TEST(VueloReglas, OnlyRisingThrustAndFallingGlideBurnFuelAndOnlyRisingThrustGainsSpeed) {
  // The sign of the vertical speed separates rising (negative) from falling (positive). Each mode
  // is tried with both signs, because fuel depends on mode and direction together, while gliding
  // loses speed in either direction.
  struct Caso {
    const char* why;
    bool empuje;
    double velVertical;
    double gasto;
    double velocidad;  ///< after one frame from 10
  };
  constexpr Caso kCasos[] = {
      {"rising thrust", true, -1, -0.2, 10.05},
      {"thrust still falling", true, 1, 0, 10},
      {"falling glide", false, 1, -0.05, 9.975},
      {"rising glide", false, -1, 0, 9.975},
  };
  for (const Caso& k : kCasos) {
    SCOPED_TRACE(k.why);
    ControlVuelo c;
    c.empuje = k.empuje;
    c.velVertical = k.velVertical;
    Nave n;
    n.y = 300;
    n.velocidad = 10;
    double gasto = 0;
    // The callback stands in for the tank: it adds up what the frame asks to burn and reports fuel
    // left, so the control does not go dry halfway. The sum starts at 0, so a single request of
    // -0.2 compares exactly.
    minigames::fPasoControl(c, n, std::nullopt, [&](double i) -> std::optional<bool> {
      gasto += i;
      return true;
    });
    EXPECT_EQ(gasto, k.gasto);
    EXPECT_DOUBLE_EQ(n.velocidad, k.velocidad);
  }
}

TEST(VueloReglas, ThrustStopsAtTheCeilingAndTheLoopsFollowThrustAndGlide) {
  ControlVuelo c;
  c.empuje = true;
  // The pending flag accompanies the change of mode; the frame answers it with the animation to
  // start, and the glide half below does the same with its own flag.
  c.empujePendiente = true;
  c.velVertical = -4;
  Nave n;
  // Close enough under the ceiling that one frame of climbing at about 4 pixels crosses it, even
  // after the shake.
  n.y = 102;  // the shake lowers it by 2 cos 45 first
  const auto r = minigames::fPasoControl(c, n, minigames::Volumenes{0.97, 1}, fSinFin);
  EXPECT_EQ(r.animacion, minigames::Animacion::Propulsion);
  // The volumes are optional, so this must hold before they are read. 0.97 + 0.05 would be 1.02
  // and is cut to 1.
  ASSERT_TRUE(r.volumenes);
  EXPECT_EQ(r.volumenes->rapido, 1) << "up by 0.05, no further than 1";
  EXPECT_EQ(r.volumenes->lento, 0.5);
  EXPECT_LT(n.y, minigames::kTecho);
  EXPECT_FALSE(c.empuje) << "above the ceiling the rocket glides from the next frame";
  c.planeoPendiente = true;
  // Uses the same control, which the ceiling has already put back into glide. 0.05 - 0.1 would be
  // -0.05 and is cut to 0.
  const auto g = minigames::fPasoControl(c, n, minigames::Volumenes{0.05, 0.5}, fSinFin);
  EXPECT_EQ(g.animacion, minigames::Animacion::Planeo);
  EXPECT_EQ(g.volumenes->rapido, 0) << "down by 0.1, no further than 0";
  EXPECT_EQ(g.volumenes->lento, 1);
}

TEST(VueloReglas, AFullTankLastsFourHundredFramesOfRisingThrust) {
  // The interface needs the rig's engine and loaded sprite sheets, so both come before it,
  // although the rules themselves run without a scene.
  Cohete c;
  for (const char* k : {"cohete", "varios"}) core::G().sprites->fCargarSprite(k);
  auto ui = gameplay::cUI::nuevo(core::G().sprites->sprites, "NIVEL 2", 6, true, true, true);
  ui->fCargarInterfaz("helicoptero");
  auto fGasolina = [&](double i) -> std::optional<bool> { return !ui->fActualizarGasolina(i, false); };

  // Starting at the full climb speed makes the first frame burn already. The rocket climbs at most
  // 1600 pixels in 400 frames, so from y = 100000 it does not reach the ceiling, which would end
  // thrust and the burning with it.
  ControlVuelo empuje;
  empuje.empuje = true;
  empuje.velVertical = -4;
  Nave n;
  n.y = 100000;
  int frames = 0;
  bool queda = true;
  // 400 frames at 0.2 make a tank of 80 units. The limit of 1000 ends the loop with a failed count
  // if the tank should not run out.
  while (queda && frames < 1000) {
    minigames::fPasoControl(empuje, n, std::nullopt, [&](double i) {
      queda = *fGasolina(i);
      return queda;
    });
    ++frames;
  }
  EXPECT_EQ(frames, 400);
  EXPECT_EQ(ui->links.gasolina_mascara->maskX, minigames::kGasolinaVacia);

  // Falling glide burns a quarter as fast: the tank is empty after 1601 such frames.
  ui->fActualizarGasolina(0, true);
  // The call above has filled the tank again. At 8 the glide is already at its settled speed, so
  // each frame counts as falling and burns 0.05.
  ControlVuelo planeo;
  planeo.velVertical = 8;
  // 1600 frames at 0.05 come to 80 on paper; the extra one leaves room for the rounding of
  // repeated sums. The exact match below also shows that the mask stops at the empty mark.
  for (int i = 0; i < 1601; ++i) minigames::fPasoControl(planeo, n, std::nullopt, fGasolina);
  EXPECT_EQ(ui->links.gasolina_mascara->maskX, minigames::kGasolinaVacia);
}

TEST(VueloReglas, AFrameAddsTheSpeedToTheNearestWholeMetre) {
  // Halves go up: 12.5 gives 13, where rounding halves to even would give 12. Slow flight can
  // therefore add no metres at all, since anything under 0.5 is lost and not carried to the next
  // frame.
  struct Caso {
    const char* why;
    double velocidad, metros;
  };
  constexpr Caso kCasos[] = {
      {"0.49 adds nothing", 0.49, 0},
      {"0.5 adds one", 0.5, 1},
      {"the slowest glide adds nothing", 0.025, 0},
      {"12.49 adds 12", 12.49, 12},
      {"12.5 adds 13", 12.5, 13},
  };
  for (const Caso& k : kCasos) {
    SCOPED_TRACE(k.why);
    EXPECT_EQ(minigames::fMetros(k.velocidad), k.metros);
  }
}

TEST(VueloReglas, TheSplashDownPassesFromTheGoalOnAndOtherwiseCostsALife) {
  // The lives are those left after this splash has taken one. The distance is judged first, which
  // is why 15001 metres pass even with 0 lives.
  struct Caso {
    const char* why;
    double distancia, meta;
    int vidasDespues;
    minigames::FinVuelo fin;
  };
  constexpr Caso kCasos[] = {
      {"exactly the goal passes", 15000, 15000, 5, minigames::FinVuelo::Pasado},
      {"past the goal passes, whatever the lives", 15001, 15000, 0, minigames::FinVuelo::Pasado},
      {"one metre short with lives left", 14999, 15000, 5, minigames::FinVuelo::Reintento},
      {"one metre short on the last life", 14999, 15000, 0, minigames::FinVuelo::SinVidas},
  };
  for (const Caso& k : kCasos) {
    SCOPED_TRACE(k.why);
    EXPECT_EQ(minigames::fFinVuelo(k.distancia, k.meta, k.vidasDespues), k.fin);
  }
  EXPECT_EQ(minigames::fMetaDistancia(1), 15000);
  EXPECT_EQ(minigames::fMetaDistancia(2), 25000);
  EXPECT_EQ(minigames::fMetaDistancia(3), 30000);
}

// The first run is shorter than the later ones, so the frames are grouped into runs of equal
// direction and the lengths compared: 19 + 4 * 30 = 139 frames give five runs.
TEST(VueloReglas, TheHorizonSwaysNineteenFramesUpThenThirtyDownAndThirtyUp) {
  minigames::Horizonte h;
  std::vector<int> tramos;
  int sentido = 0;
  for (int i = 0; i < 19 + 30 * 4; ++i) {
    const int s = h.fPaso();
    // The start value 0 is no direction, so the first frame opens a run. Without that the count
    // below would touch the back of an empty vector.
    if (s != sentido) {
      tramos.push_back(0);
      sentido = s;
    }
    ++tramos.back();
  }
  EXPECT_EQ(tramos, (std::vector<int>{19, 30, 30, 30, 30}));
}

TEST(VueloReglas, TheSlideInTakesFortyFiveFramesAndAboutFiveHundredPixels) {
  Nave n;
  n.x = 0;
  int frames = 0;
  // The step itself sets the flag that ends the loop; the limit of 100 keeps a slide that does not
  // finish from hanging the run. 514 pixels in 45 frames are about 11.4 a frame.
  while (!n.centrado && frames < 100) {
    minigames::fPasoEntrada(n);
    ++frames;
  }
  EXPECT_EQ(frames, 45);
  EXPECT_NEAR(n.x, 514, 1);
}

TEST(VueloReglas, TheCoursesEqualPlacesKeepTheirDataOrderThroughTheExchangeSort) {
  auto datos = gameplay::fNuevoNivel("cohete_1");
  ASSERT_TRUE(datos);
  ASSERT_EQ(datos->size(), 64u);
  // Taken before sorting, as the reference for ties. An exchange sort does not in general keep
  // equal keys in order, so the order at the two shared places has to be pinned down. The ducks
  // stand first here because they come first in the data.
  std::vector<gameplay::ElementoNivel> antes;
  for (const auto& e : *datos)
    if (e.x == 10000 || e.x == 142050) antes.push_back(e);
  gameplay::fOrdenarPorX(*datos);
  std::vector<gameplay::ElementoNivel> despues;
  for (const auto& e : *datos)
    if (e.x == 10000 || e.x == 142050) despues.push_back(e);
  ASSERT_EQ(despues.size(), 4u);
  EXPECT_EQ(despues[0].tipo, "avion_papel") << "the paper plane before the coin at 10000";
  EXPECT_EQ(despues[1].tipo, "moneda_lenta");
  EXPECT_EQ(despues[2], antes[0]) << "the two ducks at 142050 in data order";
  EXPECT_EQ(despues[3], antes[1]);
  // Less or equal, since shared places are allowed.
  for (std::size_t i = 1; i < datos->size(); ++i) EXPECT_LE((*datos)[i - 1].x, (*datos)[i].x);
}

// ---- The scene.

template <class F>
int fHasta(Cohete& c, F hecho, int max = 1000) {
  // Returns the number of frames stepped, 0 if the condition holds at once. Reaching the limit is
  // not reported as a failure; callers have to check the condition or the count themselves.
  int n = 0;
  while (!hecho() && n < max) {
    c.step();
    ++n;
  }
  return n;
}

/// Until the hero may take touches: slid in and past the start post.
void fHastaControl(Cohete& c, const minigames::cCohete_2& v) {
  fHasta(c, [&] { return v.bruvelo.centrado && v.bruvelo.pulsacion; });
  // A fatal assertion leaves only this helper, not the test that called it, so a caller still goes
  // on after a failure here.
  ASSERT_TRUE(v.bruvelo.centrado && v.bruvelo.pulsacion);
}

/// Drops the hero below the screen: the next collision step takes him into the water.
void fAlAgua(minigames::cCohete_2& v) {
  // y grows downwards. Half the body's height plus 10 puts the whole hero under the lower edge,
  // not just his centre.
  v.bruvelo.grupo->y = core::G().alto + v.bruvelo.height() / 2 + 10;
}

TEST(VueloCohete, TheFlightStartsAtTheLaunchsHeightAndPlaysFromItsFirstFrame) {
  // The start height is 50 plus 16 pixels for each unit of deviation: 27 gives 50 + 432 = 482, and
  // 30 gives 50 + 480 = 530.
  struct Caso {
    double desviacion, y;
  };
  constexpr Caso kCasos[] = {{0, 50}, {27, 482}, {30, 530}};
  for (const Caso& k : kCasos) {
    SCOPED_TRACE("deviation " + std::to_string(k.desviacion));
    Cohete c;
    const auto v = c.volar(7, k.desviacion);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->bruvelo.y(), k.y);
    EXPECT_EQ(v->bruvelo.x(), -v->bruvelo.grupo->width() / 2) << "out of the screen on the left";
    EXPECT_EQ(v->bruvelo.velocidad, 7);
    EXPECT_TRUE(core::G().run);
    EXPECT_TRUE(v->ui->links.pausaActiva);
    EXPECT_EQ(v->distancia, 25000) << "the goal of \"medio\"";
    EXPECT_EQ(c.juego.cuantas("[!] Comienza la partida !!!"), 1);
    ASSERT_GE(v->curso.cartel->lista.size(), 1u);
    EXPECT_EQ(v->curso.cartel->lista.front()->params.texto, "ALCANZA COMO MINIMO");
    // One frame lasts about 33 ms, so a single step is enough for the 10 ms timer of the second
    // sign.
    c.step();
    EXPECT_EQ(v->curso.cartel->lista.back()->params.texto, "25000 METROS!!!") << "10 ms later";
    EXPECT_EQ(v->ui->links.distanciaSinLetras, 14) << "the first frame counts 7 m, one step ahead";
    EXPECT_TRUE(v->bruvelo.bruvelo->isPlaying()) << "the body starts on the first frame";
  }
}

TEST(VueloCohete, TouchesWaitForTheSlideInAndTheStartPostAndOnlyBelowTheCeilingThrust) {
  Cohete c;
  const auto v = c.volar(8, 20);
  // Well inside the slide-in, which takes 45 frames.
  c.step(5);
  c.tocar();
  EXPECT_FALSE(v->control.empuje) << "still sliding in";
  fHastaControl(c, *v);
  c.step();  // the touch above ends here
  c.juego.tocar(platform::TouchPhase::Began, 480, 320);
  c.step();
  EXPECT_TRUE(v->control.empuje);
  c.juego.tocar(platform::TouchPhase::Moved, 500, 300);
  c.step();
  EXPECT_TRUE(v->control.empuje) << "moving the finger changes nothing";
  c.juego.tocar(platform::TouchPhase::Ended, 500, 300);
  c.step();
  EXPECT_FALSE(v->control.empuje) << "the end of the touch ends thrust";
  // Placed above the ceiling with its speed cleared, so that no movement left from before carries
  // the rocket back under it while the touch is handled.
  v->bruvelo.grupo->y = 90;
  v->control.velVertical = 0;
  c.tocar();
  EXPECT_FALSE(v->control.empuje) << "a touch at or above the ceiling does not thrust";
}

TEST(VueloCohete, ADuckCostsFuelAndPointsOncePerContact) {
  Cohete c;
  const auto v = c.volar(5, 20);
  fHastaControl(c, *v);
  // Finds the n-th duck, counting from 1, by the start of its type name. It falls back to the
  // first obstacle if there are fewer ducks, so the asserts on their state matter before the
  // results are read.
  auto pato = [&](int n) -> gameplay::Obstaculo& {
    int visto = 0;
    for (auto& o : v->curso.obstaculos.lista)
      if (o.tipo.rfind("pato", 0) == 0 && ++visto == n) return o;
    return v->curso.obstaculos.lista.front();
  };
  // The third and fourth ducks fly close together: bring them on screen.
  const int a = 3, b = 4;
  // The live list holds scrolled positions, so a duck's place in the course is the first
  // obstacle's x in the data plus the present gap between the two. If that x were 10000 and the
  // gap 5000, the scroll would be set to 14700, 300 short of the duck.
  v->curso.acumMov = v->curso.obstaculosBD.en(1).x + (pato(a).x - v->curso.obstaculos.en(1).x) - 300;
  v->bruvelo.grupo->y = 150;  // clear of both
  v->control.velVertical = 0;
  c.step();
  // The log line serves as the contact counter, so it must start at 0 for the counts below to mean
  // anything.
  ASSERT_EQ(c.juego.cuantas("[+] Colision Voladora: OK [ Colision Mascaras ]"), 0);
  ASSERT_EQ(pato(a).exist, gameplay::Existencia::EnPantalla);
  ASSERT_EQ(pato(b).exist, gameplay::Existencia::EnPantalla);
  v->ui->fActualizarPuntuacion(250);
  // Puts the hero back on the duck before each frame, because the duck moves and the hero would
  // drift off it. Clearing the vertical speed keeps gravity from adding up.
  auto sobre = [&](int n, int frames) {
    for (int i = 0; i < frames; ++i) {
      const gameplay::Obstaculo& o = pato(n);
      v->bruvelo.grupo->x = o.x + 44;
      v->bruvelo.grupo->y = o.y + 40;
      v->control.velVertical = 0;
      c.step();
    }
  };
  const std::string linea = "[+] Colision Voladora: OK [ Colision Mascaras ]";
  const double gasolina = v->ui->links.gasolina_mascara->maskX;
  sobre(a, 5);
  EXPECT_EQ(c.juego.cuantas(linea), 1) << "five frames in one duck cost once";
  // A duck takes 20. The tolerance covers the glide of the five frames, at most 5 * 0.05 = 0.25.
  EXPECT_NEAR(v->ui->links.gasolina_mascara->maskX, gasolina - 20, 0.5);
  EXPECT_EQ(gameplay::fNumeroMostrado(v->ui->links.puntos), 150);
  // Either of two cries may sound, so their sum is checked.
  EXPECT_EQ(c.oido.veces("cohete-grito_pato_1") + c.oido.veces("cohete-grito_pato_2"), 1);
  EXPECT_EQ(v->curso.particulas->lista.size(), 1u) << "its feathers";
  sobre(b, 3);
  EXPECT_EQ(c.juego.cuantas(linea), 2) << "another duck costs again";
  // Only the last duck touched is remembered: contact with the second one makes the first count as
  // new. The points go 250, 150, 50, and then stop at 0 instead of -50.
  sobre(a, 2);
  EXPECT_EQ(c.juego.cuantas(linea), 3) << "and so does the first one after it";
  EXPECT_EQ(gameplay::fNumeroMostrado(v->ui->links.puntos), 0) << "never below 0";
  EXPECT_EQ(core::G().vidas, 6) << "no life is lost";
  EXPECT_EQ(v->bruvelo.jostiandose, 0) << "the flight goes on";
}

TEST(VueloCohete, ADryTankEndsControlForGoodAndNothingRefillsIt) {
  Cohete c;
  const auto v = c.volar(8, 20);
  fHastaControl(c, *v);
  EXPECT_EQ(v->fGasolina(-40), true);
  EXPECT_EQ(v->fGasolina(23), true);
  // -40 + 23 = -17; the other 2.2 is the glide so far, equal to 44 falling frames at 0.05.
  EXPECT_NEAR(v->ui->links.gasolina_mascara->maskX, -17 - 2.2, 0.5) << "a paper plane gives back 23";
  v->fGasolina(30);
  EXPECT_EQ(v->ui->links.gasolina_mascara->maskX, 0) << "no further than full";
  // Leaves 0.1 in the tank, less than the 0.2 of one frame of rising thrust, so the next step
  // empties it.
  v->fGasolina(-79.9);
  c.juego.tocar(platform::TouchPhase::Began, 480, 320);
  v->bruvelo.grupo->y = 400;
  v->control.velVertical = -1;  // rising: thrust burns
  c.step();
  EXPECT_TRUE(v->control.seco);
  EXPECT_FALSE(v->control.empuje) << "the rocket glides at once";
  EXPECT_FALSE(v->bruvelo.poderSaltar);
  EXPECT_EQ(v->curso.cartel->lista.back()->params.texto, "LO HAS DEJADO SECO!!!");
  EXPECT_EQ(v->fGasolina(23), std::nullopt) << "one-way: a paper plane refuels nothing";
  EXPECT_EQ(v->ui->links.gasolina_mascara->maskX, minigames::kGasolinaVacia);
  const double x = v->bruvelo.x();
  // Read after the tank ran dry, as the base for the drift of the next two frames: the first moves
  // x by this speed, the second by the speed grown by one glide step of 0.125.
  const double caida = v->control.velVertical;
  c.juego.tocar(platform::TouchPhase::Ended, 480, 320);
  c.step();
  c.tocar();
  EXPECT_FALSE(v->control.empuje) << "later touches do nothing";
  EXPECT_NEAR(v->bruvelo.x(), x + caida + (caida + 0.125), 1e-9) << "drifting right by its fall speed";
}

TEST(VueloCohete, AtTheWaterTheHeroGoesTheSplashPlaysAndTheEndStepComesOneAndAHalfSecondsAfterIt) {
  Cohete c;
  const auto v = c.volar(8, 20);
  fHastaControl(c, *v);
  c.juego.tocar(platform::TouchPhase::Began, 480, 320);  // a thrust held into the water
  c.step();
  ASSERT_TRUE(v->control.empuje);
  // Kept from before the splash, since the reached distance is this value cut to whole metres and
  // the splash frame must add nothing.
  const double distancia = *v->ui->links.distanciaSinLetras;
  fAlAgua(*v);
  const double gasolina = v->ui->links.gasolina_mascara->maskX;
  c.step();
  // The log shows the count before the splash takes its life.
  EXPECT_EQ(c.juego.cuantas("    - Vidas: 6"), 1);
  EXPECT_EQ(c.juego.cuantas("[+] Colision: OK [ Colision Mascaras ]"), 1);
  EXPECT_EQ(v->bruvelo.jostiandose, 1);
  EXPECT_FALSE(v->bruvelo.grupo->isVisible);
  EXPECT_FALSE(v->ui->links.pausaActiva);
  EXPECT_FALSE(v->ui->links.distancia->grupo->isVisible);
  EXPECT_FALSE(v->ui->links.velocidad->isVisible);
  EXPECT_EQ(v->distanciaAlcanzada, std::floor(distancia));
  EXPECT_EQ(v->curso.cartel->lista.back()->params.texto,
            "DISTANCIA " + core::fNumeroTexto(v->distanciaAlcanzada) + "m.");
  EXPECT_EQ(c.oido.veces("cohete-salpicon"), 1);
  ASSERT_TRUE(v->salpicadura);
  EXPECT_FALSE(v->salpicadura->isVisible);
  const double y = v->bruvelo.y();
  // Two frames are about 67 ms, enough for the 50 ms delay before the splash shows.
  c.step(2);
  EXPECT_TRUE(v->salpicadura->isVisible) << "50 ms later";
  EXPECT_EQ(v->bruvelo.y(), y) << "no thrust runs in the water";
  EXPECT_EQ(v->ui->links.gasolina_mascara->maskX, gasolina) << "and no fuel burns";
  EXPECT_EQ(*v->ui->links.distanciaSinLetras, distancia) << "the distance stops";
  EXPECT_GT(core::G().velocidadSuelo.value_or(0), 0) << "the world scrolls on at the rocket's speed";
  // The scene drops the splash when its animation is over, and the wait for the end step counts
  // from there.
  fHasta(c, [&] { return !v->salpicadura; });
  EXPECT_FALSE(v->bruvelo.cohete->isVisible);
  // The shared pointer held here keeps the old scene alive after the change, so comparing against
  // it stays valid. 45 frames at about 33 ms make the 1500 ms.
  const int espera = fHasta(c, [&] { return c.vuelo() != v; });
  EXPECT_EQ(espera, 45) << "1500 ms after the splash";
}

TEST(VueloCohete, AnEndStepThatFindsPlayPausedDecidesOnTheFirstRunningFrame) {
  Cohete c;
  const auto v = c.volar(8, 20);
  fHastaControl(c, *v);
  fAlAgua(*v);
  fHasta(c, [&] { return v->salpicadura && v->salpicadura->isVisible; });
  fHasta(c, [&] { return !v->salpicadura; });
  // 5 frames before the end step falls due, so its time passes during the 30 paused frames.
  c.step(40);
  core::G().run = false;  // nothing in play pauses it now; the step still waits for play
  c.step(30);
  EXPECT_EQ(c.vuelo(), v) << "undecided while paused";
  EXPECT_EQ(c.juego.cuantas("cambio nivel"), 0);
  core::G().run = true;
  c.step();
  EXPECT_EQ(c.juego.cuantas("cambio nivel"), 1) << "decided on the first running frame, once";
  // More running frames show that the decision is not taken a second time.
  c.step(5);
  EXPECT_EQ(c.juego.cuantas("cambio nivel"), 1);
  EXPECT_TRUE(c.lanzamiento());
}

TEST(VueloCohete, TheEndStepOpensTheResultsAtTheGoalOrTheLaunchAgainOrTheGameOver) {
  struct Caso {
    const char* why;
    double faltan;  ///< metres short of the goal
    int vidas;
  };
  constexpr Caso kCasos[] = {
      {"exactly the goal", 0, 6},
      {"a metre short, with lives left", 1, 6},
      {"a metre short, on the last life", 1, 1},
  };
  for (const Caso& k : kCasos) {
    SCOPED_TRACE(k.why);
    Cohete c("facil");
    const auto v = c.volar(8, 20);
    // The flight keeps its own count of lives beside the global one, so both are set to agree.
    core::G().vidas = v->vidas = k.vidas;
    fHastaControl(c, *v);
    v->ui->fActualizarPuntuacion(120);
    // Set after control is reached and right before the water, because flown frames would add
    // metres and spoil the case that is one metre short.
    v->ui->links.distanciaSinLetras = v->distancia - k.faltan;
    fAlAgua(*v);
    // Waits for whichever of the three ends comes: another scene, the results or the game-over
    // popup. The limit leaves room for the splash and the 45 frames after it.
    fHasta(
        c, [&] { return c.vuelo() != v || v->resultados || v->popup; }, 200);
    if (k.faltan == 0) {
      ASSERT_TRUE(v->resultados);
      EXPECT_EQ(v->resultados->puntos, 120 + 15000) << "the points and the distance reached";
      EXPECT_TRUE(v->resultados->pasado);
      EXPECT_EQ(c.juego.cuantas("pasado"), 1);
      c.pulsarBoton(v->resultados->popup);
      fHasta(
          c, [&] { return static_cast<bool>(core::G().menu); }, 60);
      EXPECT_EQ(c.juego.cuantas("nivel: 3"), 1) << "the cards open on the next one";
    } else if (k.vidas > 1) {
      const auto l = c.lanzamiento();
      ASSERT_TRUE(l) << "the launch again";
      EXPECT_FALSE(l->primeraVez);
      EXPECT_EQ(core::G().vidas, k.vidas - 1);
      EXPECT_EQ(gameplay::fNumeroMostrado(l->ui->links.vidas_texto), k.vidas - 1);
      EXPECT_EQ(c.juego.cuantas("cambio nivel"), 1);
      // The next good launch builds the flight afresh.
      fHasta(c, [&] { return l->bruvelo.pulsacion; });
      // Goes straight to the scene change instead of playing the launch, since what matters here
      // is which state the new flight starts with.
      c.partida()->fCambiarEscenaCohete(2, 9, 0);
      const auto otro = c.vuelo();
      ASSERT_TRUE(otro);
      EXPECT_EQ(otro->ui->links.gasolina_mascara->maskX, 0) << "a full tank";
      EXPECT_EQ(otro->ui->links.distanciaSinLetras.value_or(0), 0) << "no distance yet";
      EXPECT_EQ(gameplay::fNumeroMostrado(otro->ui->links.puntos), 0) << "nothing carried over";
      EXPECT_EQ(gameplay::fNumeroMostrado(otro->ui->links.vidas_texto), k.vidas - 1);
    } else {
      ASSERT_TRUE(v->popup);
      EXPECT_EQ(v->popup->listPo.paginas.at(0).imagen, "gameover.png");
      EXPECT_EQ(core::G().vidas, 0);
      EXPECT_EQ(c.juego.cuantas("no pasada y sin vidas"), 1);
      EXPECT_EQ(c.oido.veces("general-wawawa"), 1);
      EXPECT_FALSE(v->curso.cartel) << "the signs went";
      EXPECT_FALSE(c.lanzamiento()) << "nothing of the launch is built";
      c.pulsarBoton(v->popup);
      fHasta(
          c, [&] { return static_cast<bool>(core::G().menu); }, 60);
      EXPECT_TRUE(std::dynamic_pointer_cast<menus::cMenu>(core::G().menu)) << "the main menu";
    }
  }
}

TEST(VueloCohete, APauseFreezesTheSlideInAndTheFlightAndTheResumeRestartsTheAnimations) {
  Cohete c;
  const auto v = c.volar(8, 20);
  platform::Audio& a = c.engine().audio();
  // A snapshot of what moves in the flight, compared exactly: unchanged over 30 paused frames,
  // changed after one running frame.
  auto estado = [&] {
    return std::vector<double>{v->bruvelo.x(),
                               v->bruvelo.y(),
                               v->curso.acumMov,
                               v->bruvelo.velocidad,
                               v->ui->links.distanciaSinLetras.value_or(0),
                               v->curso.scrolls->planos->child(2)->y};
  };
  for (const char* fase : {"sliding in", "flying"}) {
    SCOPED_TRACE(fase);
    // The first pass pauses right after the scene is built; the second needs the slide-in finished
    // first.
    if (std::string(fase) == "flying") fHastaControl(c, *v);
    c.pausar(*v->ui);
    const auto antes = estado();
    c.step(30);
    EXPECT_EQ(estado(), antes);
    EXPECT_TRUE(a.isPaused(v->bruvelo.sonidoRapido));
    EXPECT_TRUE(a.isPaused(v->bruvelo.sonidoLento));
    EXPECT_TRUE(a.isPaused(core::G().sonidosRef->sonidos->ost));
    EXPECT_FALSE(v->bruvelo.bruvelo->isPlaying());
    EXPECT_FALSE(v->bruvelo.cohete->isPlaying());
    c.tocar();
    EXPECT_FALSE(v->control.empuje) << "touches are ignored";
    c.continuar(*v->ui);
    c.step();
    EXPECT_NE(estado(), antes);
    EXPECT_TRUE(a.isPlaying(v->bruvelo.sonidoLento));
    EXPECT_TRUE(a.isPlaying(core::G().sonidosRef->sonidos->ost));
    EXPECT_TRUE(v->bruvelo.bruvelo->isPlaying());
    EXPECT_TRUE(v->bruvelo.cohete->isPlaying());
  }
}

TEST(VueloCohete, LeavingThroughThePauseMenuFadesToTheMainMenuWithoutTheResults) {
  Cohete c;
  const auto v = c.volar(8, 20);
  // Still within the 45 frames of the slide-in, so leaving is tried before the player has control.
  c.step(10);
  c.pausar(*v->ui);
  // The extra argument picks the way out of the pause menu instead of going on with the flight.
  c.continuar(*v->ui, true);
  EXPECT_FALSE(v->resultados);
  EXPECT_FALSE(v->curso.cartel) << "the signs go at once";
  fHasta(
      c, [&] { return static_cast<bool>(core::G().menu); }, 60);
  EXPECT_TRUE(std::dynamic_pointer_cast<menus::cMenu>(core::G().menu));
  EXPECT_TRUE(core::G().sprites->sheets.empty());
  EXPECT_FALSE(c.engine().audio().isPlaying(v->bruvelo.sonidoRapido)) << "the loops let go";
}

TEST(VueloCohete, WithSoundsAndMusicOffNoLoopPlaysAndTheFlightFliesTheSame) {
  Cohete c;
  // Switched off before the flight is built, because the loops are started while building it;
  // their handles then stay empty.
  core::G().sonidos = false;
  core::G().musica = false;
  const auto v = c.volar(8, 20);
  EXPECT_FALSE(v->bruvelo.sonidoRapido);
  EXPECT_FALSE(v->bruvelo.sonidoLento);
  EXPECT_FALSE(core::G().sonidosRef->sonidos->ost);
  fHastaControl(c, *v);
  c.juego.tocar(platform::TouchPhase::Began, 480, 320);
  c.step();
  EXPECT_TRUE(v->control.empuje);
  // Checked after a touch and a thrust, so effects set off during play are covered as well as the
  // loops.
  EXPECT_TRUE(c.oido.sonidos.empty());
}

}  // namespace
