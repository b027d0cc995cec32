// What every menu screen shares, checked on each screen: when its buttons start answering, the
// press pulse and its single leave, the cover's rise and the 150 ms wait, the successor built once,
// the button sheet released, and the main menu's fade-in that ends once its exit has made the cover
// opaque.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "menus/cCreditos.hpp"
#include "menus/cMenu.hpp"
#include "menus/cMenu_2.hpp"
#include "menus/cMenu_opciones.hpp"
#include "menus/cPuntuaciones.hpp"
#include "tests/support/MenusRig.hpp"

namespace {

using menus::PantallaMenu;
using menus_rig::Juego;
using platform::TouchPhase;

constexpr const char* kMenuPrincipal = "[+] fCargarMenu: OK [ Menu Instanciado ]";
constexpr const char* kVinetas = "[+] fCargarMenu: OK [ Menu Pantallas Instanciado ]";

/// A screen, how to leave it and what it leaves for.
struct Caso {
  const char* why;
  std::function<std::shared_ptr<PantallaMenu>()> construir;
  double x, y;                                              ///< where the leaving press lands
  std::function<platform::SpritePtr(PantallaMenu&)> boton;  ///< the button that pulses
  const char* lineaSalida;
  const char* sucesor;  ///< the log line of the screen it leads to
  double pasoSalida;    ///< what each tick of the exit adds to the cover
  int framesSubida;     ///< frames after the leave until the cover is opaque
  bool entraConFrames;  ///< enters under its cover, answering from its 14th frame
};

const std::vector<Caso>& casos() {
  static const std::vector<Caso> c = {
      {"the main menu's play button leads to the level cards", [] { return menus::cMenu::nuevo(false); }, 790,
       118, [](PantallaMenu& p) { return static_cast<menus::cMenu&>(p).jugar; },
       "[-] fDestructorClase: OK [ Instacia Menu Eliminada ]", kVinetas, 0.15, 6, false},
      {"the options' back button leads to the main menu", [] { return menus::cMenu_opciones::nuevo(); }, 840,
       55, [](PantallaMenu& p) { return static_cast<menus::cMenu_opciones&>(p).volver; },
       "[-] fDestructor: OK [ Instacia Menu Opciones Eliminada ]", kMenuPrincipal, 0.075, 13, true},
      {"the records' back button leads to the main menu", [] { return menus::cPuntuaciones::nuevo(); }, 840,
       55, [](PantallaMenu& p) { return static_cast<menus::cPuntuaciones&>(p).volver; },
       "[-] fDestructor: OK [ Instacia Menu Puntuaciones ]", kMenuPrincipal, 0.075, 13, true},
      {"the level cards' back button leads to the main menu", [] { return menus::cMenu_2::nuevo(1); }, 840,
       55, [](PantallaMenu& p) { return static_cast<menus::cMenu_2&>(p).volver; },
       "[-] fDestructorClase: OK [ Instacia Menu Pantallas Eliminada ]", kMenuPrincipal, 0.075, 13, true},
      {"a touch anywhere on the credits leads to the main menu", [] { return menus::cCreditos::nuevo(); },
       300, 300, [](PantallaMenu& p) { return static_cast<menus::cCreditos&>(p).volver; },
       "[-] fDestructorClase: OK [ Instacia Menu Pantallas Eliminada ]", kMenuPrincipal, 0.075, 13, true},
  };
  return c;
}

TEST(MenusMecanica, FramedScreensAnswerFromTheirFourteenthFrameAndTheMainMenuAtOnce) {
  for (const Caso& c : casos()) {
    SCOPED_TRACE(c.why);
    Juego j;
    core::G().menu = c.construir();
    auto pantalla = j.menu<PantallaMenu>();
    const int antes = c.entraConFrames ? 13 : 0;
    j.step(antes);
    EXPECT_EQ(pantalla->pulsar, !c.entraConFrames);
    if (c.entraConFrames) {
      EXPECT_NEAR(pantalla->negro->alpha, 0.025, 1e-9) << "13 steps of 0.075";
      // This press reaches the screen in the input phase of frame 14, before its fade clears it.
      j.pulsar(c.x, c.y);
      EXPECT_TRUE(pantalla->pulsar) << "the 14th frame clears the cover and turns input on";
      EXPECT_EQ(pantalla->negro->alpha, 0);
      EXPECT_FALSE(pantalla->fFundidoActivo());
      EXPECT_EQ(c.boton(*pantalla)->xScale, 1) << "the press before that was ignored";
    }
    j.pulsar(c.x, c.y);
    EXPECT_FALSE(pantalla->pulsar) << "a press is taken and input goes off at once";
    EXPECT_GT(c.boton(*pantalla)->xScale, 1);
  }
}

TEST(MenusMecanica, APressPulsesItsButtonAndLeavesOnceOnTheSixthTick) {
  for (const Caso& c : casos()) {
    SCOPED_TRACE(c.why);
    Juego j;
    core::G().menu = c.construir();
    auto pantalla = j.menu<PantallaMenu>();
    j.step(c.entraConFrames ? 14 : 0);
    ASSERT_TRUE(pantalla->pulsar);
    auto boton = c.boton(*pantalla);

    // The press reaches the screen in the input phase of the next frame; the pulse ticks from the
    // frame after it.
    j.tocar(TouchPhase::Began, c.x, c.y);
    j.step();
    const double escalas[] = {1.05, 1.1, 1.05, 1.0, 0.95};
    for (double e : escalas) {
      j.tocar(TouchPhase::Began, c.x, c.y, 7);  // a second finger, and a second press: both ignored
      j.step();
      EXPECT_NEAR(boton->xScale, e, 1e-9);
      EXPECT_NEAR(boton->yScale, e, 1e-9);
      EXPECT_EQ(j.cuantas(c.lineaSalida), 0) << "the pulse runs before the leave";
    }
    j.step();
    EXPECT_EQ(j.cuantas(c.lineaSalida), 1) << "the sixth tick leaves";
    EXPECT_NEAR(boton->xScale, 0.95, 1e-9) << "the button stands at 0.95 when the screen leaves";
    EXPECT_NEAR(pantalla->negro->alpha, c.pasoSalida, 1e-9) << "the cover's first step is taken at once";

    j.step(c.framesSubida - 1);
    EXPECT_LT(pantalla->negro->alpha, 1);
    j.step();
    EXPECT_EQ(pantalla->negro->alpha, 1) << "opaque after the row's number of steps";
    j.step(4);
    EXPECT_EQ(j.cuantas(c.sucesor), 0) << "the successor waits 150 ms";
    j.step();
    EXPECT_EQ(j.cuantas(c.sucesor), 1);
    EXPECT_NE(core::G().menu, pantalla) << "the successor holds the slot";
    EXPECT_TRUE(pantalla->hoja.sheet->isReleased());
    EXPECT_TRUE(pantalla->grupo->isRemoved());
    EXPECT_TRUE(pantalla->fondo->isRemoved());

    j.pulsar(c.x, c.y);
    j.step(40);
    EXPECT_EQ(j.cuantas(c.lineaSalida), 1) << "the screen left once";
    EXPECT_EQ(j.cuantas(c.sucesor), 1) << "its successor was built once";
  }
}

TEST(MenusMecanica, TheMainMenuFadeInEndsOnceItsExitHasMadeTheCoverOpaque) {
  Juego j;
  core::G().menu = menus::cMenu::nuevo(true);
  auto menu = j.menu<menus::cMenu>();
  EXPECT_NEAR(menu->negro->alpha, 0.925, 1e-9) << "the fade-in's first step is taken at once";
  EXPECT_TRUE(menu->pulsar);
  j.pulsar(790, 118);  // frame 2 of the fade-in
  j.step(5);           // the pulse's sixth tick: the exit's first step
  ASSERT_EQ(j.cuantas("[-] fDestructorClase: OK [ Instacia Menu Eliminada ]"), 1);
  EXPECT_TRUE(menu->fFundidoActivo()) << "both run while the cover is not yet opaque";

  // While both run, the entry takes 0.075 away and the exit adds 0.15 each tick.
  double antes = menu->negro->alpha;
  int frames = 0;
  while (menu->negro->alpha < 1 && frames < 30) {
    j.step();
    ++frames;
    if (menu->negro->alpha < 1) {
      EXPECT_NEAR(menu->negro->alpha - antes, 0.075, 1e-9);
    }
    antes = menu->negro->alpha;
  }
  ASSERT_EQ(menu->negro->alpha, 1);
  EXPECT_FALSE(menu->fFundidoActivo()) << "the exit's opaque cover ends the fade-in";
  for (int i = 0; i < 4; ++i) {
    j.step();
    EXPECT_EQ(menu->negro->alpha, 1) << "the cover stays opaque through the wait";
  }
  j.step();
  EXPECT_EQ(j.cuantas(kVinetas), 1);
  EXPECT_TRUE(menu->negro->isRemoved());
  j.step(20);
  EXPECT_EQ(menu->negro->alpha, 1) << "nothing writes to the cover once it is gone";
}

TEST(MenusMecanica, WithSoundsOffPressesAreSilentAndWorkAsUsual) {
  Juego j;
  j.guardar("opciones.txt", "medio/1/0/1/0/");
  core::G().menu = menus::cMenu::nuevo(false);
  ASSERT_FALSE(core::G().sonidos);
  j.pulsar(770, 260);
  j.step(20);
  EXPECT_EQ(j.cuantas("[+] fCargarMenu: OK [ Menu Opciones Instanciado ]"), 1);
  for (int c = 1; c <= platform::Audio::kChannels; ++c) {
    const auto estado = j.engine().audio().inspect(c);
    EXPECT_TRUE(!estado.busy || estado.sound.find("musica-principal") != std::string::npos)
        << "only the menu music plays, on channel " << c;
  }
}

}  // namespace
