// The collision step: which contact counts, what each collision kind does with and without a fuel
// gauge, holes met on the ground and in the air (and a ground hole just past a post costing one life),
// pickups, the fuel-absorbed contacts of the flights and the helicopter's stagger, the fall below the
// screen, and the floating texts' alternating lean.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/cSonidos.hpp"
#include "gameplay/cColision.hpp"
#include "gameplay/cGenerarObstaculos.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/JuegoRig.hpp"

namespace gameplay {
namespace {

using juego_rig::CorredorFalso;
using juego_rig::fElemento;
using juego_rig::fPoste;
using juego_rig::Partida;
using juego_rig::UIFalsa;

// Sprite sets that have to be loaded before anything is built from them: Mesa loads them in its
// constructor, and the test that drives the whole corridor loads them itself.
const std::vector<std::string> kClaves = {"bruvelo1", "separador", "abejas",      "moneda",
                                          "patos",    "avion",     "obstaculos3", "explosion"};

/// Items placed over the row-1 hero's hitbox (x 375 to 415, y 397.5 to 517.5).
ElementoNivel fSobre(const std::string& tipo, double ancho = 128, double alto = 128) {
  return fElemento(tipo, 350, 400, ancho, alto);
}
// Same y as fSobre, but x 700 is far past the hitbox's right edge at 415. The obstacle holds a
// place in the list without being touched until a test changes its x.
ElementoNivel fLejos(const std::string& tipo) {
  return fElemento(tipo, 700, 400, 128, 128);
}

/// A collision step with its own record of what it asked of the minigame.
struct Mesa {
  /// `propias`: rows of the test's own, drawn from the set their `campo` names.
  explicit Mesa(const DatosNivel& d, bool conGasolina = false, Catalogo propias = {}) {
    // The sets must be loaded first, because the next line looks each one up by name. The rows are
    // taken by reference there, so their `clase` is filled in before the corridor receives them.
    p.cargar(kClaves);
    for (TipoObstaculo& t : propias) t.clase = (*p.sprites())[t.campo];
    c = std::make_unique<CorredorFalso>(1, d, propias);
    // The hero then starts able to fly and with saltoCount 10. That is above the landing window of
    // 3 frames, so a hole counts as met on the ground unless a test says otherwise.
    ui = std::make_shared<UIFalsa>(conGasolina);
    c->bruvelo.poderVolar = true;
    c->bruvelo.saltoCount = 10;
    core::G().run = true;
    acciones.propietario = c->vida;
    // Each request is kept as one line of text with its numbers cut to integers, for example
    // "colision 350 400 128". The names are picked by the numeric value of the Accion, so their
    // order has to match the enum's.
    acciones.fBruveloAccion = [this](Accion a, double x, double y, double ancho) {
      const char* nombres[] = {"caida", "colision", "agua"};
      llamadas.push_back(std::string(nombres[static_cast<int>(a)]) + " " +
                         std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)) +
                         " " + std::to_string(static_cast<int>(ancho)));
    };
    // Stands in for the fuel tank, with three answers: nothing when it was already empty, true
    // while fuel is left, false when this change empties it. From 60, a change of -20 leaves 40
    // and gives true; from 20 it leaves 0 and gives false. The request is recorded before the
    // empty check, so it shows up even with a dry tank.
    acciones.fGasolina = [this](double incremento) -> std::optional<bool> {
      gasolinas.push_back(incremento);
      if (tanque <= 0) return std::nullopt;
      tanque += incremento;
      return tanque > 0;
    };
    acciones.fPlumasExplosion = [this] { ++plumas; };
  }
  // Runs one collision step; the tests use modo 1 for the runner and 2 for the flights, where
  // `cohete` tells the rocket from the helicopter. The lives in the result are not written back to
  // `vidas`, so each call starts again from 3 and a second hit on the same Mesa also gives 2.
  ResultadoColision paso(int modo = 1, bool cohete = false, bool centrado = true) {
    return fColision(centrado, c->bruvelo, c->obstaculos, c->checks, vidas, ui, *c->scrolls, modo, acciones,
                     cohete);
  }
  // Positions count from 1, in the order of the list given to the constructor, and `checks` uses
  // the same numbering.
  Obstaculo& o(int i) { return c->obstaculos.en(i); }

