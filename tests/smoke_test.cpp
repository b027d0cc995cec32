/*
 * Steps an empty rig three times and checks the engine's frame count.
 */
#include <gtest/gtest.h>

#include "tests/support/TestRig.hpp"

TEST(Smoke, EmptyStageSteps) {
  testing_rig::TestRig rig;
  rig.step(3);
  EXPECT_EQ(rig.engine().frame(), 3u);
}
