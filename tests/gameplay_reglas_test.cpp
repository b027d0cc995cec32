// The obstacle step's pure rules as tables (spawning and despawning at the screen's edges, one step of
// the rewind, the pace of a change), and the obstacle lists built from a course and the catalogue.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "gameplay/ReglasObstaculos.hpp"
#include "gameplay/cGenerarObstaculos.hpp"
#include "gameplay/cTipos.hpp"
#include "tests/support/JuegoRig.hpp"

namespace gameplay {
namespace {

using juego_rig::fElemento;
using juego_rig::Partida;

// The empty text has a value of its own, Ninguno, so "no role" and "no collision" stay apart from
// an unknown text, which gives Otro. Matching is exact: the capital in "Secuencia" or the accent
// in "colisión" is enough to end in Otro.
TEST(GameplayReglas, TheKindTextsReadIntoTheirNamesAndAnyOtherTextIsOther) {
  struct PapelCase {
    const char* tipoObjeto;
    Papel papel;
  };
  constexpr PapelCase papeles[] = {
      {"", Papel::Ninguno},
      {"secuencia", Papel::Secuencia},
      {"disparador", Papel::Disparador},
      {"asociado", Papel::Asociado},
      {"sombra_objeto", Papel::SombraObjeto},
      {"escalera", Papel::Escalera},
      {"Secuencia", Papel::Otro},  // one letter off never matches
      {"trampa", Papel::Otro},
  };
  // The text is printed in quotes so that a failure on the empty row can still be told from the
  // others.
  for (const auto& c : papeles) EXPECT_EQ(fPapel(c.tipoObjeto), c.papel) << '"' << c.tipoObjeto << '"';
  struct GolpeCase {
    const char* jostia;
    Golpe golpe;
    // These are two separate questions. Both falls answer yes to each, but "disparador" is
    // invisible without being a hole, so invisibility cannot stand in for the hole test.
    bool invisible, agujero;
  };
  constexpr GolpeCase golpes[] = {
      {"", Golpe::Ninguno, false, false},
      {"colision", Golpe::Colision, false, false},
      {"muerte", Golpe::Muerte, false, false},
      {"puntos", Golpe::Puntos, false, false},
      {"caida", Golpe::Caida, true, true},
      {"caida_instantanea", Golpe::CaidaInstantanea, true, true},
      {"disparador", Golpe::Disparador, true, false},
      {"colisión", Golpe::Otro, false, false},
      {"pinchos", Golpe::Otro, false, false},
  };
  for (const auto& c : golpes) {
    SCOPED_TRACE(c.jostia);
    EXPECT_EQ(fGolpe(c.jostia), c.golpe);
    EXPECT_EQ(fEsInvisible(c.golpe), c.invisible) << "drawn as a rectangle";
    EXPECT_EQ(fEsAgujero(c.golpe), c.agujero);
  }
}

// In play the left edge may lie up to 960 + v: at 18 the limit is 978, so 970 spawns and 980 does
// not. The rewind also widens the left side by one advance: a right edge at -118 + 100 = -18 still
// spawns and one at -19 does not, while in play a right edge at -1 is already too far.
TEST(GameplayReglas, AnObstacleSpawnsWithinTheScreenOrOneFramesAdvanceOfItsRightEdge) {
  using enum VueltaAtras;
  struct Caso {
    const char* why;
    // x is the left edge, so the right edge compared with the screen is x + ancho; v is the
    // advance in one frame.
    double x, ancho, v;
    VueltaAtras vueltaAtras;
    bool check, aparece;
  };
  // Most limits are held by a pair of rows one pixel apart, such as 960 and 961 or -118 and -119,
  // so swapping a strict comparison for an inclusive one fails a row.
  constexpr Caso casos[] = {
      {"at 18 a left edge at 970 spawns", 970, 100, 18, Jugando, false, true},
      {"at 18 one at 980 does not", 980, 100, 18, Jugando, false, false},
      {"across the left edge at the start", -50, 100, 18, Jugando, false, true},
      {"its right edge left of the screen", -101, 100, 18, Jugando, false, false},
      {"at rest, a left edge at 960", 960, 100, 0, Jugando, false, true},
      {"at rest, one at 961", 961, 100, 0, Jugando, false, false},
      {"a check post 20 px further, at rest", 980, 144, 0, Jugando, true, true},
      {"but no more", 981, 144, 0, Jugando, true, false},
      {"nothing while waiting", 500, 100, 0, Esperando, false, false},
      {"the rewind brings it back across the right edge", 1060, 100, 18, Rebobinando, false, true},
      {"but not from further", 1061, 100, 18, Rebobinando, false, false},
      {"nor back across the left edge within a frame", -118, 100, 18, Rebobinando, false, true},
      {"from further left", -119, 100, 18, Rebobinando, false, false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(reglas::fAparece(c.x, c.ancho, c.v, 960, c.vueltaAtras, c.check), c.aparece) << c.why;
}

// The limits for spawning and despawning must not cross, or an obstacle would be removed as soon
// as it appeared. In play one that spawns at 960 stays until its right edge is past -100. In the
// rewind, for a width of 100, x = 1060 both spawns and stays, and 1061 does neither.
TEST(GameplayReglas, AnObstacleDespawnsWellPastAnEdgeAndACheckPostJustInside) {
  using enum VueltaAtras;
  struct Caso {
    const char* why;
    double x, w;
    VueltaAtras vueltaAtras;
    // inverso adds the right-hand limit during play and keeps the left one, so 1061 and -201 both
    // go. check moves each limit 20 px inside the screen: 20 on the left and 960 - 20 = 940 on the
    // right.
    bool inverso, check, desaparece;
  };
  constexpr Caso casos[] = {
      {"right edge at -100 stays", -200, 100, Jugando, false, false, false},
      {"right edge at -101 goes", -201, 100, Jugando, false, false, true},
      {"a check post's right edge at 19 goes", -181, 200, Jugando, false, true, true},
      {"at 20 it stays", -180, 200, Jugando, false, true, false},
      {"during the rewind a left edge at 1060 stays", 1060, 100, Rebobinando, false, false, false},
      {"at 1061 it goes", 1061, 100, Rebobinando, false, false, true},
      {"a check post past 940 goes during the rewind", 941, 200, Rebobinando, false, true, true},
      {"at 940 it stays", 940, 200, Rebobinando, false, true, false},
      {"nothing goes while waiting", -900, 100, Esperando, false, false, false},
      {"in reverse mode past the right edge in play", 1061, 100, Jugando, true, false, true},
      {"in reverse mode the left edge still counts", -201, 100, Jugando, true, false, true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(reglas::fDesaparece(c.x, c.w, 960, c.vueltaAtras, c.inverso, c.check), c.desaparece) << c.why;
}

// Beyond 2v the step is a plain 2v back. Within it, retroceso is 0 and the planes get half the
// remaining gap as their speed: hero 390 gives target 420, the post at 400 leaves 20, and 20 / 2 =
// 10, which covers the gap when doubled. With the post at 383 the gap is 37, more than 36, so it
// has not arrived.
TEST(GameplayReglas, TheRewindStepsBackByTwiceTheSpeedUntilThePostIsWithinAStepOfTheHero) {
  struct Caso {
    const char* why;
    double heroe, poste, v;
    bool llega;
    // Empty both while the post is still far and when it arrives with nothing left to correct, so
    // llega is needed to tell the two apart. An empty optional never compares equal to a speed of
    // 0.
    std::optional<double> velocidad;
    double retroceso;
  };
  const Caso casos[] = {
      {"far: back by twice the ground speed", 390, -500, 18, false, std::nullopt, 36},
      {"the target is the hero's x + 30: 420 within a step of 400", 390, 400, 18, true, 10, 0},
      {"at 325 the target is 355", 325, 330, 18, true, 12.5, 0},
      {"on the target with the planes at rest: no speed change", 390, 420, 0, true, std::nullopt, 0},
      {"a whole target: 390.4 gives 420", 390.4, 419.6, 0, true, std::nullopt, 0},
      {"one step short", 390, 383, 18, false, std::nullopt, 36},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.why);
    const auto p = reglas::fPasoRebobinado(c.heroe, c.poste, c.v);
    EXPECT_EQ(p.llega, c.llega);
    EXPECT_EQ(p.velocidadPlanos, c.velocidad);
    EXPECT_EQ(p.retroceso, c.retroceso);
  }
}

// The first argument is divided by the second, rounded to a whole number and only then divided by
// 4. 45 / 10 = 4.5 becomes 5 and gives 1.25; without the rounding it would be 1.125. Quarters are
// exact in binary, so plain equality is enough.
TEST(GameplayReglas, AChangesPaceIsAQuarterOfTheWholeFramesPerFrame) {
  EXPECT_EQ(reglas::fEsperaAnimSecuencia(60, 10), 1.5) << "a frame every 2 frames";
  EXPECT_EQ(reglas::fEsperaAnimSecuencia(45, 10), 1.25) << "4.5 rounds up";
  EXPECT_EQ(reglas::fEsperaAnimSecuencia(20, 10), 0.5);
}

// --- the lists -------------------------------------------------------------------------------------

struct Listas {
  Obstaculos obstaculos;
  // Holds the rows at the same positions as obstaculos, plus the positions of the triggers and of
  // the objects tied to them.
  ObstaculosBD bd;
  // Null when the build stopped; otherwise the group of hidden template sprites.
  platform::GroupPtr instancias;
};
// The builder fills both lists through its parameters and returns only the group, so this gathers
// the three results for a test to inspect.
Listas fListas(const DatosNivel& d, const Catalogo& tipos) {
  Listas l;
  l.instancias = fGenerarListaObstaculos(l.obstaculos, l.bd, d, tipos);
  return l;
}

TEST(GameplayListas, EveryItemBecomesAnOffScreenObstacleWithItsRowInBothLists) {
  Partida p;
  p.cargar(juego_rig::fClavesCorrer(3));
  // Built after the sheets are loaded, because each row keeps the set it finds at this moment. In
  // the other order the template checks at the end would have no sets to compare.
  const Catalogo tipos = cTipos::nuevo(*p.sprites());
  DatosNivel d = {fElemento("moneda_lenta", 100, 200, 30, 39, 1), fElemento("roca", 300, 400, 134, 101, 2, 7),
                  fElemento("moneda", 500, 200, 30, 39), fElemento("agujero", 600, 480, 40, 50),
                  fElemento("roca", 900, 400, 134, 101)};
  // d counts from 0 and en() from 1, so the item scaled here is read back as en(2).
  d[1].tamx = 0.5;
  d[1].tamy = 0.7;
  const Listas l = fListas(d, tipos);
  // Both sizes are asserted first because positions 1 to 5 are read from each list below.
  ASSERT_EQ(l.obstaculos.size(), 5);
  ASSERT_EQ(l.bd.size(), 5);
  const Obstaculo& moneda = l.obstaculos.en(1);
  EXPECT_EQ(moneda.tipo, "moneda") << "a slow coin becomes a coin";
  // The points come from the row of the item's original kind, "moneda_lenta", although the
  // obstacle itself is renamed.
  EXPECT_EQ(moneda.puntos, fBuscarTipo(tipos, "moneda_lenta")->puntos);
  EXPECT_EQ(moneda.mw, 70);
  EXPECT_EQ(moneda.jostia, "puntos");
  EXPECT_EQ(moneda.golpe, Golpe::Puntos) << "the kind read once, here";
  const Obstaculo& roca = l.obstaculos.en(2);
  EXPECT_EQ(roca.x, 300) << "the left edge";
  EXPECT_EQ(roca.y, 400) << "the top edge: y + 55 - alto / 2";
  EXPECT_EQ(roca.z, 2) << "the layer";
  EXPECT_EQ(roca.exist, Existencia::Fuera);
  EXPECT_FALSE(roca.vista);
  EXPECT_EQ(roca.escala->x, 0.5);
  EXPECT_EQ(roca.escala->y, 0.7);
  EXPECT_EQ(roca.jostia, "colision");
  EXPECT_EQ(roca.golpe, Golpe::Colision);
  EXPECT_EQ(roca.papel, Papel::Ninguno);
  EXPECT_EQ(roca.muerte, "");
  EXPECT_FALSE(roca.sonido) << "a row without a sound";
  const Obstaculo& agujero = l.obstaculos.en(4);
  // The item measures 40 by 50 yet both values are 100: mw and mh are percentages of the
  // obstacle's size, not pixels.
  EXPECT_EQ(agujero.mw, 100) << "a hole's hitbox is its whole rectangle";
  EXPECT_EQ(agujero.mh, 100);
  for (int i = 1; i <= 5; ++i) {
    const Obstaculo& o = l.obstaculos.en(i);
    EXPECT_EQ(o.tipo, l.bd.en(i).tipo);
    EXPECT_EQ(o.x, l.bd.en(i).x);
    EXPECT_EQ(o.escala, l.bd.en(i).escala) << "the two share the scale";
    // Only the ranges of onda and sinOcos are fixed here, not the value a given obstacle receives.
    EXPECT_TRUE(o.onda >= 1 && o.onda <= 5 && o.sinOcos >= 1 && o.sinOcos <= 2);
  }
  // One hidden template sprite a kind, in order of first appearance, holes left out.
  ASSERT_TRUE(l.instancias);
  // Five items give three templates: the second "roca" adds none and the hole has none. The two
  // coins count as separate kinds here, though both obstacles end up named "moneda".
  ASSERT_EQ(l.instancias->numChildren(), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(l.instancias->child(i)->isVisible);
  // The result of the cast is used directly, so each template must be a Sprite.
  auto set = [&](int i) {
    return std::dynamic_pointer_cast<platform::Sprite>(l.instancias->child(i))->set();
  };
  EXPECT_EQ(set(1), fBuscarTipo(tipos, "moneda_lenta")->clase);
  EXPECT_EQ(set(2), fBuscarTipo(tipos, "roca")->clase);
  EXPECT_EQ(set(3), fBuscarTipo(tipos, "moneda")->clase);
  EXPECT_TRUE(l.bd.disparadores.empty() && l.bd.asociados.empty());
}

TEST(GameplayListas, SoundsComeFromTheSharedCacheOneAnItem) {
  Partida p;
  p.cargar(juego_rig::fClavesCorrer(3));
  Catalogo tipos = cTipos::nuevo(*p.sprites());
  const DatosNivel d = {fElemento("abejas", 100, 200, 128, 128), fElemento("abejas", 800, 200, 128, 128),
                        fElemento("ladron_alcantarilla", 900, 200, 60, 60),
                        fElemento("preso_sentado", 1200, 400, 256, 150)};
  const Listas l = fListas(d, tipos);
  EXPECT_TRUE(l.obstaculos.en(1).sonido);
  EXPECT_EQ(l.obstaculos.en(1).sonido, l.obstaculos.en(2).sonido) << "nothing is loaded twice";
  EXPECT_TRUE(l.obstaculos.en(1).muerteSonido);
  // Asserted because the next line dereferences it; a kind without such sounds leaves it empty, as
  // the fourth item shows.
  ASSERT_TRUE(l.obstaculos.en(3).sonidoPaseo);
  EXPECT_EQ(l.obstaculos.en(3).sonidoPaseo->size(), 2u) << "a list of files gives a list of sounds";
  EXPECT_FALSE(l.obstaculos.en(4).sonidoPaseo);
  EXPECT_EQ(l.obstaculos.en(4).muerte, "preso_choque");
}

// No sheets are loaded in this test: numbering and lookup need the catalogue's rows but not their
// sets.
TEST(GameplayListas, TriggersAndTheirObjectsAreFoundByNumber) {
  Partida p;
  const Catalogo tipos = cTipos::nuevo(*p.sprites());
  // Takes the element by value, so the role text is set on a copy that is then returned into the
  // list.
  auto con = [](ElementoNivel e, const std::string& rol) {
    e.tipoObjeto = rol;
    return e;
  };
  DatosNivel d = {con(fElemento("disparador", 100, 400, 20, 100), "disparador"),
                  con(fElemento("maceta1", 300, 100, 60, 70), "asociado"),
                  con(fElemento("disparador", 500, 400, 20, 100), "disparador"),
                  con(fElemento("maceta2", 700, 100, 60, 70), "asociado"),
                  con(fElemento("sombra", 700, 500, 200, 30), "sombra_objeto")};
  d[0].indDisparador = 1;
  d[2].indDisparador = 2;
  // The ties run against the list order: the second item belongs to trigger 2 and the fourth to
  // trigger 1. Ordered by trigger, the positions are {4, 2}; in list order they would be {2, 4}.
  d[1].disparadorAsociado = 2;
  d[1].esperaDisparo = 3;
  d[1].esperaSecuencia = 20;
  d[3].disparadorAsociado = 1;
  d[3].esperaDisparo = 1;
  d[3].esperaSecuencia = 10;
  d[4].indObjeto = 2;
  Listas l = fListas(d, tipos);
  EXPECT_EQ(l.obstaculos.en(2).esperaDisparo, 60) << "three periods of 20 frames";
  // These are positions in the list, not trigger numbers: triggers 1 and 2 stand at positions 1
  // and 3.
  EXPECT_EQ(l.bd.disparadores, (std::vector<int>{1, 3}));
  EXPECT_EQ(l.bd.asociados, (std::vector<int>{4, 2})) << "by their trigger's number";
  ObstaculosBD& bd = l.bd;
  EXPECT_EQ(bd.fDisparador(2), &bd.en(3));
  EXPECT_EQ(bd.fAsociado(l.obstaculos.en(5).indObjeto), &bd.en(2));
  // Position 3 exists but no trigger has the number 3, so the lookup gives null, which a caller
  // has to expect.
  EXPECT_EQ(bd.fDisparador(3), nullptr);
}

TEST(GameplayListas, AKindMissingFromTheCatalogueStopsTheBuild) {
  Partida p;
  const Catalogo tipos = cTipos::nuevo(*p.sprites());
  // The valid "roca" comes first, so a builder that kept what it had made before the failure would
  // leave one entry; both lists must come back empty.
  const Listas l = fListas({fElemento("roca", 0, 0, 1, 1), fElemento("piedrecita", 0, 0, 1, 1)}, tipos);
  EXPECT_FALSE(l.instancias);
  EXPECT_EQ(l.obstaculos.size(), 0);
  EXPECT_EQ(l.bd.size(), 0);
  EXPECT_EQ(
      p.lineas("[+] fGenerarListaObstaculos"),
      std::vector<std::string>{"[+] fGenerarListaObstaculos: NO [ tipo \"piedrecita\" fuera del catálogo ]"});
}

}  // namespace
}  // namespace gameplay
