// The frame loop on the virtual clock: the order of a frame's phases, timers, tweens, frame handlers,
// completions and the lifetimes that keep callbacks from outliving their owners.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestRig.hpp"

namespace {

using namespace platform;
using testing_rig::TestRig;

using Lines = std::vector<std::string>;

// Joins with single spaces, so a whole trace can be compared with one string literal and a failure
// prints both sequences. An empty list gives an empty string.
std::string joined(const Lines& lines) {
  std::string out;
  // The parentheses matter: without them the + would belong to the second branch alone, out would
  // stay empty and every entry would be lost.
  for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
  return out;
}

/// A leaf that only reports that the drawing phase reached it.
class DrawProbe : public Node {
 public:
  // The node gets an empty weak pointer for its display context, so the probe can be made without
  // a rig's display. The callback is moved in and must not outlive what it captures by reference.
  explicit DrawProbe(std::function<void()> onDraw)
      : Node(std::weak_ptr<DisplayContext>()), m_onDraw(std::move(onDraw)) {}
  // Two corner points make a box of one by one, which gives the probe an extent although it paints
  // nothing.
  Bounds contentBounds() const override {
    Bounds b;
    b.add({0, 0});
    b.add({1, 1});
    return b;
  }
  void draw(Renderer&, const Matrix&, double) override { m_onDraw(); }

 private:
  std::function<void()> m_onDraw;
};

// Each phase leaves one word in a shared log during a single step, so the log is the phase order.
// The completion and the draw probe also look at a node removed earlier in that frame and change
// their word if it is already gone.
TEST(FrameLoop, RunsItsPhasesInTheirFixedOrderAndFreesRemovedNodesLast) {
  TestRig rig;
  Engine& engine = rig.engine();
  engine.setDrawing(true);
  Lines order;
  // The variadic generic lambda ignores its arguments, which lets one factory serve timer, tween
  // and sprite callbacks with their different event types. The log is captured by reference, the
  // word as a pointer to a literal.
  auto push = [&order](const char* what) { return [&order, what](auto&&...) { order.emplace_back(what); }; };

  auto card = rig.display().newRect(nullptr, 0, 0, 100, 100);
  card->addTouchListener(rig.owner(), [&](const TouchEvent&) {
    order.emplace_back("input");
    return false;
  });
  // One millisecond is far less than a frame of 33.3 ms, so the timer is due on the first frame.
  // The tween below uses the same length to start and finish within that frame.
  engine.timers().performWithDelay(rig.owner(), 1, push("timer"));
  TweenTo move;
  move.time = 1;
  move.x = 10;
  move.onComplete = push("tween");
  engine.tweens().to(rig.owner(), card, move);

  // Held weakly here, so the test itself doesn't keep the node alive and expired() tells when the
  // engine has let go of it. It lies far from the touch at 50, 50.
  NodeRef doomed = rig.display().newRect(nullptr, 500, 500, 10, 10);
  engine.addFrameHandler(rig.owner(), [&](const FrameEvent&) {
    order.emplace_back("frame");
    // The strong reference from lock() ends with this statement. From then on, whatever keeps the
    // node alive until the end of the frame is on the engine's side.
    if (auto d = doomed.lock()) d->removeSelf();
  });

  // A picture of 20 by 10 has room for two cells of 10 by 10 side by side, enough for an animation
  // that changes its picture.
  rig.writePicture("sheet.png", 20, 10, 0xFFFF0000);
  auto set = rig.display().newSpriteSet(
      rig.display().newImageSheet("sheet.png",
                                  {{"a", 0, 0, 10, 10, 0, 0, 10, 10}, {"b", 0, 0, 10, 10, 10, 0, 10, 10}}),
      1, 2);
  set->add("run", 1, 2, 1, 0);
  auto sprite = rig.display().newSprite(nullptr, set);
  sprite->prepare("run");
  sprite->addSpriteListener(rig.owner(), push("sprite"));
  sprite->play();

  // Posted before the step, yet it has to wait for the completion phase. If the removed node were
  // freed before that, the longer wording would appear in the log and the comparison would fail.
  engine.post(rig.owner(), [&] {
    order.emplace_back(doomed.expired() ? "completion, removed node freed" : "completion");
  });
  rig.stage()->insert(std::make_shared<DrawProbe>(
      [&] { order.emplace_back(doomed.expired() ? "draw, removed node freed" : "draw"); }));

  // The touch is handed over before the step and reaches the listener in the step's input phase,
  // which is why "input" comes first in the log.
  rig.touch(TouchPhase::Began, 50, 50);
  rig.step();

  EXPECT_EQ(joined(order), "input timer tween frame sprite completion draw");
  EXPECT_TRUE(doomed.expired()) << "a node removed during the frame is freed once the frame is over";
}

// Every case gets a fresh rig, so the frame count equals the steps made and the time follows from
// it: 9000 frames at 30 a second are 300 seconds, or 300000 ms.
TEST(FrameLoop, VirtualClockRunsFrameNAtNThirtiethsOfASecond) {
  struct ClockCase {
    const char* why;
    int frames;
    double ms;
  };
  constexpr ClockCase kClock[] = {
      {"the first frame is one frame in, not at zero", 1, 1000.0 / 30},
      {"three frames are exactly 100 ms", 3, 100},
      {"thirty frames are exactly one second, with no drift", 30, 1000},
      {"a long run does not accumulate rounding", 9000, 300000},
  };
  for (const auto& c : kClock) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    rig.step(c.frames);
    EXPECT_EQ(rig.engine().frame(), static_cast<std::uint64_t>(c.frames));
    // A thirtieth of a second has no exact binary value, hence a tolerance here while the frame
    // number above is compared exactly.
    EXPECT_NEAR(rig.engine().now(), c.ms, 1e-6);
  }
}