  Partida p;
  std::unique_ptr<CorredorFalso> c;
  std::shared_ptr<UIFalsa> ui;
  AccionesMiniJuego acciones;
  int vidas = 3;
  double tanque = 60;
  int plumas = 0;
  std::vector<std::string> llamadas;
  std::vector<double> gasolinas;
};

// A running total, so a test has to compare the values before and after a step rather than expect
// a fixed number.
int fVibraciones() {
  return core::plataforma().system().vibrations();
}

TEST(GameplayColision, EachCollisionKindLeadsToItsOutcomeWithAndWithoutAGauge) {
  struct Caso {
    const char* why;
    const char* jostia;
    bool gasolina;
    int vidas;        ///< lives after the call
    // Not the same as losing a life: a "muerte" contact with a gauge takes one while this stays
    // false.
    bool choque;      ///< the scan ended on a blocking contact
    int jostiandose;  ///< the hero after the call
    // The first fuel change asked for, or 0 when the tank was not touched.
    double gasolinaUsada;
  };
  // The gauge changes the price of a contact: "colision", "caida" and the unknown "pinchos" cost
  // 20 fuel and leave the lives at 3, while "muerte" takes a life and no fuel. Without a gauge,
  // "pinchos" falls back to the blocking outcome.
  const Caso casos[] = {
      {"a blocking hit in the runner", "colision", false, 2, true, 1, 0},
      {"a deadly hit in the runner", "muerte", false, 2, true, 1, 0},
      {"a pickup in the runner", "puntos", false, 3, false, 0, 0},
      {"nothing to touch", "", false, 3, false, 0, 0},
      {"a blocking hit the gauge absorbs", "colision", true, 3, false, 0, -20},
      {"a deadly hit with a gauge", "muerte", true, 2, false, 1, 0},
      {"a hole with a gauge costs fuel", "caida", true, 3, false, 0, -20},
      {"a pickup with a gauge", "puntos", true, 3, false, 0, 0},
      {"a kind no name gives blocks as a hit in the runner", "pinchos", false, 2, true, 1, 0},
      {"and with a gauge costs fuel", "pinchos", true, 3, false, 0, -20},
  };
  // A fresh Mesa is built for each case, since a hit leaves flags on the hero that would keep the
  // next step from testing contacts.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.why);
    Catalogo propias(1);
    propias[0].tipo = "prueba";
    propias[0].campo = "abejas";
    propias[0].mw = propias[0].mh = 80;
    propias[0].jostia = k.jostia;
    // The one obstacle uses the row made above, so `jostia` alone decides the outcome. Cases with
    // a gauge run as an uncentred flight without the rocket, the others as the centred runner.
    Mesa m({fSobre("prueba")}, k.gasolina, propias);
    const auto r = m.paso(k.gasolina ? 2 : 1, false, !k.gasolina);
    EXPECT_EQ(r.vidas, k.vidas);
    EXPECT_EQ(r.choque, k.choque);
    EXPECT_EQ(m.c->bruvelo.jostiandose, k.jostiandose);
    EXPECT_EQ(m.gasolinas.empty() ? 0 : m.gasolinas[0], k.gasolinaUsada);
  }
}

