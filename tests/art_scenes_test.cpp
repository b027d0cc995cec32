// The sheet art in place: small headless scenes laid out as the playable minigames lay out their
// sprites (the prison and waterside runners, the rocket's launch and flight), each written as a
// screenshot to look at, with a check that the hero shows where the game puts him.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Globals.hpp"
#include "core/cGraficos.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/SheetPictures.hpp"
#include "tests/support/TestRig.hpp"

namespace {

using platform::GroupPtr;
using platform::SpritePtr;
using testing_rig::TestRig;

// Fixture shared by the scenes. A test calls load() for its sheets, then put() and picture() from
// back to front, since later objects draw over earlier ones, and last shoot(). Nothing is
// animated: put() picks a frame and never plays the sequence, so the pose holds.
class ArtScenes : public ::testing::Test {
 protected:
  // The engine goes into the globals first, so whatever the next two calls reach through them is
  // this test's engine. The rig is already built by then, as members are constructed before this
  // body runs.
  ArtScenes() {
    core::G().engine = &rig.engine();
    core::fReiniciarGlobales();
    graficos = core::cGraficos::nuevo();
  }
  // This body runs before the members are destroyed, so the sheets are unloaded while the rig's
  // engine still exists. Clearing the pointer afterwards keeps the globals from pointing at a dead
  // engine once the fixture is gone.
  ~ArtScenes() override {
    graficos->fDescargarSprites();
    core::G().engine = nullptr;
  }

  // These keys are not the names put() takes: "sombra_blanda" is loaded here, but its sprite is
  // looked up as "sombraBlanda". A scene must load a sheet before putting a sprite from it.
  void load(std::initializer_list<const char*> keys) {
    for (const char* k : keys) graficos->fCargarSprite(k);
  }

  /// A sprite of `field` showing `sequence` at its frame `frame`, centred on (x, y).
  SpritePtr put(const GroupPtr& parent, const char* field, const char* sequence, double x, double y,
                int frame = 1, double rotation = 0, double scale = 1) {
    SpritePtr s = rig.display().newSprite(parent, (*graficos->sprites)[field]);
    // The sequence is chosen before the frame because the frame number counts within the current
    // sequence, not within the whole sheet.
    s->prepare(sequence);
    s->setFrame(frame);
    s->x = x;
    s->y = y;
    s->rotation = rotation;
    s->xScale = s->yScale = scale;
    return s;
  }

  // Unlike put(), this places the picture by its top left corner, so negative values start it
  // outside the stage.
  void picture(const char* path, double left, double top) {
    rig.display().newImage(nullptr, path, left, top);
  }

  /// Draws the stage into build/<preset>/<name>.png and reads that file back (each scene its own
  /// file: the scenes may run side by side).
  sheet_pictures::Picture shoot(const std::string& name) {
    // Drawing is switched on before the step, so that this one step renders the finished scene for
    // the screenshot to save.
    rig.engine().setDrawing(true);
    rig.step();
    const std::string path = std::string(BRUVELO_BINARY_DIR) + "/" + name + ".png";
    // A failed save is recorded without stopping the scene; gtest's ASSERT macros cannot be used
    // in a function that returns a value. redNear() then reports no red if the picture did not
    // load.
    EXPECT_TRUE(rig.engine().saveScreenshot(path)) << path;
    return sheet_pictures::load(path);
  }

