// The things along the courses and in the streets: bags, baskets, cans, worms, the newspaper, drains
// and bins, bricks showing through plaster, flowerpots and their bracket, music notes, posters, doors
// and windows; the hospital's furniture, the beach's sunshades and towels, the old collision pictures,
// the helicopter, the paper plane, the hunt's clock and flowers, and the earlier game's effects.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/Figure.hpp"
#include "tools/SheetArt.hpp"
#include "tools/SheetThings.hpp"

namespace tools::sheetart {

namespace {

// The bin bag, the wicker and the iron are mixed here; the other names in this block are aliases
// of palette colours. Changing an alias's palette entry therefore reaches beyond one painter:
// kGlassPane, for one, fills both the street's windows and the hospital's.
const Colour kBinBag = Colour::rgb(150, 178, 196);
const Colour kWicker = Colour::rgb(214, 170, 102);
const Colour kTin = art::kMetal;
const Colour kPlaster = art::kFacade;
const Colour kGlassPane = art::kPane;
const Colour kCurtain = art::kLilac;
const Colour kPaperSheet = art::kPaper;
const Colour kIron = Colour::rgb(70, 76, 86);

// These three give the left, right and top edges of the frame's coloured rectangle, and the
// painters mix them freely with a.w() and a.h(), so both must be in the same frame pixels. There
// is no helper for the bottom because the bag and the basket stand on the frame's last row, a.h()
// - 1.
double contentLeft(const FrameArt& a) {
  return a.frame.spriteColorRect.x;
}
double contentRight(const FrameArt& a) {
  return a.frame.spriteColorRect.x + a.frame.spriteColorRect.width;
}
double contentTop(const FrameArt& a) {
  return a.frame.spriteColorRect.y;
}

// --- litter along the courses ---------------------------------------------------------------------------

/// A full rubbish bag lying on its side, knotted at one end: light plastic, nothing like a rock.
void paintBag(FrameArt& a) {
  const Pen pen = a.pen();
  const double x0 = contentLeft(a) + 4, x1 = contentRight(a) - 4, top = contentTop(a) + 6, h = a.h();
  // The outline runs clockwise from the lower left, with its corners tied to the content's edges
  // and the frame's floor, so the bag stretches with its content. Its right side stops at x1 - 14
  // to leave room for the knot, which alone reaches x1.
  const std::vector<Point> bag = smoothLoop(std::vector<Point>{{x0 + 16, h - 1},
                                                               {x0 + 2, h - 26},
                                                               {x0 + 20, top + 10},
                                                               {(x0 + x1) / 2, top},
                                                               {x1 - 30, top + 12},
                                                               {x1 - 14, h - 28},
                                                               {x1 - 22, h - 1}},
                                            5);
  toned(a.c, Xf{}, bag, toneOf(kBinBag), std::vector<Point>{{x0, h - 20}, {x1, h - 24}, {x1, h}, {x0, h}},
        pen);
  // The knot goes on after the body so that its base, at x1 - 22, covers the bag's edge and the
  // two read as one piece.
  poly(a.c, Xf{}, {{x1 - 22, h - 34}, {x1 - 2, h - 46}, {x1 - 6, h - 30}, {x1, h - 18}, {x1 - 20, h - 26}},
       kBinBag, pen);
  // The plastic's creases and its shine.
  detail(a.c, Xf{}, {{x0 + 30, top + 30}, {x0 + 44, h - 22}}, 2, pen, kBinBag);
  detail(a.c, Xf{}, {{x1 - 48, top + 24}, {x1 - 40, h - 26}}, 2, pen, kBinBag);
  a.c.arc((x0 + x1) / 2 - 10, top + 26, 16, 200, 300, pen.paint(mix(kBinBag, art::kWhite, 0.6)), 3);
}

/// The angler's wicker basket, a fish's tail sticking out under the lid.
void paintBasket(FrameArt& a) {
  Canvas& c = a.c;
  const Pen pen = a.pen();
  // The body starts 16 below the content's top to make room for the lid, which rises 14 at its
  // right end. The fish's tail goes up 26 from the same line, so its tip stands 10 above the
  // content's top edge.
  const double x0 = contentLeft(a) + 4, x1 = contentRight(a) - 4, top = contentTop(a) + 16, h = a.h();
  poly(c, Xf{}, {{x0, top}, {x1, top}, {x1 - 6, h - 1}, {x0 + 6, h - 1}}, kWicker, pen);
  const Colour weave = pen.paint(shaded(kWicker));
  // Both weave loops step by a fixed distance and stop short of the edge, so a larger basket gets
  // more strands, not wider ones.
  for (double y = top + 10; y < h - 4; y += 10) c.line(x0 + 4, y, x1 - 4, y, weave, 2);
  for (double x = x0 + 12; x < x1 - 6; x += 14) c.line(x, top + 4, x, h - 4, weave, 2);
  poly(c, Xf{}, {{x0 - 2, top - 10}, {x1 + 2, top - 14}, {x1 + 2, top}, {x0 - 2, top + 2}},
       shaded(kWicker, 0.85), pen);
  poly(c, Xf{},
       {{x1 - 18, top - 12}, {x1 - 6, top - 26}, {x1 - 4, top - 14}, {x1 + 4, top - 24}, {x1 - 2, top - 10}},
       art::kOrange, pen);
}

/// A tin of bait, its worms wriggling over the rim.
void paintWorms(FrameArt& a) {
  Canvas& c = a.c;
  const Pen pen = a.pen();
  const double w = a.w(), h = a.h();
  poly(c, Xf{}, {{8, h - 26}, {w - 8, h - 26}, {w - 8, h - 1}, {8, h - 1}}, kTin, pen);
  c.rect(12, h - 20, w - 24, 6, pen.paint(art::kRed));
  for (int i = 0; i < 3; ++i) {
    // The three worms are spread evenly between 14 and w - 14: in a tin 60 wide they stand at 14,
    // 30 and 46. The multiplication by the double comes before the halving, so no fraction is
    // lost.
    const double x = 14 + i * (w - 28) / 2;
    // Each worm starts at h - 24, two pixels below the rim at h - 26, so none seems to float. The
    // terms in i bend the upper points differently, which keeps the three from being copies of one
    // another.
    const Point worm[] = {{x, h - 24}, {x + 4, h - 34}, {x - 2, h - 40 - i * 2}, {x + 5, h - 44 + i}};
    limb(c, Xf{}, worm, 4, art::kPink, penFor(a.role, kThinLine));
  }
}

/// A dented tin can on its base.
void paintCan(FrameArt& a) {
  Canvas& c = a.c;
  const Pen pen = a.pen();
  const double w = a.w(), h = a.h();
  poly(c, Xf{}, {{8, 10}, {w - 8, 8}, {w - 6, h - 1}, {10, h - 1}}, kTin, pen);
  c.rect(9, 18, w - 17, 14, pen.paint(art::kRed));
  oval(c, Xf{}, w / 2, 9, (w - 16) / 2, 4, shaded(kTin), pen);
  detail(c, Xf{}, {{w - 12, 22}, {w - 18, 28}, {w - 12, 34}}, 2, pen, kTin);
}

/// The newspaper, folded, "VUSQUEL" across its front page.
void paintNewspaperItem(FrameArt& a) {
  newspaper(a.c, Xf{a.w() / 2, a.h() / 2, 1}, a.w() - 6, a.h() - 6, a.pen());
}

// --- the street -----------------------------------------------------------------------------------------

void paintMouseHole(FrameArt& a) {
  const double w = a.w(), h = a.h();
  poly(a.c, Xf{},
       smoothLoop(std::vector<Point>{{1, h}, {2, h * 0.4}, {w / 2, 1}, {w - 2, h * 0.4}, {w - 1, h}}, 4),
       Colour::rgb(30, 26, 30), kThinLine);
  a.c.ellipse(w / 2 + 2, h * 0.6, 1.4, 1.4, art::kYellow);
}

/// A street drain's grate, seen low.
void paintGrate(FrameArt& a) {
  Canvas& c = a.c;
  c.roundedBox(2, 2, a.w() - 4, a.h() - 4, 4, art::kMetalDark, kInk, a.line());
  // These are the dark slots, not the bars: 5 wide at every 10, so the metal box behind shows
  // through as bars of the same width. At a width of 60 the slots start at 12, 22, 32 and 42, and
  // the limit of w - 8 keeps a slot off the right rim.
  for (double x = 12; x < a.w() - 8; x += 10) c.rect(x, 7, 5, a.h() - 14, Colour::rgb(30, 30, 36));
}

/// A dustbin with its lid, rubbish spilling over.
void paintBin(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h(), line = a.line();
  poly(c, Xf{}, {{10, 24}, {w - 10, 24}, {w - 14, h - 1}, {14, h - 1}}, art::kBinGrey, line);
  for (double x : {w * 0.35, w * 0.5, w * 0.65}) c.line(x, 30, x, h - 6, shaded(art::kBinGrey), 3);
  // The lid overlaps the body's top edge at 24 and hides it, so it has to follow the body and its
  // ribs.
  poly(c, Xf{}, {{6, 16}, {w - 4, 12}, {w - 4, 22}, {6, 26}}, shaded(art::kBinGrey, 0.85), line);
  c.roundedBox(w / 2 - 8, 6, 16, 8, 3, art::kBinGrey, kInk, line);
  c.ellipse(16, 16, 8, 5, art::kYellow, kInk, 2);  // a banana skin over the rim
}

/// Bricks showing where the plaster has fallen off a wall, in six patches.
void paintBricks(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h();
  std::vector<Point> patchPts;
  // The seed comes from the frame's name, so a patch has the same ragged edge on every run while
  // its neighbours differ. The tenth character is the one just after "ladrillos": "ladrillos1.png"
  // gives 14 * 31 + 49 = 483. A name given to this painter must have at least ten characters.
  art::Dice dice(static_cast<std::uint32_t>(a.name.size() * 31 + a.name[9]));
  for (int i = 0; i < 10; ++i) {
    const double ang = 2 * M_PI * i / 10;
    // Ten corners stand 36 degrees apart on an ellipse, each pulled in by its own random share.
    // The braces fix the order of the two draws, x before y; swapping them or adding another draw
    // would reshape every patch.
    patchPts.push_back({w / 2 + (w / 2 - 3) * dice.between(0.75, 1.0) * std::cos(ang),
                        h / 2 + (h / 2 - 3) * dice.between(0.7, 1.0) * std::sin(ang)});
  }
  poly(c, Xf{}, patchPts, art::kRoof, a.line());
  // The mortar lines below run across the whole frame, so they are clipped to the patch's outline.
  // The clip is set on the cairo context itself and lasts until the matching cairo_restore;
  // leaving between the two would cut off whatever is painted next.
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, patchPts[0].x, patchPts[0].y);
  for (const Point& p : patchPts) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  cairo_clip(cr);
  // Courses are 12 high and bricks 28 long, with every other course shifted by half a brick. At y
  // = 6 the row number is 0 and the joints start at x = 0; at y = 18 it is 1 and they start at 14.
  for (double y = 6; y < h; y += 12) {
    c.rect(0, y, w, 2, shaded(art::kRoof, 0.7));
    for (double x = (static_cast<int>(y / 12) % 2) * 14; x < w; x += 28)
      c.rect(x, y, 2, 12, shaded(art::kRoof, 0.7));
  }
  cairo_restore(cr);
}

/// Three flowerpots: red flowers, a daisy bush and a cactus.
void paintFlowerpot(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h(), line = a.line();
  const double top = h * 0.52;
  // Step 2 is the cactus and any other step is a bush. Within the bush, step 0 gets red stars and
  // the rest get daisies, so a step beyond the three still draws a valid pot. The hospital's
  // plants come through here too.
  if (a.step == 2) {
    limb(c, Xf{}, std::vector<Point>{{w / 2, top + 2}, {w / 2, 10}}, 12, art::kGrassDark, line);
    limb(c, Xf{}, std::vector<Point>{{w / 2 + 4, top - 10}, {w / 2 + 14, top - 14}, {w / 2 + 14, top - 26}},
         6, art::kGrassDark, line);
  } else {
    grassTuft(c, Xf{w / 2, top + 2, 1}, w * 0.7, top - 8, 5, 0, line);
    for (int i = 0; i < 3; ++i) {
      const double fx = w / 2 + (i - 1) * 14, fy = 12 + (i % 2) * 8;
      if (a.step == 0)
        star(c, Xf{fx, fy, 1}, 0, 0, 7, 4, 5, art::kFlower, kThinLine);
      else
        c.ellipse(fx, fy, 6, 6, art::kWhite, kInk, kThinLine);
      c.ellipse(fx, fy, 2.4, 2.4, art::kYellow);
    }
  }
  // The pot comes last because the plants are rooted at top + 2, just inside it: its body and rim
  // cover their cut ends.
  poly(c, Xf{}, {{6, top}, {w - 6, top}, {w - 12, h - 1}, {12, h - 1}}, art::kPot, line);
  c.rect(4, top - 2, w - 8, 8, shaded(art::kPot));
  c.outline(4, top - 2, w - 8, 8, kInk, 2);
}

/// The iron bracket that holds a flowerpot under a window.
void paintPotBracket(FrameArt& a) {
  Canvas& c = a.c;
  c.rect(2, 2, a.w() - 4, 6, kIron);
  c.outline(2, 2, a.w() - 4, 6, kInk, 2);
  // Each brace leans towards the middle: the left one runs from 10 to 20, the right one from w -
  // 10 to w - 20. The 10.0 has to stay a double, since a braced list in a loop needs all its
  // values of one type.
  for (double x : {10.0, a.w() - 10}) c.line(x, 8, x + (x < a.w() / 2 ? 10 : -10), a.h() - 2, kInk, 3);
}

/// A music note: quavers, crotchets and minims, in the serenade's sheet and the street's.
void musicNote(Canvas& c, double x, double y, double size, int kind, const Colour& ink, double line) {
  // The note is laid out in units where 40 is full height, with the head's centre at the origin,
  // so x and y place the head and not the picture's corner. A size of 36 scales by 0.9, which
  // makes the 34-unit stem 30.6 pixels tall.
  const Xf at{x, y, size / 40};
  // The kinds are 0 for a note with a flag, 1 for a plain stem, 2 for a pale head with its stem
  // up, 3 for a joined pair and 4 for a pale head with its stem down. Kind 1 has no branch of its
  // own: it is what remains when none of the others adds anything.
  const bool hollow = kind == 2 || kind == 4;
  oval(c, at, 0, 0, 9, 6.5, hollow ? art::kWhite : ink, line, -22);
  if (hollow) spot(c, at, 0, 0, 5, 2.6, ink, -22);
  // This stem hangs from the head's left side, so the function leaves before the upward stem on
  // the right is drawn.
  if (kind == 4) {  // a minim with its stem down
    const Point down[] = {{-8, 2}, {-8, 34}};
    limb(c, at, down, 3, ink, 0);
    return;
  }
  const Point stem[] = {{8, -2}, {8, -34}};
  limb(c, at, stem, 3, ink, 0);
  if (kind == 0) poly(c, at, {{8, -34}, {20, -24}, {18, -14}, {10, -24}}, ink, 0);
  // The second head sits 22 to the right and 6 higher, and its stem tops out at -40 against the
  // first one's -34. The beam slopes between those two tops, so moving either stem means moving
  // the beam's corners as well.
  if (kind == 3) {  // two joined quavers
    oval(c, at, 22, -6, 9, 6.5, ink, line, -22);
    const Point stem2[] = {{30, -8}, {30, -40}};
    limb(c, at, stem2, 3, ink, 0);
    poly(c, at, {{8, -34}, {30, -40}, {30, -34}, {8, -28}}, ink, 0);
  }
}

void paintStreetNote(FrameArt& a) {
  // Five steps share four kinds: steps 0 to 3 take kinds 0 to 3 in ink, and step 4 wraps round to
  // kind 0 in red. Kind 4, whose stem would run down out of the frame from this low head, cannot
  // come up here.
  musicNote(a.c, a.w() / 2 - 6, a.h() - 10, a.h() * 0.9, a.step % 4, a.step == 4 ? art::kRed : art::kInk,
            a.line());
}

/// The serenade's notes: black, white and red, three sizes, two drawings each, and a circle.
void paintNoteSheet(FrameArt& a) {
  const std::string_view n = a.name;
  if (n == "circulo.png") {
    a.c.ellipse(a.w() / 2, a.h() / 2, a.w() / 2 - 4, a.h() / 2 - 4, art::kClear, kInk, 5);
    a.c.ellipse(a.w() / 2, a.h() / 2, a.w() / 2 - 12, a.h() / 2 - 12, art::kClear, art::kRed, 3);
    return;
  }
  const Colour ink = n.starts_with("roja") ? art::kRed : art::kInk;
  // The test finds "_1" anywhere in the name, so a name with "_10" in it would count as a second
  // drawing too.
  const bool second = n.find("_1") != std::string_view::npos;
  // A name starting with "blanca" takes the pale heads, 2 and then 4; all other names take the
  // filled ones, 0 and then 3. Black and red notes thus share their shapes and differ in ink
  // alone.
  const int kind = n.starts_with("blanca") ? (second ? 4 : 2) : (second ? 3 : 0);
  // The joined pair is taller, so it is scaled down to fit. In a frame 100 high its head is at 90
  // and its scale 1.95, which puts the tallest stem's top at 90 - 78 = 12; at the others' 0.9 it
  // would touch the frame's top edge.
  const double size = a.h() * (kind == 3 ? 0.78 : 0.9);
  // The head goes near the top only for the stem that hangs down. At a height of 100, kind 4 has a
  // scale of 1.8, so its stem ends at about 12 + 61 = 73.
  const double y = kind == 4 ? 12 : a.h() - 10;
  musicNote(a.c, kind == 3 ? a.w() * 0.28 : a.w() / 2 + (kind == 4 ? 6 : -4), y, size * (kind == 4 ? 0.8 : 1),
            kind, ink, a.line());
}

/// Two posters: the hero's face on a "wanted" sheet, and the newspaper's advertisement.
void paintPoster(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h();
  const Pen pen = a.pen();
  // The ink is derived from the sheet's colour after the pen has treated it, not from the raw
  // palette entry, so it has to be worked out second.
  const Colour sheet = pen.paint(kPaperSheet), ink = pen.ink(sheet), print = pen.paint(art::kShadow);
  c.rect(3, 3, w - 6, h - 6, sheet);
  if (a.step == 0) {
    c.outline(10, 12, w - 20, h * 0.62, ink, std::min(2.0, pen.width));
    figure::Pose p;
    p.mouth = figure::Mouth::Grin;
    // The figure's origin lies 16 below the picture's lower edge, so only its upper part belongs
    // in the portrait. The clip cuts off the rest and must be lifted before the lines of print,
    // which lie outside it.
    c.clip(10, 12, w - 20, h * 0.62);
    figure::draw(c, figure::heroLook(), p, Xf{w / 2 - 4, 12 + h * 0.62 + 16, 1.05}, pen.width);
    c.unclip();
    for (int i = 0; i < 3; ++i) c.rect(14, h * 0.72 + i * 9, w - 28, 4, print);
  } else {
    c.rect(3, 3, w - 6, 26, pen.paint(art::kRed));
    c.textCentred("VUSQUEL", w / 2, 16, c.fitSize("VUSQUEL", 18, w - 14, art::kBodyFace, true), art::kWhite,
                  art::kBodyFace, true);
    // The small newspaper is tilted by 8 degrees and drawn with a thin pen of the same role, since
    // the sheet's own line could swamp its details.
    newspaper(c, Xf{w / 2, h * 0.55, 1, -8}, w * 0.7, h * 0.34, penFor(a.role, kThinLine));
    for (int i = 0; i < 2; ++i) c.rect(12, h * 0.8 + i * 9, w - 24, 4, print);
  }
  // The border follows both designs because the red banner fills the sheet right up to its edges
  // and would otherwise cover half the line.
  c.outline(3, 3, w - 6, h - 6, ink, pen.width);
  oval(c, Xf{}, w / 2, 8, 3, 3, art::kRed, penFor(a.role, 1.5));  // the pin
}

/// A street door: panels, a knocker, a step.
void paintDoor(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h(), line = a.line();
  c.rect(4, 4, w - 8, h - 8, shaded(art::kWood, 0.85));
  c.outline(4, 4, w - 8, h - 8, kInk, line);
  c.roundedBox(16, 14, w - 32, h - 34, 30, art::kWood, kInk, line);
  // Both panels are 0.3 of the height. In a door 300 high they cover 40 to 130 and 165 to 255,
  // which stays above the inner door's lower edge at 280. The upper one starts at a fixed 40, so
  // in a very low door the two would meet.
  for (double y : {40.0, h * 0.55}) c.outline(30, y, w - 60, h * 0.3, shaded(art::kWood, 0.7), 3);
  c.ellipse(w - 34, h * 0.52, 5, 5, art::kYellow, kInk, 2);
  c.rect(0, h - 12, w, 12, art::kStone);
  c.outline(0, h - 12, w, 12, kInk, 2);
}

/// Windows of the street: shutters open, a lit one with curtains, one with a flower box, one broken.
void paintWindow(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h(), line = a.line();
  c.rect(4, 4, w - 8, h - 8, kPlaster);
  // The glass leaves 24 on either side and ends at h - 32. The shutters, the sill and the flower
  // box all take their places from these four values.
  const double x0 = 24, y0 = 18, ww = w - 48, wh = h - 50;
  const bool lit = a.step == 1;
  c.rect(x0, y0, ww, wh, lit ? art::kLamp : kGlassPane);
  // The curtains belong between the glass and the glazing bars, so they come after the one and
  // before the other.
  if (a.step == 1) {
    poly(c, Xf{}, {{x0, y0}, {x0 + ww * 0.35, y0}, {x0 + ww * 0.2, y0 + wh}, {x0, y0 + wh}}, kCurtain, 2);
    poly(c, Xf{}, {{x0 + ww, y0}, {x0 + ww * 0.65, y0}, {x0 + ww * 0.8, y0 + wh}, {x0 + ww, y0 + wh}},
         kCurtain, 2);
  }
  c.rect(x0 + ww / 2 - 2, y0, 4, wh, art::kWhite);
  c.rect(x0, y0 + wh / 2 - 2, ww, 4, art::kWhite);
  if (a.step == 3) {
    stroke(c, Xf{}, {{x0 + 8, y0 + 10}, {x0 + 22, y0 + 24}, {x0 + 14, y0 + 38}}, 2);
    stroke(c, Xf{}, {{x0 + 22, y0 + 24}, {x0 + 36, y0 + 20}}, 2);
  }
  c.outline(x0, y0, ww, wh, kInk, line);
  if (a.step == 0) {
    // A shutter is 20 wide, exactly the wall between the picture's edge at 4 and the glass at 24;
    // on the right it fills w - 24 to w - 4 in the same way.
    for (double sx : {4.0, w - 24}) {
      c.rect(sx, y0 - 4, 20, wh + 8, art::kMallard);
      c.outline(sx, y0 - 4, 20, wh + 8, kInk, 2);
      for (double y = y0 + 4; y < y0 + wh; y += 10) c.line(sx + 3, y, sx + 17, y, shaded(art::kMallard), 2);
    }
  }
  c.rect(14, y0 + wh, w - 28, 10, art::kStone);
  c.outline(14, y0 + wh, w - 28, 10, kInk, 2);
  // The sill ends at h - 22 and the box below it at h - 6, which leaves 2 pixels above the wall's
  // border. The flowers are centred at h - 28, level with the sill, so they are painted after it.
  if (a.step == 2) {
    c.rect(18, y0 + wh + 10, w - 36, 16, art::kPot);
    c.outline(18, y0 + wh + 10, w - 36, 16, kInk, 2);
    for (double fx = 28; fx < w - 24; fx += 16)
      star(c, Xf{fx, y0 + wh + 4, 1}, 0, 0, 6, 3, 5, art::kFlower, kThinLine);
  }
  c.outline(4, 4, w - 8, h - 8, kInk, 2);
}

/// The counter icons of the serenade: a note and a heart.
void paintIcon(FrameArt& a) {
  if (a.step == 0) {
    // The size is a fixed 36 and not a share of the frame: in an icon 50 high the head is at 40
    // and the stem ends near 9.
    musicNote(a.c, a.w() / 2 - 6, a.h() - 10, 36, 0, art::kInk, a.line());
    return;
  }
  const Xf at{a.w() / 2, a.h() / 2 + 4, 1};
  poly(a.c, at, smoothLoop(std::vector<Point>{{0, 16}, {-16, 0}, {-12, -12}, {0, -6}, {12, -12}, {16, 0}}, 5),
       art::kRed, a.line());
}

/// Broken glass: a pane cracked, then starred, then falling in shards.
void paintBrokenGlass(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h();
  const Point centre{w / 2, h / 2};
  for (int i = 0; i < 7; ++i) {
    // Seven shards are spread evenly round the centre, and the 0.3 turns the whole ring so that
    // none points exactly sideways.
    const double ang = 2 * M_PI * i / 7 + 0.3;
    const double r = 30 + 30 * a.step;
    const Point tip{centre.x + r * std::cos(ang), centre.y + r * std::sin(ang)};
    // The side corner lags by 0.45 radians, about half the 0.9 between neighbours, so gaps open
    // between the shards. Each step lengthens them by 30 and lowers this corner by 12: at step 2
    // the tip is 90 out, and the side corner is 54 out and 24 lower. That sag is what reads as
    // falling.
    const Point side{centre.x + r * 0.6 * std::cos(ang + 0.45),
                     centre.y + r * 0.6 * std::sin(ang + 0.45) + a.step * 12};
    poly(c, Xf{}, {centre, tip, side}, withAlpha(art::kGlass, 1), kThinLine);
  }
}

// --- the hospital (dormant) ------------------------------------------------------------------------------

void paintHospital(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h(), line = a.line();
  // The frame's name alone picks the drawing. Exact names and prefixes are tried in turn, and
  // whatever matches none of them ends as a potted plant, so a misspelt name gives a flowerpot and
  // not an error.
  const std::string_view n = a.name;
  if (n == "camilla.png") {
    // The stretcher is built up from this fixed floor and not from the frame's height: the wheels,
    // centred 6 above it with a radius of 6, just touch it. A taller frame would not move the bed
    // down.
    const double floor = 188;
    for (double x : {24.0, w - 24}) {
      c.line(x, floor - 50, x, floor - 8, art::kMetalDark, 4);
      c.ellipse(x, floor - 6, 6, 6, kInk);
    }
    c.roundedBox(8, floor - 70, w - 16, 18, 6, art::kWhite, kInk, line);
    oval(c, Xf{}, w / 2 + 10, floor - 76, 50, 12, art::kTile, line);
    oval(c, Xf{}, 28, floor - 80, 12, 11, art::kSkin, line);
  } else if (n == "cartel_techo.png") {
    c.line(w / 2 - 20, 0, w / 2 - 20, 60, kInk, 2);
    c.line(w / 2 + 20, 0, w / 2 + 20, 60, kInk, 2);
    c.roundedBox(6, 60, w - 12, h - 70, 6, art::kMallard, kInk, line);
    poly(c, Xf{w / 2, 60 + (h - 70) / 2, 1},
         {{-20, -6}, {8, -6}, {8, -18}, {26, 0}, {8, 18}, {8, 6}, {-20, 6}}, art::kWhite, 2);
  } else if (n == "cartelillos.png") {
    c.roundedBox(4, 4, w - 8, h - 8, 4, art::kYellow, kInk, line);
    c.ellipse(w / 2, h / 2 - 6, 8, 8, art::kClear, kInk, 3);
    c.rect(w / 2 - 2, h / 2 + 4, 4, 12, kInk);
  } else if (n == "cruz.png") {
    c.rect(w / 2 - 8, 4, 16, h - 8, art::kRed);
    c.rect(4, h / 2 - 8, w - 8, 16, art::kRed);
    c.outline(w / 2 - 8, 4, 16, h - 8, kInk, 2);
    c.outline(4, h / 2 - 8, w - 8, 16, kInk, 2);
    c.rect(w / 2 - 7, h / 2 - 7, 14, 14, art::kRed);
  } else if (n == "enchufe.png" || n == "interruptor.png") {
    c.roundedBox(3, 3, w - 6, h - 6, 4, art::kWhite, kInk, line);
    if (n == "enchufe.png") {
      c.ellipse(w / 2 - 6, h / 2, 2.5, 2.5, kInk);
      c.ellipse(w / 2 + 6, h / 2, 2.5, 2.5, kInk);
    } else {
      c.roundedBox(w / 2 - 6, h / 2 - 10, 12, 20, 2, art::kTile, kInk, 2);
    }
  } else if (n == "lampara.png") {
    c.line(w / 2, 0, w / 2, 40, kInk, 3);
    poly(c, Xf{}, {{w / 2 - 8, 40}, {w / 2 + 8, 40}, {w - 4, h - 16}, {4, h - 16}}, art::kMallard, line);
    c.ellipse(w / 2, h - 12, 9, 8, art::kLamp, kInk, 2);
  } else if (n == "mesa.png" || n == "mesa_enfermera.png") {
    const bool desk = n == "mesa_enfermera.png";
    // The nurse is painted before the desk so that its top and front hide her below the waist.
    if (desk) {
      figure::Pose p;
      p.nearArm = {70, 30};
      p.farArm = {60, 40};
      p.mouth = figure::Mouth::Smile;
      figure::draw(c, figure::nurseLook(), p, Xf{w / 2, h - 90, 1.35}, line);
    }
    // Everything below hangs from this height. The legs start 12 lower, under the board, and their
    // length of h - top - 13 brings them to h - 1 for the desk and the plain table alike.
    const double top = desk ? h - 80 : 8;
    c.rect(4, top, w - 8, 12, art::kWood);
    c.outline(4, top, w - 8, 12, kInk, line);
    c.rect(10, top + 12, 8, h - top - 13, shaded(art::kWood));
    c.rect(w - 18, top + 12, 8, h - top - 13, shaded(art::kWood));
    // The desk's front panel spans both legs and covers them, which closes the piece; the plain
    // table keeps its legs in view.
    if (desk) c.rect(10, top + 12, w - 20, h - top - 13, art::kWood);
    c.outline(10, top + 12, w - 20, h - top - 13, kInk, 2);
  } else if (n == "radiador.png") {
    c.roundedBox(4, 10, w - 8, h - 14, 6, art::kWhite, kInk, line);
    for (double x = 16; x < w - 10; x += 14) c.line(x, 18, x, h - 10, art::kTile, 4);
  } else if (n == "silla.png") {
    c.rect(14, 8, 8, 98, art::kMetalDark);
    c.rect(10, 56, w - 20, 10, art::kMallard);
    c.outline(10, 56, w - 20, 10, kInk, 2);
    c.rect(w - 22, 64, 6, 42, art::kMetalDark);
    c.rect(14, 8, w - 40, 30, art::kMallard);
    c.outline(14, 8, w - 40, 30, kInk, 2);
  } else if (n == "ventilador.png") {
    // The fan's head is at a fixed 80 with a radius of 74, so it covers 6 to 154 whatever the
    // frame's height, and only the pole's foot follows h. The cage has a clear fill, so the pole
    // painted before it still shows through.
    c.line(w / 2, 110, w / 2, h - 12, art::kMetalDark, 8);
    c.ellipse(w / 2, h - 8, 40, 8, art::kMetalDark, kInk, 2);
    c.ellipse(w / 2, 80, 74, 74, art::kClear, art::kMetal, 4);
    for (double deg : {0.0, 120.0, 240.0})
      poly(c, Xf{w / 2, 80, 1, deg}, {{0, 0}, {-14, -64}, {14, -64}}, art::kTile, 2);
    c.ellipse(w / 2, 80, 10, 10, art::kMetalDark, kInk, 2);
  } else if (n.starts_with("ventana")) {
    c.rect(4, 4, w - 8, h - 8, art::kWhite);
    c.outline(4, 4, w - 8, h - 8, kInk, line);
    const int panes = n == "ventana_doble.png" ? 2 : 1;
    for (int i = 0; i < panes; ++i) {
      // Each pane gives up 8 of its share for the frame between. At a width of 200, two panes are
      // 80 wide, at 16 to 96 and 104 to 184, with a margin of 16 left on the right as on the left.
      const double px = 16 + i * (w - 24) / panes, pw = (w - 24) / panes - 8;
      c.rect(px, 16, pw, h - 32, kGlassPane);
      c.outline(px, 16, pw, h - 32, kInk, 2);
      for (double x = px + 8; x < px + pw; x += 14) c.line(x, 16, x, h - 16, art::kMetalDark, 3);
    }
  } else if (n == "puerta.png") {
    paintDoor(a);
  } else if (n.starts_with("poster")) {
    c.rect(3, 3, w - 6, h - 6, art::kWhite);
    c.outline(3, 3, w - 6, h - 6, kInk, 2);
    c.rect(w / 2 - 4, 10, 8, h / 2, art::kRed);
    c.rect(w / 2 - 14, 10 + h / 4 - 4, 28, 8, art::kRed);
  } else {  // the pots of plants
    paintFlowerpot(a);
  }
}

/// The madhouse's walking man in a straitjacket, his arms tied round him.
void paintMadman(FrameArt& a) {
  // The phase is a constant, so he is caught at one moment of the walk and does not move with the
  // frame's step. The two sharply bent arms replace the swing that the walk had set, and so must
  // be assigned after it.
  figure::Pose p = figure::walk(0.2);
  p.nearArm = {70, 90};
  p.farArm = {60, 100};
  p.eyes = figure::Eyes::Wide;
  p.mouth = figure::Mouth::Grin;
  p.lookX = -0.6;
  const Xf at = figure::standingOn(p, Xf{a.w() / 2, 0, 1.45}, a.h() - 1);
  figure::draw(a.c, figure::madmanLook(), p, at, a.line());
}

/// Ladders up to the rooftops.
void paintLadder(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h();
  for (double x : {14.0, w - 14}) {
    c.rect(x - 6, 4, 12, h - 8, art::kWood);
    c.outline(x - 6, 4, 12, h - 8, kInk, a.line());
  }
  // The rungs run between the rails' centre lines and are painted over them. Their spacing is a
  // fixed 36, so a taller ladder gains rungs.
  for (double y = 30; y < h - 10; y += 36) {
    c.rect(14, y, w - 28, 8, shaded(art::kWood));
    c.outline(14, y, w - 28, 8, kInk, 2);
  }
}

/// Sparks off a broken cable, three crackles.
void paintSparks(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h();
  // Seeding from the step makes each crackle different but the same on every run; the 1 added
  // keeps step 0 from giving a seed of zero.
  art::Dice dice(static_cast<std::uint32_t>(a.step + 1) * 7919u);
  std::vector<Point> bolt{{w / 2, 6}};
  // Each joint strays up to 30 from the middle, not from the joint before, so the bolt cannot
  // wander off sideways. The heights are even, from 6 down to h - 6 at the seventh.
  for (int i = 1; i <= 7; ++i) bolt.push_back({w / 2 + dice.between(-30, 30), 6 + (h - 12) * i / 7});
  // The same path is stroked twice, wide in ink and then narrow in yellow, which leaves an ink
  // edge of 3 on either side. The other order would bury the yellow.
  c.line(bolt, kInk, 12);
  c.line(bolt, art::kYellow, 6);
  star(c, Xf{bolt.back().x, bolt.back().y - 10, 1}, 0, 0, 24, 9, 8, art::kLamp, a.line(), a.step * 20);
}

// --- the beach (dormant) --------------------------------------------------------------------------------

void paintSunshade(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h(), line = a.line();
  static const Colour stripes[] = {art::kRed, art::kWater, art::kYellow};
  const Colour stripe = stripes[a.step % 3];
  // Steps 0, 1 and 2 lean by -8, 0 and 8 degrees. The turn is about the pole's foot, and the
  // canopy's place is derived from the same transform, so pole and canopy lean together.
  const double tilt = (a.step - 1) * 8;
  const Xf top = Xf{w / 2, h - 4, 1}.at(0, 0, tilt);
  const Point pole[] = {top(0, 0), top(0, -(h - 60))};
  limb(c, Xf{}, pole, 5, art::kWhite, line);
  const Xf canopy = top.at(0, -(h - 60));
  // Six wedges of 30 degrees make up the half circle. The last rim point of one, s * 6 + 6, is the
  // first of the next, so they meet without a gap. The rim runs from 30 below the pole's top at
  // the sides to 10 above it in the middle, which gives the drooping shape.
  for (int s = 0; s < 6; ++s) {
    std::vector<Point> wedge{{0, 0}};
    for (int i = 0; i <= 6; ++i) {
      const double ang = M_PI * (s * 6 + i) / 36;
      wedge.push_back({-(w / 2 - 8) * std::cos(ang), -40 * std::sin(ang) + 30});
    }
    poly(c, canopy, wedge, s % 2 ? art::kWhite : stripe, line);
  }
}

void paintTowel(FrameArt& a) {
  Canvas& c = a.c;
  static const Colour stripes[] = {art::kRed, art::kOrange, art::kLilac};
  const double w = a.w(), h = a.h();
  poly(c, Xf{}, {{4, h - 2}, {20, 4}, {w - 4, 4}, {w - 20, h - 2}}, art::kWhite, a.line());
  for (double t : {0.2, 0.5, 0.8}) {
    // Each band shifts 16 to the right from bottom to top, the same slant as the towel's sides,
    // and stops a pixel short of its long edges. Changing the towel's corners means changing these
    // offsets with them.
    const double x = 4 + (w - 24) * t;
    patch(c, Xf{}, {{x, h - 3}, {x + 16, 5}, {x + 30, 5}, {x + 14, h - 3}}, stripes[a.step % 3]);
  }
  c.line(4, h - 2, 20, 4, kInk, a.line());
}

// --- the old collision pictures (dormant) -----------------------------------------------------------------

/// The earlier game's pictures and their collision masks: a masks is its picture's silhouette in white.
void paintOldObstacle(FrameArt& a) {
  Canvas& c = a.c;
  const std::string_view n = a.name;
  const bool mask = n.find("_mask") != std::string_view::npos;
  const double w = a.w(), h = a.h();
  // A mask needs its black ground first, since the shapes painted on it are white. A picture skips
  // this and keeps whatever background the frame has.
  if (mask) c.fill(art::kBlack);
  if (n.starts_with("obs_agujero")) {
    c.ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 6, mask ? art::kWhite : Colour::rgb(40, 36, 40), kInk,
              mask ? 0 : a.line());
  } else if (n.starts_with("obs_espanta")) {
    // The scarecrow's mask is a plain column 28 wide. It does not follow the drawing: the crossbar
    // and the hat's brim reach well outside it.
    if (mask) {
      c.rect(w / 2 - 14, 6, 28, h - 12, art::kWhite);
      return;
    }
    // A scarecrow: a post, a crossbar, a straw hat and an old shirt.
    c.rect(w / 2 - 4, 40, 8, h - 40, art::kWood);
    c.rect(6, 70, w - 12, 8, art::kWood);
    poly(c, Xf{}, {{w / 2 - 22, 64}, {w / 2 + 22, 64}, {w / 2 + 18, 120}, {w / 2 - 18, 120}}, art::kRed,
         a.line());
    oval(c, Xf{}, w / 2, 46, 16, 16, kWicker, a.line());
    poly(c, Xf{}, {{w / 2 - 30, 36}, {w / 2 + 30, 36}, {w / 2 + 14, 26}, {w / 2 - 14, 26}}, art::kYellow,
         a.line());
  } else if (n.starts_with("obs_moneda")) {
    if (mask)
      c.ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, art::kWhite);
    else
      coin(c, Xf{w / 2, h / 2, 1}, w / 2 - 3, 0, a.line());
  } else {  // the checkpoint's mask
    // This branch does not look at the mask flag: any name that reaches it gets the white
    // rectangle, and only a "_mask" name has black round it.
    c.rect(4, 4, w - 8, h - 8, art::kWhite);
  }
}

