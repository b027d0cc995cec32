// The prize contest: the congratulation pop-up closing into the main menu at a tap, the contest
// request and the entry's message built as data and never sent or logged, the prize flag, and the
// entry form's send, cancel, cover and single teardown.

#include <gtest/gtest.h>

#include <string>

#include "core/Ajustes.hpp"
#include "core/Pantallas.hpp"
#include "menus/cFinJuego.hpp"
#include "menus/cFormulario.hpp"
#include "menus/cMenu.hpp"
#include "tests/support/DormidasRig.hpp"
#include "tests/support/MenusRig.hpp"

namespace {

using menus::cFinJuego;
using menus::cFormulario;
using menus::cMenu;
using menus_rig::Juego;

// Counted to prove that a screen closes just once: a second teardown would log this line twice.
constexpr const char* kMenuPrincipal = "[+] fCargarMenu: OK [ Menu Instanciado ]";
constexpr const char* kClave = "concursobruvelox";  ///< the access key's default

/// No log line holds any of `secretos`.
void fNadaRegistrado(const Juego& j, const std::vector<std::string>& secretos) {
  // find gives 0 for an empty text, so an empty secret would fail on any line. Pass only filled
  // values; the send test does so by leaving its empty rows before it gets here.
  for (const std::string& l : j.rig.log())
    for (const std::string& s : secretos) EXPECT_EQ(l.find(s), std::string::npos) << l;
}

// Makes the form the current screen, as the game does, so that its end can put the main menu in
// its place. It gets no sprites, which is why the menu after it has no fade-in.
std::shared_ptr<cFormulario> fFormulario() {
  core::G().menu = core::pantallas().cFormulario(nullptr);
  return std::dynamic_pointer_cast<cFormulario>(core::G().menu);
}

/// The frames from a tap on a form button to its pulse's acting tick (the tap lands in the first, the
/// pulse ticks from the second), and from there to the main menu.
constexpr int kHastaAccion = 7;
// The ticks the black cover takes from the button's action to the teardown and the new main menu.
constexpr int kCierre = 20;

TEST(MenusConcurso, ThePopUpsTapPreparesTheRequestAndClosesIntoTheMainMenuWithoutItsFadeIn) {
  Juego j;
  core::G().menu = core::pantallas().cFinJuego();
  auto p = j.menu<cFinJuego>();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->imagen->boundsInParent().xMin, -90);
  EXPECT_EQ(p->imagen->boundsInParent().yMin, -40);
  EXPECT_EQ(p->imagen->xScale, 0.95);
  EXPECT_EQ(p->imagen->yScale, 1);

  j.rig.tap(480, 320);
  j.step();
  auto m = j.menu<cMenu>();
  ASSERT_TRUE(m) << "the main menu follows at once";
  EXPECT_EQ(m->negro->alpha, 0) << "without its fade-in";
  EXPECT_TRUE(p->grupo->isRemoved());
  // The same spot is tapped again when the pop-up is already gone; a listener left behind would
  // build a second main menu.
  j.rig.tap(480, 320);
  j.step();
  EXPECT_EQ(j.cuantas(kMenuPrincipal), 1) << "the tap listener went with the first tap";

  platform::Engine& e = j.engine();
  const std::string id = e.system().deviceId(e.files());
  // `p` keeps the closed pop-up alive, so the request it prepared can still be read after the main
  // menu has replaced it.
  ASSERT_TRUE(p->peticion);
  EXPECT_EQ(p->peticion->cuerpo, "id=" + id);
  EXPECT_EQ(p->peticion->formulario,
            "https://concurso.vusquel.example/Vusquel/Bruvelo/formulario.php?clave=" + std::string(kClave) +
                "&id=" + id);
  EXPECT_EQ(e.web().pending(), 0u) << "nothing is sent";
  EXPECT_TRUE(e.browser().opened().empty()) << "nor opened";
  fNadaRegistrado(j, {kClave, id});
}

