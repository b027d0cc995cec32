// The in-game interface and its pause menu on the headless clock: the counters as texts that are
// the score, the fuel gauge and the distance, the layout's places, the title fade, the pause press
// and its pulse, the pause menu's entrance, buttons and leave through the match, the teardown that
// closes a menu and stops a pulse, and a screenshot of the pause menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "gameplay/MiniJuego.hpp"
#include "gameplay/cPausa.hpp"
#include "gameplay/cUI.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/FrameworkRig.hpp"

namespace {

using framework_rig::Marco;
using gameplay::cPausa;
using gameplay::cUI;
using gameplay::Motivo;
using platform::TouchPhase;
using testing_rig::fCentro;

/// The match as the pause menu reaches it: it records the reasons it is handed.
class JuegoFalso : public gameplay::iJuego {
 public:
  // Keeps the reasons in order, so a test can check both which one arrived and that it arrived
  // once.
  void fDestructorClase(Motivo motivo) override { motivos.push_back(motivo); }
  // Required by the interface but of no use to these tests, so it does nothing.
  void fCambiarEscenaCohete(int, double, double) override {}
  std::vector<Motivo> motivos;
};

/// The generated assets, the sound bank and the sets the interfaces show.
class Interfaz : public ::testing::Test {
 protected:
  Interfaz() {
    m.fConSonidos();
    m.fConSprites({"varios", "cohete", "motor"});
    // The table of loaded sets, handed to each interface a test builds. Sets that were not loaded
    // above are missing from it, which the hunt's test makes use of.
    sprites = core::G().sprites->sprites;
  }
  /// The runner's and the launch's interface: lives and coins, layout "".
  std::shared_ptr<cUI> fCorredor(int vidas = 9) {
    // The three flags are coins, fuel gauge and rocket, in that order. The runner has coins alone.
    auto u = cUI::nuevo(sprites, "NIVEL 3", vidas, true, false, false);
    // The layout is loaded here, so the tests can use the elements in links as soon as they get
    // the interface.
    u->fCargarInterfaz("");
    return u;
  }
  /// The flight's: lives, coins, the rocket's gauge and texts, layout "helicoptero".
  std::shared_ptr<cUI> fVuelo() {
    auto u = cUI::nuevo(sprites, "NIVEL 2", 6, true, true, true);
    u->fCargarInterfaz("helicoptero");
    return u;
  }
  // Sends the touch to the centre of the node but steps no frame. The caller has to step before
  // looking at the result.
  void fTocar(TouchPhase fase, const platform::NodePtr& n) {
    const auto p = fCentro(n);
    m.rig.touch(fase, p.x, p.y);
  }
  void step(int n = 1) { m.rig.step(n); }

