// The generated pictures outside the sheets: each one the game loads by name exists at the size its
// placing needs, no two are the same, the ".jpg" ones are opaque, the others' edges are smooth and bled
// into their clear border, the scroll planes repeat without a seam, the newspaper frames leave the play
// area clear, the gauge masks show and hide exactly what the gauges need, the places the screens keep
// for their own parts stay clear, the interface's icons keep clear of their counts, the contact sheet
// draws, and two runs of the generator give the same
// bytes.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "sheets/Catalogo.hpp"
#include "tests/support/Edges.hpp"

namespace {

namespace fs = std::filesystem;

std::string assetsDir() {
  return std::string(BRUVELO_BINARY_DIR) + "/assets/";
}

/// A picture as the game's loader reads it, converted to ARGB words.
class Pixels {
 public:
  explicit Pixels(const std::string& path) {
    if (SDL_Surface* raw = IMG_Load(path.c_str())) {
      m_surface.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
      SDL_FreeSurface(raw);
    }
  }
  /// A picture drawn here, for checking the checks.
  Pixels(int w, int h) {
    m_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  }

  bool loaded() const { return m_surface != nullptr; }
  int width() const { return m_surface ? m_surface->w : 0; }
  int height() const { return m_surface ? m_surface->h : 0; }
  std::uint32_t& at(int x, int y) {
    return static_cast<std::uint32_t*>(m_surface->pixels)[y * (m_surface->pitch / 4) + x];
  }
  std::uint32_t at(int x, int y) const {
    return static_cast<const std::uint32_t*>(m_surface->pixels)[y * (m_surface->pitch / 4) + x];
  }
  int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
  /// What a mask pixel lets through, 0 to 1: its brightness times its opacity, as the display reads it.
  double shows(int x, int y) const {
    const std::uint32_t q = at(x, y);
    const double lum = (((q >> 16) & 0xFF) + ((q >> 8) & 0xFF) + (q & 0xFF)) / (3.0 * 255.0);
    return lum * (q >> 24) / 255.0;
  }