TEST(MenusConcurso, TheRequestsValuesArePercentEncodedAndTheKeyIsASetting) {
  Juego j;
  // Both settings are replaced through their environment variables for this test only, and before
  // the request is built, since it reads them while building.
  testing_rig::ScopedEnv clave(platform::Settings::envName(core::Ajustes::kContestKey), "clave con&raro=");
  testing_rig::ScopedEnv host(platform::Settings::envName(core::Ajustes::kContestHost), "concurso.example");
  // Unencoded, the & and = in this id would end the value and add a second id parameter. Encoded
  // they become %26 and %3D, and the ñ becomes its two UTF-8 bytes, %C3%B1.
  const menus::PeticionConcurso p = menus::fPeticionConcurso("a b/ñ&id=1");
  EXPECT_EQ(p.cuerpo, "id=a%20b%2F%C3%B1%26id%3D1");
  EXPECT_EQ(p.formulario,
            "https://concurso.example/Vusquel/Bruvelo/"
            "formulario.php?clave=clave%20con%26raro%3D&id=a%20b%2F%C3%B1%26id%"
            "3D1");
}

TEST(MenusConcurso, TheRequestsAnswerMarksThePrizeOnlyWithABodyAndOnTheHarderDifficulties) {
  struct Caso {
    const char* why;
    const char* dificultad;
    bool error;
    const char* cuerpo;
    const char* premio;  ///< the options file after the answer
    bool pagina;         ///< the contest form page is given back
    int errorDeRed;      ///< "Network error!" lines
  };
  // The prize flag is the last of the five values in the options file. A row that earns the prize
  // turns only that one from 0 to 1; the other four must come back unchanged.
  const Caso kCasos[] = {
      {"a failed request logs and marks nothing", "medio", true, "", "medio/1/1/1/0/", false, 1},
      {"an answer without a body does nothing", "medio", false, "", "medio/1/1/1/0/", false, 0},
      {"a body on medio earns the prize", "medio", false, "ok", "medio/1/1/1/1/", true, 0},
      {"a body on dificil earns the prize", "dificil", false, "ok", "dificil/1/1/1/1/", true, 0},
      {"a body on facil earns nothing but still gives the page", "facil", false, "ok", "facil/1/1/1/0/", true,
       0},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    j.guardar("opciones.txt", std::string(c.dificultad) + "/1/1/1/0/");
    // The difficulty is set both in the file and in the global state, so the two agree as they
    // would in a running game.
    core::G().dificultad = c.dificultad;
    const menus::PeticionConcurso p = menus::fPeticionConcurso("dispositivo");
    // The answer is made by hand and passed straight in, so the test needs no network and can pair
    // an error or an empty body with any difficulty.
    platform::WebResponse r;
    r.isError = c.error;
    r.body = c.cuerpo;
    const auto pagina = menus::fRespuestaConcurso(r, p);
    EXPECT_EQ(pagina.has_value(), c.pagina);
    // The page is the address of the request itself, handed back for the caller to use; the check
    // on the browser below shows that it is not opened here.
    if (pagina) {
      EXPECT_EQ(*pagina, p.formulario);
    }
    EXPECT_EQ(j.leer("opciones.txt"), c.premio);
    EXPECT_EQ(j.cuantas("Network error!"), c.errorDeRed);
    EXPECT_TRUE(j.engine().browser().opened().empty());
    fNadaRegistrado(j, {kClave});
  }
}

TEST(MenusConcurso, TheFormLaysOutItsFieldsLabelsAndButtonsUnderAnAlmostClearBlackCover) {
  Juego j;
  auto f = fFormulario();
  // In the order they stand on the paper, 70 px apart: their tops are at 140, 210, 280, 350 and
  // 420.
  const platform::TextFieldPtr campos[] = {f->campoNombre, f->campoMail, f->campoPoblacion, f->campoProvincia,
                                           f->campoTelefono};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const platform::Bounds b = campos[i]->boundsInParent();
    EXPECT_EQ(b.xMin, 420);
    EXPECT_EQ(b.yMin, 140 + 70 * i);
    EXPECT_EQ(b.width(), 400);
    EXPECT_EQ(b.height(), 40);
  }
  EXPECT_EQ(f->fondo->boundsInParent().xMin, -20);
  EXPECT_EQ(f->fondo->boundsInParent().yMin, 0);
  EXPECT_EQ(f->fondo->xScale, 1.1);
  EXPECT_EQ(f->enviar->x, 735);
  EXPECT_EQ(f->cancelar->x, 190);
  EXPECT_EQ(f->enviar->y, 530);
  EXPECT_EQ(f->enviar->parent(), f->botones);
  EXPECT_EQ(f->grupo->child(1), f->fondo) << "the paper at the back";
  EXPECT_EQ(f->grupo->child(2), f->botones) << "then the buttons' group";
  // The cover is the last child so that it hides the fields and buttons too as it rises.
  EXPECT_EQ(f->grupo->child(f->grupo->numChildren()), f->negro) << "the cover in front of everything";
  EXPECT_EQ(f->negro->fillColor().r, 0);
  EXPECT_EQ(f->negro->alpha, 0.01);
  EXPECT_EQ(f->grupo->numChildren(), 2 + 8 + 5 + 1) << "paper, buttons, eight labels, five fields, cover";

  // The fields take the keyboard under the cover, at once.
  j.pulsar(600, 160);
  // The tap fell inside the first field, which spans 420 to 820 across and 140 to 180 down, so the
  // queued letters must end up in campoNombre.
  j.engine().input().keyboard().queueText("Ana");
  j.step();
  EXPECT_EQ(f->campoNombre->text(), "Ana");

  f->campoMail->setText("ana@correo.example");
  f->campoTelefono->setText("600123456");
  const auto foto = dormidas_rig::fFoto(j.engine(), "formulario");
  EXPECT_GT(dormidas_rig::fColores(foto), 3u);
}