// --- Timers ---

/// "frame:tick" for every tick of a timer, stepped frame by frame.
struct TimerTrace {
  Lines ticks;
  // The callback holds a bare pointer to this trace and a reference to the rig, so neither may be
  // moved or destroyed while the timer can still tick. Copies of the callback all write to the
  // same list.
  TimerFn recorder(TestRig& rig) {
    return [this, &rig](const TimerEvent& e) {
      ticks.push_back(std::to_string(rig.engine().frame()) + ":" + std::to_string(e.count));
    };
  }
};

TEST(Timers, FireOnTheFirstFrameAtOrAfterTheirDueTime) {
  struct TimerCase {
    const char* why;
    double delay;
    int iterations;
    int madeIn;  ///< the frame whose handler makes the timer; 0 before the first frame
    int frames;
    const char* ticks;
  };
  // Frames fall at 33.3, 66.7, 100, 133.3, 166.7 and 200 ms. A 50 ms timer is due at 50, 100, 150
  // and 200, which gives frames 2, 3, 5 and 6. Counting from the firing frame instead would put
  // the second tick at 116.7 ms, on frame 4. The timer made on frame 2 is due at 66.7 + 100 ms,
  // which must equal frame 5 despite rounding.
  constexpr TimerCase kTimers[] = {
      {"a 150 ms one-shot made at time 0 fires on frame 5, not earlier or later", 150, 1, 0, 8, "5:1"},
      {"a 100 ms one-shot made on frame 2 fires on frame 5 although the clock is a sum of thirds", 100, 1, 2,
       8, "5:1"},
      {"a 1 ms timer ticks once a frame, never several times to catch up", 1, 0, 0, 4, "1:1 2:2 3:3 4:4"},
      {"the next tick is due one delay after the previous due time, not after the firing frame", 50, 0, 0, 6,
       "2:1 3:2 5:3 6:4"},
      {"iterations limit the ticks, numbered from 1", 100, 3, 0, 12, "3:1 6:2 9:3"},
      {"iterations 0 repeat for ever", 400, 0, 0, 36, "12:1 24:2 36:3"},
      {"a negative delay counts as none", -50, 1, 0, 3, "1:1"},
  };
  for (const auto& c : kTimers) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    TimerTrace trace;
    auto make = [&] {
      rig.engine().timers().performWithDelay(rig.owner(), c.delay, trace.recorder(rig), c.iterations);
    };
    // Timers with madeIn 0 start here, with the clock at zero. The handler below can't make them a
    // second time, because the first frame it sees is number 1.
    if (c.madeIn == 0) make();
    rig.engine().addFrameHandler(rig.owner(), [&](const FrameEvent& e) {
      if (e.frame == static_cast<std::uint64_t>(c.madeIn)) make();
    });
    rig.step(c.frames);
    EXPECT_EQ(joined(trace.ticks), c.ticks);
  }
}

// Both timers have no delay at all, so only the rule under test holds them back by a frame.
TEST(Timers, NeverFireInTheFrameTheyWereMade) {
  TestRig rig;
  TimerTrace trace;
  Timers& timers = rig.engine().timers();
  // Made in the input phase, before this frame's timers run.
  auto button = rig.display().newRect(nullptr, 0, 0, 50, 50);
  button->addTouchListener(rig.owner(), [&](const TouchEvent&) {
    timers.performWithDelay(rig.owner(), 0, trace.recorder(rig));
    return false;
  });
  // Made by another timer while the timer phase runs.
  timers.performWithDelay(rig.owner(), 0, [&](const TimerEvent&) {
    timers.performWithDelay(rig.owner(), 0, trace.recorder(rig));
  });
  rig.step(3);
  // Three frames have passed, so the press is delivered on frame 4. The timer it makes there
  // exists before that frame's timer phase and still waits for frame 5.
  rig.touch(TouchPhase::Began, 10, 10);
  rig.step(3);
  EXPECT_EQ(joined(trace.ticks), "2:1 5:1");
}

