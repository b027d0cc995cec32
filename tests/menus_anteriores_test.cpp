// The earlier game's help, end and record screens: their texts in the language `idioma` (Spanish
// unless it is 1), the help panel's and the figures' colour cycles, the records they keep and show,
// and a touch anywhere fading the picture out over 20 ticks into the main menu.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Pantallas.hpp"
#include "menus/cAyuda.hpp"
#include "menus/cFin.hpp"
#include "menus/cMenu.hpp"
#include "menus/cRecord.hpp"
#include "tests/support/DormidasRig.hpp"
#include "tests/support/MenusRig.hpp"

namespace {

using menus::PantallaAnterior;
using menus_rig::Juego;
using platform::TouchPhase;

// Logged when a main menu is built. The tests count it, so 0 proves that a fade has not ended yet
// and 1 that a second touch or a leftover timer built no second menu.
constexpr const char* kMenuPrincipal = "[+] fCargarMenu: OK [ Menu Instanciado ]";

/// The text of a screen's n-th text (from 0), and its main line.
platform::TextPtr fLinea(const PantallaAnterior& p, std::size_t n) {
  // Children are counted from 1: child 1 of a text's group is its shadow and child 2 the line in
  // front. An `n` past the end makes at() throw, and a child that is not a Text gives null.
  return std::dynamic_pointer_cast<platform::Text>(p.textos.at(n).textos->child(2));
}
std::string fTextoDe(const PantallaAnterior& p, std::size_t n) {
  // A null line reads as empty text, so a missing line shows up as a failed comparison and not as
  // a crash in the middle of a test.
  auto t = fLinea(p, n);
  return t ? t->text() : "";
}

/// Builds a screen through the screen table into `menu`.
std::shared_ptr<PantallaAnterior> fConstruir(
    const std::function<core::PantallaPtr(std::shared_ptr<core::cGraficos>, const std::string&)>& nuevo,
    const std::string& motivo = "", bool conSprites = true) {
  // The screen is stored as the current one in the global state, where the main menu that follows
  // it will take its place. The returned pointer keeps the old screen alive after that, so tests
  // can still look at its removed nodes. Null sprites are how a test asks for a main menu without
  // its fade-in.
  core::G().menu = nuevo(conSprites ? core::G().sprites : nullptr, motivo);
  return std::dynamic_pointer_cast<PantallaAnterior>(core::G().menu);
}

// One row for each screen. `entrada` is a pointer to a member of the screen table, so a test picks
// the builder with core::pantallas().*c.entrada and the same loop runs over all three screens.
struct Pantalla {
  const char* nombre;
  std::function<core::PantallaPtr(std::shared_ptr<core::cGraficos>, const std::string&)> core::Pantallas::*
      entrada;
  const char* lineaNueva;
  const char* lineaSalida;
  std::size_t textos;
};
// The last figure is the number of texts right after building. For the end screen, 5 holds only
// while no record is beaten, since a new record adds a sixth text; the fade test sets no level, so
// it gets 5.
const Pantalla kPantallas[] = {
    {"ayuda", &core::Pantallas::cAyuda, "[+] cAyuda.new: OK [ Pantalla Ayuda Cargada ]",
     "[-] fEliminarObjeto: OK [ Instacia Ayuda Eliminada ]", 9},
    {"fin", &core::Pantallas::cFin, "[+] cFin.new: OK [ Pantalla Fin Cargada ]",
     "[-] fEliminarObjeto: OK [ Instacia Fin Eliminada ]", 5},
    {"record", &core::Pantallas::cRecord, "[+] cRecord.new: OK [ Pantalla Record Cargada ]",
     "[-] fEliminarObjeto: OK [ Instacia Record Eliminada ]", 9},
};

TEST(MenusAnteriores, ATouchAnywhereFadesThePictureOutAndOpensTheMainMenuWithItsFadeIn) {
  for (const Pantalla& c : kPantallas) {
    SCOPED_TRACE(c.nombre);
    Juego j;
    auto p = fConstruir(core::pantallas().*c.entrada);
    ASSERT_TRUE(p);
    EXPECT_EQ(j.cuantas(c.lineaNueva), 1);
    EXPECT_EQ(p->fondo->boundsInParent().xMin, 120);
    EXPECT_EQ(p->fondo->boundsInParent().yMin, 0);
    EXPECT_EQ(p->textos.size(), c.textos);
    EXPECT_EQ(j.engine().audio().channelVolume(1), 1);
    j.step(5);

    j.tocar(TouchPhase::Began, 900, 600);
    j.step();
    EXPECT_EQ(j.cuantas(c.lineaSalida), 1);
    EXPECT_TRUE(p->grupo->isRemoved());
    // The texts go in the very frame of the touch; only the picture stays behind to fade.
    for (const auto& t : p->textos) EXPECT_TRUE(t.textos->isRemoved());
    j.tocar(TouchPhase::Ended, 900, 600);
    j.tocar(TouchPhase::Began, 100, 100);  // a second touch is not seen
    j.step();
    // `tick` is the tick about to run, so each check sees what the earlier ones left: at 2 one
    // tick has run and alpha is 0.95. After the loop 19 have run and 0.05 is left, which the next
    // step takes away.
    for (int tick = 2; tick <= 19; ++tick) {
      EXPECT_NEAR(p->fondo->alpha, 1 - 0.05 * (tick - 1), 1e-9) << tick;
      j.step();
    }
    EXPECT_NEAR(p->fondo->alpha, 0.05, 1e-9);
    EXPECT_EQ(j.cuantas(kMenuPrincipal), 0);
    j.step();
    EXPECT_TRUE(p->fondo->isRemoved()) << "the 20th tick";
    auto m = j.menu<menus::cMenu>();
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->fFundidoActivo()) << "the screen's sprites make the main menu fade in";
    // Twice the length of the fade, so a second fade started by the extra touch would have ended
    // by now and would show in the two counts below.
    j.step(40);
    EXPECT_EQ(j.cuantas(c.lineaSalida), 1);
    EXPECT_EQ(j.cuantas(kMenuPrincipal), 1);
  }
}

