// The generated sheet images against their descriptors: each has its descriptor's size, shows
// something in every frame and nothing outside the frames, tells apart frames of one size, has smooth
// edges bled into their clear border, keeps the pixels the game measures (gauge fills and windows, the
// prison wall's overlaps), and comes out the same, byte for byte, from two runs of the generator.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/Catalogo.hpp"
#include "sheets/Empaquetado.hpp"
#include "tests/support/Edges.hpp"
#include "tests/support/SheetPictures.hpp"

namespace {

namespace fs = std::filesystem;
using sheet_pictures::builtImage;
using sheet_pictures::builtSheet;
using sheet_pictures::builtSheets;
using sheet_pictures::imageName;
using sheet_pictures::Picture;
using sheet_pictures::Sheet;
using sheets::CuadroHoja;
using sheets::DatosHoja;
using sheets::Rect;

std::string frameTrace(std::size_t index, const CuadroHoja& f) {
  return "frame " + std::to_string(index + 1) + " \"" + f.name + "\"";
}

bool inside(const Rect& r, int width, int height) {
  return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= width &&
         r.y + r.height <= height;
}

TEST(SheetImages, ExistWithTheirDescriptorsSizeAndHoldEveryFrame) {
  ASSERT_EQ(builtSheets().size(), 53u);
  for (const Sheet& s : builtSheets()) {
    SCOPED_TRACE(s.module);
    ASSERT_TRUE(s.image.loaded) << "cannot read " << builtImage(s.module);
    const sheets::Size size = sheets::fTamanoImagen(s.data);
    EXPECT_EQ(s.image.width, size.width);
    EXPECT_EQ(s.image.height, size.height);
    for (std::size_t i = 0; i < s.data.frames.size(); ++i) {
      SCOPED_TRACE(frameTrace(i, s.data.frames[i]));
      EXPECT_TRUE(inside(s.data.frames[i].textureRect, s.image.width, s.image.height));
    }
  }
}

TEST(SheetImages, DrawNothingOutsideTheirFrames) {
  for (const Sheet& s : builtSheets()) {
    SCOPED_TRACE(s.module);
    if (!s.image.loaded) continue;  // reported above
    std::vector<bool> covered(static_cast<std::size_t>(s.image.width) * s.image.height, false);
    for (const CuadroHoja& f : s.data.frames) {
      const Rect& t = f.textureRect;
      if (!inside(t, s.image.width, s.image.height)) continue;
      for (int y = t.y; y < t.y + t.height; ++y)
        for (int x = t.x; x < t.x + t.width; ++x)
          covered[static_cast<std::size_t>(y) * s.image.width + x] = true;
    }
    int stray = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < s.image.height; ++y)
      for (int x = 0; x < s.image.width; ++x)
        if (!covered[static_cast<std::size_t>(y) * s.image.width + x] && s.image.alpha(x, y) != 0) {
          if (stray++ == 0) firstX = x, firstY = y;
        }
    EXPECT_EQ(stray, 0) << "first drawn pixel outside every frame at (" << firstX << ", " << firstY << ")";
  }
}

TEST(SheetImages, ShowSomethingInEveryFrame) {
  for (const Sheet& s : builtSheets()) {
    SCOPED_TRACE(s.module);
    if (!s.image.loaded) continue;
    for (std::size_t i = 0; i < s.data.frames.size(); ++i) {
      SCOPED_TRACE(frameTrace(i, s.data.frames[i]));
      const Rect& t = s.data.frames[i].textureRect;
      if (!inside(t, s.image.width, s.image.height)) continue;
      bool shown = false;
      for (int y = t.y; y < t.y + t.height && !shown; ++y)
        for (int x = t.x; x < t.x + t.width && !shown; ++x) shown = s.image.alpha(x, y) != 0;
      EXPECT_TRUE(shown) << "the frame's kept content is fully transparent";
    }
  }
}