// Each round makes a new timer, so the tick number stays at 1 while the frame advances. A single
// repeating timer would give 1:1 2:2 3:3 instead.
TEST(Timers, AOneMillisecondTimerThatRearmsItselfIsAPerFrameStep) {
  TestRig rig;
  Timers& timers = rig.engine().timers();
  TimerTrace trace;
  auto record = trace.recorder(rig);
  // The lambda refers to the variable that holds it, so that variable has to live until the last
  // tick.
  TimerFn step = [&](const TimerEvent& e) {
    record(e);
    // The tick is recorded before the check, so the fifth one finds five entries and does not arm
    // another.
    if (trace.ticks.size() < 5) timers.performWithDelay(rig.owner(), 1, step);
  };
  timers.performWithDelay(rig.owner(), 1, step);
  rig.step(8);
  EXPECT_EQ(joined(trace.ticks), "1:1 2:1 3:1 4:1 5:1");
}

TEST(Timers, PulseOfTwentyOneMillisecondTicksRunsOncePerFrame) {
  // The press pulse of a button: a 1 ms timer repeated 20 times, started by the press.
  TestRig rig;
  auto button = rig.display().newRect(nullptr, 0, 0, 50, 50);
  std::vector<double> scales;
  button->addTouchListener(rig.owner(), [&](const TouchEvent&) {
    rig.engine().timers().performWithDelay(
        rig.owner(), 1,
        [&](const TimerEvent& e) {
          // The scale is computed from the tick number and not added up, so the last tick gives 1
          // + 0.01 * 20 = 1.2 whatever came before.
          button->xScale = 1 + 0.01 * e.count;
          scales.push_back(button->xScale);
        },
        20);
    return false;
  });
  rig.touch(TouchPhase::Began, 10, 10);
  rig.step();
  // The press arrives in this frame's input phase and makes the timer there, so the first of the
  // twenty ticks comes one frame later.
  EXPECT_TRUE(scales.empty());
  for (int frame = 1; frame <= 20; ++frame) {
    rig.step();
    ASSERT_EQ(scales.size(), static_cast<std::size_t>(frame)) << "one tick a frame";
  }
  // Ten more frames would show a twenty-first tick. The pending count below then proves that the
  // finished timer was taken out and is not just idle.
  rig.step(10);
  EXPECT_EQ(scales.size(), 20u);
  EXPECT_DOUBLE_EQ(button->xScale, 1.2);
  EXPECT_EQ(rig.engine().timers().pendingCount(), 0u);
}

TEST(Timers, ObeyCancelPauseResumeAndTheirOwner) {
  using Act = void (*)(Timers&, TimerId, Lifetime&, std::uint64_t frame);
  struct ControlCase {
    const char* why;
    double delay;
    int iterations;
    Act act;  ///< runs in every frame's handler phase
    int frames;
    const char* ticks;
  };
  // Handlers run after the timers of the same frame, so an action on frame 2 comes after that
  // frame's tick. In the pause case 33.3 of 100 ms have passed on frame 1 and 66.7 are left.
  // Resumed on frame 10, at 333.3 ms, the timer is due at 400 ms, on frame 12. The whole delay
  // would have led to frame 13.
  const ControlCase kControls[] = {
      {"cancel stops what is left of a repeating timer", 1, 0,
       [](Timers& t, TimerId id, Lifetime&, std::uint64_t f) {
         if (f == 2) t.cancel(id);
       },
       5, "1:1 2:2"},
      {"cancelling a fired one-shot does nothing", 1, 1,
       [](Timers& t, TimerId id, Lifetime&, std::uint64_t f) {
         if (f == 3) t.cancel(id);
       },
       5, "1:1"},
      {"pause keeps what was left of the wait and resume gives it back, not the whole delay", 100, 1,
       [](Timers& t, TimerId id, Lifetime&, std::uint64_t f) {
         if (f == 1) t.pause(id);
         if (f == 10) t.resume(id);
       },
       14, "12:1"},
      {"a paused repeating timer holds its tick count and goes on from it", 1, 0,
       [](Timers& t, TimerId id, Lifetime&, std::uint64_t f) {
         if (f == 2) t.pause(id);
         if (f == 4) t.resume(id);
       },
       6, "1:1 2:2 5:3 6:4"},
      {"resuming a timer that is not paused changes nothing", 100, 1,
       [](Timers& t, TimerId id, Lifetime&, std::uint64_t f) {
         if (f == 1) t.resume(id);
       },
       5, "3:1"},
      {"a timer whose owner is gone is dropped, not run", 1, 0,
       [](Timers&, TimerId, Lifetime& owner, std::uint64_t f) {
         if (f == 2) owner.reset();
       },
       5, "1:1 2:2"},
  };
  for (const auto& c : kControls) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    TimerTrace trace;
    // The timer has a lifetime of its own, apart from the rig's. Resetting it ends the timer but
    // leaves the frame handler that carries out the action.
    Lifetime owner = makeLifetime();
    Timers& timers = rig.engine().timers();
    const TimerId id = timers.performWithDelay(owner, c.delay, trace.recorder(rig), c.iterations);
    rig.engine().addFrameHandler(rig.owner(),
                                 [&](const FrameEvent& e) { c.act(timers, id, owner, e.frame); });
    rig.step(c.frames);
    EXPECT_EQ(joined(trace.ticks), c.ticks);
  }
}