TEST(GameplayColision, ABlockingHitCostsALifeStopsThePlanesAndHandsTheObstacleToTheMishap) {
  Mesa m({fSobre("abejas")});
  const int antes = fVibraciones();
  const auto r = m.paso();
  EXPECT_EQ(r.vidas, 2);
  EXPECT_TRUE(r.choque);
  EXPECT_EQ(core::G().vidas, 2);
  // The panel is told the change, -1, whereas the result and the global hold the new total, 2.
  EXPECT_EQ(m.ui->vidas, -1);
  EXPECT_TRUE(m.c->bruvelo.colision);
  EXPECT_FALSE(m.c->bruvelo.poderSaltar);
  EXPECT_FALSE(m.c->bruvelo.poderVolar);
  EXPECT_EQ(m.c->bruvelo.jostiandose, 1);
  EXPECT_EQ(m.c->scrolls->llamadas, std::vector<std::string>{"fDetenerPlanos(true)"});
  EXPECT_EQ(m.llamadas, std::vector<std::string>{"colision 350 400 128"}) << "the obstacle's x, y and width";
  EXPECT_EQ(fVibraciones(), antes + 1);
  EXPECT_EQ(m.p.lineas("[+] Colision"), std::vector<std::string>{"[+] Colision: OK [ Colision Mascaras ]"});
  // The exclamation floats away and goes.
  const auto& escena = core::plataforma().stage()->children();
  // The exclamation is recognised by its scale of 0.5, compared with a tolerance because it is a
  // floating-point value.
  const auto texto = std::find_if(escena.begin(), escena.end(), [](const platform::NodePtr& n) {
    return n->isGroup() && std::abs(n->xScale - 0.5) < 1e-9;
  });
  ASSERT_NE(texto, escena.end());
  // Keeps its own pointer to the node. `escena` refers to the live child list, so the iterator may
  // no longer be valid once the steps below remove the text.
  const platform::NodePtr grito = *texto;
  m.p.rig.step(31);
  EXPECT_TRUE(grito->isRemoved()) << "after its 1000 ms";

  // Nothing is tested again while the hero's collision is being handled.
  m.c->bruvelo.jostiandose = 0;
  // jostiandose was just cleared while `colision` is still set, so the 3 shows that `colision` by
  // itself holds back the contact tests, although the bees are still over the hero.
  EXPECT_EQ(m.paso().vidas, 3) << "with colision set only the fall check runs";
}

TEST(GameplayColision, TheLastObstacleInTheListDecidesAndTheCurrentCheckpointDoesNotCount) {
  // The list is scanned from its end. The rock at 3 is passed over as the current checkpoint, the
  // bees at 2 block and end the scan, and the coin at 1 is never reached.
  Mesa m({fSobre("moneda", 64, 64), fSobre("abejas"), fSobre("roca", 134, 101)});
  m.c->checks = 3;  // the rock stands at the checkpoint's position
  m.c->obstaculos.en(3).vista->sprite->prepare("roca");
  const auto r = m.paso();
  EXPECT_EQ(r.vidas, 2) << "the bees, later in the list than the coin";
  EXPECT_EQ(m.o(1).exist, Existencia::EnPantalla) << "the scan ended at the bees";

  // The opposite case, again from the end: the trigger at 3 and the start post at 2 are both
  // touched but do not end the scan, so the coin at 1 is still collected.
  ElementoNivel disparador = fElemento("disparador", 380, 400, 20, 100);
  disparador.tipoObjeto = "disparador";
  disparador.indDisparador = 1;
  Mesa s({fSobre("moneda", 64, 64), fPoste("inicio", 300), disparador});
  s.o(2).vista->hitbox->y = 0;  // the start post's band over the hero
  const auto q = s.paso();
  EXPECT_TRUE(s.o(3).disparado) << "a trigger only marks itself";
  EXPECT_EQ(s.o(1).exist, Existencia::Apartado)
      << "the scan went on past the trigger and the start post to the coin";
  EXPECT_EQ(q.vidas, 3);
}

// A coin and, later in the list, the bees, both over the hero: the bees decide unless they stand at
// the current checkpoint's position, which the scan passes over.
struct CheckCase {
  const char* why;
  int checks;
  int vidas;               ///< after the call
  Existencia existMoneda;  ///< `Apartado` once collected
};
// Positions start at 1, so checks 0 matches no obstacle and leaves nothing out. With 2 the bees
// are skipped and the scan reaches the coin; with 1 the bees are met first and the coin's turn
// never comes.
constexpr CheckCase kChecks[] = {
    {"the bees at the checkpoint's position are left out and the coin counts", 2, 3, Existencia::Apartado},
    {"before the first checkpoint every position counts", 0, 2, Existencia::EnPantalla},
    {"a checkpoint at the coin's position leaves the bees in", 1, 2, Existencia::EnPantalla},
};

