// The display list: placement, reference points, sizes, stacking, removal, and what the software
// renderer draws (letterbox, alpha, filtering and the nearest pixel, rotation, masks, missing pictures).

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestRig.hpp"

namespace {

using namespace platform;
using testing_rig::TestRig;

// Pixels are packed as ARGB with alpha in the top byte, the same layout as the ARGB8888 surfaces
// below. The tests compare whole values, so a pixel of the right colour with an alpha other than
// 0xFF fails as well.
constexpr unsigned kRed = 0xFFFF0000;
constexpr unsigned kBlue = 0xFF0000FF;
constexpr unsigned kWhite = 0xFFFFFFFF;
constexpr unsigned kBlack = 0xFF000000;

// Compares edge by edge with a tolerance of 1e-9, because bounds that pass through rotations and
// scales pick up floating-point rounding that exact equality would reject.
void expectBounds(const Bounds& b, double xMin, double yMin, double xMax, double yMax) {
  EXPECT_NEAR(b.xMin, xMin, 1e-9);
  EXPECT_NEAR(b.yMin, yMin, 1e-9);
  EXPECT_NEAR(b.xMax, xMax, 1e-9);
  EXPECT_NEAR(b.yMax, yMax, 1e-9);
}

// The second bounds are the expected ones. It is used to show that an operation left an object
// where it was, without working out the turned corners by hand.
void expectSameBounds(const Bounds& a, const Bounds& b) {
  expectBounds(a, b.xMin, b.yMin, b.xMax, b.yMax);
}

// --- Placement and sizes ---

TEST(Display, FactoriesPutTheTopLeftCornerAtLeftTopWithTheReferencePointAtTheCentre) {
  // The maker is a plain function pointer, so the lambdas in the table may capture nothing: the
  // display and the parent are handed in for each case, which lets each one run on a rig of its
  // own.
  struct PlaceCase {
    const char* why;
    NodePtr (*make)(Display&, const GroupPtr& parent);
  };
  const PlaceCase kPlaces[] = {
      {"a rectangle", [](Display& d, const GroupPtr& p) -> NodePtr { return d.newRect(p, 30, 40, 50, 20); }},
      {"a rounded rectangle",
       [](Display& d, const GroupPtr& p) -> NodePtr { return d.newRoundedRect(p, 30, 40, 50, 20, 6); }},
      {"an image at its natural size",
       [](Display& d, const GroupPtr& p) -> NodePtr { return d.newImage(p, "pic.png", 30, 40); }},
      {"a line of text",
       [](Display& d, const GroupPtr& p) -> NodePtr {
         return d.newText(p, "Hola", 30, 40, "Arial Black", 24);
       }},
      {"a wrapped text box",
       [](Display& d, const GroupPtr& p) -> NodePtr {
         return d.newText(p, "Hola que tal", 30, 40, 80, 0, "Arial Black", 24);
       }},
  };
  // The checks hold for any size, since text has no width known beforehand: the corner is compared
  // on the stage and the reference point against half of the measured size. For the 50 x 20
  // rectangle, x is 30 + 25 = 55 and y is 40 + 10 = 50.
  for (const auto& c : kPlaces) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    rig.writePicture("pic.png", 50, 20, kRed);
    auto parent = rig.display().newGroup();
    // With the parent at 100, a child made at left 30 starts at 130 on the stage, while its own x
    // is still counted from the parent. The two sets of checks below therefore use different
    // numbers for the same corner.
    parent->x = 100;  // counted in the parent's space
    const NodePtr n = c.make(rig.display(), parent);
    ASSERT_GT(n->width(), 0);
    ASSERT_GT(n->height(), 0);
    const Bounds b = n->stageBounds();
    EXPECT_NEAR(b.xMin, 130, 1e-9);
    EXPECT_NEAR(b.yMin, 40, 1e-9);
    EXPECT_NEAR(n->x, 30 + n->width() / 2, 1e-9);
    EXPECT_NEAR(n->y, 40 + n->height() / 2, 1e-9);
    // Children are counted from 1, so numChildren() is itself the position of the topmost child.
    EXPECT_EQ(parent->child(parent->numChildren()), n) << "a new object goes on top of its parent";
  }
}

TEST(Display, SizesAreNaturalForPicturesAndTheUnionOfEveryChildForGroups) {
  TestRig rig;
  rig.writePicture("fondos/pic.png", 30, 20, kRed);
  auto image = rig.display().newImage(nullptr, "fondos/pic.png", 0, 0);
  EXPECT_EQ(image->width(), 30);
  EXPECT_EQ(image->height(), 20);
  // Only the drawing is stretched: width() goes on giving the 30 pixels of the file, so code that
  // lays objects out by width() must multiply by the scale itself.
  image->xScale = 3;
  EXPECT_EQ(image->width(), 30) << "the size is the unscaled content";

  // The children span x from -50 (the stretched one) to 120 (the hidden one) and y from 10 to 220
  // (the transparent one), which gives 170 x 210. Each child sets one edge of the union, so
  // leaving any of those three out changes a number below.
  auto group = rig.display().newGroup();
  rig.display().newRect(group, 10, 10, 20, 20);
  auto hidden = rig.display().newRect(group, 100, 10, 20, 20);
  hidden->isVisible = false;
  auto clear = rig.display().newRect(group, 10, 200, 20, 20);
  clear->alpha = 0;
  auto stretched = rig.display().newRect(group, -50, 10, 10, 10);
  // With the reference point on the left edge, doubling xScale widens the child from -50..-40 to
  // -50..-30. About the default centre it would reach from -55 to -35 and the group's xMin would
  // change.
  stretched->setReferencePoint(RefPoint::TopLeft);
  stretched->xScale = 2;
  expectBounds(group->contentBounds(), -50, 10, 120, 220);
  EXPECT_EQ(group->width(), 170) << "hidden and transparent children count; children count as transformed";
  EXPECT_EQ(group->height(), 210);
}

// Font metrics are not written down here. Measures are compared with one another, and exact
// numbers are used just for the box sizes the test itself passes in, so the test does not depend
// on the exact shape of the glyphs.
TEST(Display, TextsMeasureTheirLinesAndWrapInsideTheirBox) {
  TestRig rig;
  Display& d = rig.display();
  auto word = d.newText(nullptr, "Hola", 0, 0, "Arial Black", 24);
  auto phrase = d.newText(nullptr, "Hola, Bruvelo", 0, 0, "Arial Black", 24);
  EXPECT_GT(word->width(), 0);
  EXPECT_GT(phrase->width(), word->width()) << "a longer line measures wider";
  EXPECT_EQ(phrase->height(), word->height());

  auto oneLine = d.newText(nullptr, "Hola", 0, 0, 200, 0, "Arial Black", 24);
  auto lines = d.newText(nullptr, "Hola hola hola hola hola hola hola hola", 0, 0, 200, 0, "Arial Black", 24);
  auto fixed =
      d.newText(nullptr, "Hola hola hola hola hola hola hola hola", 0, 0, 200, 50, "Arial Black", 24);
  EXPECT_EQ(oneLine->width(), 200) << "a box is as wide as it was made";
  EXPECT_EQ(lines->width(), 200);
  EXPECT_GE(lines->height(), 3 * oneLine->height()) << "height 0 grows with the wrapped lines";
  EXPECT_EQ(fixed->height(), 50) << "a given height is kept";

  // The word now has the same characters, family and size as the phrase, so the widths must match
  // exactly. This fails if a measure taken for the old text is kept after the change.
  word->setText("Hola, Bruvelo");
  EXPECT_EQ(word->width(), phrase->width()) << "new text, new measure";
  const double small = word->width();
  word->setSize(48);
  EXPECT_GT(word->width(), small) << "new size, new measure";
}

