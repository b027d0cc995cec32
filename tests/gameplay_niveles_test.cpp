// The level data: the exchange procedure and its ties, the checkpoint list, the four shipped courses
// (the items the game gives, the five rules, the course goals, and that a player with the runner's
// jump and double jump can pass every hazard and reach every coin), and what a damaged file does.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/cGraficos.hpp"
#include "gameplay/DatosNivel.hpp"
#include "gameplay/Niveles.hpp"
#include "gameplay/cGenerarObstaculos.hpp"
#include "gameplay/cTipos.hpp"
#include "tests/support/JuegoRig.hpp"

namespace gameplay {
namespace {

using juego_rig::Partida;

// Sets only the kind, x and z and leaves the other fields at their defaults. An empty `z` stands
// for an item that gives none, as the lists sorted by x do.
ElementoNivel fItem(const std::string& tipo, double x, std::optional<int> z) {
  ElementoNivel e;
  e.tipo = tipo;
  e.x = x;
  e.z = z;
  return e;
}

// Joins the kinds in list order, so with one-letter kinds a whole ordering can be compared as one
// string.
std::string fTipos(const DatosNivel& d) {
  std::string s;
  for (const auto& e : d) s += e.tipo;
  return s;
}

// --- the order ------------------------------------------------------------------------------------

TEST(GameplayNivelesOrden, TheExchangeProcedureLeavesEqualKeysWhereItsSwapsPutThem) {
  // Comparing each place with every later one and swapping when the later z is higher gives the
  // expected string: A(0) swaps with B(5) for BACDE, then A swaps with D(5) for BDCAE. C now
  // stands before A although both have z 0. A stable sort would give BDACE, so it cannot replace
  // this procedure without changing the result.
  DatosNivel porZ = {fItem("A", 0, 0), fItem("B", 0, 5), fItem("C", 0, 0), fItem("D", 0, 5),
                     fItem("E", 0, 0)};
  fOrdenarPorZ(porZ);
  EXPECT_EQ(fTipos(porZ), "BDCAE") << "by z, highest first; neither the data order nor its reverse";

  // The same pattern of keys with the direction turned round: the zeros now come first, and the
  // same two swaps give BDCAE again.
  DatosNivel porX = {fItem("A", 5, {}), fItem("B", 0, {}), fItem("C", 5, {}), fItem("D", 0, {}),
                     fItem("E", 5, {})};
  fOrdenarPorX(porX);
  EXPECT_EQ(fTipos(porX), "BDCAE") << "by x, lowest first";

  // Three different keys make an item move more than once. B(3) takes the first place from A(7),
  // then E(1) takes it from B, giving EACDB. D(3) swaps with A for EDCAB, and B swaps with C for
  // EDBAC. So D ends before B, though B came first in the data.
  DatosNivel otro = {fItem("A", 7, {}), fItem("B", 3, {}), fItem("C", 7, {}), fItem("D", 3, {}),
                     fItem("E", 1, {})};
  fOrdenarPorX(otro);
  EXPECT_EQ(fTipos(otro), "EDBAC") << "a stable sort would give EBDAC";
}

// Positions count from 1, not from 0, and refer to the list after sorting, so the sort has to come
// before `fPuntosControl`.
TEST(GameplayNivelesOrden, CheckpointsArePositionsOfStartAndCheckPostsInTheOrderedList) {
  DatosNivel d = {fItem("roca", 0, 3), fItem("check", 0, 9), fItem("inicio", 0, 1), fItem("check", 0, 4)};
  fOrdenarPorZ(d);
  // By z the list is check(9), check(4), roca(3), inicio(1). The rock at position 3 is passed
  // over, which leaves 1, 2 and 4.
  EXPECT_EQ(fPuntosControl(d), (std::vector<int>{1, 2, 4})) << fTipos(d);
  // A list with no posts gives an empty result, not an error.
  EXPECT_TRUE(fPuntosControl({fItem("roca", 0, 0)}).empty());
}

// --- the shipped courses --------------------------------------------------------------------------

struct Curso {
  // The key as `fNuevoNivel` takes it, without the "nivel_" that the module table puts in front.
  const char* clave;
  // Held by reference, so the list it is bound to must live as long as the table in `fCursos`.
  const std::vector<std::string>& claves;
};
const std::vector<Curso>& fCursos() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid for every test that walks it.
  static const std::vector<Curso> cursos = {
      {"correr_1", juego_rig::fClavesCorrer(1)},
      {"correr_3", juego_rig::fClavesCorrer(3)},
      {"cohete_1", juego_rig::fClavesCohete2()},
      {"helicoptero", juego_rig::fClavesHelicoptero()},
  };
  return cursos;
}

// Passing the sprites makes the reader also check that each kind has its sheet, so a course loads
// here only if the sets listed for its minigame cover it.
TEST(GameplayNivelesCursos, EveryShippedCourseLoadsWithTheSetsOfItsMinigame) {
  for (const Curso& c : fCursos()) {
    SCOPED_TRACE(c.clave);
    Partida p;
    p.cargar(c.claves);
    const auto datos = fNuevoNivel(c.clave, p.sprites().get());
    // On failure the message carries the first line the reader logged. The empty check comes first
    // because indexing an empty list is undefined.
    ASSERT_TRUE(datos.has_value()) << (p.lineas("[+] fNuevoNivel").empty() ? ""
                                                                           : p.lineas("[+] fNuevoNivel")[0]);
    EXPECT_TRUE(p.lineas("[+] fNuevoNivel").empty());
  }
}

// Goes one step past reading: the obstacles are really generated, and a sound that could not be
// found would show as a log line starting "[-] Sound".
TEST(GameplayNivelesCursos, EverySoundAShippedCourseNamesIsAGeneratedFile) {
  for (const Curso& c : fCursos()) {
    SCOPED_TRACE(c.clave);
    Partida p;
    p.cargar(c.claves);
    // Clears what loading the sets has logged, so that the sound lines counted below come from
    // generating the obstacles.
    p.limpiarLog();
    Obstaculos obstaculos;
    ObstaculosBD bd;
    ASSERT_TRUE(fGenerarListaObstaculos(obstaculos, bd, *fNuevoNivel(c.clave, p.sprites().get()),
                                        cTipos::nuevo(*p.sprites())));
    EXPECT_EQ(p.lineas("[-] Sound"), std::vector<std::string>{});
  }
}

// The sorts work in place, so two callers sharing one list would disturb each other's order.
TEST(GameplayNivelesCursos, NewGivesAFreshListEveryCall) {
  Partida p;
  auto a = fNuevoNivel("correr_1");
  const auto b = fNuevoNivel("correr_1");
  ASSERT_TRUE(a && b);
  // A copy taken before the sort, so that both lists are compared with the data as written.
  const DatosNivel escrito = *b;
  fOrdenarPorZ(*a);
  // This also needs the course not to be in z order already; otherwise sorting would change
  // nothing and the comparison would prove nothing.
  EXPECT_NE(*a, escrito) << "sorting one list";
  EXPECT_EQ(*b, escrito) << "leaves the other as written";
}

/// The items of `d` of that kind.
std::vector<ElementoNivel> fDeTipo(const DatosNivel& d, const std::string& tipo) {
  // Copies the matching items in the order of `d`. The kind must match in full: "pato1" does not
  // pick up "pato1_lento".
  std::vector<ElementoNivel> r;
  for (const auto& e : d)
    if (e.tipo == tipo) r.push_back(e);
  return r;
}

struct Rango {
  double desde, hasta;
};
// Starts from the first item instead of zero, so a range that lies wholly above zero keeps its
// true lower end. The list must not be empty, since `front` has nothing to give then.
Rango fRangoX(const std::vector<ElementoNivel>& v) {
  Rango r{v.front().x, v.front().x};
  // Both new ends are worked out from the old `r` before it is overwritten.
  for (const auto& e : v) r = {std::min(r.desde, e.x), std::max(r.hasta, e.x)};
  return r;
}
// As `fRangoX`, but over y, with the same need for at least one item.
Rango fRangoY(const std::vector<ElementoNivel>& v) {
  Rango r{v.front().y, v.front().y};
  for (const auto& e : v) r = {std::min(r.desde, e.y), std::max(r.hasta, e.y)};
  return r;
}

// Pins the data by position as well as by content, because items with the same x end up in an
// order that depends on how they stand in the file. Moving a line in the course can fail this test
// even if no value changes.
TEST(GameplayNivelesCursos, TheRocketsCourseIsTheGivenSixtyFourInTheirOrderWithTheirTies) {
  Partida p;
  const auto datos = fNuevoNivel("cohete_1");
  ASSERT_TRUE(datos);
  const DatosNivel& d = *datos;
  // Stops here if the count is wrong, because the groups below cut fixed slices: 1 + 23 + 14 + 26
  // = 64.
  ASSERT_EQ(d.size(), 64u);
  // The start post, then 23 ducks in ascending x, then 14 paper planes and 26 coins.
  EXPECT_EQ(d[0].tipo, "inicio");
  EXPECT_EQ(d[0].x, 1250);
  EXPECT_EQ(d[0].y, 310);
  EXPECT_EQ(d[0].ancho, 144);
  EXPECT_EQ(d[0].alto, 700);
  EXPECT_EQ(d[0].capa, 5);
  EXPECT_EQ(d[0].z, 5);
  // 310 + 55 - 700 / 2 = 15.
  EXPECT_EQ(d[0].y + 55 - d[0].alto / 2, 15) << "the post's top edge";
  struct Grupo {
    // Only the start of the kind, so that "pato" covers both "pato1_lento" and "pato2_lento".
    std::string tipo;
    // The slice runs from `desde` up to, but not including, `desde + cuantos`: the ducks take 1 to
    // 23 and the planes begin at 24.
    std::size_t desde, cuantos;
    double ancho, alto;
    int capa;
    // Empty means the items must give no z at all, which is different from giving 0.
    std::optional<int> z;
    // The lowest and highest values themselves, both reached by some item of the group, not loose
    // limits.
    Rango x, y;
  };
  const Grupo grupos[] = {
      {"pato", 1, 23, 90, 90, 4, 4, {8500, 256540}, {150, 470}},
      {"avion_papel", 24, 14, 90, 90, 4, 4, {10000, 167560}, {140, 470}},
      {"moneda_lenta", 38, 26, 30, 39, 1, std::nullopt, {10000, 241566}, {120, 470}},
  };
  for (const Grupo& g : grupos) {
    SCOPED_TRACE(g.tipo);
    const std::vector<ElementoNivel> v(d.begin() + g.desde, d.begin() + g.desde + g.cuantos);
    for (std::size_t i = 0; i < v.size(); ++i) {
      // `rfind` with position 0 can only match at the very start, which makes it a prefix test.
      EXPECT_EQ(v[i].tipo.rfind(g.tipo, 0), 0u) << i;
      EXPECT_EQ(v[i].ancho, g.ancho);
      EXPECT_EQ(v[i].alto, g.alto);
      EXPECT_EQ(v[i].capa, g.capa);
      EXPECT_EQ(v[i].z, g.z);
      // The first item has no neighbour before it. Equal x is allowed, so ties inside a group
      // pass.
      if (i) {
        EXPECT_LE(v[i - 1].x, v[i].x) << "ascending x";
      }
      // An absent scale compares unequal to any number, so both factors must be written in the
      // data.
      if (g.tipo == "avion_papel") {
        EXPECT_TRUE(v[i].tamx == 0.6 && v[i].tamy == 0.7);
      }
    }
    EXPECT_EQ(fRangoX(v).desde, g.x.desde);
    EXPECT_EQ(fRangoX(v).hasta, g.x.hasta);
    EXPECT_EQ(fRangoY(v).desde, g.y.desde);
    EXPECT_EQ(fRangoY(v).hasta, g.y.hasta);
  }
  // 12 + 11 = 23, the whole duck group, so no third kind of duck can hide behind the prefix test
  // above.
  EXPECT_EQ(fDeTipo(d, "pato1_lento").size(), 12u);
  EXPECT_EQ(fDeTipo(d, "pato2_lento").size(), 11u);
  EXPECT_EQ(fRangoX(fDeTipo(d, "pato1_lento")).desde, 8500);
  EXPECT_EQ(fRangoX(fDeTipo(d, "pato1_lento")).hasta, 256540);
  EXPECT_EQ(fRangoX(fDeTipo(d, "pato2_lento")).desde, 16085);
  EXPECT_EQ(fRangoX(fDeTipo(d, "pato2_lento")).hasta, 235604);
  // With no check and no finish in this course, the start post is its only possible checkpoint.
  EXPECT_TRUE(fDeTipo(d, "check").empty() && fDeTipo(d, "final").empty());

  // Ordered by x, the ties stand as the flight relies on.
  DatosNivel orden = d;
  // Sorts a copy; `d` keeps the file order, which is needed below to work out the expected tie.
  fOrdenarPorX(orden);
  std::vector<std::string> en10000, en142050;
  for (const auto& e : orden) {
    // At x 10000 stand the first plane and the first coin. The plane comes earlier in the data and
    // has to stay ahead after the sort.
    if (e.x == 10000) en10000.push_back(e.tipo);
    if (e.x == 142050) en142050.push_back(e.tipo);
  }
  EXPECT_EQ(en10000, (std::vector<std::string>{"avion_papel", "moneda_lenta"}));
  // Here the expected order is read from the data instead of being written out: the two items at
  // 142050 must come out of the sort as they went in.
  std::vector<std::string> enDatos;
  for (const auto& e : d)
    if (e.x == 142050) enDatos.push_back(e.tipo);
  ASSERT_EQ(enDatos.size(), 2u);
  EXPECT_EQ(en142050, enDatos);
  // The start post has the lowest x, 1250 against 8500 for the next group, so it sorts to position
  // 1.
  EXPECT_EQ(fPuntosControl(orden), std::vector<int>{1});
}

// Only the first 16 items of each course are pinned here; what follows them may change without
// touching this test.
TEST(GameplayNivelesCursos, TheRunnerCoursesBeginWithTheGivenSixteen) {
  Partida p;
  const auto c1 = fNuevoNivel("correr_1");
  const auto c3 = fNuevoNivel("correr_3");
  ASSERT_TRUE(c1 && c3);
  // 10 hedges, 4 of the first weed and 2 of the second make up the 16, so no other kind fits among
  // them.
  const DatosNivel dadas1(c1->begin(), c1->begin() + 16);
  const auto setos = fDeTipo(dadas1, "seto");
  ASSERT_EQ(setos.size(), 10u);
  // Ten hedges that fill a set of ten values must each have a z of their own.
  std::set<int> zs;
  for (const auto& s : setos) {
    EXPECT_TRUE(s.ancho == 356 && s.alto == 104 && s.capa == 0);
    EXPECT_TRUE(s.y == 476.05 || s.y == 479.05) << s.y;
    zs.insert(*s.z);
  }
  EXPECT_EQ(zs, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(fRangoX(setos).desde, 274.95);
  EXPECT_EQ(fRangoX(setos).hasta, 35218.85);
  const auto h1 = fDeTipo(dadas1, "hierbajo1");
  const auto h2 = fDeTipo(dadas1, "hierbajo2");
  ASSERT_EQ(h1.size(), 4u);
  ASSERT_EQ(h2.size(), 2u);
  // Keeps duplicates, unlike a set, so a z used twice would show. The two weed kinds share one
  // numbering from 0 to 5.
  std::multiset<int> zHierbas;
  int girados = 0, grandes = 0;
  for (const auto& h : h1) {
    zHierbas.insert(*h.z);
    EXPECT_EQ(h.capa, 2);
    EXPECT_TRUE(h.y >= 465.05 && h.y <= 515.15);
    // The comparison adds 1 when true, so these two lines count the turned weeds and the large
    // ones.
    girados += h.ang != 0;
    grandes += h.ancho == 66.3 && h.alto == 64.8;
  }
  EXPECT_EQ(girados, 1);
  EXPECT_EQ(grandes, 1);
  EXPECT_EQ(fRangoX(h1).desde, 521.2);
  EXPECT_EQ(fRangoX(h1).hasta, 5884.5);
  EXPECT_EQ(fRangoY(h1).desde, 465.05);
  EXPECT_EQ(fRangoY(h1).hasta, 515.15);
  for (const auto& h : h2) zHierbas.insert(*h.z);
  EXPECT_EQ(zHierbas, (std::multiset<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(h2[0].x, 1893.1);
  EXPECT_EQ(h2[1].x, 3147.65);
  for (const auto& e : dadas1) {
    const double escalas[] = {1, 0.999984741210938, 0.99998125905305};
    // A missing scale counts as 1. The value must equal one of the three exactly, with no
    // tolerance, so rounding the long decimals in the data would fail here.
    EXPECT_TRUE(std::count(std::begin(escalas), std::end(escalas), e.tamx.value_or(1)) == 1) << e.tipo;
    EXPECT_EQ(e.alfa, 1);
  }

  // Two pairs of drain and hole, then 12 coins: 2 * 2 + 12 = 16.
  const DatosNivel dadas3(c3->begin(), c3->begin() + 16);
  const double xDrenaje[] = {3616.5, 15346.5};
  for (int i = 0; i < 2; ++i) {
    // The pairs alternate in the data: items 0 and 1 for the first, 2 and 3 for the second.
    const ElementoNivel& drenaje = dadas3[2 * i];
    const ElementoNivel& agujero = dadas3[2 * i + 1];
    EXPECT_EQ(drenaje.tipo, "alcantarilla_detras");
    EXPECT_TRUE(drenaje.ancho == 157 && drenaje.alto == 43 && drenaje.capa == 0 && drenaje.z == i);
    EXPECT_TRUE(drenaje.y == 475.3 && drenaje.x == xDrenaje[i]);
    EXPECT_EQ(agujero.tipo, "agujero_instantaneo_tuberia");
    EXPECT_TRUE(agujero.ancho == 10 && agujero.alto == 50 && agujero.capa == 2 && agujero.z == 0);
    // The hole's x is tied to its drain, 6.3 to the left: 3616.5 gives 3610.2. Moving one means
    // moving the other.
    EXPECT_TRUE(agujero.y == 450 && agujero.x == xDrenaje[i] - 6.3);
  }
  const DatosNivel monedas(dadas3.begin() + 4, dadas3.end());
  std::set<int> zMonedas;
  for (const auto& m : monedas) {
    EXPECT_EQ(m.tipo, "moneda");
    EXPECT_TRUE(m.ancho == 37.55 && m.alto == 33.05 && m.capa == 2);
    zMonedas.insert(*m.z);
  }
  // Twelve different whole numbers with 0 as the lowest and 11 as the highest leave no gap.
  EXPECT_EQ(zMonedas.size(), 12u);
  EXPECT_EQ(*zMonedas.begin(), 0);
  EXPECT_EQ(*zMonedas.rbegin(), 11);
  EXPECT_EQ(fRangoX(monedas).desde, 12683.25);
  EXPECT_EQ(fRangoX(monedas).hasta, 34301.25);
  EXPECT_EQ(fRangoY(monedas).desde, 101.5);
  EXPECT_EQ(fRangoY(monedas).hasta, 386.65);
  // Stricter than the check on the other course: a scale left out of the data would not equal 1
  // here.
  for (const auto& e : dadas3) EXPECT_TRUE(e.tamx == 1 && e.tamy == 1 && e.ang == 0 && e.alfa == 1);
}

// Besides pinning the clouds, this holds the rest of the course to rules of spacing, so items can
// be moved as long as the gaps are kept.
TEST(GameplayNivelesCursos, TheHelicopterBeginsWithItsSeventeenCloudsAndHasAShortCourse) {
  Partida p;
  const auto d = fNuevoNivel("helicoptero");
  ASSERT_TRUE(d);
  const DatosNivel nubes(d->begin(), d->begin() + 17);
  std::map<std::string, int> cuantas;
  std::set<int> zs;
  for (const auto& n : nubes) {
    ++cuantas[n.tipo];
    zs.insert(*n.z);
    EXPECT_EQ(n.capa, 0);
  }
  // 1 + 4 + 4 + 3 + 5 = 17, so every cloud of the slice is one of these five kinds.
  EXPECT_EQ(cuantas, (std::map<std::string, int>{
                         {"nube1", 1}, {"nube2", 4}, {"nube3", 4}, {"nube4", 3}, {"nube5", 5}}));
  // Seventeen different values for seventeen clouds, so no two share a z.
  EXPECT_EQ(zs.size(), 17u);
  EXPECT_EQ(*zs.rbegin(), 16);
  EXPECT_EQ(fRangoX(nubes).desde, 638.65);
  EXPECT_EQ(fRangoX(nubes).hasta, 16293.55);
  EXPECT_EQ(fRangoY(nubes).desde, 14.1);
  EXPECT_EQ(fRangoY(nubes).hasta, 452.35);
  EXPECT_EQ(fDeTipo(*d, "inicio").size(), 1u);
  EXPECT_EQ(fDeTipo(*d, "final").size(), 1u);
  // The finish has to lie beyond the last cloud, at x 16293.55.
  EXPECT_GT(fDeTipo(*d, "final")[0].x, fRangoX(nubes).hasta);
  EXPECT_FALSE(fDeTipo(*d, "pato1").empty() || fDeTipo(*d, "pato2").empty() || fDeTipo(*d, "moneda").empty());
  // The ducks come one at a time, 600 px or more apart (60 frames at 10 px): time to climb or sink
  // round each; none by the posts.
  DatosNivel orden = *d;
  // Gaps are measured between neighbours, so the ducks must first be in order of x, whatever their
  // order in the file.
  fOrdenarPorX(orden);
  std::vector<double> patos;
  for (const auto& e : orden)
    if (e.tipo == "pato1" || e.tipo == "pato2") patos.push_back(e.x);
  // Both duck kinds are in one list, so the gap also holds between a duck of one kind and the next
  // of the other.
  for (std::size_t i = 1; i < patos.size(); ++i) EXPECT_GE(patos[i] - patos[i - 1], 600) << patos[i];
  // At 10 px a frame, 1500 px leaves 150 frames before the first duck, and the 1000 px below leave
  // 100 after the last.
  EXPECT_GE(patos.front(), fDeTipo(*d, "inicio")[0].x + 1500);
  EXPECT_LE(patos.back(), fDeTipo(*d, "final")[0].x - 1000);
}

// --- damaged files ---------------------------------------------------------------------------------

/// A runner course of three posts around one item, written out as a file.
std::string fCorredor(const std::string& item) {
  // The start post at x 500 is the first element, the given item the second and the finish at x
  // 9000 the third. That is why the cases built with it expect "elemento 2". The item must be one
  // complete JSON value, since the commas are already here.
  return R"([{"tipo": "inicio", "x": 500, "y": 310, "z": 3, "ancho": 144, "alto": 700, "capa": 5},)" + item +
         R"(,{"tipo": "final", "x": 9000, "y": 310, "z": 3, "ancho": 144, "alto": 700, "capa": 5}])";
}

// The messages are compared word for word, so changing the reader's wording means changing this
// table too.
TEST(GameplayNivelesDanados, ABrokenFileGivesNoCourseAndOneLineNamingTheFileAndTheField) {
  struct Caso {
    // Names the case in the failure trace; it is not given to the reader.
    const char* why;
    // The start of the key chooses the rules: the runner ones demand z and a finish post, while
    // the rocket ones accept items without either. So the "cohete_9" cases can hold a bare item
    // and still reach the check they are about.
    std::string clave;
    std::string texto;
    std::string linea;  ///< after "[+] fNuevoNivel: NO [ nivel_prueba.json: "
  };
  // A rock with every field in order, so the course without a finish has that one thing wrong.
  const std::string roca =
      R"({"tipo": "roca", "x": 900, "y": 447, "z": 1, "ancho": 134, "alto": 101, "capa": 2})";
  // Elements count from 1 in file order, even for checks made after sorting: the triggers at x 50
  // and x 20 are visited as 20, 50, so number 2 comes up where 1 is due, and the line still says
  // "elemento 2". Limits are tested just past the edge: 4294967297 is 2^32 + 1, which would wrap
  // to 1 in 32 bits. 1e400 is beyond a double and fails in the JSON itself, whereas 1e300 fits a
  // double but not a whole layer, so its field is named. The cut text has 10 bytes, hence "byte
  // 11".
  const Caso casos[] = {
      {"not JSON", "correr_9", "[{\"tipo\": ", "JSON dañado cerca del byte 11"},
      {"not a list", "correr_9", R"({"tipo": "roca"})", "no es una lista de elementos"},
      {"an item that is no record", "correr_9", "[3]", "elemento 1: no es un objeto"},
      {"a field missing", "correr_9",
       fCorredor(R"({"tipo": "roca", "x": 900, "z": 1, "ancho": 1, "alto": 1, "capa": 2})"),
       "elemento 2, campo \"y\": falta"},
      {"a number written as text", "correr_9",
       fCorredor(R"({"tipo": "roca", "x": "900", "y": 1, "z": 1, "ancho": 1, "alto": 1, "capa": 2})"),
       "elemento 2, campo \"x\": no es un número"},
      {"a number too large for any double", "correr_9",
       fCorredor(R"({"tipo": "roca", "x": 1e400, "y": 1, "z": 1, "ancho": 1, "alto": 1, "capa": 2})"),
       "JSON con un número fuera de rango"},
      {"a whole layer too large to be one", "correr_9",
       fCorredor(R"({"tipo": "roca", "x": 900, "y": 1, "z": 1, "ancho": 1, "alto": 1, "capa": 1e300})"),
       "elemento 2, campo \"capa\": fuera de rango"},
      {"a trigger number past the largest", "cohete_9",
       R"([{"tipo": "disparador", "x": 50, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "disparador", "indDisparador": "4294967297"}])",
       "elemento 1, campo \"indDisparador\": fuera de rango"},
      {"a layer that is not whole", "correr_9",
       fCorredor(R"({"tipo": "roca", "x": 900, "y": 1, "z": 1, "ancho": 1, "alto": 1, "capa": 2.5})"),
       "elemento 2, campo \"capa\": no es un número entero"},
      {"a misspelt field", "correr_9",
       fCorredor(R"({"tipo": "roca", "x": 900, "y": 1, "z": 1, "ancho": 1, "alto": 1, "capa": 2, "cpa": 1})"),
       "elemento 2, campo \"cpa\": campo desconocido"},
      {"an unknown kind", "correr_9",
       fCorredor(R"({"tipo": "rocas", "x": 900, "y": 1, "z": 1, "ancho": 1, "alto": 1, "capa": 2})"),
       "elemento 2, campo \"tipo\": \"rocas\" no está en el catálogo"},
      {"a runner item without z", "correr_9",
       fCorredor(R"({"tipo": "roca", "x": 900, "y": 1, "ancho": 1, "alto": 1, "capa": 2})"),
       "elemento 2, campo \"z\": falta"},
      {"a runner course without its finish", "correr_9",
       R"([{"tipo": "inicio", "x": 500, "y": 310, "z": 3, "ancho": 144, "alto": 700, "capa": 5},)" + roca +
           "]",
       "falta el poste \"final\""},
      {"a check before the start", "correr_9",
       fCorredor(R"({"tipo": "check", "x": 400, "y": 310, "z": 3, "ancho": 144, "alto": 700, "capa": 5})"),
       "elemento 2, campo \"x\": un poste antes del \"inicio\""},
      {"a pattern of other characters", "cohete_9",
       R"([{"tipo": "nube_rayo1", "x": 9, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "secuencia", "secuencia": "0120", "esperaSecuencia": 30}])",
       "elemento 1, campo \"secuencia\": ha de ser de \"0\" y \"1\", al menos uno"},
      {"an empty pattern", "cohete_9",
       R"([{"tipo": "nube_rayo1", "x": 9, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "secuencia", "secuencia": "", "esperaSecuencia": 30}])",
       "elemento 1, campo \"secuencia\": ha de ser de \"0\" y \"1\", al menos uno"},
      {"a period under one frame", "cohete_9",
       R"([{"tipo": "nube_rayo1", "x": 9, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "secuencia", "secuencia": "01", "esperaSecuencia": "0"}])",
       "elemento 1, campo \"esperaSecuencia\": menor que 1"},
      {"a sequence kind whose row gives no frames", "cohete_9",
       R"([{"tipo": "roca", "x": 9, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "secuencia", "secuencia": "01", "esperaSecuencia": 30}])",
       "elemento 1, campo \"tipo\": \"roca\" no da \"frames\" de al menos 1"},
      {"an unknown role", "cohete_9",
       R"([{"tipo": "roca", "x": 9, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "trampa"}])",
       "elemento 1, campo \"tipoObjeto\": \"trampa\" no es un papel conocido"},
      {"triggers numbered out of order, once sorted by x", "cohete_9",
       R"([{"tipo": "disparador", "x": 50, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "disparador", "indDisparador": 1},
           {"tipo": "disparador", "x": 20, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "disparador", "indDisparador": 2}])",
       "elemento 2, campo \"indDisparador\": 2, se esperaba 1"},
      {"an object waiting for a trigger that is not there", "cohete_9",
       R"([{"tipo": "disparador", "x": 50, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "disparador", "indDisparador": 1},
           {"tipo": "maceta1", "x": 90, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "asociado", "disparadorAsociado": 2, "esperaDisparo": 3, "esperaSecuencia": 20}])",
       "elemento 2, campo \"disparadorAsociado\": no hay disparador 2"},
      {"a shadow of an object that is not there", "cohete_9",
       R"([{"tipo": "sombra", "x": 90, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "sombra_objeto", "indObjeto": 1}])",
       "elemento 1, campo \"indObjeto\": no hay objeto asociado 1"},
      {"a trigger without its number", "cohete_9",
       R"([{"tipo": "disparador", "x": 50, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "disparador"}])",
       "elemento 1, campo \"indDisparador\": falta (\"disparador\")"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.why);
    // A new one for each case, so the log compared below holds this case's line alone.
    Partida p;
    // Hands the text straight to the reader, so the module table is not touched and nothing has to
    // be put back.
    EXPECT_FALSE(fLeerNivel(c.clave, "nivel_prueba.json", c.texto).has_value());
    // Comparing the whole list, not searching it, also proves that only one line is logged.
    EXPECT_EQ(p.lineas("[+] fNuevoNivel"),
              std::vector<std::string>{"[+] fNuevoNivel: NO [ nivel_prueba.json: " + c.linea + " ]"});
  }
}