TEST(Timers, CancellingItselfInsideItsOwnCallbackIsHarmless) {
  TestRig rig;
  Timers& timers = rig.engine().timers();
  TimerTrace trace;
  auto record = trace.recorder(rig);
  // Declared ahead of the callbacks, which capture them by reference. The ids are assigned when
  // performWithDelay returns, in time for the first tick because no timer runs before the step.
  TimerId forever, once;
  forever = timers.performWithDelay(
      rig.owner(), 1,
      [&](const TimerEvent& e) {
        record(e);
        if (e.count == 2) timers.cancel(forever);
      },
      0);
  // A one-shot that is running has no further tick to cancel. Both calls must be accepted, and
  // neither may disturb the other timer or leave an entry behind.
  once = timers.performWithDelay(rig.owner(), 1, [&](const TimerEvent&) {
    timers.cancel(once);
    timers.cancel(once);
  });
  rig.step(5);
  EXPECT_EQ(joined(trace.ticks), "1:1 2:2");
  EXPECT_FALSE(timers.isActive(forever));
  EXPECT_FALSE(timers.isActive(once));
  EXPECT_EQ(timers.pendingCount(), 0u);
}

// --- Tweens ---

TEST(Tweens, EasingMapsTimeToTheWayDone) {
  struct EaseCase {
    const char* why;
    Easing easing;
    double t, expected;
  };
  // Ease-in is t * t and ease-out is 1 - (1 - t) * (1 - t), so 0.9 gives 1 - 0.01 = 0.99. The last
  // two rows need t held between 0 and 1 first: the bare formulas would give 0.75 for 1.5 and 0.25
  // for -0.5.
  constexpr EaseCase kEase[] = {
      {"linear is the time itself", Easing::Linear, 0.25, 0.25},
      {"ease-out quad is ahead at half time", Easing::OutQuad, 0.5, 0.75},
      {"ease-out quad slows towards the end", Easing::OutQuad, 0.9, 0.99},
      {"ease-in quad is behind at half time", Easing::InQuad, 0.5, 0.25},
      {"ease-in quad starts slowly", Easing::InQuad, 0.1, 0.01},
      {"every easing starts at 0", Easing::OutQuad, 0, 0},
      {"every easing ends at 1", Easing::InQuad, 1, 1},
      {"time past the end does not overshoot", Easing::OutQuad, 1.5, 1},
      {"time before the start does not undershoot", Easing::InQuad, -0.5, 0},
  };
  for (const auto& c : kEase) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(ease(c.easing, c.t), c.expected, 1e-12);
  }
}

TEST(Tweens, FollowTheirEasingFrameByFrame) {
  struct PaceCase {
    const char* why;
    Easing easing;
    double atHalfTime;
  };
  constexpr PaceCase kPace[] = {
      {"linear moves evenly", Easing::Linear, 50},
      {"ease-out quad is three quarters there at half time", Easing::OutQuad, 75},
      {"ease-in quad is a quarter there at half time", Easing::InQuad, 25},
  };
  for (const auto& c : kPace) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    auto r = rig.display().newRect(nullptr, 0, 0, 10, 10);
    // Sets a known start, so that the easing's share of the way can be read directly from x, with
    // 100 as the end.
    r->x = 0;
    TweenTo to;
    to.time = 200;
    to.x = 100;
    to.easing = c.easing;
    rig.engine().tweens().to(rig.owner(), r, to);
    rig.step(3);  // 100 ms of 200
    EXPECT_NEAR(r->x, c.atHalfTime, 1e-9);
    rig.step(3);
    // The end is compared exactly, unlike the halfway point, because a finished tween has to leave
    // the given value itself.
    EXPECT_EQ(r->x, 100);
  }
}

TEST(Tweens, PopUpButtonFadesInAfterItsTimerAndDelay) {
  // The pop-up's button: a 10 ms timer, then a 500 ms fade-in that waits 100 ms. The pop-up opens from a
  // frame handler on frame 1, so every due time is a sum of thirds of a millisecond.
  TestRig rig;
  auto button = rig.display().newRect(nullptr, 400, 300, 100, 40);
  button->alpha = 0;
  int completions = 0;
  // Keeps the node handed to the completion, so the test can check that it is the tween's own
  // target.
  NodePtr completedWith;
  auto fadeIn = [&](const TimerEvent&) {
    TweenTo fade;
    fade.time = 500;
    fade.delay = 100;
    fade.alpha = 1;
    fade.onComplete = [&](const NodePtr& n) {
      ++completions;
      completedWith = n;
    };
    rig.engine().tweens().to(rig.owner(), button, fade);
  };
  rig.engine().addFrameHandler(rig.owner(), [&](const FrameEvent& e) {
    // Made at 33.3 ms, the timer is due at 43.3 ms and fires on frame 2, at 66.7 ms. The 100 ms
    // delay then ends at 166.7 ms, on frame 5.
    if (e.frame == 1) rig.engine().timers().performWithDelay(rig.owner(), 10, fadeIn);
  });
  rig.step(5);  // the timer fires on frame 2; the tween waits until frame 5 (100 ms later)
  EXPECT_EQ(button->alpha, 0);
  for (int frame = 6; frame <= 19; ++frame) {
    rig.step();
    // 500 ms are 15 frames, so each adds a fifteenth: frame 6 shows 1/15 and frame 19 shows 14/15.
    // Frame 20 completes the fade.
    EXPECT_NEAR(button->alpha, (frame - 5) / 15.0, 1e-9) << "frame " << frame;
  }
  EXPECT_EQ(completions, 0);
  rig.step();
  EXPECT_EQ(button->alpha, 1.0) << "opaque on its 15th frame";
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completedWith, button);
  // Further frames must neither run the completion again nor keep the tween going.
  rig.step(5);
  EXPECT_EQ(completions, 1);
}

