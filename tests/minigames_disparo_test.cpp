// The older shooting gallery: its target by difficulty, a shot at most every 500 ms, pterodactyls
// only while the round runs, the pass at or above the target and the fail below it, the loss of the
// lives, and the level screen 1000 ms after the end. The older game's pieces it stands on are stood in
// for by the fakes below: the hero and the pterodactyls and bullets are sprites of the game's own sets,
// the level screen is the main menu and the older interface is the in-game interface.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Pantallas.hpp"
#include "core/cGraficos.hpp"
#include "gameplay/cUI.hpp"
#include "menus/cMenu.hpp"
#include "minigames/Registro.hpp"
#include "minigames/cDisparo.hpp"
#include "tests/support/DormidasRig.hpp"
#include "tests/support/MenusRig.hpp"

namespace {

using menus_rig::Juego;
using minigames::cDisparo;
using minigames::PiezasDisparo;
using platform::TouchPhase;

/// What the fakes were asked to do, in order.
using Eventos = std::vector<std::string>;

platform::SpritePtr fSprite(const char* set, const char* secuencia, double x, double y) {
  auto s = core::plataforma().display().newSprite(nullptr, (*core::G().sprites->sprites)[set]);
  s->prepare(secuencia);
  s->play();
  s->x = x;
  s->y = y;
  return s;
}

/// A pterodactyl flying in from the right, 6 px a frame, until it is stopped.
class TerodaptiloFalso : public minigames::TerodaptiloDisparo {
 public:
  TerodaptiloFalso(Eventos& eventos, int n) : m_eventos(eventos), m_n(std::to_string(n)) {
    platform::Engine& e = core::plataforma();
    m_sprite = fSprite("terodaptilo", "terodaptilo", 1000, e.system().random(80, 420));
    e.addFrameHandler(m_vida, [this](const platform::FrameEvent&) {
      if (m_vuela) m_sprite->x -= 6;
    });
  }
  platform::NodePtr fNodo() const override { return m_sprite; }
  void pararMov() override {
    m_vuela = false;
    m_sprite->pause();
    m_eventos.push_back("pararMov " + m_n);
  }
  void destructor() override {
    m_sprite->removeSelf();
    m_vida.reset();
    m_eventos.push_back("destructor terodaptilo " + m_n);
  }

 private:
  Eventos& m_eventos;
  std::string m_n;
  platform::SpritePtr m_sprite;
  platform::Lifetime m_vida = platform::makeLifetime();
  bool m_vuela = true;
};

/// A bullet: the shotgun's smoke where the finger touched.
class BalaFalsa : public minigames::BalaDisparo {
 public:
  BalaFalsa(Eventos& eventos, int n, double x, double y)
      : m_eventos(eventos), m_n(std::to_string(n)), m_sprite(fSprite("explosiones", "humo_escopeta", x, y)) {}
  void destructor() override {
    m_sprite->removeSelf();
    m_eventos.push_back("destructor bala " + m_n);
  }

 private:
  Eventos& m_eventos;
  std::string m_n;
  platform::SpritePtr m_sprite;
};

/// The older interface as the in-game interface over the gallery's own registry.
class InterfazFalsa : public minigames::InterfazDisparo {
 public:
  InterfazFalsa(Eventos& eventos, std::shared_ptr<core::cGraficos> registro, const std::string& titulo,
                int vidas, bool monedas)
      : m_eventos(eventos), ui(gameplay::cUI::nuevo(registro->sprites, titulo, vidas, monedas)) {}
  void fCargarInterfaz() override { ui->fCargarInterfaz(""); }
  void fDestructor() override {
    ui->fDestructorClase();
    m_eventos.push_back("ui fDestructor");
  }

 private:
  Eventos& m_eventos;

 public:
  std::shared_ptr<gameplay::cUI> ui;
};

struct Galeria {
  Juego j;
  Eventos eventos;
  int terodaptilos = 0, balas = 0;
  std::shared_ptr<InterfazFalsa> interfaz;

  Galeria() {
    for (const char* k : {"bruvelo1", "pterodaptilo", "explosion"}) core::G().sprites->fCargarSprite(k);
  }

  PiezasDisparo piezas() {
    PiezasDisparo p;
    p.bruvelo = [](int tipo) {
      EXPECT_EQ(tipo, 1);
      return fSprite("nivel_1_bruvelo", "carrera", 480, 520);
    };
    p.terodaptilo = [this] { return std::make_shared<TerodaptiloFalso>(eventos, ++terodaptilos); };
    p.bala = [this](double x, double y) { return std::make_shared<BalaFalsa>(eventos, ++balas, x, y); };
    p.menuNivel = [this] {
      eventos.push_back("menuNivel");
      return menus::cMenu::nuevo(true);
    };
    p.interfaz = [this](std::shared_ptr<core::cGraficos> registro, const std::string& titulo, int vidas,
                        bool monedas) {
      EXPECT_TRUE(registro->sprites->empty()) << "a new, empty registry";
      EXPECT_NE(registro, core::G().sprites);
      EXPECT_EQ(titulo, "NIVEL 3");
      EXPECT_EQ(vidas, 3);
      EXPECT_FALSE(monedas);
      interfaz = std::make_shared<InterfazFalsa>(eventos, std::move(registro), titulo, vidas, monedas);
      return interfaz;
    };
    return p;
  }

