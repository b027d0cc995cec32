// Sprite sheets, sets and sprites: loop values, pacing on the virtual clock, the playback operations,
// how frames resolve and draw, and what releasing a sheet or removing a sprite ends.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestRig.hpp"

namespace {

using namespace platform;
using testing_rig::TestRig;

constexpr unsigned kBlack = 0xFF000000;
constexpr unsigned kRed = 0xFFFF0000;
constexpr unsigned kWhite = 0xFFFFFFFF;

/// One colour per sheet position (from 1), so a drawn pixel tells which frame is shown.
constexpr unsigned frameColour(int position) {
  // Puts the position in the red channel, so position 3 gives 0xFF1E0000. Colours stay distinct up
  // to position 25 (250); from 26 on the product no longer fits in eight bits and spills into the
  // alpha bits, which are already set.
  return 0xFF000000u | (static_cast<unsigned>(position) * 10u) << 16;
}
// About 33.3 ms, the virtual time of one display frame. A sequence lasting n times this over n
// frames is due to advance once per step, which makes the expected frames countable by hand.
constexpr double kOneFrame = 1000.0 / 30;

/// A sheet of `count` 10 x 10 frames side by side, frame k filled with frameColour(k).
SheetPtr strip(TestRig& rig, int count) {
  // Integer division maps pixels 0 to 9 to position 1, 10 to 19 to position 2, and so on, matching
  // the 1-based sheet positions.
  rig.writePicture("sprites/strip.png", 10 * count, 10, [](int x, int) { return frameColour(x / 10 + 1); });
  std::vector<SheetFrame> frames;
  // In each entry the first four numbers place the kept content in the logical box, the next two
  // locate it in the picture and the last two give the box size. Here content and box are the same
  // size, so nothing is trimmed.
  for (int k = 0; k < count; ++k)
    frames.push_back({"f" + std::to_string(k + 1), 0, 0, 10, 10, 10 * k, 0, 10, 10});
  return rig.display().newImageSheet("sprites/strip.png", frames);
}

/// A sprite over the whole strip with one sequence, prepared; its events go to `trace` as "2" for
/// "next" on frame 2 and "end" for "ended".
struct Played {
  SpritePtr sprite;
  std::vector<std::string> trace;
};

// Returned through a unique_ptr because the listener keeps the address of the Played. Moving the
// pointer to the caller leaves that address valid, while moving the struct itself would not. Keep
// the result alive for as long as the rig is stepped.
std::unique_ptr<Played> sequenceSprite(TestRig& rig, int frames, double timeMs, int loop) {
  auto p = std::make_unique<Played>();
  auto set = rig.display().newSpriteSet(strip(rig, frames), 1, frames);
  set->add("seq", 1, frames, timeMs, loop);
  p->sprite = rig.display().newSprite(nullptr, set);
  p->sprite->prepare("seq");
  p->sprite->addSpriteListener(rig.owner(), [raw = p.get()](const SpriteEvent& e) {
    // Any phase other than Ended is logged as its frame number.
    raw->trace.push_back(e.phase == SpritePhase::Ended ? "end" : std::to_string(e.frame));
  });
  return p;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  // The separator goes in front of each entry except the first, so an empty trace gives an empty
  // string and there is no trailing space.
  for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
  return out;
}

TEST(Sprites, LoopValuesDecideHowASequenceRepeatsAndEnds) {
  struct LoopCase {
    const char* why;
    int loop;
    const char* trace;  ///< events over ten display frames of a four-frame sequence, one frame each
    int frame;
    bool playing;
  };
  // With one advance per step from frame 1, ten steps give ten "next" events for the endless
  // loops: value 0 lands on (10 mod 4) + 1 = 3. The bounce has a period of six steps (2 3 4 3 2
  // 1), so step 10 is the fourth of its second round, again frame 3. The finite loops end within
  // the ten steps.
  constexpr LoopCase kLoops[] = {
      {"0 repeats and never ends", 0, "2 3 4 1 2 3 4 1 2 3", 3, true},
      {"1 plays one pass and stops on the last frame", 1, "2 3 4 end", 4, false},
      {"2 plays two passes and stops on the last frame", 2, "2 3 4 1 2 3 4 end", 4, false},
      {"-1 runs forward, then back once, and stops on frame 1", -1, "2 3 4 3 2 1 end", 1, false},
      {"-2 bounces for ever", -2, "2 3 4 3 2 1 2 3 4 3", 3, true},
  };
  for (const auto& c : kLoops) {
    SCOPED_TRACE(c.why);
    // A fresh rig per case starts the clock and the frame count again, so cases can't influence
    // each other.
    TestRig rig;
    auto p = sequenceSprite(rig, 4, 4 * kOneFrame, c.loop);
    p->sprite->play();
    rig.step(10);
    EXPECT_EQ(joined(p->trace), c.trace);
    EXPECT_EQ(p->sprite->currentFrame(), c.frame);
    EXPECT_EQ(p->sprite->isPlaying(), c.playing);
  }
}

TEST(Sprites, PaceByTimeButNeverMoreThanOneFrameADisplayFrame) {
  struct PaceCase {
    const char* why;
    int frames;
    double timeMs, timeScale;
    int steps, frame;
  };
  // Time per frame is timeMs / frames / timeScale. With 200 ms over 4 frames that is 50 ms: steps
  // reach 33, 67 and 100 ms, so two advances are due and frame 3 shows. At scale 0.5, 25 ms
  // becomes 50 ms, and five steps (167 ms) give three advances, frame 4. A 1 ms sequence would be
  // over many times within one step, yet still moves one frame per step.
  constexpr PaceCase kPace[] = {
      {"a 20-frame sequence of 1 ms shows its last frame on the 19th display frame", 20, 1, 1, 19, 20},
      {"and cycles in 20 display frames", 20, 1, 1, 20, 1},
      {"a slower sequence waits for its time (50 ms a frame)", 4, 200, 1, 3, 3},
      {"time scale 2 doubles the pace", 4, 400, 2, 3, 3},
      {"time scale 0.5 halves the pace", 4, 100, 0.5, 5, 4},
      {"time scale 0 holds the frame", 4, 100, 0, 5, 1},
      {"a 0 ms sequence still shows one frame a display frame", 4, 0, 1, 3, 4},
      {"time scale 0 holds even a 0 ms sequence", 4, 0, 0, 3, 1},
  };
  for (const auto& c : kPace) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    auto p = sequenceSprite(rig, c.frames, c.timeMs, 0);
    // Set before play, so the scale applies from the first step.
    p->sprite->timeScale = c.timeScale;
    p->sprite->play();
    rig.step(c.steps);
    EXPECT_EQ(p->sprite->currentFrame(), c.frame);
  }
}

