// The runners' motion, measured on the generated sheets by the colours of the figure's parts: in a
// run the torso bobs a little and leans forward, the arms pump against the legs and every measure
// runs on across the loop's seam; the jump pushes off, tucks and reaches for the ground, landing on
// the run frame the landing plays; and the fall into the water shows in play as the hero dropping
// away and a splash where he went in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/AccionesMiniJuego.hpp"
#include "minigames/cCorrer.hpp"
#include "tests/support/CorredorRig.hpp"
#include "tests/support/SheetPictures.hpp"
#include "tests/support/TestRig.hpp"

namespace {

using sheet_pictures::builtSheet;
using sheet_pictures::frameBox;
using sheet_pictures::Sheet;

// --- reading a figure's parts by their colours --------------------------------------------------------

struct Rgb {
  int r, g, b;
};

/// The near side of a figure is drawn in its look's colours, the far side in their shade (three
/// quarters); the inside of every part is flat colour, so a part is the opaque pixels of its colour.
Rgb shade(Rgb c) {
  return {static_cast<int>(std::lround(c.r * 0.75)), static_cast<int>(std::lround(c.g * 0.75)),
          static_cast<int>(std::lround(c.b * 0.75))};
}

bool is(std::uint32_t argb, Rgb c) {
  if ((argb >> 24) != 0xFF) return false;
  const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return std::abs(r - c.r) <= 1 && std::abs(g - c.g) <= 1 && std::abs(b - c.b) <= 1;
}

struct Look {
  Rgb shirt, trousers, skin;
};

constexpr Rgb kSkin{246, 204, 166};
constexpr Look kHero{{189, 37, 52}, {58, 64, 86}, kSkin};
constexpr Look kPoliceman{{52, 70, 130}, {36, 46, 86}, kSkin};

/// One frame of a figure, read back.
class Figure {
 public:
  Figure(const Sheet& s, int position, const Look& look)
      : m_w(s.data.frames[position - 1].spriteSourceSize.width),
        m_h(s.data.frames[position - 1].spriteSourceSize.height),
        m_box(frameBox(s, position)),
        m_look(look) {}

  int width() const { return m_w; }
  int height() const { return m_h; }
  std::uint32_t at(int x, int y) const { return m_box[static_cast<std::size_t>(y) * m_w + x]; }

  /// The first row, from `from` down, with at least `least` pixels of colour `c`.
  std::optional<int> firstRow(Rgb c, int least, int from = 0) const {
    for (int y = from; y < m_h; ++y) {
      int n = 0;
      for (int x = 0; x < m_w; ++x) n += is(at(x, y), c) ? 1 : 0;
      if (n >= least) return y;
    }
    return std::nullopt;
  }

  /// The mean x of the pixels of the colours `cs` in rows [top, bottom), and how many there are.
  std::pair<double, int> centre(std::initializer_list<Rgb> cs, int top, int bottom) const {
    double sum = 0;
    int n = 0;
    for (int y = std::max(0, top); y < std::min(m_h, bottom); ++y)
      for (int x = 0; x < m_w; ++x)
        if (std::any_of(cs.begin(), cs.end(), [&](Rgb c) { return is(at(x, y), c); })) {
          sum += x;
          ++n;
        }
    return {n ? sum / n : 0, n};
  }
  std::pair<double, int> centre(Rgb c, int top, int bottom) const { return centre({c}, top, bottom); }

  /// The lowest and highest rows with any opaque pixel.
  int lowest() const {
    for (int y = m_h - 1; y >= 0; --y)
      for (int x = 0; x < m_w; ++x)
        if ((at(x, y) >> 24) == 0xFF) return y;
    return -1;
  }
  int highest() const {
    for (int y = 0; y < m_h; ++y)
      for (int x = 0; x < m_w; ++x)
        if ((at(x, y) >> 24) == 0xFF) return y;
    return m_h;
  }

  /// The mean x of every opaque pixel.
  double opaqueCentre() const {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < m_h; ++y)
      for (int x = 0; x < m_w; ++x)
        if ((at(x, y) >> 24) == 0xFF) {
          sum += x;
          ++n;
        }
    return n ? sum / n : 0;
  }

  const Look& look() const { return m_look; }

 private:
  int m_w, m_h;
  std::vector<std::uint32_t> m_box;
  Look m_look;
};

/// What a run frame shows of the body's motion (rows and columns of the frame's box).
struct Measures {
  int shoulders = 0;      ///< the torso's top row
  double lean = 0;        ///< degrees, + forward
  double legAhead = 0;    ///< how far the near leg is ahead of the far one
  double nearArm = 0;     ///< where the near forearm and hand are across the frame
  double farArm = 0;      ///< and the far ones
  int farArmPixels = 0;   ///< how much of the far arm shows (it passes behind the torso)
  bool complete = false;  ///< every part was found
};

