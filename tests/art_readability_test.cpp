// What a new player must read at first sight. Every kind of thing that costs a life, and every picture
// that marks a hole, keeps the heavy dark outline of the cast; the scenery of the lane takes a lighter
// one, so nobody jumps a can and runs into a rock. And the planes of every scene grow lighter and
// quieter the further back they lie, the nearest the fullest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/cGraficos.hpp"
#include "gameplay/Niveles.hpp"
#include "gameplay/cTipos.hpp"
#include "tests/support/SheetPictures.hpp"

namespace {

using sheet_pictures::builtSheet;
using sheet_pictures::frameBox;
using sheet_pictures::Sheet;

double luminance(std::uint32_t argb) {
  return 0.299 * ((argb >> 16) & 0xFF) + 0.587 * ((argb >> 8) & 0xFF) + 0.114 * (argb & 0xFF);
}

bool solid(std::uint32_t argb) {
  return (argb >> 24) >= 224;
}

// --- the outline of a frame ---------------------------------------------------------------------------

/// The band of a frame's silhouette: its solid pixels within 2 px of a clear one (or of the box's
/// edge). A heavy dark outline fills that band with ink; a light one leaves it in colour.
struct Outline {
  int band = 0;  ///< pixels in the band
  int dark = 0;  ///< of them, ink-dark ones
  double darkShare() const { return band ? double(dark) / band : 0; }
};

constexpr double kInkDark = 64;  ///< the luminance under which a pixel reads as black ink

Outline outlineOf(const std::vector<std::uint32_t>& box, int w, int h) {
  auto clearAt = [&](int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h || (box[static_cast<std::size_t>(y) * w + x] >> 24) < 32;
  };
  Outline o;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = box[static_cast<std::size_t>(y) * w + x];
      if (!solid(p)) continue;
      bool edge = false;
      for (int dy = -2; dy <= 2 && !edge; ++dy)
        for (int dx = -2; dx <= 2 && !edge; ++dx) edge = clearAt(x + dx, y + dy);
      if (!edge) continue;
      ++o.band;
      o.dark += luminance(p) < kInkDark;
    }
  return o;
}

/// Hazards: most of the silhouette's band is ink, so the outline is both dark and at least two pixels
/// wide. Scenery: little of it is, its line being a dark hue of its own colour.
constexpr double kHeavy = 0.6, kLight = 0.3;

// --- the catalogue ----------------------------------------------------------------------------------

/// What touching a kind does to the runner: "colision" and "muerte" are the blows that cost a life
/// (the flight's fuel gauge takes a duck's instead).
bool costsALife(const gameplay::TipoObstaculo& t) {
  return t.jostia == "colision" || t.jostia == "muerte";
}

/// The courses a player of this edition meets.
constexpr const char* kCourses[] = {"correr_1", "correr_3", "cohete_1"};

struct Placed {
  std::set<std::string> kinds;        ///< every kind a course places
  std::set<std::string> holeMarkers;  ///< the kinds placed over a hole, to show where it is
};

Placed placedKinds() {
  Placed p;
  for (const char* course : kCourses) {
    const auto datos = gameplay::fNuevoNivel(course);
    if (!datos) {
      ADD_FAILURE() << "no course " << course;
      continue;
    }
    for (const gameplay::ElementoNivel& e : *datos) p.kinds.insert(e.tipo);
    for (const gameplay::ElementoNivel& hole : *datos) {
      if (hole.tipo.find("agujero") != 0) continue;
      for (const gameplay::ElementoNivel& e : *datos)
        if (e.tipo.find("agujero") != 0 && std::abs(e.x - hole.x) < e.ancho / 2) p.holeMarkers.insert(e.tipo);
    }
  }
  return p;
}

/// The sheet positions of a sequence of the set `campo`, as the registry's keys give them.
struct Frames {
  std::string module;
  std::vector<int> positions;
};

Frames framesOf(const std::string& campo, const std::string& sequence) {
  for (const core::ClaveSprite& k : core::fTablaClaves()) {
    if (k.campo != campo || k.modulo.empty()) continue;
    for (const core::SecuenciaClave& s : k.secuencias)
      if (s.name == sequence) {
        Frames f{std::string(k.modulo), {}};
        for (int i = 0; i < s.count; ++i) f.positions.push_back(s.first + i);
        return f;
      }
  }
  return {};
}

