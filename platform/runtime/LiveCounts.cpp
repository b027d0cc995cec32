/*
 * Takes a snapshot of what the engine holds and turns it into one line of text. The display tree
 * is walked once for objects and their listeners, while the other numbers come from the services'
 * own counters.
 */
#include "platform/runtime/LiveCounts.hpp"

#include "platform/runtime/Engine.hpp"

namespace platform {

namespace {

// The parent counts each child before descending, so the root adds its listeners but not itself: a
// stage holding one group of two sprites gives 3.
void countTree(const Node& node, LiveCounts& c) {
  c.listeners += node.listenerCount();
  if (!node.isGroup()) return;
  for (const NodePtr& child : static_cast<const Group&>(node).children()) {
    ++c.displayObjects;
    countTree(*child, c);
  }
}

}  // namespace

LiveCounts liveCounts(Engine& engine) {
  LiveCounts c;
  countTree(*engine.stage(), c);
  c.listeners += engine.input().listenerCount();
  c.nodesInMemory = engine.display().context().nodeCount();
  c.frameHandlers = engine.frameHandlerCount();
  c.timers = engine.timers().pendingCount();
  c.tweens = engine.tweens().activeCount();
  // Channels are numbered from 1, so the last one is kChannels itself.
  for (int n = 1; n <= Audio::kChannels; ++n)
    if (engine.audio().inspect(n).busy) ++c.channels;
  c.textures = engine.display().context().textures().liveCount();
  return c;
}

std::string describe(const LiveCounts& c) {
  const auto f = [](const char* name, std::size_t n) { return std::string(name) + " " + std::to_string(n); };
  return f("displayObjects", c.displayObjects) + ", " + f("nodesInMemory", c.nodesInMemory) + ", " +
         f("listeners", c.listeners) + ", " + f("frameHandlers", c.frameHandlers) + ", " +
         f("timers", c.timers) + ", " + f("tweens", c.tweens) + ", " + f("channels", c.channels) + ", " +
         f("textures", c.textures);
}

}  // namespace platform