// --- the helicopter (dormant) -----------------------------------------------------------------------------

// The scene builds the helicopter from three sprites about the body's centre: the rotor 35 px ahead
// of it and 68 above, the pilot 62 ahead and 17 above, and the body over them both. So the body has
// no main blade of its own (the rotor sprite turns it), and its bubble is glass where the pilot sits.
// The blade turns 11 px below the rotor frame's middle, low enough to show under the newspaper's
// masthead when the helicopter flies at its ceiling, and the rotor's shaft runs down from it to the
// frame's bottom, so that when the body hangs below the rotor the mast still meets it.

constexpr double kRotorDrop = 11;  ///< the blade's height below the rotor frame's middle

void paintHelicopter(FrameArt& a) {
  // The last argument leaves out the main blade, which the rotor's own sprite supplies; with it
  // on, the assembled machine would show two.
  helicopter(a.c, Xf{a.w() / 2, a.h() / 2, 1}, false, a.step, a.line(), false);
}
void paintBrokenHelicopter(FrameArt& a) {
  // A smaller scale and a shifted centre go with the tilted body and its snapped blade. The blade
  // argument is left to its default because a broken helicopter never consults it.
  helicopter(a.c, Xf{a.w() / 2 - 8, a.h() / 2 + 6, 0.85}, true, a.step, a.line());
}