// Each script starts with "walk" prepared but not playing, and the final state is compared in
// sequence frames as well as sheet positions, which differ for "jump".
TEST(Sprites, PlaybackOperationsKeepOrRestartTheSequenceAsPromised) {
  using Script = void (*)(Sprite&, TestRig&);
  // Plain function pointers suffice because the scripts capture nothing; sprite and rig are passed
  // in.
  struct OpCase {
    const char* why;
    Script script;
    int frame, sheetPosition;
    bool playing;
    const char* sequence;
  };
  const OpCase kOps[] = {
      {"play on a playing sprite does not restart it",
       [](Sprite& s, TestRig& rig) {
         s.play();
         rig.step(2);
         // A restart here would leave the sprite on frame 2 after the next step instead of 4.
         s.play();
         rig.step(1);
       },
       4, 4, true, "walk"},
      {"play after an ended sequence restarts it from frame 1",
       [](Sprite& s, TestRig& rig) {
         s.prepare("jump");
         s.play();
         // Four steps are more than the two-frame, single-pass "jump" needs, so it has ended
         // before play is called again.
         rig.step(4);
         s.play();
       },
       1, 3, true, "jump"},
      {"prepare shows frame 1 of the sequence, stopped",
       [](Sprite& s, TestRig& rig) {
         s.play();
         rig.step(2);
         s.prepare("jump");
         // Stepping on shows that prepare really stopped playback: a sprite still playing would
         // have left frame 1.
         rig.step(3);
       },
       1, 3, false, "jump"},
      {"pause keeps the frame",
       [](Sprite& s, TestRig& rig) {
         s.play();
         rig.step(2);
         s.pause();
         rig.step(3);
       },
       3, 3, false, "walk"},
      {"play after pause goes on from the kept frame",
       [](Sprite& s, TestRig& rig) {
         s.play();
         rig.step(1);
         s.pause();
         // Time spent paused must not count; the single step after play then moves from frame 2 to
         // frame 3.
         rig.step(3);
         s.play();
         rig.step(1);
       },
       3, 3, true, "walk"},
      {"setFrame counts within the sequence, not the sheet",
       [](Sprite& s, TestRig&) {
         s.prepare("jump");
         // Frame 2 of "jump" is sheet position 3 + 2 - 1 = 4; counting in the sheet would give 2.
         s.setFrame(2);
       },
       2, 4, false, "jump"},
      {"an unknown sequence changes nothing",
       [](Sprite& s, TestRig& rig) {
         s.play();
         rig.step(2);
         // The set holds no sequence of this name, so "walk" has to keep both its frame and its
         // playing state.
         s.prepare("volar");
       },
       3, 3, true, "walk"},
  };
  for (const auto& c : kOps) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    auto set = rig.display().newSpriteSet(strip(rig, 6), 1, 6);
    set->add("walk", 1, 4, 4 * kOneFrame, 0);
    // Starts at position 3 so that its frame numbers and sheet positions can't be mistaken for
    // each other.
    set->add("jump", 3, 2, 2 * kOneFrame, 1);
    auto sprite = rig.display().newSprite(nullptr, set);
    sprite->prepare("walk");
    c.script(*sprite, rig);
    EXPECT_EQ(sprite->currentFrame(), c.frame);
    EXPECT_EQ(sprite->sheetPosition(), c.sheetPosition);
    EXPECT_EQ(sprite->isPlaying(), c.playing);
    EXPECT_EQ(sprite->sequence(), c.sequence);
  }
}

