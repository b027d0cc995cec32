// The sprite registry and its keys: every key against the sheet catalogue, the fields the scenes read,
// loading and releasing, the two sets whose sequences reach past their declared frames, and one
// screenshot of a few sets playing over the generated sheet pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Globals.hpp"
#include "core/cGraficos.hpp"
#include "platform/runtime/Engine.hpp"
#include "sheets/Catalogo.hpp"
#include "tests/support/FrameworkRig.hpp"
#include "tests/support/TestRig.hpp"

namespace core {
namespace {

using testing_rig::TestRig;

// Scans the table for an exact match, length and case included, and returns the address of the row
// itself, so the table has to outlive the call. Null means that no row has the key, and callers
// test for that before they read the row when the key might be absent.
const ClaveSprite* fFila(std::string_view clave) {
  for (const auto& c : fTablaClaves())
    if (c.clave == clave) return &c;
  return nullptr;
}

/// The frame count of a module's sheet; 0 when the catalogue has no such module.
int fCuadrosHoja(std::string_view modulo) {
  // The lookup gives something callable that tests false for an unknown module. It has to be
  // tested before it is called, and the call is what yields the sheet data.
  const auto getSpriteSheetData = sheets::fBuscarModuloHoja(modulo);
  return getSpriteSheetData ? static_cast<int>(getSpriteSheetData().frames.size()) : 0;
}

/// The last sheet position a row's sequences show.
int fUltimoCuadro(const ClaveSprite& fila) {
  // Positions count from 1, so a sequence ends at first + count - 1: one that starts at 53 with 5
  // frames ends at 57. A row without sequences gives 0, which passes any upper bound.
  int ultimo = 0;
  for (const auto& s : fila.secuencias) ultimo = std::max(ultimo, s.first + s.count - 1);
  return ultimo;
}

// --- the table ------------------------------------------------------------------------------------

constexpr std::string_view kClavesEnOrden[] = {
    "bruvelo1",
    "obstaculos1",
    "suelo1",
    "bruvelo3",
    "obstaculos3",
    "bruvelo4",
    "notas",
    "obstaculos4",
    "bruvelo5",
    "obstaculos5",
    "bruvelo6_1",
    "bruvelo6_2",
    "bruvelo6_muerte",
    "bruvelo7",
    "obstaculos7",
    "bruvelo8",
    "bruvelo9",
    "obstaculos9",
    "bruvelo10",
    "obstaculos10",
    "motor",
    "cohete",
    "bruvelo2",
    "separador",
    "pez",
    "pescador",
    "patos",
    "abejas",
    "patos_grande",
    "pterodaptilo",
    "flautista",
    "vaca_burro",
    "policia",
    "robot",
    "pulpo",
    "pulpo_agua",
    "islas",
    "agua_basura",
    "arena",
    "salpicadura",
    "salpicadura_grande",
    "periodico",
    "moneda",
    "nubes",
    "sombra_dura",
    "sombra_blanda",
    "explosion",
    "avion",
    "varios",
};

// These fifteen also stand in the ordered list above. The 49 keys less these 15 leave the 34
// loading keys that later tests count on, so filling one of them means changing this list and
// those totals together.
constexpr std::string_view kClavesVacias[] = {
    "bruvelo3", "bruvelo4",     "notas",       "bruvelo7",  "obstaculos7",
    "bruvelo8", "bruvelo9",     "obstaculos9", "bruvelo10", "obstaculos10",
    "bruvelo2", "patos_grande", "flautista",   "robot",     "arena",
};

TEST(RegistryKeys, TheFortyNineKeysStandInTheRegistrysOrder) {
  std::vector<std::string_view> claves;
  for (const auto& c : fTablaClaves()) claves.push_back(c.clave);
  // Comparing whole vectors catches a missing, extra, repeated or moved key in a single check. It
  // also keeps keys unique, which the first-match lookup in fFila depends on.
  EXPECT_EQ(claves, std::vector<std::string_view>(std::begin(kClavesEnOrden), std::end(kClavesEnOrden)));
}

TEST(RegistryKeys, FifteenKeysAreEmptyAndTheOthersEachFillTheirOwnField) {
  const std::set<std::string_view> vacias(std::begin(kClavesVacias), std::end(kClavesVacias));
  std::set<std::string_view> campos;
  for (const auto& c : fTablaClaves()) {
    SCOPED_TRACE(std::string(c.clave));
    // An empty key must be blank in each part of its row. The continue keeps its blank field name
    // out of campos, where a second blank would count as a duplicate.
    if (vacias.count(c.clave)) {
      EXPECT_TRUE(c.modulo.empty()) << "an empty key names a sheet";
      EXPECT_TRUE(c.campo.empty()) << "an empty key names a field";
      EXPECT_EQ(c.frames, 0);
      EXPECT_TRUE(c.secuencias.empty());
      continue;
    }
    EXPECT_FALSE(c.modulo.empty()) << "a loading key names no sheet";
    // insert() reports false in second when the name is already there, so two keys that write to
    // the same field fail here instead of one silently replacing the other's set.
    EXPECT_TRUE(campos.insert(c.campo).second) << "two keys fill " << c.campo;
    EXPECT_FALSE(c.secuencias.empty());
  }
  EXPECT_EQ(campos.size(), 34u);
}

// The two sets declared shorter than their sequences reach; any other row must stay inside its set.
struct SetCorto {
  // Printed through SCOPED_TRACE when a check fails, so the text describes the mistake that the
  // row would reveal, not the expected state. The other row types here use their why in the same
  // way.
  const char* why;
  std::string_view clave;
  // declarados is the frame count in the key's row, and ultimo the highest sheet position that its
  // sequences reach. The gap between them is the overrun being recorded.
  int declarados, ultimo;
};
// In bruvelo6_1 the shore ripple covers 53 to 57 and so crosses the declared end at 55, while the
// divider at 58 lies wholly past it. In obstaculos4 a single window sits at 31, one past the
// declared 30.
constexpr SetCorto kSetsCortos[] = {
    {"the street props' last window is dropped or the set grows to 31", "obstaculos4", 30, 31},
    {"the rocket sheet's shore ripple and divider are dropped or the set grows to 58", "bruvelo6_1", 55, 58},
};

// Sequences are measured here against the sheet and not against the declared set, because two sets
// are declared shorter than their sequences reach. The stricter bound for the remaining rows is in
// the next test.
TEST(RegistryKeys, EverySequenceResolvesToFramesOfItsSheet) {
  for (const auto& c : fTablaClaves()) {
    if (c.modulo.empty()) continue;
    SCOPED_TRACE(std::string(c.clave));
    const int hoja = fCuadrosHoja(c.modulo);
    // With no frame count to compare against, the upper-bound checks below would fail for each
    // sequence and bury the real cause, so the row is reported once and skipped.
    if (hoja == 0) {
      ADD_FAILURE() << "the catalogue has no module " << c.modulo;
      continue;
    }
    EXPECT_GE(c.frames, 1);
    EXPECT_LE(c.frames, hoja) << "the set declares more frames than the sheet holds";
    std::set<std::string_view> nombres;
    for (const auto& s : c.secuencias) {
      SCOPED_TRACE(std::string(s.name));
      // Sequences are picked by name, through find() and prepare(), so a repeated name in one set
      // would make that choice ambiguous.
      EXPECT_TRUE(nombres.insert(s.name).second) << "a sequence name stands twice in one set";
      EXPECT_GE(s.first, 1);
      EXPECT_GE(s.count, 1);
      EXPECT_LE(s.first + s.count - 1, hoja) << "the sequence runs past the sheet";
      EXPECT_GT(s.time, 0);
      // Negative values are valid too: the expectations further down include -1 and -2 as well as
      // 0 to 3, so the range cannot simply start at zero.
      EXPECT_TRUE(s.loop >= -2 && s.loop <= 3) << "loop " << s.loop;
    }
  }
}

TEST(RegistryKeys, OnlyTwoSetsAreDeclaredShorterThanTheirSequences) {
  std::set<std::string_view> cortos;
  for (const auto& c : kSetsCortos) {
    SCOPED_TRACE(c.why);
    const ClaveSprite* fila = fFila(c.clave);
    if (!fila) {
      ADD_FAILURE() << "no row";
      continue;
    }
    // Pins the exact numbers, not just the fact of an overrun: raising the declared count to cover
    // the sequences fails here, and so does trimming the sequences to fit the count.
    EXPECT_EQ(fila->frames, c.declarados);
    EXPECT_EQ(fUltimoCuadro(*fila), c.ultimo);
    // The sheet must hold the overrunning positions, since the overrun is meant to show real
    // frames of the sheet.
    EXPECT_GE(fCuadrosHoja(fila->modulo), c.ultimo);
    cortos.insert(c.clave);
  }
  for (const auto& c : fTablaClaves()) {
    // The two rows checked above are exempt because they break this bound on purpose. A new
    // overrun in another row fails until it is entered in kSetsCortos.
    if (c.modulo.empty() || cortos.count(c.clave)) continue;
    EXPECT_LE(fUltimoCuadro(c), c.frames) << c.clave << ": a sequence reaches past the declared set";
  }
}

// Goes through the catalogue's list of module names, whereas the sequence test asks its lookup
// function, so a module has to be present by both routes.
TEST(RegistryKeys, EveryModuleIsAnEntryOfTheCatalogue) {
  std::set<std::string_view> catalogo;
  for (const auto& m : sheets::fModulosHoja()) catalogo.insert(m.name);
  for (const auto& c : fTablaClaves()) {
    if (c.modulo.empty()) continue;
    EXPECT_TRUE(catalogo.count(c.modulo)) << c.clave << " loads " << c.modulo << ", which no module is";
    EXPECT_TRUE(c.modulo.starts_with("sprites_")) << c.clave << " loads a sheet outside the sprites folder";
  }
}

TEST(RegistryKeys, BothHeroSheetsShareTheElevenSequences) {
  const ClaveSprite* uno = fFila("bruvelo1");
  const ClaveSprite* cinco = fFila("bruvelo5");
  // An assertion rather than an expectation, because both pointers are dereferenced next. The size
  // assertions that follow serve the same end: they keep the shared index i within both lists.
  ASSERT_TRUE(uno && cinco);
  ASSERT_EQ(uno->secuencias.size(), 11u);
  ASSERT_EQ(cinco->secuencias.size(), uno->secuencias.size());
  for (std::size_t i = 0; i < uno->secuencias.size(); ++i) {
    // Pairs are taken by index, so the two heroes must agree on the order of their sequences as
    // well as on the values. A sequence added to one sheet has to be added to the other at the
    // same place.
    const auto &a = uno->secuencias[i], &b = cinco->secuencias[i];
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.first, b.first) << a.name;
    EXPECT_EQ(a.count, b.count) << a.name;
    EXPECT_EQ(a.time, b.time) << a.name;
    EXPECT_EQ(a.loop, b.loop) << a.name;
  }
}

// --- loading --------------------------------------------------------------------------------------

/// A registry over the generated sheet pictures, reached as the game reaches it.
class RegistryLoad : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the rig is already up when the registry is
  // built. What the registry logs while being built is therefore in the rig's log before a test
  // body starts.
  RegistryLoad() { graficos = cGraficos::nuevo(); }

