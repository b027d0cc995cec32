// The main menu: the options it reloads and the prize flag, the menu music it starts, resumes or
// stops, the purchase stamp's breathing and store page, the newspaper's link, the share button's
// post, and what it leaves behind when it is left.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "core/Ajustes.hpp"
#include "menus/cMenu.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/MenusRig.hpp"

namespace {

using menus::cMenu;
using menus_rig::Juego;
using platform::TouchPhase;

/// The channel the menu music plays on, or 0.
int canalMusica(Juego& j) {
  // Channels count from 1 up to and including kChannels, which leaves 0 free to mean that none
  // plays the music. The search goes by the sound's name, so it finds the music even when the
  // global no longer holds its channel.
  for (int c = 1; c <= platform::Audio::kChannels; ++c)
    if (j.engine().audio().inspect(c).sound.find("musica-principal") != std::string::npos) return c;
  return 0;
}

// Builds the menu into the global slot without stepping a frame, so a test sees it exactly as
// built. Calling it again replaces the menu in the slot, which is how the tests imitate coming
// back to it.
std::shared_ptr<cMenu> construir(Juego& j, bool conFundido = false) {
  (void)j;
  core::G().menu = cMenu::nuevo(conFundido);
  return std::dynamic_pointer_cast<cMenu>(core::G().menu);
}

TEST(MenusPrincipal, ReloadsTheOptionsAndThePrizeFlagEveryTimeItIsBuilt) {
  struct Caso {
    const char* why;
    const char* archivo;  ///< nullptr: no options file
    const char* dificultad;
    bool musica, sonidos, vibracion, juegoPasado;
    const char* lineaPremio;
  };
  // The fifth field is the prize flag, and only 1 sets juegoPasado: 0 and 2 both clear it. The
  // last column is that flag as it is logged.
  const Caso kCasos[] = {
      {"nothing saved: the defaults, and the file is made", nullptr, "medio", true, true, true, false, "0"},
      {"a prize won sets juegoPasado", "facil/0/1/0/1/", "facil", false, true, false, true, "1"},
      {"a prize redeemed clears it", "dificil/1/0/1/2/", "dificil", true, false, true, false, "2"},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    if (c.archivo) j.guardar("opciones.txt", c.archivo);
    // Starts from the opposite value, so a menu that left the flag alone would fail in each case.
    core::G().juegoPasado = !c.juegoPasado;
    construir(j);
    const core::Globals& g = core::G();
    EXPECT_EQ(g.dificultad, c.dificultad);
    EXPECT_EQ(g.musica, c.musica);
    EXPECT_EQ(g.sonidos, c.sonidos);
    EXPECT_EQ(g.vibracion, c.vibracion);
    EXPECT_EQ(g.juegoPasado, c.juegoPasado);
    EXPECT_EQ(j.cuantas(c.juegoPasado ? "juego pasado a true" : "juego pasado a false"), 1);
    EXPECT_EQ(j.cuantas(c.lineaPremio), 1);
    EXPECT_EQ(j.cuantas("[+] fCargarMenu: OK [ Menu Instanciado ]"), 1);
    if (!c.archivo) {
      // The defaults are written out at once, with the prize flag at 0, before the menu is left.
      EXPECT_EQ(j.leer("opciones.txt"), "medio/1/1/1/0/");
    }
  }
}

// The four builds share one game and depend on their order: each finds the music as the build
// before it left it.
TEST(MenusPrincipal, StartsResumesOrStopsTheMenuMusic) {
  Juego j;
  construir(j);
  const int canal = canalMusica(j);
  ASSERT_NE(canal, 0) << "music on and none playing: it starts";
  EXPECT_TRUE(core::G().ost);
  EXPECT_EQ(j.engine().audio().inspect(canal).loops, -1) << "looping for ever";
  const platform::Channel ost = core::G().ost;

  j.engine().audio().pause(ost);  // as a match does
  // The menu must resume the paused music and not start a second copy, hence the comparison with
  // the channel kept above.
  construir(j);
  EXPECT_EQ(core::G().ost, ost) << "the same channel";
  EXPECT_FALSE(j.engine().audio().isPaused(ost)) << "resumed";

  // Changing the file is enough, because the menu reads the options again when it is built.
  j.guardar("opciones.txt", "medio/0/1/1/0/");
  construir(j);
  EXPECT_FALSE(core::G().ost) << "music off: stopped and cleared";
  EXPECT_EQ(canalMusica(j), 0) << "and its sound released";
  // Here the music is off and the global channel is already empty, so there is nothing to stop.
  construir(j);
  EXPECT_EQ(canalMusica(j), 0) << "music off and none playing: nothing";
}

TEST(MenusPrincipal, TheStampBreathesAndOpensTheStoreWithoutASound) {
  Juego j;
  auto menu = construir(j);
  EXPECT_EQ(menu->sello->xScale, 1);
  for (int n = 1; n <= 40; ++n) {
    j.step();
    SCOPED_TRACE(n);
    // The angle grows 5 degrees a frame and the first frame uses 0, so frame 1 shows 1.05, frame
    // 19 (90 degrees) shows 1 and frame 37 is back at 1.05. Forty frames cover one whole breath.
    const double esperado = 1 + 0.05 * std::abs(std::cos((5.0 * (n - 1)) * M_PI / 180));
    EXPECT_NEAR(menu->sello->xScale, esperado, 1e-9);
    EXPECT_EQ(menu->sello->yScale, menu->sello->xScale);
  }
  const platform::Point c = testing_rig::fCentro(menu->sello);
  // Done twice to show that the stamp is not used up by the first touch. The count also proves
  // that a touch opens one page, not one when it begins and another when it ends.
  for (int vez = 1; vez <= 2; ++vez) {
    j.tocar(TouchPhase::Began, c.x, c.y);
    j.step();
    j.tocar(TouchPhase::Ended, c.x, c.y);
    j.step();
    ASSERT_EQ(j.engine().browser().opened().size(), static_cast<std::size_t>(vez));
    EXPECT_EQ(j.engine().browser().opened().back(), core::G()._URL_FULL);
  }
  EXPECT_TRUE(menu->pulsar) << "the menu stays";
  for (int c = 1; c <= platform::Audio::kChannels; ++c) {
    // With no options file the music is on, so its channel is rightly busy; every other channel
    // must be idle.
    if (c == canalMusica(j)) continue;
    EXPECT_FALSE(j.engine().audio().inspect(c).busy) << c;
  }
}

TEST(MenusPrincipal, TheLinkZoneOpensTheNewspaperWhenATouchEndsOnIt) {
  Juego j;
  auto menu = construir(j);
  const std::string diario = core::Ajustes::fAjuste(core::Ajustes::kNewspaperUrl);
  // The two phases are sent apart, with a frame after each, to tell which one opens the page.
  j.tocar(TouchPhase::Began, 750, 635);
  j.step();
  EXPECT_TRUE(j.engine().browser().opened().empty()) << "a touch that begins does nothing";
  j.tocar(TouchPhase::Ended, 750, 635);
  j.step();
  ASSERT_EQ(j.engine().browser().opened().size(), 1u);
  EXPECT_EQ(j.engine().browser().opened()[0], diario);
  bool suena = false;
  for (int c = 1; c <= platform::Audio::kChannels; ++c)
    suena = suena || j.engine().audio().inspect(c).sound.find("general-fin_fase") != std::string::npos;
  EXPECT_TRUE(suena) << "the end-of-stage sound";
  EXPECT_TRUE(menu->pulsar);
  EXPECT_EQ(j.cuantas("[-] fDestructorClase: OK [ Instacia Menu Eliminada ]"), 0);
}

/// A point of the link zone on the screen: its centre lies below the screen's edge.
platform::Point puntoDelEnlace(cMenu&) {
  // Ignores the menu it is given; the parameter is there to fit the table's function type.
  return {750, 635};
}

TEST(MenusPrincipal, EachButtonPlaysItsOwnSound) {
  using testing_rig::fCentro;
  struct Caso {
    const char* why;
    // A function and not a point, because the buttons exist only after each case has built its own
    // menu.
    std::function<platform::Point(cMenu&)> donde;  ///< where the touch lands
    const char* sonido;                            ///< nullptr: silent
  };
  const Caso kCasos[] = {
      {"play clicks", [](cMenu& m) { return fCentro(m.jugar); }, "menu-click.mp3"},
      {"options clicks", [](cMenu& m) { return fCentro(m.opciones); }, "menu-click.mp3"},
      {"records clicks", [](cMenu& m) { return fCentro(m.puntuaciones); }, "menu-click.mp3"},
      {"the newspaper's link plays the end of a stage", puntoDelEnlace, "general-fin_fase.mp3"},
      {"the purchase stamp is silent", [](cMenu& m) { return fCentro(m.sello); }, nullptr},
      {"the share button is silent", [](cMenu& m) { return fCentro(m.facebookBoton); }, nullptr},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    auto menu = construir(j);
    const platform::Point p = c.donde(*menu);
    // Sounds are gathered after both phases, since a button may answer to either. Being a set, it
    // counts a sound still playing in the second frame once, and comparing whole sets also catches
    // a sound that should not be there.
    std::set<std::string> oidos;
    for (TouchPhase f : {TouchPhase::Began, TouchPhase::Ended}) {
      j.tocar(f, p.x, p.y);
      j.step();
      for (const auto& e : j.efectos()) oidos.insert(e);
    }
    EXPECT_EQ(oidos, c.sonido ? std::set<std::string>{c.sonido} : std::set<std::string>{});
  }
}

TEST(MenusPrincipal, TheShareButtonPostsTheGameAndTheMenuStays) {
  Juego j;
  testing_rig::LoopbackServer server;
  // Local answers for the two steps of a post: the login hands out a token, then the feed returns
  // the id that the log line must show.
  server.route("/login", {200, R"({"access_token":"abc"})"});
  server.route("/me/feed", {200, R"({"id":"p1"})"});
  j.engine().social().setProvider(server.url(""));
  // Built with the fade, because the next check needs the cover there: the last child of the stage
  // is drawn on top.
  auto menu = construir(j, true);
  EXPECT_EQ(core::plataforma().stage()->children().back(), menu->facebookBoton)
      << "above the cover from the start";
  const platform::Bounds b = menu->facebookBoton->stageBounds();
  EXPECT_NEAR(b.xMax - b.xMin, menu->facebookBoton->width() * 0.65, 1e-9);
  // The touch never ends in this test, so its beginning alone must send the post.
  j.tocar(TouchPhase::Began, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  j.step();
  // The replies arrive over a connection, so frames are stepped until the log shows the answer
  // instead of for a fixed count.
  ASSERT_TRUE(
      testing_rig::pumpUntil([&] { j.step(); }, [&] { return j.cuantas(R"(ok Facebook: {"id":"p1"})"); }));
  const auto vistos = server.seen();
  ASSERT_EQ(vistos.size(), 2u);
  EXPECT_NE(vistos[0].body.find("app_id=" + core::Ajustes::fAjuste(core::Ajustes::kSocialAppId)),
            std::string::npos);
  EXPECT_NE(vistos[1].body.find("name=Bruvelo"), std::string::npos);
  // The text travels percent-encoded: a space becomes %20 and the exclamation mark %21.
  EXPECT_NE(vistos[1].body.find("description=Juega%20a%20Bruvelo%21.%20Disponible%20en%20ios%20y%20android"),
            std::string::npos)
      << vistos[1].body;
  EXPECT_TRUE(menu->pulsar) << "no pulse and no leave";
  // Still the scale it was built with; a pulse would have changed it.
  EXPECT_EQ(menu->facebookBoton->xScale, 0.65);
  EXPECT_EQ(j.cuantas("[-] fDestructorClase: OK [ Instacia Menu Eliminada ]"), 0);
}

TEST(MenusPrincipal, OnceLeftNothingOfItAnswersOrBreathes) {
  Juego j;
  auto menu = construir(j);
  // A press here leaves the menu, and the five frames are enough for its departure to be logged.
  j.pulsar(770, 260);
  j.step(5);
  ASSERT_EQ(j.cuantas("[-] fDestructorClase: OK [ Instacia Menu Eliminada ]"), 1);
  EXPECT_TRUE(menu->facebookBoton->isRemoved()) << "the share button goes at once";
  // The test's own pointer keeps the menu alive after it is left, so its parts can still be read.
  // Were the stamp still breathing, the frames below would change this scale.
  const double escala = menu->sello->xScale;
  j.pulsar(230 + 100, 270 + 100);  // the stamp
  j.pulsar(750, 635);              // the link zone
  j.step(3);
  EXPECT_EQ(menu->sello->xScale, escala) << "the stamp no longer breathes";
  EXPECT_TRUE(j.engine().browser().opened().empty());
  j.step(15);
  EXPECT_TRUE(j.menu<menus::PantallaMenu>() != menu);
}

TEST(MenusPrincipal, ADestinationWithoutAScreenBuildsNothingAndSaysSo) {
  Juego j;
  auto menu = construir(j);
  for (const char* destino : {"ayuda", "otro"}) {
    SCOPED_TRACE(destino);
    // Each turn needs a new menu, since the one before has been left and the slot emptied.
    core::G().menu = menu = cMenu::nuevo(false);
    // Called directly with a name that has no screen. The old menu must still be taken down fully,
    // its group removed and the slot cleared, even though nothing follows it.
    menu->fDestructorClase(destino);
    j.step(20);
    EXPECT_FALSE(core::G().menu) << "the slot is left empty";
    EXPECT_EQ(j.cuantas(std::string("[+] fDestructorClase: NO [ Sin pantalla para ") + destino + " ]"), 1);
    EXPECT_TRUE(menu->grupo->isRemoved());
  }
}

}  // namespace