  /// The gallery held by its host in `partida`, as the older game held it in `juego`.
  std::shared_ptr<cDisparo> nueva(const std::string& dificultad, double segundos) {
    core::G().partida = cDisparo::nuevo(dificultad, segundos, piezas());
    return std::dynamic_pointer_cast<cDisparo>(core::G().partida);
  }

  int cuantos(const std::string& prefijo) const {
    int n = 0;
    for (const auto& e : eventos) n += e.starts_with(prefijo) ? 1 : 0;
    return n;
  }
};

TEST(MinijuegosDisparo, TheTargetComesFromTheDifficultyAndTheLivesStartAtThree) {
  struct Caso {
    const char* dificultad;
    const char* linea;
  };
  const Caso kCasos[] = {
      {"facil", "Objetivo: 90"},
      {"medio", "Objetivo: 135"},
      {"dificil", "Objetivo: 180"},
      {"otra", "Objetivo: 135"},  // a name the table lacks plays the middle one
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.dificultad);
    Galeria g;
    core::G().vida = 0;
    auto d = g.nueva(c.dificultad, 5);
    EXPECT_EQ(g.j.cuantas(c.linea), 1);
    EXPECT_EQ(core::G().vida, 3);
    EXPECT_EQ(d->grupo->child(1), d->fondo);
    EXPECT_EQ(d->grupo->child(2), d->bruvelo);
    EXPECT_EQ(d->fondoPeriodico->boundsInParent().xMin, -100);
    EXPECT_EQ(d->fondoPeriodico->boundsInParent().yMin, -50);
    EXPECT_EQ(d->fondoPeriodico->parent(), core::plataforma().stage());
  }
}

TEST(MinijuegosDisparo, ARoundPassesWithAtLeastItsTargetAndAFailedOneAddsItsKillsToTheScore) {
  struct Caso {
    const char* why;
    int muertos;
    bool pasa;
  };
  const Caso kCasos[] = {
      {"the target exactly passes", 135, true},
      {"more than the target passes too: overshooting is no failure", 150, true},
      {"one short fails", 134, false},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    Galeria g;
    core::G().puntuacion = 10;
    auto d = g.nueva("medio", 2);
    g.j.step(59);
    EXPECT_FALSE(d->finJuego);
    d->enemigosMuertos = c.muertos;  // the host counts the kills
    g.j.step();
    EXPECT_TRUE(d->finJuego) << "2000 ms: the 60th frame";
    EXPECT_FALSE(d->gameOver);
    EXPECT_EQ(g.j.cuantas("Nivel superado"), c.pasa ? 1 : 0);
    EXPECT_EQ(g.j.cuantas("Nivel no superado"), c.pasa ? 0 : 1);
    EXPECT_EQ(core::G().puntuacion, c.pasa ? 10 : 10 + c.muertos);
    if (!c.pasa) {
      EXPECT_EQ(g.j.cuantas("Puntuacion: " + std::to_string(10 + c.muertos)), 1);
    }
    EXPECT_EQ(g.cuantos("pararMov"), g.terodaptilos) << "every pterodactyl stops";
  }
}

TEST(MinijuegosDisparo, OnceTheTimeIsUpNoPterodactylComesAndTheLevelScreenFollowsASecondLater) {
  Galeria g;
  auto d = g.nueva("facil", 3);
  d->enemigosMuertos = 95;
  g.j.step(45);
  g.j.pulsar(300, 200);
  g.j.step(42);
  EXPECT_FALSE(d->finJuego);
  g.j.step();
  ASSERT_TRUE(d->finJuego) << "3000 ms: the 90th frame";
  ASSERT_GT(g.terodaptilos, 0) << "the seeded generator made some";
  const int hechos = g.terodaptilos;
  g.j.step(29);
  EXPECT_EQ(g.terodaptilos, hechos);
  EXPECT_EQ(g.cuantos("menuNivel"), 0);
  g.j.step();
  EXPECT_EQ(g.cuantos("menuNivel"), 1) << "1000 ms after the end";
  EXPECT_TRUE(g.j.menu<menus::cMenu>());
  EXPECT_TRUE(d->grupo->isRemoved());
  EXPECT_TRUE(d->fondoPeriodico->isRemoved());
  EXPECT_TRUE(g.interfaz->ui->ui->isRemoved());

  // The level screen, then the interface, then the bullets and the pterodactyls, each last first.
  Eventos fin(std::find(g.eventos.begin(), g.eventos.end(), "menuNivel"), g.eventos.end());
  Eventos esperado{"menuNivel", "ui fDestructor", "destructor bala 1"};
  for (int n = hechos; n >= 1; --n) esperado.push_back("destructor terodaptilo " + std::to_string(n));
  EXPECT_EQ(fin, esperado);

  g.j.step(60);
  g.j.pulsar(300, 200);
  EXPECT_EQ(g.balas, 1) << "the gallery no longer listens";
  EXPECT_EQ(g.terodaptilos, hechos);
  EXPECT_EQ(g.cuantos("menuNivel"), 1);
}