  // Tests take this count before and after an action to show that the action logged nothing,
  // without depending on the lines already there.
  std::size_t lineasLog() const { return rig.log().size(); }

  /// Releases whatever a previous row loaded, loads `clave` alone and gives the set of `campo`
  /// (nothing, and a failure, when the field stays absent).
  platform::SetPtr fSoloClave(const std::string& clave, const std::string& campo) {
    // The release comes first because it installs a new table. The field has to be read through
    // graficos->sprites after that, as a table handle taken earlier would still show the previous
    // row's sets.
    graficos->fDescargarSprites();
    graficos->fCargarSprite(clave);
    platform::SetPtr set = (*graficos->sprites)[campo];
    if (!set) ADD_FAILURE() << clave << " leaves " << campo << " absent";
    return set;
  }

  // The order of these members matters: rig is a reference into marco, so marco must be declared
  // before it. Destruction runs in reverse, which lets go of the registry before the rig it was
  // built on.
  framework_rig::Marco marco;
  TestRig& rig = marco.rig;
  std::shared_ptr<cGraficos> graficos;
};

// Key, field and module are stored separately because they may all differ: sombra_blanda fills
// sombraBlanda from sprites_sombra_suave. None of the three can be derived from another.
struct CampoLeido {
  const char* why;
  const char* clave;
  const char* campo;
  const char* modulo;
};
// There is one row for each of the 34 loading keys, so a new loading key needs a row here too. The
// table is written out by hand to check the registry against independent values.
constexpr CampoLeido kCamposLeidos[] = {
    {"the waterside hero is missing", "bruvelo1", "nivel_1_bruvelo", "sprites_nivel_1_bruvelo"},
    {"the prison hero is missing", "bruvelo5", "nivel_5_bruvelo", "sprites_nivel_5_bruvelo"},
    {"the launch props are missing", "bruvelo6_1", "nivel_6_cohete", "sprites_nivel_6_cohete"},
    {"the hero on his rocket is missing", "bruvelo6_2", "nivel_6_bruvelo", "sprites_nivel_6_bruvelo"},
    {"the burnt hero is missing", "bruvelo6_muerte", "nivel_6_bruvelo_explosion",
     "sprites_nivel_6_bruvelo_explosion"},
    {"the waterside props are missing", "obstaculos1", "nivel_1_obstaculos_decorativos",
     "sprites_nivel_1_obstaculos_decorativos"},
    {"the countryside props are missing", "obstaculos3", "nivel_3_obstaculos_decorativos",
     "sprites_nivel_3_obstaculos_decorativos"},
    {"the street props are missing", "obstaculos4", "nivel_4_obstaculos_decorativos",
     "sprites_nivel_4_obstaculos_decorativos"},
    {"the prison props are missing", "obstaculos5", "nivel_5_obstaculos_decorativos",
     "sprites_nivel_5_obstaculos_decorativos"},
    {"the ground stones are missing", "suelo1", "nivel_1_suelo", "sprites_nivel_1_suelo"},
    {"the jumping fish is missing", "pez", "pez", "sprites_pez"},
    {"the angler is missing", "pescador", "pescador", "sprites_pescador"},
    {"the octopus is missing", "pulpo", "pulpo", "sprites_pulpo"},
    {"the octopus's water takes the key's name", "pulpo_agua", "aguaPulpo", "sprites_agua_pulpo"},
    {"the floating rubbish takes the key's name", "agua_basura", "agua_basuras", "sprites_agua_basuras"},
    {"the splash takes the key's name", "salpicadura", "efecto_salpicadura", "sprites_salpicadura"},
    {"the big splash takes the key's name", "salpicadura_grande", "efecto_salpicadura_grande",
     "sprites_salpicadura_grande"},
    {"the soft shadow loads a sheet named after the key", "sombra_blanda", "sombraBlanda",
     "sprites_sombra_suave"},
    {"the hard shadow takes the key's name", "sombra_dura", "sombraDura", "sprites_sombra_dura"},
    {"the donkey and the cow are missing", "vaca_burro", "vaca_burro", "sprites_vaca_burro"},
    {"the policeman is missing", "policia", "policia", "sprites_policia"},
    {"the ducks are missing", "patos", "patos", "sprites_patos"},
    {"the paper plane takes the key's name", "avion", "avion_papel", "sprites_avion_papel"},
    {"the fuel gauge is missing", "cohete", "cohete", "sprites_cohete"},
    {"the engine gauge is missing", "motor", "motor", "sprites_motor"},
    {"the islands are missing", "islas", "islas", "sprites_islas"},
    {"the pterodactyl keeps the key's spelling", "pterodaptilo", "terodaptilo", "sprites_terodaptilo"},
    {"the interface pieces are missing", "varios", "varios", "sprites_varios"},
    {"the divider is missing", "separador", "separador", "sprites_separador"},
    {"the explosions take the key's name", "explosion", "explosiones", "sprites_explosion"},
    {"the bees are missing", "abejas", "abejas", "sprites_abejas"},
    {"the clouds are missing", "nubes", "nubes", "sprites_nubes"},
    {"the newspaper loads a sheet named after the key", "periodico", "periodico", "sprites_vusquel"},
    {"the coin is missing", "moneda", "moneda", "sprites_moneda"},
};

