#pragma once
// The hero and the props of the pictures, in flat shapes with ink outlines. Each is drawn about an
// anchor point (the hero's feet, a thing's centre) at a scale where 1 is its natural size in pixels.
// The pictures' other people and creatures are the sheets' own (tools/Figure, tools/SheetThings).

#include "tools/Canvas.hpp"

namespace tools::art {

/// How the hero stands in a picture: still, glum, with a thumb up or running.
enum class HeroPose { Stand, Glum, ThumbUp, Run };

/// The hero, the sheets' figure model, his feet on (x, feetY); about 104 px tall at scale 1.
void bruvelo(Canvas& c, double x, double feetY, double scale, HeroPose pose);

// Things, anchored at their centre unless said otherwise.
void cloud(Canvas& c, double x, double y, double scale);
void sun(Canvas& c, double x, double y, double radius, bool face);
void palmIsland(Canvas& c, double x, double waterY, double scale);
void parasol(Canvas& c, double x, double groundY, double scale, const Colour& stripe);
void towel(Canvas& c, double x, double y, double w, double h, const Colour& stripe);
void musicNote(Canvas& c, double x, double y, double scale, double degrees = 0);
void stretcher(Canvas& c, double x, double floorY, double scale);
void bin(Canvas& c, double x, double groundY, double scale);
void poster(Canvas& c, double x, double y, double w, double h, const Colour& band, double degrees = 0);
void coin(Canvas& c, double x, double y, double radius);
void clockFace(Canvas& c, double x, double y, double radius);
void padlock(Canvas& c, double x, double y, double scale);
void thumbUp(Canvas& c, double x, double y, double scale);
void reeds(Canvas& c, double x, double groundY, double scale);
void shotgunBurst(Canvas& c, double x, double y, double scale);

}  // namespace tools::art