// Scans the whole logical screen. Any pixel that is not black must lie in the measured box,
// including the darker ones on smoothed glyph edges, while just the strongly red ones count as
// ink.
TEST(Drawing, TextsAreDrawnInTheirColourInsideTheirBox) {
  TestRig rig;
  auto text = rig.display().newText(nullptr, "BRUVELO", 100, 100, "Arial Black", 40);
  text->setTextColor(255, 0, 0);
  const auto screen = rig.screen();
  int inked = 0, outside = 0;
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 960; ++x) {
      const unsigned p = screen.at(x, y);
      if (p == kBlack) continue;
      const bool inBox = x >= 100 && x < 100 + text->width() && y >= 100 && y < 100 + text->height();
      if (!inBox) ++outside;
      if (inBox && testing_rig::red(p) > 200 && testing_rig::green(p) < 40 && testing_rig::blue(p) < 40)
        ++inked;
    }
  EXPECT_GT(inked, 100);
  EXPECT_EQ(outside, 0);
}

TEST(Drawing, TextsThatShowTheSameShareOnePictureAndEachDrawsInItsOwnColour) {
  TestRig rig;
  Display& d = rig.display();
  // The shadow is made first so that it lies under the red text. With the order swapped, the grey
  // would cover the red wherever the glyphs overlap.
  auto shadow = d.newText(nullptr, "1234m.", 103, 103, "Arial Black", 42);
  auto text = d.newText(nullptr, "1234m.", 100, 100, "Arial Black", 42);
  shadow->setTextColor(150, 150, 150);
  text->setTextColor(255, 0, 0);
  ASSERT_TRUE(text->picture());
  // Compares the picture pointers, not their contents. Sharing works although the colours already
  // differ, so colour is no part of what tells two pictures apart; it is applied when each text is
  // drawn.
  EXPECT_EQ(shadow->picture(), text->picture()) << "a text and its shadow are one picture";

  struct Caso {
    const char* why;
    TextPtr other;
  };
  // Each entry differs from the red text in one respect: characters, size, family or wrapping. A
  // picture looked up without one of these would be handed to a text that should look different.
  const Caso kOthers[] = {
      {"other characters", d.newText(nullptr, "1235m.", 0, 300, "Arial Black", 42)},
      {"another size", d.newText(nullptr, "1234m.", 0, 300, "Arial Black", 41)},
      {"another family", d.newText(nullptr, "1234m.", 0, 300, "Brady Bunch Remastered", 42)},
      {"a wrapping box", d.newText(nullptr, "1234m.", 0, 300, 300, 0, "Arial Black", 42)},
  };
  for (const Caso& c : kOthers) {
    SCOPED_TRACE(c.why);
    EXPECT_NE(c.other->picture(), text->picture());
    // Taken off the stage once compared, so that just the shadow and the red text are left to be
    // drawn.
    c.other->removeSelf();
  }

  // Both draw, each in its colour: the grey shadow shows 3 px down and right of the red text.
  const auto screen = rig.screen();
  // Both counts come from one scan of the area around the two texts, widened by a few pixels to
  // take in the shadow's offset. The grey count needs fewer pixels, since most of the shadow is
  // hidden beneath the red text.
  int red = 0, grey = 0;
  for (int y = 95; y < 100 + text->height() + 8; ++y)
    for (int x = 95; x < 100 + text->width() + 8; ++x) {
      const unsigned p = screen.at(x, y);
      red += testing_rig::red(p) > 200 && testing_rig::green(p) < 40;
      grey += std::abs(testing_rig::red(p) - 150) < 20 && std::abs(testing_rig::green(p) - 150) < 20;
    }
  EXPECT_GT(red, 200);
  EXPECT_GT(grey, 30);

  // One changed, the other keeps what it showed.
  text->setText("1235m.");
  // Changing one text must give it another picture and leave the shared one untouched. Redrawing
  // the shared picture in place would change the shadow too, which the text and width checks below
  // guard against.
  EXPECT_NE(shadow->picture(), text->picture());
  EXPECT_EQ(shadow->text(), "1234m.");
  EXPECT_EQ(shadow->width(), d.newText(nullptr, "1234m.", 0, 0, "Arial Black", 42)->width());
}

// --- Reference points ---

TEST(Display, SetReferencePointNamesThatPointAndNeverMovesTheObject) {
  // The expected x and y follow from the corner and the size: the centre of a 40 x 20 rectangle at
  // (100, 200) is (100 + 20, 200 + 10) = (120, 210). The bounds must stay the same for each point,
  // so x and y change while the object does not move.
  struct RefCase {
    const char* why;
    RefPoint point;
    double x, y;  ///< of a 40 x 20 rectangle with its top-left at (100, 200)
  };
  constexpr RefCase kRefs[] = {
      {"centre", RefPoint::Center, 120, 210},
      {"top-left", RefPoint::TopLeft, 100, 200},
      {"top-centre", RefPoint::TopCenter, 120, 200},
      {"top-right", RefPoint::TopRight, 140, 200},
      {"left-centre", RefPoint::CenterLeft, 100, 210},
      {"right-centre", RefPoint::CenterRight, 140, 210},
      {"bottom-left", RefPoint::BottomLeft, 100, 220},
      {"bottom-centre", RefPoint::BottomCenter, 120, 220},
      {"bottom-right", RefPoint::BottomRight, 140, 220},
  };
  for (const auto& c : kRefs) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    auto plain = rig.display().newRect(nullptr, 100, 200, 40, 20);
    plain->setReferencePoint(c.point);
    EXPECT_NEAR(plain->x, c.x, 1e-9);
    EXPECT_NEAR(plain->y, c.y, 1e-9);
    expectBounds(plain->stageBounds(), 100, 200, 140, 220);

    // A plain rectangle would not show whether the shift of x and y passes through the object's
    // own transform. This one is rotated, unevenly scaled and flipped, so a shift worked out in
    // unrotated coordinates would visibly displace it.
    auto turned = rig.display().newRect(nullptr, 100, 200, 40, 20);
    turned->rotation = 30;
    turned->xScale = 1.5;
    turned->yScale = -0.5;
    // Starts from a corner in place of the default centre, so the change that follows is made from
    // a point already set under the transform. The bounds to keep are read after this step.
    turned->setReferencePoint(RefPoint::TopRight);
    const Bounds before = turned->stageBounds();
    turned->setReferencePoint(c.point);
    expectSameBounds(turned->stageBounds(), before);
  }
}