TEST_F(RegistryLoad, EveryFieldTheScenesReadIsFilledByItsKey) {
  for (const auto& c : kCamposLeidos) {
    SCOPED_TRACE(c.why);
    const platform::SetPtr set = fSoloClave(c.clave, c.campo);
    if (!set) continue;
    // The counts can be exact because fSoloClave releases the previous row first. Without that
    // release the second row would already find two sheets.
    EXPECT_EQ(graficos->sheets.size(), 1u);
    EXPECT_EQ(graficos->sprites->size(), 1u) << "the key fills more than its field";
    EXPECT_EQ(set->sheet(), graficos->sheets.back());
    EXPECT_EQ(set->first(), 1);
    // The set's length is compared with the declared count and not with the sheet's: for
    // obstaculos4 the set holds 30 frames while its sheet reaches at least position 31.
    EXPECT_EQ(set->count(), fFila(c.clave)->frames);

    // The sheet is the module's: its frames, by name and position.
    const auto hoja = sheets::fBuscarModuloHoja(c.modulo)();
    EXPECT_EQ(set->sheet()->frameCount(), static_cast<int>(hoja.frames.size()));
    // Sheet positions count from 1 and the module's list from 0, so position 1 pairs with
    // frames[0]. The loop is bounded by both lengths because the expectation above does not stop
    // the test when they differ.
    for (int p = 1; p <= set->sheet()->frameCount() && p <= static_cast<int>(hoja.frames.size()); ++p)
      EXPECT_EQ(set->sheet()->frame(p)->name, hoja.frames[p - 1].name) << "position " << p;
  }
  graficos->fDescargarSprites();
}