TEST(MenusAnteriores, WithoutSpritesTheMainMenuComesWithoutItsFadeIn) {
  Juego j;
  fConstruir(core::pantallas().cFin, "tiempo", false);
  j.pulsar(480, 320);
  // pulsar already runs the frame that sees the touch, so exactly the 20 ticks of the fade remain.
  j.step(20);
  auto m = j.menu<menus::cMenu>();
  ASSERT_TRUE(m);
  EXPECT_FALSE(m->fFundidoActivo());
  EXPECT_EQ(m->negro->alpha, 0);
}

TEST(MenusAnteriores, TheHelpScreenSpeaksSpanishUnlessIdiomaIsOne) {
  struct Caso {
    const char* why;
    int idioma;
    const char* titulo;
    // The digits in these names count the texts from 1, while the vector counts from 0: x2 is
    // checked on textos[1], y7 on textos[6] and x9 on textos[8].
    double x2, y7, x9;
  };
  const Caso kCasos[] = {
      {"idioma as nothing sets it: Spanish", 2, "¡Ayuda!", 35, 300, 420},
      {"idioma 1: English", 1, "HELP!", 45, 295, 390},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    // A new game for each case, so the check for the default language also holds in the second
    // round, after the first has written to the global state.
    Juego j;
    EXPECT_EQ(core::G().idioma, 2) << "the default";
    core::G().idioma = c.idioma;
    auto p = std::dynamic_pointer_cast<menus::cAyuda>(fConstruir(core::pantallas().cAyuda));
    ASSERT_TRUE(p);
    EXPECT_EQ(fTextoDe(*p, 0), c.titulo);
    EXPECT_EQ(p->textos[1].textos->x, c.x2);
    EXPECT_EQ(p->textos[6].textos->x, 260);
    // The quarter depends on the font's height, so the row is only bracketed: for y7 = 300 the
    // group must lie above 300 and below 320.
    EXPECT_GT(p->textos[6].textos->y, c.y7) << "a text's group lies a quarter of its height below its row";
    EXPECT_LT(p->textos[6].textos->y, c.y7 + 20);
    EXPECT_EQ(p->textos[8].textos->x, c.x9);
    EXPECT_EQ(p->textos[0].textos->child(1)->x, 4) << "the shadow, 4 px off";
    const platform::Bounds panel = p->rect->boundsInParent();
    EXPECT_EQ(panel.xMin, 165);
    EXPECT_EQ(panel.yMin, 170);
    // From 165 and 630 wide the panel ends at 795, so its middle is 480, the middle of the screen.
    EXPECT_EQ(panel.width(), 630);
    EXPECT_EQ(p->fondo2->boundsInParent().xMin, 204.5);
    EXPECT_EQ(p->fondo2->boundsInParent().yMin, 82);
    const auto& escena = core::plataforma().stage()->children();
    // A later child is drawn in front of an earlier one, and a new screen's nodes come last, so
    // the final four are this screen's from back to front. What the stage held before them does
    // not matter here.
    const std::vector<platform::NodePtr> orden(escena.end() - 4, escena.end());
    EXPECT_EQ(orden, (std::vector<platform::NodePtr>{p->fondo, p->rect, p->fondo2, p->grupo}))
        << "the picture, the panel, the pictograms in front of it, the texts";
  }
}