  // Declared before graficos, so it is built first and destroyed last.
  TestRig rig{std::string(BRUVELO_BINARY_DIR) + "/assets"};
  std::shared_ptr<core::cGraficos> graficos;
};

/// The hero's red shirt, give or take the renderer's rounding.
bool heroRed(unsigned argb) {
  // For example (189, 37, 52) passes all three limits, while black ink fails on red and white
  // paper fails on green and blue. Alpha is not looked at.
  return testing_rig::red(argb) > 150 && testing_rig::green(argb) < 70 && testing_rig::blue(argb) < 80;
}

/// Whether the hero's red shows in the box about (x, y).
bool redNear(const sheet_pictures::Picture& s, int x, int y, int reach) {
  if (!s.loaded) return false;
  // The box is a square of 2 * reach + 1 pixels a side: reach 12 scans 25 x 25, reach 40 scans 81
  // x 81. One matching pixel is enough.
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      if (heroRed(s.at(x + dx, y + dy))) return true;
  return false;
}

TEST_F(ArtScenes, ThePrisonRun) {
  load({"bruvelo5", "sombra_blanda", "obstaculos5", "obstaculos4", "obstaculos3", "obstaculos1", "policia",
        "varios", "separador", "explosion", "abejas", "nubes", "periodico", "moneda"});
  picture("scrolls/texturaPapel_peque.jpg", 0, 32);
  put(nullptr, "nubes", "patos_lejanos", 620, 120);
  picture("scrolls/scroll_nivel_5_1.png", 0, 192);
  // The wall: its left end, then centre pieces, each 64 px over the one before, on the line y 198.4.
  double end = -120;
  const char* pieces[] = {"carcel_izquierda", "carcel_centro", "carcel_centro",
                          "carcel_centro",    "carcel_centro", "carcel_centro"};
  for (const char* p : pieces) {
    // Put at x 0 for now: its place depends on its width, which is read from the sprite once it
    // shows its piece.
    SpritePtr s = put(nullptr, "nivel_5_obstaculos_decorativos", p, 0, 198.4);
    // The first piece has its left edge at -120; each later one starts 64 px before the previous
    // right edge. Were all pieces 256 wide, the first would span -120 to 136 and the second,
    // centred on 136 + 128 - 64 = 200, would span 72 to 328.
    s->x = end + s->width() / 2 - (p == pieces[0] ? 0 : 64);
    end = s->x + s->width() / 2;
  }
  put(nullptr, "nivel_5_obstaculos_decorativos", "ventana_carcel2", 150, 198.4);
  put(nullptr, "nivel_4_obstaculos_decorativos", "poster2", 470, 170);
  put(nullptr, "nivel_4_obstaculos_decorativos", "poster1", 560, 175);
  put(nullptr, "nivel_4_obstaculos_decorativos", "gato1", 700, 298);
  put(nullptr, "nivel_5_obstaculos_decorativos", "ventana_carcel3", 820, 198.4);
  put(nullptr, "nivel_5_obstaculos_decorativos", "seto", 60, 323);
  put(nullptr, "nivel_4_obstaculos_decorativos", "cubo_basura", 880, 340, 1, 0, 0.7);
  put(nullptr, "nivel_5_obstaculos_decorativos", "hierbajo2_3", 610, 380, 1, 0, 0.5);
  put(nullptr, "nivel_5_obstaculos_decorativos", "seto_pequeno2", 760, 395, 1, 0, 0.9);
  put(nullptr, "separador", "separador", 240, 365);
  put(nullptr, "nivel_3_obstaculos_decorativos", "roca", 690, 505);
  put(nullptr, "moneda", "moneda", 560, 420, 2);
  put(nullptr, "moneda", "moneda", 620, 420, 4);
  put(nullptr, "abejas", "abejas", 850, 430, 3);
  // The shadow is put before the hero so that he covers it, 130 px below his centre on the same x.
  put(nullptr, "sombraBlanda", "sombra", 325, 447.5 + 130, 3);
  put(nullptr, "nivel_5_bruvelo", "carrera", 325, 447.5, 9);
  put(nullptr, "sombraBlanda", "sombra", 150, 660, 5);
  put(nullptr, "policia", "carrera", 25 + 125, 380 + 125, 6);
  picture("scrolls/fondo_periodico.png", -95, -45);
  const sheet_pictures::Picture s = shoot("art-prison-run");
  // The hero is centred on (325, 447.5), so this looks at x 318 to 342 and y 428 to 452. Anything
  // drawn later that hid his shirt there would fail it too.
  EXPECT_TRUE(redNear(s, 330, 440, 12)) << "the hero's shirt is not where the game puts him";
}

TEST_F(ArtScenes, TheWatersideRun) {
  load({"bruvelo1", "obstaculos1", "suelo1", "pez", "pescador", "pulpo", "pulpo_agua", "agua_basura",
        "salpicadura", "varios", "separador", "explosion", "abejas", "nubes", "periodico", "moneda"});
  picture("scrolls/texturaPapel_peque.jpg", 0, 32);
  put(nullptr, "nubes", "patos_lejanos", 700, 120);
  picture("scrolls/scroll_nivel_1_1.png", 0, 160);
  picture("scrolls/scroll_nivel_1_2.png", 0, 256);
  put(nullptr, "agua_basuras", "agua2", 300, 352, 1, 0, 0.75);
  put(nullptr, "agua_basuras", "pato", 620, 352, 1, 0, 0.75);
  put(nullptr, "agua_basuras", "agua1", 520, 416);
  put(nullptr, "agua_basuras", "botella", 830, 420);
  // The octopus in the water behind the hero, its whip lashing out.
  GroupPtr octopus = rig.display().newGroup();
  put(octopus, "pulpo", "latigazo", 130, 49, 4, 0, 0.6);
  put(octopus, "aguaPulpo", "agua", 110, 160, 1, 0, 0.7);
  put(octopus, "pulpo", "latigazo", 0, 0, 10, 0, 1.15);
  put(octopus, "aguaPulpo", "agua", -40, 190, 2);
  // Moving the group carries its children, whose positions are relative to it: the big whip at (0,
  // 0) shows at (120, 250) and its water at (-40, 190) shows at (80, 440).
  octopus->x = 120;
  octopus->y = 250;
  put(nullptr, "pez", "pez", 640, 300, 1, 70);
  put(nullptr, "nivel_1_suelo", "piedra_pequena", 880, 600);
  put(nullptr, "pescador", "pescador", 800, 415);
  put(nullptr, "nivel_1_obstaculos_decorativos", "cesta", 640, 513);
  put(nullptr, "nivel_1_obstaculos_decorativos", "lata", 560, 531);
  put(nullptr, "moneda", "moneda", 520, 400, 1);
  put(nullptr, "nivel_1_bruvelo", "carrera", 390, 452.5, 3);
  put(nullptr, "efecto_salpicadura", "salpicadura", 200, 590, 5);
  picture("scrolls/fondo_periodico.png", -95, -45);
  const sheet_pictures::Picture s = shoot("art-waterside-run");
  EXPECT_TRUE(redNear(s, 395, 445, 12)) << "the hero's shirt is not where the game puts him";
}

TEST_F(ArtScenes, TheRocketLaunch) {
  load({"bruvelo6_1", "bruvelo6_2", "bruvelo6_muerte", "salpicadura", "varios", "explosion"});
  picture("scrolls/texturaPapel_peque.jpg", 0, 32);
  put(nullptr, "nivel_6_bruvelo", "tierra", 590, 553, 1, 30);
  put(nullptr, "nivel_6_cohete", "onda_agua_orilla", 770, 550, 2, -60);
  put(nullptr, "nivel_6_cohete", "ondas_agua1", 550, 250);
  put(nullptr, "nivel_6_cohete", "ondas_agua2", 820, 350);
  put(nullptr, "nivel_6_cohete", "hierbajo1", 475, 384, 3);
  put(nullptr, "nivel_6_cohete", "hierbajo2", 825, 323, 2);
  GroupPtr hero = rig.display().newGroup();
  hero->x = 600;
  hero->y = 500;
  put(hero, "nivel_6_bruvelo", "bv_cohete_estatico", 0, 0);
  put(hero, "nivel_6_cohete", "mecha_entera", -40, -2, 6);
  SpritePtr rocket = put(hero, "nivel_6_cohete", "cohete_animacion", -20, -20, 1, 51);
  // Hidden, the rocket stays in the hero's group but is not drawn, so the picture has only the
  // standing hero and the fuse.
  rocket->isVisible = false;
  // The power cells (the top one half spent) and the angle scale with its arrow.
  const double cells[] = {185, 348, 511};
  for (int i = 0; i < 3; ++i) {
    SpritePtr fill = put(nullptr, "nivel_6_cohete", "potencia2", 100, cells[i]);
    fill->setMask(rig.display().newMask("interfaz/contador_mask.png"));
    // The mask hides the fill outside its shape. Moving it 66 px down on the first cell leaves
    // only part of that fill showing; potencia1 is put afterwards and has no mask.
    fill->maskY = i == 0 ? 66 : 0;
    put(nullptr, "nivel_6_cohete", "potencia1", 100, cells[i]);
  }
  put(nullptr, "nivel_6_cohete", "grados", 295, 340);
  put(nullptr, "nivel_6_cohete", "flecha", 265, 420);
  picture("scrolls/fondo_periodico.png", -95, -45);
  // Created after the newspaper frame, so the dividers lie over it, at (200, 321) and (400, 321).
  GroupPtr dividers = rig.display().newGroup();
  dividers->y = 321;
  put(dividers, "nivel_6_cohete", "separador", 200, 0);
  put(dividers, "nivel_6_cohete", "separador", 400, 0);
  const sheet_pictures::Picture s = shoot("art-rocket-launch");
  EXPECT_TRUE(redNear(s, 600, 480, 40)) << "the hero on his rocket is not where the game puts him";
}

TEST_F(ArtScenes, TheRocketFlight) {
  load({"cohete", "bruvelo6_1", "bruvelo6_2", "salpicadura_grande", "patos", "avion", "varios", "separador",
        "explosion", "nubes", "moneda"});
  picture("scrolls/texturaPapel_peque.jpg", 0, 32);
  put(nullptr, "nubes", "nube1", 200, 110);
  put(nullptr, "nubes", "nube4", 760, 160);
  picture("scrolls/scroll_nivel_8_1.png", 0, 512);
  put(nullptr, "moneda", "moneda", 700, 280, 3);
  put(nullptr, "moneda", "moneda", 760, 280, 4);
  // The hero's trail: flames turned to stream behind him, and a puff.
  for (int i = 0; i < 3; ++i) {
    SpritePtr flame = put(nullptr, "nivel_6_cohete", "fuego_cohete", 300 - i * 70, 350 + i * 6, i + 1, 90);
    // Replaces the even scale set by put(), giving 3, 2.2 and 1.4. As the flame is turned 90
    // degrees, its own y axis lies along the screen's horizontal, so the stretch lengthens it
    // along the trail.
    flame->yScale = 3 - i * 0.8;
  }
  put(nullptr, "explosiones", "humo_1", 250, 300, 3, 0, 0.5);
  GroupPtr hero = rig.display().newGroup();
  put(hero, "nivel_6_bruvelo", "bv_propulsion", 0, 0, 2);
  put(hero, "nivel_6_cohete", "cohete_propulsion", -18, -18, 2, 44);
  hero->x = 420;
  hero->y = 300;
  // Turns hero and rocket together about the group's origin. The rocket's own 44 degrees add up to
  // 84, and its offset (-18, -18) swings to about (-2, -25). The origin itself stays at (420,
  // 300), where the check below looks.
  hero->rotation = 40;
  put(nullptr, "patos", "pato1_lento", 640, 200, 3);
  put(nullptr, "patos", "pato2_lento", 820, 390, 5);
  put(nullptr, "avion_papel", "avion_papel", 600, 430, 2, 0, 0.6);
  picture("scrolls/fondo_periodico.png", -95, -45);
  const sheet_pictures::Picture s = shoot("art-rocket-flight");
  EXPECT_TRUE(redNear(s, 420, 300, 40)) << "the hero on his rocket is not where the game puts him";
}

// The level cards as the card list shows them: the panel under its frame and tab, the hero's name and
// the card's title written above it by the game, the list turned; the fourth card locked.
TEST_F(ArtScenes, TheLevelCards) {
  platform::ImagePtr ground = rig.display().newImage(nullptr, "vinetas/FondoNiveles.jpg", -95, -50);
  ground->rotation = -5;
  ground->yScale = 1.2;
  GroupPtr list = rig.display().newGroup();
  // A locked card goes without the FondoVinetas picture, has its panel dimmed to 0.4 and gets the
  // padlock on top.
  struct Card {
    const char* panel;
    const char* title;
    bool locked;
  };
  const Card cards[] = {{"vinetas/Vineta_05.jpg", "LA LEY", false},
                        {"vinetas/Vineta_06.jpg", "SPUTNIK", false},
                        {"vinetas/Vineta_01.jpg", "PESCANDO", false},
                        {"vinetas/Vineta_03.jpg", "AIRE PURO", true}};
  for (int i = 0; i < 4; ++i) {
    GroupPtr card = rig.display().newGroup(list);
    card->y = i * 430;
    if (!cards[i].locked) rig.display().newImage(card, "vinetas/FondoVinetas.png", 7, 220)->alpha = 0.7;
    rig.display().newImage(card, cards[i].panel, 5, 220)->alpha = cards[i].locked ? 0.4 : 1;
    platform::TextPtr name = rig.display().newText(card, "BRUVELO", 20, 120, "Brady Bunch Remastered", 65);
    name->setTextColor(189, 37, 52);
    platform::TextPtr title =
        rig.display().newText(card, cards[i].title, 280, 130, "Brady Bunch Remastered", 55);
    title->setTextColor(0, 0, 0);
    if (cards[i].locked) rig.display().newImage(card, "vinetas/candado.png", 0, 205);
  }
  // The halved scale brings the cards' 430 px spacing down to 215, and the -20 degree turn makes
  // each step about 74 px right and 202 px down. The second card's origin so lands near (204,
  // 162).
  list->xScale = list->yScale = 0.5;
  list->rotation = -20;
  list->x = 130;
  list->y = -40;
  // The returned picture is not examined: here only a failed save fails the test, and the look of
  // the cards is left to the eye.
  shoot("art-level-cards");
}

}  // namespace