TEST_F(RegistryLoad, SequencesAreAddedInTheTablesOrder) {
  for (const auto& c : fTablaClaves()) {
    if (c.modulo.empty()) continue;
    SCOPED_TRACE(std::string(c.clave));
    const platform::SetPtr set = fSoloClave(std::string(c.clave), std::string(c.campo));
    if (!set) continue;
    EXPECT_EQ(set->sequences().size(), c.secuencias.size());
    // Bounded by the shorter list, so a size mismatch already reported above does not lead to a
    // read past the end of either one.
    for (std::size_t i = 0; i < c.secuencias.size() && i < set->sequences().size(); ++i)
      EXPECT_EQ(set->sequences()[i].name, c.secuencias[i].name);
  }
  graficos->fDescargarSprites();
}

struct SecuenciaVista {
  const char* why;
  const char* clave;
  const char* campo;
  const char* name;
  int first, count;
  // In milliseconds for the whole sequence, not for each frame: the hero's run shows twenty frames
  // within a time of 1.
  double time;
  // How the sequence repeats: 0 goes round without end, a positive number plays it that many
  // times, -1 goes there and back once, and -2 keeps bouncing. The feather's 2 thus means two
  // falls.
  int loop;
};
// The same sequence name may stand in several sets with other values: carrera is 6 to 25 for the
// hero but 1 to 19 for the policeman. That is why each row names its key and field. Names with ñ
// are matched as stored, so this text and the registry's must use the same encoding.
constexpr SecuenciaVista kSecuencias[] = {
    {"the hero's blink loses its ñ", "bruvelo1", "nivel_1_bruvelo", "caida_pestañeo_1", 3, 1, 200, 0},
    {"the hero's run is not twenty frames in 1 ms", "bruvelo5", "nivel_5_bruvelo", "carrera", 6, 20, 1, 0},
    {"the jump's top plays more than once", "bruvelo1", "nivel_1_bruvelo", "salto_arriba", 27, 2, 250, 1},
    {"the small explosion loses its ñ", "explosion", "explosiones", "explosion_pequeña", 2, 1, 1, 1},
    {"the star ends like any single frame", "explosion", "explosiones", "estrella", 1, 1, 1, 0},
    {"the small island loses its ñ", "islas", "islas", "isla_pequeña", 1, 1, 1, 1},
    {"the interface's fuel frame falls back to 1 ms", "varios", "varios", "gasolina", 2, 1, 100, 1},
    {"the interface's second counter falls back to 1 ms", "varios", "varios", "contador2", 13, 1, 100, 1},
    {"the interface's coin is the coin sheet's spin", "varios", "varios", "moneda", 4, 1, 100, 1},
    {"the hero leaving the rocket ends", "bruvelo6_2", "nivel_6_bruvelo", "bv_sin_cohete_salida", 2, 1, 1, 0},
    {"the launch ground ends", "bruvelo6_2", "nivel_6_bruvelo", "tierra", 9, 1, 1, 0},
    {"the short smoke takes the long smoke's time", "bruvelo6_1", "nivel_6_cohete", "humo_cohete_corto", 25,
     7, 10, 0},
    {"the fuse burns at another pace", "bruvelo6_1", "nivel_6_cohete", "mecha_entera", 35, 18, 2380, 1},
    {"the take-off sways forever", "bruvelo6_1", "nivel_6_cohete", "cohete_animacion", 3, 6, 200, -1},
    {"the glide stops bouncing", "bruvelo6_1", "nivel_6_cohete", "cohete_planeo", 3, 2, 500, -2},
    {"the shore ripple is cut to the declared set", "bruvelo6_1", "nivel_6_cohete", "onda_agua_orilla", 53, 5,
     950, 0},
    {"the octopus's whip never ends", "pulpo", "pulpo", "latigazo", 1, 18, 500, 1},
    {"the octopus's widest sway ends at once", "pulpo", "pulpo", "baiben4", 1, 7, 800, -1},
    {"the fish flaps other than three times", "pez", "pez", "pez_coleteo", 3, 3, 150, 3},
    {"the feather falls other than twice", "patos", "patos", "pluma", 16, 3, 150, 2},
    {"the slow duck flies other than the duck", "patos", "patos", "pato2_lento", 7, 6, 200, 0},
    {"the cow's knock starts on the standing cow", "vaca_burro", "vaca_burro", "vaca_golpe", 5, 2, 1500, -1},
    {"the policeman runs on the hero's frames", "policia", "policia", "carrera", 1, 19, 200, 0},
    {"the prison grass takes the waterside name", "obstaculos5", "nivel_5_obstaculos_decorativos",
     "hierbajo1-5", 15, 1, 1, 1},
    {"the soft shadow's pace is the hard one's", "sombra_blanda", "sombraBlanda", "sombra", 1, 10, 50, 0},
    {"the big splash names its sequence after its key", "salpicadura_grande", "efecto_salpicadura_grande",
     "salpicadura", 1, 14, 200, 1},
};

