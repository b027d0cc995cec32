/*
 * Draws shapes, text and PNG pictures onto one in-memory Cairo surface and writes it out as a PNG
 * with straight alpha. The drawing methods share a single Cairo context, so the operator, clip and
 * transform set by one call govern the calls after it. Clips and transforms sit on that context's
 * one state stack, so their closing calls must come in reverse order of the opening ones. Saving
 * copies the surface into RGBA bytes, undoes the premultiplied alpha, colours the clear pixels
 * around the shapes and then encodes the result.
 */
#include "tools/Canvas.hpp"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

namespace tools {

namespace {

void setSource(cairo_t* cr, const Colour& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void selectFont(cairo_t* cr, const std::string& family, bool bold, double size) {
  cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

/// Fills the current path, then strokes it when `width` is above 0; the path is used up.
void fillThenStroke(cairo_t* cr, const Colour& fill, const Colour& stroke, double width) {
  setSource(cr, fill);
  if (width <= 0) {
    cairo_fill(cr);
    return;
  }
  // The path must survive the fill because the stroke follows it too. The stroke is centred on the
  // path, so half its width covers the fill's edge.
  cairo_fill_preserve(cr);
  setSource(cr, stroke);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void roundedPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Caps the radius at half the shorter side, so a 40 x 10 box asked for radius 8 gets 5 and ends
  // in half circles. A negative radius becomes 0: roundedBox passes r - in, which is -1 for radius
  // 1 and a rim 4 wide.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  // Without a fresh sub-path, Cairo would join the first arc to any current point left by earlier
  // drawing. The straight sides need no calls of their own, as each arc is joined to the end of
  // the one before.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

/// Gives the clear pixels next to a picture's edge the colour of the edge they touch (their alpha stays
/// 0), a few pixels deep: a frame scaled or turned with filtering then blends its edge with its own
/// colour, not with black.
void bleedEdges(std::vector<std::uint8_t>& rgba, int w, int h) {
  constexpr int kDepth = 3;
  std::vector<char> known(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < known.size(); ++i) known[i] = rgba[i * 4 + 3] != 0;
  // New colours wait here until the pass is over. Writing them at once would let a pixel feed its
  // right and lower neighbours in the same pass, and the colour would run further than one pixel
  // per pass.
  std::vector<std::pair<std::size_t, std::array<std::uint8_t, 3>>> grown;
  for (int pass = 0; pass < kDepth; ++pass) {
    grown.clear();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * w + x;
        if (known[i]) continue;
        unsigned sum[3] = {0, 0, 0}, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const std::size_t j = static_cast<std::size_t>(ny) * w + nx;
            if (!known[j]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += rgba[j * 4 + c];
            ++n;
          }
        if (n == 0) continue;
        // Average of the known neighbours, rounded to nearest: a sum of 301 over 2 neighbours
        // gives (301 + 1) / 2 = 151.
        grown.push_back({i,
                         {static_cast<std::uint8_t>((sum[0] + n / 2) / n),
                          static_cast<std::uint8_t>((sum[1] + n / 2) / n),
                          static_cast<std::uint8_t>((sum[2] + n / 2) / n)}});
      }
    // Nothing grew, so later passes would find nothing either; this happens when the picture is
    // wholly clear or has no clear pixel left.
    if (grown.empty()) break;
    for (const auto& [i, c] : grown) {
      for (int k = 0; k < 3; ++k) rgba[i * 4 + k] = c[k];
      known[i] = 1;
    }
  }
}

/// Writes straight RGBA as an 8-bit PNG; false when the file cannot be written.
bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int w, int h) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info;
  // libpng reports an error by jumping back here, where setjmp then returns non-zero. The writing
  // block is skipped that time and control falls through to the clean-up, so the structs and the
  // file are released on failure too.
  if (ok && setjmp(png_jmpbuf(png))) ok = false;
  if (ok) {
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, &rgba[static_cast<std::size_t>(y) * w * 4]);
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  // The close comes first in the condition so that it runs even when `ok` is false. Its result
  // counts because buffered bytes may reach the disk only now, and a full disk can show up here.
  return std::fclose(f) == 0 && ok;
}

}  // namespace

// The context is created from the surface, so `m_surface` must stay declared before `m_cr` in the
// class: members are initialised in declaration order, whatever the order of this list.
Canvas::Canvas(int w, int h)
    : m_w(w),
      m_h(h),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
      m_cr(cairo_create(m_surface)) {
  // Smooth edges: the game filters what it scales and turns, so every edge keeps its partial alpha.
  cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
  cairo_destroy(m_cr);
  cairo_surface_destroy(m_surface);
}

// Goes through `rect`, so the current transform, clip and erasing mode apply, and a translucent
// colour blends with what is already there instead of replacing it.
void Canvas::fill(const Colour& c) {
  rect(0, 0, m_w, m_h, c);
}

void Canvas::rect(double x, double y, double w, double h, const Colour& c) {
  cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
  cairo_rectangle(m_cr, x, y, w, h);
  cairo_fill(m_cr);
}

void Canvas::outline(double x, double y, double w, double h, const Colour& c, double width) {
  cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
  cairo_set_line_width(m_cr, width);
  // The path is pulled in by half the line width, so the stroke stays inside the box: for a box 10
  // wide at 0 with width 2, the path runs from 1 to 9 and the ink from 0 to 10.
  cairo_rectangle(m_cr, x + width / 2, y + width / 2, w - width, h - width);
  cairo_stroke(m_cr);
}

void Canvas::roundedRect(double x, double y, double w, double h, double r, const Colour& c) {
  roundedPath(m_cr, x, y, w, h, r);
  setSource(m_cr, c);
  cairo_fill(m_cr);
}

void Canvas::roundedBox(double x, double y, double w, double h, double r, const Colour& fill,
                        const Colour& stroke, double strokeWidth) {
  const double in = strokeWidth > 0 ? strokeWidth / 2 : 0;  // the rim stays inside the box
  roundedPath(m_cr, x + in, y + in, w - 2 * in, h - 2 * in, r - in);
  fillThenStroke(m_cr, fill, stroke, strokeWidth);
}

void Canvas::circle(double cx, double cy, double radius, const Colour& c) {
  cairo_arc(m_cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
  cairo_fill(m_cr);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, const Colour& fill, const Colour& stroke,
                     double strokeWidth) {
  // A zero radius would make the scale below non-invertible, which puts the Cairo context into an
  // error state that stops all later drawing on it.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(m_cr);
  cairo_translate(m_cr, cx, cy);
  cairo_scale(m_cr, rx, ry);
  cairo_new_sub_path(m_cr);
  cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(m_cr);  // the path keeps its shape; the stroke below is not squashed
  fillThenStroke(m_cr, fill, stroke, strokeWidth);
}

void Canvas::line(std::span<const Point> points, const Colour& c, double width) {
  // A single point draws nothing, not even a dot.
  if (points.size() < 2) return;
  cairo_move_to(m_cr, points.front().x, points.front().y);
  for (const Point& p : points.subspan(1)) cairo_line_to(m_cr, p.x, p.y);
  cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
  setSource(m_cr, c);
  cairo_set_line_width(m_cr, width);
  cairo_stroke(m_cr);
  // Back to Cairo's defaults, because `outline` and `polygon` set no cap or join themselves and
  // would otherwise get round corners.
  cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_MITER);
}

void Canvas::line(double x1, double y1, double x2, double y2, const Colour& c, double width) {
  const Point points[] = {{x1, y1}, {x2, y2}};
  line(points, c, width);
}

// Angles grow clockwise on the picture, and Cairo adds full turns to the end angle until it is not
// below the start: from 300 to 30 draws 90 degrees through 0.
void Canvas::arc(double cx, double cy, double radius, double fromDegrees, double toDegrees, const Colour& c,
                 double width) {
  cairo_new_sub_path(m_cr);
  cairo_arc(m_cr, cx, cy, radius, fromDegrees * M_PI / 180, toDegrees * M_PI / 180);
  cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
  setSource(m_cr, c);
  cairo_set_line_width(m_cr, width);
  cairo_stroke(m_cr);
  cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT);
}