 private:
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> m_surface{nullptr, SDL_FreeSurface};
};

Pixels built(const std::string& relative) {
  return Pixels(assetsDir() + relative);
}

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

struct NamedPicture {
  const char* file;
  int width, height;
  const char* why;  ///< what goes wrong on screen at another size
};

constexpr const char* kIntroPage =
    "the panel centres its pages by the widest: both pages of an intro equally wide";
constexpr const char* kPlane = "three copies side by side must cover the screen: at least 660 wide";
constexpr const char* kPanel = "the card's touch area is 785 x 200 from (10, 220), the panel's from (5, 220)";
constexpr const char* kMenuGround =
    "top edge at y -40, centred on x 480: it must still reach the screen's bottom";

/// Every picture the game reads by name outside the sheets, with the size its placing needs.
constexpr NamedPicture kPictures[] = {
    {"fondos/logovusquel.png", 820, 197,
     "the logo screen puts its corner at (70, 221.5): centred at this size"},
    {"fondos/logo.png", 480, 397, "the logo screen puts its corner at (240, 121.5): centred at this size"},
    {"fondos/cargando.png", 480, 160, "the loading dots hang from its right edge and its centre"},
    {"fondos/punto.png", 18, 18, "three dots 40 px apart must stay apart"},
    {"fondos/facebook.png", 220, 90, "the share button is centred on half its own size, in the corner"},
    {"fondos/fondocreditos.jpg", 1150, 740, "placed at (-95, -50): smaller leaves a bare edge on screen"},
    {"fondos/creditos_1.png", 820, 600, "the credits' heights set how long they scroll"},
    {"fondos/creditos_2.png", 820, 600, "the credits' heights set how long they scroll"},
    {"fondos/creditos_3.png", 820, 600, "the credits' heights set how long they scroll"},
    {"fondos/gameover.png", 886, 569, "the game-over screen puts its corner at (37, 35.5)"},
    {"popup/Fondo_PopUps.png", 860, 540,
     "the panel, the pause menu and the records' question all need 50-910 x 50-590"},
    {"popup/PopUp_Pausa.png", 700, 300, "taller would reach the pause menu's buttons at y 481"},
    {"popup/Continuar.png", 309, 88, "the game-over panel places its button by its size"},
    {"popup/SalirMenu.png", 374, 88, "it stands beside the continue button"},
    {"popup/Ok.png", 175, 131, "under 110 tall the panel would hang its button below the screen"},
    {"popup/Cancelar.png", 186, 70, "it stands left of the OK button on the records' question"},
    {"popup/gameover.png", 780, 400, kIntroPage},
    {"popup/PopUp_1_N13579.png", 780, 400, kIntroPage},
    {"popup/PopUp_2_N13579.png", 780, 400, kIntroPage},
    {"popup/PopUp_1_N6.png", 780, 400, kIntroPage},
    {"popup/PopUp_2_N6.png", 780, 400, kIntroPage},
    {"popup/PopUp_Puntuacion.png", 700, 400,
     "400 tall puts its rows at the figures' y 127, 210, 292 and 455"},
    {"popup/sello_record.png", 260, 120, "from (560, 85) it must stay right of the figures"},
    {"popup/PopUp_Borrar.png", 760, 360, "the records' question must end above its buttons at y 470"},
    {"popup/PopUp_1_N8.png", 780, 400, kIntroPage},
    {"popup/PopUp_2_N8.png", 780, 400, kIntroPage},
    {"popup/PopUp_1_N2.png", 780, 400, kIntroPage},
    {"popup/PopUp_2_N2.png", 780, 400, kIntroPage},
    {"popup/PopUp_Felicitacion.jpg", 1200, 720,
     "from (-90, -40), squeezed to 0.95, it must still cover the screen"},
    {"scrolls/texturaPapel_peque.jpg", 1024, 640, "the sky from y 32 down to the bottom"},
    {"scrolls/scroll_nivel_1_1.png", 1024, 160, kPlane},
    {"scrolls/scroll_nivel_1_2.png", 1024, 384, "the water from y 256 down to the screen's bottom"},
    {"scrolls/scroll_nivel_5_1.png", 1024, 448, "the yard from y 192 down to the screen's bottom"},
    {"scrolls/scroll_nivel_8_1.png", 1024, 180, "the sea from y 512 with room to sway"},
    {"scrolls/fondo_frontal_1.png", 1024, 64, kPlane},
    {"scrolls/fondo_periodico.png", 1150, 730, "from (-95, -45) its window must fall on the play area"},
    {"scrolls/scroll_nivel_2_1.png", 1024, 192, kPlane},
    {"scrolls/scroll_nivel_2_2.png", 1024, 160, kPlane},
    {"scrolls/scroll_nivel_3_1.png", 1024, 220, kPlane},
    {"scrolls/scroll_nivel_3_2.png", 1024, 448, kPlane},
    {"scrolls/scroll_nivel_7_1.png", 1024, 480, kPlane},
    {"scrolls/scroll_nivel_7_2.png", 1024, 96, kPlane},
    {"scrolls/scroll_nivel_9_1.png", 1024, 192, kPlane},
    {"scrolls/texturaPapel.jpg", 1000, 640,
     "the form scales it by 1.1 from (-20, 0): it must cover the screen"},
    {"vinetas/FondoNiveles.jpg", 1150, 740,
     "turned -5 degrees from (-95, -50), it must still cover the screen"},
    {"vinetas/FondoVinetas.png", 950, 210, "the frame reaches the card's tab, out to card x 950"},
    {"vinetas/candado.png", 110, 130, "the padlock sits over the panel's corner"},
    {"vinetas/Vineta_05.jpg", 790, 200, kPanel},
    {"vinetas/Vineta_06.jpg", 790, 200, kPanel},
    {"vinetas/Vineta_01.jpg", 790, 200, kPanel},
    {"vinetas/Vineta_03.jpg", 790, 200, kPanel},
    {"vinetas/Vineta_02.jpg", 790, 200, kPanel},
    {"vinetas/Vineta_04.jpg", 790, 200, kPanel},
    {"vinetas/Vineta_07.jpg", 790, 200, kPanel},
    {"vinetas/Vineta_08.jpg", 790, 200, kPanel},
    {"vinetas/Vineta_09.jpg", 790, 200, kPanel},
    {"vinetas/Vineta_010.jpg", 790, 200, kPanel},
    {"interfaz/gasolina_2_mask.png", 200, 50, "the mask is centred on the 200 x 50 rocket gauge"},
    {"interfaz/contador_mask.png", 110, 160, "the mask is centred on the power fill's 110 x 160 frame"},
    {"interfaz/gasolina_mask.png", 200, 50, "the mask is centred on the 200 x 50 engine gauge"},
    {"MenuPrincipal.jpg", 1150, 720, kMenuGround},
    {"sello_compra.png", 240, 240, "from (230, 270) the stamp must stay clear of the buttons"},
    {"FondoOpciones.jpg", 1150, 720, kMenuGround},
    {"FondoPuntuaciones.jpg", 1150, 720, kMenuGround},
    {"fondo_fin.png", 720, 640, "the end screens put its corner at (120, 0): centred at 720 wide"},
    {"fondo_ayuda.png", 405, 320, "from (204.5, 82) its pictograms meet the help rows at y 220, 298, 375"},
    {"fondoDisparos.png", 960, 640, "the gallery's backdrop covers the screen from (0, 0)"},
    {"fondo_periodico.png", 1160, 740, "from (-100, -50) its window must fall on the play area"},
};

TEST(PicturesOutsideTheSheets, EveryOneExistsAtItsSize) {
  EXPECT_EQ(std::size(kPictures), 68u);
  for (const NamedPicture& p : kPictures) {
    SCOPED_TRACE(std::string(p.file) + ": " + p.why);
    const Pixels pic = built(p.file);
    ASSERT_TRUE(pic.loaded()) << "missing or unreadable";
    EXPECT_EQ(pic.width(), p.width);
    EXPECT_EQ(pic.height(), p.height);
  }
}

TEST(PicturesOutsideTheSheets, NoTwoAreTheSameBytes) {
  std::map<std::string, std::string> seen;  // bytes -> the first file that had them
  for (const NamedPicture& p : kPictures) {
    const std::string bytes = bytesOf(assetsDir() + p.file);
    const auto [it, fresh] = seen.emplace(bytes, p.file);
    EXPECT_TRUE(fresh) << p.file << " has the very bytes of " << it->second;
  }
}

TEST(PicturesOutsideTheSheets, JpgNamesHoldOpaquePictures) {
  for (const NamedPicture& p : kPictures) {
    const std::string name = p.file;
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".jpg") != 0) continue;
    SCOPED_TRACE(name + ": the loader reads these by their content, and a JPEG has no see-through parts");
    const Pixels pic = built(name);
    ASSERT_TRUE(pic.loaded());
    int clear = 0;
    for (int y = 0; y < pic.height(); ++y)
      for (int x = 0; x < pic.width(); ++x) clear += pic.alpha(x, y) < 255;
    EXPECT_EQ(clear, 0) << "see-through pixels";
  }
}

