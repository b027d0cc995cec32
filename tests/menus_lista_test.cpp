// The level cards' list motion as plain rules: start places, selection windows, drags, snaps, limits
// and glides, run ten times an event and ten times a frame as the screen runs them.

#include <gtest/gtest.h>

#include <cmath>

#include "menus/MovimientoLista.hpp"

namespace {

using namespace menus::lista;
using platform::TouchPhase;

/// The screen runs the touch handler once per card for every event...
void evento(EstadoLista& s, TouchPhase fase, double y, double yInicio, double reloj, std::int64_t id = 0) {
  // Ten identical calls have to add up to one event. A drag move from 329 to 300 must shift the
  // list by 29 px, not 290, so the handler may not apply the same travel twice.
  for (int i = 0; i < 10; ++i) fTocarLista(s, ToqueLista{fase, id, y, yInicio}, reloj);
}
/// ...and the step once per card in every frame.
void frame(EstadoLista& s, int frames = 1) {
  // Rates per run are therefore ten times larger per frame: a glide at 4 px a run covers about 40
  // px in one frame.
  for (int f = 0; f < frames; ++f)
    for (int i = 0; i < 10; ++i) fPasoLista(s);
}

// Only y and the card selected there are set. The x stays at its default, so a test that checks
// the slant or x has to place it too.
EstadoLista en(double y) {
  EstadoLista s;
  s.y = y;
  s.idSeleccion = fVinetaEnVentana(y);
  return s;
}

/// The list stays on its slant: x follows y at 0.36 from a place on it.
void enLaPendiente(const EstadoLista& s, double x0, double y0) {
  // Pass the list's own starting point as x0 and y0. Neighbouring start places lie 103 px across
  // for 282 px down, about 0.365, so another card's place would not fit the 0.36 slope.
  EXPECT_NEAR(s.x - x0, kPendiente * (s.y - y0), 1e-6);
}

TEST(MenusLista, StartPlaces) {
  struct Caso {
    int vineta;
    double x, y;
  };
  // Cards 1 to 10 start at x = -80 - 103(n - 1) and y = 150 - 282(n - 1). Card 5 gives -80 - 412 =
  // -492 and 150 - 1128 = -978. Numbers outside 1 to 10 fall back to card 1's place.
  const Caso kCasos[] = {
      {2, -183, -132},  {3, -286, -414},  {4, -389, -696},  {5, -492, -978},    {6, -595, -1260},
      {7, -698, -1542}, {8, -801, -1824}, {9, -904, -2106}, {10, -1007, -2388}, {1, -80, 150},
      {0, -80, 150},    {11, -80, 150},   {-3, -80, 150},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.vineta);
    const Lugar l = fLugarInicial(c.vineta);
    EXPECT_EQ(l.x, c.x);
    EXPECT_EQ(l.y, c.y);
  }
}

TEST(MenusLista, SelectionWindowsAreOpenAtBothEnds) {
  struct Caso {
    const char* why;
    double y;
    int vineta;
  };
  // A result of 0 means that no card is selected. Edge values such as 140, -130 and -2370 must
  // give 0, so the comparisons have to be strict.
  const Caso kCasos[] = {
      {"card 1's snap point", 150, 1},
      {"inside card 1's window", 141, 1},
      {"card 1's lower edge is out", 140, 0},
      {"card 2's snap point", -140, 2},
      {"card 2's upper edge is out", -130, 0},
      {"card 5's window", -985, 5},
      {"between windows", -600, 0},
      {"card 10's wide window", -2405, 10},
      {"card 10's upper edge is out", -2370, 0},
      {"past card 10's window", -2410, 0},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(fVinetaEnVentana(c.y), c.vineta);
  }
}

TEST(MenusLista, BuiltOnCardFiveItSnapsUpIntoItsWindowWithinThreeFrames) {
  EstadoLista s;
  s.x = -492;
  s.y = -978;
  frame(s);
  EXPECT_TRUE(s.ajustar) << "2 px outside card 5's window, the list settles upward";
  frame(s, 2);
  EXPECT_FALSE(s.ajustar);
  EXPECT_DOUBLE_EQ(s.y, -990.5);
  EXPECT_EQ(s.idSeleccion, 5);
  enLaPendiente(s, -492, -978);
}