Measures measure(const Figure& f) {
  Measures m;
  const Look& l = f.look();
  // The torso's top: the first row of shirt below the face (whose top row lies under the cap, and
  // any trim of the cap in the shirt's colour lies beside it).
  const auto face = f.firstRow(l.skin, 10);
  if (!face) return m;
  const auto top = f.firstRow(l.shirt, 3, *face + 15);
  if (!top) return m;
  m.shoulders = *top;
  // The lean: the head ahead of the hips (the face's upper half, under the cap, against the seat of
  // the trousers).
  const auto belt = f.firstRow(l.trousers, 6, m.shoulders + 20);
  if (!belt) return m;
  const auto head = f.centre(l.skin, *face, *face + 12);
  const auto seat = f.centre({l.trousers, shade(l.trousers)}, *belt, *belt + 10);
  m.lean = std::atan2(head.first - seat.first, (*belt + 5) - (*face + 6)) * 180 / M_PI;
  const auto near = f.centre(l.trousers, m.shoulders + 60, f.height());
  const auto far = f.centre(shade(l.trousers), m.shoulders + 60, f.height());
  m.legAhead = near.first - far.first;
  const auto nearArm = f.centre(l.skin, m.shoulders + 8, m.shoulders + 64);
  const auto farArm = f.centre(shade(l.skin), m.shoulders + 8, m.shoulders + 64);
  m.nearArm = nearArm.first;
  m.farArm = farArm.first;
  m.farArmPixels = farArm.second;
  m.complete = head.second > 0 && seat.second > 0 && near.second > 0 && far.second > 0 && nearArm.second > 0;
  return m;
}

