// The hero of the pictures outside the sheets (the main menu, the options, the credits, the
// congratulation page and the earlier game-over picture): the sheets' own figure model, with the same
// face, cap, hair and clothes, posed for a picture.

#include <algorithm>

#include "tools/Figure.hpp"
#include "tools/PicturesFigures.hpp"
#include "tools/PicturesKit.hpp"

namespace tools::art {

namespace {

using figure::Eyes;
using figure::Mouth;

/// Model units to pixels at scale 1: the figure is 119 units from sole to cap, the picture's hero
/// about 104 px.
constexpr double kUnit = 104.0 / 119.0;

figure::Pose posed(HeroPose pose) {
  figure::Pose p;
  p.nearLeg = {8, 4};
  p.farLeg = {-8, 4};
  switch (pose) {
    case HeroPose::Stand:
      p.nearArm = {6, 18};
      p.farArm = {-6, 18};
      break;
    case HeroPose::Glum:  // head hung, arms hanging, looking at his shoes
      p.nearArm = {2, 4};
      p.farArm = {-3, 4};
      p.head = 16;
      p.tilt = 3;
      p.lookY = 1;
      p.lookX = 0.3;
      p.eyes = Eyes::Squint;
      p.mouth = Mouth::Flat;
      break;
    case HeroPose::ThumbUp:  // the near hand up in front of him, below his nose, its thumb up
      p.nearArm = {80, 55};
      p.farArm = {-10, 20};
      p.head = -4;
      p.mouth = Mouth::Grin;
      break;
    case HeroPose::Run:
      p = figure::run(0.45);
      p.mouth = Mouth::Grin;
      break;
  }
  return p;
}

}  // namespace

void bruvelo(Canvas& c, double x, double feetY, double scale, HeroPose pose) {
  const figure::Pose p = posed(pose);
  const sheetart::Xf at = figure::standingOn(p, sheetart::Xf{x, 0, scale * kUnit}, feetY);
  // The ink grows a little with the figure, as it does in the logo.
  const double line = sheetart::kLine + std::max(0.0, (scale - 1) * 0.8);
  figure::draw(c, figure::heroLook(), p, at, line);
  if (pose != HeroPose::ThumbUp) return;
  const Point hand = figure::skeleton(p, at).nearHand;
  const sheetart::Xf thumb{hand.x + 1.2 * at.s, hand.y - 5.5 * at.s, at.s};
  sheetart::oval(c, thumb, 0, 0, 2.2, 4.2, figure::heroLook().skin, line, 10);
}

}  // namespace tools::art