/// The rotor seen turning: its blades blurred in three positions, about the hub on its shaft.
void paintRotor(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h(), y = h / 2 + kRotorDrop;
  // The blades shorten by 0.3 of their full reach with each step. In a frame 200 wide they reach
  // 94, then 65.8, then 37.6, which looks like a blade turning towards the viewer. The pale disc
  // behind them keeps its width.
  const double reach = (w / 2 - 6) * (1 - 0.3 * a.step);
  // The shaft and the blades are each stroked in ink and then in a narrower metal, which gives
  // them an outline. The shaft's ink is wider by twice the line, so one line's width shows on
  // either side.
  c.line(w / 2, y, w / 2, h, kInk, 4 + 2 * a.line());
  c.line(w / 2, y, w / 2, h, art::kMetalDark, 4);
  c.ellipse(w / 2, y, w / 2 - 4, 7, withAlpha(art::kMetal, 0.35));
  c.line(w / 2 - reach, y, w / 2 + reach, y, kInk, 8);
  c.line(w / 2 - reach, y, w / 2 + reach, y, art::kMetalDark, 4);
  c.ellipse(w / 2, y, 6, 4.5, art::kMetalDark, kInk, 2);
}

// --- the paper plane ---------------------------------------------------------------------------------------

/// The paper plane gliding, rocking a little over its four frames.
void paintPaperPlane(FrameArt& a) {
  // One rock to each side and back while it bobs, so every step of the loop, the seam's too, is alike.
  const double rock = 6 * wave(a.loop());
  paperPlane(a.c, Xf{a.w() / 2, a.h() / 2 + 4 + 2 * waveCos(a.loop()), 1, rock}, a.line());
}

