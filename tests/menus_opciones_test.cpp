// The options screen: pictures that follow the options file, the toggles and their sounds, the menu
// music switched off and on, what is written when the screen is left, and the hidden way to the
// credits.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menus/cMenu.hpp"
#include "menus/cMenu_opciones.hpp"
#include "tests/support/MenusRig.hpp"

namespace {

using menus::cMenu_opciones;
using menus::Opcion;
using menus_rig::Juego;

// Logged when the options screen is left. Counting it tells whether and how often the screen was
// left, and it closes the run of five lines that starts with the four option values.
constexpr const char* kSalida = "[-] fDestructor: OK [ Instacia Menu Opciones Eliminada ]";

struct Zona {
  double x, y;
};
// Points in the same coordinates as the touches. They are fixed numbers, so moving a picture on
// the screen means moving its point here too.
constexpr Zona kDificultad{285, 375}, kMusica{753, 252.5}, kSonidos{495, 520}, kVibracion{195, 192.5},
    kCreditos{905, 605};

// Puts a new screen in the global slot. The 14 frames let the opening fade end, since a touch
// before that is ignored; pass false to look at the screen as built or to count the frames
// yourself.
std::shared_ptr<cMenu_opciones> construir(Juego& j, bool esperar = true) {
  core::G().menu = cMenu_opciones::nuevo();
  if (esperar) j.step(14);
  return std::dynamic_pointer_cast<cMenu_opciones>(core::G().menu);
}

void tocar(Juego& j, Zona z) {
  j.pulsar(z.x, z.y);
}

// Calls the rule alone, with no game built: the next value depends on the picture shown and not on
// the globals.
TEST(MenusOpciones, EachToggleAdvancesFromThePictureItShows) {
  struct Caso {
    Opcion opcion;
    const char* muestra;
    const char* nueva;
    const char* dificultad;
    bool activa;
  };
  // A picture the rule does not know still gives a valid result: "otra" goes to "facil", and an
  // empty sound picture counts as off, so it turns on. The difficulty text is filled only for the
  // difficulty, and the flag is true only when a switch turns on.
  const Caso kCasos[] = {
      {Opcion::Dificultad, "facil", "medio", "medio", false},
      {Opcion::Dificultad, "medio", "dificil", "dificil", false},
      {Opcion::Dificultad, "dificil", "facil", "facil", false},
      {Opcion::Dificultad, "otra", "facil", "facil", false},
      {Opcion::Musica, "musicaOn", "musicaOff", "", false},
      {Opcion::Musica, "musicaOff", "musicaOn", "", true},
      {Opcion::Sonidos, "sonidoOn", "sonidoOff", "", false},
      {Opcion::Sonidos, "", "sonidoOn", "", true},
      {Opcion::Vibracion, "vibracionOn", "vibracionOff", "", false},
      {Opcion::Vibracion, "vibracionOff", "vibracionOn", "", true},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(std::string(c.muestra) + " -> " + c.nueva);
    const menus::CambioOpcion r = menus::fCambiarOpcion(c.opcion, c.muestra);
    EXPECT_EQ(r.secuencia, c.nueva);
    EXPECT_EQ(r.dificultad, c.dificultad);
    EXPECT_EQ(r.activa, c.activa);
  }
}

TEST(MenusOpciones, ThePicturesFollowTheOptionsFileWhateverTheGlobalsHeld) {
  struct Caso {
    const char* archivo;  ///< nullptr: no file
    const char *dificultad, *musica, *sonidos, *vibracion;
    int cuadroVibracion;  ///< botones frame: 12 on, 11 off
  };
  // The file's fields are difficulty, music, sounds, vibration and prize flag. "facil/0/1/0/0/"
  // therefore shows music off, sounds on and vibration off, while a missing file gives the
  // defaults.
  const Caso kCasos[] = {
      {nullptr, "medio", "musicaOn", "sonidoOn", "vibracionOn", 12},
      {"facil/0/1/0/0/", "facil", "musicaOff", "sonidoOn", "vibracionOff", 11},
      {"dificil/1/0/1/2/", "dificil", "musicaOn", "sonidoOff", "vibracionOn", 12},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.archivo ? c.archivo : "no file");
    Juego j;
    if (c.archivo) j.guardar("opciones.txt", c.archivo);
    core::G().dificultad = "otra";
    // The globals start out contradicting the file: vibration is true just where the picture must
    // be frame 11, off. A screen that drew from the globals would fail here.
    core::G().vibracion = c.cuadroVibracion == 11;
    // No frame is stepped, so the pictures must already be right when the screen is built.
    auto m = construir(j, false);
    EXPECT_EQ(m->dificultad->sequence(), c.dificultad);
    EXPECT_EQ(m->musica->sequence(), c.musica);
    EXPECT_EQ(m->sonidos->sequence(), c.sonidos);
    EXPECT_EQ(m->vibracion->sequence(), c.vibracion);
    EXPECT_EQ(m->vibracion->sheetPosition(), c.cuadroVibracion);
    EXPECT_EQ(core::G().dificultad, c.dificultad);
  }
}

