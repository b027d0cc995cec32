#pragma once
// The figure model: one body for every person of the game, posed by its joint angles and dressed by a
// look. The hero, the policeman, the angler, the prisoner and the others differ only in their look;
// a sequence is the model posed frame by frame, so its frames share proportions, outline and anchor.
//
// Model units: the pelvis is the origin, y points down, the figure faces +x. Standing, the soles are
// 48 units below the pelvis and the top of the head 66 above it (a cap adds about 5).

#include <functional>

#include "tools/SheetArt.hpp"

namespace tools::figure {

using sheetart::Xf;

enum class Hat { None, Cap, PoliceCap, SouWester, Hair, Spiky, Bald, NurseCap, Bun };
enum class Eyes { Open, Wide, Closed, Dazed, Squint, Angry };
enum class Mouth { Smile, Open, Oh, Flat, Grit, Whistle, Grin };

/// What tells one person from another: clothes, skin, hair and face.
struct Look {
  Colour shirt{}, trousers{}, skin{}, hair{}, shoes{};
  Colour hat{}, hatTrim{};  ///< crown and peak (or band)
  Hat headgear = Hat::Hair;
  bool longSleeves = false;
  double nose = 1;   ///< the hero's is much bigger than anyone's
  double belly = 0;  ///< 0 slim, 1 round
  bool moustache = false;
  bool beard = false;
  bool stripes = false;  ///< a prisoner's suit
  bool skirt = false;    ///< trousers become a skirt down to the knees
};

Look heroLook();
Look policeLook();
Look anglerLook();
Look prisonerLook();
Look nurseLook();
Look madmanLook();
Look ladyLook();
Look bigLadyLook();
Look gentlemanLook();
Look childLook();
Look piperLook();

/// One limb's two angles, in degrees: `swing` from the body's down line (+ forward), `bend` at the knee
/// (+ folds the shin back) or at the elbow (+ folds the forearm forward).
struct Joint {
  double swing = 0, bend = 0;
};

struct Pose {
  Joint nearLeg, farLeg, nearArm{8, 20}, farArm{-8, 20};
  double nearFoot = 0, farFoot = 0;  ///< + lifts the toes
  double nearToes = 0, farToes = 0;  ///< + bends the shoe up at the ball (toes flat, heel raised)
  double tilt = 0;                   ///< the whole body about the pelvis, + leaning forward
  double head = 0;                   ///< + nods forward
  double stretch = 1;                ///< the body drawn out along its length (a fall into a hole)
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  double lookX = 1, lookY = 0;  ///< where the pupils point, -1 to 1
  bool hat = true;              ///< false once the cap has flown off
  bool headOver = false;        ///< the head drawn over the near arm and what is held (a gun at the cheek)
  Point hatLag{};               ///< the headgear (and the hair under it) drawn this far from its place on
                                ///< the head, in model units along the upright figure's axes
  double hatTurn = 0;           ///< and turned this much further, + forward
};

/// Where a posed figure's joints fall, in the picture's pixels.
struct Skeleton {
  Point pelvis, neck, shoulder, head;
  Point nearKnee, nearAnkle, nearToe, farKnee, farAnkle, farToe;
  Point nearElbow, nearHand, farElbow, farHand;
  double headRadius = 0;
  double down = 0;  ///< the body's down direction in the picture, degrees clockwise from straight down
};

/// The joints of `pose` with the pelvis at `at`'s origin.
Skeleton skeleton(const Pose& pose, const Xf& at);
/// How far below the pelvis (in pixels) the lowest sole of `pose` reaches when drawn at `at`.
double soleDepth(const Pose& pose, const Xf& at);
/// `at` moved up or down so that the lowest sole of `pose` rests on `floorY`.
Xf standingOn(const Pose& pose, Xf at, double floorY);

/// Draws the figure; `held` (when given) is drawn between the body and the near arm, so a hand closes
/// over what it holds (and both under the head when the pose says so).
void draw(Canvas& c, const Look& look, const Pose& pose, const Xf& at, double line,
          const std::function<void(const Skeleton&)>& held = {});
/// The hero's cap on its own, its crown's centre at `at`'s origin, the peak towards +x.
void cap(Canvas& c, const Look& look, const Xf& at, double line);

/// A running stride at `phase` (0 to 1, one whole stride; 1 joins 0 again), the body leaning forward
/// by about `lean` degrees. The near foot strikes the floor at 0.25 and the far one at 0.75; one foot
/// stands flat on the floor in every phase, the hips dip at mid-stance, the arms pump against the legs
/// and the headgear trails the head by a twentieth of the stride.
Pose run(double phase, double lean = 24);
/// A walking stride at `phase`.
Pose walk(double phase);
/// A stroll with the hands behind the back, for the walking hero.
Pose stroll(double phase);

}  // namespace tools::figure