TEST(MenusAnteriores, TheHelpPanelsColourSwingsAndTurnsOnItsBlue) {
  menus::CicloAyuda ciclo;
  const core::RGB primero = ciclo.fPaso();
  EXPECT_EQ(primero.r, 38);
  EXPECT_EQ(primero.g, 19);
  EXPECT_EQ(primero.b, 120) << "each frame shows the colour from before its change";
  int frames = 1;
  core::RGB c{};
  // Red moves by 1 a frame, green and blue by 2. Blue shows 120, 122 and so on; 250 is not yet
  // above the limit, so 252 is the first to turn the step, 66 frames after the start. That gives
  // red 38 + 66 and green 19 + 132. On the way down 120 is still allowed and 118 turns it.
  while (ciclo.paso > 0) {
    c = ciclo.fPaso();
    ++frames;
  }
  EXPECT_EQ(c.b, 252) << "the first blue above 250 turns the step";
  EXPECT_EQ(c.r, 38 + 66);
  EXPECT_EQ(c.g, 19 + 132);
  EXPECT_EQ(ciclo.a, 254) << "that frame still moved it on";
  while (ciclo.paso < 0) c = ciclo.fPaso();
  EXPECT_EQ(c.b, 118) << "and the first below 120 turns it back";

  Juego j;
  auto p = std::dynamic_pointer_cast<menus::cAyuda>(fConstruir(core::pantallas().cAyuda));
  j.step(3);
  // Blue shows 120, 122 and 124 in the first three frames, while `a` is already one change ahead
  // at 126. The last check of this test expects that same 126 after the touch.
  EXPECT_EQ(p->rect->fillColor().b, 124) << "the third frame";
  EXPECT_EQ(p->rect->fillColor().a, 100);
  j.pulsar(10, 10);
  EXPECT_TRUE(p->rect->isRemoved());
  EXPECT_TRUE(p->fondo2->isRemoved());
  j.step(3);
  EXPECT_EQ(p->colores.a, 126) << "the cycle stops in the frame of the touch";
}

TEST(MenusAnteriores, TheRecordScreenShowsTheTotalsThreeColumnsInSwingingColours) {
  struct Caso {
    const char* why;
    const char* total;  ///< nullptr: no file
    const char* figuras[3];
  };
  const Caso kCasos[] = {
      {"the three columns of the total", "120/3400/56789/", {"120", "3400", "56789"}},
      {"no total yet: it is made as zeros", nullptr, {"0", "0", "0"}},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    if (c.total) j.guardar("total.txt", c.total);
    auto p = std::dynamic_pointer_cast<menus::cRecord>(fConstruir(core::pantallas().cRecord));
    ASSERT_TRUE(p);
    EXPECT_EQ(fTextoDe(*p, 0), "¡Tu Record!");
    EXPECT_EQ(fTextoDe(*p, 1), "facil..");
    EXPECT_EQ(fTextoDe(*p, 3), "normal..");
    EXPECT_EQ(fTextoDe(*p, 5), "dificil..");
    // Labels and figures alternate after the title: labels at 1, 3 and 5, figures at 2, 4 and 6.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fTextoDe(*p, 2 + 2 * i), c.figuras[i]);
    // An existing total must come through unchanged, and a missing one is written out as three
    // zeros, so showing the screen creates the file.
    EXPECT_EQ(j.leer("total.txt"), c.total ? c.total : "0/0/0/");
    EXPECT_EQ(p->textos[2].textos->x, 480) << "centred rows start at the screen's middle";
    for (const char* k : {"facil.txt", "normal.txt", "dificil.txt", "n1.txt"})
      EXPECT_FALSE(std::filesystem::exists(j.documentos() / k)) << k;
  }

  struct Color {
    int frame, r, g, b;
  };
  // In each frame red moves by 1 and green and blue by 3, starting from 250. After 50 frames that
  // gives 200, 100, 100, where the direction turns; after 100 all are back at 250 and the swing
  // starts again. The rows sit on both sides of each turn, where being one frame off would show.
  const Color kColores[] = {{1, 249, 247, 247},
                            {50, 200, 100, 100},
                            {51, 201, 103, 103},
                            {100, 250, 250, 250},
                            {101, 249, 247, 247}};
  Juego j;
  auto p = std::dynamic_pointer_cast<menus::cRecord>(fConstruir(core::pantallas().cRecord));
  int frame = 0;
  for (const Color& c : kColores) {
    SCOPED_TRACE(c.frame);
    // The rows hold frames counted from the screen's building, so only the difference is stepped:
    // 1, 49, 1, 49 and 1.
    j.step(c.frame - frame);
    frame = c.frame;
    for (std::size_t fila : {2u, 4u, 6u}) {
      const platform::Rgba col = fLinea(*p, fila)->textColor();
      EXPECT_EQ(col.r, c.r);
      EXPECT_EQ(col.g, c.g);
      EXPECT_EQ(col.b, c.b);
      EXPECT_EQ(col.a, 255);
    }
    EXPECT_EQ(fLinea(*p, 1)->textColor().g, 255) << "the labels stay white";
  }
}