TEST(MenusOpciones, ThreeTouchesOnTheDifficultyComeBackAndNothingIsWrittenUntilTheScreenIsLeft) {
  Juego j;
  j.guardar("opciones.txt", "medio/1/1/1/2/");
  auto m = construir(j);
  const char* kVuelta[] = {"dificil", "facil", "medio"};
  for (const char* d : kVuelta) {
    tocar(j, kDificultad);
    EXPECT_EQ(core::G().dificultad, d) << "the global changes at once";
    EXPECT_EQ(m->dificultad->sequence(), d);
  }
  // A fourth touch on the difficulty moves it from "medio" to "dificil", and the vibration goes
  // from 1 to 0, so the file must end as "dificil/1/1/0/2/".
  tocar(j, kDificultad);
  tocar(j, kVibracion);
  EXPECT_EQ(j.leer("opciones.txt"), "medio/1/1/1/2/") << "a touch writes nothing";
  const std::size_t marca = j.marca();
  j.pulsar(840, 55);
  // Few frames on purpose: the check below wants the last five log lines to be this screen's, so
  // the next screen must not have logged yet.
  j.step(6);
  EXPECT_EQ(j.leer("opciones.txt"), "dificil/1/1/0/2/") << "saved when left, the prize flag kept";
  const auto lineas = j.lineasDesde(marca);
  const std::vector<std::string> kFin = {"dificil", "true", "true", "false", kSalida};
  // Must stop the test when it fails, because stepping back five from the end of a shorter list is
  // undefined.
  ASSERT_GE(lineas.size(), kFin.size());
  EXPECT_EQ(std::vector<std::string>(lineas.end() - 5, lineas.end()), kFin);
}

TEST(MenusOpciones, LeavingEitherWaySavesWhatWasChangedOnThatVisit) {
  struct Caso {
    const char* why;
    Zona salida;
    const char* sucesor;  ///< the log line of the screen it leads to
  };
  const Caso kCasos[] = {
      {"the back button leads to the main menu", {840, 55}, "[+] fCargarMenu: OK [ Menu Instanciado ]"},
      {"the hidden corner leads to the credits", kCreditos, "[+] Pantalla creditos: OK"},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    j.guardar("opciones.txt", "medio/1/0/1/2/");
    construir(j);
    // One touch each turns medio/1/0/1 into dificil/0/1/0. The sounds start off, so the saved
    // values include a switch that goes on as well as two that go off.
    for (Zona z : {kDificultad, kMusica, kSonidos, kVibracion}) tocar(j, z);
    const std::size_t marca = j.marca();
    j.pulsar(c.salida.x, c.salida.y);
    // Long enough for the next screen to be built and to log its own lines, which is why the five
    // lines are searched for below and not taken from the end.
    j.step(30);
    EXPECT_EQ(j.leer("opciones.txt"), "dificil/0/1/0/2/") << "every change saved, the prize flag kept";
    const auto lineas = j.lineasDesde(marca);
    const std::vector<std::string> kFin = {"dificil", "false", "true", "false", kSalida};
    EXPECT_NE(std::search(lineas.begin(), lineas.end(), kFin.begin(), kFin.end()), lineas.end())
        << "the values left with are logged";
    ASSERT_EQ(j.cuantas(c.sucesor), 1);

    // The credits return to a main menu, which reads the options back from the file.
    for (int f = 0; f < 120 && !j.menu<menus::cMenu>(); ++f) {
      // The credits get a touch only once they accept one. When the back button was used the main
      // menu is already there and the loop does not run; the limit of 120 frames keeps a stuck
      // screen from hanging the test.
      if (auto creditos = j.menu<menus::PantallaMenu>(); creditos && creditos->pulsar) j.pulsar(300, 300);
      j.step();
    }
    ASSERT_TRUE(j.menu<menus::cMenu>());
    const core::Globals& g = core::G();
    EXPECT_EQ(g.dificultad, "dificil");
    EXPECT_FALSE(g.musica);
    EXPECT_TRUE(g.sonidos);
    EXPECT_FALSE(g.vibracion);
  }
}