TEST(Sprites, SetFrameAfterAnEndIsWherePlayGoesOn) {
  struct AfterEndCase {
    const char* why;
    int loop, frame;
    const char* trace;  ///< events after setFrame(frame) and play on the ended four-frame sequence
  };
  // The traces tell a fresh start from a resumed one. With loop 2 and frame 3, a kept pass count
  // would end after "4"; counted again, the rest of one pass is followed by a whole second pass.
  // With loop -1, a kept direction would give "2 1 end" rather than going up to 4 first.
  constexpr AfterEndCase kAfterEnd[] = {
      {"one pass goes on from the frame set to the last", 1, 2, "3 4 end"},
      {"the passes are counted again", 2, 3, "4 1 2 3 4 end"},
      {"a bounce that ended on its way back runs forward again first", -1, 3, "4 3 2 1 end"},
  };
  for (const auto& c : kAfterEnd) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    auto p = sequenceSprite(rig, 4, 4 * kOneFrame, c.loop);
    p->sprite->play();
    // Ten steps cover the longest first run, loop 2 with seven advances and its end.
    rig.step(10);
    ASSERT_FALSE(p->sprite->isPlaying());
    // Cleared before setFrame, so an event sent by setFrame itself would show up in the trace and
    // fail the comparison.
    p->trace.clear();
    p->sprite->setFrame(c.frame);
    EXPECT_EQ(p->sprite->currentFrame(), c.frame);
    p->sprite->play();
    rig.step(10);
    EXPECT_EQ(joined(p->trace), c.trace);
  }
}

// Starts playback from two places inside a frame, a frame handler and another sprite's event, and
// expects the first advance one display frame later. The very short frame times matter: a sprite
// that was wrongly advanced at once would already show frame 2.
TEST(Sprites, NothingAdvancesInTheFramePlayWasCalled) {
  TestRig rig;
  auto handlerPlayed = sequenceSprite(rig, 4, 1, 0);
  auto eventPlayed = sequenceSprite(rig, 4, 1, 0);
  auto instant = sequenceSprite(rig, 4, 0, 0);  // no time at all per frame
  auto starter = sequenceSprite(rig, 4, 1, 1);
  rig.engine().addFrameHandler(rig.owner(), [&](const FrameEvent& e) {
    // Here the number is the engine's display frame, while in the sprite listener below it is the
    // frame within the sequence.
    if (e.frame != 2) return;
    handlerPlayed->sprite->play();
    instant->sprite->play();
  });
  starter->sprite->addSpriteListener(rig.owner(), [&](const SpriteEvent& e) {
    // The starter advances once per step from frame 1, so it reaches its frame 3 on the second
    // step.
    if (e.frame == 3) eventPlayed->sprite->play();  // from inside the sprite phase of frame 2
  });
  starter->sprite->play();
  rig.step(2);
  EXPECT_EQ(handlerPlayed->sprite->currentFrame(), 1);
  EXPECT_EQ(eventPlayed->sprite->currentFrame(), 1);
  EXPECT_EQ(instant->sprite->currentFrame(), 1);
  // One more step must move all three by exactly one frame, showing that the start was delayed and
  // not lost.
  rig.step(1);
  EXPECT_EQ(handlerPlayed->sprite->currentFrame(), 2);
  EXPECT_EQ(eventPlayed->sprite->currentFrame(), 2);
  EXPECT_EQ(instant->sprite->currentFrame(), 2);
}