// --- the hunt (dormant) ---------------------------------------------------------------------------------

/// The hunt's counter heads: a pterodactyl's and a duck's.
void paintCounterHead(FrameArt& a) {
  // The head is centred in the coloured rectangle, not in the frame. Dividing by 2.0 keeps the
  // half pixel of an odd size.
  const sheets::Rect& k = a.frame.spriteColorRect;
  const Xf at{k.x + k.width / 2.0, k.y + k.height / 2.0, 1};
  if (a.step == 0) {
    oval(a.c, at, -4, 0, 12, 9, art::kReptile, a.line());
    poly(a.c, at, {{4, -4}, {24, 0}, {4, 4}}, art::kReptile, a.line());
    poly(a.c, at, {{-8, -6}, {-20, -12}, {-12, -2}}, art::kReptile, a.line());
    spot(a.c, at, 0, -2, 2, 2, kInk);
  } else {
    oval(a.c, at, 0, 0, 13, 12, art::kMallard, a.line());
    poly(a.c, at, {{10, -2}, {24, 2}, {10, 6}}, art::kOrange, a.line());
    spot(a.c, at, 3, -3, 2, 2, kInk);
  }
}

void paintClock(FrameArt& a) {
  const sheets::Rect& k = a.frame.spriteColorRect;
  // The shorter side decides, so the dial stays round and inside the rectangle, with 3 spared for
  // its outline: 40 by 30 gives a radius of 12.
  const double r = std::min(k.width, k.height) / 2.0 - 3;
  const double cx = k.x + k.width / 2.0, cy = k.y + k.height / 2.0;
  a.c.ellipse(cx, cy, r, r, art::kWhite, kInk, a.line());
  a.c.line(cx, cy, cx, cy - r * 0.6, kInk, 3);
  a.c.line(cx, cy, cx + r * 0.45, cy + r * 0.1, art::kRed, 3);
}