TEST(MenusAnteriores, TheEndScreenGivesItsReasonAndKeepsItsScoreInTheCurrentDifficultysSlot) {
  struct Caso {
    const char* why;
    const char* motivo;
    const char* nivel;  ///< nivelSelFijo; nullptr: unset
    const char* dificultad;
    const char* antes;  ///< the level's record before; nullptr: no file
    const char* despues;
    bool nuevoRecord;
  };
  // A record file holds three slots in the order facil, medio, dificil. With a score of 1500 on
  // dificil, 10/20/30/ becomes 10/20/1500/, and the other two slots must stay as they were. In the
  // damaged row 2000x is not taken as 2000, or 1500 would not beat it.
  const Caso kCasos[] = {
      {"no level: no call and no record", "conejo", nullptr, "medio", nullptr, nullptr, false},
      {"a beaten record is kept in its slot", "tiempo", "n3", "dificil", "10/20/30/", "10/20/1500/", true},
      {"an unbeaten one stays", "tiempo", "n3", "medio", "10/2000/30/", "10/2000/30/", false},
      {"a damaged record is beaten, and the screen says so", "tiempo", "n3", "medio", "10/2000x/30/",
       "10/1500/30/", true},
      {"a first record is made with 0 in the other slots", "otro", "n2", "facil", nullptr, "1500/0/0/", true},
      {"a key with no record file keeps nothing", "conejo", "facil", "medio", nullptr, nullptr, false},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    core::G().puntuacion = 1500;
    core::G().dificultad = c.dificultad;
    if (c.nivel) core::G().nivelSelFijo = c.nivel;
    // The old record has to be on disk before the screen is built, because the comparison and the
    // writing happen during building; no frame is stepped before the results are checked.
    if (c.antes) j.guardar(std::string(c.nivel) + ".txt", c.antes);
    auto p = std::dynamic_pointer_cast<menus::cFin>(fConstruir(core::pantallas().cFin, c.motivo));
    ASSERT_TRUE(p);
    // A reason other than these two gives an empty text, but the text is still there, so the count
    // below stays at 5 or 6.
    const std::string motivo = std::string(c.motivo) == "conejo"   ? "¡Has perdido todos tus conejitos!"
                               : std::string(c.motivo) == "tiempo" ? "¡Se acabo el tiempo!"
                                                                   : "";
    EXPECT_EQ(fTextoDe(*p, 1), motivo);
    EXPECT_EQ(fTextoDe(*p, 2), "Puntuación final:");
    EXPECT_EQ(fTextoDe(*p, 3), "1500");
    EXPECT_EQ(p->nuevoRecord, c.nuevoRecord);
    EXPECT_EQ(p->textos.size(), c.nuevoRecord ? 6u : 5u);
    if (c.nuevoRecord) {
      EXPECT_EQ(fTextoDe(*p, 5), "Nuevo Record!");
    }
    if (!c.nivel) {
      std::size_t archivos = 0;
      // Level records are named after their level, such as n3.txt, so with no level set no file
      // starting with n may appear.
      for (const auto& e : std::filesystem::directory_iterator(j.documentos()))
        archivos += e.path().filename().string().starts_with("n") ? 1 : 0;
      EXPECT_EQ(archivos, 0u) << "no record file is read or made";
    } else if (c.despues) {
      EXPECT_EQ(j.leer(std::string(c.nivel) + ".txt"), c.despues);
    } else {
      EXPECT_FALSE(std::filesystem::exists(j.documentos() / (std::string(c.nivel) + ".txt")));
    }
  }
}

TEST(MenusAnteriores, EachScreenIsDrawn) {
  for (const Pantalla& c : kPantallas) {
    SCOPED_TRACE(c.nombre);
    Juego j;
    // One setup serves all three screens: the total is for the record screen; the score, the level
    // and the reason are for the end screen.
    j.guardar("total.txt", "120/3400/56789/");
    core::G().puntuacion = 1500;
    core::G().nivelSelFijo = "n1";
    fConstruir(core::pantallas().*c.entrada, "tiempo");
    j.step(10);
    const auto foto = dormidas_rig::fFoto(j.engine(), c.nombre);
    // Only a low bound is checked, so a change of font or picture does not break this test.
    EXPECT_GT(dormidas_rig::fColores(foto), 3u);
  }
}

}  // namespace