// The reference point is the one point that stays fixed. Scaling by 2 about the centre x of 120
// turns the half width of 20 into 40, giving 80..160. Turning by 90 about (100, 200) sends the 40
// px width downwards, to y 200..240, and the 20 px height leftwards, to x 80..100.
TEST(Display, ScaleAndRotationTurnAboutTheReferencePoint) {
  struct TurnCase {
    const char* why;
    RefPoint point;
    double xScale, rotation;
    double xMin, yMin, xMax, yMax;  ///< of a 40 x 20 rectangle with its top-left at (100, 200)
  };
  constexpr TurnCase kTurns[] = {
      {"scaling about the centre keeps the centre", RefPoint::Center, 2, 0, 80, 200, 160, 220},
      {"scaling about the top-left keeps that corner", RefPoint::TopLeft, 2, 0, 100, 200, 180, 220},
      {"scaling about the right-centre grows to the left", RefPoint::CenterRight, 2, 0, 60, 200, 140, 220},
      {"a negative scale mirrors about the reference point", RefPoint::CenterLeft, -1, 0, 60, 200, 100, 220},
      {"rotation is in degrees, clockwise on screen", RefPoint::TopLeft, 1, 90, 80, 200, 100, 240},
      {"rotation turns about the reference point", RefPoint::BottomRight, 1, 180, 140, 220, 180, 240},
  };
  for (const auto& c : kTurns) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    auto r = rig.display().newRect(nullptr, 100, 200, 40, 20);
    r->setReferencePoint(c.point);
    r->xScale = c.xScale;
    r->rotation = c.rotation;
    expectBounds(r->stageBounds(), c.xMin, c.yMin, c.xMax, c.yMax);
  }
}

// At first the group scales about its own (0, 0), so a card at 100..140 goes to 200..280. Once the
// reference point is the centre of the contents, (120, 120), the same scale spreads the card to
// 80..160.
TEST(Display, GroupsTurnAboutTheirOriginUntilGivenAReferencePointFromTheirContents) {
  TestRig rig;
  auto group = rig.display().newGroup();
  auto card = rig.display().newRect(group, 100, 100, 40, 40);
  group->xScale = group->yScale = 2;
  expectBounds(card->stageBounds(), 200, 200, 280, 280);
  group->xScale = group->yScale = 1;

  group->setReferencePoint(RefPoint::Center);
  EXPECT_EQ(group->x, 120);
  EXPECT_EQ(group->y, 120);
  expectBounds(card->stageBounds(), 100, 100, 140, 140);
  group->xScale = group->yScale = 2;
  expectBounds(card->stageBounds(), 80, 80, 160, 160);

  // The contents now reach from 100 to 540, whose centre is 320. Taking the reference point again
  // at this moment would shift the scaled card, so adding a child must leave both the group's x
  // and the card where they are.
  rig.display().newRect(group, 500, 500, 40, 40);
  expectBounds(card->stageBounds(), 80, 80, 160, 160);
  EXPECT_EQ(group->x, 120) << "the point was taken once, from the contents it had then";
}

// --- Stacking ---

TEST(Display, StackingFollowsToFrontToBackAndInsertCountedFromOne) {
  TestRig rig;
  Display& d = rig.display();
  auto group = d.newGroup();
  auto a = d.newRect(group, 0, 0, 10, 10);
  auto b = d.newRect(group, 0, 0, 10, 10);
  auto c = d.newRect(group, 0, 0, 10, 10);
  // Reads the group afresh at each call, from position 1 at the bottom to the topmost child, so
  // the last letter is the object drawn over the others. An unexpected child shows as a question
  // mark.
  auto order = [&] {
    std::string s;
    for (int i = 1; i <= group->numChildren(); ++i) {
      const NodePtr n = group->child(i);
      s += n == a ? "a" : n == b ? "b" : n == c ? "c" : "?";
    }
    return s;
  };
  EXPECT_EQ(order(), "abc");
  // Position 0 and positions past the last child give null, so a caller may probe beyond the ends
  // without checking the count first.
  EXPECT_EQ(group->child(0), nullptr);
  EXPECT_EQ(group->child(4), nullptr);
  a->toFront();
  EXPECT_EQ(order(), "bca");
  a->toBack();
  EXPECT_EQ(order(), "abc");
  group->insert(1, c);
  EXPECT_EQ(order(), "cab");
  // The position is counted after the object has left the list: from "cab", taking c out leaves
  // "ab", and place 2 gives "acb". Counted in the old list, c would have stayed in front of a.
  group->insert(2, c);
  EXPECT_EQ(order(), "acb");
  // A position past the end is brought back to the top instead of failing.
  group->insert(99, a);
  EXPECT_EQ(order(), "cba");

  auto other = d.newGroup();
  other->insert(b);
  EXPECT_EQ(order(), "ca") << "an object inserted elsewhere leaves its old parent";
  EXPECT_EQ(b->parent(), other);
  // Inserting a group into itself must be ignored. The group then goes into other beside b, so a
  // count of 2 shows that no entry for other itself was added.
  other->insert(other);
  b->parent()->insert(group);
  EXPECT_EQ(other->numChildren(), 2);
  // At this point group lies inside other, so accepting the insertion would close a loop of
  // parents and any walk through the tree would not end. Both parents stay as they were.
  group->insert(other);
  EXPECT_EQ(group->parent(), other) << "a group never goes inside its own child";
  EXPECT_EQ(other->parent(), rig.stage());
}

TEST(Display, TheTopmostObjectDrawsOverTheOthers) {
  TestRig rig;
  auto red = rig.display().newRect(nullptr, 100, 100, 50, 50);
  red->setFillColor(255, 0, 0);
  auto blue = rig.display().newRect(nullptr, 100, 100, 50, 50);
  blue->setFillColor(0, 0, 255);
  EXPECT_EQ(rig.pixel(125, 125), kBlue);
  red->toFront();
  EXPECT_EQ(rig.pixel(125, 125), kRed);
  // After red went to the front, blue is already at position 1. Inserting it there again must keep
  // red on top, not add a second blue or bring it forward.
  rig.stage()->insert(1, blue);
  EXPECT_EQ(rig.pixel(125, 125), kRed);
}

// --- Removal ---

TEST(Display, RemovalIsTotalImmediateAndIdempotent) {
  TestRig rig;
  Display& d = rig.display();
  auto list = d.newGroup();
  auto card = d.newRect(list, 100, 100, 50, 50);
  card->setFillColor(255, 0, 0);
  rig.logTouches(card, "card");
  rig.logStageTouches();
  // A bystander that must survive. It lies far from the touch at (120, 120), so it neither
  // receives that touch nor covers the pixel checked at the end.
  auto other = d.newRect(nullptr, 0, 0, 10, 10);

  list->removeSelf();
  EXPECT_TRUE(list->isRemoved());
  EXPECT_TRUE(card->isRemoved()) << "children go with their group";
  EXPECT_FALSE(card->hasTouchListeners());
  EXPECT_EQ(rig.stage()->numChildren(), 1);
  // Repeats the removal on the group and on a child that went with it. The remaining object must
  // keep its place, so a second removal may not take whatever now stands at the old position.
  list->removeSelf();
  card->removeSelf();
  EXPECT_EQ(rig.stage()->numChildren(), 1) << "removing again does nothing";
  EXPECT_EQ(rig.stage()->child(1), other);

  // The touch lands where the card was. The card's listener was registered before the removal, so
  // a listener left behind would put a card entry in the log beside or before the stage's.
  rig.touch(TouchPhase::Began, 120, 120);
  rig.step();
  EXPECT_EQ(rig.events, (std::vector<std::string>{"began stage"}));
  EXPECT_EQ(rig.pixel(120, 120), kBlack) << "a removed object draws nothing";
}

