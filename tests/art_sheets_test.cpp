// The sheet art against what the game's rules need of it: every frame shows solid paint, the runners
// stand on their frame's floor and fill the 40 x 120 hitbox, the knocked-down hero lies on the ground
// line, the angle scale's bands lie where the launch reads them, the hunter's barrel ends where the
// hunt puts its smoke, the helicopter's body leaves its blade to the rotor, and every looping
// sequence runs on across its seam as smoothly as between any two of its frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "minigames/ReglasDisparos.hpp"
#include "tests/support/SheetPictures.hpp"

namespace {

using sheet_pictures::builtSheet;
using sheet_pictures::builtSheets;
using sheet_pictures::frameBox;
using sheet_pictures::Sheet;

bool opaque(std::uint32_t argb) {
  return (argb >> 24) == 0xFF;
}

std::string where(const Sheet& s, int position) {
  return s.module + " frame " + std::to_string(position) + " \"" + s.data.frames[position - 1].name + "\"";
}

TEST(ArtSheets, EveryFrameShowsSolidPaint) {
  for (const Sheet& s : builtSheets()) {
    if (!s.image.loaded) {
      ADD_FAILURE() << "no image for " << s.module;
      continue;
    }
    for (int p = 1; p <= static_cast<int>(s.data.frames.size()); ++p) {
      const std::vector<std::uint32_t> box = frameBox(s, p);
      const long solid = std::count_if(box.begin(), box.end(), opaque);
      const auto& kept = s.data.frames[p - 1].spriteColorRect;
      const long wanted = std::min<long>(20, static_cast<long>(kept.width) * kept.height / 4);
      EXPECT_GE(solid, wanted) << where(s, p) << ": its content is missing or see-through";
    }
  }
}

// --- the runners ------------------------------------------------------------------------------------

/// The hero's hitbox in his 210 x 210 frame: 40 x 120, centred 5 px right of and below the centre.
constexpr int kHitLeft = 90, kHitTop = 50, kHitWidth = 40, kHitHeight = 120;

struct RunnerCase {
  const char* why;
  const char* module;
  int first, count;  ///< the run's sheet positions
  bool onFloor;      ///< a foot touches the floor in every frame
};

constexpr RunnerCase kRunners[] = {
    {"the waterside hero's run floats or misses his hitbox", "sprites_nivel_1_bruvelo", 6, 20, true},
    {"the prison hero's run floats or misses his hitbox", "sprites_nivel_5_bruvelo", 6, 20, true},
    {"the waterside hero's jump misses his hitbox", "sprites_nivel_1_bruvelo", 26, 4, false},
    {"the prison hero's jump misses his hitbox", "sprites_nivel_5_bruvelo", 26, 4, false},
    {"the countryside hero's run floats or misses his hitbox", "sprites_nivel_3_bruvelo", 6, 20, true},
    {"the beach hero's run floats or misses his hitbox", "sprites_nivel_7_bruvelo", 5, 20, true},
    {"the madhouse hero's run floats or misses his hitbox", "sprites_nivel_9_bruvelo", 3, 20, true},
};

TEST(ArtSheets, RunnersStandOnTheFloorAndFillTheirHitbox) {
  for (const RunnerCase& r : kRunners) {
    SCOPED_TRACE(r.why);
    const Sheet* s = builtSheet(r.module);
    if (!s) continue;
    for (int p = r.first; p < r.first + r.count; ++p) {
      SCOPED_TRACE(where(*s, p));
      const auto& size = s->data.frames[p - 1].spriteSourceSize;
      ASSERT_EQ(size.width, 210);
      ASSERT_EQ(size.height, 210);
      const std::vector<std::uint32_t> box = frameBox(*s, p);
      auto at = [&](int x, int y) { return box[static_cast<std::size_t>(y) * 210 + x]; };
      if (r.onFloor) {
        int floor = 0;
        for (int x = 0; x < 210; ++x) floor += opaque(at(x, 209)) ? 1 : 0;
        EXPECT_GT(floor, 4) << "no foot on the frame's floor";
      }
      // The body covers most of the hitbox, and every stretch of its height.
      int covered = 0;
      for (int band = 0; band < kHitHeight; band += 20) {
        int inBand = 0;
        for (int y = kHitTop + band; y < kHitTop + band + 20; ++y)
          for (int x = kHitLeft; x < kHitLeft + kHitWidth; ++x) inBand += opaque(at(x, y)) ? 1 : 0;
        EXPECT_GE(inBand, kHitWidth * 20 / 4)
            << "the hitbox's rows " << kHitTop + band << " to " << kHitTop + band + 19 << " are mostly empty";
        covered += inBand;
      }
      EXPECT_GE(covered, kHitWidth * kHitHeight * 55 / 100) << "the body fills too little of the hitbox";
    }
  }
}

// The crash frames are shown 30 px lower than the run's, so the knocked-down hero lies on the run's
// ground line when his lowest pixels reach row 160 of the 170-tall box.
TEST(ArtSheets, TheKnockedDownHeroLiesOnTheGroundLine) {
  for (const char* module : {"sprites_nivel_1_bruvelo", "sprites_nivel_5_bruvelo"}) {
    const Sheet* s = builtSheet(module);
    if (!s) continue;
    for (int p = 3; p <= 5; ++p) {
      SCOPED_TRACE(where(*s, p));
      const auto& size = s->data.frames[p - 1].spriteSourceSize;
      const std::vector<std::uint32_t> box = frameBox(*s, p);
      int lowest = -1;
      for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
          if (opaque(box[static_cast<std::size_t>(y) * size.width + x])) lowest = y;
      EXPECT_GE(lowest, 155);
      EXPECT_LE(lowest, 163);
    }
  }
}

// --- the angle scale --------------------------------------------------------------------------------

struct BandCase {
  const char* why;
  int row;  ///< from the scale's top
  int red, green, blue;
};

constexpr BandCase kBands[] = {
    {"the too-steep band does not reach down to row 76", 76, 231, 111, 81},
    {"the good band does not start at row 80", 80, 148, 186, 120},
    {"the good band does not reach row 380", 380, 148, 186, 120},
    {"the too-flat band does not start by row 386", 386, 233, 196, 106},
    {"the too-flat band does not reach the bottom", 450, 233, 196, 106},
};

TEST(ArtSheets, AngleScaleBandsLieWhereTheLaunchReadsThem) {
  const Sheet* s = builtSheet("sprites_nivel_6_cohete");
  if (!s) return;
  constexpr int kGrados = 34;
  ASSERT_EQ(s->data.frames[kGrados - 1].name, "grados.png");
  const auto& size = s->data.frames[kGrados - 1].spriteSourceSize;
  ASSERT_EQ(size.height, 460);
  const std::vector<std::uint32_t> box = frameBox(*s, kGrados);
  for (const BandCase& b : kBands) {
    SCOPED_TRACE(b.why);
    const std::uint32_t argb = box[static_cast<std::size_t>(b.row) * size.width + size.width - 12];
    EXPECT_EQ(argb, 0xFF000000u | (b.red << 16) | (b.green << 8) | b.blue);
  }
  // The 45 degree mark is an ink line across the good band at rows 225 to 228.
  int ink = 0;
  for (int x = 8; x < size.width - 8; ++x) {
    const std::uint32_t argb = box[static_cast<std::size_t>(227) * size.width + x];
    ink += ((argb >> 16) & 0xFF) < 40 && ((argb >> 8) & 0xFF) < 40 ? 1 : 0;
  }
  EXPECT_GT(ink, size.width / 2);
}

// --- the dormant minigames' hunter and helicopter ---------------------------------------------------

bool metal(std::uint32_t argb) {
  const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return opaque(argb) && std::abs(r - 110) < 12 && std::abs(g - 116) < 12 && std::abs(b - 124) < 12;
}

// The hunt shows "bruvelo_apuntando_1" at frame s + 3 while aiming into sector s and puts the gun's
// smoke at the sector's offset from the sprite's centre: the barrel must end there (at the top of the
// frame's kept box for the sector straight up), so the hunter faces left, where the hunt aims.
TEST(ArtSheets, TheHunterAimsHisGunWhereTheHuntPutsItsSmoke) {
  const Sheet* s = builtSheet("sprites_disparos");
  if (!s) return;
  for (int sector = 1; sector <= 5; ++sector) {
    const int p = sector + 3;
    SCOPED_TRACE(where(*s, p) + ", sector " + std::to_string(sector));
    const auto& size = s->data.frames[p - 1].spriteSourceSize;
    const std::vector<std::uint32_t> box = frameBox(*s, p);
    const minigames::HumoSector humo = minigames::fHumoSector(sector);
    const int mx = static_cast<int>(size.width / 2 + humo.dx);
    const int my = std::max(size.height / 16 + 4, static_cast<int>(size.height / 2 + humo.dy));
    int barrel = 0;
    for (int y = std::max(0, my - 10); y < std::min(size.height, my + 11); ++y)
      for (int x = std::max(0, mx - 10); x < std::min(size.width, mx + 11); ++x)
        barrel += metal(box[static_cast<std::size_t>(y) * size.width + x]) ? 1 : 0;
    EXPECT_GT(barrel, 12) << "no barrel near (" << mx << ", " << my << "), where the smoke comes out";
  }
}

// The helicopter scene turns a rotor sprite of its own over the body: the body keeps only its mast
// and hub above its roof, no blade of its own.
TEST(ArtSheets, TheHelicoptersBodyLeavesItsBladeToTheRotor) {
  const Sheet* s = builtSheet("sprites_helicoptero");
  if (!s) return;
  for (int p : {9, 10}) {
    SCOPED_TRACE(where(*s, p));
    const auto& size = s->data.frames[p - 1].spriteSourceSize;
    const std::vector<std::uint32_t> box = frameBox(*s, p);
    // The rotor's hub stands 35 px ahead of the centre; the roof's rim reaches 53 px above it.
    const int mastX = size.width / 2 + 35, roofY = size.height / 2 - 53;
    int aboveRoof = 0, besideMast = 0;
    for (int y = 0; y < roofY; ++y)
      for (int x = 0; x < size.width; ++x) {
        if (!opaque(box[static_cast<std::size_t>(y) * size.width + x])) continue;
        ++aboveRoof;
        besideMast += std::abs(x - mastX) > 7 ? 1 : 0;
      }
    EXPECT_GT(aboveRoof, 20) << "no mast over the roof";
    EXPECT_EQ(besideMast, 0) << "a blade of the body's own over its roof";
  }
}

// --- loops ------------------------------------------------------------------------------------------
//
// The runs' seams are held to the letter: no bigger than any step between neighbours. The other loops,
// where things move round rather than back and forth, may come out a few per cent bigger at the seam by the
// way their pixels happen to overlap.

struct LoopCase {
  const char* why;
  const char* module;
  int first, count;
  double slack;  ///< how much bigger than the biggest step between neighbours the seam may be
};

constexpr LoopCase kLoops[] = {
    {"the waterside run hitches at its seam", "sprites_nivel_1_bruvelo", 6, 20, 0},
    {"the prison run hitches at its seam", "sprites_nivel_5_bruvelo", 6, 20, 0},
    {"the policeman's run hitches at its seam", "sprites_policia", 1, 19, 0},
    {"the coin's spin jumps at its seam", "sprites_moneda", 1, 5, 0.05},
    {"the white duck's wings jump at their seam", "sprites_patos", 1, 6, 0.05},
    {"the mallard's wings jump at their seam", "sprites_patos", 7, 6, 0.05},
    {"the bees jump at their seam", "sprites_abejas", 1, 6, 0.05},
    {"the octopus's water jumps at its seam", "sprites_agua_pulpo", 1, 3, 0.05},
    {"the soft shadow jumps at its seam", "sprites_sombra_suave", 1, 10, 0.05},
    {"the burning fuse jumps at its seam", "sprites_nivel_6_cohete", 35, 4, 0.05},
    {"the shore ripple jumps at its seam", "sprites_nivel_6_cohete", 53, 5, 0.05},
    {"the paper plane jumps at its seam", "sprites_avion_papel", 1, 4, 0.05},
};

/// How many pixels of two frames' logical boxes differ.
long difference(const Sheet& s, int a, int b) {
  const std::vector<std::uint32_t> x = frameBox(s, a), y = frameBox(s, b);
  if (x.size() != y.size()) return -1;
  long n = 0;
  for (std::size_t i = 0; i < x.size(); ++i) n += x[i] != y[i] ? 1 : 0;
  return n;
}

TEST(ArtSheets, LoopsRunOnAcrossTheirSeam) {
  for (const LoopCase& l : kLoops) {
    SCOPED_TRACE(l.why);
    const Sheet* s = builtSheet(l.module);
    if (!s) continue;
    long widest = 0;
    for (int p = l.first; p + 1 < l.first + l.count; ++p) {
      const long d = difference(*s, p, p + 1);
      ASSERT_GE(d, 0) << "frames of one loop differ in size";
      widest = std::max(widest, d);
    }
    const long seam = difference(*s, l.first + l.count - 1, l.first);
    EXPECT_GT(seam, 0) << "the last frame repeats the first";
    EXPECT_LE(seam, widest * (1 + l.slack))
        << "the step from the last frame back to the first is the loop's biggest";
  }
}

}  // namespace
