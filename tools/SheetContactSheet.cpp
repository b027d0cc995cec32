// The contact sheet of the sprite sheets: every frame of every sheet, read back from an assets folder
// and cut out by its descriptor, at its logical size on a checkerboard (so that transparent parts and
// the box's floor show), with its position and name under it, sheet after sheet.

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "sheets/Catalogo.hpp"
#include "tools/Canvas.hpp"
#include "tools/Pictures.hpp"
#include "tools/PicturesKit.hpp"
#include "tools/SheetImages.hpp"

namespace tools {

namespace {

constexpr double kWidth = 2400, kMargin = 16, kGap = 14, kCaption = 30, kHeading = 40, kNameSize = 11;
/// A sheet picked by name is shown this much larger, to look at its details.
constexpr double kPickedZoom = 2;

struct Cell {
  const sheets::CuadroHoja* frame;
  int position;
  std::string caption;
  double x, y, w;  ///< the cell's top-left corner and width; the box sits at its top-left
};

struct SheetBlock {
  std::string module;
  sheets::DatosHoja data;
  double top;
  std::vector<Cell> cells;
};

bool wanted(const std::string& only, std::string_view module) {
  if (only.empty()) return true;
  std::istringstream names(only);
  std::string name;
  while (std::getline(names, name, ','))
    if (name == module) return true;
  return false;
}

/// Lays the sheets out from the top: each a heading, then its frames in rows.
double layOut(Canvas& measure, std::vector<SheetBlock>& blocks, double zoom) {
  double y = kMargin;
  for (SheetBlock& b : blocks) {
    b.top = y;
    y += kHeading;
    double x = kMargin, rowHeight = 0;
    int position = 0;
    for (const sheets::CuadroHoja& f : b.data.frames) {
      ++position;
      std::string caption = std::to_string(position) + " " + f.name;
      const double w = std::max<double>(f.spriteSourceSize.width * zoom,
                                        measure.textWidth(caption, kNameSize, art::kBodyFace, true));
      if (x > kMargin && x + w > kWidth - kMargin) {
        x = kMargin;
        y += rowHeight + kCaption + kGap;
        rowHeight = 0;
      }
      b.cells.push_back({&f, position, caption, x, y, w});
      x += w + kGap;
      rowHeight = std::max<double>(rowHeight, f.spriteSourceSize.height * zoom);
    }
    y += rowHeight + kCaption + kGap * 2;
  }
  return y + kMargin;
}

}  // namespace

int writeSheetContactSheet(const std::string& root, const std::string& file, const std::string& only) {
  std::vector<SheetBlock> blocks;
  for (const sheets::ModuloHoja& m : sheets::fModulosHoja())
    if (wanted(only, m.name)) blocks.push_back({std::string(m.name), m.getSpriteSheetData(), 0, {}});
  Canvas measure(4, 4);
  const double zoom = only.empty() ? 1 : kPickedZoom;
  const double height = layOut(measure, blocks, zoom);
  Canvas c(static_cast<int>(kWidth), static_cast<int>(height));
  c.fill(art::kWhite);
  int missing = 0;
  for (const SheetBlock& b : blocks) {
    const std::string path = root + "/" + sheetImagePath(b.module);
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    const bool loaded = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS;
    if (!loaded) ++missing;
    c.textAt(sheetImagePath(b.module) + "  (" + std::to_string(b.data.frames.size()) + " frames)" +
                 (loaded ? "" : "  MISSING"),
             kMargin, b.top + 26, 22, loaded ? art::kInk : art::kRed, art::kBodyFace, true);
    for (const Cell& cell : b.cells) {
      const sheets::CuadroHoja& f = *cell.frame;
      const double w = f.spriteSourceSize.width * zoom, h = f.spriteSourceSize.height * zoom;
      checkerboard(c, cell.x, cell.y, w, h, 8);
      if (loaded) {
        // The kept content goes back to its place in the logical box.
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_translate(cr, cell.x, cell.y);
        cairo_scale(cr, zoom, zoom);
        cairo_rectangle(cr, f.spriteColorRect.x, f.spriteColorRect.y, f.textureRect.width,
                        f.textureRect.height);
        cairo_clip(cr);
        cairo_set_source_surface(cr, image, f.spriteColorRect.x - f.textureRect.x,
                                 f.spriteColorRect.y - f.textureRect.y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
      }
      c.outline(cell.x - 1, cell.y - 1, w + 2, h + 2, art::kShadow, 1);
      c.textAt(cell.caption, cell.x, cell.y + h + 15, kNameSize, art::kInk, art::kBodyFace, true);
    }
    cairo_surface_destroy(image);
  }
  if (!c.save(file)) {
    std::fprintf(stderr, "bruvelo-assets: cannot write %s\n", file.c_str());
    return missing + 1;
  }
  return missing;
}

}  // namespace tools