TEST(Display, AHeldReferenceToARemovedObjectStaysSafeAndAnswersNothing) {
  TestRig rig;
  Display& d = rig.display();
  auto list = d.newGroup();
  auto card = d.newRect(list, 100, 100, 50, 50);
  auto elsewhere = d.newGroup();
  auto stranger = d.newRect(elsewhere, 0, 0, 10, 10);
  list->removeSelf();
  rig.step(2);  // the tree's own references are freed after the frame

  // The last position and size can still be read after removal: the centre x is 100 + 25 = 125.
  // Writing to x and the calls after it have no parent to work on and must simply return.
  EXPECT_EQ(card->x, 125);
  EXPECT_EQ(card->width(), 50);
  card->x = 300;
  card->setReferencePoint(RefPoint::TopLeft);
  card->toFront();
  card->toBack();
  // A false result tells the caller that the listener was not attached. The next check makes sure
  // that the refusal left nothing registered.
  EXPECT_FALSE(card->addTouchListener(rig.owner(), [](const TouchEvent&) { return true; }));
  EXPECT_FALSE(card->hasTouchListeners());
  EXPECT_EQ(list->parent(), nullptr);

  // The refusal has to come before the child is taken out of its old parent. Otherwise the
  // stranger would be left without a parent even though the insertion did nothing.
  list->insert(stranger);
  EXPECT_EQ(stranger->parent(), elsewhere) << "inserting into a removed group does nothing";
  elsewhere->insert(card);
  EXPECT_EQ(elsewhere->numChildren(), 1) << "a removed object cannot come back";
  rig.stage()->removeSelf();
  EXPECT_FALSE(rig.stage()->isRemoved()) << "the stage stays";
}

// --- Drawing ---

TEST(Drawing, LetterboxScalesUniformlyAndCentres) {
  // The scale is the smaller of the two ratios and the rest is split into equal bars. For 1920 x
  // 1080 the ratios are 2 and 1.6875, so the screen is 960 * 1.6875 = 1620 wide and each side bar
  // is (1920 - 1620) / 2 = 150.
  struct BoxCase {
    const char* why;
    int w, h;
    double scale, left, top;
  };
  constexpr BoxCase kBoxes[] = {
      {"the logical size maps one to one", 960, 640, 1, 0, 0},
      {"a wide output has bars left and right", 1920, 640, 1, 480, 0},
      {"a tall output has bars above and below", 960, 1280, 1, 0, 320},
      {"a larger output scales by the smaller ratio, never stretching", 1920, 1080, 1.6875, 150, 0},
      {"a smaller output shrinks", 480, 320, 0.5, 0, 0},
  };
  for (const auto& c : kBoxes) {
    SCOPED_TRACE(c.why);
    // Maps the two opposite corners of the logical screen. The first gives the bars, and the
    // distance between the two gives the scale on each axis, so uneven stretching would show.
    const Matrix m = letterbox(c.w, c.h);
    const Point topLeft = m.apply({0, 0});
    const Point bottomRight = m.apply({960, 640});
    EXPECT_NEAR(topLeft.x, c.left, 1e-9);
    EXPECT_NEAR(topLeft.y, c.top, 1e-9);
    EXPECT_NEAR(bottomRight.x - topLeft.x, 960 * c.scale, 1e-9);
    EXPECT_NEAR(bottomRight.y - topLeft.y, 640 * c.scale, 1e-9);
  }
}

/// The stage drawn by a software renderer into an output of `w` x `h` pixels.
struct Output {
  // If the surface or the SDL renderer cannot be made, the constructor stops early with calls at
  // 0, so a test must check surface before reading pixels. The inner block ends the Renderer's
  // life while the SDL renderer it draws with still exists.
  Output(Group& stage, int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) return;
    {
      Renderer renderer(sdl);
      renderer.drawStage(stage, w, h);
      calls = renderer.drawCalls();
    }
    // Presenting carries out drawing that SDL may still hold queued, so the pixels are complete.
    // The surface belongs to this struct, not to the SDL renderer, and can still be read once that
    // is destroyed.
    SDL_RenderPresent(sdl);
    SDL_DestroyRenderer(sdl);
  }
  ~Output() { SDL_FreeSurface(surface); }
  // Copies are ruled out because each would free the same surface in its destructor.
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  unsigned at(int x, int y) const {
    // The pitch is in bytes, so it is divided by 4 to step in 32-bit pixels; a row may be longer
    // than its visible width. The coordinates must lie inside the surface.
    return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
  }

  SDL_Surface* surface;
  int calls = 0;
};

TEST(Drawing, WhatLiesOutsideTheLogicalScreenShowsInTheBars) {
  struct BarCase {
    const char* why;
    int w, h;
    // In the wide case the screen starts at 480 and the box covers 380..430, so 405 is red and 455
    // black. At scale 1.6875 it ends at about 150 - 84 = 66, so 23 is red and 108, still in the
    // bar, is black.
    int redX, blackX, y;  ///< output pixels on the red box, beside it and through both
  };
  constexpr BarCase kBars[] = {
      {"a wide output at scale 1", 1920, 640, 480 - 75, 480 - 25, 320},
      {"a larger output: scaled, 150 px bars", 1920, 1080, 150 - 127, 150 - 42, 540},
  };
  for (const auto& c : kBars) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    auto r =
        rig.display().newRect(nullptr, -100, 300, 50, 40);  // 100 to 50 logical pixels left of the screen
    r->setFillColor(255, 0, 0);
    const Output out(*rig.stage(), c.w, c.h);
    ASSERT_NE(out.surface, nullptr);
    EXPECT_EQ(out.at(c.redX, c.y), kRed) << "no clip to the logical screen";
    EXPECT_EQ(out.at(c.blackX, c.y), kBlack);
  }
}

