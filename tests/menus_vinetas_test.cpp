// The level cards: locked and unlocked drawing, the name in the title font reading clearly at the
// cards' size, the tap rules, a playable card starting the match through the match object with the
// loading screen rising under the cover, a card whose minigame is not built refused at the tap, the
// locked cards' store page, and the list placed by its motion.

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Pantallas.hpp"
#include "menus/cMenu_2.hpp"
#include "platform/Log.hpp"
#include "platform/display/Text.hpp"
#include "platform/render/Fonts.hpp"
#include "tests/support/MenusRig.hpp"

namespace {

using menus::cMenu_2;
using menus_rig::Juego;
using platform::TouchPhase;

// The log line the tests count to see whether the card screen has left: one once a match starts,
// none while the store opens. The text is compared as it stands, spelling included.
constexpr const char* kSalida = "[-] fDestructorClase: OK [ Instacia Menu Pantallas Eliminada ]";

// The screen goes into the global menu slot first and is read back from there, so the slot and the
// test share one object. The cast gives null if the slot holds another type.
std::shared_ptr<cMenu_2> construir(int vineta) {
  core::G().menu = cMenu_2::nuevo(vineta);
  return std::dynamic_pointer_cast<cMenu_2>(core::G().menu);
}

/// Where the middle of a card's panel lies on the screen now.
platform::Point centro(const cMenu_2& m, int posicion) {
  // Positions count from 1 and the vector from 0. The point is local to the card's group, and the
  // world matrix adds the list's scroll and tilt, so a centre taken before the list moves is stale
  // afterwards.
  return m.vinetas[static_cast<std::size_t>(posicion - 1)].grupo->worldMatrix().apply({402.5, 320});
}

// Press and release fall in separate frames, two steps in all. The point is taken once, before the
// press; `subida` lifts only the release, since a smaller y is higher on the screen.
void tocarVineta(Juego& j, const cMenu_2& m, int posicion, double subida = 0) {
  const platform::Point p = centro(m, posicion);
  j.tocar(TouchPhase::Began, p.x, p.y);
  j.step();
  j.tocar(TouchPhase::Ended, p.x, p.y - subida);
  j.step();
}

// Relies on how the card's texts are nested: the title is child 1 of the group that is child 2,
// while the name "BRUVELO" sits in the group that is child 1.
std::string titulo(const cMenu_2::Vineta& v) {
  auto g = std::dynamic_pointer_cast<platform::Group>(v.textos->child(2));
  return std::dynamic_pointer_cast<platform::Text>(g->child(1))->text();
}

// Looks for the name as a substring of each channel's sound, so "menu-click" matches whatever
// folder or extension surrounds it. Channels count from 1 up to and including kChannels.
bool suena(Juego& j, const std::string& sonido) {
  for (int c = 1; c <= platform::Audio::kChannels; ++c)
    if (j.engine().audio().inspect(c).sound.find(sonido) != std::string::npos) return true;
  return false;
}

TEST(MenusVinetas, CardsAboveTheUnlockedCountAreDrawnLocked) {
  struct Caso {
    const char* why;
    const char* nivel;     ///< nullptr: nothing saved
    const char* opciones;  ///< nullptr: nothing saved
    int desbloqueadas;
  };
  // The counts in a row differ wherever the choice matters: "medio" takes the second field of
  // "3/5/3/", giving 5, and "dificil" the third of "10/4/2/", giving 2. Reading the wrong column
  // would therefore fail.
  const Caso kCasos[] = {
      {"nothing saved: three cards", nullptr, nullptr, 3},
      {"five unlocked in the middle column", "3/5/3/", "medio/1/1/1/0/", 5},
      {"the saved difficulty picks the column", "10/4/2/", "dificil/1/1/1/0/", 2},
  };
  const char* kTitulos[] = {
      "LA LEY",   "SPUTNIK",           "PESCANDO",     "AIRE PURO",          "VAMOS DE CAZA",
      "SERENATA", "COMO PEGA LORENZO", "ALTOS VUELOS", "¡ESTO ES DE LOCOS!", "DE PASEO"};
  // Panel pictures don't follow the card order: card 1 shows Vineta_05 and card 3 Vineta_01. The
  // tenth name has its own padding, "010", so the names can't be computed from the position.
  const char* kPaneles[] = {"Vineta_05.jpg", "Vineta_06.jpg", "Vineta_01.jpg", "Vineta_03.jpg",
                            "Vineta_02.jpg", "Vineta_04.jpg", "Vineta_07.jpg", "Vineta_08.jpg",
                            "Vineta_09.jpg", "Vineta_010.jpg"};
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    // The saves have to be written before the screen is built, because the unlocked count is
    // checked straight after construction, with no frame in between.
    if (c.nivel) j.guardar("nivel.txt", c.nivel);
    if (c.opciones) j.guardar("opciones.txt", c.opciones);
    auto m = construir(1);
    EXPECT_EQ(m->vinetaDesbloqueada, c.desbloqueadas);
    EXPECT_EQ(j.cuantas("Desbloqueado hasta el nivel: " + std::to_string(c.desbloqueadas)), 1);
    ASSERT_EQ(m->vinetas.size(), 10u);
    for (const auto& v : m->vinetas) {
      SCOPED_TRACE(v.posicion);
      // The limit itself is unlocked: with a count of 5, card 5 is drawn in full and card 6 is the
      // first with a padlock, no frame and an alpha of 0.4.
      const bool bloqueada = v.posicion > c.desbloqueadas;
      EXPECT_EQ(titulo(v), kTitulos[v.posicion - 1]);
      EXPECT_EQ(v.panel->picture()->name(), std::string("vinetas/") + kPaneles[v.posicion - 1]);
      EXPECT_EQ(v.marco->isVisible, !bloqueada);
      EXPECT_EQ(static_cast<bool>(v.candado), bloqueada);
      EXPECT_EQ(v.textos->alpha, bloqueada ? 0.4 : 1);
      EXPECT_EQ(v.panel->alpha, bloqueada ? 0.4 : 1);
      // Cards sit 300 units apart inside the list's group, so card 1 is at 0 and card 5 at 1200.
      // Locked cards keep their place.
      EXPECT_EQ(v.grupo->y, 300 * (v.posicion - 1));
    }
  }
}

