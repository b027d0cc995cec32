// The logo screen and start-up's side of it: the pictures' alpha frame by frame, the hand-over to the
// main menu on the 239th frame, nothing left behind, the screen table filled with every screen the
// game builds through it, and the dormant game-over picture screen.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Ajustes.hpp"
#include "core/Inicio.hpp"
#include "core/cGraficos.hpp"
#include "gameplay/Registro.hpp"
#include "menus/Registro.hpp"
#include "menus/cGameOver.hpp"
#include "menus/cLogo.hpp"
#include "menus/cMenu.hpp"
#include "minigames/Registro.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/MenusRig.hpp"

namespace {

using menus_rig::Juego;

// The logo screen and the game-over picture screen both log this line when built and the next one
// when they end, so a count does not tell which of the two ran.
constexpr const char* kLineaLogo = "[+] cLogo.new: OK [ Pantalla Logo Cargada ]";
constexpr const char* kFinLogo = "[-] fEliminarObjeto: OK [ Instacia Logo Eliminada ]";
constexpr const char* kMenuPrincipal = "[+] fCargarMenu: OK [ Menu Instanciado ]";

/// Each entry of the screen table: whether it is filled, and whether the menus fill it.
struct Entrada {
  const char* nombre;
  // Read once when the list is built, so a registration made afterwards does not show here.
  bool lleno;
  bool menus;
};

// Converting a std::function to bool tells whether it holds a target without calling it, so no
// screen is built by this check.
std::vector<Entrada> fEntradas(const core::Pantallas& t) {
  std::vector<Entrada> v = {
      {"cLogo", static_cast<bool>(t.cLogo), true},
      {"cMenu", static_cast<bool>(t.cMenu), true},
      {"cMenu_2", static_cast<bool>(t.cMenu_2), true},
      {"cMenu_opciones", static_cast<bool>(t.cMenu_opciones), true},
      {"cPuntuaciones", static_cast<bool>(t.cPuntuaciones), true},
      {"cCreditos", static_cast<bool>(t.cCreditos), true},
      {"cFinJuego", static_cast<bool>(t.cFinJuego), true},
      {"cFormulario", static_cast<bool>(t.cFormulario), true},
      {"cAyuda", static_cast<bool>(t.cAyuda), true},
      {"cFin", static_cast<bool>(t.cFin), true},
      {"cRecord", static_cast<bool>(t.cRecord), true},
      {"cJuego", static_cast<bool>(t.cJuego), false},
      {"cCorrer", static_cast<bool>(t.cCorrer), false},
      {"cCohete", static_cast<bool>(t.cCohete), false},
      {"cCohete_2", static_cast<bool>(t.cCohete_2), false},
      {"cHelicoptero_2", static_cast<bool>(t.cHelicoptero_2), false},
      {"cDisparo", static_cast<bool>(t.cDisparo), false},
      {"cDisparos", static_cast<bool>(t.cDisparos), false},
  };
  // Every entry is a std::function of the same size: a new entry of the table belongs in this list.
  EXPECT_EQ(sizeof(core::Pantallas), v.size() * sizeof(t.cLogo));
  return v;
}

TEST(MenusLogo, EachPictureWaitsFadesInHoldsAndFadesOut) {
  struct Fila {
    int frame;
    double alfa1, alfa2;
  };
  // The first picture gains 0.03 a frame from frame 21: 33 steps give 0.99 at frame 53, and the
  // 34th is cut to 1. It holds through frame 74, then loses 0.03 a frame and is cut to 0 at frame
  // 108. The second does the same from frame 130 and is gone at 217.
  const Fila kFilas[] = {
      {0, 0, 0},     {20, 0, 0},     {21, 0.03, 0},  {53, 0.99, 0}, {54, 1, 0},     {74, 1, 0},
      {75, 0.97, 0}, {107, 0.01, 0}, {108, 0, 0},    {129, 0, 0},   {130, 0, 0.03}, {162, 0, 0.99},
      {163, 0, 1},   {183, 0, 1},    {184, 0, 0.97}, {217, 0, 0},   {218, 0, 0},
  };
  Juego j;
  core::G().logo = menus::cLogo::nuevo();
  // The slot holds a base pointer and also takes the game-over screen, so the cast both proves
  // which one was built and gives access to its pictures.
  auto logo = std::dynamic_pointer_cast<menus::cLogo>(core::G().logo);
  ASSERT_TRUE(logo);
  EXPECT_EQ(j.cuantas(kLineaLogo), 1);
  EXPECT_EQ(j.engine().audio().channelVolume(1), 0.5);
  // Children count from 1, starting at the back.
  EXPECT_EQ(core::plataforma().stage()->child(1), logo->grupo) << "the ground lies at the back";
  EXPECT_EQ(logo->grupo->numChildren(), 1) << "the pictures are not in the group";
  const platform::Bounds b1 = logo->fondo_1->stageBounds(), b2 = logo->fondo_2->stageBounds();
  EXPECT_EQ(b1.xMin, 70);
  EXPECT_EQ(b1.yMin, 221.5);
  EXPECT_EQ(b2.xMin, 240);
  EXPECT_EQ(b2.yMin, 121.5);
  for (const Fila& f : kFilas) {
    // Each row steps only the difference from the current frame, so the rows must stay in rising
    // order. The first asks for zero steps and checks the state as built.
    j.step(f.frame - static_cast<int>(j.engine().frame()));
    SCOPED_TRACE(f.frame);
    EXPECT_NEAR(logo->fondo_1->alpha, f.alfa1, 1e-9);
    EXPECT_NEAR(logo->fondo_2->alpha, f.alfa2, 1e-9);
  }
}

TEST(MenusLogo, HandsOverToTheMainMenuOnTheTwentiethTickAfterFrame219) {
  Juego j;
  core::G().logo = menus::cLogo::nuevo();
  // This reference keeps the screen alive after the slot is emptied, so its nodes can still be
  // examined.
  auto logo = std::dynamic_pointer_cast<menus::cLogo>(core::G().logo);
  // Nothing the player does changes the timing.
  for (int f = 0; f < 200; f += 7) {
    j.tocar(platform::TouchPhase::Began, 480, 320);
    j.step(3);
    j.tocar(platform::TouchPhase::Ended, 480, 320);
    j.step(4);
  }
  // The 29 rounds of touches above take 7 frames each, 203 in all, which leaves 15 frames to reach
  // 218.
  j.step(218 - static_cast<int>(j.engine().frame()));
  EXPECT_EQ(j.cuantas(kFinLogo), 0);
  j.step();
  EXPECT_EQ(j.cuantas(kFinLogo), 1) << "frame 219";
  // This stops at frame 238, one tick short of the hand-over.
  j.step(19);
  EXPECT_FALSE(core::G().menu);
  EXPECT_EQ(logo->rect->alpha, 1) << "the ground stays opaque through the ticks";
  EXPECT_FALSE(logo->rect->isRemoved());
  j.step();
  EXPECT_EQ(j.engine().frame(), 239u);
  EXPECT_EQ(j.cuantas(kMenuPrincipal), 1);
  auto menu = j.menu<menus::cMenu>();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->fFundidoActivo()) << "the main menu enters with its fade-in";
  EXPECT_FALSE(core::G().logo);
  // The explicit conversions give the braced list a single element type, which the loop needs to
  // deduce it.
  for (const auto& n : {platform::NodePtr(logo->grupo), platform::NodePtr(logo->rect),
                        platform::NodePtr(logo->fondo_1), platform::NodePtr(logo->fondo_2)})
    EXPECT_TRUE(n->isRemoved()) << "nothing of the logo screen is left on the stage";
  // With the test's own reference gone, 60 more frames show that no remaining tick ends the screen
  // or builds the menu a second time.
  logo.reset();
  j.step(60);
  EXPECT_EQ(j.cuantas(kFinLogo), 1);
  EXPECT_EQ(j.cuantas(kMenuPrincipal), 1);
}