// The counterpart of the refused cases: text is accepted for the trigger, wait and reference
// numbers, while an x written as text is turned down.
TEST(GameplayNivelesDanados, NumbersMayBeWrittenAsTextInTheOptionalFieldsAndReferencesCheckOut) {
  Partida p;
  // The references form a chain: the pot waits for trigger 1, and the shadow points at associated
  // object 1, which is the pot. With no posts and no z, it also shows that the rocket rules ask
  // for neither.
  const auto d = fLeerNivel(
      "cohete_9", "nivel_prueba.json",
      R"([{"tipo": "disparador", "x": 50, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "disparador", "indDisparador": "1"},
                                {"tipo": "maceta1", "x": 90, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "asociado", "disparadorAsociado": "1", "esperaDisparo": "3", "esperaSecuencia": "20"},
                                {"tipo": "sombra", "x": 90, "y": 1, "ancho": 1, "alto": 1, "capa": 2, "tipoObjeto": "sombra_objeto", "indObjeto": 1}])");
  ASSERT_TRUE(d.has_value()) << (p.lineas().empty() ? "" : p.lineas().back());
  // The text "3" has become the number 3, so code that uses the field never sees how it was
  // written.
  EXPECT_EQ((*d)[1].esperaDisparo, 3);
  EXPECT_EQ((*d)[1].disparadorAsociado, 1);
}