// ---- Smooth edges. The game filters what it scales and turns: the slanted and curved edges of a
// picture with see-through parts are antialiased, and the clear pixels beside its edges carry their
// colour (tests/support/Edges.hpp).

TEST(PicturesOutsideTheSheets, EdgeChecksTellAStaircaseAndABlackBorderFromASmoothEdge) {
  constexpr int kSize = 40;
  constexpr double kRadius = 14;
  constexpr std::uint32_t kRed = 0xFF0000u;
  Pixels hard(kSize, kSize), smooth(kSize, kSize), square(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const double d = std::hypot(x + 0.5 - kSize / 2.0, y + 0.5 - kSize / 2.0);
      const auto cover =
          static_cast<std::uint32_t>(std::lround(std::clamp(kRadius + 0.5 - d, 0.0, 1.0) * 255));
      hard.at(x, y) = d < kRadius ? 0xFF000000u | kRed : 0;
      smooth.at(x, y) = cover << 24 | kRed;
      square.at(x, y) = x >= 8 && x < 30 && y >= 5 && y < 20 ? 0xFF000000u | kRed : kRed;
    }
  const auto read = [](const Pixels& p) { return [&p](int x, int y) { return p.at(x, y); }; };
  const edges::Outline staircase = edges::outline(0, 0, kSize, kSize, read(hard));
  EXPECT_GT(staircase.slanted, 20);
  EXPECT_EQ(staircase.partial, 0) << "drawn without antialiasing";
  EXPECT_GT(edges::unbled(0, 0, kSize, kSize, read(hard)), 20) << "a black clear border";
  const edges::Outline antialiased = edges::outline(0, 0, kSize, kSize, read(smooth));
  EXPECT_GE(antialiased.partial, edges::kSmooth * antialiased.slanted);
  EXPECT_EQ(edges::unbled(0, 0, kSize, kSize, read(smooth)), 0);
  EXPECT_EQ(edges::outline(0, 0, kSize, kSize, read(square)).slanted, 0)
      << "a rectangle on whole pixels has only straight edges";
}

TEST(PicturesOutsideTheSheets, EdgesArePartlyTransparentWhereTheySlantAndBledIntoTheirClearBorder) {
  int seeThrough = 0;
  for (const NamedPicture& p : kPictures) {
    SCOPED_TRACE(p.file);
    const Pixels pic = built(p.file);
    if (!pic.loaded()) continue;  // reported above
    bool clear = false;
    for (int y = 0; y < pic.height() && !clear; ++y)
      for (int x = 0; x < pic.width() && !clear; ++x) clear = pic.alpha(x, y) == 0;
    if (!clear) continue;
    ++seeThrough;
    const auto argb = [&](int x, int y) { return pic.at(x, y); };
    const edges::Outline o = edges::outline(0, 0, pic.width(), pic.height(), argb);
    EXPECT_GE(o.partial, edges::kSmooth * o.slanted - 2)
        << o.partial << " of " << o.slanted << " pixels of slanted or curved edges are partly transparent";
    EXPECT_EQ(edges::unbled(0, 0, pic.width(), pic.height(), argb), 0)
        << "clear pixels beside an edge in another colour than the edge's";
  }
  EXPECT_GT(seeThrough, 30) << "the pictures with see-through parts";
}

// ---- Seamless planes. The game lays a plane's copies edge to edge, so its last column stands next
// to its first. Across that seam the picture must change no more than it does between most of its
// own neighbouring columns; a shape cut at one edge and not continued at the other changes it much
// more than that. (So a plane keeps its own upright edges, a tile's joint, off the seam.)

double columnChange(const Pixels& p, int a, int b) {
  double sum = 0;
  for (int y = 0; y < p.height(); ++y) {
    const std::uint32_t u = p.at(a, y), v = p.at(b, y);
    for (int shift : {24, 16, 8, 0})
      sum += std::abs(static_cast<int>((u >> shift) & 0xFF) - static_cast<int>((v >> shift) & 0xFF));
  }
  return sum;
}

/// True when the seam changes the picture no more than 95 in 100 of its neighbouring column pairs do.
bool seamless(const Pixels& p) {
  std::vector<double> inside;
  for (int x = 0; x + 1 < p.width(); ++x) inside.push_back(columnChange(p, x, x + 1));
  std::sort(inside.begin(), inside.end());
  const double usual = inside[inside.size() * 95 / 100];
  return columnChange(p, p.width() - 1, 0) <= usual;
}