/// A letter's ink in a font, sampled on a 32 x 32 grid over the letter's own ink box, so that two
/// letters compare by shape whatever their widths.
std::vector<bool> fForma(TTF_Font* font, char letra) {
  // All cells start empty, and that is also the answer when the glyph can't be rendered or has no
  // ink; the caller checks for it through its ink count.
  std::vector<bool> celdas(32 * 32);
  SDL_Surface* hecha =
      TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(letra), SDL_Color{255, 255, 255, 255});
  if (!hecha) return celdas;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(hecha, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(hecha);
  // In ARGB8888 the top byte is the alpha, which is where blended rendering puts the glyph's
  // coverage. Only pixels more than about half covered count, so the soft edges drop out. The
  // pitch is in bytes, hence the division by 4.
  const auto tinta = [&](int x, int y) {
    return (static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] >> 24) > 128;
  };
  // The box starts inside out, so the first inked pixel sets all four sides. If there is none, x1
  // stays at -1 and the sampling loop below never runs.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (tinta(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  // Integer scaling keeps samples inside the box: with a box 20 pixels wide, column 0 reads pixel
  // 0 and column 31 reads 31 * 20 / 32 = 19, the last one. A letter smaller than the grid has
  // pixels read more than once.
  for (int gy = 0; x1 >= 0 && gy < 32; ++gy)
    for (int gx = 0; gx < 32; ++gx)
      celdas[static_cast<std::size_t>(gy * 32 + gx)] =
          tinta(x0 + gx * (x1 - x0 + 1) / 32, y0 + gy * (y1 - y0 + 1) / 32);
  SDL_FreeSurface(s);
  return celdas;
}

