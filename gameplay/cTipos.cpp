/*
 * Turns a constant table of obstacle kinds into a catalogue that callers can search by name. The
 * rows are converted once, on first use, into a shared master list that holds no sprite sets;
 * cTipos::nuevo copies that list and fills in the sets from the sprite table it is given.
 * fBuscarTipo then scans such a copy, and two name tests pick out the kinds that are holes,
 * triggers or posts. Kinds are tied together by their exact text, so renaming one means changing
 * its row, the special cases in fFilas and the name tests alike.
 */
#include "gameplay/cTipos.hpp"

#include "core/cGraficos.hpp"

namespace gameplay {

namespace {

// These texts are the keys with which cTipos::nuevo indexes the sprite table, so changing one
// changes which set its rows ask for. Being literals, they last for the whole program, which lets
// Fila hold bare pointers.
constexpr const char* kSeparador = "separador";
constexpr const char* kSuelo1 = "nivel_1_suelo";
constexpr const char* kDecorados1 = "nivel_1_obstaculos_decorativos";
constexpr const char* kDecorados3 = "nivel_3_obstaculos_decorativos";
constexpr const char* kDecorados4 = "nivel_4_obstaculos_decorativos";
constexpr const char* kDecorados5 = "nivel_5_obstaculos_decorativos";
constexpr const char* kDecorados10 = "nivel_10_obstaculos_decorativos";

/// One row as the catalogue's table gives it; an empty text or a 0 is an absent field.
struct Fila {
  // The rows fill these members by position, so their order has to match the table's columns.
  // Swapping two numbers, or two texts, would still compile and would silently shift values
  // between fields.
  const char* tipo;
  const char* campo;
  double mw, mh, mx, my, w, h;
  // Empty on the posts and the scenery. The rows marked "puntos" are the ones with a score other
  // than 0, such as 20 for "moneda" and 50 for "avion_papel".
  const char* jostia;
  double puntos;
  const char* muerte;
  const char* sonido;
  const char* muerteSonido;
};

// clang-format off
constexpr Fila kFilas[] = {
    // tipo                    set           mw   mh  mx   my   w    h    jostia  puntos  muerte  sonido  muerteSonido
    // The posts: the start and finish carry a thin band as hitbox but no collision kind.
    {"inicio",                 kSeparador,   100, 10, 0,   430, 140, 590, "", 0, "", "", ""},
    {"check",                  kSeparador,   0,   0,  0,   0,   0,   0,   "", 0, "", "", ""},
    {"final",                  kSeparador,   100, 10, 0,   430, 140, 590, "", 0, "", "", ""},
    // Scenery: drawn, never hit.
    {"piedra_grande1",         kSuelo1,      0,   0,  0,   0,   480, 128, "", 0, "", "", ""},
    {"piedra_grande2",         kSuelo1,      0,   0,  0,   0,   480, 128, "", 0, "", "", ""},
    {"piedra_pequena",         kSuelo1,      0,   0,  0,   0,   230, 128, "", 0, "", "", ""},
    {"bolsa",                  kDecorados1,  0,   0,  0,   0,   156, 84,  "", 0, "", "", ""},
    {"cesta",                  kDecorados1,  0,   0,  0,   0,   113, 84,  "", 0, "", "", ""},
    {"gato",                   kDecorados1,  0,   0,  0,   0,   115, 95,  "", 0, "", "", ""},
    {"gusanos",                kDecorados1,  0,   0,  0,   0,   50,  47,  "", 0, "", "", ""},
    {"hierbajo1",              kDecorados1,  0,   0,  0,   0,   50,  46,  "", 0, "", "", ""},
    {"hierbajo2",              kDecorados1,  0,   0,  0,   0,   39,  30,  "", 0, "", "", ""},
    {"lata",                   kDecorados1,  0,   0,  0,   0,   44,  48,  "", 0, "", "", ""},
    {"seto",                   kDecorados1,  0,   0,  0,   0,   356, 104, "", 0, "", "", ""},
    {"vusquel",                "periodico",  0,   0,  0,   0,   120, 70,  "", 0, "", "", ""},
    {"hierbajo2_1",            kDecorados3,  0,   0,  0,   0,   42,  16,  "", 0, "", "", ""},
    {"hierbajo2_2",            kDecorados3,  0,   0,  0,   0,   55,  19,  "", 0, "", "", ""},
    {"hierbajo2_3",            kDecorados3,  0,   0,  0,   0,   70,  26,  "", 0, "", "", ""},
    {"oveja",                  kDecorados3,  0,   0,  0,   0,   191, 110, "", 0, "", "", ""},
    {"oveja_lejana",           kDecorados3,  0,   0,  0,   0,   87,  47,  "", 0, "", "", ""},
    {"oveja_lejanas",          kDecorados3,  0,   0,  0,   0,   226, 69,  "", 0, "", "", ""},
    {"roca",                   kDecorados3,  75,  90, 18,  0,   134, 101, "colision", 0, "", "", ""},
    {"tronco",                 kDecorados3,  52,  80, 55,  10,  236, 168, "colision", 0, "", "", ""},
    {"abejas",                 "abejas",     80,  80, 18,  10,  134, 101, "colision", 0, "", "abejas.mp3", "correr-abejas.mp3"},

    // Pickups: the prison's coins, the flights' coins and the rocket's paper planes.
    {"moneda",                 "moneda",     70,  70, 10,  10,  64,  64,  "puntos", 20, "", "", ""},
    {"moneda_lenta",           "moneda",     70,  70, 10,  10,  64,  64,  "puntos", 20, "", "", ""},
    {"avion_papel",            "avion_papel", 60, 70, 35,  10,  170, 70,  "puntos", 50, "", "", ""},
    // Ducks: blocking but not deadly, so a fuel gauge absorbs them. The flight's ("_lento") fly
    // straight, the helicopter's bob.
    {"pato1_lento",            "patos",      70,  55, 13,  20,  90,  90,  "colision", 0, "pato_pelado", "", ""},
    {"pato2_lento",            "patos",      70,  55, 13,  20,  90,  90,  "colision", 0, "pato_pelado", "", ""},
    {"pato1",                  "patos",      70,  55, 13,  20,  90,  90,  "colision", 0, "pato_pelado", "", ""},
    {"pato2",                  "patos",      70,  55, 13,  20,  90,  90,  "colision", 0, "pato_pelado", "", ""},
    // Holes and the trigger: invisible rectangles, no set.
    {"agujero_instantaneo_tuberia", "",      0,   0,  0,   0,   0,   0,   "caida_instantanea", 0, "", "", "correr-tuberia_gorgoteo.mp3"},
    {"agujero",                "",           0,   0,  0,   0,   0,   0,   "caida", 0, "", "", ""},
    {"agujero_instantaneo",    "",           0,   0,  0,   0,   0,   0,   "caida_instantanea", 0, "", "", ""},
    {"disparador",             "",           0,   0,  0,   0,   0,   0,   "disparador", 0, "", "", ""},
    // The prison yard.
    {"alcantarilla_detras",    kDecorados5,  0,   0,  0,   0,   157, 43,  "", 0, "", "", ""},
    {"preso_sentado",          kDecorados5,  50,  60, 64,  55,  256, 150, "colision", 0, "preso_choque", "correr-preso_risa.mp3", "correr-preso_colision.mp3"},
    {"burro",                  "vaca_burro", 45,  35, 80,  150, 290, 256, "colision", 0, "burro_golpe", "", "correr-burro.mp3"},
    {"vaca",                   "vaca_burro", 45,  35, 95,  150, 350, 256, "colision", 0, "vaca_golpe", "", "correr-vaca.mp3"},
    {"cubo_basura",            kDecorados4,  80,  85, 7,   12,  72,  98,  "colision", 0, "", "", ""},
    {"seto_pequeno1",          kDecorados5,  0,   0,  0,   0,   125, 61,  "", 0, "", "", ""},
    {"seto_pequeno2",          kDecorados5,  0,   0,  0,   0,   123, 48,  "", 0, "", "", ""},
    // The waterside: fishermen on the quay, fish leaping in the water behind it.
    {"pescador",               "pescador",   40,  45, 76,  154, 253, 280, "colision", 0, "", "", ""},
    {"pez",                    "pez",        0,   0,  0,   0,   128, 100, "", 0, "", "", ""},
    // The helicopter's sky.
    {"nube1",                  "nubes",      0,   0,  0,   0,   150, 100, "", 0, "", "", ""},
    {"nube2",                  "nubes",      0,   0,  0,   0,   100, 80,  "", 0, "", "", ""},
    {"nube3",                  "nubes",      0,   0,  0,   0,   100, 80,  "", 0, "", "", ""},
    {"nube4",                  "nubes",      0,   0,  0,   0,   127, 81,  "", 0, "", "", ""},
    {"nube5",                  "nubes",      0,   0,  0,   0,   151, 68,  "", 0, "", "", ""},
    // Kinds with a behaviour of their own that no course of this edition places: no set this edition
    // loads holds their sequences (the pots and their shadow excepted).
    {"nube_rayo1",             "nubes",      60,  60, 20,  20,  0,   0,   "muerte", 0, "", "", ""},
    {"nube_rayo2",             "nubes",      60,  60, 20,  20,  0,   0,   "muerte", 0, "", "", ""},
    {"electricidad",           kDecorados10, 60,  90, 20,  5,   0,   0,   "colision", 0, "", "", ""},
    {"ladron_alcantarilla",    kDecorados10, 50,  80, 25,  10,  0,   0,   "colision", 0, "", "", ""},
    {"maceta1",                kDecorados4,  80,  80, 6,   7,   60,  70,  "colision", 0, "", "", "correr-bv_caida_suelo.mp3"},
    {"maceta2",                kDecorados4,  80,  80, 6,   7,   60,  70,  "colision", 0, "", "", "correr-bv_caida_suelo.mp3"},
    {"maceta3",                kDecorados4,  80,  80, 6,   7,   60,  70,  "colision", 0, "", "", "correr-bv_caida_suelo.mp3"},
    {"sombra",                 "sombraBlanda", 0, 0,  0,   0,   200, 30,  "", 0, "", "", ""},
    {"escalera1",              kDecorados4,  0,   0,  0,   0,   0,   0,   "", 0, "", "", ""},
    {"escalera2",              kDecorados4,  0,   0,  0,   0,   0,   0,   "", 0, "", "", ""},
    {"ventana5",               "nivel_4_bruvelo", 0, 0, 0, 0,   140, 170, "", 0, "", "", ""},
};
// clang-format on

std::optional<std::string> fTexto(const char* t) {
  // Reads the first character, so `t` must not be null; the rows write "" for a missing text. ""
  // gives nullopt, while "abejas.mp3" gives that name.
  return *t ? std::optional<std::string>(t) : std::nullopt;
}

/// The catalogue in its order, without the sets. A kind is found by its first row.
const Catalogo& fFilas() {
  // A local static, so the conversion runs on the first call and later calls get the same list. It
  // is const because every catalogue is copied from it: a change here would reach all the later
  // ones.
  static const Catalogo filas = [] {
    Catalogo c;
    // Table order is kept, and it matters if a name is ever repeated: fBuscarTipo stops at the
    // first match, so a second row with the same `tipo` would not be found by it.
    for (const Fila& f : kFilas) {
      TipoObstaculo t;
      t.tipo = f.tipo;
      t.campo = f.campo;
      // These four are copied even when they are 0, unlike `w` and `h` below.
      t.mw = f.mw;
      t.mh = f.mh;
      t.mx = f.mx;
      t.my = f.my;
      // A 0 leaves the member as TipoObstaculo starts it, and each side is decided on its own.
      // "roca" gets 134 and 101; "check" has neither set.
      if (f.w) t.w = f.w;
      if (f.h) t.h = f.h;
      // Copied as plain text, so a row without one ends up with an empty string. The two sounds
      // below go through fTexto instead and end up with no value at all, so the two sorts of field
      // need different tests for absence.
      t.jostia = f.jostia;
      t.puntos = f.puntos;
      t.muerte = f.muerte;
      t.sonido = fTexto(f.sonido);
      t.muerteSonido = fTexto(f.muerteSonido);
      // The behaviour values of the few kinds that have them.
      if (t.tipo == "pez") {
        // These values have no column in the table. They are chosen by `t.tipo`, which must
        // already be filled in, and a kind not named in these tests keeps the defaults of
        // TipoObstaculo. A renamed row would lose its values unless the test is renamed with it.
        t.espera = 20;
        t.salidas = 3;
      }
      if (t.tipo == "nube_rayo1" || t.tipo == "nube_rayo2") t.frames = 4;
      if (t.tipo == "electricidad") t.frames = 6;
      if (t.tipo == "ladron_alcantarilla") {
        t.frames = 5;
        // A list of names, where the other sounds hold one at most.
        t.sonidoPaseo = {"paseo-ladron_1.mp3", "paseo-ladron_2.mp3"};
      }
      c.push_back(std::move(t));
    }
    return c;
  }();
  // Refers to the static list, so the reference stays valid after the call.
  return filas;
}

}  // namespace

// Each call returns a catalogue of its own, so one built with another sprite table leaves earlier
// ones as they were.
Catalogo cTipos::nuevo(const core::TablaSprites& sprites) {
  Catalogo tipos = fFilas();
  // Taken by reference, so that the set is stored in the copy being returned. Rows with an empty
  // `campo`, the holes and the trigger, skip the lookup and keep the `clase` they started with.
  for (TipoObstaculo& t : tipos)
    if (!t.campo.empty()) t.clase = sprites[t.campo];
  return tipos;
}

// The result points into `tipos`, so the catalogue must outlive it and a temporary one must not be
// passed. The whole name has to match: "pato1" does not find "pato1_lento". An unknown name gives
// null, which the caller has to check before use.
const TipoObstaculo* fBuscarTipo(const Catalogo& tipos, std::string_view tipo) {
  for (const TipoObstaculo& t : tipos)
    if (t.tipo == tipo) return &t;
  return nullptr;
}

// Lists the four kinds whose rows name no sprite set. It compares names and does not look at the
// table, so a new invisible kind has to be added here as well as in kFilas.
bool fEsAgujeroODisparador(std::string_view tipo) {
  return tipo == "agujero" || tipo == "agujero_instantaneo" || tipo == "agujero_instantaneo_tuberia" ||
         tipo == "disparador";
}

// The three kinds drawn from the "separador" set. Their `jostia` is empty, just as it is for
// scenery, so that field cannot tell a post from a bush; the name does.
bool fEsPoste(std::string_view tipo) {
  return tipo == "inicio" || tipo == "check" || tipo == "final";
}

}  // namespace gameplay
