#pragma once
// What the platform holds alive at one moment, read by tests that look for leaks: a screen visited
// twice in the same state should leave the same counts. Nothing in the game reads it.

#include <cstddef>
#include <string>

namespace platform {

class Engine;

struct LiveCounts {
  std::size_t displayObjects = 0;  ///< under the stage, the stage left out
  std::size_t nodesInMemory = 0;   ///< every object of the display list not yet freed, in the tree or not
  std::size_t listeners = 0;       ///< touch and tap listeners on the tree's objects and stage-wide
  std::size_t frameHandlers = 0;
  std::size_t timers = 0;
  std::size_t tweens = 0;
  std::size_t channels = 0;  ///< audio channels playing or paused
  std::size_t textures = 0;  ///< pictures loaded by name
  friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
};

LiveCounts liveCounts(Engine& engine);

/// "displayObjects 120, nodesInMemory 121, ..." for a test's message.
std::string describe(const LiveCounts& c);

}  // namespace platform
