// The pop-up panel and the older rounded generator on the headless clock: where the panel puts its
// card, pages and button, the intro's, the game over's and the results' flows, presses refused while
// the panel changes, the teardown that runs the exit after the panel has gone, a screenshot of an
// intro panel; the generator's growth, blink and touches, guarded where nothing is active.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "gameplay/cPopUp.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/FrameworkRig.hpp"

namespace {

using framework_rig::Marco;
using gameplay::cGeneradorPopUps;
using gameplay::cPopUp;
using gameplay::FundidosPopUp;
using gameplay::ListaPopUp;
using platform::TouchPhase;
using testing_rig::fCentro;

// The first four numbers colour the dim layer and the last four the flash layer. A list of four
// builds a panel without a flash layer.
const std::vector<double> kColorIntro = {50, 50, 50, 200, 230, 230, 230, 255};

// Holds one panel on a headless rig and records its exit: how often it ran and what was already
// gone at that moment. The rig is declared before the panel, so the fixture lets go of the panel
// first.
class Paneles : public ::testing::Test {
 protected:
  Paneles() { m.fConSonidos(); }
  /// The runner's intro: two pages, the light-grey flash over the dim layer, "Ok.png".
  std::shared_ptr<cPopUp> fIntro() {
    return cPopUp::new2({{"PopUp_1_N13579.png", "PopUp_2_N13579.png"}, std::nullopt}, kColorIntro,
                        FundidosPopUp{600, 0, 0, false}, [this] {
                          ++salidas;
                          // Sampled inside the exit callback, because checking afterwards could
                          // not tell whether the layers went before or after it ran. The test on
                          // panel covers an exit that runs before new2's result has been assigned.
                          eliminadoAlSalir = panel && panel->popups->isRemoved() && panel->tapiz->isRemoved();
                        });
  }
  // A full press at the button's centre. It takes two frames, one for each touch phase, and these
  // count towards the timings in the tests.
  void fPulsar() {
    const auto c = fCentro(panel->boton);
    m.rig.touch(TouchPhase::Began, c.x, c.y);
    step();
    m.rig.touch(TouchPhase::Ended, c.x, c.y);
    step();
  }
  void step(int n = 1) { m.rig.step(n); }