TEST(MenusLogo, StartUpBuildsTheLogoLastAndTheMenusFillTheirEntriesOfTheScreenTable) {
  Juego j;
  // The endpoint is a refused port on this machine, so the test does not depend on a network. It
  // must be set before fInicio runs.
  testing_rig::ScopedEnv analytics(
      platform::Settings::envName(core::Ajustes::kAnalyticsEndpoint),
      "http://127.0.0.1:" + std::to_string(testing_rig::LoopbackServer::refusedPort()));
  core::fReiniciarGlobales();
  core::fInicio(j.engine());
  ASSERT_TRUE(std::dynamic_pointer_cast<menus::cLogo>(core::G().logo));
  const auto& log = j.rig.log();
  const auto sonidos = std::find(log.begin(), log.end(), "[+] Carga Sonidos: OK");
  const auto logo = std::find(log.begin(), log.end(), kLineaLogo);
  // Only the logo line needs this check. If the sounds line were absent, its iterator would be the
  // end of the log, and the comparison below would fail by itself.
  ASSERT_NE(logo, log.end());
  EXPECT_LT(sonidos, logo) << "the logo screen is built after the sound bank";

  // The menus fill their own entries; the match and the minigames fill theirs in their libraries.
  const core::Pantallas& t = core::pantallas();
  for (const Entrada& e : fEntradas(t)) {
    if (e.menus) {
      EXPECT_TRUE(e.lleno) << e.nombre;
    }
  }
  // What the minigames' teardown builds through the table is a working screen.
  core::G().menu = t.cMenu_2(4);
  EXPECT_EQ(j.cuantas("[+] fCargarMenu: OK [ Menu Pantallas Instanciado ]"), 1);
  core::G().menu = t.cMenu(true);
  EXPECT_EQ(j.cuantas(kMenuPrincipal), 1);
  // These frames carry the run past the logo's own hand-over at frame 239 while the menu slot is
  // already taken. Nothing is expected afterwards except that the run gets through.
  j.step(250);
}