TEST(MenusVinetas, TheCardsNameKeepsItsRApartFromAnAInTheTitleFont) {
  Juego j;
  auto m = construir(1);
  const auto grupo = std::dynamic_pointer_cast<platform::Group>(m->vinetas[0].textos->child(1));
  ASSERT_TRUE(grupo);
  const auto nombre = std::dynamic_pointer_cast<platform::Text>(grupo->child(1));
  ASSERT_TRUE(nombre);
  ASSERT_EQ(nombre->text(), "BRUVELO");
  platform::Log log;
  log.setEcho(false);
  platform::Fonts fuentes(log);
  ASSERT_TRUE(fuentes.loadConfig(std::string(BRUVELO_BINARY_DIR) + "/assets/fonts/fonts.conf"));
  // Family and size come from the card's own text object, so the shapes compared are those of the
  // face the card asks for, even if its style changes.
  TTF_Font* font = fuentes.get(nombre->family(), static_cast<int>(nombre->size()));
  ASSERT_NE(font, nullptr);
  // A face whose R closes up at this size draws nearly the shape of its A: the name reads "BAUVELO".
  const std::vector<bool> r = fForma(font, 'R'), a = fForma(font, 'A');
  int distintas = 0, tinta = 0;
  // Cells empty in both letters are left out, so blank background can't dilute the difference.
  // With 400 cells inked in either letter, more than 140 must differ to pass 0.35.
  for (std::size_t i = 0; i < r.size(); ++i) {
    distintas += r[i] != a[i];
    tinta += r[i] || a[i];
  }
  // Guards the division, and also catches a font that drew neither letter.
  ASSERT_GT(tinta, 0);
  EXPECT_GT(static_cast<double>(distintas) / tinta, 0.35) << "R and A share most of their shape";
}

TEST(MenusVinetas, ATapOnTheSelectedPlayableCardStartsItsMatchUnderTheLoadingScreen) {
  for (int posicion = 1; posicion <= 3; ++posicion) {
    const std::string clase = menus::listaVinetas()[static_cast<std::size_t>(posicion - 1)].clase;
    SCOPED_TRACE(clase);
    Juego j;
    int partidas = 0;
    menus_rig::fPartidasFalsas(partidas);
    auto m = construir(posicion);
    // The list needs time to snap onto the card: a tap while it is still adjusting is refused.
    j.step(14);
    ASSERT_EQ(m->lista.idSeleccion, posicion);
    ASSERT_TRUE(j.engine().input().multitouch());
    tocarVineta(j, *m, posicion);
    EXPECT_FALSE(m->pulsar) << "input goes off at once";
    EXPECT_TRUE(suena(j, "menu-click"));
    auto carta = m->vinetas[static_cast<std::size_t>(posicion - 1)].grupo;
    j.step();
    // The pulse runs one tick a frame after the tap: 1.01, 1.02, 1.01, then exactly 1, where the
    // card acts. The presses below land inside it and must not disturb that sequence.
    EXPECT_NEAR(carta->xScale, 1.01, 1e-9);
    // A second tap on the card and a press on the back button, during the pulse: ignored.
    const platform::Point p = centro(*m, posicion);
    j.tocar(TouchPhase::Began, p.x, p.y);
    j.tocar(TouchPhase::Began, 840, 55, 3);
    j.step();
    EXPECT_NEAR(carta->xScale, 1.02, 1e-9);
    j.tocar(TouchPhase::Ended, p.x, p.y);
    j.tocar(TouchPhase::Ended, 840, 55, 3);
    j.step();
    EXPECT_NEAR(carta->xScale, 1.01, 1e-9);
    EXPECT_EQ(j.cuantas(clase), 0);
    j.step();
    EXPECT_EQ(j.cuantas(clase), 1) << "the card acts on its 4th tick, at scale 1";
    EXPECT_EQ(carta->xScale, 1);
    // Multitouch goes off only on the way to a match; the back button's path leaves it on.
    EXPECT_FALSE(j.engine().input().multitouch());
    EXPECT_EQ(j.cuantas(kSalida), 1);
    ASSERT_TRUE(m->carga);
    EXPECT_EQ(j.cuantas("[+] Pantalla carga: OK"), 1);
    EXPECT_NEAR(m->carga->grupo->alpha, 0.075, 1e-9) << "it rises with the cover";
    j.step(13);
    EXPECT_EQ(m->negro->alpha, 1);
    // Thirteen rises of 0.075 make 0.975. The fourteenth frame turns the cover fully opaque and
    // leaves the loading screen at that value, since another rise would pass 1.
    EXPECT_NEAR(m->carga->grupo->alpha, 0.975, 1e-9);
    EXPECT_TRUE(m->grupo->isRemoved() || !m->grupo->isVisible) << "the list goes once the cover is opaque";
    EXPECT_TRUE(m->grupoVolver->isRemoved());
    EXPECT_EQ(partidas, 0);
    // Keeps the loading screen alive for the check after the match is built, whatever the card
    // screen does with its own pointer by then.
    auto carga = m->carga;
    j.step(5);
    EXPECT_EQ(partidas, 1);
    auto partida = std::dynamic_pointer_cast<menus_rig::PartidaFalsa>(core::G().partida);
    ASSERT_TRUE(partida);
    EXPECT_EQ(partida->nivel, 1);
    EXPECT_EQ(partida->minijuego, clase);
    EXPECT_TRUE(carga->grupo->isRemoved()) << "the loading screen goes once the match is built";
    EXPECT_TRUE(m->negro->isRemoved());
    EXPECT_TRUE(m->fondo->isRemoved());
    EXPECT_TRUE(m->hoja.sheet->isReleased());
    EXPECT_EQ(core::G().menu, m) << "the slot keeps the inert card screen during the match";
    j.step(30);
    EXPECT_EQ(partidas, 1) << "one match is built";
    EXPECT_EQ(j.engine().frameHandlerCount(), 0u) << "no step of the screen runs during the match";
  }
}