TEST(PicturesOutsideTheSheets, SeamCheckTellsACutShapeFromARepeatedOne) {
  Pixels cut(100, 40), repeated(100, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x) {
      const bool band = y >= 10 && y < 30;
      cut.at(x, y) = band && x < 60 ? 0xFF2050A0u : 0x00000000u;  // a bar that stops short of the edge
      repeated.at(x, y) = band && (x < 20 || x >= 70) ? 0xFF2050A0u : 0x00000000u;  // one going round
    }
  EXPECT_FALSE(seamless(cut));
  EXPECT_TRUE(seamless(repeated));
}

struct Plane {
  const char* file;
  const char* why;
};
constexpr Plane kPlanes[] = {
    {"scrolls/texturaPapel_peque.jpg", "the sky of every scene would show a stripe every 1024 px"},
    {"scrolls/scroll_nivel_1_1.png", "the far shore's hills and houses would break off"},
    {"scrolls/scroll_nivel_1_2.png", "the water and the quay's courses would jump"},
    {"scrolls/scroll_nivel_5_1.png", "the yard's fence and the path's edge would jump"},
    {"scrolls/scroll_nivel_8_1.png", "the rocket's sea would show a seam in its swell"},
    {"scrolls/fondo_frontal_1.png", "the hidden ground plane"},
    {"scrolls/scroll_nivel_2_1.png", "the pond's bank would break off"},
    {"scrolls/scroll_nivel_2_2.png", "the pond's water would jump"},
    {"scrolls/scroll_nivel_3_1.png", "the far fields would break off"},
    {"scrolls/scroll_nivel_3_2.png", "the near fields' hedges would be cut"},
    {"scrolls/scroll_nivel_7_1.png", "the beach's shore line would jump"},
    {"scrolls/scroll_nivel_7_2.png", "the sand's footprints would be cut"},
    {"scrolls/scroll_nivel_9_1.png", "the corridor's tiles would jump"},
};

TEST(PicturesOutsideTheSheets, ScrollPlanesRepeatWithoutASeam) {
  for (const Plane& p : kPlanes) {
    SCOPED_TRACE(std::string(p.file) + ": " + p.why);
    const Pixels pic = built(p.file);
    ASSERT_TRUE(pic.loaded());
    EXPECT_TRUE(seamless(pic)) << "the last column does not run on into the first";
  }
}

// ---- The newspaper frame lies over the whole scene: clear over the play area, a torn strip of
// paper just inside the screen's edge, solid outside the screen where it hides what waits there. The
// minigames' frame also brings its paper down over the screen's top strip, where the interface's
// counters stand, above the first plane's top at y 32.

struct Newspaper {
  const char* file;
  int screenX, screenY;  ///< where the screen's corner falls in the picture
  int solidTop;          ///< the screen rows above this are paper all across
  int windowTop;         ///< the window's top edge on the screen; the torn edge lies above it
};
constexpr Newspaper kNewspapers[] = {
    {"scrolls/fondo_periodico.png", 95, 45, 34, 41},
    {"fondo_periodico.png", 100, 50, 0, 10},
};

TEST(PicturesOutsideTheSheets, NewspaperFramesLeaveThePlayAreaClearAndHideTheOverhang) {
  constexpr int kScreenW = 960, kScreenH = 640, kBand = 10;
  for (const Newspaper& n : kNewspapers) {
    SCOPED_TRACE(n.file);
    const Pixels pic = built(n.file);
    ASSERT_TRUE(pic.loaded());
    int windowInk = 0, overhangHoles = 0, mastheadHoles = 0;
    int bandOpaque[4] = {}, bandAll[4] = {};  // top, right, bottom, left strips inside the screen
    for (int y = 0; y < pic.height(); ++y)
      for (int x = 0; x < pic.width(); ++x) {
        const int sx = x - n.screenX, sy = y - n.screenY;
        const bool onScreen = sx >= 0 && sy >= 0 && sx < kScreenW && sy < kScreenH;
        const bool inWindow =
            sx >= kBand && sy >= n.windowTop && sx < kScreenW - kBand && sy < kScreenH - kBand;
        if (inWindow) {
          windowInk += pic.alpha(x, y) != 0;
        } else if (!onScreen) {
          overhangHoles += pic.alpha(x, y) != 255;
        } else if (sy < n.solidTop) {
          mastheadHoles += pic.alpha(x, y) != 255;
        } else {
          const int side = sy < n.windowTop ? 0 : sx >= kScreenW - kBand ? 1 : sy >= kScreenH - kBand ? 2 : 3;
          ++bandAll[side];
          bandOpaque[side] += pic.alpha(x, y) == 255;
        }
      }
    EXPECT_EQ(windowInk, 0) << "something drawn over the play area";
    EXPECT_EQ(overhangHoles, 0) << "gaps outside the screen would let waiting enemies show";
    EXPECT_EQ(mastheadHoles, 0) << "the stage's black would show behind the interface's counters";
    for (int side = 0; side < 4; ++side) {
      SCOPED_TRACE("edge " + std::to_string(side) + " (top, right, bottom, left)");
      const double share = double(bandOpaque[side]) / bandAll[side];
      EXPECT_GT(share, 0.3) << "no torn paper edge shows on screen";
      EXPECT_LT(share, 1.0) << "a straight edge, not a torn one";
    }
  }
}