TEST(Tweens, CaptureStartValuesWhenTheyStartNotWhenMade) {
  TestRig rig;
  auto r = rig.display().newRect(nullptr, 0, 0, 10, 10);
  r->x = 0;
  TweenTo to;
  to.delay = 100;
  to.time = 100;
  to.x = 100;
  rig.engine().tweens().to(rig.owner(), r, to);
  rig.step(2);
  r->x = 50;  // moved while the tween waits
  // Frame 3 is at exactly 100 ms, where the delay ends with no progress yet. Had the start been
  // captured when the tween was made, x would jump back to 0 here.
  rig.step(1);
  EXPECT_EQ(r->x, 50) << "the tween starts from where the object is when its delay is over";
  rig.step(1);
  // One frame is a third of the 100 ms, applied to the remaining way from 50 to 100, which gives
  // about 66.67.
  EXPECT_NEAR(r->x, 50 + 50 / 3.0, 1e-9);
}

TEST(Tweens, LandExactlyOnEveryPropertyTheyWereGiven) {
  TestRig rig;
  auto r = rig.display().newRect(nullptr, 0, 0, 10, 10);
  r->y = 7;
  TweenTo to;
  // The tween ends between frame 2, at 66.7 ms, and frame 3, at 100 ms. The last update is
  // therefore past the end and must neither overshoot nor stop short.
  to.time = 70;  // not a whole number of frames
  to.alpha = 0.3;
  to.x = 0.1;
  to.xScale = 2.7;
  to.yScale = -1.1;
  to.rotation = 33.3;
  to.easing = Easing::OutQuad;
  rig.engine().tweens().to(rig.owner(), r, to);
  rig.step(3);
  // Exact comparison is intended. Values such as 0.3 and 0.1 can pick up rounding when computed as
  // start plus difference, so the tween has to finish on the number it was given.
  EXPECT_EQ(r->alpha, 0.3);
  EXPECT_EQ(r->x, 0.1);
  EXPECT_EQ(r->xScale, 2.7);
  EXPECT_EQ(r->yScale, -1.1);
  EXPECT_EQ(r->rotation, 33.3);
  EXPECT_EQ(r->y, 7) << "a property the tween was not given stays as it is";
  EXPECT_EQ(rig.engine().tweens().activeCount(), 0u);
}

// Whatever ends the tween after three frames, it must not complete, must no longer count as active
// and must not write to its target again.
TEST(Tweens, EndSilentlyWhenCancelledOrTheirTargetOrOwnerIsGone) {
  struct EndCase {
    const char* why;
    void (*act)(Tweens&, TweenId, NodePtr& target, GroupPtr& parent, Lifetime& owner);
    // When true, the target is made outside the display, so the test's own pointer is its one
    // owner and resetting it frees the node. This works only if the tween doesn't keep its target
    // alive.
    bool outsideTheList = false;
  };
  const EndCase kEnds[] = {
      {"cancel stops it where it is",
       [](Tweens& t, TweenId id, NodePtr&, GroupPtr&, Lifetime&) { t.cancel(id); }},
      {"a removed target ends it",
       [](Tweens&, TweenId, NodePtr& n, GroupPtr&, Lifetime&) { n->removeSelf(); }},
      {"a target removed with its group ends it",
       [](Tweens&, TweenId, NodePtr&, GroupPtr& g, Lifetime&) { g->removeSelf(); }},
      {"a target freed without ever being removed ends it",
       [](Tweens&, TweenId, NodePtr& n, GroupPtr&, Lifetime&) { n.reset(); }, true},
      {"an owner that is gone drops it",
       [](Tweens&, TweenId, NodePtr&, GroupPtr&, Lifetime& o) { o.reset(); }},
  };
  for (const auto& c : kEnds) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    GroupPtr parent = rig.display().newGroup();
    NodePtr target = c.outsideTheList ? std::make_shared<Rect>(std::weak_ptr<DisplayContext>(), 10, 10)
                                      : NodePtr(rig.display().newRect(parent, 0, 0, 10, 10));
    // Lets the test look at the target afterwards without prolonging its life, which would spoil
    // the case where it is freed.
    std::weak_ptr<Node> watch = target;
    Lifetime owner = makeLifetime();
    bool completed = false;
    TweenTo to;
    to.time = 300;
    to.x = 1000;
    to.onComplete = [&](const NodePtr&) { completed = true; };
    Tweens& tweens = rig.engine().tweens();
    const TweenId id = tweens.to(owner, target, to);
    rig.step(3);
    // Read before the action, because one of the actions leaves target null.
    const double reached = target->x;
    c.act(tweens, id, target, parent, owner);
    // With the three frames before, this makes 13, well past the 9 frames that 300 ms take. A
    // tween that had survived would have completed by now.
    rig.step(10);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tweens.isActive(id));
    EXPECT_EQ(tweens.activeCount(), 0u);
    // A freed target has nothing left to compare. In the other cases the test still holds the
    // node, even after its removal from the display.
    if (auto still = watch.lock()) {
      EXPECT_EQ(still->x, reached) << "nothing is written after the end";
    }
  }
}