/// Two flowers of the pond's bank, each swaying over two frames.
void paintFlower(FrameArt& a) {
  // The four steps are two flowers of two frames each: 0 and 1 are the first, 2 and 3 the second.
  // The remainder by 2 then picks the side it leans to.
  const bool second = a.step >= 2;
  const double sway = (a.step % 2 ? 6 : -6);
  // The root stays put, the middle moves by half the sway and the top by all of it, so the stem
  // bends and does not slide. The petals and the heart use the same top point, and must move with
  // it.
  const Point stem[] = {{a.w() / 2, a.h()}, {a.w() / 2 + sway * 0.5, a.h() * 0.5}, {a.w() / 2 + sway, 22}};
  limb(a.c, Xf{}, stem, 3.5, art::kGrassDark, a.line());
  star(a.c, Xf{a.w() / 2 + sway, 22, 1}, 0, 0, 15, 8, second ? 8 : 5, second ? art::kYellow : art::kFlower,
       a.line());
  a.c.ellipse(a.w() / 2 + sway, 22, 5, 5, second ? art::kOrange : art::kYellow, kInk, 2);
}

// --- the earlier game's effects (dormant) ---------------------------------------------------------------

void paintEarlierEffects(FrameArt& a) {
  Canvas& c = a.c;
  const std::string_view n = a.name;
  const double w = a.w(), h = a.h(), line = a.line();
  if (n.starts_with("0_mazo")) {  // a mallet swinging down
    // The turn is about the handle's lower end, by -32, 0 and 32 degrees over steps 0, 1 and 2.
    // The head is drawn through the same transform at the handle's far end, so it swings along.
    const Xf at = Xf{w * 0.45, h - 16, 1}.at(0, 0, -32 + a.step * 32);
    const Point handle[] = {at(0, 0), at(0, -180)};
    limb(c, Xf{}, handle, 12, art::kWood, line);
    poly(c, at, {{-46, -180}, {46, -180}, {46, -240}, {-46, -240}}, art::kWoodDark, line);
  } else if (n == "2_boton.png") {
    c.roundedBox(4, 4, w - 8, h - 8, 20, art::kRed, kInk, line);
  } else if (n.starts_with("x_tiempo")) {  // the clock's bar, draining over its frames
    c.roundedBox(4, 6, w - 8, h - 12, 14, art::kInk);
    // Dividing by 5.0 keeps the fraction that whole numbers would drop. With a width of 220, steps
    // 0, 3 and 4 give 200, 80 and 40, the last one in red. At step 5 nothing is left, so the bar
    // is held at 20, the least that its two corners of radius 10 need.
    const double full = (w - 20) * (1 - a.step / 5.0);
    c.roundedBox(10, 12, std::max(20.0, full), h - 24, 10, a.step > 3 ? art::kRed : art::kYellow);
  } else if (n == "z_pause.png") {
    c.ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, art::kRed, kInk, line);
    c.rect(w / 2 - 12, h / 2 - 14, 8, 28, art::kWhite);
    c.rect(w / 2 + 4, h / 2 - 14, 8, 28, art::kWhite);
  } else {  // the particles: leaves and sparkles
    // Sparkles and leaves alternate: odd steps are stars, even steps are leaves, and each is
    // turned a little further than the one before.
    if (a.step % 2)
      star(c, Xf{w / 2, h / 2, 1}, 0, 0, 15, 6, 4, art::kYellow, line, a.step * 20);
    else
      oval(c, Xf{}, w / 2, h / 2, 15, 8, art::kLeaf, line, 30 + a.step * 30);
  }
}

