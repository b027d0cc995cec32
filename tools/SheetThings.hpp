#pragma once
// Things drawn in more than one sheet (and in the pictures of the level cards): each about its own
// origin, in the units of the `Xf` it is given, with the house outline.

#include "tools/SheetArt.hpp"

namespace tools::sheetart {

/// The rocket, upright with its nose towards -y, its body's centre at the origin: 150 units from nose
/// to nozzle, 34 wide. `flame` 0 is none, 1 the full take-off blaze; `flicker` picks the flame's shape.
void rocket(Canvas& c, const Xf& at, double line, double flame, int flicker);
/// A round puff of smoke of radius `r` about the origin, shaded on its lower side.
void smokePuff(Canvas& c, const Xf& at, double r, const Colour& colour, double line);
/// A fluffy cloud of five puffs about the origin, `w` by `h` units.
void cloud(Canvas& c, const Xf& at, double w, double h, double line);
/// The newspaper "VUSQUEL", folded, `w` by `h` units about the origin.
void newspaper(Canvas& c, const Xf& at, double w, double h, double line);
/// A gold coin seen at `turn` of a whole spin (0 face on, 0.25 edge on, 0.5 its back), radius `r`.
void coin(Canvas& c, const Xf& at, double r, double turn, double line);
/// A duck in flight, facing -x, its body's centre at the origin, wings at `flap` (0 to 1, one beat).
void duck(Canvas& c, const Xf& at, double flap, bool mallard, double line);
/// A tuft of grass `w` wide and `h` tall standing on the origin, its blades leaning by `sway`.
void grassTuft(Canvas& c, const Xf& at, double w, double h, int blades, double sway, double line);

}  // namespace tools::sheetart