void Canvas::polygon(std::span<const Point> points, const Colour& fill, const Colour& stroke,
                     double strokeWidth) {
  // Taking `front()` of an empty span is undefined, so this check must stay ahead of it.
  if (points.empty()) return;
  cairo_move_to(m_cr, points.front().x, points.front().y);
  for (const Point& p : points.subspan(1)) cairo_line_to(m_cr, p.x, p.y);
  cairo_close_path(m_cr);
  cairo_set_source_rgba(m_cr, fill.r, fill.g, fill.b, fill.a);
  if (strokeWidth <= 0) {
    cairo_fill(m_cr);
    return;
  }
  cairo_fill_preserve(m_cr);
  cairo_set_source_rgba(m_cr, stroke.r, stroke.g, stroke.b, stroke.a);
  cairo_set_line_width(m_cr, strokeWidth);
  cairo_stroke(m_cr);
}

// The mode lasts until it is switched back, and the shapes' colours have no effect while it is on.
// It belongs to the state that `clip` and `pushTransform` save, so a change made inside such a
// pair is undone when the pair closes.
void Canvas::setErasing(bool on) {
  cairo_set_operator(m_cr, on ? CAIRO_OPERATOR_CLEAR : CAIRO_OPERATOR_OVER);
}

void Canvas::clip(double x, double y, double w, double h) {
  cairo_save(m_cr);
  cairo_rectangle(m_cr, x, y, w, h);
  cairo_clip(m_cr);
}