TEST_F(RegistryLoad, SequencesKeepTheirNamesFramesTimesAndLoops) {
  for (const auto& c : kSecuencias) {
    SCOPED_TRACE(c.why);
    const platform::SetPtr set = fSoloClave(c.clave, c.campo);
    // An absent set and an absent sequence both end as a null pointer and take the same failure
    // path. The sequence is read through a pointer obtained from the set, so set stays in scope
    // until the checks are done.
    const platform::Sequence* s = set ? set->find(c.name) : nullptr;
    if (!s) {
      ADD_FAILURE() << "no sequence " << c.name;
      continue;
    }
    EXPECT_EQ(s->first, c.first);
    EXPECT_EQ(s->count, c.count);
    EXPECT_EQ(s->time, c.time);
    EXPECT_EQ(s->loop, c.loop);
  }
  graficos->fDescargarSprites();
}

TEST_F(RegistryLoad, KeysWithoutASheetLoadNothing) {
  // Taken after the fixture has built the registry, so the line logged at that point is already
  // counted and does not disturb the comparison at the end.
  const std::size_t antes = lineasLog();
  for (const auto clave : kClavesVacias) {
    SCOPED_TRACE(std::string(clave));
    graficos->fCargarSprite(std::string(clave));
    EXPECT_TRUE(graficos->sheets.empty());
    EXPECT_TRUE(graficos->sprites->empty());
    // Releasing after each key keeps the rows independent, and it puts the release of an empty
    // registry under the same no-logging check.
    graficos->fDescargarSprites();
  }
  EXPECT_EQ(lineasLog(), antes);
}

