/*
 * Reads a touch script line by line into events sorted by frame, ready for a caller that walks
 * them once with a single index. Each line is split into words, checked field by field, and the
 * first bad one ends the parse with its number and text.
 */
#include "app/InputScript.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace app {

Script parseInputScript(std::istream& in) {
  Script s;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;

    auto fail = [&](const std::string& why) {
      s.error = "line " + std::to_string(number) + ": " + why + ": \"" + line + "\"";
      return s;
    };
    ScriptedEvent e;
    std::istringstream f(first);
    long long frame = -1;
    // The eof test makes the number fill its word: "12x" leaves the x unread and fails.
    if (!(f >> frame) || !f.eof() || frame < 1) return fail("the frame must be a whole number from 1");
    e.frame = static_cast<std::uint64_t>(frame);

    std::string phase;
    if (!(words >> phase)) return fail("missing phase");
    if (phase == "tap") {
      e.tap = true;
    } else if (phase == "began") {
      e.phase = platform::TouchPhase::Began;
    } else if (phase == "moved") {
      e.phase = platform::TouchPhase::Moved;
    } else if (phase == "ended" || phase == "cancelled") {
      e.phase = platform::TouchPhase::Ended;
    } else {
      return fail("unknown phase \"" + phase + "\"");
    }
    if (!(words >> e.x >> e.y) || !std::isfinite(e.x) || !std::isfinite(e.y))
      return fail("X and Y must be numbers");
    if (!e.tap) {
      long long id = 0;
      // With no id on the line the read hits the end and the id stays 0.
      if (words >> id) {
        e.id = id;
      } else if (!words.eof()) {
        return fail("the touch id must be a whole number");
      }
    }
    std::string extra;
    // A failed id read leaves the stream in a failed state, so clear() must come first for
    // leftovers to be seen. "1.5" as an id reads 1, then ".5" is caught here.
    if (words.clear(), words >> extra) return fail("unexpected \"" + extra + "\"");
    s.events.push_back(e);
  }
  // Lines may come in any order; events of one frame keep theirs.
  std::stable_sort(s.events.begin(), s.events.end(),
                   [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
  return s;
}

}  // namespace app