// Every kind the courses place, by what it does: a hazard's frames (and those of its knock) and the
// pictures over the holes keep the heavy dark outline; the scenery's is light. Pickups and posts are
// neither.
TEST(ArtReadability, HazardsKeepTheHeavyInkAndTheLanesSceneryALightOne) {
  const Placed placed = placedKinds();
  const gameplay::Catalogo catalogo = gameplay::cTipos::nuevo(core::TablaSprites{});
  int hazards = 0, scenery = 0;
  for (const gameplay::TipoObstaculo& t : catalogo) {
    if (!placed.kinds.count(t.tipo) || t.campo.empty() || gameplay::fEsPoste(t.tipo) || t.jostia == "puntos")
      continue;
    const bool heavy = costsALife(t) || placed.holeMarkers.count(t.tipo);
    std::vector<std::string> sequences{t.tipo};
    if (!t.muerte.empty()) sequences.push_back(t.muerte);
    for (const std::string& sequence : sequences) {
      const Frames f = framesOf(t.campo, sequence);
      ASSERT_FALSE(f.positions.empty()) << t.tipo << ": no frames for " << sequence;
      const Sheet* s = builtSheet(f.module);
      ASSERT_TRUE(s);
      for (int p : f.positions) {
        const auto& box = s->data.frames[p - 1].spriteSourceSize;
        const Outline o = outlineOf(frameBox(*s, p), box.width, box.height);
        SCOPED_TRACE(t.tipo + " (" + (heavy ? "hazard" : "scenery") + "): " + f.module + " frame " +
                     std::to_string(p) + " \"" + s->data.frames[p - 1].name + "\", ink " +
                     std::to_string(o.darkShare()));
        if (heavy)
          EXPECT_GE(o.darkShare(), kHeavy) << "a hazard without its heavy dark outline looks like scenery";
        else
          EXPECT_LE(o.darkShare(), kLight)
              << "scenery in the hazards' heavy ink looks like something to jump";
      }
    }
    ++(heavy ? hazards : scenery);
  }
  EXPECT_GE(hazards, 8);
  EXPECT_GE(scenery, 10);
}

TEST(ArtReadability, TheOutlineMeasureTellsAHeavyRimFromALightOne) {
  constexpr int kSize = 40;
  auto disc = [&](std::uint32_t fill, std::uint32_t rim, double rimWidth) {
    std::vector<std::uint32_t> box(kSize * kSize, 0);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const double d = std::hypot(x + 0.5 - 20, y + 0.5 - 20);
        if (d < 16) box[static_cast<std::size_t>(y) * kSize + x] = d > 16 - rimWidth ? rim : fill;
      }
    return outlineOf(box, kSize, kSize).darkShare();
  };
  EXPECT_GE(disc(0xFFC8A070u, 0xFF141414u, 3), kHeavy) << "a black rim 3 px wide";
  EXPECT_LT(disc(0xFFC8A070u, 0xFF141414u, 1), kHeavy) << "a black hairline is no heavy outline";
  EXPECT_LE(disc(0xFFC8A070u, 0xFF6E5A40u, 3), kLight) << "a rim in a dark hue of its own colour";
}

// --- the depth of the scenes -------------------------------------------------------------------------

/// How a plane looks where it shows, over the luminance of its solid pixels: its contrast, from its
/// darkest tone to its lightest (the 2nd and the 98th hundredths), and that darkest tone, its ink.
struct Look {
  double contrast = 0, darkest = 255;
};

Look lookOf(std::vector<double> lum) {
  if (lum.empty()) return {};
  std::sort(lum.begin(), lum.end());
  auto at = [&](double q) { return lum[static_cast<std::size_t>(q * (lum.size() - 1))]; };
  return {at(0.98) - at(0.02), at(0.02)};
}

/// One plane of a scene, or a band of things at one depth: rows of a picture outside the sheets,
/// frames of a sheet, or both.
struct Layer {
  const char* what;
  const char* picture;  ///< under assets/, or nullptr
  int top, bottom;      ///< the picture's rows that show
  const char* module;   ///< or nullptr
  std::vector<std::string> frames;
};

void addPixels(const sheet_pictures::Picture& p, int x0, int y0, int w, int h, std::vector<double>& lum) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (solid(p.at(x, y))) lum.push_back(luminance(p.at(x, y)));
}

Look lookOf(const Layer& l) {
  std::vector<double> lum;
  if (l.picture) {
    const sheet_pictures::Picture p =
        sheet_pictures::load(std::string(BRUVELO_BINARY_DIR) + "/assets/" + l.picture);
    if (!p.loaded) {
      ADD_FAILURE() << "no picture " << l.picture;
      return {};
    }
    addPixels(p, 0, l.top, p.width, std::min(l.bottom, p.height) - l.top, lum);
  }
  if (!l.module) return lookOf(lum);
  const Sheet* s = builtSheet(l.module);
  if (!s) return {};
  for (const std::string& name : l.frames) {
    const auto f = std::find_if(s->data.frames.begin(), s->data.frames.end(),
                                [&](const sheets::CuadroHoja& c) { return c.name == name; });
    if (f == s->data.frames.end()) {
      ADD_FAILURE() << l.module << " has no frame " << name;
      continue;
    }
    const auto& t = f->textureRect;
    addPixels(s->image, t.x, t.y, t.width, t.height, lum);
  }
  return lookOf(lum);
}

