// The credits: the pictures stacked below the screen and rising 5 px a frame, their text reading
// centred on the screen, the end of the scroll, touches ignored during the entry fade, a touch
// anywhere leaving silently, and a single leave when the scroll ends during a touch's pulse.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "menus/cCreditos.hpp"
#include "tests/support/MenusRig.hpp"

namespace {

using menus::cCreditos;
using menus_rig::Juego;

constexpr const char* kSalida = "[-] fDestructorClase: OK [ Instacia Menu Pantallas Eliminada ]";
constexpr const char* kMenuPrincipal = "[+] fCargarMenu: OK [ Menu Instanciado ]";

std::shared_ptr<cCreditos> construir() {
  core::G().menu = cCreditos::nuevo();
  return std::dynamic_pointer_cast<cCreditos>(core::G().menu);
}

/// Frames from the build to the leave at the end of the scroll: the credits rise while one more step
/// keeps their bottom edge at or below y 500.
int framesDelScroll(const cCreditos& c) {
  int n = 1;
  for (double y = 640; y - 5 >= -(c.alturaCreditos - 500); y -= 5) ++n;
  return n;
}

TEST(MenusCreditos, ThePicturesStackBelowTheScreenInTheirOrder) {
  Juego j;
  auto c = construir();
  EXPECT_EQ(j.cuantas("[+] Pantalla creditos: OK"), 1);
  ASSERT_EQ(c->creditos->numChildren(), 3);
  double arriba = 0;
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const platform::NodePtr n = c->creditos->child(i);
    EXPECT_EQ(n->boundsInParent().xMin, 70);
    EXPECT_EQ(n->boundsInParent().yMin, arriba);
    arriba += n->height();
  }
  EXPECT_EQ(c->alturaCreditos, arriba);
  EXPECT_EQ(c->creditos->y, 640);
  const auto& escena = core::plataforma().stage()->children();
  const std::vector<platform::NodePtr> orden(escena.end() - 5, escena.end());
  EXPECT_EQ(orden, (std::vector<platform::NodePtr>{c->fondo, c->grupo, c->creditos, c->volver, c->negro}))
      << "background, screen group, credits, back button, cover";
}

TEST(MenusCreditos, EachLineOfTheCreditsReadsCentredOnTheScreen) {
  Juego j;
  auto c = construir();
  j.step(14);
  c->volver->isVisible = false;
  int bandas = 0;
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const platform::NodePtr n = c->creditos->child(i);
    c->creditos->y = 20 - n->boundsInParent().yMin;  // the picture's top at y 20
    const testing_rig::Screen s = j.rig.screen();
    // Each band of rows with ink (a line of text, the figure) spans as far left of the middle as right.
    int izquierda = 960, derecha = -1, desde = 0;
    for (int y = 20; y < std::min(620.0, 20 + n->height()) + 1; ++y) {
      int fila = 0;
      for (int x = 0; x < 960; ++x) {
        const unsigned p = s.at(x, y);
        const int r = testing_rig::red(p), g = testing_rig::green(p), b = testing_rig::blue(p);
        if (std::max({r, g, b}) - std::min({r, g, b}) > 60 || r + g + b < 3 * 140) {
          izquierda = std::min(izquierda, x);
          derecha = std::max(derecha, x);
          ++fila;
        }
      }
      if (fila > 0) {
        if (derecha >= 0 && desde == 0) desde = y;
        continue;
      }
      if (derecha < 0) continue;
      ++bandas;
      EXPECT_NEAR((izquierda + derecha) / 2.0, 480, 8)
          << "the band from y " << desde << " reads off the middle";
      izquierda = 960, derecha = -1, desde = 0;
    }
  }
  EXPECT_GE(bandas, 15) << "too little text to judge";
}

TEST(MenusCreditos, TheyRiseUntilOneMoreStepWouldLiftTheirBottomAboveFiveHundred) {
  Juego j;
  auto c = construir();
  const int fin = framesDelScroll(*c);
  j.step();
  EXPECT_EQ(c->creditos->y, 635) << "from the first frame, the entry fade included";
  j.step(fin - 2);
  EXPECT_EQ(j.cuantas(kSalida), 0);
  const double y = c->creditos->y;
  j.step();
  EXPECT_EQ(j.cuantas(kSalida), 1);
  EXPECT_EQ(c->creditos->y, y) << "on the last frame they stay";
  const double fondo = c->creditos->y + c->alturaCreditos;
  EXPECT_GE(fondo, 500);
  EXPECT_LT(fondo, 505);
  j.step(30);
  EXPECT_EQ(c->creditos->y, y) << "and never scroll back";
  EXPECT_EQ(j.cuantas(kMenuPrincipal), 1);
}

TEST(MenusCreditos, ATouchDuringTheEntryFadeDoesNothingAndAfterItLeavesSilently) {
  Juego j;
  auto c = construir();
  j.step(12);
  j.pulsar(300, 300);  // reaches the screen on its 13th and 14th frames
  j.step(10);
  EXPECT_EQ(j.cuantas(kSalida), 0);
  EXPECT_EQ(c->volver->xScale, 1);
  EXPECT_EQ(c->creditos->y, 640 - 5 * 24) << "the credits keep scrolling";
  j.pulsar(840, 55);  // the back button is the same as anywhere else
  EXPECT_GT(c->volver->xScale, 1) << "the back button shows the pulse";
  for (int canal = 1; canal <= platform::Audio::kChannels; ++canal)
    EXPECT_FALSE(j.engine().audio().inspect(canal).busy) << "no sound plays";
  j.step(4);
  EXPECT_EQ(j.cuantas(kSalida), 0);
  j.step();
  EXPECT_EQ(j.cuantas(kSalida), 1) << "the pulse's sixth tick";
  const double y = c->creditos->y;
  j.step(13);
  EXPECT_EQ(c->creditos->y, y) << "the scroll stops with the leave";
  EXPECT_EQ(c->negro->alpha, 1);
  EXPECT_FALSE(c->grupo->isVisible);
  j.step(5);
  EXPECT_EQ(j.cuantas(kMenuPrincipal), 1);
  EXPECT_TRUE(c->creditos->isRemoved());
  EXPECT_TRUE(c->volver->isRemoved());
}

TEST(MenusCreditos, WhenTheScrollEndsDuringATouchsPulseTheMainMenuIsBuiltOnce) {
  Juego j;
  auto c = construir();
  const int fin = framesDelScroll(*c);
  j.step(fin - 4);
  j.pulsar(480, 320);  // the pulse's sixth tick would come after the scroll's end
  j.step(40);
  EXPECT_EQ(j.cuantas(kSalida), 1);
  EXPECT_EQ(j.cuantas(kMenuPrincipal), 1);
  EXPECT_TRUE(j.menu<menus::PantallaMenu>() != c);
}

}  // namespace