// ---- Gauge masks. The display centres a mask on its sprite's frame and moves it by the offset;
// a fill pixel shows as much as the mask pixel over it lets through, nothing outside the mask.

double shownThrough(const Pixels& mask, int frameW, int frameH, int x, int y, int dx, int dy) {
  const int u = x - (frameW / 2 - mask.width() / 2 + dx), v = y - (frameH / 2 - mask.height() / 2 + dy);
  if (u < 0 || v < 0 || u >= mask.width() || v >= mask.height()) return 0;
  return mask.shows(u, v);
}

TEST(PicturesOutsideTheSheets, MasksAreOnlyWhiteAndBlackWithABlackBorder) {
  for (const char* file :
       {"interfaz/gasolina_2_mask.png", "interfaz/gasolina_mask.png", "interfaz/contador_mask.png"}) {
    SCOPED_TRACE(file);
    const Pixels m = built(file);
    ASSERT_TRUE(m.loaded());
    int grey = 0, whiteOnBorder = 0;
    for (int y = 0; y < m.height(); ++y)
      for (int x = 0; x < m.width(); ++x) {
        const std::uint32_t q = m.at(x, y);
        const bool white = q == 0xFFFFFFFFu, black = (q & 0x00FFFFFFu) == 0 || (q >> 24) == 0;
        grey += !white && !black;
        const bool border = x < 3 || y < 3 || x >= m.width() - 3 || y >= m.height() - 3;
        whiteOnBorder += border && white;
      }
    EXPECT_EQ(grey, 0) << "a mask pixel neither white nor black would half show the fill";
    EXPECT_EQ(whiteOnBorder, 0) << "a mask needs 3 px of black all round";
  }
}

struct FuelCase {
  const char* why;
  int offset;
  int firstShownColumn, lastShownColumn;  ///< of the fill's columns 79 to 156; -1 when none shows
};
constexpr FuelCase kFuelCases[] = {
    {"a full tank shows the whole fill", 0, 79, 156},
    {"a half tank keeps the fill's left half: the tank empties from its right end", -40, 79, 117},
    {"one step short of empty still shows the fill's first column", -78, 79, 79},
    {"an empty tank shows nothing: the window's right edge has left the fill", -80, -1, -1},
};

TEST(PicturesOutsideTheSheets, FuelMasksEmptyTheTankFromItsRightEnd) {
  constexpr int kFillX = 79, kFillY = 14, kFillW = 78, kFillH = 22;  // the fill inside the 200 x 50 gauge
  for (const char* file : {"interfaz/gasolina_2_mask.png", "interfaz/gasolina_mask.png"}) {
    const Pixels m = built(file);
    ASSERT_TRUE(m.loaded()) << file;
    for (const FuelCase& f : kFuelCases) {
      SCOPED_TRACE(std::string(file) + ": " + f.why);
      int first = -1, last = -1, partial = 0;
      for (int x = kFillX; x < kFillX + kFillW; ++x) {
        int shownRows = 0;
        for (int y = kFillY; y < kFillY + kFillH; ++y)
          shownRows += shownThrough(m, 200, 50, x, y, f.offset, 0) == 1.0;
        if (shownRows == kFillH) {
          if (first < 0) first = x;
          last = x;
        } else if (shownRows != 0) {
          ++partial;
        }
      }
      EXPECT_EQ(partial, 0) << "a column of the fill half shown";
      EXPECT_EQ(first, f.firstShownColumn);
      EXPECT_EQ(last, f.lastShownColumn);
    }
  }
}

TEST(PicturesOutsideTheSheets, PowerMaskEmptiesItsCellAQuarterAStep) {
  const auto get = sheets::fBuscarModuloHoja("sprites_nivel_6_cohete");
  ASSERT_NE(get, nullptr);
  sheets::CuadroHoja fill;
  for (const sheets::CuadroHoja& f : get().frames)
    if (f.name == "potencia2.png") fill = f;
  ASSERT_EQ(fill.name, "potencia2.png");
  const Pixels m = built("interfaz/contador_mask.png");
  ASSERT_TRUE(m.loaded());
  EXPECT_EQ(m.width(), fill.spriteSourceSize.width) << "the mask is as big as the fill's frame";
  EXPECT_EQ(m.height(), fill.spriteSourceSize.height) << "the mask is as big as the fill's frame";
  constexpr int kStep = 33, kSteps = 4;  // the cell empties in four steps of 33 px
  const sheets::Rect& r = fill.spriteColorRect;
  for (int step = 0; step <= kSteps; ++step) {
    SCOPED_TRACE("offset " + std::to_string(step * kStep) + ": " + std::to_string(step) + " quarter(s) gone");
    int wrong = 0;
    for (int y = r.y; y < r.y + kStep * kSteps; ++y)
      for (int x = r.x; x < r.x + r.width; ++x) {
        const bool shouldShow = y >= r.y + step * kStep;
        const double shown =
            shownThrough(m, fill.spriteSourceSize.width, fill.spriteSourceSize.height, x, y, 0, step * kStep);
        wrong += shouldShow ? shown != 1.0 : shown != 0.0;
      }
    EXPECT_EQ(wrong, 0) << "fill pixels shown where the cell is spent, or hidden where it is not";
  }
}