// Each row ties a sheet and a frame name, or "*", to a painter, and one painter may serve several
// sheets since it draws from what the frame tells it. On the level 9 sheet the row for "loco.png"
// stands ahead of "*": paintHospital has no branch for that name and would draw a flowerpot.
constexpr SheetPainter kPainters[] = {
    {"sprites_nivel_1_obstaculos_decorativos", "bolsa.png", inLane<paintBag>},
    {"sprites_nivel_1_obstaculos_decorativos", "cesta.png", inLane<paintBasket>},
    {"sprites_nivel_1_obstaculos_decorativos", "vusquel.png", inLane<paintNewspaperItem>},
    {"sprites_nivel_1_obstaculos_decorativos", "gusanos.png", inLane<paintWorms>},
    {"sprites_nivel_1_obstaculos_decorativos", "lata.png", inLane<paintCan>},
    {"sprites_nivel_3_obstaculos_decorativos", "bolsa.png", inLane<paintBag>},
    {"sprites_nivel_3_obstaculos_decorativos", "vusquel.png", inLane<paintNewspaperItem>},
    {"sprites_nivel_3_obstaculos_decorativos", "gusanos.png", inLane<paintWorms>},
    {"sprites_nivel_3_obstaculos_decorativos", "lata.png", inLane<paintCan>},
    {"sprites_nivel_5_obstaculos_decorativos", "bolsa.png", inLane<paintBag>},
    {"sprites_nivel_5_obstaculos_decorativos", "vusquel.png", inLane<paintNewspaperItem>},
    {"sprites_nivel_5_obstaculos_decorativos", "lata.png", inLane<paintCan>},
    {"sprites_vusquel", "vusquel.png", inLane<paintNewspaperItem>},
    {"sprites_nivel_10_bruvelo", "periodico.png", paintNewspaperItem},
    {"sprites_nivel_4_obstaculos_decorativos", "agujeroraton.png", paintMouseHole},
    {"sprites_nivel_4_obstaculos_decorativos", "alcantarilla.png", paintGrate},
    {"sprites_nivel_4_obstaculos_decorativos", "basura.png", paintBin},
    {"sprites_nivel_4_obstaculos_decorativos", "iconos(50x50)", paintIcon},
    {"sprites_nivel_4_obstaculos_decorativos", "ladrillos", paintBricks},
    {"sprites_nivel_4_obstaculos_decorativos", "maceta", paintFlowerpot},
    {"sprites_nivel_4_obstaculos_decorativos", "nota", paintStreetNote},
    {"sprites_nivel_4_obstaculos_decorativos", "poster", behindLane<paintPoster>},
    {"sprites_nivel_4_obstaculos_decorativos", "puerta.png", paintDoor},
    {"sprites_nivel_4_obstaculos_decorativos", "sujeta_maceta.png", paintPotBracket},
    {"sprites_nivel_4_obstaculos_decorativos", "ventana", paintWindow},
    {"sprites_nivel_10_obstaculos_decorativos", "agujeroraton.png", paintMouseHole},
    {"sprites_nivel_10_obstaculos_decorativos", "alcantarilla.png", paintGrate},
    {"sprites_nivel_10_obstaculos_decorativos", "basura.png", paintBin},
    {"sprites_nivel_10_obstaculos_decorativos", "ladrillos1.png", paintBricks},
    {"sprites_nivel_10_obstaculos_decorativos", "puerta.png", paintDoor},
    {"sprites_nivel_10_obstaculos_decorativos", "ventana1.png", paintWindow},
    {"sprites_nivel_10_obstaculos_decorativos", "ecalera", paintLadder},
    {"sprites_nivel_10_obstaculos_decorativos", "electricidad", paintSparks},
    {"sprites_notas", "*", paintNoteSheet},
    {"sprites_nivel_4_notas", "cristalroto", paintBrokenGlass},
    {"sprites_nivel_9_obstaculos_decorativos", "loco.png", paintMadman},
    {"sprites_nivel_9_obstaculos_decorativos", "*", paintHospital},
    {"sprites_nivel_7_obstaculos_decorativos", "sombrilla", paintSunshade},
    {"sprites_nivel_7_obstaculos_decorativos", "toalla", paintTowel},
    {"sprites_obstaculos", "*", paintOldObstacle},
    {"sprites_helicoptero", "helicoptero", paintHelicopter},
    {"sprites_helicoptero", "heliRoto", paintBrokenHelicopter},
    {"sprites_helicoptero", "rotor", paintRotor},
    {"sprites_avion_papel", "avion_papel", paintPaperPlane},
    {"sprites_disparos", "cabecitas", paintCounterHead},
    {"sprites_disparos", "reloj.png", paintClock},
    {"sprites_disparos", "flor", paintFlower},
    {"sprites_efectos", "*", paintEarlierEffects},
};

}  // namespace

