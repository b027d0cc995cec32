// Touch and tap dispatch in the input phase: hit-testing through transformed groups, who is asked and in
// which order, stopping, focus, multitouch and taps.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestRig.hpp"

namespace {

using namespace platform;
using testing_rig::TestRig;
using Lines = std::vector<std::string>;

constexpr auto kBegan = TouchPhase::Began;
constexpr auto kMoved = TouchPhase::Moved;
constexpr auto kEnded = TouchPhase::Ended;

/// A "front" card over a "back" card of the same box (100, 100, 100 x 100), both listened to.
RectPtr frontOverBack(TestRig& rig) {
  // Both cards go straight on the stage, where the later one lies in front. The front card is
  // returned so that a case can hide it or change it and see whether the back one gets the touch.
  rig.logTouches(rig.display().newRect(nullptr, 100, 100, 100, 100), "back");
  auto front = rig.display().newRect(nullptr, 100, 100, 100, 100);
  rig.logTouches(front, "front");
  return front;
}

/// A listened-to 100 x 20 "bar" at the origin of a group at (400, 300), returned for turning and scaling.
GroupPtr groupWithBar(TestRig& rig) {
  auto g = rig.display().newGroup();
  // Unturned and unscaled, the bar covers x 400 to 500 and y 300 to 320 on the stage, so (450,
  // 310) lies inside it.
  rig.logTouches(rig.display().newRect(g, 0, 0, 100, 20), "bar");
  g->x = 400;
  g->y = 300;
  return g;
}

TEST(Touch, HitTestingFindsTheFrontmostObjectWithAListenerUnderThePoint) {
  struct HitCase {
    const char* why;
    Point at;  ///< where the finger comes down
    Lines events;
    // A plain function pointer, so the builders capture nothing and work only on the rig they are
    // given.
    void (*build)(TestRig&);
  };
  // Two points worked out: (390, 350) is (-10, 50) from the group's origin, and undoing the
  // quarter turn gives (50, 10), inside the 100 x 20 bar. In the group scaled by 2, (590, 330) is
  // (190, 30) from the origin, halved to (95, 15), also inside; unscaled, the bar would end at
  // 500.
  const HitCase kHits[] = {
      {"only the frontmost hit object is the target, not everything under the point",
       {150, 150},
       {"began front"},
       [](TestRig& rig) { frontOverBack(rig); }},
      {"an object without a listener never blocks the one behind it",
       {150, 150},
       {"began card"},
       [](TestRig& rig) {
         rig.logTouches(rig.display().newRect(nullptr, 100, 100, 100, 100), "card");
         // Covers the whole screen in front of the card, but has no listener.
         rig.display().newRect(nullptr, 0, 0, 960, 640);
       }},
      {"a hidden object is not hit",
       {150, 150},
       {"began back"},
       [](TestRig& rig) { frontOverBack(rig)->isVisible = false; }},
      {"an object at alpha 0 is not hit",
       {150, 150},
       {"began back"},
       [](TestRig& rig) { frontOverBack(rig)->alpha = 0; }},
      {"an object at alpha 0.01 is hit",
       {150, 150},
       {"began front"},
       [](TestRig& rig) { frontOverBack(rig)->alpha = 0.01; }},
      {"a rectangle whose fill is fully transparent is hit",
       {150, 150},
       {"began front"},
       [](TestRig& rig) { frontOverBack(rig)->setFillColor(255, 255, 255, 0); }},
      {"a hidden group hides its children",
       {450, 310},
       {},
       [](TestRig& rig) { groupWithBar(rig)->isVisible = false; }},
      {"a group at alpha 0 hides its children",
       {450, 310},
       {},
       [](TestRig& rig) { groupWithBar(rig)->alpha = 0; }},
      // Turned a quarter, the bar hangs down from (400, 300), to its left.
      {"the point is carried through a turned group: hit where the object is drawn",
       {390, 350},
       {"began bar"},
       [](TestRig& rig) { groupWithBar(rig)->rotation = 90; }},
      {"the point is carried through a turned group: no hit where the object would be unturned",
       {450, 310},
       {},
       [](TestRig& rig) { groupWithBar(rig)->rotation = 90; }},
      {"the point is carried through a scaled group",
       {590, 330},
       {"began bar"},
       [](TestRig& rig) {
         auto g = groupWithBar(rig);
         g->xScale = g->yScale = 2;
       }},
      {"a group is hit through its children's own boxes, not its bounding box",
       {75, 25},
       {},
       [](TestRig& rig) {
         auto g = rig.display().newGroup();
         rig.display().newRect(g, 0, 0, 50, 50);
         // The children cover x 0 to 50 and 100 to 150, so the touch at 75 falls in the gap
         // although the group's bounding box spans it.
         rig.display().newRect(g, 100, 0, 50, 50);
         rig.logTouches(g, "group");
       }},
      {"a group with a listener is hit through a child without one",
       {25, 25},
       {"began group"},
       [](TestRig& rig) {
         auto g = rig.display().newGroup();
         rig.display().newRect(g, 0, 0, 50, 50);
         // The child has no listener, but being hit it makes its group the one that is asked.
         rig.logTouches(g, "group");
       }},
      {"an object after a group is in front of the group's children",
       {75, 75},
       {"began later"},
       [](TestRig& rig) {
         auto g = rig.display().newGroup();
         rig.logTouches(rig.display().newRect(g, 0, 0, 100, 100), "inner");
         // The two overlap between 50 and 100, and the touch at (75, 75) is in both. Drawing order
         // decides, not how deep an object sits in the tree.
         rig.logTouches(rig.display().newRect(nullptr, 50, 50, 100, 100), "later");
       }},
      {"a group's last child is its frontmost",
       {75, 75},
       {"began last"},
       [](TestRig& rig) {
         auto g = rig.display().newGroup();
         rig.logTouches(rig.display().newRect(g, 0, 0, 100, 100), "first");
         rig.logTouches(rig.display().newRect(g, 50, 50, 100, 100), "last");
         // A later object on the stage that is not under the point must not affect the result.
         rig.display().newRect(nullptr, 500, 500, 10, 10);
       }},
  };
  for (const auto& c : kHits) {
    SCOPED_TRACE(c.why);
    // A new rig for each case, so no scene or logged event is carried over.
    TestRig rig;
    c.build(rig);
    rig.touch(kBegan, c.at.x, c.at.y);
    // The touch is only queued until a frame runs, so the log has to be read after the step.
    rig.step();
    EXPECT_EQ(rig.events, c.events);
  }
}

// A listener that returns true ends the event there; false passes it on to the next ancestor with
// a listener.
TEST(Touch, TheTargetIsAskedFirstThenItsAncestorsThenTheStageUntilOneStopsIt) {
  struct StopCase {
    const char* why;
    bool cardStops, listStops;
    Lines events;
  };
  const StopCase kStops[] = {
      {"no one stops: card, then its list, then the stage",
       false,
       false,
       {"began card", "began list", "began stage"}},
      {"the card stops it before its list", true, false, {"began card"}},
      {"the list stops it before the stage", false, true, {"began card", "began list"}},
  };
  for (const auto& c : kStops) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    auto screen = rig.display().newGroup();
    auto list = rig.display().newGroup(screen);  // between them, a group without a listener
    // The row has no listener either, so the walk up from the card has to pass over it to reach
    // the list.
    auto row = rig.display().newGroup(list);
    auto card = rig.display().newRect(row, 100, 100, 100, 100);
    rig.logTouches(list, "list", c.listStops);
    rig.logTouches(card, "card", c.cardStops);
    // Stage-wide listeners belong to no object and come after the whole chain of ancestors.
    rig.logStageTouches();
    rig.touch(kBegan, 150, 150);
    rig.step();
    EXPECT_EQ(rig.events, c.events);
  }
}

