// The results screen: the total and the next card as rules, the count-up tick by tick, and on the
// headless clock the whole screen: figures, total, the record kept through the save files and its
// stamp, the level-passed event, the button and the teardown; and a screenshot of the results panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "gameplay/cResultados.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/FrameworkRig.hpp"

namespace {

using framework_rig::Marco;
using gameplay::ConteoResultados;
using gameplay::cResultados;

// --- the rules ------------------------------------------------------------------------------------------

struct TotalCase {
  // The rule a row stands for. SCOPED_TRACE puts it in the failure message, so a broken row names
  // itself.
  const char* why;
  // Handed to fBonoVida, whose result becomes the bonus per life. A row therefore checks the
  // lookup and the sum together.
  const char* dificultad;
  double puntos, monedas, vidas, total;
};
// Each expected total is spelled out as points + lives x bonus + coins x 50, so the bonus a row
// relies on can be read in it. The first gives 1000 + 12500 + 600 = 14100, a figure the screen
// tests below use again.
constexpr TotalCase kTotales[] = {
    {"on medio each life is worth 2500", "medio", 1000, 12, 5, 1000 + 5 * 2500 + 12 * 50},
    {"on facil 1500", "facil", 1000, 12, 5, 1000 + 5 * 1500 + 12 * 50},
    {"on dificil 6000", "dificil", 1000, 12, 5, 1000 + 5 * 6000 + 12 * 50},
    {"any other value counts as dificil", "imposible", 0, 0, 1, 6000},
    {"the total is a whole number", "medio", 10.75, 0, 0, 10},
    {"nothing at all totals 0", "medio", 0, 0, 0, 0},
};

TEST(ResultadosReglas, TheTotalAddsPointsLivesByTheirBonusAndCoinsByFifty) {
  for (const auto& c : kTotales) {
    SCOPED_TRACE(c.why);
    // Compared exactly: 10.75 points with no lives or coins must come out as 10, so the fraction
    // is cut and not rounded up to 11.
    EXPECT_EQ(gameplay::fTotalResultados(c.puntos, c.monedas, c.vidas, gameplay::fBonoVida(c.dificultad)),
              c.total);
  }
}

// The next card is the level plus one when passed and the level itself when not, with 10 as the
// ceiling.
TEST(ResultadosReglas, APassedLevelOpensTheNextCardAndNoFurtherThanTheTenth) {
  EXPECT_EQ(gameplay::fSiguienteCarta(3, true), 4);
  EXPECT_EQ(gameplay::fSiguienteCarta(1, true), 2);
  // The edge of the range: without the cap a passed tenth level would ask for an eleventh card.
  EXPECT_EQ(gameplay::fSiguienteCarta(10, true), 10);
  EXPECT_EQ(gameplay::fSiguienteCarta(3, false), 3);
}

/// Ticks a count-up to its end; the events of every tick.
std::vector<ConteoResultados::Paso> fContar(ConteoResultados& c) {
  // The counter comes in by reference and is left in its final state, so callers can read its end
  // figures beside the list of events.
  std::vector<ConteoResultados::Paso> pasos;
  // The cap keeps a count that fails to end from hanging the test. It then returns 1000 events,
  // far more than the 65 of the longest row, and the size check fails.
  for (int i = 0; i < 1000; ++i) {
    pasos.push_back(c.fTick());
    // The tick that reports the end is stored before the loop stops, so it counts towards the
    // total number of ticks.
    if (pasos.back().fin) break;
  }
  return pasos;
}

/// The tick (from 1) of the first event that `que` picks, or 0.
template <class F>
int fPrimero(const std::vector<ConteoResultados::Paso>& pasos, F que) {
  // Positions are turned into ticks by adding 1, which frees 0 to mean that no event matched.
  // Callers use "> 0" as "it happened at all".
  for (std::size_t i = 0; i < pasos.size(); ++i)
    if (que(pasos[i])) return static_cast<int>(i) + 1;
  return 0;
}

struct ConteoCase {
  const char* why;
  double puntos, monedas, vidas;
  // Includes the ticks a phase waits before its first figure, not just the ones that change a
  // number.
  int ticks;          ///< to the end
  int primeraMoneda;  ///< the tick of the first coin shown (or its zero)
};
// The first row adds up as 40 ticks of points, 4 of wait and 12 coins, then 4 of wait and 5 lives:
// 40 + 16 + 9 = 65, with the first coin at 40 + 5 = 45. When the points are 0 their phase takes a
// single tick, which is the leading 1 in the last two rows.
constexpr ConteoCase kConteos[] = {
    {"with the points leading: 40 ticks, then a coin and a life a tick from the 5th of their phases", 1000,
     12, 5, 12 + 5 + 48, 45},
    {"a count of 0 shows its zero on its phase's 8th tick", 1000, 0, 0, 40 + 8 + 8, 48},
    {"with no points the coins lead, in fortieths, from their phase's 5th tick", 0, 2, 1, 1 + 4 + 40 + 5, 6},
    {"nothing at all still ends", 0, 0, 0, 1 + 8 + 8, 9},
};

// Every row is run to its end before anything is checked, so the figures are final values and the
// events give the timing.
TEST(ResultadosConteo, EachPhaseCountsItsOwnFigureAndEndsAtItsOwnValue) {
  for (const auto& c : kConteos) {
    SCOPED_TRACE(c.why);
    ConteoResultados conteo(c.puntos, c.monedas, c.vidas);
    const auto pasos = fContar(conteo);
    EXPECT_EQ(static_cast<int>(pasos.size()), c.ticks);
    // A coin phase announces itself either with a figure or with its zero, so both events are
    // accepted. In the second row the zero comes at 40 + 8 = 48.
    EXPECT_EQ(fPrimero(pasos, [](const auto& p) { return p.monedas || p.monedasCero; }), c.primeraMoneda);
    // Coins and lives must land exactly on their targets, while the points below are allowed a
    // rounding error of 1e-9.
    EXPECT_EQ(conteo.monedas, c.monedas);
    EXPECT_EQ(conteo.vidas, c.vidas);
    EXPECT_NEAR(conteo.puntos, c.puntos, 1e-9);
    // Both sides are booleans: the multiplier event must occur when there are coins and must be
    // absent when there are none.
    EXPECT_EQ(fPrimero(pasos, [](const auto& p) { return p.x50; }) > 0, c.monedas > 0)
        << "no multiplier without coins";
    EXPECT_EQ(fPrimero(pasos, [](const auto& p) { return p.bono; }) > 0, c.vidas > 0);
  }
}

TEST(ResultadosConteo, CoinsThatLeadCountInFortiethsAndStopAtTheirTarget) {
  ConteoResultados conteo(0, 3, 0);
  // With 0 points and 3 coins the coins are the larger figure, so they set the pace of the count.
  EXPECT_TRUE(conteo.lideranMonedas);
  // The leading figure is divided into 40 steps: 3 / 40 = 0.075 a tick.
  EXPECT_EQ(conteo.paso, 0.075);
  double antes = 0;
  for (const auto& p : fContar(conteo)) {
    if (!p.monedas) continue;
    EXPECT_LE(conteo.monedas, 3);
    if (conteo.monedas < 3) {
      EXPECT_NEAR(conteo.monedas - antes, 0.075, 1e-9);
    }
    antes = conteo.monedas;
  }
  EXPECT_EQ(conteo.monedas, 3) << "it never counts past its target";
  // Equal figures are the boundary of the choice: the coins have to be strictly more than the
  // points to lead.
  ConteoResultados iguales(5, 5, 0);
  EXPECT_FALSE(iguales.lideranMonedas) << "on a tie the points lead";
}

// --- the screen -----------------------------------------------------------------------------------------

class Resultados : public ::testing::Test {
 protected:
  // Sounds are loaded before any screen opens, and the difficulty is fixed at medio, so the tests
  // that don't change it work with 2500 a life.
  Resultados() {
    m.fConSonidos();
    core::G().dificultad = "medio";
  }
  // The exit callback counts into the fixture through the captured this, so a test can tell
  // whether the button fired and how often.
  std::shared_ptr<cResultados> fAbrir(double puntos, double monedas, double vidas, int nivel, bool pasado) {
    return cResultados::nuevo(puntos, monedas, vidas, nivel, pasado, [this] { ++salidas; });
  }
  /// Steps until the button takes a press; the frames it took, or -1.
  int fHastaBoton(const cResultados& r, int limite = 400) {
    // The frame is stepped before the check, so the returned number is how many frames have run.
    // The limit of 400 leaves ample room over the roughly 126 a full count takes.
    for (int f = 1; f <= limite; ++f) {
      m.rig.step();
      if (r.popup->pulsacionOk) return f;
    }
    return -1;
  }
  // Children are numbered from 1, and the cast is unchecked: it may be used just on groups whose
  // first child is a text.
  std::string fTexto(const platform::GroupPtr& g) {
    return std::static_pointer_cast<platform::Text>(g->child(1))->text();
  }
  // A missing file reads as "(none)", which keeps it distinct from a record file that exists and
  // holds zeros.
  std::string fRecord(int carta) {
    return m.rig.engine().files().read("n" + std::to_string(carta) + ".txt").value_or("(none)");
  }
  void fPulsar(const platform::NodePtr& n) {
    // The centre is taken once, so the release lands where the press began even if the button
    // moves or changes size in between.
    const platform::Point c = testing_rig::fCentro(n);
    m.rig.touch(platform::TouchPhase::Began, c.x, c.y);
    // A frame runs after each phase, so press and release reach the screen as two separate events.
    m.rig.step();
    m.rig.touch(platform::TouchPhase::Ended, c.x, c.y);
    m.rig.step();
  }