TEST(Sprites, SequencesResolveAgainstTheWholeSheetAndDrawTheFrameTheyShow) {
  TestRig rig;
  // Sequence starts count from the set's first frame: start 2 in a set beginning at 3 is sheet
  // position 3 + 2 - 1 = 4.
  auto set = rig.display().newSpriteSet(strip(rig, 6), 3, 2);  // sheet frames 3 and 4
  set->add("far", 2, 3, 3 * kOneFrame, 0);                     // reaches past the set: frames 4, 5, 6
  auto sprite = rig.display().newSprite(nullptr, set);
  sprite->setReferencePoint(RefPoint::TopLeft);
  sprite->x = 100;
  sprite->y = 100;
  sprite->prepare("far");
  sprite->play();
  // The first sample is taken before any step, so it records the starting frame; the third step
  // wraps from 6 back to 4.
  std::vector<int> positions{sprite->sheetPosition()};
  // With the top left corner at (100, 100), this point lies inside the 10 x 10 frame. Comparing
  // colours as well as positions checks that the reported frame is the one drawn.
  std::vector<unsigned> drawn{rig.pixel(105, 105)};
  for (int i = 0; i < 3; ++i) {
    rig.step();
    positions.push_back(sprite->sheetPosition());
    drawn.push_back(rig.pixel(105, 105));
  }
  EXPECT_EQ(positions, (std::vector<int>{4, 5, 6, 4}));
  EXPECT_EQ(drawn, (std::vector<unsigned>{frameColour(4), frameColour(5), frameColour(6), frameColour(4)}));
}

TEST(Sprites, MeasureTheirCurrentFramesLogicalSize) {
  TestRig rig;
  // A single flat colour is enough, as the test measures sizes and never looks at pixels.
  rig.writePicture("sprites/sizes.png", 30, 30, kRed);
  auto sheet = rig.display().newImageSheet(
      "sprites/sizes.png", {{"small", 0, 0, 10, 10, 0, 0, 10, 10}, {"trimmed", 5, 5, 20, 20, 0, 0, 60, 40}});
  auto set = rig.display().newSpriteSet(sheet, 1, 2);
  set->add("grow", 1, 2, 2 * kOneFrame, 0);
  auto sprite = rig.display().newSprite(nullptr, set);
  sprite->prepare("grow");
  EXPECT_EQ(sprite->width(), 10);
  EXPECT_EQ(sprite->height(), 10);
  sprite->play();
  // One step moves to "trimmed", whose content is 20 x 20 in a 60 x 40 box, so the size must
  // follow the frame change.
  rig.step();
  EXPECT_EQ(sprite->width(), 60) << "the logical box, not the kept content";
  EXPECT_EQ(sprite->height(), 40);
}

TEST(Sprites, FramesDrawTheirKeptContentAtTheColourRectOffsetInsideTheLogicalBox) {
  TestRig rig;
  rig.writePicture("sprites/kept.png", 10, 10, kRed);
  // With the box at (100, 100), the offset (20, 10) puts the 10 x 10 content at x 120 to 129 and y
  // 110 to 119. The three sampled points lie in the content, near the box's corner and beyond the
  // content but still inside the box.
  auto sheet = rig.display().newImageSheet("sprites/kept.png", {{"kept", 20, 10, 10, 10, 0, 0, 40, 40}});
  auto sprite = rig.display().newSprite(nullptr, rig.display().newSpriteSet(sheet, 1, 1));
  sprite->setReferencePoint(RefPoint::TopLeft);
  sprite->x = 100;
  sprite->y = 100;
  const auto screen = rig.screen();
  EXPECT_EQ(screen.at(125, 115), kRed);
  EXPECT_EQ(screen.at(105, 105), kBlack) << "not at the box's corner";
  EXPECT_EQ(screen.at(135, 135), kBlack) << "not stretched over the box";
}

