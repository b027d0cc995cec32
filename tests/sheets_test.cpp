// The sheet catalogue: every descriptor against the descriptor rules, the frames the art fixes, the
// positions the registry and the screens address, the packing and the lookup by module name.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/Catalogo.hpp"
#include "sheets/Empaquetado.hpp"

namespace sheets {
namespace {

// An unknown module gives a recorded failure and an empty record, so the caller can go on without
// calling a null pointer. The check is an EXPECT because gtest's ASSERT macros can only be used in
// functions returning void.
DatosHoja fHoja(std::string_view modulo) {
  const auto getSpriteSheetData = fBuscarModuloHoja(modulo);
  EXPECT_NE(getSpriteSheetData, nullptr) << "no module " << modulo;
  return getSpriteSheetData ? getSpriteSheetData() : DatosHoja{};
}

/// The frame at `posicion` (from 1) of a module's sheet; a blank frame, and a failure, past its end.
CuadroHoja fCuadro(std::string_view modulo, std::size_t posicion) {
  const auto hoja = fHoja(modulo);
  // Position 0 must be caught as well: the index is unsigned, so 0 - 1 would wrap to a huge
  // number.
  if (posicion < 1 || posicion > hoja.frames.size()) {
    ADD_FAILURE() << modulo << " has no position " << posicion;
    return {};
  }
  return hoja.frames[posicion - 1];
}

// The rectangle an untrimmed frame has as its colour rect; a frame whose colour rect differs from
// it counts as trimmed.
Rect fCajaEntera(Size s) {
  return {0, 0, s.width, s.height};
}

// Touching the edge still counts as inside: x 2 with width 10 fits a box 12 wide, since 2 + 10 is
// not more than 12.
bool fDentro(const Rect& r, Size caja) {
  return r.x >= 0 && r.y >= 0 && r.x + r.width <= caja.width && r.y + r.height <= caja.height;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one covering x
// 0 to 10 and one starting at x 10 are apart.
bool fSeSolapan(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The gap between two rectangles that do not overlap: the larger of the horizontal and vertical ones.
int fHueco(const Rect& a, const Rect& b) {
  // On each axis one of the two differences is the gap and the other is negative. With a at x 2,
  // 40 wide, and b at x 43, 20 wide, this is max(43 - 42, 2 - 63) = 1. An axis on which they share
  // ground gives a negative number, so the larger axis decides; two frames are far enough apart if
  // either axis separates them.
  const int dx = std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
  const int dy = std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
  return std::max(dx, dy);
}

// --- every descriptor of the catalogue -------------------------------------------------------------

struct ReglaCuadro {
  // The text tells what is wrong when the rule is broken, while the function returns true when it
  // is kept. Plain function pointers are enough because the lambdas capture nothing, which also
  // lets the table be constexpr.
  const char* why;
  bool (*holds)(const CuadroHoja&, Size imagen);
};
constexpr ReglaCuadro kReglas[] = {
    {"the trimmed flag disagrees with the colour rect",
     [](const CuadroHoja& c, Size) {
       // Works in both directions: a full frame marked as trimmed fails just as a cut frame that
       // is not marked. A colour rect of 210 x 48 in a box of 210 x 50 must therefore carry the
       // flag, though it starts at 0, 0.
       return c.spriteTrimmed == (c.spriteColorRect != fCajaEntera(c.spriteSourceSize));
     }},
    {"the kept content is empty",
     [](const CuadroHoja& c, Size) { return c.spriteColorRect.width > 0 && c.spriteColorRect.height > 0; }},
    {"the colour rect leaves the logical box",
     [](const CuadroHoja& c, Size) { return fDentro(c.spriteColorRect, c.spriteSourceSize); }},
    {"the texture rect differs in size from the colour rect",
     [](const CuadroHoja& c, Size) {
       // Only the sizes are tied together. The colour rect's position lies in the logical box and
       // the texture rect's in the image, so these differ freely.
       return c.textureRect.width == c.spriteColorRect.width &&
              c.textureRect.height == c.spriteColorRect.height;
     }},
    {"the texture rect leaves the generated image",
     [](const CuadroHoja& c, Size imagen) { return fDentro(c.textureRect, imagen); }},
    {"the frame is stored rotated", [](const CuadroHoja& c, Size) { return !c.textureRotated; }},
    {"the frame has no name", [](const CuadroHoja& c, Size) { return !c.name.empty(); }},
};

TEST(SheetsCatalogue, EveryFrameKeepsTheDescriptorRules) {
  for (const auto& modulo : fModulosHoja()) {
    SCOPED_TRACE(modulo.name);
    const auto hoja = modulo.getSpriteSheetData();
    // The size is worked out from the sheet's own texture rectangles, so it follows the frames and
    // needs no separate figure in the descriptor.
    const auto imagen = fTamanoImagen(hoja);
    ASSERT_FALSE(hoja.frames.empty());
    std::set<std::string> nombres;
    for (std::size_t i = 0; i < hoja.frames.size(); ++i) {
      const auto& c = hoja.frames[i];
      SCOPED_TRACE("position " + std::to_string(i + 1) + " \"" + c.name + "\"");
      for (const auto& regla : kReglas) EXPECT_TRUE(regla.holds(c, imagen)) << regla.why;
      // The set is made anew for each sheet, so two sheets may use the same name but one sheet may
      // not.
      EXPECT_TRUE(nombres.insert(c.name).second) << "a name repeated within its sheet";
      // Starting below i checks each pair once. Only overlap is refused here, not a narrow gap,
      // because frames with a fixed place may stand closer than the padding: in "sprites_cohete"
      // the first ends at y 39 and the second starts at y 40.
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(fSeSolapan(c.textureRect, hoja.frames[j].textureRect))
            << "overlaps the texture rect of position " << j + 1;
      }
    }
  }
}

TEST(SheetsCatalogue, ImagesStayWithinTheMaximumWidth) {
  for (const auto& modulo : fModulosHoja()) {
    SCOPED_TRACE(modulo.name);
    const auto imagen = fTamanoImagen(modulo.getSpriteSheetData());
    EXPECT_LE(imagen.width, kAnchoMaximo);
    // The packer limits the width and lets the height grow, so the height gets a looser bound of
    // its own.
    EXPECT_LE(imagen.height, 2 * kAnchoMaximo);
  }
}

TEST(SheetsCatalogue, EveryCallBuildsANewRecordThatTheCallerOwns) {
  for (const auto& modulo : fModulosHoja()) {
    SCOPED_TRACE(modulo.name);
    // Kept non-const to be altered below. The second record is built before the changes and stays
    // untouched, so it can serve as the reference for the third call.
    auto primera = modulo.getSpriteSheetData();
    const auto segunda = modulo.getSpriteSheetData();
    EXPECT_EQ(primera, segunda) << "two calls disagree";
    primera.frames.front().name += "x";
    primera.frames.front().textureRect.x += 1;
    // Name, position and count are all changed, so records sharing storage at any of these levels
    // would show it. This relies on each sheet having at least one frame, as front() and
    // pop_back() are undefined on an empty vector.
    primera.frames.pop_back();
    EXPECT_EQ(modulo.getSpriteSheetData(), segunda) << "altering one record changed the next";
  }
}

// --- counts and positions --------------------------------------------------------------------------

struct CasoCuenta {
  // With almenos false the count is exact and an extra frame fails as well; with true it is a
  // lower bound, so 9 also accepts 10. Use the bound only where callers need frames up to a
  // position and the end of the sheet is open.
  const char* modulo;
  std::size_t frames;
  bool almenos;  ///< the sheet holds at least `frames`
};
constexpr CasoCuenta kCuentas[] = {
    {"botones", 24, false},
    {"sprites_abejas", 6, false},
    {"sprites_agua_basuras", 4, false},
    {"sprites_agua_pulpo", 3, false},
    {"sprites_arena", 3, false},
    {"sprites_avion_papel", 4, false},
    {"sprites_cohete", 2, false},
    {"sprites_disparos", 9, true},
    {"sprites_efectos", 14, false},
    {"sprites_enemigos", 1, false},
    {"sprites_explosion", 23, false},
    {"sprites_flautista", 12, false},
    {"sprites_helicoptero", 9, true},
    {"sprites_islas", 6, false},
    {"sprites_moneda", 5, false},
    {"sprites_motor", 3, false},
    {"sprites_nivel_10_bruvelo", 22, false},
    {"sprites_nivel_10_obstaculos_decorativos", 9, true},
    {"sprites_nivel_1_bruvelo", 30, false},
    {"sprites_nivel_1_obstaculos_decorativos", 9, false},
    {"sprites_nivel_1_suelo", 3, false},
    {"sprites_nivel_3_bruvelo", 9, true},
    {"sprites_nivel_3_obstaculos_decorativos", 15, false},
    {"sprites_nivel_4_notas", 9, true},
    {"sprites_nivel_4_obstaculos_decorativos", 31, true},  // "ventana4" shows frame 31
    {"sprites_nivel_5_bruvelo", 30, false},
    {"sprites_nivel_5_obstaculos_decorativos", 29, false},
    {"sprites_nivel_6_bruvelo", 9, false},
    {"sprites_nivel_6_bruvelo_explosion", 1, false},
    {"sprites_nivel_6_cohete", 58, true},  // "separador" shows frame 58
    {"sprites_nivel_7_bruvelo", 28, false},
    {"sprites_nivel_7_obstaculos_decorativos", 9, true},
    {"sprites_nivel_9_bruvelo", 26, false},
    {"sprites_nivel_9_obstaculos_decorativos", 22, false},
    {"sprites_notas", 19, false},
    {"sprites_nubes", 6, false},
    {"sprites_obstaculos", 8, false},
    {"sprites_patos", 18, false},
    {"sprites_patos_grandes", 12, false},
    {"sprites_pescador", 1, false},
    {"sprites_pez", 5, false},
    {"sprites_policia", 19, false},
    {"sprites_pulpo", 19, false},
    {"sprites_robot", 15, false},
    {"sprites_salpicadura", 14, false},
    {"sprites_salpicadura_grande", 14, false},
    {"sprites_separador", 1, false},
    {"sprites_sombra_dura", 6, false},
    {"sprites_sombra_suave", 10, false},
    {"sprites_terodaptilo", 7, false},
    {"sprites_vaca_burro", 6, false},
    {"sprites_varios", 13, false},
    {"sprites_vusquel", 1, false},
};

TEST(SheetsCatalogue, EverySheetHoldsTheFramesItsCallersAddress) {
  // Collects the names that have a row, for the check in the other direction after the loop.
  std::set<std::string_view> contados;
  for (const auto& c : kCuentas) {
    SCOPED_TRACE(c.modulo);
    contados.insert(c.modulo);
    // For a module that does not exist this is 0, so a misspelled row fails twice: once in the
    // lookup and once on the count.
    const auto n = fHoja(c.modulo).frames.size();
    if (c.almenos) {
      EXPECT_GE(n, c.frames);
    } else {
      EXPECT_EQ(n, c.frames);
    }
  }
  // Without this a module added to the catalogue but not to the table would go unnoticed. Every
  // new sheet needs a row in kCuentas.
  for (const auto& modulo : fModulosHoja()) EXPECT_TRUE(contados.contains(modulo.name)) << modulo.name;
}

// The position counts from 1, as in fCuadro, and why describes what has gone wrong if the row
// fails.
struct CasoNombre {
  const char* why;
  const char* modulo;
  std::size_t posicion;
  const char* name;
};
// Several rows pin plain byte order: capitals come before small letters, so "Ofacil.png" stands at
// 13 while "opciones.png" comes near the end at 23, and "1" comes before "_", so "x_tiempo1.png"
// precedes "x_tiempo_1.png". The ñ is spelled as two hex escapes. The letter after them is an o,
// which is no hex digit, so the escape ends there; a digit or a letter from a to f would be
// swallowed into it.
constexpr CasoNombre kNombres[] = {
    {"an order that ignores case moves Ofacil.png", "botones", 13, "Ofacil.png"},
    {"an order that ignores case moves opciones.png before the Z names", "botones", 23, "opciones.png"},
    {"an order that ignores case moves puntuaciones.png", "botones", 24, "puntuaciones.png"},
    {"the first coin lost its leading blank", "sprites_moneda", 1, " moneda0001.png"},
    {"a coin of the span lost its leading blank", "sprites_moneda", 5, " moneda0005.png"},
    {"the ñ is not stored as its two UTF-8 bytes", "sprites_nivel_1_bruvelo", 3,
     "bruvelo_choca_tama\xC3\xB1o0001.png"},
    {"a span lost the ñ of its prefix", "sprites_nivel_7_bruvelo", 4,
     "bruvelo_choca_tama\xC3\xB1oN070003.png"},
    {"parentheses were dropped from a name", "sprites_nivel_5_bruvelo", 8,
     "bruvelo_correN05(210x210)0003.png"},
    {"a span does not count up in four digits", "sprites_explosion", 9, "humo0006.png"},
    {"the second smoke does not follow the first", "sprites_explosion", 10, "humo20001.png"},
    {"the last span of the explosions is cut short", "sprites_explosion", 23, "humo_bruvelo_dispara0008.png"},
    {"a one-digit span is padded", "sprites_nivel_7_bruvelo", 27, "bruvelo_salta3.png"},
    {"x_tiempo1 does not stand before x_tiempo_1", "sprites_efectos", 5, "x_tiempo1.png"},
    {"x_tiempo_1 does not follow x_tiempo1", "sprites_efectos", 6, "x_tiempo_1.png"},
    {"the .jpg extension was changed", "sprites_obstaculos", 1, "check.jpg"},
    {"the beach ground lost its leading blank", "sprites_nivel_7_obstaculos_decorativos", 1, " suelo5.png"},
    {"the window sequences show frames named otherwise", "sprites_nivel_5_obstaculos_decorativos", 27,
     "ventana_carcel.png"},
    {"the newspaper does not end the hero sheet of set 10", "sprites_nivel_10_bruvelo", 22, "periodico.png"},
};

TEST(SheetsCatalogue, FramesStandAtTheirPositions) {
  for (const auto& c : kNombres) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(fCuadro(c.modulo, c.posicion).name, c.name);
  }
}

// --- what the art fixes ----------------------------------------------------------------------------

struct CasoCompleto {
  const char* why;
  const char* modulo;
  std::size_t posicion;
  // For the first bee frame the kept 98 x 114 pixels start at 11, 6 in a box of 128 x 128, which
  // leaves 19 columns cut at the right and 8 rows at the bottom. The two fuel gauge frames share a
  // box of 200 x 50, and it is their offsets in that box, not their places in the image, that line
  // them up.
  CuadroHoja cuadro;  ///< name, colour rect, texture rect, logical size, trimmed, rotated
};
// clang-format off
const CasoCompleto kCompletos[] = {
    {"the menu button moved", "botones", 1,
     {"BotonMenu.png", {0, 0, 246, 113}, {2, 472, 246, 113}, {246, 113}, false, false}},
    {"the first bee frame moved", "sprites_abejas", 1,
     {"abejas0001.png", {11, 6, 98, 114}, {2, 362, 98, 114}, {128, 128}, true, false}},
    {"the first coin moved", "sprites_moneda", 1,
     {" moneda0001.png", {8, 7, 52, 54}, {42, 1, 52, 54}, {64, 64}, true, false}},
    {"the waterside hero's first crash frame moved", "sprites_nivel_1_bruvelo", 3,
     {"bruvelo_choca_tama\xC3\xB1o0001.png", {0, 17, 230, 146}, {632, 2, 230, 146}, {230, 170}, true, false}},
    {"the small island lost its bottom-only trim", "sprites_islas", 1,
     {"isla1.png", {0, 0, 210, 48}, {2, 2, 210, 48}, {210, 50}, true, false}},
    {"the prison hero's first fall frame moved", "sprites_nivel_5_bruvelo", 1,
     {"bruvelo_cae1.png", {24, 19, 164, 188}, {136, 525, 164, 188}, {210, 210}, true, false}},
    {"the fuel gauge's outline moved", "sprites_cohete", 1,
     {"cohete_vida.png", {1, 5, 198, 38}, {1, 1, 198, 38}, {200, 50}, true, false}},
    {"the fuel gauge's fill no longer lines up with its outline", "sprites_cohete", 2,
     {"cohete_vida1.png", {79, 14, 78, 22}, {1, 40, 78, 22}, {200, 50}, true, false}},
    {"the note cut at the top only moved", "sprites_notas", 5,
     {"blanca3.png", {0, 2, 69, 72}, {2, 199, 69, 72}, {69, 74}, true, false}},
    {"the set 7 hero's first crash frame moved", "sprites_nivel_7_bruvelo", 2,
     {"bruvelo_choca_tama\xC3\xB1oN070001.png", {16, 18, 152, 146}, {302, 548, 152, 146}, {190, 170},
      true, false}},
    {"the stretcher lost its bottom-only trim", "sprites_nivel_9_obstaculos_decorativos", 1,
     {"camilla.png", {0, 0, 167, 190}, {187, 219, 167, 190}, {167, 196}, true, false}},
    {"the first counter head moved", "sprites_disparos", 1,
     {"cabecitas0001.png", {0, 9, 48, 28}, {968, 200, 48, 28}, {50, 50}, true, false}},
};
// clang-format on

TEST(SheetsCatalogue, FramesGivenInFullAreKeptExactly) {
  for (const auto& c : kCompletos) {
    SCOPED_TRACE(c.why);
    // Compares the whole record, so the place in the image is fixed along with the name, the box
    // and the flags. A change to the packing that moves one of these frames fails here.
    EXPECT_EQ(fCuadro(c.modulo, c.posicion), c.cuadro);
  }
}

// For frames whose box and kept content are known but whose place in the image is free. The packer
// may move them without touching this table.
struct CasoContenido {
  const char* why;
  const char* modulo;
  std::size_t posicion;
  Size caja;
  Rect contenido;
};
// clang-format off
constexpr CasoContenido kContenidos[] = {
    {"the small explosion is no small content in a large box", "sprites_explosion", 2,
     {300, 300}, {108, 111, 80, 92}},
    {"the large explosion's box differs from the small one's", "sprites_explosion", 3,
     {300, 300}, {0, 0, 300, 300}},
    {"a pterodactyl frame cut at right and bottom lost its cut", "sprites_terodaptilo", 2,
     {140, 122}, {0, 0, 120, 102}},
    {"the chair lost its bottom-only trim", "sprites_nivel_9_obstaculos_decorativos", 19,
     {88, 138}, {0, 0, 88, 106}},
};
// clang-format on

TEST(SheetsCatalogue, KeptContentGivenByTheArtIsKept) {
  // The cut can be read from the two sizes: the chair keeps 106 of its 138 rows, so 32 are missing
  // at the bottom, and the pterodactyl loses 20 columns and 20 rows.
  for (const auto& c : kContenidos) {
    SCOPED_TRACE(c.why);
    const auto cuadro = fCuadro(c.modulo, c.posicion);
    EXPECT_EQ(cuadro.spriteSourceSize, c.caja);
    EXPECT_EQ(cuadro.spriteColorRect, c.contenido);
  }
}

// --- what the scenes rely on -----------------------------------------------------------------------

TEST(SheetsCatalogue, RunFramesKeepTheBoxTheRunnerPlacesTheHeroBy) {
  for (const char* modulo : {"sprites_nivel_1_bruvelo", "sprites_nivel_5_bruvelo"}) {
    SCOPED_TRACE(modulo);
    // Positions 6 to 25 are 20 frames, all with the same box in both sheets. The trim inside the
    // box may differ from frame to frame; a different box would shift the hero in the middle of a
    // run.
    for (std::size_t p = 6; p <= 25; ++p)
      EXPECT_EQ(fCuadro(modulo, p).spriteSourceSize, (Size{210, 210})) << p;
  }
}

// Starting at 3, the twelfth step of 30 gives 363 and the thirteenth 393, so 393 is also the first
// reading at or above 385. The frame must then be at least 393 + 28 = 421 high; a shorter one
// would stop the arrow before the good window's top is passed.
TEST(SheetsCatalogue, AngleGaugeLetsTheArrowReachTheGoodWindowAndATooSteepReading) {
  // The arrow's largest reading is the gauge's height less 28; rising from 3 by 30 a frame it must
  // reach the good window's top (385) and the too-steep reading 393.
  EXPECT_GE(fCuadro("sprites_nivel_6_cohete", 34).spriteSourceSize.height - 28, 393);
}

// --- the lookup by module name ---------------------------------------------------------------------

TEST(SheetsCatalogue, ListsEveryModuleOnceAndFindsEachByItsName) {
  const auto modulos = fModulosHoja();
  // A fixed number, equal to the rows in kCuentas. Adding or removing a sheet means changing both.
  EXPECT_EQ(modulos.size(), 53u);
  std::set<std::string_view> vistos;
  for (const auto& modulo : modulos) {
    SCOPED_TRACE(modulo.name);
    EXPECT_TRUE(vistos.insert(modulo.name).second) << "listed twice";
    EXPECT_TRUE(modulo.name == "botones" || modulo.name.starts_with("sprites_"));
    // Compares the builder functions themselves and not the records they make, so a name that
    // leads to another sheet's builder is caught even if the two sheets were alike.
    EXPECT_EQ(fBuscarModuloHoja(modulo.name), modulo.getSpriteSheetData);
  }
}

TEST(SheetsCatalogue, AnUnknownNameGivesNothing) {
  struct Caso {
    const char* why;
    const char* name;
  };
  // The name must match exactly: letter case and blanks count, and a prefix is not enough. The
  // empty name and "zzz" fall before the first and after the last entry, where a search in an
  // ordered list could run off its ends.
  constexpr Caso kCasos[] = {
      {"an empty name", ""},
      {"the bare prefix", "sprites_"},
      {"a name in another case", "Botones"},
      {"the image's name", "botones.png"},
      {"the image's path", "sprites/sprites_abejas"},
      {"a trailing blank", "sprites_abejas "},
      {"a registry key instead of a module", "pterodaptilo"},
      {"a sheet spelled as its key", "sprites_pterodaptilo"},
      {"past the last name", "zzz"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(fBuscarModuloHoja(c.name), nullptr);
  }
}

// --- the packing -----------------------------------------------------------------------------------

TEST(SheetsPacking, SpansCountUpWithTheirDigits) {
  // fSerie takes the prefix, the first and last number, both included, the size, the trim mode
  // and, if not four, the number of digits. The digits are a minimum width: with one digit, 9 to
  // 10 gives "n9.png" and "n10.png".
  struct Caso {
    const char* why;
    TramoHoja tramo;
    std::vector<std::string> names;
  };
  const Caso kCasos[] = {
      {"four digits from 1",
       fSerie("humo", 1, 3, {1, 1}, kEntero),
       {"humo0001.png", "humo0002.png", "humo0003.png"}},
      {"a span starting past 1", fSerie("tero", 3, 4, {1, 1}, kEntero), {"tero0003.png", "tero0004.png"}},
      {"one digit", fSerie("x_tiempo_", 1, 2, {1, 1}, kEntero, 1), {"x_tiempo_1.png", "x_tiempo_2.png"}},
      {"a counter wider than its digits is not cut",
       fSerie("n", 9, 10, {1, 1}, kEntero, 1),
       {"n9.png", "n10.png"}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    std::vector<std::string> names;
    // Only the names are compared; the size of 1 x 1 is a filler.
    for (const auto& fila : c.tramo.filas) names.push_back(fila.name);
    EXPECT_EQ(names, c.names);
  }
}

TEST(SheetsPacking, TrimmedContentLiesStrictlyInsideItsBox) {
  struct Caso {
    const char* why;
    Size caja;
  };
  // Boxes at the extremes, where a cut in proportion or by a fixed margin goes wrong: it may take
  // everything from a small box or round to nothing. In a box 1 px wide the column has to stay, so
  // the cut must come from the height.
  constexpr Caso kCasos[] = {
      {"a flat box keeps no height", {30, 10}},   {"a tiny box loses all its content", {13, 13}},
      {"a 2 x 2 box is not trimmed", {2, 2}},     {"a 1 px column is not trimmed", {1, 5}},
      {"a 1 px row is not trimmed", {5, 1}},      {"a wide box leaves its box", {603, 68}},
      {"a large box is not trimmed", {480, 400}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    const Rect r = fContenidoRecortado(c.caja);
    EXPECT_GT(r.width, 0);
    EXPECT_GT(r.height, 0);
    EXPECT_TRUE(fDentro(r, c.caja));
    // Content equal to the full box would contradict the trimmed flag, so even the 2 x 2 box must
    // lose something, and yet keep at least 1 px each way.
    EXPECT_NE(r, fCajaEntera(c.caja));
  }
}

TEST(SheetsPacking, PackedRectanglesKeepThePaddingAroundFixedOnes) {
  struct Caso {
    const char* why;
    TablaHoja tabla;
  };
  // The third row shows the narrowest miss. The first packed place starts at x 2 and is 40 wide,
  // ending at 42, and the fixed rectangle starts at 43. That leaves 1 px where the padding asks
  // for 2, so the packer has to choose another place although nothing overlaps. The fourth row
  // does the same downwards.
  const Caso kCasos[] = {
      {"a fixed rectangle in the packer's first place",
       {{"fijo.png", {50, 50}, kEntero, Rect{0, 0, 50, 50}, Rect{2, 2, 50, 50}},
        fSerie("a", 1, 12, {40, 60}, kEntero)}},
      {"a fixed rectangle across the first rows",
       {fSerie("a", 1, 30, {64, 64}, kRecortado),
        {"fijo.png", {400, 30}, kEntero, Rect{0, 0, 400, 30}, Rect{10, 40, 400, 30}}}},
      {"a fixed rectangle 1 px short of the padding beside a packed place",
       {{"fijo.png", {20, 20}, kEntero, Rect{0, 0, 20, 20}, Rect{43, 2, 20, 20}},
        fSerie("a", 1, 4, {40, 40}, kEntero)}},
      {"a fixed rectangle 1 px short of the padding below a packed row",
       {{"fijo.png", {20, 20}, kEntero, Rect{0, 0, 20, 20}, Rect{300, 43, 20, 20}},
        fSerie("a", 1, 40, {40, 40}, kEntero)}},
      {"a fixed rectangle far out to the right",
       {{"fijo.png", {50, 50}, kRecortado, Rect{0, 9, 48, 28}, Rect{968, 200, 48, 28}},
        fSerie("b", 1, 6, {256, 256}, kRecortado)}},
      {"frames wider than a square row",
       {fSerie("c", 1, 3, {603, 68}, kRecortado), fSerie("d", 1, 9, {18, 18}, kEntero)}},
      {"many frames", {fSerie("e", 1, 200, {100, 100}, kEntero)}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    // One entry for each row of the table, in table order, telling whether its place was given. It
    // is matched to the packed frames by index, which works because packing keeps the table's
    // order.
    std::vector<bool> fijo;
    for (const auto& tramo : c.tabla) {
      for (const auto& fila : tramo.filas) fijo.push_back(fila.textureRect.has_value());
    }
    const auto hoja = fEmpaquetarHoja(c.tabla);
    // Has to stop the test on a mismatch, since the loops below use one index for both lists.
    ASSERT_EQ(hoja.frames.size(), fijo.size());
    const auto imagen = fTamanoImagen(hoja);
    EXPECT_LE(imagen.width, kAnchoMaximo);
    for (std::size_t i = 0; i < hoja.frames.size(); ++i) {
      const Rect& r = hoja.frames[i].textureRect;
      // Only frames the packer placed owe the margin at the left and top. A fixed one stays where
      // the table put it, even 1 px or less from the edge.
      if (!fijo[i]) {
        EXPECT_GE(r.x, kRelleno) << i;
        EXPECT_GE(r.y, kRelleno) << i;
      }
      // This holds for fixed frames as well: the image grows to leave the padding at the right and
      // bottom of whatever reaches furthest.
      EXPECT_LE(r.x + r.width + kRelleno, imagen.width) << i;
      EXPECT_LE(r.y + r.height + kRelleno, imagen.height) << i;
      for (std::size_t j = 0; j < i; ++j) {
        // The gap between two fixed frames is given by the table, not chosen by the packer, so it
        // is not judged. A fixed and a packed frame are compared, because the packer must keep
        // clear of the fixed one.
        if (fijo[i] && fijo[j]) continue;
        // Asked before the gap, because fHueco is meant for rectangles that do not overlap; an
        // overlap is then reported as such and not merely as a bad distance.
        EXPECT_FALSE(fSeSolapan(r, hoja.frames[j].textureRect)) << i << " and " << j;
        EXPECT_GE(fHueco(r, hoja.frames[j].textureRect), kRelleno) << i << " and " << j;
      }
    }
  }
}

TEST(SheetsPacking, KeepsTheTableOrderAndGivesTheSameResultEveryTime) {
  // Listed with the flattest frame first, so the order of the table and the packing order by
  // height differ and cannot be confused.
  const TablaHoja tabla = {
      {"bajo.png", {100, 10}, kEntero},
      {"alto.png", {10, 100}, kEntero},
      fSerie("medio", 1, 3, {50, 50}, kRecortado),
  };
  const auto hoja = fEmpaquetarHoja(tabla);
  // The two single rows and the series of three give five frames, so the series takes indexes 2 to
  // 4.
  ASSERT_EQ(hoja.frames.size(), 5u);
  EXPECT_EQ(hoja.frames[0].name, "bajo.png");  // packed after the taller frames, listed first
  EXPECT_EQ(hoja.frames[1].name, "alto.png");
  EXPECT_EQ(hoja.frames[4].name, "medio0003.png");
  // Packing the same table again must give an equal record. The full tables in this file depend on
  // that, as they fix exact places in the image.
  EXPECT_EQ(fEmpaquetarHoja(tabla), hoja);
}

TEST(SheetsPacking, ImageSizeIsTheSmallestHoldingEveryRectangleAndThePadding) {
  struct Caso {
    const char* why;
    std::vector<Rect> rects;
    Size tamano;
  };
  // The size is the furthest right and bottom edge plus the padding of 2. In the third row the
  // width comes from 14 + 5 + 2 = 21 and the height from 2 + 30 + 2 = 34. In the last it is 1 +
  // 198 + 2 = 201 by 40 + 22 + 2 = 64, so the margin at the top and left is not assumed to be 2.
  // With no frames no padding is added and the result is 0 x 0.
  const Caso kCasos[] = {
      {"no frames", {}, {0, 0}},
      {"one frame", {{2, 2, 10, 20}}, {14, 24}},
      {"the right and bottom edges come from different frames", {{2, 2, 10, 10}, {14, 2, 5, 30}}, {21, 34}},
      {"a frame fixed 1 px from the top", {{1, 1, 198, 38}, {1, 40, 78, 22}}, {201, 64}},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.why);
    DatosHoja hoja;
    // Builds untrimmed frames whose box and colour rect just repeat the size; the expected figures
    // follow from the texture rects alone.
    for (const auto& r : c.rects)
      hoja.frames.push_back({"f.png", {0, 0, r.width, r.height}, r, {r.width, r.height}});
    EXPECT_EQ(fTamanoImagen(hoja), c.tamano);
  }
}

}  // namespace
}  // namespace sheets
