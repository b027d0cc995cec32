// The loading screen the level cards raise while a match is built: its picture and dots in place, the
// dots lighting every 5 ticks, and nothing left behind once it is removed.

#include <gtest/gtest.h>

#include "gameplay/cCarga.hpp"
#include "tests/support/MenusRig.hpp"

namespace {

using gameplay::cCarga;
using menus_rig::Juego;

// Reads the dots' visibility from left to right. Children are counted from 1 and the first is the
// picture, so the loop starts at 2 and element 0 is the first dot.
std::vector<bool> visibles(const cCarga& c) {
  std::vector<bool> v;
  for (int i = 2; i <= c.grupo->numChildren(); ++i) v.push_back(c.grupo->child(i)->isVisible);
  return v;
}

TEST(MenusCarga, BuildsClearWithThePictureAndThreeHiddenDots) {
  Juego j;
  auto carga = cCarga::nuevo();
  EXPECT_EQ(j.cuantas("[+] Pantalla carga: OK"), 1);
  EXPECT_EQ(carga->grupo->alpha, 0) << "the level cards raise it";
  ASSERT_EQ(carga->grupo->numChildren(), 4) << "the picture, then the three dots";
  const platform::Bounds cartel = carga->grupo->child(1)->stageBounds();
  EXPECT_DOUBLE_EQ((cartel.xMin + cartel.xMax) / 2, 470);
  EXPECT_DOUBLE_EQ((cartel.yMin + cartel.yMax) / 2, 320);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const platform::Bounds punto = carga->grupo->child(i + 1)->stageBounds();
    // The dots start 100, 60 and 20 px before the picture's right edge, measured from the picture
    // itself and not as fixed places on the stage.
    EXPECT_DOUBLE_EQ(punto.xMin, cartel.xMax - 100 + 40 * (i - 1));
    EXPECT_DOUBLE_EQ(punto.yMax, 320 + 55);
  }
  EXPECT_EQ(visibles(*carga), (std::vector<bool>{false, false, false}));
}

TEST(MenusCarga, DotsLightOneTwoThreeThenAllGoOutEveryFiveTicks) {
  struct Paso {
    int frames;
    std::vector<bool> dots;
  };
  // Each row's frames come on top of the earlier ones: 4, 5, 9, 10, 15, 20 and 25 in all. The rows
  // ending at 4 and 9 show that nothing changes a frame early; the tick at 20 clears the three
  // dots and the one at 25 starts over.
  const Paso kPasos[] = {
      {4, {false, false, false}}, {1, {true, false, false}}, {4, {true, false, false}},
      {1, {true, true, false}},   {5, {true, true, true}},   {5, {false, false, false}},
      {5, {true, false, false}},
  };
  for (bool sonidos : {true, false}) {
    SCOPED_TRACE(sonidos ? "sounds on" : "sounds off: the same, and silent");
    Juego j;
    core::G().sonidos = sonidos;
    auto carga = cCarga::nuevo();
    for (const Paso& p : kPasos) {
      j.step(p.frames);
      EXPECT_EQ(visibles(*carga), p.dots) << "after " << j.engine().frame() << " frames";
    }
    for (int c = 1; c <= platform::Audio::kChannels; ++c) EXPECT_FALSE(j.engine().audio().inspect(c).busy);
  }
}

TEST(MenusCarga, RemovedBeforeItsFirstTickItLeavesNoTimerBehind) {
  Juego j;
  // The game may have timers of its own pending, so only the difference from this count is
  // checked.
  const std::size_t antes = j.engine().timers().pendingCount();
  auto carga = cCarga::nuevo();
  EXPECT_EQ(j.engine().timers().pendingCount(), antes + 1);
  carga->fDestructorClase();
  EXPECT_EQ(j.engine().timers().pendingCount(), antes);
  EXPECT_TRUE(carga->grupo->isRemoved());
  EXPECT_EQ(j.cuantas("[-] fDestructorClase: OK [ Instacia Carga Eliminada ]"), 1);
  j.step(10);
  // `carga` still holds the object after its teardown, so its counter can be read to show that it
  // never moved.
  EXPECT_EQ(carga->encendidos(), 0) << "no tick ran afterwards";
}

}  // namespace