  Marco m;
  std::shared_ptr<core::TablaSprites> sprites;
};

// --- the counters -----------------------------------------------------------------------------------

enum class Contador { Puntos, Vidas, Monedas };
struct ContadorCase {
  const char* why;
  Contador cual;
  // Written straight into the text before the update: the shown text is the sole store of the
  // value, so this sets the counter.
  const char* mostrado;
  double incremento;
  const char* esperado;
};
// Points and coins stop at 0, so 30 - 100 shows 0000, while lives may go to -1. The padding is a
// minimum width: 9990 + 15 shows all of 10005.
constexpr ContadorCase kContadores[] = {
    {"points never go below zero", Contador::Puntos, "0030", -100, "0000"},
    {"points are padded to four digits", Contador::Puntos, "0000", 30, "0030"},
    {"points of five digits show all five", Contador::Puntos, "9990", 15, "10005"},
    {"coins never go below zero", Contador::Monedas, "00", -1, "00"},
    {"coins are padded to two digits", Contador::Monedas, "05", 1, "06"},
    {"lives have no lower bound", Contador::Vidas, "00", -1, "-1"},
    {"a lost life counts down", Contador::Vidas, "09", -1, "08"},
};

TEST_F(Interfaz, EveryCounterUpdateReadsTheShownNumberAndWritesItBackPadded) {
  auto u = fCorredor();
  EXPECT_EQ(u->links.vidas_texto->text(), "09") << "nine lives show as 09";
  EXPECT_EQ(u->links.monedas_texto->text(), "00");
  EXPECT_EQ(u->links.puntos->text(), "0000");
  for (const auto& c : kContadores) {
    SCOPED_TRACE(c.why);
    // A reference to the link itself, so the text changed below is the one the interface updates.
    const platform::TextPtr& t = c.cual == Contador::Puntos  ? u->links.puntos
                                 : c.cual == Contador::Vidas ? u->links.vidas_texto
                                                             : u->links.monedas_texto;
    t->setText(c.mostrado);
    if (c.cual == Contador::Puntos) u->fActualizarPuntuacion(c.incremento);
    if (c.cual == Contador::Vidas) u->fActualizarVidas(c.incremento);
    if (c.cual == Contador::Monedas) u->fActualizarMonedas(c.incremento);
    EXPECT_EQ(t->text(), c.esperado);
    // The padding is lost when the text is read as a number: "0030" and 30 agree, and "-1" gives
    // -1.
    EXPECT_EQ(gameplay::fNumeroMostrado(t), std::stod(c.esperado)) << "the minigames read it back";
  }
}

TEST_F(Interfaz, ACounterThatDoesNotReadAsANumberIsLeftAsItIsAndLogged) {
  auto u = fCorredor();
  // Starts with digits on purpose: a parser that accepted the leading 12 would go on to show 17.
  u->links.puntos->setText("12a");
  u->fActualizarPuntuacion(5);
  EXPECT_EQ(u->links.puntos->text(), "12a");
  EXPECT_TRUE(m.fRegistrado("[-] fActualizarPuntuacion: NO [ Puntos Ilegible: \"12a\" ]"));
  // An unreadable text gives an empty result instead of 0, so a reader can tell it from a counter
  // that stands at zero. A null text gives the same.
  EXPECT_FALSE(gameplay::fNumeroMostrado(u->links.puntos));
  EXPECT_FALSE(gameplay::fNumeroMostrado(nullptr));
}

TEST_F(Interfaz, TheHuntsCountersTakeAValueOrAnIncrementWithoutTheirIcons) {
  // No key loads the hunt's set: its icons draw nothing, and the counters work all the same.
  auto u = cUI::nuevo(sprites, "NIVEL 5", 3, true, false, false);
  // The second argument is the clock's starting value. Without it this layout would have no clock
  // to update.
  u->fCargarInterfaz("disparos", 60);
  // An assertion and not an expectation, because the lines below use these pointers.
  ASSERT_TRUE(u->links.tiempo_texto && u->links.terodactilos_texto && u->links.patos_texto);
  EXPECT_EQ(u->links.tiempo_icono->width(), 0);
  EXPECT_EQ(u->links.terodactilos_texto_2->text(), "/12");
  u->links.terodactilos_texto->setText("07");
  // With a second argument the counter is set to that value: 07 becomes 00. With one argument, as
  // in the call below, the number is added.
  u->fActualizarTerodactilos(0, 0);
  EXPECT_EQ(u->links.terodactilos_texto->text(), "00");
  u->fActualizarTerodactilos(3);
  EXPECT_EQ(u->links.terodactilos_texto->text(), "03");
  u->fActualizarTerodactilosLimite(5);
  // The limit is replaced and padded like the counter it stands next to, so 12 gives way to /05.
  EXPECT_EQ(u->links.terodactilos_texto_2->text(), "/05");
  u->fActualizarPatos(1);
  EXPECT_EQ(u->links.patos_texto->text(), "01");
  // The clock has no movement of its own in this test: the call takes one second off the 60 it
  // began with.
  u->fActualizarTiempo(-1);
  EXPECT_EQ(u->links.tiempo_texto->text(), "59");
  u->fActualizarTiempo(0, 0);
  EXPECT_EQ(u->links.tiempo_texto->text(), "00");
  step(3);
}

TEST_F(Interfaz, TheFuelGaugeMovesWithinItsRangeAndAnswersWhenEmpty) {
  auto u = fVuelo();
  // Answers whether the gauge is missing, so false means that the interface has one. The answer
  // does not depend on how full it is.
  EXPECT_FALSE(u->fNivelGasolina()) << "an interface with a gauge";
  struct Paso {
    double incremento;
    // The place of the mask: 0 is full and -80 is empty.
    double nivel;
    bool vacio;
  };
  // The steps trace the range: four times -20 reaches -80 and reports empty, +23 gives -57 and
  // clears the answer, and -100 from there stops at -80 instead of -157.
  const Paso pasos[] = {{-20, -20, false}, {-20, -40, false}, {-20, -60, false},
                        {-20, -80, true},  {23, -57, false},  {-100, -80, true}};
  for (const Paso& p : pasos) {
    EXPECT_EQ(u->fActualizarGasolina(p.incremento, false), p.vacio) << p.incremento;
    EXPECT_EQ(u->links.gasolina_mascara->maskX, p.nivel);
  }
  EXPECT_FALSE(u->fNivelGasolina()) << "an empty gauge still answers false";
  // With true as the second argument the gauge is filled whatever the increment says: from -80
  // straight to 0.
  EXPECT_FALSE(u->fActualizarGasolina(0, true));
  EXPECT_EQ(u->links.gasolina_mascara->maskX, 0);
  u->fActualizarGasolina(-10, false);
  u->fActualizarGasolina(23, false);
  // -10 + 23 would be 13, so the upper end of the range holds as well.
  EXPECT_EQ(u->links.gasolina_mascara->maskX, 0) << "+23 from -10 fills it";

  auto corredor = fCorredor();
  EXPECT_TRUE(corredor->fNivelGasolina()) << "no gauge";
  // Without a gauge the answer is false, the same as for a gauge that isn't empty. The log line
  // tells the two apart.
  EXPECT_FALSE(corredor->fActualizarGasolina(-20, false));
  EXPECT_TRUE(m.fRegistrado("[-] fActualizarGasolina: NO [ Gasolina Inexistente ]"));
}

TEST_F(Interfaz, TheDistanceRunsOneIncrementAheadOfTheMetresShown) {
  auto u = fVuelo();
  ASSERT_TRUE(u->links.distancia && u->links.velocidad);
  // The group exists from the start but is hidden, so the updates below work on elements that are
  // not on screen.
  EXPECT_FALSE(u->links.distancia->grupo->isVisible) << "the flight shows them itself";
  EXPECT_FALSE(u->links.velocidad->isVisible);
  auto texto = std::static_pointer_cast<platform::Text>(u->links.distancia->grupo->child(1));
  EXPECT_EQ(texto->text(), "0m.");
  u->fActualizarDistancia(5);
  EXPECT_EQ(texto->text(), "5m.");
  // The stored distance is the metres shown plus the latest increment: 5 + 5 = 10 here, and 12 + 7
  // = 19 after the second update.
  EXPECT_EQ(u->links.distanciaSinLetras, 10);
  u->fActualizarDistancia(7);
  EXPECT_EQ(texto->text(), "12m.");
  EXPECT_EQ(u->links.distancia->metros, 12);
  EXPECT_EQ(u->links.distanciaSinLetras, 19);
  u->fActualizarVelocidad(340);
  EXPECT_EQ(u->links.velocidad->text(), "340km/h");

  // The runner's layout builds none of these elements, so the three updates must leave by their
  // log line and not touch a missing text.
  auto corredor = fCorredor();
  corredor->fActualizarDistancia(5);
  corredor->fActualizarVelocidad(5);
  corredor->fActualizarTiempo(1);
  EXPECT_TRUE(m.fRegistrado("[-] fActualizarDistancia: NO [ Distancia Inexistente ]"));
  EXPECT_TRUE(m.fRegistrado("[-] fActualizarVelocidad: NO [ Velocidad Inexistente ]"));
  EXPECT_TRUE(m.fRegistrado("[-] fActualizarTiempo: NO [ Tiempo Inexistente ]"));
}

// --- the layout -------------------------------------------------------------------------------------

TEST_F(Interfaz, TheTopRightRowIsBuiltLeftwardFromTheScreensEdge) {
  for (const bool monedas : {true, false}) {
    SCOPED_TRACE(monedas ? "with coins the points sit 5 px right of the cursor"
                         : "without, 80 px left of it");
    auto u = cUI::nuevo(sprites, "NIVEL 3", 6, monedas, false, false);
    u->fCargarInterfaz("");
    const gameplay::LinksUI& l = u->links;
    // Each text sits in a group of its own, and it is the group that the layout places and
    // measures.
    auto grupo = [](const platform::TextPtr& t) { return t->parent(); };
    // The cursor follows the left edge of the row. With a pause button 60 px wide it starts at 960
    // - 60 - 16 = 884, and each element moves it further left.
    double cursor = 960 - grupo(l.pausa)->width() - 16;
    EXPECT_NEAR(grupo(l.pausa)->stageBounds().xMin, cursor, 1e-9);
    cursor -= l.vidas_icono->width();
    EXPECT_EQ(l.vidas_icono->x, cursor);
    EXPECT_EQ(l.vidas_icono->y, 22);
    // Texts take 15 px of space besides their width, while the icons stand directly against what
    // is on their right.
    cursor -= grupo(l.vidas_texto)->width() + 15;
    EXPECT_EQ(grupo(l.vidas_texto)->x, cursor);
    EXPECT_EQ(static_cast<bool>(l.monedas_texto), monedas);
    // The coins take part in the row just when they are shown. Without them the points move up
    // from the lives.
    if (monedas) {
      cursor -= l.monedas_icono->width();
      EXPECT_EQ(l.monedas_icono->x, cursor);
      cursor -= grupo(l.monedas_texto)->width() + 15;
      EXPECT_EQ(grupo(l.monedas_texto)->x, cursor);
    }
    cursor -= grupo(l.puntos)->width() + 15;
    // The correction shifts the points alone. Nothing is placed after them, so the cursor needs no
    // change.
    EXPECT_EQ(grupo(l.puntos)->x, monedas ? cursor + 5 : cursor - 80);
    EXPECT_EQ(grupo(l.titulo_bruvelo)->x, 13);
    EXPECT_EQ(grupo(l.titulo_nivel)->x, 228);
    EXPECT_EQ(l.titulo_nivel->text(), "NIVEL 3");
    EXPECT_EQ(u->ui->y, 2);
    EXPECT_FALSE(l.pausaActiva);
    // The button starts out inactive and nearly transparent. fActivarPausa(true) brings it to full
    // opacity and makes it accept presses.
    EXPECT_EQ(l.pausa->alpha, 0.15);
    u->fDestructorClase();
  }
}

TEST_F(Interfaz, WithoutLivesTheWholeCountersRowIsLeftOut) {
  // The three flags are set, so the missing lives must be what leaves the row out.
  auto u = cUI::nuevo(sprites, "NIVEL 1", std::nullopt, true, true, true);
  u->fCargarInterfaz("helicoptero");
  EXPECT_TRUE(u->links.pausa && u->links.titulo_bruvelo);
  EXPECT_FALSE(u->links.vidas_texto || u->links.monedas_texto || u->links.puntos || u->links.gasolina_marco ||
               u->links.distancia || u->links.velocidad);
  EXPECT_TRUE(u->fNivelGasolina());
}

TEST_F(Interfaz, TheRocketsGaugeAndTextsStandWhereTheFlightLooksForThem) {
  auto u = fVuelo();
  const gameplay::LinksUI& l = u->links;
  // The frame and its mask share place and set, so the fuel level appears inside the drawn frame.
  // Both start transparent and wait for the title fade.
  for (const auto& s : {l.gasolina_marco, l.gasolina_mascara}) {
    EXPECT_EQ(s->x, 116);
    EXPECT_EQ(s->y, 24);
    EXPECT_EQ(s->alpha, 0);
    EXPECT_EQ(s->set(), (*sprites)["cohete"]);
  }
  EXPECT_EQ(l.gasolina_marco->sequence(), "cohete");
  EXPECT_EQ(l.gasolina_mascara->sequence(), "gasolina");
  EXPECT_TRUE(l.gasolina_mascara->mask());
  EXPECT_EQ(l.distancia->grupo->x, 360);
  EXPECT_EQ(l.velocidad->parent()->x, 600);

  // A gauge without the rocket flag takes its pictures from the motor set, and the distance is not
  // built.
  auto motor = cUI::nuevo(sprites, "NIVEL 8", 6, true, true, false);
  motor->fCargarInterfaz("helicoptero");
  EXPECT_EQ(motor->links.gasolina_marco->set(), (*sprites)["motor"]);
  EXPECT_EQ(motor->links.gasolina_marco->sequence(), "motor");
  EXPECT_FALSE(motor->links.distancia) << "only the rocket has the distance";
}

struct FundidoCase {
  const char* why;
  const char* modo;
  // Whether the interface has a gauge. The layout decides apart from this whether the gauge comes
  // into sight.
  bool gasolina;
  // Whether the titles go.
  bool fundido;
};
constexpr FundidoCase kFundidos[] = {
    {"the flight's gauge comes in as the titles go", "helicoptero", true, true},
    {"a gauge with another layout stays invisible; the titles still go", "", true, true},
    {"the runner's titles stay for the whole level", "", false, false},
};

TEST_F(Interfaz, TheTitleFadeWaitsThirtyRunningFramesAndTakesNineteen) {
  for (const auto& c : kFundidos) {
    SCOPED_TRACE(c.why);
    // Set again for each row, since the fade counts running frames and must begin with the world
    // moving.
    core::G().run = true;
    auto u = cUI::nuevo(sprites, "NIVEL 2", 6, true, c.gasolina, true);
    u->fCargarInterfaz(c.modo);
    const gameplay::LinksUI& l = u->links;
    // 25 of the 30 frames of wait. The 10 paused ones below don't count, and 5 more finish the
    // wait with the titles still at full opacity.
    step(25);
    core::G().run = false;
    step(10);  // a pause delays the fade by its length
    core::G().run = true;
    step(5);
    EXPECT_EQ(l.titulo_bruvelo->alpha, 1);
    // At 0.05 a frame, 19 frames take the titles from 1 to 0.05. One more brings them to 0.
    step(19);
    if (c.fundido) {
      EXPECT_NEAR(l.titulo_bruvelo->alpha, 0.05, 1e-9);
      EXPECT_NEAR(l.titulo_nivel->alpha, 0.05, 1e-9);
      step();
      EXPECT_EQ(l.titulo_bruvelo->alpha, 0);
      EXPECT_EQ(l.titulo_nivel->alpha, 0);
    } else {
      step();
      EXPECT_EQ(l.titulo_bruvelo->alpha, 1);
    }
    // The gauge depends on the layout and not just on its own existence. Its end value is what 19
    // steps of 0.05 add up to.
    const double gauge = std::string(c.modo) == "helicoptero" ? 0.95 : 0;
    // The runner's row has no gauge, so the pointer is empty there.
    if (l.gasolina_marco) {
      EXPECT_NEAR(l.gasolina_marco->alpha, gauge, 1e-9);
      EXPECT_NEAR(l.gasolina_mascara->alpha, gauge, 1e-9);
    }
    // More frames after the end of the fade, to show that the gauge does not climb on to 1.
    step(5);
    if (l.gasolina_marco) {
      EXPECT_NEAR(l.gasolina_marco->alpha, gauge, 1e-9) << "the items stay at 0.95";
    }
    u->fDestructorClase();
  }
}

// Each layout's own items at the top left, and what the title fade brings in after the first second.
struct DisposicionCase {
  const char* why;
  const char* modo;
  // An empty value means no clock at all, which is different from a clock that stands at 0.
  std::optional<double> tiempo;
  bool objetivos;      ///< the two target counters and the limit
  double yIcono;       ///< the first target icon's centre
  double escalaIcono;  ///< and its scale
  bool puntos;         ///< the points show
  bool titulosSeVan;   ///< the titles fade out
  bool relojEntra;     ///< the clock fades in with them
};
const DisposicionCase kDisposiciones[] = {
    {"the runner's has nothing at the top left and keeps its titles", "", std::nullopt, false, 0, 1, true,
     false, false},
    {"a name no layout has lays out as the runner's", "carrera", std::nullopt, false, 0, 1, true, false,
     false},
    {"a clock in the runner's layout stays out of sight under the titles", "", 30.0, false, 0, 1, true, false,
     false},
    {"the hunt's clock and counters come in as the titles go", "disparos", 60.0, true, 24, 1, true, true,
     true},
    {"the notes' counters take the decorations' icons, a shade smaller", "notas", 60.0, true, 23, 0.9, true,
     true, true},
    {"the walk shows no points and brings its clock in", "paseo", 30.0, false, 0, 1, false, true, true},
    {"the walk without a clock keeps its titles", "paseo", std::nullopt, false, 0, 1, false, false, false},
};

TEST_F(Interfaz, EachLayoutLaysOutItsOwnTopLeftItemsAndTheTitleFadeBringsThemIn) {
  for (const auto& c : kDisposiciones) {
    SCOPED_TRACE(c.why);
    // The wait and the fade advance just while the world runs.
    core::G().run = true;
    auto u = cUI::nuevo(sprites, "NIVEL 5", 3, true, false, false);
    u->fCargarInterfaz(c.modo, c.tiempo);
    const gameplay::LinksUI& l = u->links;
    // The points are built in each layout and merely hidden in the walk, so the pointer is valid
    // in every row.
    EXPECT_EQ(l.puntos->isVisible, c.puntos);
    ASSERT_EQ(static_cast<bool>(l.tiempo_texto), c.tiempo.has_value());
    ASSERT_EQ(static_cast<bool>(l.patos_texto), c.objetivos);
    if (c.objetivos) {
      EXPECT_EQ(l.terodactilos_icono->x, 135);
      EXPECT_EQ(l.terodactilos_icono->y, c.yIcono);
      EXPECT_EQ(l.terodactilos_icono->xScale, c.escalaIcono);
      EXPECT_EQ(l.terodactilos_texto_2->parent()->x, 215);
      EXPECT_EQ(l.patos_icono->x, 300);
      EXPECT_EQ(l.patos_texto->parent()->x, 345);
    }
    step(50);  // 30 frames of wait and 20 of fade
    // The whole of the titles' course fits in the 50 frames, so the value is exactly 0 or
    // untouched.
    EXPECT_EQ(l.titulo_bruvelo->alpha, c.titulosSeVan ? 0 : 1);
    if (c.tiempo) {
      // A clock that doesn't come in is still built and stays at opacity 0, as in the runner's row
      // with 30 seconds.
      EXPECT_NEAR(l.tiempo_icono->alpha, c.relojEntra ? 0.95 : 0, 1e-9);
      EXPECT_NEAR(l.tiempo_texto->alpha, c.relojEntra ? 0.95 : 0, 1e-9);
    }
    if (c.objetivos) {
      // Icons and texts have different pointer types, so the list names the common node type for
      // the loop to accept both.
      for (const platform::NodePtr& n :
           std::initializer_list<platform::NodePtr>{l.terodactilos_icono, l.terodactilos_texto,
                                                    l.terodactilos_texto_2, l.patos_icono, l.patos_texto})
        EXPECT_NEAR(n->alpha, 0.95, 1e-9);
    }
    u->fDestructorClase();
  }
}

// --- the pause press ----------------------------------------------------------------------------------

TEST_F(Interfaz, APressOnAnInactiveButtonOrAPausedWorldDoesNothing) {
  auto u = fCorredor();
  core::G().run = true;
  fTocar(TouchPhase::Began, u->links.pausa);
  // 25 frames are more than the 21 a press needs to open the menu, so an accepted press would be
  // visible by now.
  step(25);
  EXPECT_TRUE(core::G().run) << "inactive";
  EXPECT_FALSE(u->menu);
  u->fActivarPausa(true);
  EXPECT_EQ(u->links.pausa->alpha, 1);
  // The button is active now, so the stopped world alone must be what refuses the press.
  core::G().run = false;
  fTocar(TouchPhase::Began, u->links.pausa);
  step(25);
  EXPECT_FALSE(u->menu) << "paused";
  core::G().run = true;
  // World and button are both ready here, which leaves the phase of the touch as the one reason to
  // ignore it.
  fTocar(TouchPhase::Ended, u->links.pausa);
  step(25);
  EXPECT_TRUE(core::G().run) << "only a touch that begins presses it";
  EXPECT_FALSE(u->menu);
}

TEST_F(Interfaz, APressStopsTheWorldAtOnceAndOpensTheMenuOnThePulsesTwentiethTick) {
  auto u = fCorredor();
  u->fActivarPausa(true);
  core::G().run = true;
  fTocar(TouchPhase::Began, u->links.pausa);
  step();
  // The world stops on the frame of the press, 20 ticks before the menu exists.
  EXPECT_FALSE(core::G().run);
  auto grupo = u->links.pausa->parent();
  // The pulse shrinks by 0.1 a tick down to 0.6, grows back to 1 by the eighth tick and then holds
  // for the rest of its twenty.
  const double escalas[] = {0.9, 0.8, 0.7, 0.6, 0.7, 0.8, 0.9, 1, 1, 1};
  for (double e : escalas) {
    step();
    EXPECT_NEAR(grupo->xScale, e, 1e-9);
    EXPECT_EQ(grupo->xScale, grupo->yScale);
  }
  // Ten ticks above and nine here make 19, and the menu must not exist before the next one.
  step(9);
  EXPECT_FALSE(u->menu);
  step();
  ASSERT_TRUE(u->menu);
  EXPECT_EQ(grupo->xScale, 1);
  // The menu holds its interface through a weak pointer. The interface owns the menu, so a strong
  // one back would keep both alive for good.
  EXPECT_EQ(u->menu->ui.lock(), u);
}

// --- the pause menu -----------------------------------------------------------------------------------

/// An interface whose pause menu is open.
class MenuPausa : public Interfaz {
 protected:
  MenuPausa() {
    u = fCorredor();
    u->fActivarPausa(true);
    core::G().run = true;
    fTocar(TouchPhase::Began, u->links.pausa);
    // One frame for the press and 20 for the pulse, so each test starts with the menu just built,
    // its entrance still running and the world stopped.
    step(21);
  }
  // Button 0 continues and button 1 leaves. The menu must still be open for the release, since the
  // button is looked up again for it.
  void fPulsar(int boton) {
    fTocar(TouchPhase::Began, u->menu->botones[boton].imagen);
    step();
    fTocar(TouchPhase::Ended, u->menu->botones[boton].imagen);
    step();
  }
  std::shared_ptr<cUI> u;
};

TEST_F(MenuPausa, TheMenuLiesFifteenPixelsLowerThanItsCoordinatesAndItsButtonsBelow) {
  ASSERT_TRUE(u->menu);
  const cPausa& p = *u->menu;
  ASSERT_EQ(p.menu->numChildren(), 3);
  // On screen: the dim layer overhangs every edge by 100 px, the card centred at (480, 340), the page
  // at (480, 305), the buttons at (310, 525) and (675, 525). Measured without the breathing.
  u->menu->menu->xScale = u->menu->menu->yScale = 1;
  // The breathing scales both groups, so both are set to 1. Otherwise the places would depend on
  // the frame in which they are measured.
  u->menu->submenu->xScale = u->menu->submenu->yScale = 1;
  const platform::Bounds tapiz = p.menu->child(1)->stageBounds();
  EXPECT_EQ(tapiz.xMin, -100);
  // The dim layer moves down by the same 15 px as the rest, so its top edge is at -85 and still
  // covers the screen's.
  EXPECT_EQ(tapiz.yMin, -100 + 15);
  // The children are drawn in order: the dim layer, the card over it and the page over the card.
  const platform::Point fondo = fCentro(p.menu->child(2)), pagina = fCentro(p.menu->child(3));
  EXPECT_EQ(fondo.x, 480);
  EXPECT_EQ(fondo.y, 340);
  EXPECT_EQ(pagina.y, 305);
  EXPECT_EQ(fCentro(p.botones[0].imagen).x, 310);
  EXPECT_EQ(fCentro(p.botones[1].imagen).x, 675);
  EXPECT_EQ(fCentro(p.botones[1].imagen).y, 525);
  // The flag decides what a press does, and its order in the list is what fPulsar relies on.
  EXPECT_TRUE(p.botones[0].continuar);
  EXPECT_FALSE(p.botones[1].continuar);
}

TEST_F(MenuPausa, ItBreathesOnceEverySixtyFramesWhileTheWorldIsStopped) {
  const cPausa& p = *u->menu;
  // The start values lie outside the range of the scale, so the first frame replaces both.
  double mayor = 0, menor = 2;
  // One full period, so the largest and smallest values are met wherever in the cycle the loop
  // begins.
  for (int i = 0; i < 60; ++i) {
    step();
    mayor = std::max(mayor, p.submenu->xScale);
    menor = std::min(menor, p.submenu->xScale);
    // The outer group breathes at a quarter of the strength: when the buttons' group is at 1.05,
    // it is at 1.0125.
    EXPECT_NEAR(p.menu->xScale - 1, (p.submenu->xScale - 1) / 4, 1e-12);
  }
  // The frames need not fall exactly on the peak, hence the tolerance of a thousandth.
  EXPECT_NEAR(mayor, 1.05, 1e-3);
  EXPECT_NEAR(menor, 1, 1e-3);
}

TEST_F(MenuPausa, ItsButtonsRefuseEveryPressDuringTheirEntrance) {
  // Built on the pulse's last tick, one frame ago: 610 ms of entrance are about 18 frames.
  auto partida = std::make_shared<JuegoFalso>();
  core::G().partida = partida;
  // Weak, so that holding it doesn't keep the menu alive. The last check of this test depends on
  // that.
  std::weak_ptr<cPausa> menu = u->menu;
  // Seven presses of two frames each make 14 frames, which stays inside the entrance.
  for (int i = 0; i < 7; ++i) fPulsar(1);
  EXPECT_TRUE(menu.lock()) << "still entering";
  EXPECT_TRUE(partida->motivos.empty());
  // Six more frames pass the end of the entrance, so the same button must now answer.
  step(6);
  fTocar(TouchPhase::Began, u->menu->botones[1].imagen);
  step();
  EXPECT_TRUE(u->menu) << "a press that only begins does nothing";
  fTocar(TouchPhase::Ended, u->menu->botones[1].imagen);
  step();
  EXPECT_FALSE(u->menu);
  // Exactly one reason: neither the refused presses nor the touch that merely began may have
  // reached the match.
  EXPECT_EQ(partida->motivos, (std::vector<Motivo>{Motivo::Verdadero}));
  EXPECT_FALSE(core::G().run) << "the match ends with the world still stopped";
  EXPECT_FALSE(menu.lock()) << "nothing keeps a closed menu";
}

TEST_F(MenuPausa, ContinueClosesTheMenuBeforeTheWorldRunsAndTheNextPressOpensANewOne) {
  // Past the entrance of about 18 frames, so the buttons accept the press.
  step(20);
  std::weak_ptr<cPausa> primero = u->menu;
  // Copies of the group pointers, because the menu that holds them is gone by the time they are
  // checked.
  auto grupos = std::vector<platform::GroupPtr>{u->menu->menu, u->menu->submenu};
  fPulsar(0);
  EXPECT_TRUE(core::G().run);
  EXPECT_FALSE(u->menu);
  // The groups must leave the screen with the menu, or the dim layer would stay over the running
  // game.
  for (const auto& g : grupos) EXPECT_TRUE(g->isRemoved());
  // The world runs again and the button is still active, so the same 21 frames open another menu.
  fTocar(TouchPhase::Began, u->links.pausa);
  step(21);
  ASSERT_TRUE(u->menu);
  EXPECT_NE(u->menu, primero.lock());
}

TEST_F(MenuPausa, LeavingWithoutAMatchDoesNothingButALogLine) {
  step(20);
  fPulsar(1);
  // The menu closes even though there is no match to end. The log line is all that tells what was
  // missing.
  EXPECT_FALSE(u->menu);
  EXPECT_TRUE(m.fRegistrado("[-] cPausa: NO [ Sin Partida Que Terminar ]"));
}

TEST_F(MenuPausa, AScreenshotOfThePauseMenu) {
  // The picture is taken after the entrance, with the menu fully in place.
  step(20);
  const testing_rig::Screen s = m.fCaptura("framework-pausa.png");
  ASSERT_EQ(s.width, 960);
  using framework_rig::fClaro;
  using framework_rig::fOscuro;
  using framework_rig::fRojo;
  // Each point tells a wrong reference point or offset: the card stands 15 px lower than its group's
  // coordinates, so it leaves y 62 to the dim layer.
  EXPECT_TRUE(fOscuro(s.at(20, 625))) << "the dim layer";
  // At this height a card placed without the 15 px shift would already show its light colour.
  EXPECT_TRUE(fOscuro(s.at(480, 62))) << "above the card";
  EXPECT_TRUE(fClaro(s.at(480, 580))) << "the card's lower part";
  EXPECT_TRUE(fRojo(s.at(480, 333))) << "the pause page's rule, 35 px above the card's centre";
  // The button is sampled well away from its centre, 140 px to the left and 20 below, so a button
  // that is misplaced or too small is noticed.
  EXPECT_TRUE(fRojo(s.at(170, 545))) << "the continue button, centred at (310, 525)";
  EXPECT_TRUE(fRojo(s.at(850, 545))) << "the leave button, centred at (675, 525)";
  // The light card must show between the buttons, so neither may reach into the middle.
  EXPECT_TRUE(fClaro(s.at(476, 545))) << "the card between the two buttons";
}

// --- the click ----------------------------------------------------------------------------------------

enum class Pulsacion { Pausa, PausaInactiva, Continuar, Salir, SalirEntrando };
struct ClickCase {
  const char* why;
  // Picks both the button that is pressed and the state of the interface or menu at that moment.
  Pulsacion pulsacion;
  bool suena;
};
constexpr ClickCase kClicks[] = {
    {"the pause press clicks", Pulsacion::Pausa, true},
    {"a press on the inactive pause button is silent", Pulsacion::PausaInactiva, false},
    {"the menu's continue button clicks", Pulsacion::Continuar, true},
    {"the menu's leave button clicks", Pulsacion::Salir, true},
    {"a button refused during the menu's entrance is silent", Pulsacion::SalirEntrando, false},
};

TEST_F(Interfaz, EveryAcceptedPressClicksAndARefusedOneIsSilent) {
  core::G().partida = std::make_shared<JuegoFalso>();
  platform::Audio& audio = m.rig.engine().audio();
  // A whole touch, began then ended; the click counted on the frame of `fase`.
  auto pulsar = [&](const platform::NodePtr& n, TouchPhase fase) {
    // Counts the click sounds heard on the frame of one phase, so a click on the wrong phase gives
    // 0.
    int oido = 0;
    for (const TouchPhase f : {TouchPhase::Began, TouchPhase::Ended}) {
      fTocar(f, n);
      step();
      // The pause button answers when the touch begins and the menu's buttons when it ends, so the
      // caller names the phase to listen to.
      if (f == fase) oido = m.fSonando("menu-click.mp3");
    }
    return oido;
  };
  for (const auto& c : kClicks) {
    SCOPED_TRACE(c.why);
    auto u = fCorredor();
    u->fActivarPausa(c.pulsacion != Pulsacion::PausaInactiva);
    // The previous row may have left the world stopped, and a stopped world would refuse the pause
    // press.
    core::G().run = true;
    if (c.pulsacion == Pulsacion::Pausa || c.pulsacion == Pulsacion::PausaInactiva) {
      // Silences what is still sounding, so that the count holds nothing but the click of this
      // press.
      audio.stopAll();
      EXPECT_EQ(pulsar(u->links.pausa, TouchPhase::Began), c.suena ? 1 : 0);
    } else {
      // The whole touch takes two frames, and with the 19 below it makes the 21 that open the
      // menu.
      pulsar(u->links.pausa, TouchPhase::Began);
      step(19);
      ASSERT_TRUE(u->menu);
      // 8 frames are inside the entrance of about 18, so the press is refused. 20 are past it.
      step(c.pulsacion == Pulsacion::SalirEntrando ? 8 : 20);  // half-way in, or in
      // The pause press that opened the menu has clicked as well, and its sound must not be
      // counted for the menu's button.
      audio.stopAll();
      const auto& boton = u->menu->botones[c.pulsacion == Pulsacion::Continuar ? 0 : 1].imagen;
      EXPECT_EQ(pulsar(boton, TouchPhase::Ended), c.suena ? 1 : 0);
    }
    u->fDestructorClase();
    // Longer than a pulse, so the rows whose menu had not opened leave nothing running for the
    // next one.
    step(25);
  }
}

// --- the teardown -------------------------------------------------------------------------------------

TEST_F(Interfaz, TheTeardownStopsARunningPulseSoNoMenuIsBuiltOverADeadInterface) {
  auto u = fCorredor();
  u->fActivarPausa(true);
  core::G().run = true;
  fTocar(TouchPhase::Began, u->links.pausa);
  // The press and about half of the pulse: the menu is still to come when the teardown starts.
  step(10);
  // Held apart, so the group's removal can be checked after the interface is torn down.
  auto ui = u->ui;
  u->fDestructorClase();
  // Together with the ten frames before, this goes past the 21 at which the menu would have
  // opened.
  step(20);
  EXPECT_FALSE(u->menu);
  EXPECT_TRUE(ui->isRemoved());
  EXPECT_EQ(m.fVeces("[-] fDestructorClase: OK [ Instacia Interfaz Usuario Eliminada ]"), 1);
  // The second teardown must be without effect, which the unchanged count of the log line shows.
  u->fDestructorClase();
  EXPECT_EQ(m.fVeces("[-] fDestructorClase: OK [ Instacia Interfaz Usuario Eliminada ]"), 1);
}

TEST_F(MenuPausa, TheInterfacesTeardownClosesAnOpenMenuWhoseButtonsThenEndNothing) {
  auto partida = std::make_shared<JuegoFalso>();
  core::G().partida = partida;
  // Lets the entrance finish, so the press at the end can't be ignored merely for coming too
  // early.
  step(20);
  auto grupos = std::vector<platform::GroupPtr>{u->menu->menu, u->menu->submenu};
  // The image outlives its menu through this pointer, so a press can still be aimed at the place
  // where the button stood.
  auto salir = u->menu->botones[1].imagen;
  // Counted while the menu breathes. The teardown has to lower the number, as a handler left
  // behind would go on scaling removed groups.
  const std::size_t manejadores = m.rig.engine().frameHandlerCount();
  u->fDestructorClase();
  EXPECT_FALSE(u->menu);
  for (const auto& g : grupos) EXPECT_TRUE(g->isRemoved());
  EXPECT_LT(m.rig.engine().frameHandlerCount(), manejadores) << "the breathing goes with it";
  // A whole touch, because the leave button answers on the release and a press alone would prove
  // nothing.
  fTocar(TouchPhase::Began, salir);
  step();
  fTocar(TouchPhase::Ended, salir);
  step();
  EXPECT_TRUE(partida->motivos.empty()) << "a finished match is not torn down again";
}

}  // namespace