// The game filters every frame it scales or turns: a frame's slanted and curved edges are antialiased,
// and the clear pixels beside its edges carry their colour (tests/support/Edges.hpp).
TEST(SheetImages, EdgesArePartlyTransparentWhereTheySlantAndBledIntoTheirClearBorder) {
  for (const Sheet& s : builtSheets()) {
    SCOPED_TRACE(s.module);
    if (!s.image.loaded) continue;
    const auto argb = [&](int x, int y) { return s.image.at(x, y); };
    for (std::size_t i = 0; i < s.data.frames.size(); ++i) {
      SCOPED_TRACE(frameTrace(i, s.data.frames[i]));
      const Rect& t = s.data.frames[i].textureRect;
      if (!inside(t, s.image.width, s.image.height)) continue;
      const edges::Outline o = edges::outline(t.x, t.y, t.width, t.height, argb);
      EXPECT_GE(o.partial, edges::kSmooth * o.slanted - 2)
          << o.partial << " of " << o.slanted << " pixels of slanted or curved edges are partly transparent";
      EXPECT_EQ(edges::unbled(t.x, t.y, t.width, t.height, argb), 0)
          << "clear pixels beside an edge in another colour than the edge's";
    }
  }
}

bool samePixels(const Picture& p, const Rect& a, const Rect& b) {
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (p.at(a.x + x, a.y + y) != p.at(b.x + x, b.y + y)) return false;
  return true;
}

// A sprite shown at a wrong position of its sheet must look wrong, even where the frames have one
// size (an animation's frames, the buttons' on and off pairs).
TEST(SheetImages, TellApartFramesOfOneSize) {
  for (const Sheet& s : builtSheets()) {
    SCOPED_TRACE(s.module);
    if (!s.image.loaded) continue;
    const auto& frames = s.data.frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      for (std::size_t j = i + 1; j < frames.size(); ++j) {
        const Rect &a = frames[i].textureRect, &b = frames[j].textureRect;
        if (a.width != b.width || a.height != b.height) continue;
        if (!inside(a, s.image.width, s.image.height) || !inside(b, s.image.width, s.image.height)) continue;
        EXPECT_FALSE(samePixels(s.image, a, b))
            << frameTrace(i, frames[i]) << " looks like " << frameTrace(j, frames[j]);
      }
    }
  }
}

const CuadroHoja* frameNamed(const Sheet& s, std::string_view name) {
  for (const CuadroHoja& f : s.data.frames)
    if (f.name == name) return &f;
  ADD_FAILURE() << s.module << " has no frame " << name;
  return nullptr;
}

/// A rectangle of a frame's logical box, moved to where it lies in the image.
Rect inImage(const CuadroHoja& f, const Rect& box) {
  return {f.textureRect.x + box.x - f.spriteColorRect.x, f.textureRect.y + box.y - f.spriteColorRect.y,
          box.width, box.height};
}