TEST(MenusOpciones, LeavingWithoutAChangeStillWritesTheSameOptions) {
  Juego j;
  // Differs from the defaults in difficulty, music and prize flag, so a field reset on its way
  // through the screen would show in the file.
  j.guardar("opciones.txt", "facil/0/1/1/1/");
  construir(j);
  j.pulsar(840, 55);
  j.step(30);
  EXPECT_EQ(j.leer("opciones.txt"), "facil/0/1/1/1/");
  EXPECT_EQ(j.cuantas("[+] fCargarMenu: OK [ Menu Instanciado ]"), 1);
}

TEST(MenusOpciones, TheToggleSoundIsHeardOnlyWhileSoundsAreOnBeforeTheChange) {
  Juego j;
  auto m = construir(j);
  tocar(j, kSonidos);
  EXPECT_FALSE(core::G().sonidos);
  EXPECT_EQ(j.efectos().size(), 1u) << "switching sounds off plays the toggle sound";
  // Lets the first sound end, so that the next count can only include sounds started later.
  j.step(30);
  ASSERT_EQ(j.efectos().size(), 0u);
  tocar(j, kSonidos);
  EXPECT_TRUE(core::G().sonidos);
  EXPECT_EQ(j.efectos().size(), 0u) << "switching them on is silent";

  // Sounds were just switched on, so this touch turns them off again and is heard; the wait clears
  // that sound before the silent touches.
  tocar(j, kSonidos);
  j.step(30);
  tocar(j, kVibracion);
  tocar(j, kDificultad);
  tocar(j, kCreditos);
  EXPECT_EQ(j.efectos().size(), 0u) << "with sounds off every toggle and the hidden corner are silent";
  EXPECT_EQ(j.cuantas(kSalida), 1) << "and they work as usual";
  (void)m;
}

TEST(MenusOpciones, MusicOffStopsTheMenuMusicAndOnStartsItAnewOnAFreshChannel) {
  Juego j;
  core::cAudio::Opciones o;
  o.loops = -1;
  // Stands in for the main menu, which would have left its looping music in this global.
  core::G().ost = core::cAudio::fReproducirSonido("musica-principal.mp3", o, true);
  // A copy is needed because switching the music off clears the global, and the old channel must
  // still be inspected by its number.
  const platform::Channel antes = core::G().ost;
  construir(j);
  tocar(j, kMusica);
  EXPECT_FALSE(core::G().musica);
  EXPECT_FALSE(core::G().ost);
  EXPECT_FALSE(j.engine().audio().inspect(antes.number).busy);
  tocar(j, kMusica);
  ASSERT_TRUE(core::G().ost);
  EXPECT_NE(core::G().ost, antes) << "a fresh play, from its beginning";
  EXPECT_TRUE(j.engine().audio().isPlaying(core::G().ost));
  EXPECT_EQ(j.engine().audio().inspect(core::G().ost.number).loops, -1);
}

TEST(MenusOpciones, TheHiddenCornerLeadsToTheCreditsOnceTheFadeHasEnded) {
  Juego j;
  j.guardar("opciones.txt", "dificil/1/1/1/0/");
  auto m = construir(j, false);
  j.step(13);
  tocar(j, kCreditos);  // reaches the screen on its 14th frame, before the cover is clear
  EXPECT_EQ(j.cuantas(kSalida), 0);
  EXPECT_TRUE(m->pulsar);
  // Only the beginning of a touch and a single frame: the corner must answer at once, without
  // waiting for the finger to lift.
  j.tocar(platform::TouchPhase::Began, kCreditos.x, kCreditos.y);
  j.step();
  EXPECT_EQ(j.cuantas(kSalida), 1) << "at once: no pulse";
  EXPECT_EQ(j.efectos(), std::vector<std::string>{"general-fin_fase.mp3"}) << "the end-of-stage sound";
  EXPECT_EQ(j.leer("opciones.txt"), "dificil/1/1/1/0/") << "saved as the back button saves";
  j.step(20);
  EXPECT_EQ(j.cuantas("[+] Pantalla creditos: OK"), 1);
  EXPECT_TRUE(j.menu<menus::PantallaMenu>() != m);
  // If the old screen still listened, this touch would move the difficulty from "dificil" to
  // "facil".
  tocar(j, kDificultad);
  EXPECT_EQ(core::G().dificultad, "dificil") << "the old screen answers nothing";
}

}  // namespace
