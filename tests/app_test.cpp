// The program's command line and the headless runner's input scripts.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/InputScript.hpp"

namespace {

using app::Options;
using platform::TouchPhase;

// Each row pairs an argument list with a check on the parsed options. Many checks also require a
// neighbouring switch or value to be unset, so an option that sets more than its own field is
// caught.
TEST(CommandLine, ReadsEveryOption) {
  struct GoodCase {
    const char* why;
    std::vector<std::string> args;
    // A plain function pointer is enough because the lambdas capture nothing; a check that needs
    // outside state would not convert to it.
    bool (*check)(const Options&);
  };
  // The rows fix how values are read. The seed 18446744073709551615 is the largest unsigned 64-bit
  // number, so reading it through a signed type would break the row. A value is the next word
  // whatever it looks like: in "--log --headless" the second word is the file name and headless
  // stays off. An attached value starts after the first "=", so "--data-dir=/tmp/a=b" gives
  // "/tmp/a=b".
  const GoodCase kGood[] = {
      {"no options: a window, nothing set",
       {},
       [](const Options& o) {
         // An unset frame count or seed tests as false, which is different from a count of 0:
         // "--frames 0" must compare equal to 0u.
         return !o.headless && !o.fullscreen && !o.help && !o.version && !o.frames && !o.seed &&
                o.dataDir.empty() && o.inputFile.empty() && o.logFile.empty() && o.screenshots.empty();
       }},
      {"--headless", {"--headless"}, [](const Options& o) { return o.headless && !o.fullscreen; }},
      {"--fullscreen", {"--fullscreen"}, [](const Options& o) { return o.fullscreen && !o.headless; }},
      {"--help", {"--help"}, [](const Options& o) { return o.help && !o.version; }},
      {"--version", {"--version"}, [](const Options& o) { return o.version && !o.help; }},
      {"--frames takes a count", {"--frames", "120"}, [](const Options& o) { return o.frames == 120u; }},
      {"--frames 0 is a count, not an absence",
       {"--frames", "0"},
       [](const Options& o) { return o.frames == 0u; }},
      {"--seed takes a number",
       {"--seed", "18446744073709551615"},
       [](const Options& o) { return o.seed == 18446744073709551615u && !o.frames; }},
      {"--data-dir takes a folder",
       {"--data-dir", "/tmp/bruvelo data"},
       [](const Options& o) { return o.dataDir == "/tmp/bruvelo data"; }},
      {"--input takes a file",
       {"--input", "touches.txt"},
       [](const Options& o) { return o.inputFile == "touches.txt"; }},
      {"--log takes a file", {"--log", "run.log"}, [](const Options& o) { return o.logFile == "run.log"; }},
      {"--screenshot may be repeated and keeps its order",
       {"--headless", "--screenshot", "30:a.png", "--screenshot", "5:b.png"},
       [](const Options& o) {
         // The size is tested first so that a short list fails the check instead of being indexed
         // past its end. Frame 30 must stay before frame 5: the order is the command line's, not
         // the frames'.
         return o.screenshots.size() == 2 && o.screenshots[0].frame == 30 &&
                o.screenshots[0].file == "a.png" && o.screenshots[1].frame == 5 &&
                o.screenshots[1].file == "b.png";
       }},
      {"--screenshot splits at the first colon only",
       {"--screenshot", "7:shots/a:b.png", "--headless"},
       [](const Options& o) {
         return o.screenshots.size() == 1 && o.screenshots[0].file == "shots/a:b.png";
       }},
      {"a value may look like an option",
       {"--log", "--headless"},
       [](const Options& o) { return o.logFile == "--headless" && !o.headless; }},
      {"a value may be attached with =",
       {"--frames=60", "--data-dir=/tmp/a=b"},
       [](const Options& o) { return o.frames == 60u && o.dataDir == "/tmp/a=b"; }},
      {"options combine",
       {"--headless", "--frames", "10", "--seed", "4", "--data-dir", "d", "--input", "i", "--log", "l"},
       [](const Options& o) {
         return o.headless && o.frames == 10u && o.seed == 4u && o.dataDir == "d" && o.inputFile == "i" &&
                o.logFile == "l";
       }},
  };
  for (const auto& c : kGood) {
    SCOPED_TRACE(c.why);
    // The list holds only the arguments; the program's name is not among them.
    const auto r = app::parseCommandLine(c.args);
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(c.check(r.options));
  }
}

TEST(CommandLine, RefusesWhatItCannotRead) {
  struct BadCase {
    const char* why;
    std::vector<std::string> args;
    // For a bad value this is mostly the value itself, for a missing one the option's name. A
    // screenshot without headless mode must name --headless, a word that is not in its arguments.
    const char* mentions;  ///< a piece of the one-line error
  };
  // Some refusals depend on two options together: with "--frames 3" the last frame is 3, so a
  // screenshot at 10 could never be taken. The rows with a malformed screenshot also pass
  // --headless, so that the missing switch is not a second reason to refuse them.
  const BadCase kBad[] = {
      {"an unknown option", {"--headless", "--turbo"}, "--turbo"},
      {"a plain word", {"play"}, "play"},
      {"--frames without its value", {"--frames"}, "--frames"},
      {"--frames with a word", {"--frames", "many"}, "many"},
      {"--frames with a negative count", {"--frames", "-5"}, "-5"},
      {"--frames with trailing letters", {"--frames", "10x"}, "10x"},
      {"--seed without its value", {"--seed"}, "--seed"},
      {"--data-dir without its value", {"--data-dir"}, "--data-dir"},
      {"--input without its value", {"--input"}, "--input"},
      {"--log without its value", {"--log"}, "--log"},
      {"--screenshot without a frame", {"--headless", "--screenshot", "shot.png"}, "shot.png"},
      {"--screenshot without a file", {"--headless", "--screenshot", "12:"}, "12:"},
      {"--screenshot with a bad frame", {"--headless", "--screenshot", "x:shot.png"}, "x:shot.png"},
      {"--screenshot without --headless", {"--screenshot", "12:shot.png"}, "--headless"},
      {"a value given to a switch", {"--headless=yes"}, "--headless"},
      {"--screenshot of frame 0, which never runs",
       {"--headless", "--screenshot", "0:shot.png"},
       "0:shot.png"},
      {"--screenshot after the last frame",
       {"--headless", "--frames", "3", "--screenshot", "10:x.png"},
       "10:x.png"},
  };
  for (const auto& c : kBad) {
    SCOPED_TRACE(c.why);
    const auto r = app::parseCommandLine(c.args);
    // This also fails when the arguments are wrongly accepted: the error is then empty and cannot
    // contain the piece looked for.
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line";
  }
}

TEST(CommandLine, UsageNamesEveryOption) {
  const std::string text = app::usage();
  // The list is kept by hand, so a new option must be added here to be covered. No name in it is
  // part of another, so a plain substring search cannot mistake one for the other.
  for (const char* option : {"--headless", "--frames", "--seed", "--data-dir", "--input", "--screenshot",
                             "--log", "--help", "--version", "--fullscreen"}) {
    EXPECT_NE(text.find(option), std::string::npos) << option;
  }
}

// Turns an event into one line of text, so the tables can state events as strings and a mismatch
// prints readably. Finger 0 touching at 100, 200 on frame 10 becomes "10 began 100 200 #0".
std::string describe(const app::ScriptedEvent& e) {
  std::ostringstream s;
  s << e.frame << " ";
  if (e.tap)
    s << "tap";
  else
    s << phaseName(e.phase);
  s << " " << e.x << " " << e.y;
  // A tap's line leaves the id out, so the tap rows do not compare it.
  if (!e.tap) s << " #" << e.id;
  return s.str();
}

TEST(InputScript, ReadsTouchesAndTapsLineByLine) {
  struct GoodCase {
    const char* why;
    const char* text;
    std::vector<std::string> events;
  };
  // The sorting row holds frames 9, 2 and 9. Frame 2 moves to the front, while the tap and the
  // touch end on frame 9 keep the order they had in the file, so the sort must be stable. Several
  // rows lack a final line break, so the last line must be read without one.
  const GoodCase kGood[] = {
      {"a touch without an id is finger 0", "10 began 100 200\n", {"10 began 100 200 #0"}},
      {"a touch with an id", "10 moved 1.5 -2 3\n", {"10 moved 1.5 -2 #3"}},
      {"cancelled arrives as ended", "4 cancelled 5 6 1", {"4 ended 5 6 #1"}},
      {"a tap", "12 tap 480 320", {"12 tap 480 320"}},
      {"blank lines, comment lines and indented comments are skipped",
       "\n# a drag\n   \n  # more\n3 ended 1 2\n",
       {"3 ended 1 2 #0"}},
      {"Windows line ends are read", "1 began 1 2\r\n2 ended 1 2\r\n", {"1 began 1 2 #0", "2 ended 1 2 #0"}},
      {"lines out of frame order are put in order; one frame keeps the file's order",
       "9 tap 1 1\n2 began 3 3\n9 ended 1 1\n",
       {"2 began 3 3 #0", "9 tap 1 1", "9 ended 1 1 #0"}},
      {"extra spaces and tabs between words", "  5\tbegan   7  8 \t 2  ", {"5 began 7 8 #2"}},
  };
  for (const auto& c : kGood) {
    SCOPED_TRACE(c.why);
    std::istringstream in(c.text);
    const auto script = app::parseInputScript(in);
    EXPECT_EQ(script.error, "");
    std::vector<std::string> events;
    for (const auto& e : script.events) events.push_back(describe(e));
    // Comparing whole lists catches a missing, extra or misplaced event as well as a wrong one.
    EXPECT_EQ(events, c.events);
  }
}

TEST(InputScript, NamesTheFirstBadLine) {
  struct BadCase {
    const char* why;
    const char* text;
    const char* error;  ///< how the error begins
  };
  constexpr BadCase kBad[] = {
      {"frame 0 does not exist", "0 began 1 2", "line 1: "},
      {"a negative frame", "-3 began 1 2", "line 1: "},
      {"a fractional frame", "2.5 began 1 2", "line 1: "},
      {"a word for a frame", "soon began 1 2", "line 1: "},
      {"a missing phase", "2", "line 1: "},
      {"an unknown phase", "2 pressed 1 2", "line 1: "},
      {"a missing y", "2 began 1", "line 1: "},
      {"a word for x", "2 began left 2", "line 1: "},
      {"a fractional id", "2 began 1 2 0.5", "line 1: "},
      {"a word for an id", "2 began 1 2 thumb", "line 1: "},
      {"a tap takes no id", "2 tap 1 2 3", "line 1: "},
      {"trailing words", "2 began 1 2 3 extra", "line 1: "},
      {"lines are counted with the blank and comment lines",
       "# drag\n\n1 began 1 2\n2 moved x 2\n3 tap 1 1 1\n", "line 4: "},
  };
  for (const auto& c : kBad) {
    SCOPED_TRACE(c.why);
    std::istringstream in(c.text);
    const auto script = app::parseInputScript(in);
    EXPECT_EQ(script.error.rfind(c.error, 0), 0u) << script.error;
    EXPECT_EQ(script.error.find('\n'), std::string::npos);
  }
}

}  // namespace