// Fields the scenes read that no key fills: they stay absent whatever is loaded.
TEST_F(RegistryLoad, FieldsNoKeyFillsReadAsAbsent) {
  // Loads the whole table with no release in between. The fifteen empty keys add nothing, which
  // leaves 34 sheets and 34 fields out of 49 calls.
  for (const auto& c : fTablaClaves()) graficos->fCargarSprite(std::string(c.clave));
  EXPECT_EQ(graficos->sheets.size(), 34u);
  EXPECT_EQ(graficos->sprites->size(), 34u);
  // robot and arena are keys as well, but empty ones, so the fields of those names stay unfilled
  // even after their keys have been loaded.
  for (const char* campo :
       {"nivel_3_bruvelo", "nivel_4_bruvelo", "nivel_7_bruvelo", "nivel_9_bruvelo",
        "nivel_7_obstaculos_decorativos", "nivel_9_obstaculos_decorativos", "nivel_10_obstaculos_decorativos",
        "obstaculos", "helicoptero", "disparos", "patosGrandes", "robot", "arena"})
    EXPECT_FALSE((*graficos->sprites)[campo]) << campo << " is filled";
  graficos->fDescargarSprites();
}

struct ClaveAjena {
  const char* why;
  // A string_view and not a char pointer, so that the last row keeps its length of 6 with the NUL
  // included. Through a pointer it would shrink to "patos", a real key, and load the ducks.
  std::string_view clave;
};
constexpr ClaveAjena kClavesAjenas[] = {
    {"an empty key loads something", ""},
    {"the empty hero key of row 2 loads a hero", "bruvelo3"},
    {"an unknown key loads something", "bruvelo11"},
    {"keys are compared without case", "Patos"},
    {"keys are compared upper-cased", "PATOS"},
    {"a trailing blank is trimmed", "patos "},
    {"a leading blank is trimmed", " patos"},
    {"a key is matched by its prefix", "patos_"},
    {"a key's prefix matches it", "bruvelo"},
    {"a field name stands for its key", "efecto_salpicadura"},
    {"a module name stands for its key", "sprites_patos"},
    {"a key with an embedded NUL matches its head", std::string_view("patos\0", 6)},
};

TEST_F(RegistryLoad, AnEmptyOrUnknownKeyChangesNothing) {
  const std::size_t antes = lineasLog();
  for (const auto& c : kClavesAjenas) {
    SCOPED_TRACE(c.why);
    // A handle to the table as it was before the call. Comparing it afterwards shows that an
    // ignored key leaves the same table in place, not an equally empty new one.
    const auto tabla = graficos->sprites;
    graficos->fCargarSprite(std::string(c.clave));
    EXPECT_TRUE(graficos->sheets.empty());
    EXPECT_TRUE(graficos->sprites->empty());
    EXPECT_EQ(graficos->sprites, tabla) << "the table was replaced";
    // These reads must not create an entry: the table is normally not replaced between rows, and
    // the next row expects it to be empty again.
    EXPECT_FALSE((*graficos->sprites)["nivel_3_bruvelo"]) << "nivel_3_bruvelo is filled";
    EXPECT_FALSE((*graficos->sprites)["patos"]) << "patos is filled";
    if (!graficos->sheets.empty()) graficos->fDescargarSprites();  // keep the next row clean
  }
  EXPECT_EQ(lineasLog(), antes) << "ignoring a key logged a line";
}

TEST_F(RegistryLoad, LoadingAKeyTwiceKeepsBothSheetsAndOneReleaseFreesThem) {
  graficos->fCargarSprite("salpicadura");
  const platform::SetPtr primero = (*graficos->sprites)["efecto_salpicadura"];
  graficos->fCargarSprite("salpicadura");
  const platform::SetPtr segundo = (*graficos->sprites)["efecto_salpicadura"];

  // Stops the test here if the count is wrong, because both sheets are indexed below and both sets
  // dereferenced.
  ASSERT_EQ(graficos->sheets.size(), 2u);
  ASSERT_TRUE(primero && segundo);
  EXPECT_NE(primero, segundo);
  EXPECT_NE(graficos->sheets[0], graficos->sheets[1]);
  EXPECT_EQ(primero->sheet(), graficos->sheets[0]);
  // The later load wins the field, while the first sheet remains in the list. Loading a key again
  // therefore builds a second sheet instead of reusing the one already loaded.
  EXPECT_EQ(segundo->sheet(), graficos->sheets[1]) << "the field keeps the first set";
  EXPECT_EQ(graficos->sprites->size(), 1u);

  // The list is copied before the release because the registry's own list is empty afterwards, and
  // the sheets would be out of reach for the isReleased() checks. The first sheet matters most,
  // since the field no longer leads to it.
  const auto hojas = graficos->sheets;
  graficos->fDescargarSprites();
  EXPECT_TRUE(hojas[0]->isReleased());
  EXPECT_TRUE(hojas[1]->isReleased());
  EXPECT_TRUE(graficos->sheets.empty());
}