TEST(Touch, ACardInATurnedListUnderAnInvisibleCatcherReachesTheCardThenTheList) {
  // The level cards: a list turned -20 degrees, a huge nearly transparent catcher above the cards
  // (no listener of its own) so that a drag anywhere scrolls the list.
  TestRig rig;
  Display& d = rig.display();
  auto list = d.newGroup();
  std::vector<RectPtr> cards;
  // The cards start at x 100, 360 and 620 and are 220 wide, which leaves gaps of 40 between them.
  for (int i = 0; i < 3; ++i) {
    cards.push_back(d.newRect(list, 100 + 260.0 * i, 180, 220, 300));
    rig.logTouches(cards.back(), "card" + std::to_string(i + 1));
  }
  auto catcher = d.newRect(list, -3000, -3000, 7000, 7000);
  // Low enough to be practically invisible, but not 0, since an object at alpha 0 is not hit.
  catcher->alpha = 0.01;
  rig.logTouches(list, "list");
  list->setReferencePoint(RefPoint::Center);
  list->rotation = -20;

  // Near the card's lower-left corner: a point that the unturned card would not cover.
  const Point onCard2 = cards[1]->worldMatrix().apply({20, 280});
  // The point is given in the card's own coordinates and carried to the stage by its world matrix,
  // so the test does not depend on where the turn puts the card.
  rig.touch(kBegan, onCard2.x, onCard2.y);
  rig.step();
  EXPECT_EQ(rig.events, (Lines{"began card2", "began list"}));

  rig.events.clear();
  rig.touch(kEnded, onCard2.x, onCard2.y);
  // The end is queued before the new touch in the same frame. The order matters: with multitouch
  // off, a touch that began while another was down would be ignored.
  rig.touch(kBegan, 5, 630);
  rig.step();
  // The second touch hits only the catcher, which has no listener, so its parent, the list, is the
  // first to be asked.
  EXPECT_EQ(rig.events, (Lines{"ended card2", "ended list", "began list"}))
      << "between cards the catcher lets the list "
         "have the touch";
}