TEST(MenusConcurso, SendNeedsTheNameAndTheMailAndThenRedeemsThePrizeWithoutSendingTheMessage) {
  struct Caso {
    const char* why;
    const char* nombre;
    const char* mail;
    bool archivo;  ///< the options file is there before
    bool cierra;
  };
  const Caso kCasos[] = {
      {"an empty name only pulses", "", "ana@correo.example", true, false},
      {"an empty mail only pulses", "Ana", "", true, false},
      {"both filled redeem the prize", "Ana", "ana@correo.example", true, true},
      {"both filled with no options file make it with the flag", "Ana", "ana@correo.example", false, true},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    if (c.archivo) j.guardar("opciones.txt", "facil/0/1/1/1/");
    auto f = fFormulario();
    f->campoNombre->setText(c.nombre);
    f->campoMail->setText(c.mail);
    f->campoProvincia->setText("Zaragoza");
    j.rig.tap(735, 530);
    // The first frame takes the tap and the next two are pulse ticks, so the button is at its
    // largest here, at 1.1. Four more frames bring it back to 1 and reach the acting tick.
    j.step(3);
    EXPECT_NEAR(f->enviar->xScale, 1.1, 1e-9) << "the pulse's second tick";
    j.step(kHastaAccion - 3);
    EXPECT_NEAR(f->enviar->xScale, 1, 1e-9);
    // Long enough for a whole closing plus two frames, so a form that is still here afterwards was
    // not closing at all.
    j.step(kCierre + 2);
    if (!c.cierra) {
      EXPECT_EQ(j.menu<cFormulario>(), f) << "the form stays";
      EXPECT_FALSE(f->mensaje);
      EXPECT_EQ(j.leer("opciones.txt"), "facil/0/1/1/1/");
      EXPECT_EQ(j.cuantas(kMenuPrincipal), 0);
      continue;
    }
    // Redeeming turns the flag from 1 to 2 and keeps the other values, such as facil and the 0
    // after it. With no file, the defaults are written with the flag already at 2.
    EXPECT_EQ(j.leer("opciones.txt"), c.archivo ? "facil/0/1/1/2/" : "medio/1/1/1/2/");
    ASSERT_TRUE(f->mensaje);
    EXPECT_EQ(f->mensaje->destinatario, "concurso@vusquel.example");
    EXPECT_EQ(f->mensaje->asunto, "Test mail");
    // The five fields are joined in their order on the form, and an empty one keeps its place: the
    // town left blank gives two commas in a row, and the blank telephone leaves the text ending in
    // a comma and a space.
    EXPECT_EQ(f->mensaje->cuerpo, std::string(c.nombre) + ", " + c.mail + ", , Zaragoza, ");
    EXPECT_EQ(j.cuantas("3"), 1) << "the number of the message's parts";
    EXPECT_EQ(j.cuantas(kMenuPrincipal), 1);
    EXPECT_EQ(j.engine().web().pending(), 0u);
    fNadaRegistrado(j, {c.nombre, c.mail, "Zaragoza"});
  }
}

