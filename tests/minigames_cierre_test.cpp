// The end every minigame shares, on the headless clock: the final cover's 33 steps, the opaque frame
// with the scene's removal list and the results' card, the next frame with its two log lines, the
// sheets unloaded and the next screen built; one cover at a time; a cover that stays on top; loops
// let go with their channels; obstacles removed; the game-over panel. And the layering pass's pieces.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/Pantallas.hpp"
#include "core/cGraficos.hpp"
#include "gameplay/cPausa.hpp"
#include "gameplay/cUI.hpp"
#include "minigames/comun/MiniJuegoCapas.hpp"
#include "minigames/comun/MiniJuegoCierre.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/FrameworkRig.hpp"

namespace {

using framework_rig::Marco;
using minigames::PlanCierre;

/// A screen the table builds: it remembers how.
struct Pantalla : core::Objeto {
  // The builder call written out with its argument, such as "cMenu_2(4)", so one string comparison
  // checks both which screen was built and how.
  std::string como;
};

// Swaps the screen table's two menu builders for recorders and puts the whole table back
// afterwards. The recorders capture the fixture, so leaving them in the global table would let a
// later test call into a destroyed object.
class MinijuegosCierre : public ::testing::Test {
 protected:
  MinijuegosCierre() : m_tabla(core::pantallas()) {
    m.fConSonidos();
    m.fConSprites({"varios", "moneda"});
    core::pantallas().cMenu = [this](bool fundido) {
      auto p = std::make_shared<Pantalla>();
      p->como = std::string("cMenu(") + (fundido ? "true" : "false") + ")";
      construidas.push_back(p->como);
      return p;
    };
    core::pantallas().cMenu_2 = [this](int carta) {
      auto p = std::make_shared<Pantalla>();
      p->como = "cMenu_2(" + std::to_string(carta) + ")";
      construidas.push_back(p->como);
      return p;
    };
    // A match has to be present for the tests to see the ending clear it.
    core::G().partida = std::make_shared<core::Objeto>();
  }
  ~MinijuegosCierre() override { core::pantallas() = m_tabla; }

  /// The cover: the top child of the stage while it runs.
  platform::NodePtr fTelon() { return m.rig.stage()->children().back(); }

  Marco m;
  std::vector<std::string> construidas;
  std::vector<std::string> pasos;  ///< what the plan's calls saw, in order