  // GoogleTest builds a new fixture for each test, so the clock, files and log of one test don't
  // reach the next.
  Marco m;
  int salidas = 0;
};

TEST_F(Resultados, APassedLevelCountsUpKeepsItsRecordWithTheStampAndOpensTheNextCard) {
  // The fraction in 1000.9 must not reach the total: 1000 + 5 x 2500 + 12 x 50 = 14100.
  auto r = fAbrir(1000.9, 12, 5, 3, true);
  EXPECT_TRUE(m.fRegistrado("-> pasado: \ttrue"));
  EXPECT_EQ(r->puntos, 1000) << "the points are cut to their whole part";
  const platform::Bounds pagina = r->popup->paginas[0].imagen->stageBounds();
  EXPECT_EQ(pagina.xMin, 100) << "the score page's top-left corner lands at (100, 100)";
  EXPECT_EQ(pagina.yMin, 100);
  const int frames = fHastaBoton(*r);
  ASSERT_GT(frames, 0);
  const auto& p = r->partes;
  EXPECT_EQ(fTexto(p.puntos), "1000");
  EXPECT_EQ(fTexto(p.monedas), "12");
  EXPECT_EQ(fTexto(p.vidas), "5");
  EXPECT_EQ(fTexto(p.x2500), "x2500");
  EXPECT_EQ(fTexto(p.total), "14100");
  EXPECT_EQ(p.puntos->x, 550 - 3 * 15);
  // 8.2 x 14.75 = 120.95, so the coins stand at 429.05 and their multiplier 60 px further right,
  // at 489.05. These places are compared without tolerance, so a formula that rounds differently
  // can fail here.
  EXPECT_EQ(p.monedas->x, 550 - (1 + 7.2) * 14.75);
  EXPECT_EQ(p.x50->x, p.monedas->x + 4 * 15);
  EXPECT_EQ(p.vidas->x, 550 - 11.2 * 14.75);
  EXPECT_EQ(p.x2500->x, p.vidas->x + 3 * 15);
  for (const auto& g : {p.puntos, p.monedas, p.x50, p.vidas, p.x2500, p.total}) EXPECT_EQ(g->alpha, 1);
  EXPECT_EQ(p.total->x, 505);
  EXPECT_EQ(p.total->rotation, -15);
  EXPECT_EQ(p.sello->alpha, 1) << "a first record beats nothing stored";
  EXPECT_EQ(p.sello->xScale, 1);
  // The three columns are facil, medio and dificil, in that order, so a game on medio fills the
  // middle one and leaves the others at 0.
  EXPECT_EQ(fRecord(3), "0/14100/0/");
  EXPECT_TRUE(m.fRegistrado("cIO"));
  // Page in (~13 frames), 65 ticks, the total's 1000 ms, the button's 600 ms.
  EXPECT_NEAR(frames, 13 + 65 + 30 + 18, 6);

  // The press fires the callback but leaves the teardown to the caller, who gets the next card as
  // the return value of fDestructorClase.
  fPulsar(r->popup->boton);
  EXPECT_EQ(salidas, 1);
  EXPECT_FALSE(r->grupo->isRemoved()) << "the panel stays up while the minigame fades out";
  EXPECT_EQ(r->fDestructorClase(), 4);
  EXPECT_TRUE(r->grupo->isRemoved());
  EXPECT_TRUE(r->popup->fondo->isRemoved());
  EXPECT_EQ(salidas, 1);
  const auto& log = m.rig.log();
  // The size is checked first because it is unsigned: with fewer than two lines, size() - 2 would
  // wrap round to a huge index.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "[-] fDestructorClase: OK [ Instacia PopUps Eliminada ]");
  EXPECT_EQ(log.back(), "nivel: 4");
}

struct RecordCase {
  const char* why;
  const char* dificultad;
  // Written to n3.txt before the screen opens, so it is the value the new total has to beat.
  const char* guardado;  ///< the card's record file before
  bool sello;
  const char* despues;
};
// 1000 points, 12 coins and 5 lives: 14100 on medio, 9100 on facil, 31600 on dificil.
constexpr RecordCase kRecords[] = {
    {"a total equal to the record is no new record", "medio", "0/14100/0/", false, "0/14100/0/"},
    {"one point more is", "medio", "0/14099/0/", true, "0/14100/0/"},
    {"only the current difficulty's column counts", "facil", "20000/0/0/", false, "20000/0/0/"},
    {"on dificil the third column", "dificil", "0/0/1/", true, "0/0/31600/"},
};

TEST_F(Resultados, TheStampShowsExactlyWhenTheRecordChanged) {
  for (const auto& c : kRecords) {
    SCOPED_TRACE(c.why);
    // The difficulty picks both the bonus and the column, so the same figures give 9100 on facil
    // and 31600 on dificil.
    core::G().dificultad = c.dificultad;
    m.rig.engine().files().write("n3.txt", c.guardado);
    // Without this a "no superado" logged for an earlier row would still be found for a row that
    // does set a record.
    m.rig.engine().log().clear();
    auto r = fAbrir(1000, 12, 5, 3, true);
    ASSERT_GT(fHastaBoton(*r), 0);
    EXPECT_EQ(r->partes.sello->alpha, c.sello ? 1 : 0);
    EXPECT_EQ(m.fRegistrado("no superado"), !c.sello);
    EXPECT_EQ(fRecord(3), c.despues);
    // Each row closes its screen before the next opens, so no count-up of one row runs on into
    // another.
    r->fDestructorClase();
  }
}

TEST_F(Resultados, ATotalOfZeroSaysJopeKeepsNoRecordAndStillShowsTheButton) {
  auto r = fAbrir(0, 0, 0, 5, false);
  ASSERT_GT(fHastaBoton(*r), 0);
  EXPECT_EQ(fTexto(r->partes.total), "Jope...");
  EXPECT_EQ(fRecord(5), "0/0/0/") << "the record file is made, and holds no total";
  EXPECT_FALSE(m.fRegistrado("cIO"));
  EXPECT_EQ(r->partes.sello->alpha, 0);
  // Zeros show where they stand, without their multipliers.
  EXPECT_EQ(r->partes.monedas->x, 550);
  EXPECT_EQ(r->partes.x50->alpha, 0);
  EXPECT_EQ(r->partes.x2500->alpha, 0);
  EXPECT_EQ(r->fDestructorClase(), 5) << "not passed: the same card";
  EXPECT_EQ(m.rig.log().back(), "nivel: 5");
}

TEST_F(Resultados, OnlyAPassedLevelSendsItsEvent) {
  for (const bool pasado : {false, true}) {
    SCOPED_TRACE(pasado);
    auto r = fAbrir(100, 1, 1, 2, pasado);
    // Taken after opening, so just the requests added by the two calls below are counted.
    const auto antes = m.rig.engine().web().pending();
    r->fCargarResultados_datos();
    r->fCargarResultados_datos();  // the panel's own call later builds nothing twice
    EXPECT_EQ(m.rig.engine().web().pending(), antes + (pasado ? 1 : 0));
    r->fDestructorClase();
  }
}

TEST_F(Resultados, ATeardownBeforeTheEndStopsTheCountUp) {
  auto r = fAbrir(1000, 12, 5, 3, true);
  // Thirty frames are one second: the page is in after about 13, and the count-up is well short of
  // its 65 ticks.
  m.rig.step(30);
  EXPECT_EQ(r->fDestructorClase(), 4);
  // Longer than the whole sequence of about 126 frames, so anything still scheduled would have had
  // time to write the record.
  m.rig.step(200);
  EXPECT_EQ(m.rig.engine().timers().pendingCount(), 0u);
  EXPECT_EQ(fRecord(3), "(none)") << "a results screen gone keeps no record";
  EXPECT_EQ(m.fVeces("nivel: 4"), 1);
  // A second teardown gives the same card again without repeating the log line, so callers may
  // call it twice.
  EXPECT_EQ(r->fDestructorClase(), 4);
  EXPECT_EQ(m.fVeces("nivel: 4"), 1);
}

TEST_F(Resultados, AScreenshotOfTheResultsPanel) {
  auto r = fAbrir(1000, 12, 5, 3, true);
  ASSERT_GT(fHastaBoton(*r), 0);
  const testing_rig::Screen s = m.fCaptura("framework-resultados.png");
  // The sample points below are pixels of a 960 px wide picture, so a capture of another size ends
  // the test here.
  ASSERT_EQ(s.width, 960);
  using framework_rig::fClaro;
  using framework_rig::fOscuro;
  using framework_rig::fRojo;
  EXPECT_TRUE(fOscuro(s.at(20, 625))) << "the dim layer";
  EXPECT_TRUE(fClaro(s.at(85, 395))) << "the card, left of the page";
  EXPECT_TRUE(fRojo(s.at(775, 590))) << "the OK button, centred at (775, 564)";
  // Each label of the page stands level with its figure, as the game places the figures: the middle of
  // the label's ink and of the figure's ink agree within 3 px.
  struct Tinta {
    // The start values are crossed on purpose: a scan that finds no ink leaves arriba above abajo,
    // and the ASSERT_LT checks below then fail.
    int arriba = 9999, abajo = -1;
    double medio() const { return (arriba + abajo) / 2.0; }
  };
  // Scans the rectangle with its edges included. A pixel is ink when all three channels are below
  // umbral, so a bright red one, high in one channel, is left out.
  auto tinta = [&](int x0, int x1, int y0, int y1, int umbral) {
    Tinta t;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const unsigned p = s.at(x, y);
        if (testing_rig::red(p) < umbral && testing_rig::green(p) < umbral && testing_rig::blue(p) < umbral) {
          t.arriba = std::min(t.arriba, y);
          t.abajo = std::max(t.abajo, y);
        }
      }
    return t;
  };
  // Overwritten on each pass of the loop, so it ends up holding the lives' label. The lives must
  // stay last in the list, because the search for the rule starts below this label.
  Tinta etiquetaVidas;
  for (const auto& g : {r->partes.puntos, r->partes.monedas, r->partes.vidas}) {
    SCOPED_TRACE(fTexto(g));
    // The figure's own bounds set the rows scanned for both figure and label, so a label on a
    // different height shows up as a different middle or as no ink at all.
    const platform::Bounds b = g->stageBounds();
    const Tinta cifra = tinta(static_cast<int>(b.xMin), static_cast<int>(b.xMax), static_cast<int>(b.yMin),
                              static_cast<int>(b.yMax), 110);
    const Tinta etiqueta = tinta(130, 365, static_cast<int>(b.yMin), static_cast<int>(b.yMax), 60);
    ASSERT_LT(cifra.arriba, cifra.abajo);
    ASSERT_LT(etiqueta.arriba, etiqueta.abajo) << "no label beside the figure";
    EXPECT_NEAR(etiqueta.medio(), cifra.medio(), 3);
    etiquetaVidas = etiqueta;
  }
  // The stamp stays right of the points' figure.
  int selloX = 9999, cifraX = -1;
  const platform::Bounds bp = r->partes.puntos->stageBounds();
  for (int y = 85; y <= 205; ++y)
    for (int x = 450; x < 900; ++x) {
      const unsigned p = s.at(x, y);
      if (fRojo(p)) selloX = std::min(selloX, x);
      // Dark pixels count as the figure just within the points' own rows, so other ink in the
      // wider scanned area does not push the right edge outwards.
      if (y >= bp.yMin && y <= bp.yMax && testing_rig::red(p) < 110 && testing_rig::green(p) < 110)
        cifraX = std::max(cifraX, x);
    }
  EXPECT_GT(selloX, cifraX + 2) << "the stamp would cover the points";
  // The rule runs between the lives' figure and the total: the first ink below the lives' label.
  const Tinta regla = tinta(200, 210, etiquetaVidas.abajo + 1, 400, 60);
  // At least two rows of ink are needed, since equal top and bottom fail too. The scan is a narrow
  // column from x 200 to 210, from just below the lives' label down to y 400.
  ASSERT_LT(regla.arriba, regla.abajo) << "no rule below the lives' label";
  EXPECT_GT(regla.arriba, r->partes.vidas->stageBounds().yMax) << "the rule clears the lives' row";
  r->fDestructorClase();
}

}  // namespace