bool contains(const Rect& r, int x, int y) {
  return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

/// How many pixels of the frame's kept content are drawn inside `area` and outside it.
struct Coverage {
  int inside = 0, outside = 0;
};

Coverage coverage(const Picture& p, const CuadroHoja& f, const Rect& area) {
  Coverage c;
  const Rect& t = f.textureRect;
  for (int y = t.y; y < t.y + t.height; ++y)
    for (int x = t.x; x < t.x + t.width; ++x)
      if (p.alpha(x, y) != 0) ++(contains(area, x, y) ? c.inside : c.outside);
  return c;
}

constexpr Rect kFuelWindow{79, 14, 78, 22};  // of the 200 x 50 gauge: where the fill shows

struct GaugeCase {
  const char* why;
  const char* module;
  const char* frame;
  bool fill;  ///< the fill, drawn only in the window; otherwise the gauge's frame, see-through there
};

constexpr GaugeCase kGauges[] = {
    {"the rocket's fuel fill spills past the 80 px its mask travels", "sprites_cohete", "cohete_vida1.png",
     true},
    {"the engine's fuel fill spills past the 80 px its mask travels", "sprites_motor", "motor20003.png",
     true},
    {"the rocket's fuel gauge hides its fill", "sprites_cohete", "cohete_vida.png", false},
    {"the engine's fuel gauge hides its fill", "sprites_motor", "motor20001.png", false},
    {"the engine's fuel gauge hides its fill on its second frame", "sprites_motor", "motor20002.png", false},
};

TEST(SheetImages, FuelGaugesShowTheirFillOnlyInTheWindow) {
  for (const GaugeCase& g : kGauges) {
    SCOPED_TRACE(g.why);
    const Sheet* s = builtSheet(g.module);
    const CuadroHoja* f = s ? frameNamed(*s, g.frame) : nullptr;
    if (!f) continue;
    const Coverage c = coverage(s->image, *f, inImage(*f, kFuelWindow));
    if (g.fill) {
      EXPECT_EQ(c.inside, kFuelWindow.width * kFuelWindow.height);
      EXPECT_EQ(c.outside, 0);
    } else {
      EXPECT_EQ(c.inside, 0);
      EXPECT_GT(c.outside, 0);
    }
  }
}

// Four mask steps of 33 px empty a power cell: its fill is 132 rows from the top of its content, and
// the cell's frame over it is see-through there.
TEST(SheetImages, PowerCellFillIsFourStepsTall) {
  const Sheet* s = builtSheet("sprites_nivel_6_cohete");
  if (!s) return;
  const CuadroHoja* fill = frameNamed(*s, "potencia2.png");
  const CuadroHoja* cell = frameNamed(*s, "potencia1.png");
  if (!fill || !cell) return;
  EXPECT_EQ(fill->spriteSourceSize, cell->spriteSourceSize);
  ASSERT_GE(fill->spriteColorRect.height, 132);
  const Rect fillArea{fill->spriteColorRect.x, fill->spriteColorRect.y, fill->spriteColorRect.width, 132};
  const Coverage drawn = coverage(s->image, *fill, inImage(*fill, fillArea));
  EXPECT_EQ(drawn.inside, fillArea.width * fillArea.height);
  EXPECT_EQ(drawn.outside, 0);
  EXPECT_EQ(coverage(s->image, *cell, inImage(*cell, fillArea)).inside, 0);
}

// Wall sections chain in any order, each one's left 64 px over the previous one's right 64 px.
TEST(SheetImages, PrisonWallSectionsMatchWhereTheyOverlap) {
  const Sheet* s = builtSheet("sprites_nivel_5_obstaculos_decorativos");
  if (!s) return;
  const char* names[] = {"carcel1.png", "carcel2.png", "carcel3.png"};
  for (const char* left : names) {
    for (const char* right : names) {
      SCOPED_TRACE(std::string(left) + " before " + right);
      const CuadroHoja* a = frameNamed(*s, left);
      const CuadroHoja* b = frameNamed(*s, right);
      if (!a || !b) continue;
      ASSERT_EQ(a->textureRect.height, b->textureRect.height);
      const Rect& ta = a->textureRect;
      const Rect aEnd{ta.x + ta.width - 64, ta.y, 64, ta.height};
      const Rect bStart{b->textureRect.x, b->textureRect.y, 64, ta.height};
      EXPECT_TRUE(samePixels(s->image, aEnd, bStart));
    }
  }
}

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(SheetImages, TwoRunsOfTheGeneratorGiveTheSameBytes) {
  std::string base = (fs::temp_directory_path() / "bruvelo-sheets-XXXXXX").string();
  ASSERT_NE(mkdtemp(base.data()), nullptr);
  const std::string tool = std::string(BRUVELO_BINARY_DIR) + "/tools/bruvelo-assets";
  for (const char* run : {"/a", "/b"}) {
    const std::string command = "\"" + tool + "\" --out \"" + base + run + "\" > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  for (const sheets::ModuloHoja& m : sheets::fModulosHoja()) {
    SCOPED_TRACE(std::string(m.name));
    const std::string first = bytesOf(base + "/a/" + imageName(m.name));
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(first == bytesOf(base + "/b/" + imageName(m.name))) << "the two runs differ";
  }
  std::error_code ec;
  fs::remove_all(base, ec);
}

}  // namespace