TEST(Drawing, AtAnotherSizeTheScreenIsDrawnOneToOneThenScaledSmoothly) {
  TestRig rig;
  rig.writePicture("halves.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
  // Drawn at 1:1 first, the left edge at 100.3 is rounded to 100 and lands at 200 in the output.
  // Drawn straight at double size, it would fall near 200.6.
  rig.display().newImage(nullptr, "halves.png", 100.3, 100);
  const Output out(*rig.stage(), 1920, 1280);
  ASSERT_NE(out.surface, nullptr);
  // Twice the size: the logical pixel (x, y) covers the output's (2x, 2y) to (2x + 1, 2y + 1).
  EXPECT_EQ(out.at(205, 220), kRed);
  EXPECT_EQ(out.at(275, 220), kBlue);
  int blended = 0;
  // The row crosses three borders: the left edge at 200, the meeting of the halves at 240 and the
  // right edge at 280. Each may give a pixel or two of blend, which explains the limits of 2 and
  // 6.
  for (int x = 190; x < 290; ++x) {
    const unsigned p = out.at(x, 220);
    blended += p != kRed && p != kBlue && p != kBlack;
  }
  EXPECT_GE(blended, 2) << "the halves meet, and the edges end, smoothly";
  EXPECT_LE(blended, 6) << "over a logical pixel or so: the picture itself was drawn 1:1, at x 100";
  EXPECT_EQ(out.at(198, 220), kBlack) << "its left edge, at 2 x 100";
  EXPECT_EQ(out.at(201, 220), kRed);
}

TEST(Drawing, WhatLiesWhollyOutsideTheOutputIsNotDrawnAndWhatTouchesItIs) {
  // The turned case is a close one: the square covers -60..-10 with its centre at -35, and half
  // its diagonal is 25 * 1.414 = 35.4, so one corner just passes 0. A test on the unturned box
  // would wrongly skip it.
  struct Case {
    const char* why;
    double left, top, rotation;
    int outW;  ///< 1920: a wide window, 480 px of bars on each side of the logical screen
    int calls;
  };
  constexpr Case kCases[] = {
      {"far right of the screen", 2000, 300, 0, 960, 0},
      {"above the screen", 100, -200, 0, 960, 0},
      {"one pixel in on the left", -49, 300, 0, 960, 1},
      {"turned so that a corner reaches in", -60, 300, 45, 960, 1},
      {"in the bars of a wide window, outside the logical screen", -300, 300, 0, 1920, 1},
      {"beyond the bars of a wide window", -600, 300, 0, 1920, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    auto r = rig.display().newRect(nullptr, c.left, c.top, 50, 50);
    r->setFillColor(255, 0, 0);
    r->rotation = c.rotation;
    // The surface is 1920 wide in each case, while drawStage is told outW. What counts as outside
    // must therefore follow from the size passed in.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 1920, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(out, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out);
    ASSERT_NE(sdl, nullptr);
    {
      Renderer renderer(sdl);
      renderer.drawStage(*rig.stage(), c.outW, 640);
      EXPECT_EQ(renderer.drawCalls(), c.calls);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(out);
  }
}

// Each level is clamped to 0..1 before multiplying. A group at 2 over a child at 0.5 gives 1 *
// 0.5, or about 128 of 255; multiplying first would give 1 and draw it opaque.
TEST(Drawing, AlphaIsStoredAsWrittenClampedWhenDrawnAndMultipliedThroughGroups) {
  struct AlphaCase {
    const char* why;
    double groupAlpha, alpha;
    bool groupVisible;
    int red;  ///< of a red square over black
  };
  constexpr AlphaCase kAlphas[] = {
      {"opaque draws the full colour", 1, 1, true, 255},
      {"half alpha in half alpha draws a quarter", 0.5, 0.5, true, 64},
      {"a group's alpha over 1 is clamped before it multiplies", 2, 0.5, true, 128},
      {"an object's alpha over 1 draws opaque", 0.5, 3, true, 128},
      {"a negative alpha draws nothing", 1, -0.5, true, 0},
      {"a hidden group hides its children", 1, 1, false, 0},
  };
  for (const auto& c : kAlphas) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    auto group = rig.display().newGroup();
    group->alpha = c.groupAlpha;
    group->isVisible = c.groupVisible;
    auto r = rig.display().newRect(group, 100, 100, 40, 40);
    r->setFillColor(255, 0, 0);
    r->alpha = c.alpha;
    // Allows 2 levels of difference for rounding while blending. The stored alphas are then
    // compared exactly, since clamping belongs to the drawing and must not be written back to the
    // object.
    EXPECT_NEAR(testing_rig::red(rig.pixel(120, 120)), c.red, 2);
    EXPECT_EQ(r->alpha, c.alpha) << "stored exactly";
    EXPECT_EQ(group->alpha, c.groupAlpha);
  }
}

/// Pixels of a red, blue and black screen that are none of the three: a filter's blends.
int blends(const testing_rig::Screen& screen) {
  int n = 0;
  for (const unsigned p : screen.pixels)
    if (p != kRed && p != kBlue && p != kBlack) ++n;
  return n;
}

TEST(Drawing, APictureIsFilteredUnlessItLandsOneToOne) {
  // The place function receives both the picture and its group, as some cases depend on how the
  // two transforms combine. A left of 0 skips the position checks, which assume an upright picture
  // on an unscaled checker.
  struct FilterCase {
    const char* why;
    void (*place)(Image& picture, Group& group);
    bool filtered;
    int left = 0;  ///< where the picture's left edge lands, when it lands 1:1 upright (0: not checked)
  };
  const FilterCase kCases[] = {
      {"as loaded, at a whole position", [](Image&, Group&) {}, false, 100},
      {"a fraction of a pixel right: rounded down", [](Image& p, Group&) { p.x += 0.4; }, false, 100},
      {"more than half a pixel right: rounded up", [](Image& p, Group&) { p.x += 0.6; }, false, 101},
      {"mirrored at scale 1", [](Image& p, Group&) { p.xScale = -1; }, false},
      {"upside down at scale 1", [](Image& p, Group&) { p.rotation = 180; }, false},
      {"scale 1 through a group that undoes its own scale",
       [](Image& p, Group& g) {
         g.xScale = g.yScale = 2;
         p.xScale = p.yScale = 0.5;
       },
       false},
      {"turned a quarter at scale 1, which lands on whole pixels", [](Image& p, Group&) { p.rotation = 90; },
       false},
      {"scaled up", [](Image& p, Group&) { p.xScale = p.yScale = 3.3; }, true},
      {"scaled down", [](Image& p, Group&) { p.xScale = p.yScale = 0.73; }, true},
      {"squashed", [](Image& p, Group&) { p.yScale = 0.55; }, true},
      {"turned", [](Image& p, Group&) { p.rotation = 30; }, true},
      {"sheared by a group stretched across a turned picture",
       [](Image& p, Group& g) {
         p.rotation = 45;
         g.xScale = 2;
       },
       true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    // A red and blue checker of 3 px squares: a filter blends them where they meet, and the edges into
    // the black.
    const auto checker = [](int x, int y) { return (x / 3 + y / 3) % 2 ? kBlue : kRed; };
    rig.writePicture("checker.png", 40, 20, checker);
    auto group = rig.display().newGroup();
    auto picture = rig.display().newImage(group, "checker.png", 100, 100);
    // Set before the case is applied, so the group scales about the centre of the picture. A group
    // at 2 around a picture at 0.5 then lands on the same whole pixels as an unscaled one.
    group->setReferencePoint(RefPoint::Center);
    c.place(*picture, *group);
    const auto screen = rig.screen();
    if (c.filtered) {
      EXPECT_GT(blends(screen), 20);
    } else {
      EXPECT_EQ(blends(screen), 0) << "the nearest pixel";
    }
    // Checks the first and last columns of the picture and the pixels just outside them. This pins
    // the rounding: an edge at 100.4 must land at 100 and one at 100.6 at 101, with the full 40
    // columns kept.
    if (c.left) {
      EXPECT_EQ(screen.at(c.left - 1, 105), kBlack);
      EXPECT_EQ(screen.at(c.left, 105), checker(0, 5));
      EXPECT_EQ(screen.at(c.left + 39, 105), checker(39, 5));
      EXPECT_EQ(screen.at(c.left + 40, 105), kBlack);
    }
  }
}

TEST(Drawing, ATurnedPictureFadesItsEdgesOutInItsOwnColour) {
  TestRig rig;
  rig.writePicture("white.png", 200, 100, kWhite);
  auto picture = rig.display().newImage(nullptr, "white.png", 380, 270);
  picture->rotation = 20;
  const auto screen = rig.screen();
  // Along a row through the picture, from the black into the white across its slanted left edge.
  int grey = 0, steps = 0;
  // Row 320 passes through the centre of the picture at (480, 320), and the slanted left edge
  // crosses it near x 374, well inside the scanned range. Equal red, green and blue show that the
  // edge fades by coverage alone, with no foreign colour mixed in.
  for (int x = 300; x < 480; ++x) {
    const unsigned p = screen.at(x, 320);
    EXPECT_TRUE(testing_rig::red(p) == testing_rig::green(p) && testing_rig::green(p) == testing_rig::blue(p))
        << "a grey, neither darker nor coloured, at " << x;
    if (p != kBlack && p != kWhite) ++grey;
    if (p == kWhite && screen.at(x - 1, 320) == kBlack) ++steps;
  }
  EXPECT_GE(grey, 1) << "the edge fades";
  EXPECT_EQ(steps, 0) << "no step straight from black to white";
  // Along the slanted top edge, every column's first lit pixel is part lit: no staircase.
  int partLit = 0, columns = 0;
  // For each column, walks down from above the picture and judges just the first pixel that is not
  // black. A hard edge would begin with full white; a tenth of the columns may do so, where the
  // edge happens to meet a pixel border.
  for (int x = 420; x < 540; ++x) {
    for (int y = 150; y < 330; ++y) {
      const unsigned p = screen.at(x, y);
      if (p == kBlack) continue;
      ++columns;
      partLit += p != kWhite;
      break;
    }
  }
  EXPECT_GT(columns, 100);
  EXPECT_GE(partLit, columns * 9 / 10);
}

TEST(Drawing, ATurnedPictureDrawnAgainOrMovedByWholePixelsLooksTheSame) {
  TestRig rig;
  // Large enough for the renderer to keep its turned copy.
  rig.writePicture("checker.png", 200, 100, [](int x, int y) { return (x / 5 + y / 5) % 2 ? kBlue : kRed; });
  auto picture = rig.display().newImage(nullptr, "checker.png", 300, 200);
  picture->rotation = -20;
  picture->alpha = 0.8;
  const auto first = rig.screen();  // turned by the renderer
  rig.screen();
  const auto again = rig.screen();  // the same turn a third time: from the copy it keeps
  EXPECT_TRUE(first.pixels == again.pixels);
  picture->x += 37;
  picture->y -= 12;
  const auto moved = rig.screen();
  int differ = 0;
  // The window leaves room around the turned picture, which spans about x 289..511 and y 169..331,
  // so its faded edges are compared as well. Each pixel is matched with the one 37 to the right
  // and 12 up in the second screen.
  for (int y = 120; y < 380; ++y)
    for (int x = 250; x < 560; ++x) differ += first.at(x, y) != moved.at(x + 37, y - 12);
  EXPECT_EQ(differ, 0);
  // The picture keeps its size and position and just the angle changes by one degree. A kept copy
  // reused without comparing the angle would give the same screen as before.
  picture->rotation = -21;
  EXPECT_FALSE(rig.screen().pixels == moved.pixels) << "another turn is turned again";
}

TEST(Drawing, AFilteredFrameShowsNothingOfTheFramesItTouchesInItsSheet) {
  struct Case {
    const char* why;
    Matrix m;
  };
  // The factor on the right is applied first. In the sheared case the frame is turned and then
  // stretched sideways, which slants its corners; stretching before the turn would give an
  // ordinary turned rectangle.
  const Case kCases[] = {
      {"scaled", Matrix::translate(100, 100) * Matrix::scale(3.3, 3.3)},
      {"turned", Matrix::translate(300, 200) * Matrix::rotateDegrees(30) * Matrix::scale(2, 2)},
      {"sheared", Matrix::translate(600, 200) * Matrix::scale(2, 1) * Matrix::rotateDegrees(45)},
  };
  // A red 20 x 20 frame with blue frames touching it on every side, as packed sheets may hold them.
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 60, 60, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(sheet, nullptr);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      static_cast<Uint32*>(sheet->pixels)[y * (sheet->pitch / 4) + x] =
          x >= 20 && x < 40 && y >= 20 && y < 40 ? kRed : kBlue;
  const TexturePtr picture = TextureCache::fromSurface(sheet, "sheet");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(out, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out);
    ASSERT_NE(sdl, nullptr);
    {
      TestRig rig;  // an empty stage: the drawing clears the output and takes its size
      Renderer renderer(sdl);
      renderer.drawStage(*rig.stage(), 960, 640);
      // Takes just the middle 20 x 20 frame of the sheet. Filtering reads neighbouring pixels, so
      // sampling the sheet directly would mix blue in along the edges of the enlarged frame.
      renderer.drawTexture(*picture, 20, 20, 20, 20, c.m, Rgba{}, 1);
      SDL_RenderPresent(sdl);
    }
    int red = 0, blue = 0;
    for (int y = 0; y < out->h; ++y)
      for (int x = 0; x < out->w; ++x) {
        const Uint32 p = static_cast<const Uint32*>(out->pixels)[y * (out->pitch / 4) + x];
        // Any trace above 0 counts, so even a faint blend with a neighbour is caught. The frame
        // has 400 pixels and each transform at least doubles its area, so more than 400 red ones
        // show that it was drawn enlarged.
        red += testing_rig::red(p) > 0;
        blue += testing_rig::blue(p) > 0;
      }
    EXPECT_GT(red, 400) << "the frame is drawn";
    EXPECT_EQ(blue, 0) << "a neighbour bleeds in";
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(out);
  }
}

TEST(Drawing, AnOutputWithNoPixelsDrawsNothingAndTheNextFrameDrawsWhole) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(out, nullptr);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out);
  ASSERT_NE(sdl, nullptr);
  {
    TestRig rig;
    rig.writePicture("red.png", 200, 100, kRed);
    rig.display().newImage(nullptr, "red.png", 380, 270);
    Renderer renderer(sdl);
    // A minimised window reports no pixels: its scale is 0, and no bars can be worked out from it.
    renderer.drawStage(*rig.stage(), 0, 0);
    EXPECT_EQ(renderer.drawCalls(), 0) << "the stage drawn at full size where nothing shows";
    // Uses the same Renderer straight after the empty output, so nothing worked out from the zero
    // size may carry over. The pixel read below, (480, 320), is the middle of the picture.
    renderer.drawStage(*rig.stage(), 960, 640);
    EXPECT_EQ(renderer.drawCalls(), 1);
    SDL_RenderPresent(sdl);
    EXPECT_EQ(static_cast<const Uint32*>(out->pixels)[320 * (out->pitch / 4) + 480], kRed);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(out);
}

TEST(Drawing, TheTurnedCopyKeptOfOneFrameIsNeverDrawnForAnotherOfItsSheet) {
  // Two 200 x 100 frames side by side that touch, red then blue, as packed sheets hold them: each is
  // filtered from a texture of its own, and the renderer keeps a copy of a large turn drawn again.
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 400, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(sheet, nullptr);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 400; ++x)
      static_cast<Uint32*>(sheet->pixels)[y * (sheet->pitch / 4) + x] = x < 200 ? kRed : kBlue;
  const TexturePtr picture = TextureCache::fromSurface(sheet, "sheet");
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(out, nullptr);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out);
  ASSERT_NE(sdl, nullptr);
  const Matrix m = Matrix::translate(300, 200) * Matrix::rotateDegrees(30);
  // Counts output pixels whose given channel is above half strength, which leaves out faint edge
  // pixels. It reads the surface directly, so it has to be called after the present and before the
  // surface is freed.
  const auto count = [&](auto channel) {
    int n = 0;
    for (int y = 0; y < out->h; ++y)
      for (int x = 0; x < out->w; ++x)
        n += channel(static_cast<const Uint32*>(out->pixels)[y * (out->pitch / 4) + x]) > 128;
    return n;
  };
  {
    TestRig rig;  // an empty stage: each drawing clears the output and takes its size
    Renderer renderer(sdl);
    // Repeating the same turn gives the renderer cause to keep its copy. The blue frame that
    // follows has the same sheet, size and matrix and differs just in its source position, so a
    // copy looked up without that position would come out red.
    for (int frame = 0; frame < 4; ++frame) {  // the red frame, turned alike frame after frame
      renderer.drawStage(*rig.stage(), 960, 640);
      renderer.drawTexture(*picture, 0, 0, 200, 100, m, Rgba{}, 1);
    }
    renderer.drawStage(*rig.stage(), 960, 640);
    renderer.drawTexture(*picture, 200, 0, 200, 100, m, Rgba{}, 1);  // then the blue one, at the same turn
    SDL_RenderPresent(sdl);
  }
  // The frame covers about 200 * 100 = 20000 pixels after the turn and lies wholly on the output.
  // The limit of 15000 leaves room for the faded edge, while a single strong red pixel fails the
  // next check.
  EXPECT_GT(count(testing_rig::blue), 15000) << "the blue frame is drawn";
  EXPECT_EQ(count(testing_rig::red), 0) << "the red frame's kept copy shows instead";
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(out);
}