TEST(Tweens, RefuseATargetAlreadyRemoved) {
  TestRig rig;
  auto r = rig.display().newRect(nullptr, 0, 0, 10, 10);
  r->removeSelf();
  TweenTo to;
  to.x = 100;
  const TweenId id = rig.engine().tweens().to(rig.owner(), r, to);
  // A refused tween is reported by an id that converts to false, and the thirty frames after it
  // show that nothing was started all the same.
  EXPECT_FALSE(id);
  rig.step(30);
  EXPECT_NE(r->x, 100);
}

// --- Frame handlers ---

TEST(FrameHandlers, RunInRegistrationOrderAndChangesDuringDispatchTakeEffectAsPromised) {
  TestRig rig;
  Engine& engine = rig.engine();
  Lines calls;
  // Filled in after the first handler is registered, but before any step, so that handler can
  // capture it by reference and use it on frame 1.
  HandlerId third;
  auto logger = [&](const char* name) {
    return [&calls, name](const FrameEvent& e) { calls.push_back(std::to_string(e.frame) + name); };
  };
  // Registered first, so on frame 1 it runs ahead of both others and can remove "c" before its
  // turn. "d" joins the end of the list and has to wait for frame 2.
  engine.addFrameHandler(rig.owner(), [&](const FrameEvent& e) {
    calls.push_back(std::to_string(e.frame) + "a");
    if (e.frame == 1) {
      engine.addFrameHandler(rig.owner(), logger("d"));  // first runs next frame
      engine.removeFrameHandler(third);                  // not called again, even later in this dispatch
    }
  });
  engine.addFrameHandler(rig.owner(), logger("b"));
  third = engine.addFrameHandler(rig.owner(), logger("c"));
  rig.step(2);
  EXPECT_EQ(joined(calls), "1a 1b 2a 2b 2d");
  // The three left are "a", "b" and "d". The removed "c" must no longer be counted.
  EXPECT_EQ(engine.frameHandlerCount(), 3u);
}

TEST(FrameHandlers, MayRemoveThemselves) {
  TestRig rig;
  Engine& engine = rig.engine();
  int calls = 0;
  HandlerId once;
  once = engine.addFrameHandler(rig.owner(), [&](const FrameEvent&) {
    ++calls;
    // The handler is removed while its own function is still running, so what the function
    // captured has to stay valid until it returns. The second call finds nothing to remove and
    // says so.
    EXPECT_TRUE(engine.removeFrameHandler(once));
    EXPECT_FALSE(engine.removeFrameHandler(once));
  });
  rig.step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(engine.frameHandlerCount(), 0u);
}

TEST(FrameHandlers, RunOncePerRegistrationOfTheSameFunction) {
  // The card list registers its scroll step once per card: ten cards, ten steps a frame.
  TestRig rig;
  Engine& engine = rig.engine();
  auto list = rig.display().newGroup();
  // One function object is registered several times. Every registration gets its own id and its
  // own call, with no merging of equal handlers.
  const FrameFn scroll = [&](const FrameEvent&) { list->x -= 1; };
  std::vector<HandlerId> ids;
  for (int card = 0; card < 10; ++card) ids.push_back(engine.addFrameHandler(rig.owner(), scroll));
  rig.step(10);
  EXPECT_EQ(list->x, -100);
  engine.removeFrameHandler(ids[3]);
  rig.step();
  // Ten handlers over ten frames moved the list by 100. The nine left add 9 more in this frame.
  EXPECT_EQ(list->x, -109) << "removing one registration leaves the other nine";
}

TEST(FrameHandlers, AreDroppedWhenTheirOwnerIsGone) {
  TestRig rig;
  int calls = 0;
  Lifetime owner = makeLifetime();
  rig.engine().addFrameHandler(owner, [&](const FrameEvent&) { ++calls; });
  rig.step(2);
  owner.reset();
  rig.step(2);
  EXPECT_EQ(calls, 2);
  // The handler of a dead owner must be taken out of the list, not just passed over on each frame.
  EXPECT_EQ(rig.engine().frameHandlerCount(), 0u);
}