TEST(Touch, EventsCarryTheirPhasePositionStartAndTarget) {
  TestRig rig;
  auto card = rig.display().newRect(nullptr, 0, 0, 300, 300);
  Lines seen;
  auto describe = [&seen](const char* who, const TouchEvent& e) {
    seen.push_back(std::string(who) + " " + std::string(phaseName(e.phase)) + " id " + std::to_string(e.id) +
                   " at " + std::to_string(int(e.x)) + "," + std::to_string(int(e.y)) + " from " +
                   std::to_string(int(e.xStart)) + "," + std::to_string(int(e.yStart)));
  };
  // The listeners compare the event's target with this pointer. It is the card for both of them,
  // since the stage hears about the object hit and not about itself.
  auto probe = card;
  card->addTouchListener(rig.owner(), [&](const TouchEvent& e) {
    describe("card", e);
    EXPECT_EQ(e.target, probe);
    // False lets the event go on, otherwise the stage's listener below would not run.
    return false;
  });
  rig.engine().input().addTouchListener(rig.owner(), [&](const TouchEvent& e) {
    EXPECT_EQ(e.target, probe) << "the stage's listeners learn what was hit";
    return false;
  });
  rig.touch(kBegan, 10, 20, 7);
  rig.step();
  rig.touch(kMoved, 40, 60, 7);
  // Without a beginning there is no start position or target to report, so neither this move nor
  // the end sent below adds a line to the log.
  rig.touch(kMoved, 90, 80, 3);  // a finger that never began
  rig.step();
  rig.touch(kEnded, 50, 70, 7);
  rig.touch(kEnded, 90, 80, 3);
  rig.step();
  // The position follows the finger while the start stays at 10,20 through all three phases.
  EXPECT_EQ(seen, (Lines{"card began id 7 at 10,20 from 10,20", "card moved id 7 at 40,60 from 10,20",
                         "card ended id 7 at 50,70 from 10,20"}));
}