// The seat is a transform inside the helicopter's own, so its occupant follows the body's tilt and
// size at half its scale. Its height of -8 is the tub's upper edge, and it has to change along
// with kTubTop.
Xf helicopterSeat(const Xf& at) {
  return at.at(40, -8, 0, 0.5);
}

// The parts go on from back to front, each covering the joints of those before it, so the order of
// the calls is part of the drawing. The pilot may be empty and is then skipped, as he is in a
// broken machine. When broken, k deepens the tilt: 18, 24 and 30 degrees for 0, 1 and 2.
void helicopter(Canvas& c, const Xf& centre, bool broken, int k, double line, bool blade,
                const std::function<void(const Xf& seat)>& pilot) {
  const Xf at = centre.at(0, 0, broken ? 18.0 + k * 6 : 0);
  const Tone yellow = toneOf(art::kYellow);
  // Behind the cabin: the tail boom, its fin and the tail rotor turning, the engine's hull.
  const Point boom[] = {at(4, -8), at(-48, -16)};
  // The boom's points have already been turned into canvas positions, so limb gets a plain
  // transform and the thickness is multiplied by the scale by hand. Without that, a smaller
  // helicopter would keep a full-sized boom.
  limb(c, Xf{}, boom, 9 * at.s, art::kYellow, line);
  poly(c, at, {{-56, -36}, {-46, -32}, {-44, -12}, {-54, -10}}, yellow.shade, line);
  oval(c, at, -49, -22, 9, 9, withAlpha(art::kMetal, 0.45), 0);
  // Two crossed strokes look the same after a quarter turn, so the step must not be a multiple of
  // 90. At 50 the frames appear at 0, 50, 10 and 60 degrees. A broken machine's rotor stands still
  // at 20.
  const double turn = broken ? 20 : k * 50;
  for (double a : {turn, turn + 90}) {
    const double r = a * M_PI / 180;
    stroke(c, at,
           {{-49 - 9 * std::cos(r), -22 - 9 * std::sin(r)}, {-49 + 9 * std::cos(r), -22 + 9 * std::sin(r)}},
           2.5 * at.s, art::kMetalDark);
  }
  oval(c, at, -49, -22, 2.5, 2.5, art::kMetalDark, std::max(1.0, line * 0.5));
  toned(c, at, smoothLoop(std::vector<Point>{{-10, -16}, {8, -30}, {24, -26}, {26, 8}, {6, 14}, {-10, 6}}, 6),
        yellow, std::vector<Point>{{-20, 0}, {30, 0}, {30, 20}, {-20, 20}}, line);
  // The skids on their struts.
  for (double x : {16.0, 44.0}) stroke(c, at, {{x, 14}, {x + (x < 30 ? -4 : 4), 40}}, 3 * at.s, kInk);
  // The skid runs just under the struts' feet at 40, and its front end turns up to 36. The struts
  // splay outwards, from 16 to 12 and from 44 to 48, which keeps both feet on it.
  const Point skid[] = {at(-4, 41), at(54, 41), at(58, 36)};
  limb(c, Xf{}, skid, 3, kInk, 0);
  // The seat's occupant, then the canopy's glass over him: tinted, with a gleam; its front stands
  // upright, so that his cap's peak and his nose stay behind it.
  if (pilot && !broken) pilot(helicopterSeat(at));
  const std::vector<Point> canopy = smoothLoop(
      std::vector<Point>{
          {11, -8}, {12, -30}, {20, -43}, {34, -48}, {47, -44}, {54, -33}, {54.5, -18}, {54, -8}},
      6);
  poly(c, at, canopy, withAlpha(art::kGlass, 0.3), line);
  c.arc(at(28, -26).x, at(28, -26).y, 14 * at.s, 200, 250, withAlpha(art::kWhite, 0.8), 2.5 * at.s);
  // The tub under the glass, with its door line: the pilot's legs are inside it.
  constexpr double kTubTop = -8;
  // The tub is opaque and follows both the pilot and the glass, so it hides the pilot's legs and
  // the canopy's lower rim at -8.
  toned(c, at,
        smoothLoop(std::vector<Point>{{9, kTubTop}, {55, kTubTop}, {55, 4}, {47, 14}, {16, 15}, {9, 8}}, 6),
        yellow, std::vector<Point>{{0, 6}, {60, 6}, {60, 20}, {0, 20}}, line);
  stroke(c, at, {{30, kTubTop + 2}, {30, 12}}, std::max(1.5, line * 0.6), yellow.shade);
  // The roof with the mast and the rotor's hub.
  poly(c, at, {{24, -44}, {27, -51}, {43, -51}, {46, -44}}, art::kYellow, line);
  const Point mast[] = {at(35, -51), at(35, -58)};
  limb(c, Xf{}, mast, 4 * at.s, art::kMetalDark, line);
  oval(c, at, 35, -58, 4, 3, art::kMetalDark, line);
  // Damage takes precedence over the blade flag: the bent stump and the smoke replace the whole
  // blade. The puff starts at a size of 12 and grows by 4 with each k.
  if (broken) {
    const Point snapped[] = {at(35, -58), at(60, -70), at(74, -58)};
    limb(c, Xf{}, snapped, 4 * at.s, art::kMetalDark, line * 0.5);
    smokePuff(c, at.at(-10, -24), 12 + k * 4, art::kShadow, line);
  } else if (blade) {
    const Point blades[] = {at(35 - 60, -57), at(35 + 60, -57)};
    limb(c, Xf{}, blades, 4 * at.s, art::kMetalDark, line * 0.5);
    oval(c, at, 35, -57, 4, 3, art::kMetalDark, line);
  }
}