// ---- Places the screens keep for their own parts: clear (nothing drawn) on the transparent
// pictures, the plain light-grey ground on the menu grounds (a screen point (x, y) of those lies at
// (x + 95, y + 40)).

enum class Keep { Clear, Ground };
struct KeptPlace {
  const char* why;
  const char* file;
  int x, y, w, h;
  Keep keep;
};
constexpr int kMx = 95, kMy = 40;
constexpr KeptPlace kKept[] = {
    {"the loading dots would sit on the word", "fondos/cargando.png", 370, 0, 110, 160, Keep::Clear},
    {"the ground plane would show", "scrolls/fondo_frontal_1.png", 0, 0, 1024, 64, Keep::Clear},
    {"the far shore would hide the paper sky above it", "scrolls/scroll_nivel_1_1.png", 0, 0, 1024, 8,
     Keep::Clear},
    {"the yard would hide the sky once the wall has passed", "scrolls/scroll_nivel_5_1.png", 0, 0, 1024, 16,
     Keep::Clear},
    // The figures' text boxes stand a quarter of their height below their rows (page y 40 to 258); the
    // total, 2.2 times as large and turned, reaches from about x 205 for six digits.
    {"the results' figures would run over drawing", "popup/PopUp_Puntuacion.png", 271, 30, 429, 230,
     Keep::Clear},
    {"the tilted total would run over drawing", "popup/PopUp_Puntuacion.png", 205, 240, 495, 160,
     Keep::Clear},
    {"the game-over button's corner", "popup/gameover.png", 540, 340, 240, 60, Keep::Clear},
    {"the intro's button corner", "popup/PopUp_1_N13579.png", 540, 356, 240, 44, Keep::Clear},
    {"the intro's button corner", "popup/PopUp_2_N13579.png", 540, 356, 240, 44, Keep::Clear},
    {"the intro's button corner", "popup/PopUp_1_N6.png", 540, 356, 240, 44, Keep::Clear},
    {"the intro's button corner", "popup/PopUp_2_N6.png", 540, 356, 240, 44, Keep::Clear},
    {"the back button lies over the credits' right part", "fondos/creditos_1.png", 650, 0, 170, 600,
     Keep::Clear},
    {"the back button lies over the credits' right part", "fondos/creditos_2.png", 650, 0, 170, 600,
     Keep::Clear},
    {"the back button lies over the credits' right part", "fondos/creditos_3.png", 650, 0, 170, 600,
     Keep::Clear},
    {"the help screen writes its first line there", "fondo_ayuda.png", 0, 0, 405, 100, Keep::Clear},
    {"the hidden credits corner stays plain", "FondoOpciones.jpg", 820 + kMx, 520 + kMy, 170, 160,
     Keep::Ground},
};

TEST(PicturesOutsideTheSheets, PlacesKeptForTheScreensPartsStayClear) {
  constexpr std::uint32_t kGround = 0xFFE6E6E6u;  // the light grey (230, 230, 230)
  for (const KeptPlace& k : kKept) {
    SCOPED_TRACE(std::string(k.file) + ": " + k.why);
    const Pixels pic = built(k.file);
    ASSERT_TRUE(pic.loaded());
    int drawn = 0;
    for (int y = k.y; y < std::min(k.y + k.h, pic.height()); ++y)
      for (int x = k.x; x < std::min(k.x + k.w, pic.width()); ++x)
        drawn += k.keep == Keep::Clear ? pic.alpha(x, y) != 0 : pic.at(x, y) != kGround;
    EXPECT_EQ(drawn, 0) << "pixels drawn in the kept place";
  }
}

/// Ink, as the menus draw their labels, plates and rules: strongly coloured or dark. Paper, the
/// grounds' pale shapes and the shadows are not.
bool ink(std::uint32_t argb) {
  const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return std::max({r, g, b}) - std::min({r, g, b}) > 60 || r + g + b < 3 * 140;
}

/// Counts the ink of `pic` inside the box, given in screen coordinates (the grounds' top-left at
/// (-95, -40)).
int inkIn(const Pixels& pic, double x0, double y0, double x1, double y1) {
  int n = 0;
  for (int y = std::max(0, int(y0) + kMy); y <= std::min(pic.height() - 1, int(y1) + kMy); ++y)
    for (int x = std::max(0, int(x0) + kMx); x <= std::min(pic.width() - 1, int(x1) + kMx); ++x)
      n += ink(pic.at(x, y));
  return n;
}

/// The box of a picture's drawn pixels inside (x, y, w, h) of it; empty when nothing is drawn.
struct Box {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};
Box drawnBox(const Pixels& pic, int x, int y, int w, int h) {
  Box b;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (pic.alpha(x + i, y + j) != 0) {
        b.x0 = std::min(b.x0, i), b.y0 = std::min(b.y0, j);
        b.x1 = std::max(b.x1, i), b.y1 = std::max(b.y1, j);
      }
  return b;
}