TEST(Drawing, RotationTurnsClockwiseAboutTheReferencePoint) {
  TestRig rig;
  auto bar = rig.display().newRect(nullptr, 400, 300, 100, 20);
  bar->setFillColor(255, 0, 0);
  bar->setReferencePoint(RefPoint::TopLeft);
  bar->rotation = 90;
  const auto screen = rig.screen();
  EXPECT_EQ(screen.at(390, 380), kRed) << "turned clockwise, the bar hangs down to the left of its corner";
  // The bar now covers x 380..400 and y 300..400. This point would be red if it had turned
  // anticlockwise, up to y 200..300 on the right of the corner.
  EXPECT_EQ(screen.at(410, 250), kBlack);
  // Lies in the bar as it was before the turn, so red here would mean that the rotation was
  // ignored.
  EXPECT_EQ(screen.at(450, 310), kBlack);
}

TEST(Drawing, PicturesAreDrawnWhereTheirTransformPutsThem) {
  struct TransformCase {
    const char* why;
    void (*turn)(Image& picture, Group& group);
  };
  const TransformCase kTransforms[] = {
      {"as loaded", [](Image&, Group&) {}},
      {"mirrored by a negative xScale", [](Image& p, Group&) { p.xScale = -1; }},
      {"flipped by a negative yScale", [](Image& p, Group&) { p.yScale = -1; }},
      {"turned a quarter", [](Image& p, Group&) { p.rotation = 90; }},
      {"turned half", [](Image& p, Group&) { p.rotation = 180; }},
      {"turned at an angle and scaled",
       [](Image& p, Group&) {
         p.rotation = 30;
         p.xScale = 2;
         p.yScale = 1.5;
       }},
      {"sheared by a group stretched across a turned picture",
       [](Image& p, Group& g) {
         p.rotation = 45;
         g.xScale = 2;
       }},
  };
  // A 40 x 40 picture in four coloured quarters.
  constexpr unsigned kQuarters[2][2] = {{0xFFFF0000, 0xFF0000FF}, {0xFF00FF00, 0xFFFFFFFF}};
  for (const auto& c : kTransforms) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    rig.writePicture("quarters.png", 40, 40, [&](int x, int y) { return kQuarters[y / 20][x / 20]; });
    auto group = rig.display().newGroup();
    auto picture = rig.display().newImage(group, "quarters.png", 220, 200);
    // Makes the group stretch about the middle of the picture, (240, 220), so the sheared case
    // stays in view.
    group->setReferencePoint(RefPoint::Center);
    c.turn(*picture, *group);
    const auto screen = rig.screen();
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < 2; ++col) {
        // Finds the middle of each quarter through the object's own matrix, so the drawing is
        // compared with the transform reported to callers. Mirrored, the red quarter's (10, 10)
        // goes to (250, 210). The middles lie well away from the filtered borders, so exact
        // colours can be expected.
        const Point at = picture->worldMatrix().apply({10.0 + 20 * col, 10.0 + 20 * row});
        EXPECT_EQ(screen.at(static_cast<int>(at.x), static_cast<int>(at.y)), kQuarters[row][col])
            << "quarter " << row << "," << col << " at " << at.x << ", " << at.y;
      }
  }
}