void paperPlane(Canvas& c, const Xf& at, double line) {
  // Both wings share the fold from the nose at 70 back to -30, and the lower one is darker so that
  // the paper seems bent there. The fold is stroked last, over the two outlines that meet along
  // it.
  poly(c, at, {{70, 0}, {-60, -26}, {-30, 0}}, art::kWhite, line);
  poly(c, at, {{70, 0}, {-30, 0}, {-52, 22}}, shaded(art::kWhite, 0.85), line);
  stroke(c, at, {{66, 0}, {-30, 0}}, 2, art::kShadow);
}

void newspaper(Canvas& c, const Xf& at, double w, double h, const Pen& line) {
  const double hw = w / 2, hh = h / 2;
  poly(c, at, {{-hw, -hh + 4}, {hw - 4, -hh}, {hw, hh - 4}, {-hw + 4, hh}}, art::kNewsprint, line);
  poly(c, at, {{-hw + 4, hh}, {hw, hh - 4}, {hw - 2, hh - 12}, {-hw + 5, hh - 8}}, art::kPaperShade,
       line.bare());
  // The title's place goes through the transform, but the text itself does not, so the canvas is
  // moved and turned to match and must be put back afterwards. Only the angle is passed on, not
  // the scale; both callers here use a scale of 1, where title and sheet agree.
  const Point title = at(0, -hh * 0.45);
  c.pushTransform(title.x, title.y, at.deg);
  const double size = c.fitSize("VUSQUEL", h * 0.32, w * 0.8, art::kBodyFace, true);
  c.textCentred("VUSQUEL", 0, 0, size, line.ink(line.paint(art::kNewsprint)), art::kBodyFace, true);
  c.popTransform();
  // The lines of print end at 0.1 of the half width and the picture begins at 0.22, so they stay
  // clear of each other. The minimum thickness of 1.5 keeps the print visible on a very small
  // newspaper.
  for (int i = 0; i < 3; ++i) {
    const double y = -hh * 0.05 + i * hh * 0.28;
    stroke(c, at, {{-hw * 0.75, y}, {hw * 0.1, y}}, std::max(1.5, h * 0.04), line.paint(art::kPrint));
  }
  poly(c, at,
       {{hw * 0.22, -hh * 0.1}, {hw * 0.78, -hh * 0.12}, {hw * 0.78, hh * 0.6}, {hw * 0.22, hh * 0.62}},
       art::kRed, line.bare());
}

std::span<const SheetPainter> propPainters() {
  // The span only points at the table and copies nothing. That is sound because the table lives as
  // long as the program does; a local array here would leave the caller with a dangling view.
  return kPainters;
}

}  // namespace tools::sheetart