/// The menus' plates are frames of the buttons' sheet placed by their centre; a plate may be smaller
/// than its frame, and around the plate itself the ground stays free of ink, so that it reads alone.
struct PlatePlace {
  const char* ground;
  const char* frame;
  double cx, cy;  ///< the frame's centre on the screen
};
constexpr PlatePlace kPlates[] = {
    {"MenuPrincipal.jpg", "Jugar.png", 790, 118},
    {"MenuPrincipal.jpg", "opciones.png", 770, 260},
    {"MenuPrincipal.jpg", "puntuaciones.png", 700, 380},
    {"FondoOpciones.jpg", "BotonMenu.png", 840, 55},
    {"FondoOpciones.jpg", "OVibracionOn.png", 213, 255},
    {"FondoOpciones.jpg", "ODificil.png", 295, 390},
    {"FondoOpciones.jpg", "OMusicaOn.png", 766, 307},
    {"FondoOpciones.jpg", "OSonidoOn.png", 506, 575},
    {"FondoPuntuaciones.jpg", "BotonMenu.png", 840, 55},
    {"FondoPuntuaciones.jpg", "PBorrar_02.png", 635, 553},
};

/// Where a plate's drawing lies on the screen, by its ground.
struct PlateBox {
  std::string ground, what;
  double x0, y0, x1, y1;
};

std::vector<PlateBox> plateBoxes() {
  std::vector<PlateBox> boxes;
  const auto get = sheets::fBuscarModuloHoja("botones");
  const Pixels sheet = built("botones.png");
  if (!get || !sheet.loaded()) return boxes;
  const auto frames = get().frames;
  for (const PlatePlace& p : kPlates) {
    const auto f =
        std::find_if(frames.begin(), frames.end(), [&](const auto& c) { return c.name == p.frame; });
    if (f == frames.end()) continue;
    const sheets::Rect& t = f->textureRect;
    const Box b = drawnBox(sheet, t.x, t.y, t.width, t.height);
    const double left = p.cx - f->spriteSourceSize.width / 2.0 + f->spriteColorRect.x;
    const double top = p.cy - f->spriteSourceSize.height / 2.0 + f->spriteColorRect.y;
    boxes.push_back({p.ground, p.frame, left + b.x0, top + b.y0, left + b.x1, top + b.y1});
  }
  // The purchase stamp (breathing to 1.05 about its centre) and the share button (at 0.65 about its
  // centre, which stands at half its own size).
  struct Picture {
    const char* file;
    double cx, cy, scale;
  };
  for (const Picture& p :
       {Picture{"sello_compra.png", 350, 390, 1.05}, Picture{"fondos/facebook.png", 110, 45, 0.65}}) {
    const Pixels pic = built(p.file);
    const Box b = drawnBox(pic, 0, 0, pic.width(), pic.height());
    const auto x = [&](double v) { return p.cx + (v - pic.width() / 2.0) * p.scale; };
    const auto y = [&](double v) { return p.cy + (v - pic.height() / 2.0) * p.scale; };
    boxes.push_back({"MenuPrincipal.jpg", p.file, x(b.x0), y(b.y0), x(b.x1), y(b.y1)});
  }
  return boxes;
}

TEST(PicturesOutsideTheSheets, MenuGroundsLeaveEachPlateOnAQuietPlaceApartFromTheOthers) {
  constexpr int kRing = 4;  // px around a plate that the ground keeps free of ink
  constexpr int kGap = 12;  // px between two plates
  const std::vector<PlateBox> boxes = plateBoxes();
  ASSERT_EQ(boxes.size(), std::size(kPlates) + 2) << "a plate is missing or draws nothing";
  for (const PlateBox& b : boxes) {
    SCOPED_TRACE(b.ground + ": " + b.what);
    const Pixels ground = built(b.ground);
    ASSERT_TRUE(ground.loaded());
    EXPECT_EQ(inkIn(ground, b.x0 - kRing, b.y0 - kRing, b.x1 + kRing, b.y1 + kRing), 0)
        << "ink under the plate or against its edge";
    for (const PlateBox& o : boxes) {
      if (&o == &b || o.ground != b.ground) continue;
      const bool apart =
          o.x0 >= b.x1 + kGap || b.x0 >= o.x1 + kGap || o.y0 >= b.y1 + kGap || b.y0 >= o.y1 + kGap;
      EXPECT_TRUE(apart) << "crowds " << o.what;
    }
  }
}

/// The records screen writes each figure from its point, turned -15 degrees about the top-left corner
/// of its text, moved 10 px left (the total 14) and 2 down for each digit past the first: the box of
/// the widest figure a record holds (six digits, 144 x 41 at the body face's 35 px; the total seven,
/// 217 x 53 at 45 px) shows no ink of the ground (the labels, the table's rules, the tab).
struct FigurePlace {
  const char* why;
  double x, y, step, w, h;
  int digits;
};
constexpr FigurePlace kFigures[] = {
    {"card 1's record", 270, 110, 10, 144, 41, 6}, {"card 2's record", 297, 195, 10, 144, 41, 6},
    {"card 3's record", 150, 350, 10, 144, 41, 6}, {"card 4's record", 177, 430, 10, 144, 41, 6},
    {"card 5's record", 360, 295, 10, 144, 41, 6}, {"card 6's record", 387, 375, 10, 144, 41, 6},
    {"card 7's record", 580, 235, 10, 144, 41, 6}, {"card 8's record", 607, 320, 10, 144, 41, 6},
    {"card 9's record", 800, 180, 10, 144, 41, 6}, {"card 10's record", 827, 260, 10, 144, 41, 6},
    {"the total", 590, 444, 14, 217, 53, 7},
};