 private:
  core::Pantallas m_tabla;
};

TEST_F(MinijuegosCierre, TheAlphaRuleRises3HundredthsAFrameAndStopsShortOfPassingOne) {
  double a = 0;
  int pasosHastaOpaco = 0;
  while (const auto siguiente = minigames::fPasoTelon(a)) {
    a = *siguiente;
    ++pasosHastaOpaco;
  }
  EXPECT_EQ(pasosHastaOpaco, 33);
  EXPECT_NEAR(a, 0.99, 1e-9);
  EXPECT_EQ(minigames::fPasoTelon(0.97), std::optional<double>(0.97 + 0.03));
  EXPECT_FALSE(minigames::fPasoTelon(0.98));
}

TEST_F(MinijuegosCierre, OpaqueOnThe34thFrameTheSceneGoesAndOnThe35thTheCardsComeOnTheResultsCard) {
  const auto sprites = core::G().sprites->sprites;
  ASSERT_TRUE((*sprites)["varios"]);
  // The first function clears the scene and the second answers with the card to return to. The
  // checks inside the first run at the moment it is called: the cover is already opaque and no
  // screen has been built.
  ASSERT_TRUE(minigames::fCerrarMiniJuego(PlanCierre{[this] {
                                                       pasos.push_back("fRetirar alpha " +
                                                                       std::to_string(fTelon()->alpha));
                                                       EXPECT_TRUE(construidas.empty());
                                                     },
                                                     [this] {
                                                       pasos.push_back("fCarta");
                                                       return 4;
                                                     }}));
  const platform::NodePtr telon = fTelon();
  EXPECT_EQ(telon->alpha, 0);
  // The screen is 960 by 640, and the cover reaches 100 units past it on each side: 960 + 200 =
  // 1160, 640 + 200 = 840, with its corner at -100, -100.
  EXPECT_EQ(telon->width(), 1160);
  EXPECT_EQ(telon->height(), 840);
  const platform::Bounds b = telon->stageBounds();
  EXPECT_EQ(b.xMin, -100);
  EXPECT_EQ(b.yMin, -100);
  EXPECT_TRUE(minigames::fCierreEnCurso());

  for (int f = 1; f <= 33; ++f) {
    m.rig.step();
    ASSERT_NEAR(telon->alpha, 0.03 * f, 1e-9) << "frame " << f;
  }
  // Neither function may run while the scene can still be seen through the cover.
  EXPECT_TRUE(pasos.empty());
  // Emptied before frame 34 and compared whole after frame 35, so the check also shows that the
  // opaque frame itself logs nothing.
  m.rig.engine().log().clear();
  m.rig.step();  // 34
  EXPECT_EQ(telon->alpha, 1);
  // Removal comes before the card is asked for. The text "1.000000" is the six decimals
  // std::to_string prints for an alpha of exactly 1.
  EXPECT_EQ(pasos, (std::vector<std::string>{"fRetirar alpha 1.000000", "fCarta"}));
  EXPECT_TRUE(construidas.empty());
  EXPECT_FALSE(m.fRegistrado("[!] Fin de la partida !!!"));
  EXPECT_TRUE((*core::G().sprites->sprites)["varios"]) << "the sheets stay until the next frame";

  m.rig.step();  // 35
  EXPECT_EQ(m.rig.log(),
            (std::vector<std::string>{"[-] fDestructorClase: OK [ Instacia MiniJuego Eliminada ]",
                                      "[!] Fin de la partida !!!"}));
  EXPECT_TRUE(core::G().sprites->sprites->empty()) << "every sheet unloaded";
  EXPECT_EQ(construidas, (std::vector<std::string>{"cMenu_2(4)"}));
  auto menu = std::dynamic_pointer_cast<Pantalla>(core::G().menu);
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->como, "cMenu_2(4)");
  EXPECT_TRUE(telon->isRemoved());
  EXPECT_FALSE(core::G().partida) << "the match is over";
  EXPECT_FALSE(minigames::fCierreEnCurso());
  // Still two entries, so the last frame builds the screen from the card number it already has,
  // without calling the plan again.
  EXPECT_EQ(pasos.size(), 2u);

  m.rig.step(5);
  EXPECT_EQ(construidas.size(), 1u) << "one next screen";
}

TEST_F(MinijuegosCierre, WithoutTheResultsCardTheMainMenuFollowsWithItsFadeIn) {
  // An empty second function means there is no results card, and the ending falls back to the main
  // menu.
  minigames::fCerrarMiniJuego(PlanCierre{[this] { pasos.push_back("fRetirar"); }, {}});
  // Frame 34 has cleared the scene but built nothing; the menu comes one frame later, as it does
  // with a card.
  m.rig.step(34);
  EXPECT_EQ(pasos, (std::vector<std::string>{"fRetirar"}));
  EXPECT_TRUE(construidas.empty());
  m.rig.step();
  EXPECT_EQ(construidas, (std::vector<std::string>{"cMenu(true)"}));
}

