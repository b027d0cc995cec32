// The sheet images: every sheet of the catalogue drawn from its own descriptor, each frame's kept
// content exactly at its place in the image and nothing anywhere else.
//
// The art is plain for now: each frame is a block in its group's colour (a group is the frames whose
// names differ only in their counter) carrying the frame's position and a short name, with a marker
// that steps along with the frame's place in its group, so that an animation visibly plays and a
// wrongly addressed frame shows on a screenshot. The few frames whose pixels the game measures (the
// launch gauges, the fuel gauges, the prison wall) get those pixels right.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "sheets/Catalogo.hpp"
#include "sheets/Empaquetado.hpp"
#include "tools/ButtonImages.hpp"
#include "tools/Canvas.hpp"
#include "tools/Generators.hpp"

namespace tools {
namespace {

using sheets::CuadroHoja;
using sheets::Rect;

const Colour kInk = Colour::rgb(20, 20, 20);
const Colour kFuel = Colour::rgb(120, 196, 92);     ///< what a fuel gauge shows through its mask
const Colour kCharge = Colour::rgb(246, 176, 66);   ///< what a power cell shows through its mask
const Colour kPlaque = Colour::rgb(236, 228, 210);  ///< behind labels drawn over a busy picture

// Mid tones: each stands out from the light-grey ground (230, 230, 230) and keeps dark text legible.
const Colour kPalette[] = {
    Colour::rgb(231, 111, 81),  Colour::rgb(244, 162, 97),  Colour::rgb(233, 196, 106),
    Colour::rgb(148, 186, 120), Colour::rgb(102, 194, 165), Colour::rgb(86, 180, 178),
    Colour::rgb(120, 175, 220), Colour::rgb(150, 160, 220), Colour::rgb(186, 150, 214),
    Colour::rgb(222, 140, 190), Colour::rgb(238, 130, 140), Colour::rgb(210, 180, 140),
    Colour::rgb(178, 206, 100), Colour::rgb(201, 151, 120), Colour::rgb(118, 196, 128),
    Colour::rgb(146, 190, 206),
};

Colour shade(const Colour& c, double f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

/// The frame's name without its extension and its counter: "humo0003.png" -> "humo",
/// "pato20001.png" -> "pato2", "scroll02-4.png" -> "scroll02". A counter is the last four digits of a
/// longer run, or the whole run when it is shorter.
std::string groupOf(const std::string& frameName) {
  const std::string stem = frameName.substr(0, frameName.rfind('.'));
  std::size_t digits = 0;
  while (digits < stem.size() && std::isdigit(static_cast<unsigned char>(stem[stem.size() - 1 - digits])))
    ++digits;
  if (digits == 0 || digits == stem.size()) return stem;
  std::size_t end = stem.size() - std::min<std::size_t>(digits, 4);
  while (end > 1 && (stem[end - 1] == '_' || stem[end - 1] == '-')) --end;
  return stem.substr(0, end);
}

/// What a frame's block says of its group: no leading blanks, no size written in brackets.
std::string labelOf(const std::string& group) {
  std::string label;
  int depth = 0;
  for (char ch : group) {
    if (ch == '(') ++depth;
    if (depth == 0 && !(label.empty() && ch == ' ')) label += ch;
    if (ch == ')' && depth > 0) --depth;
  }
  return label.empty() ? group : label;
}

/// The palette entry a group's name hashes to (FNV-1a), the same from run to run.
std::size_t paletteIndex(const std::string& group) {
  std::uint32_t h = 2166136261u;
  for (unsigned char ch : group) h = (h ^ ch) * 16777619u;
  return h % std::size(kPalette);
}

/// Each group of a sheet, in the order of the frames, takes its name's colour, or the next one no
/// earlier group of the sheet has taken, so that neighbouring groups rarely look alike.
std::map<std::string, Colour> groupColours(const sheets::DatosHoja& sheet) {
  std::map<std::string, Colour> colours;
  bool taken[std::size(kPalette)] = {};
  std::size_t used = 0;
  for (const CuadroHoja& f : sheet.frames) {
    const std::string group = groupOf(f.name);
    if (colours.count(group)) continue;
    std::size_t i = paletteIndex(group);
    if (used < std::size(kPalette))
      while (taken[i]) i = (i + 1) % std::size(kPalette);
    if (!taken[i]) ++used;
    taken[i] = true;
    colours.emplace(group, kPalette[i]);
  }
  return colours;
}

/// `text` cut, with an ellipsis, to fit `maxWidth` at `size`; empty when not even one letter fits.
std::string shortened(Canvas& c, const std::string& text, double size, double maxWidth) {
  if (c.textWidth(text, size) <= maxWidth) return text;
  std::string cut = text;
  while (!cut.empty()) {
    // Drop the last letter whole: "ñ" is two bytes.
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
    if (!cut.empty()) cut.pop_back();
    if (!cut.empty() && c.textWidth(cut + "…", size) <= maxWidth) return cut + "…";
  }
  return "";
}

/// A label at `size` or smaller, down to `smallest`, and cut to fit only below that.
struct Fitted {
  std::string text;
  double size;
};
Fitted fitted(Canvas& c, const std::string& text, double size, double smallest, double maxWidth) {
  if (size < smallest) return {"", size};
  const double fit = std::max(c.fitSize(text, size, maxWidth), smallest);
  return {shortened(c, text, fit, maxWidth), fit};
}

/// A frame as the painters see it.
struct Paint {
  const CuadroHoja& frame;
  int position;  ///< from 1, as the game addresses frames
  std::string label;
  int step;   ///< from 0, the frame's place among its group's frames in the sheet
  int steps;  ///< how many frames its group has in the sheet
  Colour colour;

  /// Where a point of the frame's logical box lies in the image.
  double x(double boxX) const { return frame.textureRect.x + boxX - frame.spriteColorRect.x; }
  double y(double boxY) const { return frame.textureRect.y + boxY - frame.spriteColorRect.y; }
};

/// The position, and the group's short name when there is room, centred in a box.
void paintLabels(Canvas& c, const Paint& p, double x, double y, double w, double h) {
  const std::string number = std::to_string(p.position);
  const double room = w - 8;
  if (room < 4 || h < 6) return;
  if (h >= 36 && w >= 24 && w < h * 3) {
    const double numberSize = c.fitSize(number, std::min(h * 0.4, 44.0), room);
    const Fitted label = fitted(c, p.label, std::min(numberSize * 0.5, 15.0), 8, room);
    const double block = numberSize + (label.text.empty() ? 0 : label.size * 1.5);
    const double top = y + (h - block) / 2;
    c.textCentred(number, x + w / 2, top + numberSize / 2, numberSize, kInk);
    if (!label.text.empty())
      c.textCentred(label.text, x + w / 2, top + numberSize + label.size, label.size, kInk);
    return;
  }
  // A low strip: one line, the number first, at one size so that both share a baseline.
  const double size = c.fitSize(number, std::min(h * 0.5, 16.0), room);
  const Fitted line = fitted(c, number + " " + p.label, size, std::min(size, 7.0), room);
  const std::string lead = number + " ";
  const bool labelled = line.text.compare(0, lead.size(), lead) == 0 && line.text.size() > lead.size() + 3;
  c.textCentred(labelled ? line.text : number, x + w / 2, y + h / 2, labelled ? line.size : size, kInk);
}

/// A square along the bottom edge, one step to the right per frame of the group; after the last
/// frame it would stand where the first one does, so a looping run loops smoothly. A block too low
/// for a square beside its text gets a thin bar across its height instead.
void paintMarker(Canvas& c, const Paint& p, double x, double y, double w, double h) {
  if (p.steps < 2 || w < 10) return;
  if (h < 16) {
    c.rect(x + 3 + (w - 8) * p.step / p.steps, y + 2, 2, h - 4, kInk);
  } else if (w >= 16 && h >= 24) {
    const double m = std::clamp(std::min(w, h) / 8, 3.0, 12.0);
    c.rect(x + 3 + (w - 6 - m) * p.step / p.steps, y + h - 3 - m, m, m, kInk);
  }
}

/// The plain picture of a frame part: a block in `fill` with a dark 2 px edge, its labels and marker.
void paintBlock(Canvas& c, const Paint& p, double x, double y, double w, double h, const Colour& fill) {
  c.rect(x, y, w, h, fill);
  if (w < 6 || h < 6) return;
  c.outline(x, y, w, h, kInk, 2);
  paintMarker(c, p, x, y, w, h);
  paintLabels(c, p, x + 2, y + 2, w - 4, h - 4);
}

void paintPlain(Canvas& c, const Paint& p) {
  const Rect& t = p.frame.textureRect;
  paintBlock(c, p, t.x, t.y, t.width, t.height, p.colour);
}

/// A gauge's frame, drawn over or under its fill: solid all round, see-through over the fill's
/// window (given in the frame's logical box), so either order of drawing shows the fill.
void paintHollow(Canvas& c, const Paint& p, const Rect& window) {
  const Rect& t = p.frame.textureRect;
  const double left = p.x(window.x), top = p.y(window.y);
  const double right = left + window.width, bottom = top + window.height;
  c.rect(t.x, t.y, t.width, top - t.y, p.colour);
  c.rect(t.x, bottom, t.width, t.y + t.height - bottom, p.colour);
  c.rect(t.x, top, left - t.x, window.height, p.colour);
  c.rect(right, top, t.x + t.width - right, window.height, p.colour);
  c.outline(t.x, t.y, t.width, t.height, kInk, 2);
  c.outline(left - 2, top - 2, window.width + 4, window.height + 4, kInk, 2);
  // The labels go on the widest side of the window.
  const double sides[] = {left - 2 - t.x, t.x + t.width - right - 2, top - 2 - t.y,
                          t.y + t.height - bottom - 2};
  const auto widest = std::max_element(std::begin(sides), std::end(sides)) - std::begin(sides);
  if (widest == 0) paintLabels(c, p, t.x + 2, t.y + 2, sides[0] - 2, t.height - 4);
  if (widest == 1) paintLabels(c, p, right + 2, t.y + 2, sides[1] - 2, t.height - 4);
  if (widest == 2) paintLabels(c, p, t.x + 2, t.y + 2, t.width - 4, sides[2] - 2);
  if (widest == 3) paintLabels(c, p, t.x + 2, bottom + 2, t.width - 4, sides[3] - 2);
}

// The fuel gauges (the rocket's and the engine's) share one mask that travels 80 px: their fill is
// 78 x 22 at (79, 14) of the 200 x 50 gauge, whatever the frame keeps around it.
constexpr Rect kFuelWindow{79, 14, 78, 22};

void paintFuelFrame(Canvas& c, const Paint& p) {
  paintHollow(c, p, kFuelWindow);
}

void paintFuelFill(Canvas& c, const Paint& p) {
  paintBlock(c, p, p.x(kFuelWindow.x), p.y(kFuelWindow.y), kFuelWindow.width, kFuelWindow.height, kFuel);
}

// A power cell empties in four mask steps of 33 px, so its fill is exactly 132 tall from the top of
// the fill's kept content; the cell's frame lies over it and leaves that content see-through.
constexpr int kCellStep = 33;
constexpr int kCellSteps = 4;

void paintPowerCell(Canvas& c, const Paint& p) {
  // The fill has the cell's logical size and is trimmed, so its content lies where the packing puts
  // the content of any trimmed frame of that size.
  const Rect fill = sheets::fContenidoRecortado(p.frame.spriteSourceSize);
  paintHollow(c, p, {fill.x, fill.y, fill.width, std::min(fill.height, kCellStep * kCellSteps)});
}

void paintPowerFill(Canvas& c, const Paint& p) {
  const Rect& t = p.frame.textureRect;
  const int h = std::min(t.height, kCellStep * kCellSteps);
  paintBlock(c, p, t.x, t.y, t.width, h, kCharge);
  for (int i = 1; i < kCellSteps; ++i) {
    c.rect(t.x + 2, t.y + i * kCellStep - 1, 10, 2, kInk);
    c.rect(t.x + t.width - 12, t.y + i * kCellStep - 1, 10, 2, kInk);
  }
}

/// The angle gauge, read from its top: too steep above 78, a good launch down to 383, too flat
/// below, with the 45 degree mark at 227.
void paintAngleGauge(Canvas& c, const Paint& p) {
  const Rect& t = p.frame.textureRect;
  struct Band {
    int top, bottom;
    Colour colour;
  };
  const Band bands[] = {
      {0, 78, Colour::rgb(231, 111, 81)},
      {78, 383, Colour::rgb(148, 186, 120)},
      {383, t.height, Colour::rgb(233, 196, 106)},
  };
  for (const Band& b : bands) {
    c.rect(t.x, p.y(b.top), t.width, b.bottom - b.top, b.colour);
    c.rect(t.x, p.y(b.top) - 1, t.width, 2, kInk);
  }
  c.rect(t.x, p.y(227) - 2, t.width, 4, kInk);
  for (int y = 20; y < t.height; y += 20) c.rect(t.x, p.y(y), t.width / 4, 1, kInk);
  c.outline(t.x, t.y, t.width, t.height, kInk, 2);
  paintLabels(c, p, t.x + 2, p.y(250), t.width - 4, 110);
}

/// The gauge's arrow, pointing right, its shaft carrying the labels.
void paintArrow(Canvas& c, const Paint& p) {
  const Rect& t = p.frame.textureRect;
  const double x = t.x + 1, y = t.y + 1, w = t.width - 2, h = t.height - 2;
  const Point shape[] = {{x, y + h * 0.3},     {x + w * 0.6, y + h * 0.3}, {x + w * 0.6, y},
                         {x + w, y + h * 0.5}, {x + w * 0.6, y + h},       {x + w * 0.6, y + h * 0.7},
                         {x, y + h * 0.7}};
  c.polygon(shape, p.colour, kInk, 2);
  paintLabels(c, p, x + 2, y + h * 0.3, w * 0.6 - 2, h * 0.4);
}

/// A section of the prison wall. Sections are chained in any order, each one's left 64 px over the
/// previous one's right 64 px, so within 64 px of either end the picture depends on height alone:
/// the cap, the courses and the edges run through, the joints between bricks stay in the middle.
void paintWall(Canvas& c, const Paint& p) {
  constexpr int kOverlap = 64, kCourse = 24, kBrick = 48, kCap = 14;
  const Rect& t = p.frame.textureRect;
  c.rect(t.x, t.y, t.width, t.height, p.colour);
  c.rect(t.x, t.y, t.width, kCap, shade(p.colour, 0.7));
  const Colour mortar = shade(p.colour, 0.78);
  int course = 0;
  for (int y = kCap; y < t.height; y += kCourse, ++course) {
    c.rect(t.x, t.y + y, t.width, 2, mortar);
    const int offset = course % 2 ? kBrick / 2 : 0;
    for (int x = kOverlap + 12 + offset; x <= t.width - kOverlap - 12; x += kBrick)
      c.rect(t.x + x - 1, t.y + y, 2, std::min(kCourse, t.height - y), mortar);
  }
  c.rect(t.x, t.y, t.width, 2, kInk);
  c.rect(t.x, t.y + t.height - 2, t.width, 2, kInk);
  // The labels on a plaque, clear of both overlaps.
  const double px = t.x + kOverlap + 6, pw = t.width - 2 * (kOverlap + 6);
  if (pw < 20) return;
  c.rect(px, t.y + 60, pw, 100, kPlaque);
  c.outline(px, t.y + 60, pw, 100, kInk, 2);
  paintLabels(c, p, px + 2, t.y + 62, pw - 4, 96);
}

struct SpecialFrame {
  std::string_view module;
  std::string_view frame;
  void (*paint)(Canvas&, const Paint&);
};

constexpr SpecialFrame kSpecialFrames[] = {
    {"sprites_cohete", "cohete_vida.png", paintFuelFrame},
    {"sprites_cohete", "cohete_vida1.png", paintFuelFill},
    {"sprites_motor", "motor20001.png", paintFuelFrame},
    {"sprites_motor", "motor20002.png", paintFuelFrame},
    {"sprites_motor", "motor20003.png", paintFuelFill},
    {"sprites_nivel_5_obstaculos_decorativos", "carcel1.png", paintWall},
    {"sprites_nivel_5_obstaculos_decorativos", "carcel2.png", paintWall},
    {"sprites_nivel_5_obstaculos_decorativos", "carcel3.png", paintWall},
    {"sprites_nivel_6_cohete", "flecha.png", paintArrow},
    {"sprites_nivel_6_cohete", "grados.png", paintAngleGauge},
    {"sprites_nivel_6_cohete", "potencia1.png", paintPowerCell},
    {"sprites_nivel_6_cohete", "potencia2.png", paintPowerFill},
};

void (*painterOf(std::string_view module, const std::string& frame))(Canvas&, const Paint&) {
  for (const SpecialFrame& s : kSpecialFrames)
    if (s.module == module && s.frame == frame) return s.paint;
  return paintPlain;
}

/// Where the game reads a sheet's image: the buttons at the top level, every other sheet in "sprites/".
std::string imagePath(std::string_view module) {
  return module == "botones" ? "botones.png" : "sprites/" + std::string(module) + ".png";
}

bool drawSheet(const Output& out, const sheets::ModuloHoja& module) {
  const sheets::DatosHoja sheet = module.getSpriteSheetData();
  const sheets::Size size = sheets::fTamanoImagen(sheet);
  Canvas c(size.width, size.height);
  const std::map<std::string, Colour> colours = groupColours(sheet);
  std::map<std::string, int> groupSizes, groupSteps;
  for (const CuadroHoja& f : sheet.frames) ++groupSizes[groupOf(f.name)];
  int position = 0;
  for (const CuadroHoja& f : sheet.frames) {
    ++position;
    const Rect& t = f.textureRect;
    c.clip(t.x, t.y, t.width, t.height);  // nothing a frame draws reaches past its own rectangle
    if (module.name == "botones") {
      paintButton(c, f);
    } else {
      const std::string group = groupOf(f.name);
      const Paint p{f, position, labelOf(group), groupSteps[group]++, groupSizes[group], colours.at(group)};
      painterOf(module.name, f.name)(c, p);
    }
    c.unclip();
  }
  return c.save(out.path(imagePath(module.name)));
}

}  // namespace

int generateSheetImages(const Output& out) {
  int failed = 0;
  for (const sheets::ModuloHoja& m : sheets::fModulosHoja()) failed += drawSheet(out, m) ? 0 : 1;
  return failed;
}

}  // namespace tools
