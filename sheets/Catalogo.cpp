/*
 * Gathers the descriptor functions of the sheet modules into one compile-time table, so a sheet
 * can be reached by a name known only at run time. Each row pairs a name with a function pointer,
 * and no descriptor is built until a caller invokes that pointer. Lookup is a binary search, so
 * the table's order is part of its correctness, and the compiler checks that order on every build.
 * The check and the search share one comparison, which keeps them from drifting apart. Nothing
 * here changes after compilation, so no set-up call has to come first.
 */
#include "sheets/Catalogo.hpp"

#include <algorithm>
#include <array>

#include "sheets/botones.hpp"
#include "sheets/sprites_abejas.hpp"
#include "sheets/sprites_agua_basuras.hpp"
#include "sheets/sprites_agua_pulpo.hpp"
#include "sheets/sprites_arena.hpp"
#include "sheets/sprites_avion_papel.hpp"
#include "sheets/sprites_cohete.hpp"
#include "sheets/sprites_disparos.hpp"
#include "sheets/sprites_efectos.hpp"
#include "sheets/sprites_enemigos.hpp"
#include "sheets/sprites_explosion.hpp"
#include "sheets/sprites_flautista.hpp"
#include "sheets/sprites_helicoptero.hpp"
#include "sheets/sprites_islas.hpp"
#include "sheets/sprites_moneda.hpp"
#include "sheets/sprites_motor.hpp"
#include "sheets/sprites_nivel_10_bruvelo.hpp"
#include "sheets/sprites_nivel_10_obstaculos_decorativos.hpp"
#include "sheets/sprites_nivel_1_bruvelo.hpp"
#include "sheets/sprites_nivel_1_obstaculos_decorativos.hpp"
#include "sheets/sprites_nivel_1_suelo.hpp"
#include "sheets/sprites_nivel_3_bruvelo.hpp"
#include "sheets/sprites_nivel_3_obstaculos_decorativos.hpp"
#include "sheets/sprites_nivel_4_notas.hpp"
#include "sheets/sprites_nivel_4_obstaculos_decorativos.hpp"
#include "sheets/sprites_nivel_5_bruvelo.hpp"
#include "sheets/sprites_nivel_5_obstaculos_decorativos.hpp"
#include "sheets/sprites_nivel_6_bruvelo.hpp"
#include "sheets/sprites_nivel_6_bruvelo_explosion.hpp"
#include "sheets/sprites_nivel_6_cohete.hpp"
#include "sheets/sprites_nivel_7_bruvelo.hpp"
#include "sheets/sprites_nivel_7_obstaculos_decorativos.hpp"
#include "sheets/sprites_nivel_9_bruvelo.hpp"
#include "sheets/sprites_nivel_9_obstaculos_decorativos.hpp"
#include "sheets/sprites_notas.hpp"
#include "sheets/sprites_nubes.hpp"
#include "sheets/sprites_obstaculos.hpp"
#include "sheets/sprites_patos.hpp"
#include "sheets/sprites_patos_grandes.hpp"
#include "sheets/sprites_pescador.hpp"
#include "sheets/sprites_pez.hpp"
#include "sheets/sprites_policia.hpp"
#include "sheets/sprites_pulpo.hpp"
#include "sheets/sprites_robot.hpp"
#include "sheets/sprites_salpicadura.hpp"
#include "sheets/sprites_salpicadura_grande.hpp"
#include "sheets/sprites_separador.hpp"
#include "sheets/sprites_sombra_dura.hpp"
#include "sheets/sprites_sombra_suave.hpp"
#include "sheets/sprites_terodaptilo.hpp"
#include "sheets/sprites_vaca_burro.hpp"
#include "sheets/sprites_varios.hpp"
#include "sheets/sprites_vusquel.hpp"