/// Pearson's correlation of two series over the indices `use` picks.
double correlation(const std::vector<double>& a, const std::vector<double>& b, const std::vector<bool>& use) {
  double ma = 0, mb = 0;
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (use[i]) {
      ma += a[i];
      mb += b[i];
      ++n;
    }
  if (n < 3) return 0;
  ma /= n;
  mb /= n;
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (use[i]) {
      ab += (a[i] - ma) * (b[i] - mb);
      aa += (a[i] - ma) * (a[i] - ma);
      bb += (b[i] - mb) * (b[i] - mb);
    }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// --- the runs -----------------------------------------------------------------------------------------

struct RunCase {
  const char* why;
  const char* module;
  int first, count;  ///< the run's sheet positions
  const Look* look;
};

const RunCase kRuns[] = {
    {"the waterside hero's run", "sprites_nivel_1_bruvelo", 6, 20, &kHero},
    {"the prison hero's run", "sprites_nivel_5_bruvelo", 6, 20, &kHero},
    {"the countryside hero's run", "sprites_nivel_3_bruvelo", 6, 20, &kHero},
    {"the beach hero's run", "sprites_nivel_7_bruvelo", 5, 20, &kHero},
    {"the madhouse hero's run", "sprites_nivel_9_bruvelo", 3, 20, &kHero},
    {"the policeman's run", "sprites_policia", 1, 19, &kPoliceman},
};

/// The run's measures frame by frame.
std::vector<Measures> measureRun(const Sheet& s, const RunCase& r) {
  std::vector<Measures> run;
  for (int p = r.first; p < r.first + r.count; ++p) run.push_back(measure(Figure(s, p, *r.look)));
  return run;
}

/// Calls `check` with the measures of every run in turn, traced with the run's name.
template <typename Check>
void forEachRun(Check check) {
  for (const RunCase& r : kRuns) {
    SCOPED_TRACE(r.why);
    if (const Sheet* s = builtSheet(r.module)) check(measureRun(*s, r));
  }
}

template <typename Of>
std::vector<double> series(const std::vector<Measures>& run, Of of) {
  std::vector<double> v;
  for (const Measures& m : run) v.push_back(of(m));
  return v;
}

TEST(ArtMotion, TheTorsoBobsTwoToFourPixelsAndLeansForward) {
  forEachRun([](const std::vector<Measures>& run) {
    double lean = 0;
    int lowest = 0, highest = 1 << 20;
    for (std::size_t i = 0; i < run.size(); ++i) {
      SCOPED_TRACE("run frame " + std::to_string(i + 1));
      ASSERT_TRUE(run[i].complete) << "the figure's parts are not all there";
      lowest = std::max(lowest, run[i].shoulders);
      highest = std::min(highest, run[i].shoulders);
      EXPECT_GT(run[i].lean, 5) << "the body does not lean forward";
      lean += run[i].lean / run.size();
    }
    EXPECT_GE(lowest - highest, 2) << "the torso does not bob";
    EXPECT_LE(lowest - highest, 4) << "the torso bobs like a ball";
    EXPECT_GE(lean, 15) << "the run hardly leans";
    EXPECT_LE(lean, 35) << "the run falls over forward";
  });
}

TEST(ArtMotion, TheArmsSwingAgainstTheLegs) {
  forEachRun([](const std::vector<Measures>& run) {
    const std::vector<double> legs = series(run, [](const Measures& m) { return m.legAhead; });
    const std::vector<bool> all(run.size(), true);
    // Legs that swing through: each one well ahead in some frames and well behind in others.
    EXPECT_GT(*std::max_element(legs.begin(), legs.end()), 15) << "the near leg never strides ahead";
    EXPECT_LT(*std::min_element(legs.begin(), legs.end()), -15) << "the far leg never strides ahead";
    EXPECT_LT(correlation(legs, series(run, [](const Measures& m) { return m.nearArm; }), all), -0.7)
        << "the near arm does not swing back as the near leg goes forward";
    // The far arm is drawn behind the body: where it does not show, it has swung back behind it.
    double behind = 1e9;
    int shown = 0;
    for (const Measures& m : run)
      if (m.farArmPixels >= 20) {
        behind = std::min(behind, m.farArm - 10);
        ++shown;
      }
    EXPECT_GE(shown, static_cast<int>(run.size()) / 4) << "the far arm hardly ever shows";
    const std::vector<double> farArm =
        series(run, [&](const Measures& m) { return m.farArmPixels >= 20 ? m.farArm : behind; });
    EXPECT_GT(correlation(legs, farArm, all), 0.5)
        << "the far arm does not swing forward as the near leg goes forward";
  });
}

// Every measure steps from the last frame into the first no further than between any two neighbours.
TEST(ArtMotion, TheRunsMotionRunsOnAcrossTheSeam) {
  forEachRun([](const std::vector<Measures>& run) {
    const struct {
      const char* what;
      std::vector<double> values;
    } measures[] = {
        {"the torso's height", series(run, [](const Measures& m) { return m.shoulders; })},
        {"the legs' stride", series(run, [](const Measures& m) { return m.legAhead; })},
        {"the near arm's swing", series(run, [](const Measures& m) { return m.nearArm; })},
    };
    for (const auto& m : measures) {
      SCOPED_TRACE(m.what);
      double widest = 0;
      for (std::size_t i = 0; i + 1 < m.values.size(); ++i)
        widest = std::max(widest, std::abs(m.values[i + 1] - m.values[i]));
      EXPECT_LE(std::abs(m.values.front() - m.values.back()), widest + 0.5) << "it jumps at the seam";
    }
  });
}

// --- the jump -----------------------------------------------------------------------------------------

struct JumpCase {
  const char* why;
  const char* module;
  int first;    ///< "salto_subida"; "salto_arriba" and "salto_bajada" follow
  int landing;  ///< the run frame the landing plays ("carrera" from its frame 16)
};

constexpr JumpCase kJumps[] = {
    {"the waterside hero's jump", "sprites_nivel_1_bruvelo", 26, 21},
    {"the prison hero's jump", "sprites_nivel_5_bruvelo", 26, 21},
};

TEST(ArtMotion, TheJumpPushesOffTucksAndReachesForTheGround) {
  for (const JumpCase& j : kJumps) {
    SCOPED_TRACE(j.why);
    const Sheet* s = builtSheet(j.module);
    if (!s) continue;
    const Figure push(*s, j.first, kHero), tuck1(*s, j.first + 1, kHero), tuck2(*s, j.first + 2, kHero),
        reach(*s, j.first + 3, kHero), landing(*s, j.landing, kHero);
    const int floor = push.height() - 1;
    EXPECT_GE(push.lowest(), floor - 14) << "the push-off does not reach down to the ground";
    for (const Figure* tuck : {&tuck1, &tuck2}) {
      EXPECT_LE(tuck->lowest(), push.lowest() - 25) << "the legs are not drawn up at the top";
      EXPECT_LE(tuck->lowest() - tuck->highest(), (push.lowest() - push.highest()) * 9 / 10)
          << "the top of the jump is not tucked";
    }
    EXPECT_GE(reach.lowest(), std::max(tuck1.lowest(), tuck2.lowest()) + 15)
        << "the legs do not reach down for the ground";
    const Measures down = measure(reach), run = measure(landing);
    ASSERT_TRUE(down.complete && run.complete);
    EXPECT_GT(std::abs(run.legAhead), 10);
    EXPECT_GT(down.legAhead * run.legAhead, 0)
        << "the leg that reaches ahead is not the one the run lands on";
  }
}

// --- the splash -----------------------------------------------------------------------------------------

struct SplashCase {
  const char* why;
  const char* module;
};

constexpr SplashCase kSplashes[] = {
    {"the splash", "sprites_salpicadura"},
    {"the rocket's big splash", "sprites_salpicadura_grande"},
};

// A splash plays once from what hits the water: it throws water up at once, stands highest in its first
// half, settles by its end, and stays centred on the surface at its frame's floor.
TEST(ArtMotion, TheSplashBurstsAtOnceAndSettles) {
  for (const SplashCase& c : kSplashes) {
    SCOPED_TRACE(c.why);
    const Sheet* s = builtSheet(c.module);
    if (!s) continue;
    const int frames = static_cast<int>(s->data.frames.size());
    std::vector<int> heights;
    for (int p = 1; p <= frames; ++p) {
      SCOPED_TRACE("frame " + std::to_string(p));
      const Figure f(*s, p, kHero);
      EXPECT_GE(f.lowest(), f.height() - f.height() / 8) << "the splash is not on the water";
      const auto middle = f.opaqueCentre();
      EXPECT_NEAR(middle, f.width() / 2.0, f.width() / 10.0) << "the splash is off centre";
      heights.push_back(f.lowest() - f.highest());
    }
    const int room = Figure(*s, 1, kHero).height() * 15 / 16;
    const auto tallest = std::max_element(heights.begin(), heights.end());
    EXPECT_GE(heights.front(), room / 4) << "the first frame throws no water up";
    EXPECT_GE(*tallest, room * 55 / 100) << "the splash never rises";
    EXPECT_LT(tallest - heights.begin(), frames / 2) << "the splash rises late";
    EXPECT_LE(heights.back(), room / 5) << "the water does not settle";
  }
}

// --- the fall into the water, in play ----------------------------------------------------------------

namespace fs = std::filesystem;

/// Draws the stage now into art-play/<name>.png and reads it back; a shot taken only to compare
/// with is not kept.
testing_rig::Screen photo(platform::Engine& engine, const std::string& name, bool keep = true) {
  const fs::path folder = fs::path(BRUVELO_BINARY_DIR) / "art-play";
  fs::create_directories(folder);
  const fs::path file = folder / (name + ".png");
  fs::remove(file);
  engine.setDrawing(true);
  if (!engine.saveScreenshot(file.string())) return {};
  const testing_rig::Screen s = testing_rig::readScreen(file.string());
  if (!keep) fs::remove(file);
  return s;
}

/// The box around every pixel that two shots of the same frame differ in.
struct Extent {
  int width = 0, height = 0;
};

Extent differing(const testing_rig::Screen& a, const testing_rig::Screen& b) {
  int left = 960, right = -1, top = 640, bottom = -1;
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 960; ++x)
      if (a.at(x, y) != b.at(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return right < 0 ? Extent{} : Extent{right - left + 1, bottom - top + 1};
}

// Shot frame by frame into art-play/pesca-zambullida-N.png: the hero drops out of the screen, then the
// splash comes up at once where he went in, not as a ring that only later grows a crown.
TEST(ArtMotion, TheFallIntoTheWaterIsAPlungeAndASplash) {
  corredor_rig::Carrera c("correr");
  c.fCerrarIntro();
  minigames::cCorrer& r = *c.corredor;
  ASSERT_TRUE(c.fCaerEnAgujero());
  platform::Group& hero = *r.bruvelo.grupo;
  int dropping = 0, splash = 0;
  for (int frame = 1; frame <= 14; ++frame) {
    c.step();
    SCOPED_TRACE("frame " + std::to_string(frame) + " of the fall");
    const testing_rig::Screen shot = photo(c.juego.engine(), "pesca-zambullida-" + std::to_string(frame));
    ASSERT_EQ(shot.width, 960);
    if (!r.salpicadura) {
      // Still falling: the hero shows as a figure, squeezed by the fall but never to a thin line.
      const bool shown = hero.isVisible;
      hero.isVisible = false;
      const testing_rig::Screen bare = photo(c.juego.engine(), "pesca-zambullida-sin-heroe", false);
      hero.isVisible = shown;
      const Extent e = differing(shot, bare);
      if (e.height == 0) continue;  // gone below the screen
      ++dropping;
      EXPECT_GE(e.width, 40) << "the plunge is a streak";
      continue;
    }
    if (++splash > 1) continue;
    r.salpicadura->isVisible = false;
    const testing_rig::Screen dry = photo(c.juego.engine(), "pesca-zambullida-sin-salpicadura", false);
    r.salpicadura->isVisible = true;
    EXPECT_GE(differing(shot, dry).height, 30) << "the splash's first frame throws no water up";
  }
  EXPECT_GE(dropping, 4) << "the plunge shows for too few frames";
  EXPECT_GE(splash, 1) << "no splash";
}

}  // namespace
