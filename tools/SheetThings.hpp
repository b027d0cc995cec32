#pragma once
// Things drawn in more than one sheet (and in the pictures of the level cards): each about its own
// origin, in the units of the `Xf` it is given, with the house outline.

#include <functional>
#include <optional>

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
void newspaper(Canvas& c, const Xf& at, double w, double h, const Pen& line);
/// A gold coin seen at `turn` of a whole spin (0 face on, 0.25 edge on, 0.5 its back), radius `r`.
void coin(Canvas& c, const Xf& at, double r, double turn, double line);
/// A duck in flight, facing -x, its body's centre at the origin, wings at `flap` (0 to 1, one beat).
void duck(Canvas& c, const Xf& at, double flap, bool mallard, double line);
/// The octopus at `frame` (1 to 19) of its sheet: 1 to 7 rear back and raise the whip, 8 to 12 lash it
/// out to +x, 13 to 18 bring it back; the origin is the middle of its body's base. The whip's crack
/// never goes past `tipLimit` across. With a `waterline` (a picture y), it swims: below that line
/// its body is cleared away, whatever lies behind showing there, and foam rings it at the line; the
/// whip stays whole.
void octopus(Canvas& c, const Xf& at, int frame, double line, double tipLimit = 1e9,
             std::optional<double> waterline = std::nullopt);
/// A leaping fish facing +x (mirror it to face the other way), its tail at `flap` (-1 to 1).
void fish(Canvas& c, const Xf& at, int flap, const Pen& line);
/// Farm animals facing +x, standing on legs below the origin (48 and 52 units down): pose 0 stands,
/// 1 and 2 are the two frames of a knock.
void cow(Canvas& c, const Xf& hips, int pose, double line);
void donkey(Canvas& c, const Xf& hips, int pose, double line);
/// A woolly sheep facing +x, its feet on the origin.
void sheep(Canvas& c, const Xf& at, const Pen& line);
/// A cat facing +x, its feet on the origin: 0 sitting up, 1 lying and washing a paw, 2 stretching up.
void cat(Canvas& c, const Xf& at, int pose, const Colour& coat, const Pen& line);
/// The hunter's dog sitting up facing +x, its feet on the origin; `bark` 0 has its mouth shut.
void dog(Canvas& c, const Xf& at, int bark, double line);
/// A pterodactyl facing -x (as the flying frames do, unless mirrored) about the origin; `state` 0
/// flies, 1 is hit, 2 falls.
void pterodactyl(Canvas& c, const Xf& at, double beat, int state, double line);
/// The madhouse's robot walking at `phase` of its stride, its feet on `floorY` of `at`'s picture.
void robot(Canvas& c, const Xf& at, double phase, double floorY, double line);
/// The helicopter facing +x about its body's centre: a glass bubble at the front with a seat in it,
/// the tail boom behind, skids below and the rotor mast on the bubble's roof, its hub 57 units above
/// the centre and 35 ahead of it. `k` turns the tail rotor. Whole, it carries its main blade only when
/// `blade` (the game turns a rotor sprite of its own over the body); `pilot`, when given, is drawn in
/// the seat, `seat` being his pelvis's frame, before the glass and the tub close over him. Broken, it
/// is tilted, smoking, its blade snapped.
void helicopter(Canvas& c, const Xf& at, bool broken, int k, double line, bool blade = true,
                const std::function<void(const Xf& seat)>& pilot = {});
/// The pilot's pelvis in the helicopter's frame (its scale: the pilot's own).
Xf helicopterSeat(const Xf& at);
/// The paper plane about the origin, nose towards +x.
void paperPlane(Canvas& c, const Xf& at, double line);
/// A tuft of grass `w` wide and `h` tall standing on the origin, its blades leaning by `sway`.
void grassTuft(Canvas& c, const Xf& at, double w, double h, int blades, double sway, const Pen& line);

}  // namespace tools::sheetart
