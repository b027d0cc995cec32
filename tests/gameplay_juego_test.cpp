// The match object: the difficulty and key tables, what it prepares before building, the rocket's
// scene changes with scenes that stand in for the minigames (the old scene freed only at the end of
// the frame), forwarding the teardown, a course that cannot be read, and a leave inside the 500 ms
// restart of a runner built through the screen table.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/Pantallas.hpp"
#include "gameplay/Niveles.hpp"
#include "gameplay/Registro.hpp"
#include "gameplay/cJuego.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/JuegoRig.hpp"

namespace gameplay {
namespace {

using juego_rig::CorredorFalso;
using juego_rig::fElemento;
using juego_rig::fPoste;
using juego_rig::Partida;

/// The screen table as it was, put back when the test ends.
struct TablaGuardada {
  core::Pantallas antes = core::pantallas();
  ~TablaGuardada() { core::pantallas() = antes; }
};

/// A scene that records how it was built and torn down; the rocket's scenes answer true to a change.
class EscenaFalsa : public MiniJuego {
 public:
  EscenaFalsa(std::string n, std::vector<double> a) : nombre(std::move(n)), argumentos(std::move(a)) {}
  bool fDestructorClase(Motivo motivo, std::optional<int> modo) override {
    motivos.push_back(motivo);
    modos.push_back(modo);
    return modo && (*modo == 1 || *modo == 2);
  }
  std::string nombre;
  std::vector<double> argumentos;
  std::vector<Motivo> motivos;
  std::vector<std::optional<int>> modos;
};

/// Every scene the table builds, in order.
struct Escenas {
  Escenas() {
    core::Pantallas& t = core::pantallas();
    t.cCorrer = [this](int nivel, int nivelReal, int d) {
      return nueva("cCorrer", {double(nivel), double(nivelReal), double(d)});
    };
    t.cCohete = [this](int nivel, int nivelReal, int d, bool primeraVez) {
      return nueva("cCohete", {double(nivel), double(nivelReal), double(d), double(primeraVez)});
    };
    t.cCohete_2 = [this](int nivel, int nivelReal, int d, double potencia, double desviacion) {
      return nueva("cCohete_2", {double(nivel), double(nivelReal), double(d), potencia, desviacion});
    };
    t.cMenu_2 = [this](int vineta) {
      tarjetas.push_back(vineta);
      return std::make_shared<core::Objeto>();
    };
  }
  core::PantallaPtr nueva(const std::string& n, std::vector<double> a) {
    auto e = std::make_shared<EscenaFalsa>(n, std::move(a));
    hechas.push_back(e);
    return e;
  }
  TablaGuardada guardada;
  std::vector<std::shared_ptr<EscenaFalsa>> hechas;
  std::vector<int> tarjetas;
};

std::shared_ptr<EscenaFalsa> fEscena(const cJuego& j) {
  return std::dynamic_pointer_cast<EscenaFalsa>(j.miniJuego);
}

TEST(GameplayJuego, TheDifficultySetsItsNumberAndTheLives) {
  struct Caso {
    const char* dificultad;
    int numero, vidas;
  };
  for (const Caso& c :
       {Caso{"facil", 1, 9}, Caso{"medio", 2, 6}, Caso{"dificil", 3, 3}, Caso{"experto", 2, 6}}) {
    SCOPED_TRACE(c.dificultad);
    Partida p;
    Escenas e;
    core::G().dificultad = c.dificultad;
    const auto j = cJuego::nuevo(1, "carcel");
    EXPECT_EQ(j->dificultad, c.numero);
    EXPECT_EQ(core::G().vidas, c.vidas);
    EXPECT_EQ(fEscena(*j)->argumentos[2], c.numero);
  }
}

TEST(GameplayJuego, EachCardKeyBuildsItsMinigameAndAnyOtherNothing) {
  struct Caso {
    const char* clave;
    const char* escena;
    std::vector<double> argumentos;
  };
  const Caso casos[] = {
      {"correr", "cCorrer", {1, 3, 2}},
      {"carcel", "cCorrer", {3, 1, 2}},
      {"cohete", "cCohete", {1, 2, 2, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    Partida p;
    Escenas e;
    core::G().run = true;
    const auto j = cJuego::nuevo(1, c.clave);
    ASSERT_EQ(e.hechas.size(), 1u);
    EXPECT_EQ(fEscena(*j), e.hechas[0]);
    EXPECT_EQ(e.hechas[0]->nombre, c.escena);
    EXPECT_EQ(e.hechas[0]->argumentos, c.argumentos);
    EXPECT_FALSE(core::G().run);
    EXPECT_EQ(j->minijuego, c.clave);
    EXPECT_EQ(p.lineas("[+] fCargarMiniJuego"),
              std::vector<std::string>{"[+] fCargarMiniJuego: OK [ Minijuego Instanciado ]"});
  }
  Partida p;
  Escenas e;
  const auto j = cJuego::nuevo(1, "helicoptero");
  EXPECT_TRUE(e.hechas.empty());
  EXPECT_FALSE(j->miniJuego);
  j->fDestructorClase(Motivo::Verdadero);  // a match with no minigame forwards nothing
  j->fCambiarEscenaCohete(2, 9, 3);
  EXPECT_TRUE(e.hechas.empty());
  EXPECT_EQ(p.lineas("[+] fCargarMiniJuego: NO"),
            std::vector<std::string>{"[+] fCargarMiniJuego: NO [ \"helicoptero\" no es un minijuego ]"});
}

TEST(GameplayJuego, TheMenuMusicPausesOnlyWithMusicOn) {
  for (bool musica : {true, false}) {
    SCOPED_TRACE(musica);
    Partida p;
    Escenas e;
    platform::Audio& audio = core::plataforma().audio();
    platform::PlayOptions o;
    o.loops = -1;
    core::G().ost = audio.play(audio.loadStream("musica-principal.mp3"), o);
    core::G().musica = musica;
    cJuego::nuevo(1, "correr");
    EXPECT_EQ(audio.isPaused(core::G().ost), musica);
  }
}

TEST(GameplayJuego, TheRocketsScenesReplaceEachOtherKeepingTheLivesTheyLowered) {
  Partida p;
  Escenas e;
  core::G().dificultad = "dificil";
  const auto j = cJuego::nuevo(1, "cohete");
  const auto lanzamiento = fEscena(*j);
  // A good launch: the flight with its power and deviation.
  j->fCambiarEscenaCohete(2, 9, 12);
  EXPECT_EQ(lanzamiento->motivos, std::vector<Motivo>{Motivo::Falso});
  EXPECT_EQ(lanzamiento->modos, std::vector<std::optional<int>>{2});
  ASSERT_EQ(e.hechas.size(), 2u);
  EXPECT_EQ(fEscena(*j)->nombre, "cCohete_2");
  EXPECT_EQ(fEscena(*j)->argumentos, (std::vector<double>{1, 2, 3, 9, 12}));
  // Short of the goal with a life left: the launch again, without its pages.
  core::G().vidas = 2;
  j->fCambiarEscenaCohete(1, 0, 0);
  EXPECT_EQ(fEscena(*j)->nombre, "cCohete");
  EXPECT_EQ(fEscena(*j)->argumentos, (std::vector<double>{1, 2, 3, 0}));
  EXPECT_EQ(core::G().vidas, 2) << "a scene change sets no lives";
  // A failed launch with no life left shows the game over itself: nothing is built.
  const auto ultima = fEscena(*j);
  j->fCambiarEscenaCohete(0, 0, 0);
  EXPECT_EQ(e.hechas.size(), 3u);
  EXPECT_EQ(fEscena(*j), ultima) << "the launch stays until its own teardown";
  // The pause menu's leave, in any scene.
  j->fDestructorClase(Motivo::Verdadero);
  EXPECT_EQ(ultima->motivos.back(), Motivo::Verdadero);
  EXPECT_EQ(ultima->modos.back(), std::nullopt);
}

/// A launch scene that asks for the flight from inside its own frame handler, and looks at itself
/// once the match object has answered.
class LanzamientoQuePide : public MiniJuego {
 public:
  bool fDestructorClase(Motivo, std::optional<int> modo) override {
    retirada = true;
    return modo == 2;
  }
  /// `vivaTrasPedir`: whether it was still there, retired, once the match object had answered.
  void fEmpezar(const std::shared_ptr<LanzamientoQuePide>& yo, std::shared_ptr<bool> vivaTrasPedir) {
    std::weak_ptr<LanzamientoQuePide> propio = yo;
    core::plataforma().addFrameHandler(m_vida, [this, propio, vivaTrasPedir](const platform::FrameEvent&) {
      if (pedido) return;
      pedido = true;
      std::dynamic_pointer_cast<iJuego>(core::G().partida)->fCambiarEscenaCohete(2, 8, 1);
      *vivaTrasPedir = !propio.expired() && retirada;  // reads its own fields: the sanitizer watches
    });
  }
  bool retirada = false, pedido = false;

 private:
  platform::Lifetime m_vida = platform::makeLifetime();
};

TEST(GameplayJuego, ASceneThatAsksForItsSuccessorFromItsHandlerIsFreedAtTheEndOfTheFrame) {
  Partida p;
  Escenas e;
  std::weak_ptr<LanzamientoQuePide> lanzamiento;
  auto vivaTrasPedir = std::make_shared<bool>(false);
  core::pantallas().cCohete = [&](int, int, int, bool) {
    auto l = std::make_shared<LanzamientoQuePide>();
    l->fEmpezar(l, vivaTrasPedir);
    lanzamiento = l;
    return l;
  };
  const auto j = cJuego::nuevo(1, "cohete");
  core::G().partida = j;
  p.rig.step();
  EXPECT_TRUE(*vivaTrasPedir) << "not freed while its handler runs";
  EXPECT_TRUE(lanzamiento.expired()) << "freed once the frame is over";
  ASSERT_EQ(e.hechas.size(), 1u);
  EXPECT_EQ(fEscena(*j)->nombre, "cCohete_2");
  EXPECT_EQ(fEscena(*j)->argumentos, (std::vector<double>{1, 2, 2, 8, 1}));
}

TEST(GameplayJuego, ACourseThatCannotBeReadLeavesTheMatchUnbuiltAndBringsTheCardsBack) {
  Partida p;
  Escenas e;
  const ArchivoNivel antes = fModulosNivel().at("nivel_correr_3");
  fModulosNivel()["nivel_correr_3"] = ArchivoNivel{"nivel_correr_3.json", "[{\"tipo\": \"roca\"}]"};
  const auto j = cJuego::nuevo(1, "carcel");
  fModulosNivel()["nivel_correr_3"] = antes;
  EXPECT_TRUE(e.hechas.empty());
  EXPECT_FALSE(j->miniJuego);
  EXPECT_EQ(p.lineas("[+] fNuevoNivel"),
            std::vector<std::string>{
                "[+] fNuevoNivel: NO [ nivel_correr_3.json: elemento 1, campo \"x\": falta ]"});
  EXPECT_TRUE(e.tarjetas.empty()) << "not from inside the cards' own handler";
  p.rig.step();
  EXPECT_EQ(e.tarjetas, std::vector<int>{1}) << "the cards, on the prison's card";
  EXPECT_TRUE(core::G().menu);
}

TEST(GameplayJuego, TheGameplayFolderFillsOnlyTheMatchEntry) {
  Partida p;
  TablaGuardada guardada;
  core::pantallas() = core::Pantallas{};
  fRegistrarPantallas(core::pantallas());
  EXPECT_TRUE(core::pantallas().cJuego);
  EXPECT_FALSE(core::pantallas().cCorrer || core::pantallas().cMenu_2 || core::pantallas().cCohete);
  const auto j = std::dynamic_pointer_cast<iJuego>(core::pantallas().cJuego(1, "correr"));
  EXPECT_TRUE(j);
  EXPECT_EQ(p.lineas("[+] fCargarMiniJuego: NO"),
            std::vector<std::string>{"[+] fCargarMiniJuego: NO [ cCorrer sin construir ]"});
}

TEST(GameplayJuego, APauseAndLeaveInsideTheRestartRunsNothingOnTheTornDownRunner) {
  Partida p;
  p.cargar({"bruvelo5", "separador", "abejas", "explosion"});
  TablaGuardada guardada;
  std::shared_ptr<CorredorFalso> corredor;
  core::pantallas().cCorrer = [&](int fila, int, int) {
    corredor = std::make_shared<CorredorFalso>(
        fila, DatosNivel{fPoste("inicio", 500), fElemento("abejas", 1000, 430, 128, 128)});
    return corredor;
  };
  core::G().partida = cJuego::nuevo(1, "carcel");
  ASSERT_TRUE(corredor);
  corredor->fEmpezar();
  for (int f = 0; f < 300 && corredor->bruvelo.vueltaAtras != VueltaAtras::Esperando; ++f) p.rig.step();
  ASSERT_EQ(corredor->bruvelo.vueltaAtras, VueltaAtras::Esperando) << "the 500 ms restart is pending";
  core::G().run = false;  // the pause button
  p.rig.step(3);
  std::dynamic_pointer_cast<iJuego>(core::G().partida)->fDestructorClase(Motivo::Verdadero);  // leave
  p.rig.step(60);
  EXPECT_EQ(std::count(corredor->eventos.begin(), corredor->eventos.end(), "fRecomenzar true"), 0);
  EXPECT_EQ(corredor->eventos.back(), "fDestructorClase true");
}

}  // namespace
}  // namespace gameplay
