/*
 * Draws and computes what the picture painters have in common: repeatable noise, colours faded
 * with distance, seams that close, inked shapes and text layouts. Dice carries state, so the order
 * of its throws matters, while hashPoint depends on its arguments alone, which lets paperGrain
 * repeat exactly. Shapes and titles are layered back to front on the canvas, so the order of calls
 * decides what shows. Text is measured with the same face and weight it is drawn in, or its fitted
 * size would be wrong.
 */
#include "tools/PicturesKit.hpp"

#include <algorithm>
#include <cmath>

namespace tools::art {

// Shifts and xors turn a nonzero state into another nonzero one; zero would stay zero for ever,
// which is why the constructor replaces a zero seed.
std::uint32_t Dice::next() {
  m_state ^= m_state << 13;
  m_state ^= m_state >> 17;
  m_state ^= m_state << 5;
  return m_state;
}

double Dice::between(double low, double high) {
  // Dividing by 2^32 keeps the factor below 1.
  return low + (high - low) * (next() / 4294967296.0);
}

// Needs low <= high: for 3 and 5 the span is 3, the remainder 0 to 2 and the result 3 to 5.
int Dice::whole(int low, int high) {
  return low + static_cast<int>(next() % static_cast<std::uint32_t>(high - low + 1));
}

std::uint32_t hashPoint(int x, int y, std::uint32_t seed) {
  // The casts make negative coordinates wrap as unsigned words, so lattice points left of zero
  // hash predictably too.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                    static_cast<std::uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

namespace {

double luminance(const Colour& c) {
  return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

}  // namespace

// `t` is not clamped: values outside 0 to 1 run past the two colours.
Colour blend(const Colour& a, const Colour& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

Colour hazed(const Colour& c, double far) {
  if (far <= 0) return c;
  const double l = luminance(c);
  // Greys first, then pales: at far 0.5 the colour goes 35% of the way to its own grey, and that
  // result 27.5% of the way to newsprint.
  return blend(blend(c, {l, l, l, c.a}, 0.7 * far), kNewsprint, 0.55 * far);
}

Colour hazedInk(const Colour& paint, double far) {
  if (far <= 0) return kInk;
  // The factor runs from 0.5 near the lane to 0.95 at the horizon, so the outline stays darker
  // than its paint.
  const double k = 0.5 + 0.45 * far;
  return {paint.r * k, paint.g * k, paint.b * k, paint.a};
}

double hazedWidth(double width, double far) {
  return far <= 0 ? width : std::max(1.0, width * (1 - far));
}

// `draw` runs three times and must paint the same each time; dice thrown inside it would move on
// between copies and break the seam.
void tiled(Canvas& c, double period, const std::function<void()>& draw) {
  for (double dx : {-period, 0.0, period}) {
    c.pushTransform(dx, 0);
    draw();
    c.popTransform();
  }
}

double skyline(double x, double width, double base, std::initializer_list<Swell> swells) {
  double y = base;
  for (const Swell& s : swells) y += s.amplitude * std::sin(2 * M_PI * s.cycles * x / width + s.phase);
  return y;
}

void skylineFill(Canvas& c, double width, double base, std::initializer_list<Swell> swells, double bottom,
                 const Colour& fill, const Colour& rim, double rimWidth) {
  std::vector<Point> outline;
  // One point a pixel from one side to the other: the first and last heights are the same.
  for (int x = -2; x <= static_cast<int>(width) + 2; ++x)
    outline.push_back({double(x), skyline(x, width, base, swells)});
  if (rimWidth > 0) {
    // The rim needs the open skyline, so the closing corners go on a copy; otherwise the stroke
    // would also run down the sides and along the bottom.
    std::vector<Point> shape = outline;
    shape.push_back({width + 2, bottom});
    shape.push_back({-2, bottom});
    c.polygon(shape, fill);
    c.line(outline, rim, rimWidth);
    return;
  }
  outline.push_back({width + 2, bottom});
  outline.push_back({-2, bottom});
  c.polygon(outline, fill);
}

void paperGrain(Canvas& c, std::uint32_t seed, int amount, int period) {
  constexpr int kCell = 32;  // soft blotches on a lattice that repeats with the picture
  const int cells = std::max(1, period / kCell);
  // Stretches the cells to fit the period exactly: 1150 gives 35 cells of about 32.86 px.
  const double cell = double(period) / cells;
  auto lattice = [&](int i, int j) {
    // Only the column wraps, so the last cell blends back into the first; the changed seed keeps
    // blotches unrelated to the speckle.
    return (hashPoint(((i % cells) + cells) % cells, j, seed ^ 0xA5A5u) % 1000) / 1000.0 - 0.5;
  };
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  c.mapPixels([&](int x, int y, std::uint32_t argb) {
    if ((argb >> 24) != 0xFF) return argb;  // only the opaque paper takes grain
    const int px = x % period;
    const double fx = px / cell, fy = y / cell;
    const int i = static_cast<int>(fx), j = static_cast<int>(fy);
    const double tx = smooth(fx - i), ty = smooth(fy - j);
    const double top = lattice(i, j) + (lattice(i + 1, j) - lattice(i, j)) * tx;
    const double low = lattice(i, j + 1) + (lattice(i + 1, j + 1) - lattice(i, j + 1)) * tx;
    const double blotch = (top + (low - top) * ty) * amount;
    const double speck = ((hashPoint(px, y, seed) % 1000) / 1000.0 - 0.5) * amount;
    // Both terms lie within half of `amount`, so with 8 the shift stays within 5 levels; one shift
    // for all three channels changes lightness rather than tint.
    const int shift = static_cast<int>(std::lround(blotch * 0.6 + speck * 0.6));
    std::uint32_t out = 0xFF000000u;
    for (int shiftBits : {16, 8, 0}) {
      // Without the clamp, a channel leaving 0 to 255 would spill into its neighbours' bits.
      const int v = std::clamp(static_cast<int>((argb >> shiftBits) & 0xFF) + shift, 0, 255);
      out |= static_cast<std::uint32_t>(v) << shiftBits;
    }
    return out;
  });
}

void blob(Canvas& c, double cx, double cy, double rx, double ry, const Colour& fill, double rim) {
  c.ellipse(cx, cy, rx, ry, fill, kInk, rim);
}

void shape(Canvas& c, std::initializer_list<Point> points, const Colour& fill, double rim) {
  c.polygon(std::span<const Point>(points.begin(), points.size()), fill, kInk, rim);
}

void limb(Canvas& c, std::initializer_list<Point> points, const Colour& colour, double width, double rim) {
  const std::span<const Point> path(points.begin(), points.size());
  // Ink goes first and wider, leaving `rim` showing on both sides: width 10 and rim 2.4 give a
  // 14.8 stroke.
  c.line(path, kInk, width + 2 * rim);
  c.line(path, colour, width);
}

void title(Canvas& c, const std::string& text, double cx, double cy, double size, const Colour& fill) {
  // Rim and drop grow with the text: size 84 gives 6 and 5.25, and small titles keep at least 2.
  const double rim = std::max(2.0, size / 14);
  const double drop = std::max(2.0, size / 16);
  c.textRimmed(text, cx + drop, cy + drop, size, kShadow, kShadow, rim, kTitleFace, false);
  c.textRimmed(text, cx, cy, size, fill, kInk, rim, kTitleFace, false);
}

void body(Canvas& c, const std::string& text, double cx, double cy, double size, const Colour& colour) {
  c.textCentred(text, cx, cy, size, colour, kBodyFace, true);
}

double centredLines(Canvas& c, const std::vector<std::string>& lines, double cx, double firstBaseline,
                    double size, double lineHeight, const Colour& colour) {
  double y = firstBaseline;
  for (const std::string& line : lines) {
    c.textAt(line, cx - c.textWidth(line, size, kBodyFace, true) / 2, y, size, colour, kBodyFace, true);
    y += lineHeight;
  }
  return y;
}

double titleSize(Canvas& c, const std::string& text, double size, double maxWidth) {
  return c.fitSize(text, size, maxWidth, kTitleFace, false);
}

double bullets(Canvas& c, const std::vector<std::string>& paragraphs, double x, double top, double width,
               double size, const Colour& colour) {
  const double lineHeight = size * 1.28, gap = size * 0.45, indent = size * 1.1;
  double y = top;
  for (const std::string& p : paragraphs) {
    c.circle(x + size * 0.35, y + size * 0.62, size * 0.22, kRed);
    for (const std::string& line : c.wrap(p, size, width - indent, kBodyFace, true)) {
      c.textAt(line, x + indent, y + size * 0.95, size, colour, kBodyFace, true);
      y += lineHeight;
    }
    y += gap;
  }
  // Takes back the gap added after the last paragraph.
  return y - gap;
}

void panelPage(Canvas& c, const std::string& heading, const std::vector<std::string>& paragraphs) {
  const double w = c.width(), h = c.height();
  const double headSize = titleSize(c, heading, 54, w - 60);
  title(c, heading, w / 2, 42, headSize);
  c.rect(w * 0.2, 80, w * 0.6, 3, kRed);
  // The largest body size whose paragraphs end well above the page's bottom edge.
  double size = 25;
  // Tries 25 down to 15; if none fits, the loop leaves 14, which is used unmeasured.
  for (; size > 14; size -= 1) {
    // These factors, the indent of 1.1 and the width must match those in bullets, or the measured
    // height would differ from the drawn one.
    const double lineHeight = size * 1.28, gap = size * 0.45;
    double used = 0;
    for (const std::string& p : paragraphs)
      used += c.wrap(p, size, w - 70 - size * 1.1, kBodyFace, true).size() * lineHeight + gap;
    if (100 + used - gap <= h - 44) break;
  }
  bullets(c, paragraphs, 30, 100, w - 70, size);
}

}  // namespace tools::art