namespace sheets {

namespace {

// A new module needs its include above and a row here at its sorted place; `to_array` counts the
// rows, so there is no size to keep up to date. Order goes by character code, not by number:
// "sprites_nivel_10_bruvelo" stands before "sprites_nivel_1_bruvelo" because they first differ at
// '0' against '_', and '0' has the lower code. A name that begins another goes first, as
// "sprites_patos" before "sprites_patos_grandes". The names are literals, so the views stay valid
// for the whole program.
constexpr auto kModulos = std::to_array<ModuloHoja>({
    {"botones", botones::getSpriteSheetData},
    {"sprites_abejas", sprites_abejas::getSpriteSheetData},
    {"sprites_agua_basuras", sprites_agua_basuras::getSpriteSheetData},
    {"sprites_agua_pulpo", sprites_agua_pulpo::getSpriteSheetData},
    {"sprites_arena", sprites_arena::getSpriteSheetData},
    {"sprites_avion_papel", sprites_avion_papel::getSpriteSheetData},
    {"sprites_cohete", sprites_cohete::getSpriteSheetData},
    {"sprites_disparos", sprites_disparos::getSpriteSheetData},
    {"sprites_efectos", sprites_efectos::getSpriteSheetData},
    {"sprites_enemigos", sprites_enemigos::getSpriteSheetData},
    {"sprites_explosion", sprites_explosion::getSpriteSheetData},
    {"sprites_flautista", sprites_flautista::getSpriteSheetData},
    {"sprites_helicoptero", sprites_helicoptero::getSpriteSheetData},
    {"sprites_islas", sprites_islas::getSpriteSheetData},
    {"sprites_moneda", sprites_moneda::getSpriteSheetData},
    {"sprites_motor", sprites_motor::getSpriteSheetData},
    {"sprites_nivel_10_bruvelo", sprites_nivel_10_bruvelo::getSpriteSheetData},
    {"sprites_nivel_10_obstaculos_decorativos", sprites_nivel_10_obstaculos_decorativos::getSpriteSheetData},
    {"sprites_nivel_1_bruvelo", sprites_nivel_1_bruvelo::getSpriteSheetData},
    {"sprites_nivel_1_obstaculos_decorativos", sprites_nivel_1_obstaculos_decorativos::getSpriteSheetData},
    {"sprites_nivel_1_suelo", sprites_nivel_1_suelo::getSpriteSheetData},
    {"sprites_nivel_3_bruvelo", sprites_nivel_3_bruvelo::getSpriteSheetData},
    {"sprites_nivel_3_obstaculos_decorativos", sprites_nivel_3_obstaculos_decorativos::getSpriteSheetData},
    {"sprites_nivel_4_notas", sprites_nivel_4_notas::getSpriteSheetData},
    {"sprites_nivel_4_obstaculos_decorativos", sprites_nivel_4_obstaculos_decorativos::getSpriteSheetData},
    {"sprites_nivel_5_bruvelo", sprites_nivel_5_bruvelo::getSpriteSheetData},
    {"sprites_nivel_5_obstaculos_decorativos", sprites_nivel_5_obstaculos_decorativos::getSpriteSheetData},
    {"sprites_nivel_6_bruvelo", sprites_nivel_6_bruvelo::getSpriteSheetData},
    {"sprites_nivel_6_bruvelo_explosion", sprites_nivel_6_bruvelo_explosion::getSpriteSheetData},
    {"sprites_nivel_6_cohete", sprites_nivel_6_cohete::getSpriteSheetData},
    {"sprites_nivel_7_bruvelo", sprites_nivel_7_bruvelo::getSpriteSheetData},
    {"sprites_nivel_7_obstaculos_decorativos", sprites_nivel_7_obstaculos_decorativos::getSpriteSheetData},
    {"sprites_nivel_9_bruvelo", sprites_nivel_9_bruvelo::getSpriteSheetData},
    {"sprites_nivel_9_obstaculos_decorativos", sprites_nivel_9_obstaculos_decorativos::getSpriteSheetData},
    {"sprites_notas", sprites_notas::getSpriteSheetData},
    {"sprites_nubes", sprites_nubes::getSpriteSheetData},
    {"sprites_obstaculos", sprites_obstaculos::getSpriteSheetData},
    {"sprites_patos", sprites_patos::getSpriteSheetData},
    {"sprites_patos_grandes", sprites_patos_grandes::getSpriteSheetData},
    {"sprites_pescador", sprites_pescador::getSpriteSheetData},
    {"sprites_pez", sprites_pez::getSpriteSheetData},
    {"sprites_policia", sprites_policia::getSpriteSheetData},
    {"sprites_pulpo", sprites_pulpo::getSpriteSheetData},
    {"sprites_robot", sprites_robot::getSpriteSheetData},
    {"sprites_salpicadura", sprites_salpicadura::getSpriteSheetData},
    {"sprites_salpicadura_grande", sprites_salpicadura_grande::getSpriteSheetData},
    {"sprites_separador", sprites_separador::getSpriteSheetData},
    {"sprites_sombra_dura", sprites_sombra_dura::getSpriteSheetData},
    {"sprites_sombra_suave", sprites_sombra_suave::getSpriteSheetData},
    {"sprites_terodaptilo", sprites_terodaptilo::getSpriteSheetData},
    {"sprites_vaca_burro", sprites_vaca_burro::getSpriteSheetData},
    {"sprites_varios", sprites_varios::getSpriteSheetData},
    {"sprites_vusquel", sprites_vusquel::getSpriteSheetData},
});

// Looks at names alone, so the search can compare rows with a probe that carries no function. It
// must stay constexpr, because the assertion below calls it at compile time.
constexpr bool fPorNombre(const ModuloHoja& a, const ModuloHoja& b) {
  return a.name < b.name;
}

// Sorted and free of repeats, so a name finds at most one module by binary search.
static_assert(std::is_sorted(kModulos.begin(), kModulos.end(), fPorNombre));
// Comparing neighbours is enough, because the assertion above has already put equal names side by
// side. The order check alone would let a repeat pass, since neither of two equal names is less
// than the other, and the search would then reach only the first.
static_assert(std::adjacent_find(kModulos.begin(), kModulos.end(),
                                 [](const ModuloHoja& a, const ModuloHoja& b) { return a.name == b.name; }) ==
              kModulos.end());

}  // namespace

// The span views the table itself, not a copy; the table has static storage, so the span may be
// kept as long as the program runs.
std::span<const ModuloHoja> fModulosHoja() {
  return kModulos;
}

// Hands back the pointer without calling it, so a lookup builds no descriptor; callers must test
// for nullptr before the call. The match is exact, case included, and takes no file ending:
// "botones.png" finds nothing.
GetSpriteSheetData fBuscarModuloHoja(std::string_view name) {
  // Gives the first row whose name is not less than `name`, which may be another name or the end.
  // The probe's null function is never read.
  const auto it = std::lower_bound(kModulos.begin(), kModulos.end(), ModuloHoja{name, nullptr}, fPorNombre);
  // The end test must come first, since the end cannot be dereferenced: "zorro" sorts after the
  // last row and lands there. "sprites_abeja" stops at "sprites_abejas", and the name test turns
  // it down.
  return it != kModulos.end() && it->name == name ? it->getSpriteSheetData : nullptr;
}

}  // namespace sheets