TEST(MenusVinetas, ACardWhoseMinigameIsNotBuiltIsRefusedAtTheTapAndTheCardsKeepAnswering) {
  Juego j;
  int partidas = 0;
  menus_rig::fPartidasFalsas(partidas);
  core::pantallas().cCohete = nullptr;  // the rocket is not in this build; the runner is
  auto m = construir(2);
  j.step(14);
  // The second round shows that a refusal leaves the input on: the same card answers again and the
  // log gains one more line.
  for (int vez = 1; vez <= 2; ++vez) {
    tocarVineta(j, *m, 2);
    EXPECT_EQ(j.cuantas("[+] cJuego.new: NO [ Minijuego cohete no disponible ]"), vez);
    EXPECT_TRUE(m->pulsar);
    EXPECT_FALSE(suena(j, "menu-click")) << "refused before the card's press";
    EXPECT_EQ(m->vinetas[1].grupo->xScale, 1);
  }
  core::pantallas().cCorrer = nullptr;
  // The builder is put in without rebuilding the screen, so availability has to be looked up at
  // the tap and not remembered from construction.
  core::pantallas().cCohete = [](int, int, int, bool) { return std::make_shared<core::Objeto>(); };
  j.step(2);
  tocarVineta(j, *m, 2);
  j.step(5);
  // Whole lines are counted here: the two refusals above also contain the word, yet only the line
  // that is just the minigame's name adds to the count.
  EXPECT_EQ(j.cuantas("cohete"), 1) << "the same card plays once its minigame is there";
  EXPECT_EQ(j.cuantas(kSalida), 1);
  EXPECT_FALSE(cMenu_2::fMinijuegoDisponible("carcel"));
  EXPECT_FALSE(cMenu_2::fMinijuegoDisponible("correr"));
}

TEST(MenusVinetas, ALockedCardOpensTheStoreEachTimeAndTheScreenStays) {
  Juego j;
  // With nothing saved three cards are unlocked, so card 4 is the first locked one.
  auto m = construir(4);
  j.step(14);
  ASSERT_EQ(m->lista.idSeleccion, 4);
  for (int vez = 1; vez <= 2; ++vez) {
    tocarVineta(j, *m, 4);
    ASSERT_EQ(j.engine().browser().opened().size(), static_cast<std::size_t>(vez));
    EXPECT_EQ(j.engine().browser().opened().back(), core::G()._URL_FULL);
  }
  EXPECT_TRUE(suena(j, "general-fin_fase"));
  EXPECT_TRUE(m->pulsar);
  EXPECT_EQ(j.cuantas(kSalida), 0);
}

