#pragma once
// The busiest moments of the real game, reached by replaying the headless runner's input scripts: the
// prison runner at the start of play (the wall, the policeman, the opening sign; the bench sets off
// the scene's own smoke bursts at the policeman's feet, since the scripted game loses no life there
// and a real mishap hides him), the waterside runner's busiest stretch with the octopus (the most
// obstacles in view, leaping fish counted twice), the rocket flight's busiest stretch (pickups and
// signs in view, and the trail), and the level cards while the list moves.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/Game.hpp"
#include "bench/support/Measure.hpp"

namespace bench_support {

/// What is on the screen in a frame, as named counts ("particles", 12).
using Look = std::vector<std::pair<std::string, double>>;

struct BusyScene {
  std::string name;
  GameOptions options;
  /// True, after a frame, once the busy moment has come.
  std::function<bool()> ready;
  /// What the bench adds to the n-th measured frame (from 0), before it is stepped; may be empty.
  std::function<void(int n)> during;
  std::function<Look()> look;
  /// How busy the frame is. With it, the measured frames are the run of them, each one `ready`, that
  /// is busiest in all; without it, they follow the first frame that is `ready`.
  std::function<double()> busy;
};

/// The prison, the waterside, the rocket's flight and the level cards (their busiest stretch: the list
/// dragged and let go, every card's pieces turned with the list).
std::vector<BusyScene> busyScenes();

/// The frame after which `warmUp` frames are drawn and then `span` frames measured, found by a game of
/// the scene played once, not drawn. Throws std::runtime_error when the scene is never ready.
std::uint64_t findMoment(const BusyScene& scene, int span, int warmUp);

/// A new game of the scene, run without drawing to `moment`, then `warmUp` frames drawn (the textures
/// are made on their first draw).
std::unique_ptr<Game> reach(const BusyScene& scene, std::uint64_t moment, int warmUp);

/// The average of each count over the frames added.
class LookAverage {
 public:
  void add(const Look& look);
  std::string text() const;

 private:
  Look m_sum;
  int m_frames = 0;
};

/// One frame through the platform, its draw list recorded, then the same list issued straight to SDL:
/// the two times, added up frame after frame.
struct Split {
  Clock::duration platform{}, floor{};
  long frames = 0;
  double drawCalls = 0;
  double ratio() const;
  double platformMs() const;
  double floorMs() const;
};
/// Measures one frame of `game` into `split`; `list` is scratch space for the draw list.
void measureFrame(Game& game, Split& split, std::vector<platform::DrawCommand>& list);

/// Steps one frame drawn both ways: whether the floor drew exactly the platform's picture.
bool floorDrawsThePlatformsPicture(Game& game);

}  // namespace bench_support