TEST(GameplayNivelesDanados, AMissingModuleOrAKindWithoutItsSetGivesNoCourse) {
  Partida p;
  // There is no module for this key. The line names the module, without ".json", because no file
  // was reached.
  EXPECT_FALSE(fNuevoNivel("correr_2").has_value());
  EXPECT_EQ(p.lineas("[+] fNuevoNivel"),
            std::vector<std::string>{"[+] fNuevoNivel: NO [ nivel_correr_2: no hay tal nivel ]"});

  // The waterside's course read with the prison's sets: its fisherman has no set.
  p.limpiarLog();
  // The sprites hold what course 3 needs, which leaves a kind of course 1 without its sheet.
  p.cargar(juego_rig::fClavesCorrer(3));
  // The sprites have to be passed for this to fail: without them the same course is read with no
  // check of the sheets, as the fresh list test does.
  EXPECT_FALSE(fNuevoNivel("correr_1", p.sprites().get()).has_value());
  ASSERT_EQ(p.lineas("[+] fNuevoNivel").size(), 1u);
  // Looks only for the reason, so the test does not depend on which element is the first to lack
  // its sheet.
  EXPECT_NE(p.lineas("[+] fNuevoNivel")[0].find("sin la hoja"), std::string::npos)
      << p.lineas("[+] fNuevoNivel")[0];

  // A module replaced in the table is what `new` reads; the table goes back as it was.
  const ArchivoNivel antes = fModulosNivel().at("nivel_correr_1");
  // "[]" is sound JSON and a proper list, so it gets past the first checks and fails on the posts.
  // Both are missing, but the start is the one named.
  fModulosNivel()["nivel_correr_1"] = ArchivoNivel{"nivel_correr_1.json", "[]"};
  p.limpiarLog();
  EXPECT_FALSE(fNuevoNivel("correr_1").has_value());
  EXPECT_EQ(
      p.lineas("[+] fNuevoNivel"),
      std::vector<std::string>{"[+] fNuevoNivel: NO [ nivel_correr_1.json: falta el poste \"inicio\" ]"});
  // The table is shared by the whole process, so later tests would read the empty course if this
  // were skipped. Only EXPECT checks stand between the change and this line, because a failed
  // ASSERT would return before reaching it.
  fModulosNivel()["nivel_correr_1"] = antes;
}

}  // namespace
}  // namespace gameplay