// The finger begins on the slider and moves over the other object, so the hit test and the focus
// disagree about the move and the end. The first two events are alike in both cases; the end shows
// who holds the touch.
TEST(Touch, FocusKeepsATouchOnOneObjectUntilItEndsOrIsLetGo) {
  struct FocusCase {
    const char* why;
    bool letGo;  ///< the slider gives the focus back when the finger moves
    Lines events;
  };
  const FocusCase kFocus[] = {
      {"with focus the slider gets the whole touch, wherever the finger goes",
       false,
       {"began slider", "moved slider", "ended slider", "began other"}},
      {"once let go, the touch is hit-tested again",
       true,
       {"began slider", "moved slider", "ended other", "began other"}},
  };
  for (const auto& c : kFocus) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    Input& input = rig.engine().input();
    auto slider = rig.display().newRect(nullptr, 100, 100, 50, 50);
    auto other = rig.display().newRect(nullptr, 400, 100, 50, 50);
    rig.logTouches(other, "other");
    slider->addTouchListener(rig.owner(), [&](const TouchEvent& e) {
      rig.events.push_back(std::string(phaseName(e.phase)) + " slider");
      // Focus is given per touch id, so it binds this finger and not the input as a whole.
      if (e.phase == kBegan) input.setFocus(slider, e.id);
      // The move that lets go still reaches the slider, because it was sent there before the focus
      // was cleared; the release takes effect from the next event.
      if (e.phase == kMoved && c.letGo) input.setFocus(nullptr, e.id);
      return false;
    });
    rig.touch(kBegan, 120, 120);
    rig.step();
    rig.touch(kMoved, 420, 120);
    rig.step();
    rig.touch(kEnded, 420, 120);
    rig.step();
    // The slider never lets go in the first case, yet this new touch with the same id goes to the
    // other object.
    rig.touch(kBegan, 420, 120);  // the focus went with the touch that ended
    rig.step();
    EXPECT_EQ(rig.events, c.events);
  }
}

// A finger ignored at its beginning stays ignored until it is lifted; it is not picked up halfway
// once the first one ends.
TEST(Touch, WithMultitouchOffASecondFingerIsIgnoredWhileOneIsDown) {
  struct FingerCase {
    const char* why;
    bool multitouch;
    Lines events;
  };
  const FingerCase kFingers[] = {
      {"off: the second finger is ignored, its moves and its end too",
       false,
       {"began left", "ended left", "began right"}},
      {"on: both fingers are followed",
       true,
       {"began left", "began right", "moved right", "ended right", "ended left", "began right"}},
  };
  for (const auto& c : kFingers) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    if (c.multitouch) rig.engine().input().setMultitouch(true);  // off from the start
    rig.logTouches(rig.display().newRect(nullptr, 0, 0, 100, 100), "left");
    rig.logTouches(rig.display().newRect(nullptr, 500, 0, 100, 100), "right");
    rig.touch(kBegan, 50, 50, 1);
    rig.step();
    rig.touch(kBegan, 550, 50, 2);
    rig.step();
    rig.touch(kMoved, 560, 50, 2);
    rig.step();
    // Finger 2 ends before finger 1 in the same frame. With multitouch off, only the end of finger
    // 1 is reported, and it clears the way for the next touch.
    rig.touch(kEnded, 560, 50, 2);
    rig.touch(kEnded, 50, 50, 1);
    rig.step();
    rig.touch(kBegan, 550, 50, 2);  // once no finger is down, a new one is followed
    rig.step();
    EXPECT_EQ(rig.events, c.events);
  }
}

TEST(Taps, ATouchThatEndsCloseToItsStartAndSoonAlsoTaps) {
  struct TapCase {
    const char* why;
    // How far the finger has drifted from its start when it is lifted, on each axis.
    double dx, dy;
    int heldFrames;
    bool tapped;
  };
  // The drift is measured in a straight line: (6, 8) is exactly 10 px and taps, (7, 8) is about
  // 10.6 and does not. Time is counted in frames of a thirtieth of a second: 15 frames are 500 ms,
  // 16 are about 533. Both limits are inclusive.
  constexpr TapCase kTaps[] = {
      {"a touch that begins and ends in one frame taps", 0, 0, 0, true},
      {"a still touch taps", 0, 0, 1, true},
      {"drifting 10 px still taps", 6, 8, 1, true},
      {"drifting more than 10 px does not", 7, 8, 1, false},
      {"held 500 ms still taps", 0, 0, 15, true},
      {"held longer is a press, not a tap", 0, 0, 16, false},
  };
  for (const auto& c : kTaps) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    auto card = rig.display().newRect(nullptr, 100, 100, 100, 100);
    rig.logTaps(card, "card");
    rig.touch(kBegan, 150, 150);
    // With 0 no frame runs here, so the beginning and the end are handled in the same one.
    rig.step(c.heldFrames);
    rig.touch(kEnded, 150 + c.dx, 150 + c.dy);
    rig.step();
    EXPECT_EQ(rig.events, c.tapped ? Lines{"tap card"} : Lines{});
  }
}

