// Checkpoints, the rewind, the end of lives and the finish, frame by frame on the headless clock with
// the stand-in runner: a mishap gives one rewind back to the last post, the last life one game over,
// the finish starts once and only in a forward step, and a leave inside the 500 ms restart runs nothing
// on the torn-down runner.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "gameplay/cGenerarObstaculos.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/JuegoRig.hpp"

namespace gameplay {
namespace {

using juego_rig::CorredorFalso;
using juego_rig::fElemento;
using juego_rig::fPoste;
using juego_rig::JuegoFalso;
using juego_rig::Partida;

long fCuenta(const std::vector<std::string>& v, const std::string& e) {
  return std::count(v.begin(), v.end(), e);
}

/// A looping sound on a channel of its own, as the enemy's loop.
platform::Channel fBucle() {
  platform::Audio& audio = core::plataforma().audio();
  platform::PlayOptions o;
  o.loops = -1;
  return audio.play(audio.loadStream("correr-robot.wav"), o);
}

/// A runner on row 3 in a match of its own, which the steps reach through `partida`.
struct Carrera {
  explicit Carrera(const DatosNivel& d, int vidas = 6) {
    p.cargar({"bruvelo5", "separador", "obstaculos5", "obstaculos3", "abejas", "explosion", "moneda"});
    core::G().vidas = vidas;
    c = std::make_shared<CorredorFalso>(3, d);
    juego->miniJuego = c;
    core::G().partida = juego;
  }
  /// Steps until `hecho` holds, at most `maximo` frames; the frames it took.
  template <class F>
  int hasta(F hecho, int maximo = 2000) {
    for (int f = 1; f <= maximo; ++f) {
      p.rig.step();
      if (hecho()) return f;
    }
    return -1;
  }
  Partida p;
  std::shared_ptr<JuegoFalso> juego = std::make_shared<JuegoFalso>();
  std::shared_ptr<CorredorFalso> c;
};

TEST(GameplayRebobinado, AMishapGivesOneRewindBackToTheStartPostWhenNoPostHasScrolledOut) {
  // Collisions come on with the start post's right edge 200 px behind the hero (course 278); the
  // bees are met at 703, before the post has scrolled out at 800.
  Carrera k({fPoste("inicio", 500), fElemento("abejas", 1000, 430, 128, 128)});
  k.c->fEmpezar();
  ASSERT_GT(k.hasta([&] { return k.c->bruvelo.jostiandose == 1; }), 0);
  EXPECT_EQ(k.c->checks, 0);
  EXPECT_EQ(k.c->vidas, 5);
  EXPECT_EQ(core::G().vidas, 5);
  EXPECT_EQ(k.c->scrolls->llamadas.back(), "fDetenerPlanos(true)");
  ASSERT_GT(k.hasta([&] { return k.c->bruvelo.vueltaAtras == VueltaAtras::Esperando; }), 0)
      << "the mishap plays out, the ground rests";
  const int espera = k.hasta([&] { return k.c->bruvelo.vueltaAtras == VueltaAtras::Rebobinando; });
  EXPECT_EQ(espera, 15) << "500 ms";
  ASSERT_GT(k.hasta([&] { return k.c->bruvelo.vueltaAtras == VueltaAtras::Esperando; }), 0)
      << "the rewind arrives";
  const Obstaculo& poste = k.c->obstaculos.en(1);
  EXPECT_LE(poste.x, 355) << "the start post between the target less one step and the target";
  EXPECT_GE(poste.x, 355 - 2 * 54);
  ASSERT_GT(k.hasta([&] { return k.c->bruvelo.vueltaAtras == VueltaAtras::Jugando; }), 0)
      << "the hero's fade-in";
  // Play goes on at the post; collisions are back once it is behind the hero, and the bees again
  // cost a life: one rewind for each mishap, never a second one from the restart's still ground.
  ASSERT_GT(k.hasta([&] { return k.c->bruvelo.jostiandose == 1; }), 0);
  k.hasta([&] { return k.c->bruvelo.vueltaAtras == VueltaAtras::Rebobinando; });
  k.hasta([&] { return k.c->bruvelo.vueltaAtras == VueltaAtras::Jugando; });
  EXPECT_EQ(fCuenta(k.c->eventos, "fBruveloAccion colision"), 2);
  EXPECT_EQ(fCuenta(k.c->eventos, "fRecomenzar true"), 2);
  EXPECT_EQ(fCuenta(k.c->eventos, "fRecomenzar false"), 2);
  EXPECT_EQ(k.c->vidas, 4);
  EXPECT_EQ(k.p.lineas("    - CheckPoint").size(), 0u);
}

TEST(GameplayRebobinado, TheRewindReturnsToTheLastPostThatScrolledOutAndRestoresHitObstacles) {
  // The prisoner is met after the check post has gone; on the way back it comes on screen again.
  Carrera k(
      {fPoste("inicio", 500), fPoste("check", 1500), fElemento("preso_sentado", 2050, 402.5, 256, 150)});
  k.c->fEmpezar();
  ASSERT_GT(k.hasta([&] { return k.c->bruvelo.jostiandose == 1; }), 0);
  EXPECT_EQ(k.c->checks, 2);
  EXPECT_EQ(k.c->obstaculos.en(3).vista->sprite->sequence(), "preso_choque") << "its hit animation";
  k.hasta([&] { return k.c->bruvelo.vueltaAtras == VueltaAtras::Rebobinando; });
  ASSERT_GT(k.hasta([&] { return k.c->bruvelo.vueltaAtras == VueltaAtras::Esperando; }), 0);
  EXPECT_NEAR(k.c->obstaculos.en(2).x, 355, 2 * 54);
  ASSERT_EQ(k.c->obstaculos.en(3).exist, Existencia::EnPantalla);
  EXPECT_EQ(k.c->obstaculos.en(3).vista->sprite->sequence(), "preso_sentado") << "shown as before the hit";
  EXPECT_TRUE(k.c->obstaculos.en(3).vista->sprite->isPlaying());
  EXPECT_EQ(k.p.lineas("    - CheckPoint"),
            (std::vector<std::string>{"    - CheckPoint = 1 [ Punto Retorno Alcanzado ]",
                                      "    - CheckPoint = 2 [ Punto Retorno Alcanzado ]"}));
}

TEST(GameplayRebobinado, TheLastLifeEndsTheMatchOnceWithNoRestart) {
  Carrera k({fPoste("inicio", 500), fElemento("abejas", 1000, 430, 128, 128)}, 1);
  k.c->fEmpezar();
  ASSERT_GT(k.hasta([&] { return !core::G().run; }), 0);
  EXPECT_EQ(k.juego->motivos, std::vector<Motivo>{Motivo::NoPasado});
  EXPECT_EQ(k.p.lineas("[+] Bruvelo palmo"),
            std::vector<std::string>{"[+] Bruvelo palmo: OK [ Vidas Gastadas ]"});
  EXPECT_EQ(k.c->vidas, 0);
  // Played on (the pause menu's continue), the step does not end the match a second time.
  core::G().run = true;
  core::G().velocidadSuelo = 0;
  k.c->fPaso();
  k.p.rig.step(30);
  EXPECT_EQ(k.juego->motivos.size(), 1u);
  EXPECT_EQ(fCuenta(k.c->eventos, "fRecomenzar true"), 0);
}

TEST(GameplayRebobinado, LeavingInsideThe500msRestartRunsNothingOnTheTornDownRunner) {
  Carrera k({fPoste("inicio", 500), fElemento("abejas", 1000, 430, 128, 128)});
  k.c->fEmpezar();
  ASSERT_GT(k.hasta([&] { return k.c->bruvelo.vueltaAtras == VueltaAtras::Esperando; }), 0);
  core::G().run = false;  // the pause button
  k.p.rig.step(5);
  k.juego->fDestructorClase(Motivo::Verdadero);  // the pause menu's leave
  k.p.rig.step(60);
  EXPECT_EQ(fCuenta(k.c->eventos, "fRecomenzar true"), 0);
  EXPECT_EQ(k.c->eventos.back(), "fDestructorClase true");
}

// The bees buzz and the prisoner laughs as they come on screen in play; brought back by the rewind,
// across either edge, they come back in silence.
struct SonidoCase {
  const char* why;
  const char* tipo;
  const char* sonido;
  double izquierda, arriba, ancho, alto;
  VueltaAtras vueltaAtras;
  bool suena;
};
constexpr SonidoCase kSonidos[] = {
    {"the bees spawning in play buzz", "abejas", "abejas.mp3", 1000, 430, 128, 128, VueltaAtras::Jugando,
     true},
    {"the bees back across the left edge in the rewind are silent", "abejas", "abejas.mp3", -300, 430, 128,
     128, VueltaAtras::Rebobinando, false},
    {"the prisoner spawning in play laughs", "preso_sentado", "correr-preso_risa.mp3", 1000, 402.5, 256, 150,
     VueltaAtras::Jugando, true},
    {"the prisoner back across the right edge in the rewind is silent", "preso_sentado",
     "correr-preso_risa.mp3", 1000, 402.5, 256, 150, VueltaAtras::Rebobinando, false},
};

TEST(GameplayRebobinado, ObstaclesThatTheRewindBringsBackMakeNoSpawnSound) {
  for (const auto& c : kSonidos) {
    SCOPED_TRACE(c.why);
    // The start post far behind: the rewind runs on for as long as the test steps.
    Carrera k({fPoste("inicio", -5000), fElemento(c.tipo, c.izquierda, c.arriba, c.ancho, c.alto)});
    Obstaculo& o = k.c->obstaculos.en(2);
    ASSERT_EQ(o.exist, Existencia::Fuera) << "off screen at the build";
    k.c->bruvelo.vueltaAtras = c.vueltaAtras;
    core::G().run = true;
    core::G().velocidadSuelo = 18;
    int pasos = 0;
    for (; o.exist == Existencia::Fuera && pasos < 20; ++pasos) {
      core::plataforma().audio().stopAll();
      k.c->fPaso();
    }
    ASSERT_EQ(o.exist, Existencia::EnPantalla);
    EXPECT_EQ(k.c->bruvelo.vueltaAtras, c.vueltaAtras) << "still on its way";
    EXPECT_EQ(k.p.fSonando(c.sonido), c.suena ? 1 : 0) << "on step " << pasos;
  }
}

// --- the finish ------------------------------------------------------------------------------------

TEST(GameplayFinal, TheFinishStartsWhenItsPostIsWithinAFramesAdvanceAndEndsThreeSecondsLater) {
  Carrera k({fPoste("final", 996)});
  platform::Audio& audio = core::plataforma().audio();
  k.c->canalEnemigo = fBucle();
  k.c->enemigo.cuerpo = core::plataforma().display().newRect(nullptr, 25, 380, 100, 60);
  k.c->enemigo.cuerpo->setReferencePoint(platform::RefPoint::TopLeft);
  k.c->enemigo.sombra = core::plataforma().display().newRect(nullptr, 25, 450, 100, 10);
  k.c->conEnemigo = true;
  EXPECT_EQ(k.c->obstaculos.en(1).exist, Existencia::Fuera) << "at 996 - 18";
  k.c->fEmpezar();
  k.p.rig.step();
  ASSERT_EQ(k.c->obstaculos.en(1).exist, Existencia::Apartado) << "at 978";
  EXPECT_EQ(k.p.lineas("[+] Nivel superado"),
            std::vector<std::string>{"[+] Nivel superado: OK [ Alcazando CheckPoint Final ]"});
  EXPECT_EQ(k.c->ui->pausa, std::vector<bool>{false});
  ASSERT_EQ(k.c->cartel->carteles.size(), 1u);
  const ParametrosCartel& letrero = k.c->cartel->carteles[0];
  EXPECT_EQ(letrero.texto, "LO CONSEGUISTE!");
  EXPECT_EQ(letrero.tamano, 38);
  EXPECT_FALSE(letrero.aleatorioTamano);
  EXPECT_EQ(letrero.espaciado, 15);
  EXPECT_EQ(letrero.centrado, 5);
  EXPECT_EQ(letrero.opacidad, 1);
  ASSERT_TRUE(letrero.animacionLetras);
  EXPECT_EQ(letrero.animacionLetras->animacion, 2);
  EXPECT_EQ(letrero.animacionLetras->duracionAnim, 1200);
  EXPECT_EQ(letrero.tiempoVida, 1000);
  EXPECT_EQ(letrero.desvanecimiento->duracionDesv, 200);
  EXPECT_TRUE(k.c->bruvelo.final);
  EXPECT_FALSE(audio.isPlaying(k.c->canalEnemigo)) << "the enemy's loop stops";
  EXPECT_FALSE(k.c->enemigo.cuerpo->isVisible);
  EXPECT_FALSE(k.c->enemigo.sombra->isVisible);
  ASSERT_EQ(k.c->particulas->explosiones.size(), 1u);
  const ParametrosExplosion& humo = k.c->particulas->explosiones[0];
  EXPECT_EQ(humo.x, 75);
  EXPECT_EQ(humo.y, 410);
  EXPECT_EQ(humo.numParticulas, 10);
  EXPECT_EQ(humo.indDispersion, 50);
  EXPECT_EQ(humo.anguloIncremento, 36);
  EXPECT_EQ(humo.multiVelocidad, 3);
  EXPECT_EQ(humo.clase, (*k.p.sprites())["explosiones"]);
  EXPECT_EQ(std::get<ListaSecuencias>(humo.sprite).nombres, (std::vector<std::string>{"humo_1", "humo_2"}));

  // The run-off: 13 px a frame while on the ground; a pause does not delay the end.
  const double x = k.c->bruvelo.x();
  k.p.rig.step(30);
  EXPECT_EQ(k.c->bruvelo.x(), x + 390);
  core::G().run = false;
  k.p.rig.step(59);
  EXPECT_EQ(fCuenta(k.c->eventos, "fDestructorClase pasado"), 0);
  k.p.rig.step();
  EXPECT_EQ(fCuenta(k.c->eventos, "fDestructorClase pasado"), 1) << "3000 ms after the post came into view";
  k.p.rig.step(200);
  EXPECT_EQ(fCuenta(k.c->eventos, "fDestructorClase pasado"), 1);
}

TEST(GameplayFinal, WithoutAnEnemyOrWithTheSoundsOffTheFinishSkipsThem) {
  Carrera k({fPoste("final", 978)});
  core::G().sonidos = false;
  platform::Audio& audio = core::plataforma().audio();
  k.c->canalEnemigo = fBucle();
  k.c->fEmpezar();
  k.p.rig.step();
  EXPECT_TRUE(k.c->bruvelo.final);
  EXPECT_TRUE(audio.isPlaying(k.c->canalEnemigo)) << "with the sounds off the channel is left alone";
  EXPECT_TRUE(k.c->particulas->explosiones.empty());
}

TEST(GameplayFinal, ARewindNeverStartsTheFinishAndItStartsOnceInTheForwardStepThatShowsItsPost) {
  // The hit came with the finish post just past the right edge: the rewind shows it, hides it, shows
  // it again as it runs back and forth across 1060.
  Carrera k({fPoste("inicio", -4000), fPoste("final", 1070)});
  core::G().run = true;
  k.c->bruvelo.vueltaAtras = VueltaAtras::Rebobinando;
  const double velocidades[] = {2, 3, 2, 3, 2, 3};
  for (double v : velocidades) {
    core::G().velocidadSuelo = v;
    k.c->fPaso();
    k.c->acumMov += 2 * v - 2;  // back and forth around the edge
  }
  EXPECT_TRUE(k.p.lineas("[+] Nivel superado").empty());
  EXPECT_FALSE(k.c->bruvelo.final);
  EXPECT_FALSE(k.c->obstaculosBD.temporizadorFinal);
  // Back at play, the post comes into view at 978.
  k.c->bruvelo.vueltaAtras = VueltaAtras::Jugando;
  k.c->acumMov = 1070 - 996;
  core::G().velocidadSuelo = 18;
  k.c->fPaso();
  EXPECT_EQ(k.c->obstaculos.en(2).x, 978);
  EXPECT_EQ(k.p.lineas("[+] Nivel superado").size(), 1u);
  // A later rewind and another forward step start nothing more.
  k.c->bruvelo.vueltaAtras = VueltaAtras::Rebobinando;
  k.c->fPaso();
  k.c->bruvelo.vueltaAtras = VueltaAtras::Jugando;
  k.c->fPaso();
  k.c->fPaso();
  EXPECT_EQ(k.p.lineas("[+] Nivel superado").size(), 1u);
  k.p.rig.step(100);
  EXPECT_EQ(fCuenta(k.c->eventos, "fDestructorClase pasado"), 1);
}

TEST(GameplayFinal, OnceTheFinishHasStartedTheLastLifeNoLongerEndsTheMatch) {
  Carrera k({fPoste("final", 978)}, 1);
  k.c->fEmpezar();
  k.p.rig.step();
  ASSERT_TRUE(k.c->bruvelo.final);
  k.c->vidas = 0;  // a hit after the finish took the last life
  k.c->scrolls->fDetenerPlanos(true);
  k.p.rig.step(20);
  EXPECT_TRUE(k.juego->motivos.empty());
  EXPECT_TRUE(core::G().run);
  k.p.rig.step(80);
  EXPECT_EQ(k.c->eventos, std::vector<std::string>{"fDestructorClase pasado"}) << "one ending: the results";
}

}  // namespace
}  // namespace gameplay