TEST(Drawing, PicturesTakeTheirFillTint) {
  TestRig rig;
  rig.writePicture("white.png", 20, 20, kWhite);
  auto image = rig.display().newImage(nullptr, "white.png", 100, 100);
  // The fill multiplies the colours of the picture, so white becomes the tint itself.
  image->setFillColor(0, 0, 255);
  EXPECT_EQ(rig.pixel(110, 110), kBlue);
}

TEST(Drawing, TintAndAlphaSurviveEveryTransform) {
  // Takes a Node so that one transform serves both the picture and the text.
  struct ModCase {
    const char* why;
    void (*turn)(Node& object, Group& group);
  };
  const ModCase kTransforms[] = {
      {"as loaded", [](Node&, Group&) {}},
      {"mirrored", [](Node& n, Group&) { n.xScale = -1; }},
      {"turned", [](Node& n, Group&) { n.rotation = 30; }},
      {"turned and scaled",
       [](Node& n, Group&) {
         n.rotation = 30;
         n.xScale = 2;
         n.yScale = 1.5;
       }},
      {"sheared by a group stretched across a turned object",
       [](Node& n, Group& g) {
         n.rotation = 45;
         g.xScale = 2;
       }},
  };
  // Over black: a white picture tinted (255, 128, 0) at alpha 0.5, and a text of (189, 37, 52) at
  // opacity 210.
  constexpr int kPicture[3] = {128, 64, 0};
  constexpr int kText[3] = {156, 30, 43};
  for (const auto& c : kTransforms) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    rig.writePicture("white.png", 40, 40, kWhite);
    auto pictureGroup = rig.display().newGroup();
    auto picture = rig.display().newImage(pictureGroup, "white.png", 200, 200);
    picture->setFillColor(255, 128, 0);
    picture->alpha = 0.5;
    auto textGroup = rig.display().newGroup();
    // The character is a full block, so the middle of the text is solid ink and shows the plain
    // text colour. An ordinary letter could have a gap or a smoothed edge there.
    auto text = rig.display().newText(textGroup, "\u2588", 600, 200, "Arial Black", 60);
    text->setTextColor(189, 37, 52, 210);
    for (const GroupPtr& g : {pictureGroup, textGroup}) g->setReferencePoint(RefPoint::Center);
    c.turn(*picture, *pictureGroup);
    c.turn(*text, *textGroup);
    const auto screen = rig.screen();
    struct Probe {
      const char* what;
      const Node& node;
      const int* rgb;
    };
    for (const Probe& p : {Probe{"picture", *picture, kPicture}, Probe{"text", *text, kText}}) {
      SCOPED_TRACE(p.what);
      // The middle is taken in the object's own coordinates, counted from its top-left corner, and
      // then sent through the world matrix, so the same probe works for each transform.
      const Point at = p.node.worldMatrix().apply({p.node.width() / 2, p.node.height() / 2});
      const unsigned px = screen.at(static_cast<int>(at.x), static_cast<int>(at.y));
      EXPECT_NEAR(testing_rig::red(px), p.rgb[0], 2);
      EXPECT_NEAR(testing_rig::green(px), p.rgb[1], 2);
      EXPECT_NEAR(testing_rig::blue(px), p.rgb[2], 2);
    }
  }
}

TEST(Drawing, ScreenshotsAreOpaqueWhereverBlendedShapesLie) {
  TestRig rig;
  auto turned = rig.display().newRect(nullptr, 300, 200, 200, 100);
  turned->setFillColor(40, 160, 220, 128);
  turned->rotation = 30;
  auto faded = rig.display().newImage(nullptr, "nada.png", 100, 100);  // the placeholder, faded
  faded->alpha = 0.4;
  const auto screen = rig.screen();
  ASSERT_EQ(screen.pixels.size(), 960u * 640u);
  int seeThrough = 0;
  for (const unsigned p : screen.pixels)
    if ((p >> 24) != 0xFF) ++seeThrough;
  EXPECT_EQ(seeThrough, 0) << "the screen has no transparency";
  EXPECT_NE(screen.at(400, 250), kBlack) << "the turned fill is drawn";
}

