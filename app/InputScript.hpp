#pragma once
// Scripted touches for the headless runner: one event a line, "FRAME PHASE X Y [ID]" or "FRAME tap X Y".
// Blank lines and lines starting with '#' are skipped.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "platform/display/Events.hpp"

namespace app {

struct ScriptedEvent {
  std::uint64_t frame = 0;
  bool tap = false;
  platform::TouchPhase phase = platform::TouchPhase::Began;
  double x = 0, y = 0;
  std::int64_t id = 0;
};

struct Script {
  std::vector<ScriptedEvent> events;  ///< by frame; within a frame, in the order of the file
  std::string error;                  ///< "line N: ..." for the first bad line
};

Script parseInputScript(std::istream& in);

}  // namespace app
