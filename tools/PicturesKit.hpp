#pragma once
// What every picture painter shares: the game's one palette, its two faces, seeded dice, seamless
// repetition and the few text layouts the screens use.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/Canvas.hpp"

namespace tools::art {

// The game's colours: its grounds, the hero's red and the greys of its texts and shadows.
inline const Colour kGround = Colour::rgb(230, 230, 230);  ///< the light-grey ground of every screen
inline const Colour kRed = Colour::rgb(189, 37, 52);       ///< Bruvelo red
inline const Colour kRedShade = Colour::rgb(122, 22, 34);  ///< the rim under red faces, as on the buttons
inline const Colour kBlack = Colour::rgb(0, 0, 0);
inline const Colour kInk = Colour::rgb(20, 20, 20);  ///< dark grey: outlines and body text
inline const Colour kShadow = Colour::rgb(150, 150, 150);
inline const Colour kWhite = Colour::rgb(255, 255, 255);
inline const Colour kClear = Colour::rgb(0, 0, 0, 0);

// Paper and ink: the panels, the cards and the newspaper.
inline const Colour kPaper = Colour::rgb(246, 241, 229);       ///< pop-up cards and comic panels
inline const Colour kPaperShade = Colour::rgb(222, 212, 190);  ///< folds, inner rules, halftone dots
inline const Colour kNewsprint = Colour::rgb(238, 235, 226);   ///< the newspaper page
inline const Colour kPrint = Colour::rgb(112, 112, 108);       ///< its columns of small print
inline const Colour kPaleGround = Colour::rgb(238, 238, 238);  ///< quiet shapes on the grey ground
inline const Colour kPaleLine = Colour::rgb(212, 212, 212);

// Scene tones, the mid tones the sprite sheets use, so that sprites and grounds belong together.
inline const Colour kSky = Colour::rgb(196, 222, 240);
inline const Colour kWater = Colour::rgb(120, 175, 220);
inline const Colour kWaterDeep = Colour::rgb(86, 140, 190);
inline const Colour kFoam = Colour::rgb(226, 240, 248);
inline const Colour kGrass = Colour::rgb(148, 186, 120);
inline const Colour kGrassDark = Colour::rgb(112, 152, 90);
inline const Colour kHill = Colour::rgb(178, 206, 160);
inline const Colour kSand = Colour::rgb(236, 210, 146);
inline const Colour kSandDark = Colour::rgb(214, 184, 118);
inline const Colour kWood = Colour::rgb(201, 151, 120);
inline const Colour kWoodDark = Colour::rgb(150, 104, 76);
inline const Colour kStone = Colour::rgb(186, 184, 176);
inline const Colour kStoneDark = Colour::rgb(150, 148, 140);
inline const Colour kSkin = Colour::rgb(246, 204, 166);
inline const Colour kYellow = Colour::rgb(246, 196, 66);
inline const Colour kOrange = Colour::rgb(244, 150, 80);
inline const Colour kLilac = Colour::rgb(186, 150, 214);
inline const Colour kPink = Colour::rgb(232, 150, 176);
inline const Colour kNavy = Colour::rgb(52, 70, 130);
inline const Colour kNight = Colour::rgb(44, 50, 88);
inline const Colour kNightWall = Colour::rgb(74, 80, 116);
inline const Colour kLamp = Colour::rgb(252, 226, 130);
inline const Colour kTile = Colour::rgb(214, 226, 222);

// The details of the cast, their props and their streets.
inline const Colour kTrousers = Colour::rgb(58, 64, 86);  ///< the hero's
inline const Colour kUniform = Colour::rgb(36, 46, 86);
inline const Colour kOilskin = Colour::rgb(72, 96, 120);
inline const Colour kHairBrown = Colour::rgb(120, 80, 50);
inline const Colour kFleece = Colour::rgb(250, 249, 244);
inline const Colour kMallard = Colour::rgb(70, 140, 92);
inline const Colour kDuckBody = Colour::rgb(232, 226, 208);
inline const Colour kReptile = Colour::rgb(132, 164, 120);
inline const Colour kDonkey = Colour::rgb(160, 156, 150);
inline const Colour kMuzzle = Colour::rgb(240, 176, 180);
inline const Colour kMetal = Colour::rgb(168, 174, 180);
inline const Colour kMetalDark = Colour::rgb(110, 116, 124);
inline const Colour kGlass = Colour::rgb(200, 230, 246);
inline const Colour kLeaf = Colour::rgb(96, 160, 96);
inline const Colour kBinGrey = Colour::rgb(124, 140, 138);
inline const Colour kBrick = Colour::rgb(178, 170, 160);
inline const Colour kBrickLine = Colour::rgb(140, 132, 122);
inline const Colour kFlower = Colour::rgb(226, 72, 90);
inline const Colour kPot = Colour::rgb(196, 110, 70);
inline const Colour kFacade = Colour::rgb(226, 200, 170);
inline const Colour kFacadeAlt = Colour::rgb(190, 200, 214);
inline const Colour kNightFacade = Colour::rgb(90, 84, 120);
inline const Colour kPavement = Colour::rgb(200, 196, 188);
inline const Colour kPane = Colour::rgb(150, 188, 216);
inline const Colour kRoof = Colour::rgb(200, 92, 72);
inline const Colour kWall = Colour::rgb(244, 238, 222);
inline const Colour kWallTint = Colour::rgb(236, 214, 170);
inline const Colour kWindow = Colour::rgb(96, 128, 160);
inline const Colour kLily = Colour::rgb(108, 170, 104);
inline const Colour kField = Colour::rgb(206, 214, 130);
inline const Colour kFieldGreen = Colour::rgb(164, 198, 118);

/// The colour `t` of the way from a to b (keeping a's alpha).
Colour blend(const Colour& a, const Colour& b, double t);

/// Atmospheric depth, the one rule of every scene's planes and scenery: a thing seen `far` of the way
/// from the running lane (0) to the horizon (1) leans towards the paper of the sky, greyer and paler,
/// so that whatever lies further back is lighter and quieter than what stands before it.
Colour hazed(const Colour& c, double far);
/// The outline of a thing painted `paint` at that depth: the house's black ink in the lane (0), and
/// further back a dark hue of its own colour, lighter with distance.
Colour hazedInk(const Colour& paint, double far);
/// The width of that outline: `width` in the lane, thinner with distance (never under 1 px).
double hazedWidth(double width, double far);

/// The title face ("Brady Bunch Remastered" in the game, Cherry Bomb here) and the body face ("Arial
/// Black" in the game, DejaVu Sans Bold here).
inline constexpr const char* kTitleFace = "Cherry Bomb";
inline constexpr const char* kBodyFace = "DejaVu Sans";

/// A seeded xorshift: the same seed gives the same throws on every run.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t next();
  double between(double low, double high);  ///< uniform in [low, high)
  int whole(int low, int high);             ///< uniform in [low, high]