TEST(Drawing, AMissingPictureIsLoggedOnceAndDrawnAsAPlaceholder) {
  TestRig rig;
  auto first = rig.display().newImage(nullptr, "fondos/nada.png", 100, 100);
  auto twin = rig.display().newImage(nullptr, "fondos/nada.png", 300, 100);
  first->removeSelf();
  twin->removeSelf();
  first.reset();
  twin.reset();
  rig.step();  // no one holds the placeholder now: the next image loads the name again
  auto again = rig.display().newImage(nullptr, "fondos/nada.png", 500, 100);
  int lines = 0;
  // Looks for the message at the start of a log line and counts it over all three images. The
  // third is made after the others are gone, so the once-only rule must outlive the placeholder
  // itself.
  for (const auto& l : rig.log())
    if (l.rfind("[-] Missing picture: fondos/nada.png", 0) == 0) ++lines;
  EXPECT_EQ(lines, 1);
  EXPECT_GT(again->width(), 0);
  const auto screen = rig.screen();
  EXPECT_NE(screen.at(static_cast<int>(again->x), static_cast<int>(again->y)), kBlack)
      << "the placeholder shows";
}

TEST(Drawing, MasksShowWhiteHideBlackAndAreCentredOnTheObjectAndMovedByMaskXY) {
  struct Probe {
    int x, y;
    bool shown;
  };
  // Probe positions follow from the mask's place. With left.png moved by 20, its white half covers
  // x 120..160 less its black half from 140, so 130 shows, while 110 lies left of the mask and is
  // hidden.
  struct MaskCase {
    const char* why;
    const char* mask;
    double maskX, maskY;
    Probe probes[3];  ///< on a 40 x 40 red picture with its top-left at (100, 100)
  };
  constexpr MaskCase kMasks[] = {
      {"white shows and black hides",
       "left.png",
       0,
       0,
       {{110, 120, true}, {130, 120, false}, {105, 105, true}}},
      {"maskX moves the mask right, and outside the mask nothing shows",
       "left.png",
       20,
       0,
       {{110, 120, false}, {130, 120, true}, {125, 105, true}}},
      {"a negative maskX moves it left",
       "left.png",
       -10,
       0,
       {{105, 120, true}, {115, 120, false}, {135, 120, false}}},
      {"maskY moves the mask down",
       "left.png",
       0,
       20,
       {{110, 110, false}, {110, 130, true}, {130, 130, false}}},
      {"a smaller mask is centred on the content box, not at its corner",
       "small.png",
       0,
       0,
       {{105, 120, false}, {120, 120, true}, {135, 120, false}}},
  };
  for (const auto& c : kMasks) {
    SCOPED_TRACE(c.why);
    TestRig rig;
    rig.writePicture("red.png", 40, 40, kRed);
    rig.writePicture("interfaz/left.png", 40, 40, [](int x, int) { return x < 20 ? kWhite : kBlack; });
    rig.writePicture("interfaz/small.png", 20, 20, kWhite);
    // The picture covers 100..140 on both axes, with its centre at 120. The 20 x 20 mask therefore
    // covers 110..130, which shows the middle and hides the points at 105 and 135.
    auto gauge = rig.display().newImage(nullptr, "red.png", 100, 100);
    gauge->setMask(rig.display().newMask(std::string("interfaz/") + c.mask));
    gauge->maskX = c.maskX;
    gauge->maskY = c.maskY;
    const auto screen = rig.screen();
    for (const Probe& p : c.probes)
      EXPECT_EQ(screen.at(p.x, p.y), p.shown ? kRed : kBlack) << "at " << p.x << ", " << p.y;
  }
}

TEST(Drawing, AMaskFollowsItsObjectAndItsOffsetAsTheyChange) {
  TestRig rig;
  rig.writePicture("red.png", 40, 40, kRed);
  rig.writePicture("left.png", 40, 40, [](int x, int) { return x < 20 ? kWhite : kBlack; });
  auto gauge = rig.display().newImage(nullptr, "red.png", 100, 100);
  gauge->setMask(rig.display().newMask("left.png"));
  EXPECT_EQ(rig.pixel(130, 120), kBlack);
  gauge->maskX = 20;  // the gauge fills as the mask slides
  EXPECT_EQ(rig.pixel(130, 120), kRed);
  // The mask offset is relative to the object. After the move the picture covers 300..340 and the
  // white half 320..340, so 330 shows and 310 does not, with no change to maskX.
  gauge->x += 200;
  EXPECT_EQ(rig.pixel(330, 120), kRed);
  EXPECT_EQ(rig.pixel(310, 120), kBlack);
}

}  // namespace

// Window points are first scaled to output pixels and then taken back through the letterbox. On
// the HiDPI screen, 480 points become 960 pixels, and dividing by the screen's scale of 2 gives
// 480 again.
TEST(Letterbox, AWindowPointLandsOnTheRightLogicalPixelAtAnySize) {
  struct Case {
    const char* why;
    double wx, wy;
    int windowW, windowH, outW, outH;
    double x, y;
  };
  const Case kCases[] = {
      {"the window at its start size", 480, 320, 960, 640, 960, 640, 480, 320},
      {"twice as large: scaled", 960, 640, 1920, 1280, 1920, 1280, 480, 320},
      {"wider: bars left and right", 480, 0, 1920, 640, 1920, 640, 0, 0},
      {"taller: bars above and below", 0, 80, 960, 800, 960, 800, 0, 0},
      {"a click in the bar lies off the logical screen", 100, 320, 1920, 640, 1920, 640, -380, 320},
      {"a HiDPI screen: the window's points are two pixels each", 480, 320, 960, 640, 1920, 1280, 480, 320},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const platform::Point p = platform::windowToLogical(c.wx, c.wy, c.windowW, c.windowH, c.outW, c.outH);
    EXPECT_NEAR(p.x, c.x, 1e-9);
    EXPECT_NEAR(p.y, c.y, 1e-9);
  }
}

TEST(Display, InsertingAChildStraightFromItsParentsListMovesItSafely) {
  struct Case {
    const char* why;
    bool sameParent;
  };
  for (const Case c : {Case{"into another group", false}, Case{"to the top of its own group", true}}) {
    SCOPED_TRACE(c.why);
    testing_rig::TestRig rig;
    auto from = rig.display().newGroup();
    auto to = c.sameParent ? from : rig.display().newGroup();
    auto a = rig.display().newRect(from, 0, 0, 10, 10);
    auto b = rig.display().newRect(from, 0, 0, 10, 10);
    // Remembers which object is at the front before the move, since the list has another front
    // afterwards. It is a plain pointer, so it does not keep the object alive itself.
    const platform::Node* first = from->children().front().get();
    to->insert(from->children().front());  // a reference into the list that the move changes
    EXPECT_FALSE(a->isRemoved());
    EXPECT_EQ(to->child(to->numChildren()).get(), first);
    // The same total of 2 is checked in both cases. Across two groups it is 1 + 1, while within
    // one group the second count is left out so that the children are not counted twice.
    EXPECT_EQ(from->numChildren() + (c.sameParent ? 0 : to->numChildren()), 2);
    EXPECT_EQ(a->parent(), to);
    EXPECT_EQ(b->parent(), from);
  }
}