// --- Lifetimes ---

TEST(Lifetimes, EveryKindOfCallbackMayTearDownItsOwnerFromInside) {
  using Body = std::function<void()>;
  struct ArmCase {
    const char* why;
    // Arms one kind of callback for the given owner. The body is copied into each callback,
    // because the parameter is gone once this function returns.
    void (*arm)(TestRig&, Owner, Body);
  };
  const ArmCase kArms[] = {
      {"a frame handler", [](TestRig& rig, Owner o,
                             Body b) { rig.engine().addFrameHandler(o, [b](const FrameEvent&) { b(); }); }},
      {"a timer",
       [](TestRig& rig, Owner o, Body b) {
         // Iterations 0 make the timer repeat, so the owner's end is what has to stop it after the
         // first tick.
         rig.engine().timers().performWithDelay(
             o, 1, [b](const TimerEvent&) { b(); }, 0);
       }},
      {"a tween's completion",
       [](TestRig& rig, Owner o, Body b) {
         TweenTo to;
         to.time = 1;
         to.x = 5;
         to.onComplete = [b](const NodePtr&) { b(); };
         rig.engine().tweens().to(o, rig.display().newRect(nullptr, 0, 0, 10, 10), to);
       }},
      {"an object's touch listener",
       [](TestRig& rig, Owner o, Body b) {
         rig.display().newRect(nullptr, 0, 0, 100, 100)->addTouchListener(o, [b](const TouchEvent&) {
           b();
           return false;
         });
       }},
      {"a stage-wide touch listener",
       [](TestRig& rig, Owner o, Body b) {
         rig.engine().input().addTouchListener(o, [b](const TouchEvent&) {
           b();
           return false;
         });
       }},
      {"a tap listener",
       [](TestRig& rig, Owner o, Body b) {
         rig.display().newRect(nullptr, 0, 0, 100, 100)->addTapListener(o, [b](const TapEvent&) {
           b();
           return false;
         });
       }},
      {"a sprite listener",
       [](TestRig& rig, Owner o, Body b) {
         rig.writePicture("two.png", 20, 10, 0xFFFF0000);
         auto set = rig.display().newSpriteSet(
             rig.display().newImageSheet(
                 "two.png", {{"a", 0, 0, 10, 10, 0, 0, 10, 10}, {"b", 0, 0, 10, 10, 10, 0, 10, 10}}),
             1, 2);
         auto sprite = rig.display().newSprite(nullptr, set);
         sprite->addSpriteListener(o, [b](const SpriteEvent&) { b(); });
         sprite->play();
       }},
      {"a completion", [](TestRig& rig, Owner o, Body b) { rig.engine().post(o, b); }},
  };
  struct Scene {
    Lines* log = nullptr;
    // Records the moment of the actual release. The log is declared before the scene in the test
    // and so outlives it.
    ~Scene() { log->push_back("scene freed"); }
  };
  for (const auto& c : kArms) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    Lines log;
    auto scene = std::make_shared<Scene>();
    scene->log = &log;
    c.arm(rig, scene, [&] {
      // Taken before the reset, as the shared pointer is empty afterwards. The bare pointer stays
      // usable because the caller has to hold the owner for as long as the callback runs.
      Scene* raw = scene.get();
      // A second call, such as for the Ended touch after the Began one, finds the scene gone and
      // adds nothing to the log.
      if (!raw) return;
      scene.reset();  // the last strong reference: the scene tears itself down
      raw->log->push_back("the callback still holds its scene");
    });
    // Began and Ended on the same spot make up a tap as well as two touches, so one sequence
    // serves all the listener cases. The others need nothing but the steps.
    rig.touch(TouchPhase::Began, 50, 50);
    rig.touch(TouchPhase::Ended, 50, 50);
    rig.step(3);
    EXPECT_EQ(joined(log), "the callback still holds its scene scene freed");
  }
}

// --- Completions ---

TEST(Completions, RunInTheCompletionPhaseOfThisFrameOrTheNextAndOnlyForALiveOwner) {
  TestRig rig;
  Engine& engine = rig.engine();
  Lines calls;
  Lifetime gone = makeLifetime();
  engine.addFrameHandler(rig.owner(), [&](const FrameEvent& e) {
    if (e.frame != 1) return;
    engine.post(rig.owner(), [&] {
      calls.push_back(std::to_string(engine.frame()) + " posted before the phase");
      // Posted while the completions are running, this one is left for the next frame. A
      // completion that keeps posting therefore can't hold up the frame it is in.
      engine.post(rig.owner(),
                  [&] { calls.push_back(std::to_string(engine.frame()) + " posted during the phase"); });
    });
    engine.post(gone, [&] { calls.push_back("owner gone"); });
    // The owner is still alive when the completion is posted and ends right after, so the check
    // has to be made when the completion is due to run.
    gone.reset();
  });
  rig.step(3);
  EXPECT_EQ(joined(calls), "1 posted before the phase 2 posted during the phase");
}