TEST(GameplayColision, TheObstacleAtTheCurrentCheckpointsPositionIsLeftOutOfTheScan) {
  for (const auto& c : kChecks) {
    SCOPED_TRACE(c.why);
    Mesa m({fSobre("moneda", 64, 64), fSobre("abejas")});
    m.c->checks = c.checks;
    const auto r = m.paso();
    EXPECT_EQ(r.vidas, c.vidas);
    // In these cases a life is lost only through the bees' blocking hit, so the two results must
    // agree.
    EXPECT_EQ(r.choque, c.vidas < 3);
    EXPECT_EQ(m.o(1).exist, c.existMoneda);
    EXPECT_EQ(m.o(2).exist, Existencia::EnPantalla);
  }
}

TEST(GameplayColision, SequenceAndFallingObjectsCountOnlyInTheirDangerousState) {
  Catalogo propias(1);
  propias[0].tipo = "prueba";
  propias[0].campo = "abejas";
  propias[0].mw = propias[0].mh = 80;
  propias[0].jostia = "colision";
  propias[0].frames = 2;
  // Gives an item a role along with the data of both the sequence and the falling kind, so one
  // helper serves all three roles below.
  auto con = [](ElementoNivel e, const char* rol) {
    e.tipoObjeto = rol;
    // One character per state, read at indiceSecuencia counting from 1: "1" is harmless and "0" is
    // dangerous.
    e.secuencia = "10";
    e.esperaSecuencia = 100;
    e.disparadorAsociado = 1;
    e.esperaDisparo = 100;
    return e;
  };
  Mesa m({con(fSobre("abejas"), "secuencia")});
  EXPECT_EQ(m.paso().vidas, 3) << "its state is \"1\"";
  // The index is moved by hand because paso does not advance time. The harmless state has to be
  // tried first, as a hit sets `colision` and would end further contact tests on this Mesa.
  m.o(1).indiceSecuencia = 2;
  EXPECT_EQ(m.paso().vidas, 2) << "and now \"0\"";

  Mesa a({con(fSobre("abejas"), "asociado")});
  EXPECT_EQ(a.paso().vidas, 3) << "waiting";
  // Of the states tried here only 1, falling, hurts; the obstacle as first built and the landed
  // state 2 do not. The falling state comes last because its hit would hide the others.
  a.o(1).cayendo = 2;
  EXPECT_EQ(a.paso().vidas, 3) << "landed";
  a.o(1).cayendo = 1;
  EXPECT_EQ(a.paso().vidas, 2) << "falling";

  Mesa o({con(fSobre("abejas"), "trampa")});
  EXPECT_EQ(o.paso().vidas, 2) << "a role no name gives counts as none";
}

