#pragma once
// The cast and props of the pictures, in flat shapes with ink outlines. Each is drawn about an anchor
// point (a person's or an animal's feet, a thing's centre) at a scale where 1 is its natural size in
// pixels, facing right unless `facingLeft`.

#include "tools/Canvas.hpp"

namespace tools::art {

/// How the hero stands in a picture: still, glum, with a thumb up or running.
enum class HeroPose { Stand, Glum, ThumbUp, Run };

/// The hero, the sheets' figure model, his feet on (x, feetY); about 104 px tall at scale 1.
void bruvelo(Canvas& c, double x, double feetY, double scale, HeroPose pose);

// Animals, anchored at their feet (the flying and swimming ones at their centre).
void octopus(Canvas& c, double x, double baseY, double scale, bool facingLeft = false);
void fish(Canvas& c, double x, double y, double scale, double degrees = 0);
void duck(Canvas& c, double x, double y, double scale, bool facingLeft = false);
void pterodactyl(Canvas& c, double x, double y, double scale, bool facingLeft = false);
void sheep(Canvas& c, double x, double feetY, double scale, bool facingLeft = false);
void cow(Canvas& c, double x, double feetY, double scale, bool facingLeft = false);
void donkey(Canvas& c, double x, double feetY, double scale, bool facingLeft = false);
void dog(Canvas& c, double x, double feetY, double scale, bool facingLeft = false);
void cat(Canvas& c, double x, double feetY, double scale, bool facingLeft = false);

// Things, anchored at their centre unless said otherwise.
void rocket(Canvas& c, double x, double y, double scale, double degrees, bool fuseLit);
void paperPlane(Canvas& c, double x, double y, double scale, double degrees = 0);
void cloud(Canvas& c, double x, double y, double scale);
void sun(Canvas& c, double x, double y, double radius, bool face);
void palmIsland(Canvas& c, double x, double waterY, double scale);
void parasol(Canvas& c, double x, double groundY, double scale, const Colour& stripe);
void towel(Canvas& c, double x, double y, double w, double h, const Colour& stripe);
void musicNote(Canvas& c, double x, double y, double scale, double degrees = 0);
void stretcher(Canvas& c, double x, double floorY, double scale);
void robot(Canvas& c, double x, double floorY, double scale);
void bin(Canvas& c, double x, double groundY, double scale);
void poster(Canvas& c, double x, double y, double w, double h, const Colour& band, double degrees = 0);
void coin(Canvas& c, double x, double y, double radius);
void clockFace(Canvas& c, double x, double y, double radius);
void padlock(Canvas& c, double x, double y, double scale);
void thumbUp(Canvas& c, double x, double y, double scale);
void reeds(Canvas& c, double x, double groundY, double scale);
void shotgunBurst(Canvas& c, double x, double y, double scale);

}  // namespace tools::art
