// One-line text fields: focus by touch, typing, editing and their events.

#include <gtest/gtest.h>

#include "tests/support/TestRig.hpp"

using platform::TouchPhase;

namespace {

// A field at (100, 100), 400 wide and 40 high, so (150, 120) lies inside it and (800, 500)
// outside. `rig` has to be declared before `field`, whose initialiser uses it.
struct FieldRig {
  testing_rig::TestRig rig;
  platform::TextFieldPtr field = rig.display().newTextField(nullptr, 100, 100, 400, 40);
  std::vector<std::string> seen;
  FieldRig() {
    field->addInputListener(
        rig.owner(), [this](const platform::TextFieldEvent& e) { seen.push_back(e.phase + ":" + e.text); });
  }
  // Both phases are queued before the single step, so one frame handles the whole press.
  void press(double x, double y) {
    rig.touch(TouchPhase::Began, x, y);
    rig.touch(TouchPhase::Ended, x, y);
    rig.step();
  }
};

}  // namespace

TEST(TextField, ATouchGivesItTheKeyboardAndTypingEditsIt) {
  FieldRig f;
  auto& keys = f.rig.engine().input().keyboard();
  keys.queueText("Ana");  // nobody has the keyboard yet: lost
  f.rig.step();
  EXPECT_EQ(f.field->text(), "");

  f.press(150, 120);
  keys.queueText("Pe");
  keys.queueText("ña");
  keys.queueBackspace();  // "a"
  keys.queueBackspace();  // "ñ" goes whole, both of its bytes
  keys.queueEnter();
  f.rig.step();
  EXPECT_EQ(f.field->text(), "Pe");
  // Each queued key reports its own event even though one step handles them all: two texts and two
  // backspaces give four "editing" lines, between the "began" of the press and the "submitted" of
  // Enter.
  EXPECT_EQ(f.seen, (std::vector<std::string>{"began:", "editing:Pe", "editing:Peña", "editing:Peñ",
                                              "editing:Pe", "submitted:Pe"}));
}

TEST(TextField, ATouchElsewhereOrEscapeEndsTheTyping) {
  struct Case {
    const char* why;
    bool escape;
  };
  for (const Case c : {Case{"a touch outside the field", false}, Case{"the Escape key", true}}) {
    SCOPED_TRACE(c.why);
    FieldRig f;
    f.press(150, 120);
    ASSERT_TRUE(f.field->isFocused());
    if (c.escape) {
      f.rig.engine().input().keyboard().queueEscape();
      f.rig.step();
    } else {
      f.press(800, 500);
    }
    EXPECT_FALSE(f.field->isFocused());
    // Nothing was typed, so the closing event carries an empty text.
    EXPECT_EQ(f.seen.back(), "ended:");
    // Losing focus must also cut off the keyboard: this letter has to be lost.
    f.rig.engine().input().keyboard().queueText("x");
    f.rig.step();
    EXPECT_EQ(f.field->text(), "");
  }
}

TEST(TextField, ARemovedFieldTakesNoMoreText) {
  FieldRig f;
  f.press(150, 120);
  // `field` still holds the node after its removal, so its text can be read below.
  f.field->removeSelf();
  f.rig.engine().input().keyboard().queueText("x");
  f.rig.step();
  EXPECT_EQ(f.field->text(), "");
}