  Marco m;
  std::shared_ptr<cPopUp> panel;
  int salidas = 0;
  bool eliminadoAlSalir = false;
};

TEST_F(Paneles, TheCardIsCentredThePagesTop35PxBelowItsTopAndTheButtonAtItsCorner) {
  panel = fIntro();
  // The card's centre is the centre of the 960 x 640 screen. With the corner used for the button
  // below, (910, 590), the card spans 50 to 910 across and 50 to 590 down.
  EXPECT_EQ(panel->fondo->x, 480);
  EXPECT_EQ(panel->fondo->y, 320);
  ASSERT_EQ(panel->paginas.size(), 2u);
  for (const auto& p : panel->paginas) {
    const platform::Bounds b = p.imagen->stageBounds();
    // 480 - 390 = 90, so the widest page leaves 40 px of card on its left.
    EXPECT_EQ(b.xMin, 480 - 780 / 2) << "centred across the card by the widest page";
    EXPECT_EQ(b.yMin, 85);
  }
  // idActivo counts pages from 1, while paginas is indexed from 0.
  EXPECT_EQ(panel->idActivo, 1);
  // "Ok.png" (175 x 131) is centred at the card's corner + (40 - w, 105 - h).
  EXPECT_EQ(panel->boton->x, 950 - 175);
  // 590 + 105 - 131 = 564; across it is 910 + 40 - 175 = 775.
  EXPECT_EQ(panel->boton->y, 695 - 131);
  // From the bottom up: dim layer, card, pages, flash layer, button.
  const auto& hijos = m.rig.stage()->children();
  // Fatal, because the range below starts five places before the end of the list.
  ASSERT_GE(hijos.size(), 5u);
  const std::vector<platform::NodePtr> orden(hijos.end() - 5, hijos.end());
  EXPECT_EQ(orden, (std::vector<platform::NodePtr>{panel->tapiz, panel->fondo, panel->popups, panel->tapiz2,
                                                   panel->boton}));
  // The dim layer reaches 100 px beyond the screen: from -100 on the left to 640 + 100 at the
  // bottom.
  const platform::Bounds tapiz = panel->tapiz->stageBounds();
  EXPECT_EQ(tapiz.xMin, -100);
  EXPECT_EQ(tapiz.yMax, 740);
}

TEST_F(Paneles, TheIntroShowsAtOnceUnderAClearingFlashAndTurnsItsPagesPressByPress) {
  panel = fIntro();
  EXPECT_EQ(panel->tapiz2->alpha, 1) << "the light-grey flash covers the screen from the start";
  EXPECT_EQ(panel->tapiz->alpha, 1) << "fundiTapiz 0: the dim layer at once";
  EXPECT_EQ(panel->fondo->alpha, 1);
  step();
  EXPECT_EQ(panel->paginas[0].imagen->alpha, 1) << "page 1 with the entrance";
  EXPECT_EQ(panel->boton->alpha, 0);
  // Ten frames in, the flash is still clearing and the button is partly in, so its presses are not
  // accepted yet.
  step(9);
  EXPECT_GT(panel->tapiz2->alpha, 0);
  EXPECT_GT(panel->boton->alpha, 0) << "the button comes in from 110 ms";
  EXPECT_FALSE(panel->pulsacionOk);
  fPulsar();  // before the button is in: nothing
  EXPECT_EQ(panel->idActivo, 1);
  step(10);
  EXPECT_EQ(panel->tapiz2->alpha, 0) << "the flash clears over 600 ms";
  EXPECT_TRUE(panel->pulsacionOk);

  // An accepted press moves to the next page at once, and also hides the button and closes
  // pulsacionOk. That is what makes the press after it harmless.
  fPulsar();
  EXPECT_EQ(panel->idActivo, 2);
  EXPECT_EQ(panel->boton->alpha, 0);
  EXPECT_FALSE(panel->pulsacionOk);
  fPulsar();  // during the page change: nothing
  EXPECT_EQ(panel->idActivo, 2);
  // Together with the two frames of the refused press this covers the 500 ms page change. The
  // button comes in only after it, hence the further wait.
  step(14);
  EXPECT_EQ(panel->paginas[0].imagen->alpha, 0);
  EXPECT_EQ(panel->paginas[1].imagen->alpha, 1);
  step(20);
  EXPECT_TRUE(panel->pulsacionOk) << "the button came in again";
  EXPECT_EQ(salidas, 0);

  // Page 2 is the last one, so this press tears the panel down instead of turning a page.
  fPulsar();
  EXPECT_EQ(salidas, 1);
  EXPECT_TRUE(eliminadoAlSalir) << "the panel removes itself before it starts play";
  EXPECT_TRUE(panel->tapiz2->isRemoved()) << "neither layer is left on screen";
  EXPECT_TRUE(panel->boton->isRemoved());
  EXPECT_TRUE(m.fRegistrado("[-] fDestructorClase: OK [ Instacia PopUps Eliminada ]"));
  // The last press has already done the teardown. Calling it again must be harmless, since an
  // owner may also call it.
  panel->fDestructorClase();
  EXPECT_EQ(salidas, 1) << "a second teardown runs nothing";
}

// Selects which of the three kinds of panel a click case builds.
enum class Uso { Intro, FinPartida, Resultados };
// A press to try: the panel, how far it has been taken before the press, and whether the press
// should be heard.
struct ClickCase {
  const char* why;
  Uso uso;
  int previas;  ///< presses accepted before the one heard
  bool dentro;  ///< the button has come in
  bool suena;
};
constexpr ClickCase kClicks[] = {
    {"the intro's first press turns the page with a click", Uso::Intro, 0, true, true},
    {"its last press clicks as it removes the panel", Uso::Intro, 1, true, true},
    {"the game over's only press clicks", Uso::FinPartida, 0, true, true},
    {"the results' press clicks and leaves the panel up", Uso::Resultados, 0, true, true},
    {"a press before the button has come in is silent", Uso::Intro, 0, false, false},
};

TEST_F(Paneles, EveryAcceptedPressOfTheButtonClicksAndARefusedOneIsSilent) {
  platform::Audio& audio = m.rig.engine().audio();
  // The exits of the game over and results panels are empty here, because this test listens only
  // to the sound.
  auto fPanel = [&](Uso uso) {
    if (uso == Uso::Intro) return fIntro();
    if (uso == Uso::FinPartida)
      return cPopUp::new2({{"gameover.png"}, "Continuar.png"}, kColorIntro, FundidosPopUp{600, 0, 0, false},
                          [] {});
    return cPopUp::new2(
        {{{"PopUp_Puntuacion.png", "izq", {50, 0}}}, std::nullopt}, {50, 50, 50, 200},
        FundidosPopUp{0, 400, 400, true}, [] {}, [] {}, m.rig.display().newGroup());
  };
  for (const auto& c : kClicks) {
    SCOPED_TRACE(c.why);
    panel = fPanel(c.uso);
    // The results button does not come in by itself. The 15 frames let the 400 ms entrance finish,
    // then the test asks for the button as the panel's caller would.
    if (c.uso == Uso::Resultados) {
      step(15);
      panel->fAparecenBoton();
    }
    step(c.dentro ? 25 : 10);  // from 110 ms to 610 ms the button comes in
    for (int i = 0; i < c.previas; ++i) {
      fPulsar();
      step(35);  // 500 ms of page change, then the button again
    }
    EXPECT_EQ(panel->pulsacionOk, c.dentro);
    // Silences the clicks of the earlier presses, so that the counts below belong to this press
    // alone.
    audio.stopAll();
    // The press is written out instead of using fPulsar so that the sound can be checked between
    // the two touch phases.
    const auto b = fCentro(panel->boton);
    m.rig.touch(TouchPhase::Began, b.x, b.y);
    step();
    EXPECT_EQ(m.fSonando("menu-click.mp3"), 0) << "the button answers only the end of a touch";
    m.rig.touch(TouchPhase::Ended, b.x, b.y);
    step();
    EXPECT_EQ(m.fSonando("menu-click.mp3"), c.suena ? 1 : 0);
    // Clears the panel away before the next case builds its own. For the intro's last press this
    // is a second teardown, which does nothing.
    panel->fDestructorClase();
  }
}

TEST_F(Paneles, TheGameOverButtonIsNamedAndPlacedByItsOwnOffsets) {
  // A name in the second field replaces the "Ok.png" that std::nullopt gives.
  panel = cPopUp::new2({{"gameover.png"}, "Continuar.png"}, kColorIntro, FundidosPopUp{600, 0, 0, false},
                       [this] { ++salidas; });
  EXPECT_EQ(panel->boton->x, 985 - 309);
  EXPECT_EQ(panel->boton->y, 660 - 88);
  step(25);
  // The only page is also the last, so the first accepted press already ends the panel.
  fPulsar();
  EXPECT_EQ(salidas, 1) << "one page: its press removes the panel and runs the teardown";
  EXPECT_TRUE(panel->fondo->isRemoved());
}

TEST_F(Paneles, TheResultsPanelFadesInHandsItsPageToItsCallerAndStaysUpAfterThePress) {
  // Stands for the content a caller lays over the panel; the panel must raise it once the page is
  // in.
  auto grupo = m.rig.display().newGroup();
  int completados = 0;
  panel = cPopUp::new2(
      {{{"PopUp_Puntuacion.png", "izq", {50, 0}}}, std::nullopt}, {50, 50, 50, 200},
      FundidosPopUp{0, 400, 400, true}, [this] { ++salidas; }, [&] { ++completados; }, grupo);
  EXPECT_FALSE(panel->tapiz2) << "four numbers: no flash layer";
  EXPECT_EQ(panel->tapiz->alpha, 0);
  EXPECT_EQ(panel->fondo->alpha, 0);
  // The results page lands with its top-left corner at (100, 100).
  const platform::Bounds pagina = panel->paginas[0].imagen->stageBounds();
  EXPECT_EQ(pagina.xMin, 100);
  EXPECT_EQ(pagina.yMin, 100);
  ASSERT_TRUE(panel->paginas[0].coordenadas);
  // Measured from the card's centre: -430 is the card's left edge, 350 half the page's width and
  // 50 the offset asked for. The sum is -30, so the page is centred at x 450 and its left edge
  // falls at 100.
  EXPECT_EQ(panel->paginas[0].coordenadas->x, -430 + 350 + 50);

  // Eleven frames stop just short of the 400 ms entrance: the dim layer is past half, but the
  // completion callback has not run.
  step(11);
  EXPECT_EQ(completados, 0);
  EXPECT_GT(panel->tapiz->alpha, 0.5);
  // Allows up to three more frames and stops at the first completion, so the exact frame on which
  // it lands does not matter.
  for (int i = 0; i < 3 && completados == 0; ++i) step();
  EXPECT_EQ(completados, 1) << "once the page has come in over 400 ms";
  EXPECT_EQ(panel->fondo->alpha, 1);
  // The last child is drawn on top.
  EXPECT_EQ(m.rig.stage()->children().back(), grupo) << "the caller's group is raised over the panel";
  step(30);
  EXPECT_EQ(panel->boton->alpha, 0) << "the button waits for the caller";
  panel->fAparecenBoton();
  step(20);
  EXPECT_TRUE(panel->pulsacionOk);
  // Here an accepted press runs the exit without removing anything, unlike the intro, where
  // removal comes first.
  fPulsar();
  EXPECT_EQ(salidas, 1);
  EXPECT_FALSE(panel->fondo->isRemoved()) << "the panel stays up for its caller to remove";
  EXPECT_EQ(panel->boton->alpha, 0);
  fPulsar();
  EXPECT_EQ(salidas, 1) << "presses stay refused";
  // The exit has already run with the press, so this teardown only removes the layers. One without
  // an earlier press does run it, as the next test shows.
  panel->fDestructorClase();
  EXPECT_EQ(salidas, 1) << "the teardown does not run the exit again";
  EXPECT_TRUE(panel->tapiz->isRemoved());
}

TEST_F(Paneles, ATeardownBeforeTheEntranceLeavesNothingRunning) {
  panel = fIntro();
  // Counted with the panel already built, so it includes the one frame handler that the teardown
  // has to take away.
  const auto manejadores = m.rig.engine().frameHandlerCount();
  panel->fDestructorClase();
  EXPECT_EQ(salidas, 1);
  EXPECT_TRUE(eliminadoAlSalir);
  EXPECT_EQ(m.rig.engine().frameHandlerCount(), manejadores - 1);
  // Long enough for the flash and the button's entrance to have ended, had the teardown left them
  // running; the exit must not run a second time either.
  step(30);
  EXPECT_EQ(m.rig.engine().timers().pendingCount(), 0u);
  EXPECT_EQ(m.rig.engine().tweens().activeCount(), 0u);
  EXPECT_EQ(salidas, 1);
}

TEST_F(Paneles, ThePanelRaisesItsLayersInOrderAndStopsAtAMissingOne) {
  // Four numbers leave tapiz2 empty, so raising the layers has to cope with a gap.
  panel = cPopUp::new2({{"gameover.png"}, std::nullopt}, {50, 50, 50, 200}, FundidosPopUp{}, [] {});
  // Placed above the whole panel. After fEnviarAlante it must lie below all four of the panel's
  // layers, which keep their own order.
  auto encima = m.rig.display().newRect(nullptr, 0, 0, 10, 10);
  panel->fEnviarAlante();
  const auto& hijos = m.rig.stage()->children();
  const std::vector<platform::NodePtr> orden(hijos.end() - 5, hijos.end());
  EXPECT_EQ(orden, (std::vector<platform::NodePtr>{encima, panel->tapiz, panel->fondo, panel->popups,
                                                   panel->boton}));
}

TEST_F(Paneles, AnEmptyPageListBuildsNothingAndSaysSo) {
  // Taken before the call, to show that nothing at all was added to the stage.
  const auto hijos = m.rig.stage()->numChildren();
  panel = cPopUp::new2({}, kColorIntro, FundidosPopUp{600, 0, 0, false}, [this] { ++salidas; });
  EXPECT_EQ(m.rig.stage()->numChildren(), hijos);
  EXPECT_TRUE(m.fRegistrado("[-] new2: NO [ PopUp Sin Paginas O Sin Color ]"));
  step(30);
  // The object still exists and can be torn down, but a panel that was never built has no exit to
  // run.
  panel->fDestructorClase();
  EXPECT_EQ(salidas, 0);
}

TEST_F(Paneles, ItBreathesItsCardPagesAndButtonEveryFrame) {
  panel = fIntro();
  double mayor = 0;
  for (int i = 0; i < 60; ++i) {
    step();
    // The card swells by a quarter of what the button does: with the button at 1.05 the card is at
    // 1.0125.
    EXPECT_NEAR(panel->fondo->xScale - 1, (panel->boton->xScale - 1) / 4, 1e-12);
    // Page 2 is not the active one yet, but it breathes too, so it has the right scale when its
    // turn comes.
    EXPECT_EQ(panel->paginas[1].imagen->xScale, panel->fondo->xScale);
    mayor = std::max(mayor, panel->boton->xScale);
  }
  // The scale is sampled once a frame and may miss the exact peak, so this tolerance is far wider
  // than the one above.
  EXPECT_NEAR(mayor, 1.05, 1e-3);
}

TEST_F(Paneles, AScreenshotOfAnIntroPanel) {
  panel = fIntro();
  // By now the flash has cleared and the button is fully in, so the colours below are settled.
  step(25);
  const testing_rig::Screen s = m.fCaptura("framework-intro.png");
  // The points below are stage coordinates, which match the picture's pixels only at this width.
  ASSERT_EQ(s.width, 960);
  using framework_rig::fClaro;
  using framework_rig::fOscuro;
  using framework_rig::fRojo;
  EXPECT_TRUE(fOscuro(s.at(20, 625))) << "the dim layer, the flash gone";
  // The card starts at x 50. Breathing moves that edge by about 5 px at most, so this point stays
  // outside it.
  EXPECT_TRUE(fOscuro(s.at(25, 320))) << "left of the card, which is centred at (480, 320)";
  EXPECT_TRUE(fClaro(s.at(70, 320))) << "the card's left part, not covered by a page";
  EXPECT_TRUE(fClaro(s.at(480, 70))) << "the card above the pages, which start at y 85";
  // The button spans about 688 to 862 across and 499 to 629 down, so this point is on it although
  // the card ends at y 590.
  EXPECT_TRUE(fRojo(s.at(720, 600))) << "the OK button, centred at (775, 564)";
  EXPECT_TRUE(fClaro(s.at(620, 560))) << "the card left of the button";
  EXPECT_TRUE(fOscuro(s.at(620, 610))) << "below the card";
}

// --- the rounded generator -------------------------------------------------------------------------------

class Redondeados : public ::testing::Test {
 protected:
  /// A box of 400 x 200 with two lines, growing by 0.125 a frame from 0.5 and gaining 0.2 opacity.
  static cGeneradorPopUps::Parametros fCaja(std::string centrado = "arriba") {
    // With these steps the scale is full after (1 - 0.5) / 0.125 = 4 frames and the opacity after
    // 1 / 0.2 = 5, so the two ends can be told apart.
    cGeneradorPopUps::Parametros p;
    p.ancho = 400;
    p.alto = 200;
    p.margen = {20, 10};
    p.redondeo = 12;
    p.centrado = std::move(centrado);
    p.color = {255, 255, 255, 230};
    p.grosor = cGeneradorPopUps::Contorno{{189, 37, 52, 255}, 4};
    p.contenido = {{"UNO", 30, {0, 0, 0, 255}, 5}, {"DOS", 20, {189, 37, 52, 255}, 8}};
    p.efecto = {0.125, 0.125, 0.5, 0.2};
    p.tiempoVida = 3000;
    return p;
  }
  void step(int n = 1) { m.rig.step(n); }
  // Touches a point well outside the box, which spans 280 to 680 across and 220 to 420 down: a
  // touch counts wherever it lands. It takes two frames.
  void fTocar() {
    m.rig.touch(TouchPhase::Began, 10, 10);
    step();
    m.rig.touch(TouchPhase::Ended, 10, 10);
    step();
  }
  Marco m;
};

TEST_F(Redondeados, APopUpGrowsToFullSizeOnItsFourthFrameAndIsReadyOnItsFifth) {
  auto g = cGeneradorPopUps::nuevo();
  EXPECT_TRUE(m.fRegistrado("[+] Instancia CGPUMC: Clase Generadora de Pop-Ups Mega Cools v.01"));
  // Set to true first, so that the false below can only come from building the pop-up.
  core::G().run = true;
  g->fNuevoPopUp(fCaja());
  EXPECT_FALSE(core::G().run) << "building a pop-up stops the world, launched or not";
  const auto& u = g->lista[0];
  EXPECT_EQ(u.grupo->xScale, 0.5);
  EXPECT_EQ(u.grupo->alpha, 0);
  // activo counts from 1, so it is one more than the index into lista; 0 means there is no pop-up
  // yet.
  EXPECT_EQ(g->activo, 1);
  g->fLanzarPopUps();
  // A second launch must not double the work. At two steps a frame the opacity would be full by
  // the third frame and listo already true after four.
  g->fLanzarPopUps();
  step(4);
  EXPECT_EQ(u.grupo->xScale, 1);
  EXPECT_EQ(u.grupo->yScale, 1);
  EXPECT_FALSE(u.listo);
  // The lines stay hidden until both the scale and the opacity are complete.
  EXPECT_FALSE(u.lineas->isVisible);
  step();
  EXPECT_TRUE(u.listo);
  EXPECT_NEAR(u.grupo->alpha, 1, 1e-9);
  EXPECT_TRUE(u.lineas->isVisible);
  // Then its last line blinks, |cos| of a phase 10 degrees on a frame: 18 frames a blink.
  step(9);
  // The first of the nine frames blinks at phase 0, so the ninth is at 8 * 10 = 80 degrees, an
  // opacity of about 0.17. child counts from 1, which makes child(2) the last line.
  EXPECT_NEAR(u.lineas->child(2)->alpha, std::abs(std::cos(80 * M_PI / 180)), 1e-9);
  EXPECT_EQ(u.lineas->child(1)->alpha, 1);
}

TEST_F(Redondeados, LinesStackFromTheBoxsTopOrStandAllAtOneHeight) {
  auto g = cGeneradorPopUps::nuevo();
  g->fNuevoPopUp(fCaja("arriba"));
  g->fNuevoPopUp(fCaja("centro"));
  const auto& arriba = g->lista[0].lineas;
  const double primera = arriba->child(1)->y, segunda = arriba->child(2)->y;
  // 220 + 10 + 5 = 235.
  EXPECT_EQ(primera, 320 - 100 + 10 + 5) << "the box's top, the margin and the first line's space";
  EXPECT_EQ(segunda, primera + arriba->child(1)->height() + 8);
  const auto& juntas = g->lista[1].lineas;
  // The lines have sizes 30 and 20 and so different heights. Their middles are compared, because
  // their tops need not agree.
  auto centro = [](const platform::NodePtr& n) {
    const platform::Bounds b = n->boundsInParent();
    return (b.yMin + b.yMax) / 2;
  };
  EXPECT_EQ(centro(juntas->child(1)), centro(juntas->child(2)));
}

TEST_F(Redondeados, ATouchHidesTheNewestPopUpAndATouchWithNothingActiveDoesNothing) {
  auto g = cGeneradorPopUps::nuevo();
  fTocar();  // no pop-up yet
  EXPECT_EQ(g->activo, 0);
  // Launching with an empty list is allowed; pop-ups added later are picked up by the frames that
  // follow.
  g->fLanzarPopUps();
  g->fNuevoPopUp(fCaja());
  step(2);
  g->fNuevoPopUp(fCaja());
  step(2);
  // At most four frames of 0.2 have passed, so the opacity is 0.8 or less and any further growth
  // would show in the comparison below.
  const double alfa = g->lista[0].grupo->alpha;
  fTocar();
  EXPECT_FALSE(g->lista[1].grupo->isVisible) << "the newest, active one goes";
  // Moves from 2 to 3, one past the last pop-up, which means that none is active. The older one
  // does not become active again.
  EXPECT_EQ(g->activo, 3);
  EXPECT_EQ(g->lista[0].grupo->alpha, alfa) << "the older one keeps the opacity it had reached";
  // With activo past the end there is nothing to hide, and it must not climb further.
  fTocar();  // past the last
  fTocar();
  EXPECT_EQ(g->activo, 3);
}

TEST_F(Redondeados, APopUpWithoutLinesHasNothingToBlink) {
  auto g = cGeneradorPopUps::nuevo();
  auto p = fCaja();
  p.contenido.clear();
  p.tapiz = std::array<double, 4>{0, 0, 0, 150};
  g->fNuevoPopUp(p);
  g->fLanzarPopUps();
  // Well past the fifth frame, so the blinking stage is reached with no last line to work on.
  step(20);
  EXPECT_TRUE(g->lista[0].listo);
  // child(1) is the lowest child of the stage.
  EXPECT_EQ(m.rig.stage()->child(1), g->lista[0].tapiz) << "the backdrop goes behind everything";
}

TEST_F(Redondeados, ANewGeneratorTakesTheModulesHandlersOver) {
  auto primero = cGeneradorPopUps::nuevo();
  primero->fNuevoPopUp(fCaja());
  primero->fLanzarPopUps();
  // Counted after the launch, so it includes the first generator's frame handler.
  const auto manejadores = m.rig.engine().frameHandlerCount();
  auto segundo = cGeneradorPopUps::nuevo(true);
  // The old frame handler goes and none takes its place, since the new generator has not been
  // launched.
  EXPECT_EQ(m.rig.engine().frameHandlerCount(), manejadores - 1);
  segundo->fNuevoPopUp(fCaja());
  // The single touch reaches the second generator alone: its activo passes from 1 to 2 even though
  // it was never launched.
  fTocar();
  EXPECT_EQ(primero->activo, 1) << "the first one no longer takes touches";
  EXPECT_EQ(segundo->activo, 2);
  // The values are those of fCaja; the backdrop reads OFF because fCaja sets no tapiz.
  const std::vector<std::string> descripcion = {
      "------------------------------------------  ---   --   -",
      "[+] Ancho: 400 | Alto: 200 | Redondeo: 12 | Centrado: arriba",
      "[+] Color recuadro: 255-255-255 | alpha: 230",
      "[+] Tiempo de Vida: 3000 ms.",
      "[+] Efecto Velocidad: 0.125 | Escala Inicial: 0.5",
      "[+] Uso de tapiz de fondo para mejorar centrado atencion: OFF",
  };
  for (const auto& l : descripcion) EXPECT_TRUE(m.fRegistrado(l)) << l;
}

}  // namespace