TEST_F(RegistryLoad, AReleaseGivesANewEmptyTableAndLeavesTheOldOneItsReleasedSets) {
  graficos->fCargarSprite("salpicadura");
  graficos->fCargarSprite("moneda");
  // Keeps hold of the old table across the release, as a scene that stored it would. The checks
  // below need it to stay readable once the registry has moved on to a new one.
  const auto vieja = graficos->sprites;
  graficos->fDescargarSprites();

  EXPECT_NE(graficos->sprites, vieja);
  ASSERT_NE(graficos->sprites, nullptr);
  EXPECT_TRUE(graficos->sprites->empty());
  EXPECT_TRUE(graficos->sheets.empty());
  EXPECT_EQ(vieja->size(), 2u) << "the old table was emptied";
  for (const char* campo : {"efecto_salpicadura", "moneda"}) {
    const platform::SetPtr set = (*vieja)[campo];
    // The set must still be found in the old table, yet its sheet must be released. Whoever keeps
    // an old table thus holds sets that can no longer be drawn from a loaded sheet.
    EXPECT_TRUE(set && set->sheet()->isReleased()) << campo << " is gone or still loaded";
  }
}

TEST_F(RegistryLoad, AReleaseWithNothingLoadedOnlyReplacesTheTables) {
  const auto vieja = graficos->sprites;
  const std::size_t antes = lineasLog();
  graficos->fDescargarSprites();
  // The table is replaced even when there was nothing to release, so no code may take an unchanged
  // handle for granted after a release.
  EXPECT_NE(graficos->sprites, vieja);
  ASSERT_NE(graficos->sprites, nullptr);
  EXPECT_TRUE(graficos->sprites->empty());
  EXPECT_TRUE(graficos->sheets.empty());
  EXPECT_EQ(lineasLog(), antes);
}

TEST_F(RegistryLoad, TheRegistryLogsOnceWhenBuiltAndNeverWhenLoading) {
  // The whole log is compared, not just its last line, so an additional line from the building of
  // the registry fails as well. The empty sheets list that follows shows that this line does not
  // stand for a loaded sheet.
  EXPECT_EQ(rig.log(), (std::vector<std::string>{"[+] fCargarSheet: OK [ Carga Spritesheet ]"}));
  EXPECT_TRUE(graficos->sheets.empty());
  EXPECT_TRUE(graficos->sprites->empty());
  for (const auto& c : fTablaClaves()) graficos->fCargarSprite(std::string(c.clave));
  graficos->fDescargarSprites();
  EXPECT_EQ(rig.log(), (std::vector<std::string>{"[+] fCargarSheet: OK [ Carga Spritesheet ]"}));
}

// --- sets declared shorter than their sheets --------------------------------------------------------

struct CuadroLejano {
  const char* why;
  const char* clave;
  const char* campo;
  const char* secuencia;
  // Counted from 1, so the sheet position is the sequence's first + cuadro - 1: frame 5 of the
  // ripple that starts at 53 is position 57.
  int cuadro;  ///< within the sequence
  int declarados, posicion;
  const char* nombre;
  // The size is expected twice, from the sprite showing the frame and from the source size stored
  // in the sheet's frame.
  int ancho, alto;
};
// The ripple is tested at both ends because it straddles the declared limit of 55: frame 1 at
// position 53 is inside the set and frame 5 at 57 is outside. Both must come from the same run of
// pictures.
constexpr CuadroLejano kCuadrosLejanos[] = {
    {"the last window shows another frame", "obstaculos4", "nivel_4_obstaculos_decorativos", "ventana4", 1,
     30, 31, "ventana4.png", 140, 170},
    {"the launch divider shows another frame", "bruvelo6_1", "nivel_6_cohete", "separador", 1, 55, 58,
     "separador.png", 20, 640},
    {"the shore ripple starts elsewhere", "bruvelo6_1", "nivel_6_cohete", "onda_agua_orilla", 1, 55, 53,
     "onda_orilla0001.png", 200, 60},
    {"the shore ripple ends elsewhere", "bruvelo6_1", "nivel_6_cohete", "onda_agua_orilla", 5, 55, 57,
     "onda_orilla0005.png", 200, 60},
};

