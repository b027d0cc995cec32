// The platform's live counts, as the random player reads them on the main menu: each kind counts what
// is alive and drops back when it goes, so that a leak between two visits of a screen shows.

#include <gtest/gtest.h>

#include "platform/runtime/Engine.hpp"
#include "platform/runtime/LiveCounts.hpp"
#include "tests/support/ServicesFixtures.hpp"
#include "tests/support/TestRig.hpp"

namespace {

using platform::LiveCounts;

TEST(AceptacionCuentas, EachKindCountsWhatIsAliveAndDropsBackWhenItGoes) {
  testing_rig::TestRig rig;
  testing_rig::writeWav(std::filesystem::path(rig.assets()) / "bucle.wav", 1000);
  rig.writePicture("foto.png", 4, 4, 0xFF336699);
  platform::Engine& e = rig.engine();
  const LiveCounts antes = platform::liveCounts(e);

  platform::Lifetime duenio = platform::makeLifetime();
  auto grupo = rig.display().newGroup();
  auto foto = rig.display().newImage(grupo, "foto.png");
  foto->addTouchListener(duenio, [](const platform::TouchEvent&) { return false; });
  e.input().addTapListener(duenio, [](const platform::TapEvent&) { return false; });
  e.addFrameHandler(duenio, [](const platform::FrameEvent&) {});
  e.timers().performWithDelay(duenio, 1000, [](const platform::TimerEvent&) {});
  platform::TweenTo fundido;
  fundido.time = 1000;
  fundido.alpha = 0.5;
  e.tweens().to(duenio, grupo, fundido);
  platform::PlayOptions bucle;
  bucle.loops = -1;
  const platform::Channel canal = e.audio().play(e.audio().loadStream("bucle.wav"), bucle);

  LiveCounts durante = antes;
  durante.displayObjects += 2;
  durante.nodesInMemory += 2;
  durante.listeners += 2;
  durante.frameHandlers += 1;
  durante.timers += 1;
  durante.tweens += 1;
  durante.channels += 1;
  durante.textures += 1;
  EXPECT_EQ(platform::liveCounts(e), durante) << platform::describe(platform::liveCounts(e));

  // A removed object that something still holds is out of the tree but still in memory.
  grupo->removeSelf();
  rig.step();
  LiveCounts retenido = antes;
  retenido.nodesInMemory += 2;
  retenido.listeners = antes.listeners + 1;  // the stage-wide tap listener
  retenido.frameHandlers += 1;
  retenido.timers += 1;
  retenido.channels += 1;
  retenido.textures += 1;
  EXPECT_EQ(platform::liveCounts(e), retenido) << platform::describe(platform::liveCounts(e));

  // Once the owner and the holders are gone and the channel is released, everything is as before.
  duenio.reset();
  e.audio().release(canal);
  foto.reset();
  grupo.reset();
  rig.step();
  EXPECT_EQ(platform::liveCounts(e), antes) << platform::describe(platform::liveCounts(e));
}

}  // namespace