TEST(Taps, InjectedTapsReachTheHitObjectThenItsAncestorsUntilOneStopsIt) {
  TestRig rig;
  auto list = rig.display().newGroup();
  auto card = rig.display().newRect(list, 100, 100, 100, 100);
  // Created last and with the card's box, so it is the frontmost object at the point. The tap
  // still reaches the card, because only objects with a tap listener count for taps.
  auto blocker = rig.display().newRect(nullptr, 100, 100, 100, 100);
  rig.logTouches(blocker, "blocker");  // a touch listener does not take taps
  rig.logTaps(card, "card");
  // The list stops the tap, so the stage does not hear the first one.
  rig.logTaps(list, "list", true);
  rig.engine().input().addTapListener(rig.owner(), [&](const TapEvent&) {
    rig.events.push_back("tap stage");
    return false;
  });
  rig.tap(150, 150);
  rig.step();
  // Nothing lies under this point, so no object is asked and the tap goes straight to the stage's
  // listener: that is the one "tap stage" in the log.
  rig.tap(700, 500);
  rig.step();
  EXPECT_EQ(rig.events, (Lines{"tap card", "tap list", "tap stage"}));
}

// The listener is added while the event is still on its way to the place where it is added. It
// must be left out of that event and heard from the next one on, whether or not the ancestor
// already had listeners.
TEST(Touch, AListenerAddedDuringAnEventFirstHearsTheNextOne) {
  enum class Where { Stage, ListenedAncestor, QuietAncestor };
  struct AddCase {
    const char* why;
    bool taps;
    Where where;
    Lines events;  ///< over two events on the card, the first of which adds the "new" listener
  };
  const AddCase kAdds[] = {
      {"a stage-wide touch listener added by an object's listener",
       false,
       Where::Stage,
       {"card 1", "card 2", "new 2"}},
      {"a touch listener added to an ancestor that already listens",
       false,
       Where::ListenedAncestor,
       {"card 1", "list 1", "card 2", "list 2", "new 2"}},
      {"a touch listener added to an ancestor that did not listen",
       false,
       Where::QuietAncestor,
       {"card 1", "card 2", "new 2"}},
      {"a stage-wide tap listener added by an object's listener",
       true,
       Where::Stage,
       {"card 1", "card 2", "new 2"}},
      {"a tap listener added to an ancestor that already listens",
       true,
       Where::ListenedAncestor,
       {"card 1", "list 1", "card 2", "list 2", "new 2"}},
      {"a tap listener added to an ancestor that did not listen",
       true,
       Where::QuietAncestor,
       {"card 1", "card 2", "new 2"}},
  };
  for (const auto& c : kAdds) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    auto screen = rig.display().newGroup();
    auto list = rig.display().newGroup(screen);
    auto card = rig.display().newRect(list, 100, 100, 100, 100);
    // Shared by reference with every logging listener, so each line carries the number of the
    // event it was heard in.
    int event = 0;
    // A touch or a tap listener, as the case says, on `node` or (no node) stage-wide.
    auto listen = [&](const NodePtr& node, std::function<bool()> fn) {
      Input& input = rig.engine().input();
      if (c.taps) {
        // Wraps the argument-free function in the signature that taps need. It is captured by copy
        // because the listener outlives this call.
        auto tap = [fn](const TapEvent&) { return fn(); };
        node ? node->addTapListener(rig.owner(), tap) : input.addTapListener(rig.owner(), tap);
      } else {
        auto touch = [fn](const TouchEvent&) { return fn(); };
        node ? node->addTouchListener(rig.owner(), touch) : input.addTouchListener(rig.owner(), touch);
      }
    };
    auto logAs = [&](const std::string& who) {
      // The name is copied since the returned listener outlives the call; the counter is a
      // reference, so its value is read when the event arrives and not when the listener is made.
      return [&rig, &event, who] {
        rig.events.push_back(who + " " + std::to_string(event));
        return false;
      };
    };
    // The card's parent is the list, whose parent is the screen. The screen has no listener until
    // the case adds one.
    const NodePtr added = c.where == Where::Stage              ? nullptr
                          : c.where == Where::ListenedAncestor ? NodePtr(list)
                                                               : NodePtr(screen);
    // Registered before the first event, so on the second one "list" is heard ahead of "new", in
    // the order they were added.
    if (c.where == Where::ListenedAncestor) listen(list, logAs("list"));
    listen(card, [&] {
      // Only on the first event, otherwise the second would add another copy. It is added before
      // the card logs, so the new listener exists well before the event moves on to the ancestors.
      if (event == 1) listen(added, logAs("new"));
      return logAs("card")();
    });

    for (event = 1; event <= 2; ++event) {
      // Two taps are separate events, but the two touch events are the beginning and the end of
      // one touch, so the touch cases also cover a listener added halfway through a touch.
      if (c.taps)
        rig.tap(150, 150);
      else
        rig.touch(event == 1 ? kBegan : kEnded, 150, 150);
      rig.step();
    }
    EXPECT_EQ(rig.events, c.events);
  }
}