TEST(MenusLista, ASnapUpFromCardOneEndsHalfAPixelPastCardTwoAfter227Runs) {
  EstadoLista s;
  evento(s, TouchPhase::Began, 500, 500, 1000);
  // The release comes 300 px from where the touch began and sets the snap going in the handler
  // itself, before any step has run.
  evento(s, TouchPhase::Ended, 200, 500, 1100);  // 300 px up: a long release snaps at once
  ASSERT_TRUE(s.subir && s.ajustar);
  int corridas = 0;
  // The step is called directly instead of through frame(), which would only count in tens. The
  // cap of 1000 makes a snap that never ends fail the test rather than hang it.
  while (s.ajustar && corridas < 1000) {
    fPasoLista(s);
    ++corridas;
  }
  EXPECT_EQ(corridas, 228) << "227 runs move it, the next one ends the snap";
  EXPECT_DOUBLE_EQ(s.y, -140.5);
  EXPECT_EQ(s.idSeleccion, 2);
  EXPECT_FALSE(s.subir);
  enLaPendiente(s, -80, 150);
}

TEST(MenusLista, ASnapDownEndsAtItsPointOrJustPastIt) {
  for (double inicio : {-990.5, -1200.0, -2200.0}) {
    SCOPED_TRACE(inicio);
    EstadoLista s = en(inicio);
    // The direction and the snap are set by hand, so this covers the step alone, with no touch
    // handling before it.
    s.bajar = true;
    s.movAnt = "bajar";
    s.ajustar = true;
    frame(s, 40);
    EXPECT_FALSE(s.ajustar);
    // Moving down raises y, so the list reaches its point from below and may pass it by half a
    // pixel at most.
    EXPECT_GE(s.y, s.pos);
    EXPECT_LE(s.y, s.pos + 0.5);
    EXPECT_NE(s.idSeleccion, 0);
  }
}

TEST(MenusLista, ADragFollowsTheFingerOnlyAfterSeventyPixels) {
  EstadoLista s = en(-420);
  s.x = -286;
  evento(s, TouchPhase::Began, 400, 400, 1000);
  evento(s, TouchPhase::Moved, 340, 400, 1010);
  EXPECT_EQ(s.y, -420) << "60 px: not yet";
  EXPECT_FALSE(s.movido);
  // At 71 px the drag begins and 329 becomes its origin. The next move, to 300, then shifts the
  // list by 29 px, from -420 to -449, and not by the full 100 px of finger travel.
  evento(s, TouchPhase::Moved, 329, 400, 1020);
  EXPECT_EQ(s.y, -420) << "the list does not jump when the drag starts";
  EXPECT_TRUE(s.movido);
  evento(s, TouchPhase::Moved, 300, 400, 1030);
  EXPECT_DOUBLE_EQ(s.y, -449);
  enLaPendiente(s, -286, -420);
  evento(s, TouchPhase::Ended, 300, 400, 1040);
  EXPECT_FALSE(s.movido) << "every release clears it";
  EXPECT_TRUE(s.subir);
  EXPECT_FALSE(s.ajustar) << "100 px of travel: the list settles only if it rests between windows";
  EXPECT_EQ(s.movAnt, "subir");
  EXPECT_EQ(s.touchAnt, 1040);
}

TEST(MenusLista, AnyUpwardTravelSetsTheDirectionEvenInsideAWindow) {
  EstadoLista s = en(-140);
  evento(s, TouchPhase::Began, 300, 300, 1000);
  evento(s, TouchPhase::Ended, 299, 300, 1100);
  EXPECT_TRUE(s.subir);
  // Fifty runs pass without a snap because -140 is card 2's own snap point.
  frame(s, 5);
  EXPECT_EQ(s.y, -140) << "no snap follows while the list rests in a window";
  EXPECT_TRUE(s.subir) << "the direction stays until a snap or a limit clears it";
  EstadoLista quieta = en(-140);
  evento(quieta, TouchPhase::Began, 300, 300, 1000);
  evento(quieta, TouchPhase::Ended, 300, 300, 1100);
  EXPECT_FALSE(quieta.subir || quieta.bajar) << "no vertical travel changes nothing";
}

