// The contact sheet: every picture outside the sheets, read back from an assets folder, as a grid of
// thumbnails on a checkerboard (so that transparent parts show), each with its file name under it.

#include <cstdio>
#include <string>

#include "tools/Pictures.hpp"
#include "tools/PicturesKit.hpp"

namespace tools {

namespace {

constexpr int kColumns = 8;
// A cell is 226 by 200: thumbnail plus gap across, thumbnail, caption and gap down. The caption's
// 34 px must hold the two text lines set 12 and 27 px below the thumbnail.
constexpr double kThumbW = 210, kThumbH = 150, kCaption = 34, kGap = 16, kHeader = 70;

}  // namespace

void checkerboard(Canvas& c, double x, double y, double w, double h, double square) {
  c.rect(x, y, w, h, Colour::rgb(250, 250, 250));
  // Squares in the last row or column may overrun the box when its sides are no multiple of
  // `square`; the clip cuts them off. `square` must be above zero or the loops never advance.
  c.clip(x, y, w, h);
  for (double sy = y; sy < y + h; sy += square)
    for (double sx = x + (int((sy - y) / square) % 2) * square; sx < x + w; sx += 2 * square)
      c.rect(sx, sy, square, square, Colour::rgb(218, 218, 218));
  c.unclip();
}

int writeContactSheet(const std::string& root, const std::string& file) {
  const std::vector<PictureArt> pictures = allPictures();
  // Rounds up, so a part-filled row gets its space: 17 pictures give (17 + 7) / 8 = 3 rows.
  const int rows = static_cast<int>((pictures.size() + kColumns - 1) / kColumns);
  const double cellW = kThumbW + kGap, cellH = kThumbH + kCaption + kGap;
  Canvas c(static_cast<int>(kGap + kColumns * cellW), static_cast<int>(kHeader + rows * cellH + kGap));
  c.fill(art::kWhite);
  c.textAt("Bruvelo: " + std::to_string(pictures.size()) + " pictures outside the sheets", kGap, 44, 28,
           art::kInk, art::kBodyFace, true);
  int missing = 0;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const std::string name(pictures[i].path);
    // Integer division picks the row, the remainder the column: i = 9 is column 1, row 1, so x =
    // 242 and y = 270.
    const double x = kGap + (i % kColumns) * cellW, y = kHeader + (i / kColumns) * cellH;
    checkerboard(c, x, y, kThumbW, kThumbH, 10);
    // Both start at zero because the caption below takes a zero width to mean the picture is
    // missing.
    int w = 0, h = 0;
    if (!c.picture(root + "/" + name, x, y, kThumbW, kThumbH, &w, &h)) {
      ++missing;
      c.line(x, y, x + kThumbW, y + kThumbH, art::kRed, 4);
      c.line(x + kThumbW, y, x, y + kThumbH, art::kRed, 4);
    }
    // Drawn one pixel outside the thumbnail, so it frames the picture without covering its edge.
    c.outline(x - 1, y - 1, kThumbW + 2, kThumbH + 2, art::kShadow, 1);
    const double size = c.fitSize(name, 13, kThumbW, art::kBodyFace, true);
    c.textCentred(name, x + kThumbW / 2, y + kThumbH + 12, size, art::kInk, art::kBodyFace, true);
    const std::string dims = w ? std::to_string(w) + " x " + std::to_string(h) : "missing";
    c.textCentred(dims, x + kThumbW / 2, y + kThumbH + 27, 11, art::kShadow, art::kBodyFace, true);
  }
  if (!c.save(file)) {
    std::fprintf(stderr, "bruvelo-assets: cannot write %s\n", file.c_str());
    return missing + 1;
  }
  return missing;
}

}  // namespace tools
