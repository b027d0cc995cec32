// The flying signs on the headless clock: letters laid out with their shadows, the nine anchors, the
// fly-ins, lives and fade-outs, delayed builds, pauses and resumes, and the teardown, after which no
// sign is built, also with several builds still waiting.

#include <gtest/gtest.h>

#include <string>

#include "core/Globals.hpp"
#include "gameplay/cCartel.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/FrameworkRig.hpp"

namespace {

using framework_rig::Marco;
using gameplay::AnimacionLetras;
using gameplay::cCartel;
using gameplay::Desvanecimiento;
using gameplay::ParametrosCartel;

/// "NO DEJES DE CORRER!" as the runner shows it after a rewind.
ParametrosCartel fCorrer() {
  ParametrosCartel p;
  p.texto = "NO DEJES DE CORRER!";
  p.tamano = 45;
  p.espaciado = 15;
  p.centrado = 5;
  p.y = -100;
  p.opacidad = 0;
  // Animation 0, 1200 ms a letter, and 30 ms between the starts of neighbouring letters. The empty
  // last value means the sign is built within the call instead of later.
  p.animacionLetras = AnimacionLetras{0, 1200, 30, std::nullopt};
  p.tiempoVida = 2000;
  // Each letter fades for 500 ms, and each place in the text adds 10 ms more of delay. Together
  // with the fly-in's 30 ms, neighbouring letters end 40 ms apart.
  p.desvanecimiento = Desvanecimiento{500, 10};
  return p;
}

/// "LO CONSEGUISTE!" as the obstacle step shows it: every letter drops from the top at once.
ParametrosCartel fConseguido() {
  ParametrosCartel p;
  p.texto = "LO CONSEGUISTE!";
  p.tamano = 38;
  p.espaciado = 15;
  p.centrado = 5;
  p.opacidad = 1;
  // A delay of 0 between letters makes them move as one, which is what the tests of the finish
  // sign depend on.
  p.animacionLetras = AnimacionLetras{2, 1200, 0, std::nullopt};
  p.tiempoVida = 1000;
  // A fade of 200 ms with no delay between letters, so the letters also leave together.
  p.desvanecimiento = Desvanecimiento{200, 0};
  return p;
}

class Carteles : public ::testing::Test {
 protected:
  void step(int n = 1) { m.rig.step(n); }
  // The engine's own clock, so durations are measured in simulated time. A frame is a thirtieth of
  // a second, about 33.3 ms, hence the recurring tolerance of 34.
  double ms() { return m.rig.engine().now(); }
  /// Steps until `hecho` holds, at most `limite` frames; the frames it took.
  int fHasta(const std::function<bool()>& hecho, int limite = 400) {
    // The condition is tested after each step, so at least one frame runs even when it already
    // holds. A limit reached gives -1.
    for (int f = 1; f <= limite; ++f) {
      step();
      if (hecho()) return f;
    }
    return -1;
  }
  Marco m;
};

TEST_F(Carteles, TheGeneratorLogsItselfAndRaisesItsGroupEveryFrame) {
  auto g = cCartel::nuevo();
  EXPECT_TRUE(m.fRegistrado("[+] Instancia CGCVMC: Clase Generadora de Carteles Voladores Mega Cools v.01"));
  // Created after the generator, so it starts out above the signs' group, and the raising can be
  // seen.
  auto encima = m.rig.display().newRect(nullptr, 0, 0, 10, 10);
  EXPECT_EQ(m.rig.stage()->children().back(), encima);
  // Stopping the world shows that the raising does not depend on the running flag.
  core::G().run = false;
  step();
  EXPECT_EQ(m.rig.stage()->children().back(), g->carteles) << "paused world and no sign: raised all the same";
  // Puts the rectangle back on top, so that the call below would be noticed if it raised the group
  // without a sign.
  encima->toFront();
  g->fEnviarAlante();
  EXPECT_EQ(m.rig.stage()->children().back(), encima) << "the layering pass raises it only with a sign";
  g->fDestructorClase();
}

TEST_F(Carteles, LettersStandSideBySideCountingTheirShadows) {
  auto g = cCartel::nuevo();
  ParametrosCartel p = fCorrer();
  // Two letters are enough to check the spacing. The sign keeps the spacing of 15 and the opacity
  // 0 of the runner's sign.
  p.texto = "AB";
  g->fNuevoCartel(p);
  ASSERT_EQ(g->lista.size(), 1u);
  const gameplay::Cartel& c = *g->lista[0];
  ASSERT_EQ(c.letras.size(), 2u);
  const auto& a = c.letras[0]->grupo;
  ASSERT_EQ(a->numChildren(), 2) << "the shadow, then the letter";
  // Child 1 is the shadow and child 2 the letter, so the shadow is drawn underneath, 4 px to the
  // right.
  EXPECT_EQ(a->child(1)->x - a->child(2)->x, 4) << "the shadow stands 4 px off";
  // The second letter starts after the full width of the first, shadow included, plus the spacing.
  // A letter 30 px wide would put it at 30 + 4 + 15 = 49.
  EXPECT_EQ(c.letras[1]->grupo->x, a->width() + 15);
  EXPECT_EQ(a->width(), a->child(2)->width() + 4);
  EXPECT_EQ(a->alpha, 0) << "every letter starts at the sign's opacity";
  EXPECT_EQ(std::static_pointer_cast<platform::Text>(a->child(2))->family(), core::G().fuente_2);
  EXPECT_EQ(c.ancho, c.grupo->width());
  // alto holds half of the group's height, which is why the tests below multiply it by 2 to get
  // the height back.
  EXPECT_EQ(c.alto, c.grupo->height() / 2);
}

TEST_F(Carteles, TheNineAnchorsPlaceTheSignAndAnyOtherLeavesItAtTheTop) {
  // Built in debug mode, because the anchor is also checked through the lines the generator logs.
  auto g = cCartel::nuevo(true);
  for (int centrado = 0; centrado <= 9; ++centrado) {
    SCOPED_TRACE(centrado);
    ParametrosCartel p = fCorrer();
    p.centrado = centrado;
    p.x = 7;
    p.y = -3;
    // The log is emptied for each sign, so both the search for the anchor line and the count of
    // lines refer to this sign alone.
    m.rig.engine().log().clear();
    g->fNuevoCartel(p);
    // Earlier signs stay in the list, as no frame is stepped here, so the newest has to be taken
    // from the end.
    const gameplay::Cartel& c = *g->lista.back();
    const double w = c.ancho, h = c.alto * 2;
    // The anchors run row by row from 1: number 5 gives column 4 % 3 = 1 and row 4 / 3 = 1, the
    // centre. For 0 the formula has no meaning, so the two lines below handle that value apart.
    const int col = (centrado - 1) % 3, fila = (centrado - 1) / 3;
    // A sign 400 px wide stands at 0, 280 or 560 for the left, middle and right column of the 960
    // px screen.
    const double x = centrado == 0 ? 0 : col == 0 ? 0 : col == 1 ? 480 - w / 2 : 960 - w;
    // The -0.355 h applies to every anchor and to none at all. For h = 100 the three rows give
    // -35.5, 259.5 and 554.5.
    const double y = -0.355 * h + (centrado == 0 ? 0 : fila == 0 ? 0 : fila == 1 ? 320 - h / 4 : 640 - h / 2);
    // The sign's own x and y are added on top of the anchor's place, here 7 and -3.
    EXPECT_NEAR(c.grupo->x, x + 7, 1e-9);
    EXPECT_NEAR(c.grupo->y, y - 3, 1e-9);
    const bool linea = m.fRegistrado("    - Cartel centrado: Centro");
    EXPECT_EQ(linea, centrado == 5);
    if (centrado == 0) {
      // The eight lines are the description itself; a sign with an anchor adds a ninth, as the
      // next test lists them.
      EXPECT_EQ(m.rig.log().size(), 8u) << "no anchor line";
    }
  }
}

TEST_F(Carteles, InDebugTheGeneratorDescribesEverySign) {
  auto g = cCartel::nuevo(true);
  g->fNuevoCartel(fCorrer());
  const std::vector<std::string> esperado = {
      "------------------------------------------  ---   --   -",
      "[+] Texto: NO DEJES DE CORRER! | Size: 45 | Espaciado: 15 | Opacidad: 0",
      "[+] Centrado ID: 5 | x: 0px | y: -100px",
      "[+] Tiempo de Vida: 2000 ms.",
      "[+] Generacion aleatoria: OFF",
      "[+] Tamaño aleatorio:     OFF",
      "[+] Animacion:            0",
      "[+] Desvanecimiento:      ON",
      "    - Cartel centrado: Centro",
  };
  const auto& log = m.rig.log();
  // Needed before the next line, which steps back nine entries from the end and would leave the
  // vector if there were fewer.
  ASSERT_GE(log.size(), esperado.size());
  EXPECT_EQ(std::vector<std::string>(log.end() - esperado.size(), log.end()), esperado);
  auto silencioso = cCartel::nuevo();
  // Counted after the second generator exists, so the lines of its creation don't disturb the
  // comparison.
  const auto lineas = log.size();
  silencioso->fNuevoCartel(fCorrer());
  EXPECT_EQ(log.size(), lineas);
}

TEST_F(Carteles, TheRunnersSignFadesInLetterByLetterWhereItStandsAndIsGoneWithItsLastLetter) {
  auto g = cCartel::nuevo();
  g->fNuevoCartel(fCorrer());
  ASSERT_EQ(g->lista.size(), 1u);
  // A shared pointer of its own, so the sign can still be examined once the generator has dropped
  // it from the list.
  auto c = g->lista[0];
  // The text has 19 characters, so the spaces get a letter object too and take their turn in the
  // delays.
  ASSERT_EQ(c->letras.size(), 19u);
  auto primera = c->letras.front()->grupo, ultima = c->letras.back()->grupo;
  const double x0 = primera->x, y0 = primera->y;
  const double inicio = ms();
  // One second into a fly-in of 1200 ms: the first letter is well on its way, while the last, 18 x
  // 30 = 540 ms behind, has had less than half of its time.
  step(30);
  EXPECT_GT(primera->alpha, 0.5);
  EXPECT_LT(primera->alpha, 1);
  EXPECT_EQ(primera->x, x0) << "animation 0 does not move the letters";
  EXPECT_EQ(primera->y, y0);
  EXPECT_LT(ultima->alpha, primera->alpha) << "each starts 30 ms after the one before";
  const int llena = fHasta([&] { return primera->alpha == 1; });
  EXPECT_NEAR(ms() - inicio, 1200, 34);
  EXPECT_GT(llena, 0);
  // Letter 19 goes 18 x (30 + 10) + 1200 + 2000 + 500 ms after the build (plus a frame a stage).
  fHasta([&] { return g->lista.empty(); });
  // The sum is 4420 ms. Each stage ends on a frame, so the tolerance is four frames, not one.
  EXPECT_NEAR(ms() - inicio, 18 * 40 + 1200 + 2000 + 500, 4 * 34.0);
  EXPECT_TRUE(ultima->isRemoved());
  EXPECT_TRUE(c->grupo->isRemoved());
  EXPECT_EQ(g->carteles->numChildren(), 0);
}

TEST_F(Carteles, TheFinishSignDropsEveryLetterFromTheTopAtOnceAndFadesThemTogether) {
  auto g = cCartel::nuevo();
  g->fNuevoCartel(fConseguido());
  auto c = g->lista[0];
  // The full height, taken back from the stored half.
  const double h = c->alto * 2;
  for (const auto& l : c->letras) {
    // Started at the screen point (its place + (W/2 - w/2, -h/2)), less 0.355 h, above the screen.
    EXPECT_NEAR(l->grupo->x + c->grupo->x, l->destinoX + 480 - c->ancho / 2, 1e-9);
    // Letter and group positions are added to get screen places. For h = 100 a letter starts 35.5
    // + 50 = 85.5 px above its own place.
    EXPECT_NEAR(l->grupo->y + c->grupo->y, l->destinoY - 0.355 * h - h / 2, 1e-9);
    // The stage a letter is in: 1 while it flies in, 2 while it fades, and 0 when no tween runs,
    // as the test of the paused life reads it.
    EXPECT_EQ(l->transitionId, 1);
  }
  EXPECT_NEAR(c->grupo->x, 480 - c->ancho / 2, 1e-9) << "anchor 5 centres a sign of width w at 480 - w/2";
  step(20);
  const double y = c->letras[0]->grupo->y;
  for (const auto& l : c->letras) EXPECT_EQ(l->grupo->y, y) << "all together";
  // Now 40 frames, or 1333 ms, past the 1200 ms fly-in, so the letters must stand exactly at their
  // destinations.
  step(20);
  for (const auto& l : c->letras) {
    EXPECT_EQ(l->grupo->x, l->destinoX);
    EXPECT_EQ(l->grupo->y, l->destinoY);
    EXPECT_TRUE(l->temporizadorActivo) << "arrived: its life runs";
  }
  // 71 frames are 2367 ms: later than 1200 + 1000 ms, when the life ends, and still within the
  // fade of 200 ms.
  step(31);
  for (const auto& l : c->letras) EXPECT_EQ(l->transitionId, 2);
  fHasta([&] { return g->lista.empty(); }, 20);
  EXPECT_TRUE(g->lista.empty());
}

TEST_F(Carteles, ASignWithoutFadeLosesEachLetterAtOnceWhenItsLifeEnds) {
  auto g = cCartel::nuevo();
  ParametrosCartel p = fConseguido();
  p.animacionLetras.reset();
  p.desvanecimiento.reset();
  g->fNuevoCartel(p);
  auto c = g->lista[0];
  EXPECT_TRUE(c->letras[0]->temporizadorActivo) << "without a fly-in a letter arrives at once";
  // 29 frames are 967 ms and the two more below make 1033, so the end of the 1000 ms life is
  // caught from both sides.
  step(29);
  EXPECT_FALSE(g->lista.empty());
  step(2);
  EXPECT_TRUE(g->lista.empty());
  EXPECT_TRUE(c->grupo->isRemoved());
}

TEST_F(Carteles, AnEmptyTextLeavesAnEmptySignUntilTheTeardown) {
  auto g = cCartel::nuevo();
  ParametrosCartel p = fCorrer();
  p.texto = "";
  g->fNuevoCartel(p);
  // Over six seconds, longer than the 4420 ms a full sign takes. With no letter to be the last,
  // nothing triggers the removal of the sign.
  step(200);
  ASSERT_EQ(g->lista.size(), 1u);
  EXPECT_TRUE(g->lista[0]->letras.empty());
  auto grupo = g->lista[0]->grupo;
  g->fDestructorClase();
  EXPECT_TRUE(grupo->isRemoved());
}

TEST_F(Carteles, ASecondSignWithARetardoAllIsBuiltLaterAboveTheFirstWithItsOwnTimings) {
  auto g = cCartel::nuevo();
  ParametrosCartel alcanza = fCorrer(), metros = fCorrer();
  alcanza.texto = "ALCANZA COMO MINIMO";
  alcanza.y = -110;
  alcanza.tiempoVida = 1400;
  metros.texto = "25000 METROS!!!";
  metros.y = -55;
  metros.tiempoVida = 1500;
  // This delay puts off the building of the whole sign, unlike the delay between letters. At 10 ms
  // it is due by the next frame.
  metros.animacionLetras->retardoAll = 10;
  g->fNuevoCartel(alcanza);
  g->fNuevoCartel(metros);
  // The first sign is built within the call. The delayed one waits in pendientes and is not in
  // lista yet.
  EXPECT_EQ(g->lista.size(), 1u);
  EXPECT_EQ(g->pendientes.size(), 1u);
  step();
  ASSERT_EQ(g->lista.size(), 2u);
  EXPECT_TRUE(g->pendientes.empty());
  EXPECT_EQ(g->carteles->child(2), g->lista[1]->grupo) << "the later sign on top";
  EXPECT_EQ(g->lista[1]->letras.size(), 15u);
  // Both signs are paused and resumed after a single frame, so their timings must survive a
  // restart of the fly-ins.
  g->fPausarCarteles(true);
  step(10);
  g->fPausarCarteles(false);
  // Four letters fewer outweigh the later build and the longer life: 14 x 40 + 3200 + 10 ms against
  // 18 x 40 + 3100 ms.
  const auto segundo = g->lista[1];
  // The second sign is held by pointer, because its index in lista is gone once it is removed. It
  // is due at 3770 ms, 50 ms before the first at 3820.
  fHasta([&] { return segundo->grupo->isRemoved(); });
  ASSERT_EQ(g->lista.size(), 1u);
  EXPECT_EQ(g->lista[0]->params.texto, "ALCANZA COMO MINIMO");
  EXPECT_FALSE(g->lista[0]->letras.empty()) << "its last letters are still fading";
}

TEST_F(Carteles, APauseStopsAFlyInWhereItIsAndTheResumeRunsItAgainAtFullLength) {
  auto g = cCartel::nuevo();
  g->fNuevoCartel(fCorrer());
  auto c = g->lista[0];
  step(10);
  const double alfa = c->letras[0]->grupo->alpha;
  g->fPausarCarteles(true);
  // The second pause must change nothing: the checks below expect the same standstill and the same
  // count of tweens.
  g->fPausarCarteles(true);
  step(60);
  EXPECT_EQ(c->letras[0]->grupo->alpha, alfa) << "paused where it stood";
  EXPECT_EQ(c->letras.size(), 19u);
  // Counted while paused, so the difference after the resume is exactly the tweens the resume
  // starts, one for each of the 19 letters.
  const auto tweens = m.rig.engine().tweens().activeCount();
  g->fPausarCarteles(false);
  const auto tras = m.rig.engine().tweens().activeCount();
  EXPECT_EQ(tras, tweens + 19);
  g->fPausarCarteles(false);
  EXPECT_EQ(m.rig.engine().tweens().activeCount(), tras) << "a second resume starts no second tween";
  const double inicio = ms();
  // The time is measured from the resume. Continuing just the rest of the fly-in would take about
  // 870 ms and fall outside the tolerance.
  fHasta([&] { return c->letras[0]->grupo->alpha == 1; });
  EXPECT_NEAR(ms() - inicio, 1200, 34) << "the full fly-in again, from where it stopped";
  EXPECT_GT(c->letras[0]->grupo->alpha, alfa);
}

// Five letters 300 ms apart, each staying 100 ms: letter k goes 300 (k - 1) + 200 ms after the build.
// Paused at 550 ms, once the first two have gone, the three left wait 0, 1 and 2 delays on the resume,
// counted from their places among the letters still there, not from their places in the text.
struct RestoCase {
  const char* why;
  bool entrada;  ///< the delays are the fly-in's (else the fade-out's)
};
constexpr RestoCase kRestos[] = {
    {"paused in the fly-ins: each later letter waits one fly-in delay more", true},
    {"paused in the fade-outs: each later letter waits one fade-out delay more", false},
};

TEST_F(Carteles, AfterAPauseTheLettersStillThereStartAgainOneDelayApartFromTheFirstOfThem) {
  for (const auto& c : kRestos) {
    SCOPED_TRACE(c.why);
    auto g = cCartel::nuevo();
    ParametrosCartel p = fConseguido();
    p.texto = "ABCDE";
    p.tiempoVida = 100;
    if (c.entrada) {
      // The letters end at 200, 500, 800, 1100 and 1400 ms. The other branch reaches the same
      // times with a life of 100 ms and staggered fades.
      p.animacionLetras = AnimacionLetras{0, 100, 300, std::nullopt};
      p.desvanecimiento.reset();
    } else {
      p.animacionLetras.reset();
      p.desvanecimiento = Desvanecimiento{100, 300};
    }
    g->fNuevoCartel(p);
    auto cartel = g->lista[0];
    std::vector<platform::GroupPtr> letras;
    // The groups are collected before any letter goes, because the sign's own list shrinks and its
    // indexes move.
    for (const auto& l : cartel->letras) letras.push_back(l->grupo);
    step(17);  // 567 ms
    ASSERT_EQ(cartel->letras.size(), 3u);
    g->fPausarCarteles(true);
    step(30);
    EXPECT_EQ(cartel->letras.size(), 3u) << "nothing goes while paused";
    g->fPausarCarteles(false);
    // Each left goes its stage's 100 ms, and (a fly-in) its 100 ms life, after its delays.
    const double inicio = ms(), etapa = c.entrada ? 200 : 100;
    for (std::size_t k = 1; k <= 3; ++k) {
      // Letters A and B are gone, so the first survivor, k = 1, is at index 2 in the full list:
      // letter C.
      const auto& letra = letras[k + 1];
      fHasta([&] { return letra->isRemoved(); }, 100);
      // In the fly-in case the three are due 200, 500 and 800 ms after the resume. Delays counted
      // from places in the text would give 800 ms for letter C.
      EXPECT_NEAR(ms() - inicio, 300 * (k - 1.0) + etapa, 2 * 34.0) << "letter " << k + 2 << " of the text";
    }
    EXPECT_TRUE(g->lista.empty());
    g->fDestructorClase();
  }
}

TEST_F(Carteles, APauseDuringALetterLifeGivesItAnotherFullLife) {
  auto g = cCartel::nuevo();
  ParametrosCartel p = fConseguido();
  // Without a fly-in the letters arrive on being built, so their life runs from the start.
  p.animacionLetras.reset();
  g->fNuevoCartel(p);
  auto c = g->lista[0];
  step(20);  // 667 ms of its 1000 ms life
  g->fPausarCarteles(true);
  // Over three seconds, far more than the 333 ms left of the life, so a timer that ignored the
  // pause would have started the fade.
  step(100);
  EXPECT_TRUE(c->letras[0]->temporizadorActivo);
  EXPECT_EQ(c->letras[0]->transitionId, 0) << "the life stands still: no fade yet";
  g->fPausarCarteles(false);
  // The repeated resume must not give a letter another timer.
  g->fPausarCarteles(false);
  const double inicio = ms();
  fHasta([&] { return c->letras[0]->transitionId == 2; });
  EXPECT_NEAR(ms() - inicio, 1000, 34);
  EXPECT_EQ(m.rig.engine().timers().pendingCount(), 0u) << "one life timer a letter, not two";
}

TEST_F(Carteles, NoSignIsBuiltAfterTheTeardownWhateverIsStillWaiting) {
  auto g = cCartel::nuevo();
  ParametrosCartel primero = fCorrer(), segundo = fCorrer();
  // Two builds, at 200 and 300 ms, are left waiting, and a third sign below is built at once, so
  // the teardown meets both kinds.
  primero.animacionLetras->retardoAll = 200;
  segundo.animacionLetras->retardoAll = 300;
  g->fNuevoCartel(primero);
  g->fNuevoCartel(segundo);
  g->fNuevoCartel(fCorrer());
  EXPECT_EQ(g->pendientes.size(), 2u) << "both builds are kept, not only the latest";
  // 100 ms: neither of the delayed builds is due yet.
  step(3);
  auto carteles = g->carteles;
  // The teardown must take off exactly one handler, the one that raises the group each frame, and
  // leave the others alone.
  const auto manejadores = m.rig.engine().frameHandlerCount();
  g->fDestructorClase();
  EXPECT_EQ(m.rig.engine().timers().pendingCount(), 0u);
  EXPECT_EQ(m.rig.engine().tweens().activeCount(), 0u);
  EXPECT_EQ(m.rig.engine().frameHandlerCount(), manejadores - 1);
  const auto hijos = m.rig.stage()->numChildren();
  // 667 ms, past the due times of both waiting builds.
  step(20);
  EXPECT_EQ(m.rig.stage()->numChildren(), hijos) << "nothing built into the stage";
  EXPECT_TRUE(carteles->isRemoved());
  EXPECT_EQ(carteles->numChildren(), 0);
  // A sign asked for after the teardown is ignored, and the second teardown logs nothing, so its
  // line is still there just once.
  g->fNuevoCartel(fCorrer());
  g->fDestructorClase();
  EXPECT_EQ(m.fVeces("[-] fDestructorClase: OK [ Instacia Cartel Eliminada ]"), 1);
}

}  // namespace