TEST_F(RegistryLoad, SequencesPastTheDeclaredSetShowTheSheetsFrames) {
  for (const auto& c : kCuadrosLejanos) {
    SCOPED_TRACE(c.why);
    const platform::SetPtr set = fSoloClave(c.clave, c.campo);
    if (!set) continue;
    EXPECT_EQ(set->count(), c.declarados) << "the set was stretched to its sequences";

    auto sprite = rig.display().newSprite(nullptr, set);
    // The sequence has to be chosen before the frame, because setFrame() counts within the current
    // sequence.
    sprite->prepare(c.secuencia);
    sprite->setFrame(c.cuadro);
    EXPECT_EQ(sprite->sequence(), c.secuencia);
    EXPECT_EQ(sprite->sheetPosition(), c.posicion);
    EXPECT_EQ(sprite->width(), c.ancho);
    EXPECT_EQ(sprite->height(), c.alto);
    if (const platform::SheetFrame* f = set->sheet()->frame(c.posicion)) {
      EXPECT_EQ(f->name, c.nombre);
      EXPECT_EQ(f->sourceW, c.ancho);
      EXPECT_EQ(f->sourceH, c.alto);
    } else {
      ADD_FAILURE() << "the sheet has no position " << c.posicion;
    }
    // The sprite goes before the next row starts, since fSoloClave then releases the sheet that it
    // shows.
    sprite->removeSelf();
  }
  graficos->fDescargarSprites();
}

// --- a picture for the record -------------------------------------------------------------------------

TEST_F(RegistryLoad, AScreenshotOfFourSetsPlaying) {
  // Loaded directly and not through fSoloClave, which would release the previous key each time and
  // leave just the last set.
  for (const char* clave : {"bruvelo1", "explosion", "moneda", "patos"}) graficos->fCargarSprite(clave);
  // Created before the sprites so that it lies beneath them. Its plain colour is the reference for
  // the pixel count at the end.
  auto fondo = rig.display().newRect(nullptr, 0, 0, 960, 640);
  fondo->setFillColor(220, 220, 220);

  struct Pieza {
    const char* campo;
    const char* secuencia;
    double x;
  };
  // Each sequence here needs several frames, as a single-frame one would stay at 1 and fail the
  // check that it played. The x values spread the sprites out so that one does not count as
  // another's pixels.
  constexpr Pieza kPiezas[] = {
      {"nivel_1_bruvelo", "carrera", 150},
      {"explosiones", "humo_1", 400},
      {"moneda", "moneda", 630},
      {"patos", "pato1", 820},
  };
  std::vector<platform::SpritePtr> piezas;
  for (const auto& p : kPiezas) {
    auto sprite = rig.display().newSprite(nullptr, (*graficos->sprites)[p.campo]);
    sprite->prepare(p.secuencia);
    sprite->x = p.x;
    sprite->y = 320;
    sprite->play();
    piezas.push_back(sprite);
  }
  // Drawing is switched on before the steps, so that the frames they produce are there for the
  // screenshot and the pixel check.
  rig.engine().setDrawing(true);
  rig.step(10);
  for (const auto& s : piezas) EXPECT_GT(s->currentFrame(), 1) << s->sequence() << " did not play";

  const std::string ruta = std::string(BRUVELO_BINARY_DIR) + "/registry-screenshot.png";
  // Removes a picture left by an earlier run, so that the existence check below proves this run
  // wrote one. Removing a file that is not there is no error.
  std::filesystem::remove(ruta);
  ASSERT_TRUE(rig.engine().saveScreenshot(ruta));
  ASSERT_TRUE(std::filesystem::exists(ruta));
  EXPECT_GT(std::filesystem::file_size(ruta), 0u);

  // Each sprite drew something of its own over the ground.
  const testing_rig::Screen pantalla = rig.screen();
  for (const auto& s : piezas) {
    SCOPED_TRACE(s->sequence());
    const platform::Bounds b = s->stageBounds();
    // Counts the pixels within the sprite's bounds that differ from the one at (2, 2), a corner
    // that shows bare background. One differing pixel is enough, so the test does not depend on
    // the artwork.
    int pintados = 0;
    for (int y = static_cast<int>(b.yMin); y < static_cast<int>(b.yMax); ++y)
      for (int x = static_cast<int>(b.xMin); x < static_cast<int>(b.xMax); ++x)
        if (pantalla.at(x, y) != pantalla.at(2, 2)) ++pintados;
    EXPECT_GT(pintados, 0);
  }
  // Sprites and background leave the display before the release, so nothing on the stage still
  // refers to a released sheet.
  for (auto& s : piezas) s->removeSelf();
  fondo->removeSelf();
  graficos->fDescargarSprites();
}

}  // namespace
}  // namespace core