 private:
  std::uint32_t m_state;
};

/// A well-mixed word for a grid point: grain that depends on the point alone.
std::uint32_t hashPoint(int x, int y, std::uint32_t seed);

/// Draws `draw` three times, shifted by -period, 0 and +period: whatever crosses one side of a
/// picture `period` wide comes back in at the other, so the picture repeats without a seam.
void tiled(Canvas& c, double period, const std::function<void()>& draw);

/// One sine term of a skyline: `cycles` whole periods across the picture, so it repeats seamlessly.
struct Swell {
  int cycles;
  double amplitude, phase;
};
/// A seamless skyline height at x: `base` plus the swells.
double skyline(double x, double width, double base, std::initializer_list<Swell> swells);
/// The region under a seamless skyline down to `bottom`, filled.
void skylineFill(Canvas& c, double width, double base, std::initializer_list<Swell> swells, double bottom,
                 const Colour& fill, const Colour& rim = kClear, double rimWidth = 0);

/// Paper grain over every opaque pixel: fine speckle and soft blotches of at most `amount` levels,
/// repeating every `period` pixels across so that a tiled paper keeps no seam.
void paperGrain(Canvas& c, std::uint32_t seed, int amount, int period);

/// Draws in a figure's own units for as long as it lives: origin at its anchor (x, y), turned by
/// `degrees`, scaled, mirrored when the figure faces left.
class Placed {
 public:
  Placed(Canvas& c, double x, double y, double scale, bool facingLeft = false, double degrees = 0) : m_c(c) {
    c.pushTransform(x, y, degrees, facingLeft ? -scale : scale, scale);
  }
  ~Placed() { m_c.popTransform(); }
  Placed(const Placed&) = delete;
  Placed& operator=(const Placed&) = delete;

 private:
  Canvas& m_c;
};

/// The ink rim of the figures' flat shapes, in their own units.
inline constexpr double kRim = 2.4;
/// An ellipse with an ink rim.
void blob(Canvas& c, double cx, double cy, double rx, double ry, const Colour& fill, double rim = kRim);
/// A polygon with an ink rim.
void shape(Canvas& c, std::initializer_list<Point> points, const Colour& fill, double rim = kRim);
/// A thick round-ended stroke through the points with an ink rim: arms, legs, tails, poles.
void limb(Canvas& c, std::initializer_list<Point> points, const Colour& colour, double width,
          double rim = kRim);

/// A title in the title face, with an ink rim and a grey drop shadow.
void title(Canvas& c, const std::string& text, double cx, double cy, double size, const Colour& fill = kRed);
/// A line of body text centred on (cx, cy).
void body(Canvas& c, const std::string& text, double cx, double cy, double size, const Colour& colour = kInk);
/// Lines of body text one under the other, each centred on cx, on baselines `lineHeight` apart from
/// `firstBaseline`; returns the baseline after the last.
double centredLines(Canvas& c, const std::vector<std::string>& lines, double cx, double firstBaseline,
                    double size, double lineHeight, const Colour& colour = kInk);
/// The largest size up to `size` at which `text` in the title face fits `maxWidth`.
double titleSize(Canvas& c, const std::string& text, double size, double maxWidth);

/// Paragraphs of body text from `top`, each after a red dot and wrapped into `width`; returns the
/// bottom of the last line.
double bullets(Canvas& c, const std::vector<std::string>& paragraphs, double x, double top, double width,
               double size, const Colour& colour = kInk);

/// An intro or end page of the pop-up panel: a title on top and its paragraphs under it, on a
/// transparent ground; the bottom-right corner stays free for the panel's button.
void panelPage(Canvas& c, const std::string& heading, const std::vector<std::string>& paragraphs);

/// The newspaper around the play area: masthead and columns in the overhang, a torn edge just inside
/// the screen and a fully transparent window over the play area. `screenX`, `screenY` are where the
/// screen's top-left corner falls in the picture; the window's top edge lies `windowTop` below the
/// screen's (the paper solid down to 7 px above it, torn below that), its other edges 10 px in.
void newspaperFrame(Canvas& c, double screenX, double screenY, double windowTop = 10);

}  // namespace tools::art