struct Scene {
  const char* name;
  std::vector<Layer> farToNear;
};

const std::vector<Scene>& scenes() {
  static const std::vector<Scene> all = {
      {"the waterside",
       {
           {"the sky, its paper and its far ducks",
            "scrolls/texturaPapel_peque.jpg",
            0,
            128,
            "sprites_nubes",
            {"patoslejanos.png"}},
           {"the far shore", "scrolls/scroll_nivel_1_1.png", 0, 96, nullptr, {}},
           {"the water and what floats on it",
            "scrolls/scroll_nivel_1_2.png",
            12,
            290,
            "sprites_agua_basuras",
            {"scroll02-3.png", "scroll02-4.png"}},
           {"the lane's scenery",
            nullptr,
            0,
            0,
            "sprites_nivel_1_obstaculos_decorativos",
            {"cesta.png", "seto.png", "gato.png", "lata.png", "bolsa.png"}},
           {"the hazards", nullptr, 0, 0, "sprites_pescador", {"pescador.png"}},
       }},
      {"the prison",
       {
           {"the sky, its paper and its far ducks",
            "scrolls/texturaPapel_peque.jpg",
            0,
            160,
            "sprites_nubes",
            {"patoslejanos.png"}},
           {"the far yard and its fence", "scrolls/scroll_nivel_5_1.png", 0, 120, nullptr, {}},
           {"the wall and the trees",
            nullptr,
            0,
            0,
            "sprites_nivel_5_obstaculos_decorativos",
            {"carcel1.png", "carcel2.png", "ventana_carcel1.png", "arbol1.png", "arbol2.png"}},
           {"the lane's scenery",
            nullptr,
            0,
            0,
            "sprites_nivel_5_obstaculos_decorativos",
            {"seto1.png", "seto2.png", "hier3.png", "lata.png", "bolsa.png"}},
           {"the hazards",
            nullptr,
            0,
            0,
            "sprites_nivel_3_obstaculos_decorativos",
            {"roca.png", "tronco.png"}},
       }},
      {"the launch",
       {
           {"the sky and the lake on the paper", "scrolls/texturaPapel_peque.jpg", 0, 608, nullptr, {}},
           {"the lake's ripples", nullptr, 0, 0, "sprites_nivel_6_cohete", {"agua.png", "agua2.png"}},
           {"the bank", nullptr, 0, 0, "sprites_nivel_6_bruvelo", {"suelo.png"}},
       }},
      {"the flight",
       {
           {"the sky's paper", "scrolls/texturaPapel_peque.jpg", 0, 480, nullptr, {}},
           {"the sea", "scrolls/scroll_nivel_8_1.png", 0, 180, nullptr, {}},
           {"the ducks", nullptr, 0, 0, "sprites_patos", {"pato0001.png", "pato20001.png"}},
       }},
  };
  return all;
}

/// Rounding and grain: a plane may match the one before it within this.
constexpr double kSameDepth = 4;

// Atmospheric depth: every plane of a scene is at least as quiet (less contrast) and as light in its
// ink (a lighter darkest tone) as the one before it, from the hazards of the lane back to the sky.
TEST(ArtReadability, EveryScenesPlanesGrowLighterAndQuieterFurtherBack) {
  for (const Scene& s : scenes()) {
    SCOPED_TRACE(s.name);
    std::vector<Look> looks;
    for (const Layer& l : s.farToNear) looks.push_back(lookOf(l));
    for (std::size_t i = 0; i + 1 < looks.size(); ++i) {
      const Layer &far = s.farToNear[i], &near = s.farToNear[i + 1];
      SCOPED_TRACE(std::string(far.what) + " (contrast " + std::to_string(looks[i].contrast) + ", darkest " +
                   std::to_string(looks[i].darkest) + ") behind " + near.what + " (contrast " +
                   std::to_string(looks[i + 1].contrast) + ", darkest " +
                   std::to_string(looks[i + 1].darkest) + ")");
      EXPECT_LE(looks[i].contrast, looks[i + 1].contrast + kSameDepth) << "the plane behind is louder";
      EXPECT_GE(looks[i].darkest, looks[i + 1].darkest - kSameDepth) << "the plane behind is inked darker";
    }
  }
}

}  // namespace