// --- Retiring ---

TEST(Retiring, WhatIsRetiredOutlivesTheFrameItIsInAndNothingMore) {
  struct Held {
    Lines* log = nullptr;
    std::string name;
    // Runs as part of the release, so a case can retire another object while the engine is letting
    // go of this one.
    std::function<void()> alSoltar;
    ~Held() {
      log->push_back(name + " freed");
      if (alSoltar) alSoltar();
    }
  };
  enum class Como { EntreFrames, EnUnHandler, AlSoltarOtro };
  struct RetireCase {
    const char* why;
    Como como;
    const char* expected;  ///< each frame: "handler" (phase 4), "completion" (6), "draw" (7), then "over"
  };
  // In the last case "held" is released at the end of frame 1 and retires "heir" during that
  // release. "heir" must not go in the same sweep: it stays through frame 2 and is freed at its
  // end, before "over".
  const RetireCase kCases[] = {
      {"retired by a handler: it outlives the handler, the completions and the drawing, not the frame",
       Como::EnUnHandler, "handler completion draw held freed over handler completion draw over"},
      {"retired between frames: it sees the next frame out", Como::EntreFrames,
       "handler completion draw held freed over handler completion draw over"},
      {"retired by the release of another: it sees the frame after out", Como::AlSoltarOtro,
       "handler completion draw held freed over handler completion draw heir freed over"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    Engine& engine = rig.engine();
    engine.setDrawing(true);
    Lines log;
    auto held = std::make_shared<Held>();
    held->log = &log;
    held->name = "held";
    if (c.como == Como::AlSoltarOtro)
      held->alSoltar = [&] {
        auto heir = std::make_shared<Held>();
        heir->log = &log;
        heir->name = "heir";
        engine.retire(std::move(heir));
      };
    // The exchange hands over the test's reference and leaves held null, so the engine's is the
    // last one and the handler below does not retire it again.
    if (c.como == Como::EntreFrames) engine.retire(std::exchange(held, nullptr));
    engine.addFrameHandler(rig.owner(), [&](const FrameEvent&) {
      if (held) engine.retire(std::exchange(held, nullptr));  // the engine's is the last reference
      log.emplace_back("handler");
      engine.post(rig.owner(), [&] { log.emplace_back("completion"); });
    });
    rig.stage()->insert(std::make_shared<DrawProbe>([&] { log.emplace_back("draw"); }));
    for (int i = 0; i < 2; ++i) {
      rig.step();
      // Written after step() returns. A release logged before this word therefore happened inside
      // the frame, after its drawing.
      log.emplace_back("over");
    }
    EXPECT_EQ(joined(log), c.expected);
  }
}

}  // namespace

TEST(Timers, AfterAStalledClockTheMissedTicksAreDroppedNotRunFrameAfterFrame) {
  // A window's clock is real time: a dragged window or a slow disk can hold one frame for seconds.
  FrameTime time;
  // The timers read the clock through the object given here, as update() takes no time. It has to
  // outlive them and be set before each update.
  Timers timers(time);
  Lifetime owner = makeLifetime();
  std::vector<std::uint64_t> fired;
  // After the tick at 6000 ms the next one is due at 7000. Frames 3 to 11 cover 6100 to 6900 ms
  // and stay silent, and frame 12 ticks. If missed ticks were kept, those due from 3000 ms on
  // would fire one after another on the frames following the late one.
  timers.performWithDelay(
      owner, 1000, [&](const TimerEvent&) { fired.push_back(time.frame); }, 0);
  auto frameAt = [&](double ms) {
    ++time.frame;
    time.now = ms;
    timers.update();
  };
  frameAt(1000);  // on time
  frameAt(6000);  // five seconds late: one tick, not five
  for (int i = 1; i <= 9; ++i) frameAt(6000 + i * 100.0);
  frameAt(7000);  // one second after the late tick
  EXPECT_EQ(fired, (std::vector<std::uint64_t>{1, 2, 12}));
}

// Two engines are built one after the other with the same seed and must draw the same numbers.
// Zero has to act as a seed like any other, not as a request for a changing one.
TEST(FrameLoop, EverySeedRepeatsItsRandomNumbersZeroIncluded) {
  for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{42}}) {
    SCOPED_TRACE(seed);
    std::vector<int> draws[2];
    for (auto& d : draws) {
      // Declared before the engine under test, so the folder named in the options is still there
      // when that engine is destroyed.
      testing_rig::TestRig folder;  // only for its temporary folder
      EngineOptions o;
      o.assetRoot = folder.assets();
      o.dataDir = folder.assets() + "/documents";
      o.echoLog = false;
      o.seed = seed;
      Engine engine(makeHeadlessBackend(), o);
      // Eight draws from a million values make a chance match between two unrelated sequences
      // practically impossible.
      for (int i = 0; i < 8; ++i) d.push_back(engine.system().random(1, 1000000));
    }
    EXPECT_EQ(draws[0], draws[1]);
  }
}