TEST(PicturesOutsideTheSheets, RecordsGroundKeepsEachFiguresBoxFreeOfInk) {
  const Pixels pic = built("FondoPuntuaciones.jpg");
  ASSERT_TRUE(pic.loaded());
  const double c = std::cos(15 * M_PI / 180), s = std::sin(15 * M_PI / 180);
  for (const FigurePlace& f : kFigures) {
    SCOPED_TRACE(f.why);
    // The text's top-left corner on the screen; the text runs along (c, -s) and down along (s, c).
    const double ox = f.x - (f.digits - 1) * f.step, oy = f.y + (f.digits - 1) * 2 + f.h / 4;
    int drawn = 0;
    for (double v = -2; v <= f.h + 2; v += 0.5)
      for (double u = -2; u <= f.w + 2; u += 0.5) {
        const int x = int(std::lround(ox + u * c + v * s)) + kMx,
                  y = int(std::lround(oy - u * s + v * c)) + kMy;
        drawn += ink(pic.at(x, y));
      }
    EXPECT_EQ(drawn, 0) << "ink where the figure goes";
  }
}

/// The interface writes the lives and the coins with their right end 15 px short of their icon's
/// centre; each icon keeps 5 px more clear, so that no count touches its icon.
TEST(PicturesOutsideTheSheets, InterfaceIconsKeepClearOfTheirCounts) {
  const auto get = sheets::fBuscarModuloHoja("sprites_varios");
  ASSERT_TRUE(get);
  const Pixels sheet = built("sprites/sprites_varios.png");
  ASSERT_TRUE(sheet.loaded());
  for (const char* name : {"diu_cabeza.png", "diu_moneda.png"}) {
    SCOPED_TRACE(name);
    const auto& frames = get().frames;
    const auto f = std::find_if(frames.begin(), frames.end(), [&](const auto& c) { return c.name == name; });
    ASSERT_NE(f, frames.end());
    const double clear = f->spriteSourceSize.width / 2.0 - 15 + 5;
    int near = 0, drawn = 0;
    for (int y = 0; y < f->textureRect.height; ++y)
      for (int x = 0; x < f->textureRect.width; ++x) {
        const bool ink = sheet.alpha(f->textureRect.x + x, f->textureRect.y + y) != 0;
        drawn += ink;
        near += ink && f->spriteColorRect.x + x < clear;
      }
    EXPECT_GT(drawn, 100) << "the icon draws nothing";
    EXPECT_EQ(near, 0) << "the icon reaches within 5 px of its count";
  }
}

TEST(PicturesOutsideTheSheets, PanelCardIsSolidInsideItsBorder) {
  const Pixels card = built("popup/Fondo_PopUps.png");
  ASSERT_TRUE(card.loaded());
  int holes = 0;
  for (int y = 30; y < card.height() - 40; ++y)
    for (int x = 30; x < card.width() - 40; ++x) holes += card.alpha(x, y) != 255;
  EXPECT_EQ(holes, 0) << "the scene would show through the panel";
}

// ---- The generator itself.

std::string runTool(const std::string& args) {
  const std::string tool = std::string(BRUVELO_BINARY_DIR) + "/tools/bruvelo-assets";
  return "ASAN_OPTIONS=detect_leaks=0 \"" + tool + "\" " + args + " > /dev/null 2>&1";
}

TEST(PicturesOutsideTheSheets, TwoRunsOfTheGeneratorGiveTheSameBytes) {
  std::string base = (fs::temp_directory_path() / "bruvelo-pictures-XXXXXX").string();
  ASSERT_NE(mkdtemp(base.data()), nullptr);
  for (const char* run : {"/a", "/b"}) {
    const std::string command = runTool("--out \"" + base + run + "\"");
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  for (const NamedPicture& p : kPictures) {
    SCOPED_TRACE(p.file);
    const std::string first = bytesOf(base + "/a/" + p.file);
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(first == bytesOf(base + "/b/" + p.file)) << "the two runs differ";
  }
  std::error_code ec;
  fs::remove_all(base, ec);
}

TEST(PicturesOutsideTheSheets, ContactSheetShowsTheBuiltPictures) {
  std::string base = (fs::temp_directory_path() / "bruvelo-contact-XXXXXX").string();
  ASSERT_NE(mkdtemp(base.data()), nullptr);
  const std::string sheet = base + "/contact-sheet.png";
  const std::string command = runTool("--out \"" + assetsDir() + "\" --contact-sheet \"" + sheet + "\"");
  ASSERT_EQ(std::system(command.c_str()), 0) << command << ": a picture missing or the sheet unwritten";
  const Pixels pic(sheet);
  EXPECT_TRUE(pic.loaded());
  EXPECT_GT(pic.width(), 1000);
  std::error_code ec;
  fs::remove_all(base, ec);
}

}  // namespace