TEST_F(MinijuegosCierre, ASecondRequestWhileTheCoverRunsIsRefusedAndTheFirstEndsOnce) {
  ASSERT_TRUE(minigames::fCerrarMiniJuego(PlanCierre{[this] { pasos.push_back("primero"); }, {}}));
  m.rig.step(10);
  const std::size_t hijos = m.rig.stage()->children().size();
  // The refused plan is dropped whole. If its functions had replaced the first one's, "segundo"
  // would show up in the steps and cMenu_2(2) would be built.
  EXPECT_FALSE(
      minigames::fCerrarMiniJuego(PlanCierre{[this] { pasos.push_back("segundo"); }, [] { return 2; }}));
  EXPECT_TRUE(m.fRegistrado("[-] fDestructorClase_final: NO [ Telon Ya En Curso ]"));
  EXPECT_EQ(m.rig.stage()->children().size(), hijos) << "no second cover";
  // Forty frames in all, enough for the first cover's 35. A cover restarted by the second request
  // at frame 10 would need until frame 45, and nothing would have been built yet.
  m.rig.step(30);
  EXPECT_EQ(pasos, (std::vector<std::string>{"primero"}));
  EXPECT_EQ(construidas, (std::vector<std::string>{"cMenu(true)"}));
  // Once it has ended, a new match may end again.
  EXPECT_TRUE(minigames::fCerrarMiniJuego(PlanCierre{}));
}

TEST_F(MinijuegosCierre, WhatOtherHandlersRaiseEveryFrameStaysUnderTheCover) {
  auto letrero = m.rig.display().newRect(nullptr, 0, 0, 100, 100);
  // This handler is registered before the cover and pulls its rectangle to the front every frame,
  // so the cover has to raise itself again each time to stay last among the stage's children.
  m.rig.engine().addFrameHandler(m.rig.owner(),
                                 [letrero](const platform::FrameEvent&) { letrero->toFront(); });
  minigames::fCerrarMiniJuego(PlanCierre{});
  const platform::NodePtr telon = fTelon();
  // Stops at 34 because the cover is removed on frame 35.
  for (int f = 1; f <= 34; ++f) {
    m.rig.step();
    ASSERT_EQ(m.rig.stage()->children().back(), telon) << "frame " << f;
  }
}

TEST_F(MinijuegosCierre, TheCoverCountsPausedFramesToo) {
  // With the game's run flag off the ending must still advance, or a match closed from the pause
  // would never reach its next screen.
  core::G().run = false;
  minigames::fCerrarMiniJuego(PlanCierre{});
  m.rig.step(35);
  EXPECT_EQ(construidas.size(), 1u);
}

TEST_F(MinijuegosCierre, AMissingNextScreenIsLoggedAndTheCoverStillGoes) {
  core::pantallas().cMenu_2 = nullptr;
  // The removal function is left empty here, which must be tolerated as well as the null builder.
  minigames::fCerrarMiniJuego(PlanCierre{{}, [] { return 2; }});
  const platform::NodePtr telon = fTelon();
  m.rig.step(35);
  EXPECT_TRUE(m.fRegistrado("[-] fDestructorClase_final: NO [ cMenu_2 sin construir ]"));
  EXPECT_TRUE(telon->isRemoved());
  EXPECT_FALSE(minigames::fCierreEnCurso());
}

TEST_F(MinijuegosCierre, ALoopLetGoStopsItsChannelAndForgetsItAndAnEmptyHandleDoesNothing) {
  platform::Audio& audio = m.rig.engine().audio();
  platform::PlayOptions o;
  o.loops = -1;
  platform::Channel canal = audio.play(audio.loadStream("rebobinar.wav"), o);
  ASSERT_TRUE(canal);
  // The number is copied first because letting the loop go empties the handle, and the channel
  // must still be inspected afterwards.
  const int numero = canal.number;
  minigames::fSoltarBucle(canal);
  EXPECT_FALSE(canal);
  EXPECT_FALSE(audio.inspect(numero).busy);
  platform::Channel vacio;
  minigames::fSoltarBucle(vacio);
  EXPECT_FALSE(vacio);
}

