#include "tools/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace tools {

Canvas::Canvas(int w, int h)
    : m_w(w), m_h(h), m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), m_cr(cairo_create(m_surface)) {
  // Hard edges, as the game draws: no antialiasing on shapes; text keeps its grey levels.
  cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
}

Canvas::~Canvas() {
  cairo_destroy(m_cr);
  cairo_surface_destroy(m_surface);
}

void Canvas::fill(const Colour& c) { rect(0, 0, m_w, m_h, c); }

void Canvas::rect(double x, double y, double w, double h, const Colour& c) {
  cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
  cairo_rectangle(m_cr, x, y, w, h);
  cairo_fill(m_cr);
}

void Canvas::outline(double x, double y, double w, double h, const Colour& c, double width) {
  cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
  cairo_set_line_width(m_cr, width);
  cairo_rectangle(m_cr, x + width / 2, y + width / 2, w - width, h - width);
  cairo_stroke(m_cr);
}

void Canvas::roundedRect(double x, double y, double w, double h, double r, const Colour& c) {
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(m_cr);
  cairo_arc(m_cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(m_cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(m_cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(m_cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(m_cr);
  cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
  cairo_fill(m_cr);
}

void Canvas::circle(double cx, double cy, double radius, const Colour& c) {
  cairo_arc(m_cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
  cairo_fill(m_cr);
}

void Canvas::polygon(std::span<const Point> points, const Colour& fill, const Colour& stroke,
                     double strokeWidth) {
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

void Canvas::clip(double x, double y, double w, double h) {
  cairo_save(m_cr);
  cairo_rectangle(m_cr, x, y, w, h);
  cairo_clip(m_cr);
}

void Canvas::unclip() {
  cairo_restore(m_cr);
}

void Canvas::textCentred(const std::string& text, double cx, double cy, double size, const Colour& c,
                         const std::string& family, bool bold) {
  cairo_select_font_face(m_cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(m_cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(m_cr, text.c_str(), &e);
  cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
  cairo_move_to(m_cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_show_text(m_cr, text.c_str());
}

double Canvas::textWidth(const std::string& text, double size, const std::string& family, bool bold) {
  cairo_select_font_face(m_cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(m_cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(m_cr, text.c_str(), &e);
  return e.x_advance;
}

double Canvas::fitSize(const std::string& text, double size, double maxWidth, const std::string& family, bool bold) {
  for (; size > 4; size -= 1)
    if (textWidth(text, size, family, bold) <= maxWidth) break;
  return size;
}

bool Canvas::save(const std::string& path) const {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  cairo_surface_flush(m_surface);
  return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace tools