TEST(GameplayColision, AHoleMetOnTheGroundBrakesTheWorldAndOneMetInTheAirDropsTheHeroAtOnce) {
  struct Caso {
    const char* why;
    const char* tipo;
    // The landing window is probed at its edge: with saltando 0, a saltoCount of 4 is on the
    // ground, while 3 still counts as in the air.
    int saltando, saltoCount;
    bool frenazo;
    std::vector<std::string> llamadas;
    std::vector<std::string> planos;
  };
  const Caso casos[] = {
      {"a hole on the ground", "agujero", 0, 4, true, {}, {"fDetenerPlanos(false)"}},
      {"within 3 frames of a landing", "agujero", 0, 3, false, {"caida 0 0 0"}, {"fDetenerPlanos(true)"}},
      {"in the air", "agujero", 1, 10, false, {"caida 0 0 0"}, {"fDetenerPlanos(true)"}},
      {"an instant hole on the ground",
       "agujero_instantaneo",
       0,
       10,
       true,
       {"caida 0 0 0"},
       {"fDetenerPlanos(true)"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.why);
    // The hole starts at y 480, above the bottom of the hero's hitbox at 517.5, so his feet are in
    // it in all four cases.
    Mesa m({fElemento(k.tipo, 380, 480, 40, 50)});
    m.c->bruvelo.saltando = k.saltando;
    m.c->bruvelo.saltoCount = k.saltoCount;
    const auto r = m.paso();
    EXPECT_EQ(r.vidas, 2);
    EXPECT_EQ(m.llamadas, k.llamadas);
    EXPECT_EQ(m.c->scrolls->llamadas, k.planos);
    EXPECT_FALSE(m.c->bruvelo.colision);
    EXPECT_FALSE(m.c->bruvelo.caidaSalto);
    // A life goes in each case, but a plain hole on the ground only marks the fall as pending,
    // with no action asked for yet. Where the drop is immediate, the action has been called,
    // `caida` is false and jostiandose is already 1.
    EXPECT_EQ(m.c->bruvelo.caida, k.llamadas.empty());
    EXPECT_EQ(m.c->bruvelo.jostiandose, k.llamadas.empty() ? 0 : 1);
    // A pending fall has to remember where the hole is, as the drop comes later; the immediate
    // drops pass 0 0 0 instead.
    if (k.llamadas.empty()) {
      EXPECT_EQ(m.c->bruvelo.caidaX, 380);
      EXPECT_EQ(m.c->bruvelo.caidaY, 480);
    }
  }
}

TEST(GameplayColision, AGroundHoleJustPastAPostCostsOneLife) {
  // The start post stands behind the hero while the world brakes towards the hole: its enabling
  // step would switch collisions on again every braking frame.
  Partida p;
  p.cargar(kClaves);
  core::G().vidas = 5;
  CorredorFalso c(1, {fPoste("inicio", -100), fElemento("agujero", 600, 480, 60, 50)});
  // Keeps the hero clear of the landing window, so the hole is met as a ground hole and the
  // braking path is the one under test.
  c.bruvelo.saltoCount = 10;
  c.fEmpezar();
  // Runs whole frames of the corridor instead of single collision steps, and stops at the first
  // restart or after 120 frames, so a restart that never comes fails the checks below rather than
  // hanging.
  for (int f = 0; f < 120 && c.recomienzos == 0; ++f) p.rig.step();
  EXPECT_EQ(c.vidas, 4);
  EXPECT_EQ(std::count(c.eventos.begin(), c.eventos.end(), "fBruveloAccion caida"), 1);
  EXPECT_EQ(c.recomienzos, 1);
}

TEST(GameplayColision, PickupsScoreOnceAndOnlyThePaperPlaneRefuelsTheRocket) {
  Mesa m({fSobre("moneda", 64, 64)});
  const auto r = m.paso();
  EXPECT_EQ(r.vidas, 3);
  EXPECT_FALSE(r.choque);
  EXPECT_EQ(m.ui->puntos, 20);
  EXPECT_EQ(m.ui->monedas, 1);
  EXPECT_EQ(m.o(1).exist, Existencia::Apartado);
  EXPECT_FALSE(m.o(1).vista->grupo->isVisible);
  EXPECT_EQ(m.o(1).vista->grupo->alpha, 0);
  EXPECT_TRUE(m.gasolinas.empty());
  // The coin is still in the list at the same place; its Apartado state is what keeps the second
  // step from paying again.
  m.paso();
  EXPECT_EQ(m.ui->monedas, 1) << "a collected pickup is never collected again";

  struct Caso {
    bool cohete;
    std::vector<double> gasolina;
  };
  // Both cases fly with a gauge over the same paper plane and earn the same points; `cohete` alone
  // decides whether 23 fuel is added.
  for (const Caso& k : {Caso{true, {23}}, Caso{false, {}}}) {
    Mesa a({fSobre("avion_papel", 170, 70)}, true);
    a.paso(2, k.cohete, false);
    EXPECT_EQ(a.ui->puntos, 50);
    EXPECT_EQ(a.ui->monedas, 1) << "every pickup counts a coin";
    EXPECT_EQ(a.gasolinas, k.gasolina);
  }
}

TEST(GameplayColision, ADuckCostsTheRocketFuelOnceWhileTheHeroStaysInIt) {
  Mesa m({fLejos("pato1_lento"), fSobre("pato2_lento", 90, 90)}, true);
  // A small score, so that the duck's deduction reaches the floor of 0.
  m.ui->puntos = 40;
  auto r = m.paso(2, true, false);
  EXPECT_EQ(m.ui->puntos, 0) << "never below 0";
  EXPECT_EQ(m.gasolinas, std::vector<double>{-20});
  EXPECT_EQ(m.plumas, 1);
  EXPECT_EQ(r.vidas, 3);
  EXPECT_FALSE(r.choque);
  EXPECT_TRUE(m.c->scrolls->llamadas.empty()) << "the planes run on";
  EXPECT_EQ(m.p.lineas("[+] Colision Voladora").size(), 1u);
  m.paso(2, true, false);
  EXPECT_EQ(m.gasolinas.size(), 1u) << "staying inside the same duck";
  // Another duck, then the first again: each costs.
  std::swap(m.o(1).x, m.o(2).x);
  // fColocar follows each change of x, so that the obstacle's display objects stand at the new
  // position before the next step tests them.
  m.o(1).fColocar();
  m.o(2).fColocar();
  m.paso(2, true, false);
  std::swap(m.o(1).x, m.o(2).x);
  m.o(1).fColocar();
  m.o(2).fColocar();
  m.paso(2, true, false);
  // Three charges: the second duck, the first, then the second again. Just the latest duck is
  // remembered, so touching another one in between makes the earlier one cost again.
  EXPECT_EQ(m.gasolinas.size(), 3u);
}

TEST(GameplayColision, TheDuckThatEmptiesTheTankCostsPointsButNoLifeAndTheRocketGlidesOn) {
  Mesa m({fSobre("pato1_lento", 90, 90)}, true);
  // Exactly one hit's worth: 20 - 20 = 0, so the tank answers false, meaning it has just run dry.
  m.tanque = 20;
  const auto r = m.paso(2, true, false);
  EXPECT_EQ(m.gasolinas, std::vector<double>{-20});
  EXPECT_EQ(m.plumas, 0);
  EXPECT_EQ(r.vidas, 3);
  EXPECT_EQ(m.c->bruvelo.jostiandose, 0);
  EXPECT_TRUE(m.llamadas.empty());
  // The helicopter's gauge emptied: the hit outcome.
  Mesa h({fSobre("pato1", 90, 90)}, true);
  h.tanque = 20;
  const auto q = h.paso(2, false, false);
  EXPECT_EQ(q.vidas, 2);
  EXPECT_EQ(h.c->bruvelo.jostiandose, 1);
  EXPECT_EQ(h.c->scrolls->llamadas, std::vector<std::string>{"fDetenerPlanos(true)"});
  ASSERT_EQ(h.llamadas.size(), 1u);
  // Only the start of the text is compared, so the position passed along with the action is left
  // open.
  EXPECT_EQ(h.llamadas[0].rfind("colision", 0), 0u);
  EXPECT_EQ(h.p.lineas("false\tnil"), std::vector<std::string>{"false\tnil"}) << "the two flags";
}

/// The helicopter over a duck: rotor, pilot and body, all playing, then the hitbox; its sprites.
std::vector<platform::SpritePtr> fHelicopteroSobrePato(Mesa& m) {
  // The order of the group's children matters: rotor, pilot and body are added first and the
  // hitbox last, and the tests read the returned sprites by the same indexes 0, 1 and 2.
  platform::Display& d = core::plataforma().display();
  const auto set = (*m.p.sprites())["patos"];
  EstadoProta h;
  h.grupo = d.newGroup();
  std::vector<platform::SpritePtr> partes;
  for (int i = 0; i < 3; ++i) {
    partes.push_back(d.newSprite(h.grupo, set));
    partes.back()->prepare("pato1");
    partes.back()->play();
  }
  // The two poses the stagger switches the pilot between are added to the set before any step
  // runs, as the sprites borrow the ducks' set.
  set->add("bruvelo_jostion", 7, 6, 200, 0);
  set->add("bruvelo", 1, 6, 200, 0);
  auto caja = d.newRect(h.grupo, 0, 0, 100, 90);
  // Set before x and y, so that these place the top left corner. With the group at 385, 480 the
  // box covers x 365 to 465 and y 410 to 500, which overlaps the duck placed at 350, 400.
  caja->setReferencePoint(platform::RefPoint::TopLeft);
  caja->x = -20;
  caja->y = -70;
  h.grupo->x = 385;
  h.grupo->y = 480;
  h.poderVolar = true;
  m.c->bruvelo = h;
  return partes;
}

TEST(GameplayColision, AFuelHitInTheHelicopterStaggersItForThirtyRunningFrames) {
  Mesa m({fSobre("pato1", 90, 90)}, true);
  // The helicopter: rotor, pilot, body, then the hitbox.
  const auto partes = fHelicopteroSobrePato(m);
  m.paso(2, false, false);
  EXPECT_TRUE(m.c->bruvelo.jostiaHelicoptero);
  EXPECT_EQ(partes[1]->sequence(), "bruvelo_jostion");
  // 19 frames run, 10 paused ones do not count, and the next is the 20th, when rotor and body
  // stop. Nine more make 29, and the 30th restores the pilot's pose and starts both again.
  m.p.rig.step(19);
  EXPECT_TRUE(partes[0]->isPlaying());
  core::G().run = false;
  m.p.rig.step(10);
  EXPECT_TRUE(partes[0]->isPlaying()) << "a pause holds the count";
  core::G().run = true;
  m.p.rig.step();
  EXPECT_FALSE(partes[0]->isPlaying()) << "the 20th running frame";
  EXPECT_FALSE(partes[2]->isPlaying());
  m.p.rig.step(9);
  EXPECT_TRUE(m.c->bruvelo.jostiaHelicoptero);
  m.p.rig.step();
  EXPECT_FALSE(m.c->bruvelo.jostiaHelicoptero);
  EXPECT_EQ(partes[1]->sequence(), "bruvelo");
  EXPECT_TRUE(partes[0]->isPlaying() && partes[2]->isPlaying());
}

TEST(GameplayColision, TheHelicoptersStaggerDoesNothingOnceAMishapHasBegun) {
  Mesa m({fSobre("pato1", 90, 90)}, true);
  const auto partes = fHelicopteroSobrePato(m);
  platform::Audio& audio = core::plataforma().audio();
  EstadoProta& h = m.c->bruvelo;
  core::cAudio::Opciones bucle;
  // Loops without end, so the sound cannot finish by itself and be mistaken for one silenced by
  // the hit.
  bucle.loops = -1;
  h.sonidoRapido = core::cAudio::fReproducirSonido("rebobinar.wav", bucle, false);
  ASSERT_TRUE(h.sonidoRapido);
  m.paso(2, false, false);
  ASSERT_TRUE(h.jostiaHelicoptero);
  EXPECT_TRUE(audio.isPaused(h.sonidoRapido)) << "the hit pauses the engine";
  m.p.rig.step(5);
  // A crash begins: its own poses, its silence.
  h.jostiandose = 1;
  partes[1]->prepare("pato2");
  for (int n : {0, 2}) partes[n]->pause();
  m.p.rig.step();
  EXPECT_FALSE(h.jostiaHelicoptero) << "the stagger is over";
  // Goes well past the frame where the stagger would have ended, to catch a late restore of the
  // pilot, the rotor or the engine sound.
  m.p.rig.step(30);
  EXPECT_EQ(partes[1]->sequence(), "pato2") << "the crash's pose stays";
  EXPECT_FALSE(partes[0]->isPlaying());
  EXPECT_FALSE(partes[2]->isPlaying());
  EXPECT_TRUE(audio.isPaused(h.sonidoRapido)) << "the engine stays silent";
}

TEST(GameplayColision, AFallBelowTheScreenTakesThePlaceOfAnyContact) {
  Mesa m({fElemento("moneda", 350, 700, 64, 64)});
  // Moves the hero's whole group, and with it the hitbox, down past the limit for a fall.
  m.c->bruvelo.grupo->y = 900;  // below 640 + half his height
  const auto r = m.paso();
  EXPECT_EQ(r.vidas, 2);
  EXPECT_EQ(m.o(1).exist, Existencia::EnPantalla) << "the coin stays on screen";
  EXPECT_EQ(m.ui->monedas, 0);
  EXPECT_EQ(m.llamadas, std::vector<std::string>{"colision 390 900 210"}) << "where the hero is";
  // The logged count is the one before the loss: 3, while the result already holds 2.
  EXPECT_EQ(m.p.lineas("    - Vidas"), std::vector<std::string>{"    - Vidas: 3"});

  // The rocket's fall into the water: no life, no exclamation, the planes brake.
  Mesa f({});
  f.c->bruvelo.grupo->y = 900;
  const auto q = f.paso(2, true, false);
  EXPECT_EQ(q.vidas, 3);
  EXPECT_FALSE(q.choque);
  EXPECT_EQ(f.c->scrolls->llamadas, std::vector<std::string>{"fDetenerPlanos(false)"});
  ASSERT_EQ(f.llamadas.size(), 1u);
  EXPECT_EQ(f.llamadas[0].rfind("agua", 0), 0u);
}

TEST(GameplayColision, FloatingTextsLeanRightLeftRightWhateverTheirKind) {
  Mesa m({fSobre("moneda", 64, 64), fLejos("abejas")});
  // The side of the next lean is kept in the globals, so it is set here to make the first text
  // lean right whatever ran before.
  core::G().modulos.colisionAlternancia = 1;
  std::vector<double> giros;
  // The newest text is the last child of the stage, so this must be read right after the step that
  // made it.
  auto ultimoTexto = [] { return core::plataforma().stage()->children().back(); };
  m.paso();
  giros.push_back(ultimoTexto()->rotation);
  m.o(2).x = 350;
  m.o(2).fColocar();
  m.paso();
  giros.push_back(ultimoTexto()->rotation);
  // Both flags left by the bees' hit must be cleared, or the third step would skip the contact and
  // make no text.
  m.c->bruvelo.colision = false;
  m.c->bruvelo.jostiandose = 0;
  m.paso();
  giros.push_back(ultimoTexto()->rotation);
  ASSERT_EQ(giros.size(), 3u);
  EXPECT_GT(giros[0], 0);
  EXPECT_LT(giros[1], 0);
  EXPECT_GT(giros[2], 0);
  EXPECT_TRUE(giros[0] >= 25 && giros[0] <= 45) << "a pickup turns 25 to 45 degrees";
  EXPECT_TRUE(giros[1] <= -10 && giros[1] >= -30) << "an exclamation 10 to 30";
}

TEST(GameplayColision, TheFuelHitIsForgottenWhenAnotherListComes) {
  Mesa m({fSobre("pato1_lento", 90, 90)}, true);
  m.paso(2, true, false);
  EXPECT_EQ(m.gasolinas.size(), 1u);
  // A new flight scene: the same position of another list costs again.
  Mesa n({fSobre("pato1_lento", 90, 90)}, true);
  // The first Mesa is still alive and its duck was also at position 1, so the position alone must
  // not count as the same duck. The new record starts empty, so one entry means this contact was
  // charged.
  n.paso(2, true, false);
  EXPECT_EQ(n.gasolinas.size(), 1u);
}

}  // namespace
}  // namespace gameplay