TEST(Touch, AListenerMayRemoveItsOwnObjectAndTheEventGoesOnToTheAncestors) {
  TestRig rig;
  auto list = rig.display().newGroup();
  // A weak reference: it does not keep the card alive, so it can tell whether anything else still
  // does.
  NodeRef watch;
  {
    // The block ends the local pointer's life before the touch, which leaves the display tree as
    // the card's owner.
    auto card = rig.display().newRect(list, 100, 100, 100, 100);
    watch = card;
    card->addTouchListener(rig.owner(), [&](const TouchEvent& e) {
      rig.events.push_back("card removes itself");
      // The card is reached through the event and not through a capture, since a listener that
      // held its own object would keep it alive and the check on `watch` would fail.
      e.target->removeSelf();
      return false;
    });
  }
  rig.logTouches(list, "list");
  rig.touch(kBegan, 150, 150);
  rig.step();
  // The list still gets the event although the card has left the tree by then, so the way up does
  // not depend on the card staying attached.
  EXPECT_EQ(rig.events, (Lines{"card removes itself", "began list"}));
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(list->numChildren(), 0);
}

TEST(Touch, ListenersGoWhenRemovedOrWhenTheirOwnerIsGone) {
  TestRig rig;
  auto card = rig.display().newRect(nullptr, 100, 100, 100, 100);
  // A second owner, apart from the rig's, so that its listeners can be ended without touching the
  // others.
  Lifetime screen = makeLifetime();
  card->addTouchListener(screen, [&](const TouchEvent&) {
    rig.events.push_back("owned by the screen");
    return false;
  });
  const ListenerId mine = card->addTouchListener(rig.owner(), [&](const TouchEvent&) {
    rig.events.push_back("removed");
    return false;
  });
  const ListenerId stage = rig.engine().input().addTouchListener(rig.owner(), [&](const TouchEvent&) {
    rig.events.push_back("stage");
    return false;
  });
  // Dropping the owner is all it takes to silence its listener; nobody calls `removeListener` for
  // it.
  screen.reset();
  EXPECT_TRUE(card->removeListener(mine));
  // Removing the same id again is harmless and reports false, as there is nothing left to remove.
  EXPECT_FALSE(card->removeListener(mine));
  EXPECT_TRUE(rig.engine().input().removeListener(stage));
  // Neither listener may count any more, the one removed by id nor the one whose owner is gone;
  // otherwise the card would still take touches meant for what lies behind it.
  EXPECT_FALSE(card->hasTouchListeners());
  rig.touch(kBegan, 150, 150);
  rig.step();
  EXPECT_EQ(rig.events, Lines{});
}

}  // namespace