// Card 5 is locked here, as nothing is saved, so a tap that is taken opens the store page and
// leaves the screen standing. The number of opened pages then tells how many taps were accepted.
TEST(MenusVinetas, OnlyAStillTapOnTheSelectedCardIsTaken) {
  struct Caso {
    const char* why;
    std::function<void(Juego&, cMenu_2&)> gesto;
    int abiertas;  ///< store pages opened by the card
  };
  const Caso kCasos[] = {
      {"a tap on the selected card", [](Juego& j, cMenu_2& m) { tocarVineta(j, m, 5); }, 1},
      {"a tap on a card that is not selected", [](Juego& j, cMenu_2& m) { tocarVineta(j, m, 6); }, 0},
      {"a drag that ends where it began, on the selected card",
       [](Juego& j, cMenu_2& m) {
         // Start and end points are the same, so comparing only those two would take this for a
         // tap. The travel in between is what must rule it out.
         const platform::Point p = centro(m, 5);
         j.tocar(TouchPhase::Began, p.x, p.y);
         j.step();
         j.tocar(TouchPhase::Moved, p.x, p.y - 100);
         j.step();
         j.tocar(TouchPhase::Moved, p.x, p.y);
         j.step();
         j.tocar(TouchPhase::Ended, p.x, p.y);
         j.step();
       },
       0},
      {"a tap while the list still snaps",
       [](Juego& j, cMenu_2& m) {
         const platform::Point p = centro(m, 5);  // a long upward swipe: the list snaps on to card 6
         j.tocar(TouchPhase::Began, p.x, p.y);
         j.step();
         j.tocar(TouchPhase::Moved, p.x, p.y - 300);
         j.step();
         j.tocar(TouchPhase::Ended, p.x, p.y - 300);
         j.step(10);  // so this tap comes after 250 ms: an ordinary touch
         // A fatal assertion leaves only this lambda; the test body still goes on to compare the
         // page count.
         ASSERT_TRUE(m.lista.ajustar);
         tocarVineta(j, m, 5);
       },
       0},
      {"after a tap with the slightest upward travel, the next tap",
       [](Juego& j, cMenu_2& m) {
         tocarVineta(j, m, 5, 1);  // taken: the card sees the release before the list does
         j.step(10);
         tocarVineta(j, m, 5);  // refused: the list keeps its pending direction
       },
       1},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    auto m = construir(5);
    j.step(14);
    ASSERT_EQ(m->lista.idSeleccion, 5);
    // Confirms that the list has settled in card 5's window before the gesture begins, so a
    // refused tap comes from the gesture and not from the opening snap.
    ASSERT_DOUBLE_EQ(m->lista.y, -990.5);
    c.gesto(j, *m);
    EXPECT_EQ(j.engine().browser().opened().size(), static_cast<std::size_t>(c.abiertas));
  }
}

TEST(MenusVinetas, TheListIsTurnedAndPlacedByItsMotion) {
  Juego j;
  core::G().musica = true;
  auto m = construir(5);
  EXPECT_EQ(m->grupo->rotation, -20);
  EXPECT_EQ(m->grupo->y, -978);
  EXPECT_EQ(m->grupo->x, -492);
  EXPECT_EQ(m->grupo->children().back(), m->captura) << "the touch catcher lies above the cards";
  EXPECT_EQ(core::plataforma().stage()->children().back(), m->negro) << "the cover on top of the stage";
  j.step(3);
  EXPECT_DOUBLE_EQ(m->grupo->y, -990.5) << "it snaps into card 5's window";
  EXPECT_EQ(m->lista.idSeleccion, 5);
  // The list moves sideways in proportion to its vertical travel: y goes from -978 to -990.5,
  // which is -12.5, so x shifts by 0.36 * -12.5 = -4.5, to -496.5.
  EXPECT_NEAR(m->grupo->x - (-492), 0.36 * (m->grupo->y - (-978)), 1e-9);
}

TEST(MenusVinetas, TheMenuMusicResumesAndTheBackButtonLeavesMultitouchOn) {
  Juego j;
  core::cAudio::Opciones o;
  o.loops = -1;
  core::G().ost = core::cAudio::fReproducirSonido("musica-principal.mp3", o, true);
  // Paused before the screen exists, so building the screen is the only thing that can resume it.
  j.engine().audio().pause(core::G().ost);
  auto m = construir(1);
  EXPECT_FALSE(j.engine().audio().isPaused(core::G().ost));
  j.step(14);
  j.pulsar(840, 55);
  j.step(30);
  EXPECT_EQ(j.cuantas("[+] fCargarMenu: OK [ Menu Instanciado ]"), 1);
  EXPECT_TRUE(j.engine().input().multitouch());
  EXPECT_FALSE(m->carga) << "no loading screen on the way to the main menu";
  EXPECT_EQ(j.cuantas("[+] Pantalla carga: OK"), 0);
}

}  // namespace
