#pragma once
// The engine as tests drive it: headless, on the virtual clock, stepped frame by frame, with touches
// injected and the log captured.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Engine.hpp"

namespace testing_rig {

/// One drawn frame of the 960 x 640 output, read back as 0xAARRGGBB pixels.
struct Screen {
  int width = 0, height = 0;
  std::vector<unsigned> pixels;
  /// The pixel at (x, y); 0 outside the picture.
  unsigned at(int x, int y) const;
};

/// A PNG file read back as a Screen; an empty one when it cannot be read.
Screen readScreen(const std::string& path);

/// The middle of a node's box on the screen: where a finger presses it. Inline, so that the helpers the
/// benchmarks share with the tests (JugadorCorredor) use it without the rest of the rig.
inline platform::Point fCentro(const platform::NodePtr& n) {
  const platform::Bounds b = n->stageBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

/// The colour channels of a pixel, for comparisons that allow for rounding.
inline int red(unsigned argb) {
  return static_cast<int>((argb >> 16) & 0xFF);
}
inline int green(unsigned argb) {
  return static_cast<int>((argb >> 8) & 0xFF);
}
inline int blue(unsigned argb) {
  return static_cast<int>(argb & 0xFF);
}

class TestRig {
 public:
  /// `assetRoot` defaults to a fresh temporary folder that the test may fill with pictures; the
  /// documents folder is its "documents" unless `dataDir` names another.
  explicit TestRig(std::string assetRoot = "", std::string dataDir = "");
  ~TestRig();

  platform::Engine& engine() { return *m_engine; }
  platform::Display& display() { return m_engine->display(); }
  const platform::GroupPtr& stage() { return m_engine->stage(); }
  const std::string& assets() const { return m_assets; }
  /// A token that lives as long as the rig, for registrations the test owns.
  const platform::Lifetime& owner() const { return m_owner; }

  void step(int frames = 1);
  /// Queues a touch for the next step's input phase.
  void touch(platform::TouchPhase phase, double x, double y, std::int64_t id = 0);
  void tap(double x, double y);

  const std::vector<std::string>& log() const { return m_engine->log().lines(); }
  /// Test lines recorded by the test's own listeners.
  std::vector<std::string> events;

  /// Records "<phase> <name>" in `events` for every touch `node` gets; the listener answers `stops`.
  void logTouches(const platform::NodePtr& node, const std::string& name, bool stops = false);
  /// Records "tap <name>" in `events` for every tap `node` gets.
  void logTaps(const platform::NodePtr& node, const std::string& name, bool stops = false);
  /// Records "<phase> stage" for every touch that reaches the stage-wide listeners.
  void logStageTouches();

  /// Writes a solid-colour PNG of w x h into the asset folder (relative name, folders created).
  void writePicture(const std::string& name, int w, int h, unsigned argb);
  /// Writes a PNG whose pixel (x, y) is `argbAt(x, y)`.
  void writePicture(const std::string& name, int w, int h, const std::function<unsigned(int, int)>& argbAt);
  /// Draws one frame and reads the pixel at (x, y) of the 960 x 640 output as 0xAARRGGBB.
  unsigned pixel(int x, int y);
  /// Draws one frame and reads the whole output back.
  Screen screen();

 private:
  std::string m_assets;
  bool m_ownsAssets = false;
  platform::Lifetime m_owner = platform::makeLifetime();
  std::unique_ptr<platform::Engine> m_engine;
};

}  // namespace testing_rig