TEST(MenusLista, TheLimitsClampTheListAndClearTheGesture) {
  EstadoLista arriba = en(145);
  evento(arriba, TouchPhase::Began, 200, 200, 1000);
  // These 200 px only open the drag and leave the list at 145. The next 50 px carry it to 195, and
  // the handler does not clamp it: that waits for the step.
  evento(arriba, TouchPhase::Moved, 400, 200, 1010);  // the drag starts
  evento(arriba, TouchPhase::Moved, 450, 200, 1020);  // pushed past the top
  EXPECT_GT(arriba.y, kArriba);
  frame(arriba);
  EXPECT_EQ(arriba.y, kArriba);
  EXPECT_EQ(arriba.x, -80);
  EXPECT_EQ(arriba.idSeleccion, 1);
  EXPECT_FALSE(arriba.movido) << "so a finger that ends on card 1 still taps it";

  EstadoLista abajo = en(-2380);
  // Following the slant for 10.5 px from here would give about -1003.78. The expected x is
  // different because the lower limit sets both coordinates itself.
  abajo.x = -1000;
  abajo.subir = true;
  abajo.desplazar2 = true;
  abajo.vel = 4;
  frame(abajo);
  EXPECT_EQ(abajo.y, -2390.5);
  EXPECT_EQ(abajo.x, -993.85725732422);
  EXPECT_EQ(abajo.idSeleccion, 10);
  EXPECT_FALSE(abajo.subir);
}

TEST(MenusLista, AQuickSecondTouchThrowsAGlideThatSlowsAndEndsInASnap) {
  EstadoLista s = en(-420);
  s.x = -286;
  evento(s, TouchPhase::Began, 400, 400, 1000);
  evento(s, TouchPhase::Ended, 390, 400, 1100);  // a short upward release
  // This touch begins 200 ms after the release at 1100. The earlier release, 10 px up, has already
  // set the direction the glide takes.
  evento(s, TouchPhase::Began, 390, 390, 1300);  // within 250 ms: a glide
  EXPECT_TRUE(s.desplazar2);
  EXPECT_EQ(s.vel, 4);
  const double y0 = s.y;
  frame(s);
  // The first run moves the full 4 px and the tenth 3.91, so the loss over the frame is 0.01 × (0
  // + 1 + ... + 9) = 0.45.
  EXPECT_NEAR(y0 - s.y, 40 - 0.45, 1e-9) << "4 px a run, losing 0.01 a run";
  evento(s, TouchPhase::Ended, 390, 390, 1340);
  EXPECT_TRUE(s.desplazar2) << "the glide runs on after its finger lifts";
  int frames = 1;
  // The count starts at 1 for the frame already run above. Run 251 falls in the 26th frame, which
  // holds runs 251 to 260.
  while (s.desplazar2 && frames < 100) {
    frame(s);
    ++frames;
  }
  // 4 less 0.01 a run, in doubles, first reaches 1.5 or less on the 251st run.
  EXPECT_EQ(frames, 26);
  frame(s, 60);
  EXPECT_FALSE(s.ajustar);
  EXPECT_NE(s.idSeleccion, 0) << "it settles on a card, further on in its direction";
  EXPECT_LT(s.y, -700);
  enLaPendiente(s, -286, -420);
}

TEST(MenusLista, AGlideWithNoDirectionMovesNothing) {
  EstadoLista s = en(-420);
  evento(s, TouchPhase::Began, 400, 400, 1000);
  evento(s, TouchPhase::Ended, 400, 400, 1100);
  // Only 100 ms have passed, so the glide starts, but the release before it had no travel and left
  // no direction to follow.
  evento(s, TouchPhase::Began, 400, 400, 1200);
  ASSERT_TRUE(s.desplazar2);
  frame(s, 26);
  EXPECT_EQ(s.y, -420);
  EXPECT_FALSE(s.desplazar2) << "it slows down all the same";
}

TEST(MenusLista, ASecondFingerIsIgnoredButItsReleaseCountsAsARelease) {
  EstadoLista s = en(-420);
  evento(s, TouchPhase::Began, 400, 400, 1000, 1);
  evento(s, TouchPhase::Moved, 300, 400, 1010, 1);
  ASSERT_TRUE(s.movido);
  evento(s, TouchPhase::Began, 100, 100, 1020, 2);
  EXPECT_EQ(s.eventID, 1) << "a touch that begins while a gesture is open is ignored";
  evento(s, TouchPhase::Moved, 0, 100, 1030, 2);
  EXPECT_EQ(s.y, -420) << "nor does it drag";
  // A release is not matched against the finger that opened the gesture: it ends the drag and
  // records its time, while eventID and primerTouch still belong to finger 1.
  evento(s, TouchPhase::Ended, 0, 100, 1040, 2);
  EXPECT_FALSE(s.movido);
  EXPECT_EQ(s.touchAnt, 1040);
  EXPECT_TRUE(s.primerTouch) << "the first finger's gesture stays open";
}

}  // namespace