TEST_F(MinijuegosCierre, EveryObstacleOnScreenIsRemovedAndThoseOffScreenAreLeft) {
  gameplay::Obstaculos obstaculos;
  std::vector<platform::GroupPtr> grupos;
  using gameplay::Existencia;
  for (Existencia exist :
       {Existencia::EnPantalla, Existencia::Fuera, Existencia::Apartado, Existencia::EnPantalla}) {
    gameplay::Obstaculo o;
    o.exist = exist;
    // An obstacle that is off screen has no view, so the removal must not reach for its group. The
    // other three get one, including the one set aside.
    if (exist != Existencia::Fuera) {
      o.vista = std::make_shared<gameplay::VistaObstaculo>();
      o.vista->grupo = m.rig.display().newGroup();
      // These extra references keep the groups alive once the obstacles drop their views, so their
      // removal can still be checked.
      grupos.push_back(o.vista->grupo);
    }
    obstaculos.lista.push_back(o);
  }
  minigames::fRetirarObstaculos(obstaculos);
  for (const auto& g : grupos) EXPECT_TRUE(g->isRemoved());
  for (const auto& o : obstaculos.lista) {
    EXPECT_EQ(o.exist, gameplay::Existencia::Fuera);
    EXPECT_FALSE(o.vista);
  }
}

TEST_F(MinijuegosCierre, TheGameOverPanelShowsItsPageAndButtonAndItsExitRunsOnceItHasGone) {
  std::shared_ptr<gameplay::cPopUp> panel;
  int salidas = 0;
  bool ido = false;
  // The callback captures `panel` by reference, and it is assigned only when this call returns.
  // That works because the exit runs in a later frame, after the button is tapped.
  panel = minigames::fPanelGameOver([&] {
    ++salidas;
    ido = panel->popups->isRemoved() && panel->boton->isRemoved();
  });
  ASSERT_EQ(panel->listPo.paginas.size(), 1u);
  EXPECT_EQ(panel->listPo.paginas[0].imagen, "gameover.png");
  EXPECT_EQ(panel->listPo.boton, std::optional<std::string>("Continuar.png"));
  EXPECT_EQ(panel->color, (std::vector<double>{50, 50, 50, 200, 230, 230, 230, 255}));
  EXPECT_EQ(panel->fundiTapiz2, 600);
  EXPECT_EQ(panel->fundiTapiz, 0);
  EXPECT_EQ(panel->fundiPopup, 0);
  EXPECT_FALSE(panel->noBorradoAuto);
  m.rig.step(30);  // the button has faded in
  // The button's centre is read once it has faded in, and the press and release go in separate
  // frames, as a finger's would.
  const platform::Point c = testing_rig::fCentro(panel->boton);
  m.rig.touch(platform::TouchPhase::Began, c.x, c.y);
  m.rig.step();
  m.rig.touch(platform::TouchPhase::Ended, c.x, c.y);
  m.rig.step(3);
  EXPECT_EQ(salidas, 1);
  // The flag was set inside the callback, so it proves the order: popup and button were already
  // off the stage when the exit ran.
  EXPECT_TRUE(ido);
}

// --- the layering pass's pieces ---------------------------------------------------------------------

class MinijuegosCapas : public ::testing::Test {
 protected:
  /// An obstacle on screen (or off it) of layer z, whose group is named in `nombres`.
  void fObstaculo(int z, gameplay::Existencia exist, const std::string& nombre) {
    gameplay::Obstaculo o;
    o.z = z;
    o.exist = exist;
    // Even an obstacle marked off screen gets a view and a group here, so the layering must decide
    // by its state and not by whether a group exists.
    o.vista = std::make_shared<gameplay::VistaObstaculo>();
    o.vista->grupo = m.rig.display().newGroup();
    nombres[o.vista->grupo.get()] = nombre;
    obstaculos.lista.push_back(o);
  }
  platform::NodePtr fNodo(const std::string& nombre) {
    auto g = m.rig.display().newGroup();
    nombres[g.get()] = nombre;
    return g;
  }
  /// The named nodes of the stage, bottom first.
  std::vector<std::string> fOrden() {
    std::vector<std::string> r;
    // Nodes without a name are skipped, so whatever else the rig has on the stage doesn't affect
    // the comparison.
    for (const auto& n : m.rig.stage()->children())
      if (auto it = nombres.find(n.get()); it != nombres.end()) r.push_back(it->second);
    return r;
  }