TEST(MenusConcurso, CancelClosesUnderTheRisingCoverIntoOneMainMenuAndLeavesThePrize) {
  Juego j;
  j.guardar("opciones.txt", "medio/1/1/1/1/");
  auto f = fFormulario();
  f->campoNombre->setText("Ana");
  f->campoMail->setText("ana@correo.example");
  j.rig.tap(190, 530);
  j.step(kHastaAccion);
  EXPECT_EQ(f->negro->alpha, 0.01) << "the cover starts rising on the next tick";
  EXPECT_FALSE(f->enviar->hasTapListeners()) << "both buttons stop listening";
  EXPECT_FALSE(f->cancelar->hasTapListeners());
  // The cover goes from 0.06 at the first tick to 0.81 at the sixteenth. The next tick sets it to
  // 1 outright instead of 0.86, so the screen is fully black before anything is removed.
  for (int tick = 1; tick <= 16; ++tick) {
    j.step();
    EXPECT_NEAR(f->negro->alpha, 0.01 + 0.05 * tick, 1e-9) << tick;
  }
  j.step();
  EXPECT_EQ(f->negro->alpha, 1) << "opaque from the 17th tick";
  j.rig.tap(735, 530);  // too late: nobody listens
  // These are ticks 18 and 19: the cover is opaque, but the form must still be there until the
  // 20th.
  j.step(2);
  EXPECT_FALSE(f->grupo->isRemoved());
  EXPECT_EQ(j.cuantas(kMenuPrincipal), 0);
  j.step();
  EXPECT_TRUE(f->grupo->isRemoved()) << "the 20th tick";
  EXPECT_TRUE(f->campoNombre->isRemoved()) << "with its fields";
  auto m = j.menu<cMenu>();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->negro->alpha, 0) << "a main menu without its fade-in";
  j.step(30);
  EXPECT_EQ(j.cuantas(kMenuPrincipal), 1);
  EXPECT_EQ(j.leer("opciones.txt"), "medio/1/1/1/1/") << "cancel never changes the prize";
  EXPECT_FALSE(f->mensaje);
}

TEST(MenusConcurso, ASecondTapDuringAPulseGivesNoSecondTeardown) {
  struct Caso {
    const char* why;
    double x1, x2;  ///< the two buttons tapped, one frame apart
  };
  const Caso kCasos[] = {
      {"cancel twice", 190, 190},
      {"send twice", 735, 735},
      {"send then cancel", 735, 190},
      {"cancel then send", 190, 735},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    Juego j;
    auto f = fFormulario();
    f->campoNombre->setText("Ana");
    f->campoMail->setText("ana@correo.example");
    j.rig.tap(c.x1, 530);
    j.step();
    // The second tap lands one frame after the first, while the pulse is running and the buttons
    // still listen; they stop only at the acting tick. So two pulses are under way and only the
    // first to act may close the form.
    j.rig.tap(c.x2, 530);
    // A second closing would act one frame after the first and end one frame after it, so the ten
    // extra frames are enough for it to show as a second main menu.
    j.step(kHastaAccion + kCierre + 10);
    EXPECT_EQ(j.cuantas(kMenuPrincipal), 1);
    EXPECT_TRUE(j.menu<cMenu>());
    // At most one and not exactly one, because in the rows where cancel acts first no message is
    // made.
    EXPECT_LE(j.cuantas("3"), 1) << "the message is made at most once";
    EXPECT_NEAR(f->enviar->xScale, 1, 1e-9) << "every pulse ends where it began";
    EXPECT_NEAR(f->cancelar->xScale, 1, 1e-9);
  }
}

TEST(MenusConcurso, TheMainMenusLeaveForTheFormBuildsItAndItsEndBuildsAMainMenuWithoutItsFadeIn) {
  Juego j;
  core::G().menu = cMenu::nuevo(false);
  j.menu<cMenu>()->fDestructorClase("formulario");
  j.step(15);
  auto f = j.menu<cFormulario>();
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->sprites);
  // Calling the teardown directly skips the button's pulse, so only the closing's 20 ticks are
  // stepped before the main menu is expected.
  f->fDestructor();
  j.step(kCierre);
  ASSERT_TRUE(j.menu<cMenu>());
  EXPECT_EQ(j.menu<cMenu>()->negro->alpha, 0);
}

TEST(MenusConcurso, TheCongratulationPopUpIsDrawn) {
  Juego j;
  core::G().menu = cFinJuego::nuevo();
  // Drawn straight after building with no frame stepped, so the pop-up must be complete as soon as
  // it is made.
  const auto foto = dormidas_rig::fFoto(j.engine(), "felicitacion");
  EXPECT_GT(dormidas_rig::fColores(foto), 3u);
}

}  // namespace