TEST(MenusLogo, TheProgramsThreeRegistrationsFillEveryEntryOfTheScreenTable) {
  // A local table starts empty, so an entry that a registration leaves out cannot be hidden by
  // what the shared table already holds.
  core::Pantallas t;
  gameplay::fRegistrarPantallas(t);
  minigames::fRegistrarPantallas(t);
  menus::fRegistrarPantallas(t);
  for (const Entrada& e : fEntradas(t)) EXPECT_TRUE(e.lleno) << e.nombre;
}

TEST(MenusLogo, TheGameOverPictureFallsItsCoverWaitsTwoSecondsAndHandsOver) {
  Juego j;
  core::G().logo = menus::cGameOver::nuevo(core::G().sprites);
  auto pantalla = std::dynamic_pointer_cast<menus::cGameOver>(core::G().logo);
  ASSERT_TRUE(pantalla);
  EXPECT_EQ(pantalla->sprites, core::G().sprites);
  EXPECT_EQ(j.cuantas(kLineaLogo), 1);
  EXPECT_EQ(j.engine().audio().channelVolume(1), 0.5);
  EXPECT_EQ(pantalla->fondo->stageBounds().xMin, 37);
  EXPECT_EQ(pantalla->fondo->stageBounds().yMin, 35.5);
  EXPECT_EQ(pantalla->rect->fillColor().r, 255) << "a white ground";
  EXPECT_EQ(pantalla->negro->width(), 1200);
  EXPECT_NEAR(pantalla->negro->alpha, 0.95, 1e-9) << "the cover's first step is taken at once";
  j.step(20);
  EXPECT_EQ(pantalla->negro->alpha, 0) << "clear after 20 steps of 0.05";

  // Frame 60 is 2000 ms, which makes a frame a thirtieth of a second. The 15 frames further down
  // are therefore 500 ms.
  j.step(59 - static_cast<int>(j.engine().frame()));
  EXPECT_EQ(j.cuantas(kFinLogo), 0);
  j.step();  // 2000 ms: the hand-over
  EXPECT_EQ(j.cuantas(kFinLogo), 1);
  j.step(15);  // 500 ms later the cover rises
  EXPECT_NEAR(pantalla->negro->alpha, 0.05, 1e-9);
  // Going from 0.05 to 1 takes 19 steps of 0.05. The range of 18 to 20 leaves room for rounding in
  // the sum, and the cap of 40 stops a cover that never turns opaque from looping forever.
  int frames = 0;
  while (pantalla->negro->alpha < 1 && frames < 40) {
    j.step();
    ++frames;
  }
  EXPECT_GE(frames, 18);
  EXPECT_LE(frames, 20) << "by 0.05 a tick";
  EXPECT_FALSE(core::G().menu);
  // Four frames are about 133 ms, still short of the 150 ms wait. The fifth brings it to about 167
  // ms.
  j.step(4);
  EXPECT_FALSE(core::G().menu);
  j.step();  // and 150 ms after that, the main menu
  EXPECT_EQ(j.cuantas(kMenuPrincipal), 1);
  EXPECT_TRUE(j.menu<menus::cMenu>());
  EXPECT_FALSE(core::G().logo);
  EXPECT_TRUE(pantalla->negro->isRemoved());
  EXPECT_TRUE(pantalla->fondo->isRemoved());
}

}  // namespace