TEST(Sprites, AMaskIsCentredOnTheFramesLogicalBoxNotOnItsKeptContent) {
  TestRig rig;
  rig.writePicture("sprites/half.png", 20, 40, kRed);
  // Shows what is under its white left half and hides what is under its black right half.
  rig.writePicture("interfaz/left.png", 40, 40, [](int x, int) { return x < 20 ? kWhite : kBlack; });
  // The content fills x 120 to 139 on screen, the right half of a box running from 100 to 139.
  auto sheet = rig.display().newImageSheet("sprites/half.png", {{"right half", 20, 0, 20, 40, 0, 0, 40, 40}});
  auto sprite = rig.display().newSprite(nullptr, rig.display().newSpriteSet(sheet, 1, 1));
  sprite->setReferencePoint(RefPoint::TopLeft);
  sprite->x = 100;
  sprite->y = 100;
  sprite->setMask(rig.display().newMask("interfaz/left.png"));
  // Centred on the box, the white half covers x 100 to 119 and misses the content. Centred on the
  // content it would cover 110 to 129, and this pixel would be red.
  EXPECT_EQ(rig.pixel(125, 120), kBlack) << "the white half lies over the empty half of the box";
  // Moves the white half to x 120 to 139, right over the content.
  sprite->maskX = 20;
  EXPECT_EQ(rig.pixel(125, 120), kRed);
}

TEST(Sprites, AReleasedSheetsSpritesDrawNothingAndItsPictureIsFreed) {
  TestRig rig;
  auto sheet = strip(rig, 2);
  auto sprite = rig.display().newSprite(nullptr, rig.display().newSpriteSet(sheet, 1, 2));
  sprite->setReferencePoint(RefPoint::TopLeft);
  sprite->x = 100;
  sprite->y = 100;
  // Proves that the picture was drawn before the release, so the black pixel afterwards has a
  // cause.
  EXPECT_EQ(rig.pixel(105, 105), frameColour(1));
  sheet->release();
  EXPECT_EQ(rig.pixel(105, 105), kBlack);
  // The strip is the sole picture here, and the sheet and sprite handles are still held, so the
  // count drops to zero through release and not through their destruction.
  EXPECT_EQ(rig.display().context().textures().liveCount(), 0u);
  sprite->play();
  rig.step(3);  // playing a released sheet is harmless
  EXPECT_EQ(rig.pixel(105, 105), kBlack);
}

TEST(Sprites, RemovalEndsPlaybackAndPendingEvents) {
  struct RemoveCase {
    const char* why;
    bool removeParent;
  };
  // Both ways of leaving the display must have the same effect on the sprite.
  constexpr RemoveCase kRemovals[] = {
      {"removing the sprite", false},
      {"removing its group", true},
  };
  for (const auto& c : kRemovals) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    auto group = rig.display().newGroup();
    auto set = rig.display().newSpriteSet(strip(rig, 4), 1, 4);
    // At 1 ms for the whole sequence an advance is due on each step, so any playback surviving the
    // removal would change the count and the frame.
    set->add("seq", 1, 4, 1, 0);
    auto sprite = rig.display().newSprite(group, set);
    sprite->prepare("seq");
    int events = 0;
    sprite->addSpriteListener(rig.owner(), [&](const SpriteEvent&) { ++events; });
    sprite->play();
    // Gives the one event and the move to frame 2 that the final checks expect to find unchanged.
    rig.step();
    if (c.removeParent)
      group->removeSelf();
    else
      sprite->removeSelf();
    rig.step(3);
    // Playing a removed sprite must not revive it: it stays stopped on the frame it had, even
    // after more steps.
    sprite->play();
    rig.step(3);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(sprite->currentFrame(), 2);
    EXPECT_FALSE(sprite->isPlaying());
  }
}

TEST(Sprites, ListenersAreDroppedWhenTheirOwnerIsGone) {
  TestRig rig;
  auto p = sequenceSprite(rig, 4, 1, 0);
  int calls = 0;
  // A lifetime separate from the rig's, so it can end while the sprite and its first listener live
  // on.
  Lifetime owner = makeLifetime();
  p->sprite->addSpriteListener(owner, [&](const SpriteEvent&) { ++calls; });
  p->sprite->play();
  rig.step(2);
  // Two events have been delivered by now. The next two steps reach just the listener tied to the
  // rig's owner, which ends with four entries against two calls.
  owner.reset();
  rig.step(2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(p->trace.size(), 4u) << "the other listeners go on";
}

}  // namespace