// Pops whatever state was saved last, be it a clip or a transform. A pop without a matching push
// puts the context into an error state.
void Canvas::unclip() {
  cairo_restore(m_cr);
}

// A drawn point is scaled first, then turned, then moved, the reverse of the call order. With 90
// degrees and sx = 2, the point (1, 0) becomes (2, 0), then (0, 2), and lands at (x, y + 2).
void Canvas::pushTransform(double x, double y, double degrees, double sx, double sy) {
  cairo_save(m_cr);
  cairo_translate(m_cr, x, y);
  cairo_rotate(m_cr, degrees * M_PI / 180);
  cairo_scale(m_cr, sx, sy);
}

void Canvas::popTransform() {
  cairo_restore(m_cr);
}

void Canvas::textCentred(const std::string& text, double cx, double cy, double size, const Colour& c,
                         const std::string& family, bool bold) {
  selectFont(m_cr, family, bold, size);
  cairo_text_extents_t e;
  cairo_text_extents(m_cr, text.c_str(), &e);
  setSource(m_cr, c);
  // Centres the ink, not the advance box: the bearings are the offset from the pen to the ink.
  // With width 40, x_bearing 2 and cx 100, the pen starts at 78 and the ink spans 80 to 120. The
  // baseline therefore shifts with the text's own ascenders and descenders.
  cairo_move_to(m_cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_show_text(m_cr, text.c_str());
}

void Canvas::textAt(const std::string& text, double x, double baseline, double size, const Colour& c,
                    const std::string& family, bool bold) {
  selectFont(m_cr, family, bold, size);
  setSource(m_cr, c);
  cairo_move_to(m_cr, x, baseline);
  cairo_show_text(m_cr, text.c_str());
}

void Canvas::textRimmed(const std::string& text, double cx, double cy, double size, const Colour& fill,
                        const Colour& rim, double rimWidth, const std::string& family, bool bold) {
  selectFont(m_cr, family, bold, size);
  cairo_text_extents_t e;
  cairo_text_extents(m_cr, text.c_str(), &e);
  cairo_move_to(m_cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_text_path(m_cr, text.c_str());
  // The rim is stroked twice as wide and then covered by the fill, so it lies only outside the letters.
  setSource(m_cr, rim);
  cairo_set_line_width(m_cr, 2 * rimWidth);
  cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(m_cr);
  cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_MITER);
  setSource(m_cr, fill);
  cairo_fill(m_cr);
}

double Canvas::textWidth(const std::string& text, double size, const std::string& family, bool bold) {
  selectFont(m_cr, family, bold, size);
  cairo_text_extents_t e;
  cairo_text_extents(m_cr, text.c_str(), &e);
  // The advance, unlike the ink width used for centring, counts blanks at the ends of the text.
  return e.x_advance;
}

double Canvas::fitSize(const std::string& text, double size, double maxWidth, const std::string& family,
                       bool bold) {
  // Tries sizes one unit apart and does not measure at 4 or below: from 6 it tests 6 and 5, then
  // returns 4 untested. A starting size of 4 or less comes back unchanged.
  for (; size > 4; size -= 1)
    if (textWidth(text, size, family, bold) <= maxWidth) break;
  return size;
}

std::vector<std::string> Canvas::wrap(const std::string& text, double size, double maxWidth,
                                      const std::string& family, bool bold) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, current;
  // Extraction splits on any whitespace, so runs of blanks and line breaks in the text collapse to
  // one space. Text without words gives an empty list.
  while (words >> word) {
    const std::string longer = current.empty() ? word : current + " " + word;
    // The check for an empty line lets an overlong word start a line, and keeps an empty string
    // from being pushed before it.
    if (!current.empty() && textWidth(longer, size, family, bold) > maxWidth) {
      lines.push_back(current);
      current = word;
    } else {
      current = longer;
    }
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

bool Canvas::picture(const std::string& path, double x, double y, double w, double h, int* width,
                     int* height) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    // On failure Cairo still returns a surface object that carries the error, so it is released
    // here as well.
    cairo_surface_destroy(s);
    return false;
  }
  const int pw = cairo_image_surface_get_width(s), ph = cairo_image_surface_get_height(s);
  if (width) *width = pw;
  if (height) *height = ph;
  // The 1.0 prevents enlarging. A 200 x 100 picture in a 100 x 100 box gets min(1, 0.5, 1) = 0.5,
  // is drawn 100 x 50 and starts 25 below the box's top.
  const double scale = std::min({1.0, w / pw, h / ph});
  cairo_save(m_cr);
  cairo_translate(m_cr, x + (w - pw * scale) / 2, y + (h - ph * scale) / 2);
  cairo_scale(m_cr, scale, scale);
  // The source is anchored in the coordinates in force now, so it must follow the translate and
  // scale. The filter in the next step belongs to this new source pattern and has to come after
  // it.
  cairo_set_source_surface(m_cr, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
  cairo_rectangle(m_cr, 0, 0, pw, ph);
  cairo_fill(m_cr);
  cairo_restore(m_cr);
  cairo_surface_destroy(s);
  return true;
}

// Works on the raw pixels, past any clip, transform or erasing mode. The result of `fn` is stored
// as it is, so its colour channels should not exceed its alpha.
void Canvas::mapPixels(const std::function<std::uint32_t(int, int, std::uint32_t)>& fn) {
  // Pending drawing must reach the memory before it is read, and the mark at the end tells Cairo
  // that the pixels changed behind its back.
  cairo_surface_flush(m_surface);
  unsigned char* data = cairo_image_surface_get_data(m_surface);
  const int stride = cairo_image_surface_get_stride(m_surface);
  for (int y = 0; y < m_h; ++y) {
    // The stride counts bytes and may include padding, so the row is found on the byte pointer
    // before the cast.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < m_w; ++x) row[x] = fn(x, y, row[x]);
  }
  cairo_surface_mark_dirty(m_surface);
}

bool Canvas::save(const std::string& path) const {
  std::error_code ec;
  // An error here is not examined: if the folder is really missing, opening the file fails and
  // `save` returns false.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  cairo_surface_flush(m_surface);
  const unsigned char* data = cairo_image_surface_get_data(m_surface);
  const int stride = cairo_image_surface_get_stride(m_surface);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(m_w) * m_h * 4);
  for (int y = 0; y < m_h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < m_w; ++x) {
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * m_w + x) * 4];
      const std::uint32_t w = row[x];
      const unsigned a = w >> 24;
      // Cairo keeps colours premultiplied; a PNG holds them straight.
      for (int i = 0; i < 3; ++i) {
        const unsigned c = (w >> (16 - 8 * i)) & 0xff;
        // Rounded division by alpha: c = 64 with a = 128 gives (16320 + 64) / 128 = 128. The cap
        // matters when a channel exceeds its alpha, which `mapPixels` can produce; clear pixels
        // become black to avoid dividing by 0.
        p[i] = static_cast<std::uint8_t>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
      }
      p[3] = static_cast<std::uint8_t>(a);
    }
  }
  // Has to follow the conversion, since it averages straight colours and replaces the black just
  // written into clear pixels near an edge.
  bleedEdges(rgba, m_w, m_h);
  return writePng(path, rgba, m_w, m_h);
}

}  // namespace tools