TEST(MinijuegosDisparo, ATouchFiresAtMostOneBulletEvery500Ms) {
  Galeria g;
  auto d = g.nueva("medio", 10);
  g.j.pulsar(100, 100);  // frames 1 and 2
  EXPECT_EQ(g.balas, 1);
  EXPECT_FALSE(d->disparar);
  g.j.tocar(TouchPhase::Moved, 120, 100);
  g.j.step();
  g.j.pulsar(200, 100);  // within 500 ms
  EXPECT_EQ(g.balas, 1);
  g.j.step(10);
  EXPECT_FALSE(d->disparar);
  g.j.step();  // frame 16: 500 ms after the shot of frame 1
  EXPECT_TRUE(d->disparar);
  g.j.pulsar(300, 100);
  EXPECT_EQ(g.balas, 2);
}

TEST(MinijuegosDisparo, LosingTheLivesEndsTheRoundWithoutAResultAndTheLevelScreenFollows) {
  Galeria g;
  auto d = g.nueva("medio", 2);
  g.j.step(20);
  core::G().vida = 0;  // the host takes the lives
  g.j.step();
  EXPECT_TRUE(d->gameOver);
  EXPECT_TRUE(d->finJuego);
  EXPECT_EQ(g.cuantos("pararMov"), g.terodaptilos);
  g.j.step(29);
  EXPECT_EQ(g.cuantos("menuNivel"), 0);
  g.j.step();
  EXPECT_EQ(g.cuantos("menuNivel"), 1);
  EXPECT_FALSE(d->gameOver) << "the teardown clears both flags";
  EXPECT_FALSE(d->finJuego);
  g.j.step(60);
  EXPECT_EQ(g.j.cuantas("Nivel superado") + g.j.cuantas("Nivel no superado"), 0)
      << "the round's timer went with the lost lives";
  EXPECT_EQ(g.cuantos("menuNivel"), 1);
}

TEST(MinijuegosDisparo, AGalleryTornDownMidRoundRunsNothingMore) {
  Galeria g;
  auto d = g.nueva("medio", 2);
  g.j.pulsar(100, 100);
  g.j.step(8);
  d->destructor();
  const int hechos = g.terodaptilos;
  g.j.step(120);
  EXPECT_EQ(g.j.cuantas("Nivel superado") + g.j.cuantas("Nivel no superado"), 0)
      << "the round's timer went too";
  EXPECT_EQ(g.cuantos("menuNivel"), 0);
  EXPECT_EQ(g.terodaptilos, hechos);
  EXPECT_TRUE(d->grupo->isRemoved());
}

TEST(MinijuegosDisparo, TheTablesGalleryRunsWithoutTheOlderPiecesAndReturnsToTheMainMenu) {
  Juego j;
  minigames::fRegistrarPantallas(core::pantallas());
  ASSERT_TRUE(core::pantallas().cDisparo);
  core::G().partida = core::pantallas().cDisparo("dificil", 1);
  auto d = std::dynamic_pointer_cast<cDisparo>(core::G().partida);
  ASSERT_TRUE(d);
  for (const char* pieza : {"bruvelo", "terodaptilo", "bala", "interfaz"})
    EXPECT_EQ(j.cuantas(std::string("[+] cDisparo.new: NO [ Sin ") + pieza + " ]"), 1) << pieza;
  EXPECT_EQ(j.cuantas("[+] cDisparo.new: NO [ Sin menuNivel ]"), 0);
  EXPECT_EQ(j.cuantas("Objetivo: 180"), 1);
  j.pulsar(400, 300);
  // The round's second, then 1000 ms: the main menu comes when the wait ends, not before.
  int fin = 0, menu = 0;
  for (int f = 1; f <= 90 && !menu; ++f) {
    j.step();
    if (!fin && j.cuantas("Nivel no superado") == 1) fin = f;
    if (core::G().menu) menu = f;
  }
  ASSERT_GT(fin, 0);
  EXPECT_EQ(j.cuantas("Puntuacion: 0"), 1);
  EXPECT_NEAR(menu - fin, 30, 1);
  EXPECT_TRUE(d->grupo->isRemoved());
  EXPECT_TRUE(std::dynamic_pointer_cast<menus::cMenu>(core::G().menu)) << "the main menu follows the round";
  j.step(30);
  EXPECT_FALSE(j.rig.stage()->children().empty()) << "the stage shows the main menu";
}

TEST(MinijuegosDisparo, TheGalleryIsDrawn) {
  Galeria g;
  g.nueva("medio", 20);
  g.j.step(70);
  g.j.tocar(TouchPhase::Began, 640, 260);
  g.j.step(4);
  const auto foto = dormidas_rig::fFoto(g.j.engine(), "disparo");
  EXPECT_GT(dormidas_rig::fColores(foto), 3u);
}

}  // namespace