  Marco m;
  gameplay::Obstaculos obstaculos;
  // Keyed by address, so a name identifies its node only while that node is alive.
  std::map<const platform::Node*, std::string> nombres;
};

TEST_F(MinijuegosCapas, ALayerIsRaisedInListOrderOnScreenOnlyAndTheFinishPostOnlyWhenAsked) {
  using enum gameplay::Existencia;
  fObstaculo(2, EnPantalla, "a");
  fObstaculo(4, EnPantalla, "b");     // another layer
  fObstaculo(2, Fuera, "fuera");      // its group is a leftover, never raised
  fObstaculo(2, Apartado, "cogida");  // a collected pickup of layer 2
  fObstaculo(2, EnPantalla, "c");
  auto frente = fNodo("frente");
  struct Caso {
    const char* por;
    int z;
    bool conApartados;
    std::vector<std::string> orden;
  };
  // Each case starts from a, b, fuera, cogida, c, frente. Raising layer 2 brings a and then c to
  // the front, one at a time, which leaves b, fuera, cogida, frente, a, c. Later list entries
  // therefore end up in front.
  const Caso casos[] = {
      {"layer 2, on screen only, the later in the list in front",
       2,
       false,
       {"b", "fuera", "cogida", "frente", "a", "c"}},
      {"with those set aside the collected one comes too, in list order",
       2,
       true,
       {"b", "fuera", "frente", "a", "cogida", "c"}},
      {"another layer leaves layer 2 alone", 4, false, {"a", "fuera", "cogida", "c", "frente", "b"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.por);
    // Back to the order of making.
    for (auto& o : obstaculos.lista) o.vista->grupo->toFront();
    frente->toFront();
    minigames::capas::fSubirObstaculos(obstaculos, c.z, c.conApartados);
    EXPECT_EQ(fOrden(), c.orden);
  }
}

TEST_F(MinijuegosCapas, TheInterfaceThenAnOpenPauseMenuAndItsButtonsEndOnTop) {
  m.fConSonidos();
  m.fConSprites({"varios"});
  auto ui = gameplay::cUI::nuevo(core::G().sprites->sprites, "NIVEL 1", 6, true);
  ui->fCargarInterfaz("");
  nombres[ui->ui.get()] = "ui";
  auto arriba = fNodo("arriba");
  // There is no pause menu yet, so only the interface has to be raised.
  minigames::capas::fSubirInterfaz(ui);
  EXPECT_EQ(fOrden(), (std::vector<std::string>{"arriba", "ui"}));

  ui->menu = gameplay::cPausa::nuevo(core::G().sprites->sprites, ui);
  nombres[ui->menu->menu.get()] = "pausa";
  nombres[ui->menu->submenu.get()] = "botones";
  arriba->toFront();
  minigames::capas::fSubirInterfaz(ui);
  EXPECT_EQ(fOrden(), (std::vector<std::string>{"arriba", "ui", "pausa", "botones"}));
  arriba->toFront();
  // Raises the pause menu and its buttons but not the interface: from ui, pausa, botones, arriba
  // the result is ui, arriba, pausa, botones.
  minigames::capas::fSubirPausa(ui);
  EXPECT_EQ(fOrden(), (std::vector<std::string>{"ui", "arriba", "pausa", "botones"}));
  ui->fDestructorClase();
}

TEST_F(MinijuegosCapas, WhatATeardownHasTakenIsSkipped) {
  auto ido = fNodo("ido");
  auto otro = fNodo("otro");
  // The test still holds the node after it leaves the stage. Raising it must not put it back, and
  // each null below must be passed over without touching the order.
  ido->removeSelf();
  minigames::capas::fSubir(ido);
  minigames::capas::fSubir(nullptr);
  minigames::capas::fSubirParticulas(nullptr);
  minigames::capas::fSubirCarteles(nullptr);
  minigames::capas::fSubirInterfaz(nullptr);
  minigames::capas::fSubirPausa(nullptr);
  EXPECT_EQ(fOrden(), (std::vector<std::string>{"otro"}));
}

}  // namespace
