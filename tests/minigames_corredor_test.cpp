// The runner on the real framework, on the headless clock: what each row builds and in which order,
// the intro and the start of play, the planes and the prison wall, the jump frame by frame and the
// touches that count, the footsteps, the pause edges, the enemies and the fish.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/cSonidos.hpp"
#include "gameplay/Niveles.hpp"
#include "gameplay/cPausa.hpp"
#include "minigames/ConfigNivelCorrer.hpp"
#include "minigames/ReglasCorrer.hpp"
#include "minigames/cCorrer.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/CorredorRig.hpp"

namespace {

using corredor_rig::Carrera;
using minigames::cCorrer;
namespace reglas = minigames::reglas;

// Builds the runner for rows 1 and 3 through the Carrera rig and checks what it exposes at each
// stage: under the intro, at the start of play and in the jump. Tests that need play close the
// intro first, and those that need touches to count also run the clock until bruvelo.pulsacion is
// true. The jump and footstep rules in reglas are checked alone on plain values, then the real
// hero is held to the same heights frame by frame. Much of the state checked sits in core::G(), so
// a rig must exist before it is read.
struct Fila {
  const char* clave;
  int fila, tarjeta;
};
// Row and card number differ: "correr" is row 1 behind card 3 and "carcel" is row 3 behind card 1.
// With unequal numbers, mixing up nivel and nivelReal fails the test.
constexpr Fila kFilas[] = {{"correr", 1, 3}, {"carcel", 3, 1}};

// --- construction and the start of play -------------------------------------------------------------

TEST(MinijuegosCorredor, EachRowBuildsInItsOrderBehindItsIntroWithEveryLoopPaused) {
  for (const Fila& f : kFilas) {
    SCOPED_TRACE(f.clave);
    // The rig lives for one pass of the loop, so the first row's game is destroyed before the
    // second row's is built.
    Carrera c(f.clave);
    ASSERT_TRUE(c.corredor);
    cCorrer& r = *c.corredor;
    EXPECT_TRUE(r.construido);
    EXPECT_EQ(r.nivel, f.fila);
    EXPECT_EQ(r.nivelReal, f.tarjeta);
    EXPECT_EQ(r.penalizacion, 1500);
    EXPECT_EQ(r.vidas, 6);
    EXPECT_FALSE(core::G().run);
    EXPECT_EQ(core::G().velocidadSuelo, std::optional<double>(18));
    const std::vector<std::string> esperado = {
        "[+] fCargarMiniJuego: OK [ Minijuego Instanciado ]",
        "[+] Instancia CGCVMC: Clase Generadora de Carteles Voladores Mega Cools v.01",
        "[+] Instancia CGPMC: Clase Generadora de Particulas Mega Cools v.01",
    };
    const auto log = c.juego.lineasDesde(0);
    auto donde = std::find(log.begin(), log.end(), esperado[0]);
    ASSERT_NE(donde, log.end());
    EXPECT_TRUE(std::equal(esperado.begin(), esperado.end(), donde));
    EXPECT_EQ(c.cuantas("[!] Comienza la partida !!!"), 1);
    // The loops exist and are paused under the intro.
    const core::BancoSonidos& b = *core::G().sonidosRef->sonidos;
    platform::Audio& audio = c.juego.engine().audio();
    for (const platform::Channel& canal : {b.ost, b.ost2, b.rebobionado}) {
      ASSERT_TRUE(canal);
      EXPECT_TRUE(audio.isPaused(canal));
    }
    EXPECT_EQ(audio.volume(b.ost), 0.5);
    // The expected line carries the channel number of ost twice and then that of rebobionado; the
    // number of ost2 does not appear in it.
    EXPECT_EQ(c.cuantas("->\t" + std::to_string(b.ost.number) + "\t" + std::to_string(b.ost.number) + "\t" +
                        std::to_string(b.rebobionado.number)),
              1);
    // A find result of 0 means the sound's name starts with the text, so whatever follows the
    // prefix is free to change. Row 1 and row 3 have different ambient sounds.
    EXPECT_EQ(audio.inspect(b.ost2.number).sound.find(f.fila == 1 ? "pesca-ambiente" : "aire_puro-ambiente"),
              0u);
    // The first screen's obstacles are in place behind the intro, and nothing moves.
    int enPantalla = 0;
    // The comparison yields 0 or 1, so the sum counts the obstacles that are not Fuera.
    for (const auto& o : r.curso.obstaculos.lista) enPantalla += o.exist != gameplay::Existencia::Fuera;
    EXPECT_GT(enPantalla, 0);
    const double x = r.bruvelo.grupo->x;
    // Sixty frames pass with the intro open. The checks after it are exact because even a tiny
    // drift would mean that the world moves before play.
    c.step(60);
    EXPECT_EQ(r.curso.acumMov, 0);
    EXPECT_EQ(r.bruvelo.grupo->x, x);
    EXPECT_FALSE(r.bruvelo.sprite->isPlaying());
    ASSERT_TRUE(r.popup);
    EXPECT_EQ(r.popup->listPo.paginas.size(), 2u);
    EXPECT_EQ(r.popup->listPo.paginas[0].imagen, "PopUp_1_N13579.png");
    EXPECT_EQ(r.popup->listPo.paginas[1].imagen, "PopUp_2_N13579.png");
  }
}

TEST(MinijuegosCorredor, ClosingTheIntroStartsPlayLightsThePauseAndFadesTheRowsSignIn) {
  for (const Fila& f : kFilas) {
    SCOPED_TRACE(f.clave);
    Carrera c(f.clave);
    cCorrer& r = *c.corredor;
    // A copy of the handle, so that both presses go to the same panel although r.popup is empty
    // after the second one.
    const auto intro = r.popup;
    c.fPulsarPanel(intro);
    EXPECT_FALSE(core::G().run) << "the first page turns to the second";
    c.fPulsarPanel(intro);
    EXPECT_TRUE(core::G().run);
    EXPECT_FALSE(r.popup);
    EXPECT_TRUE(r.ui->links.pausaActiva);
    const core::BancoSonidos& b = *core::G().sonidosRef->sonidos;
    EXPECT_TRUE(c.juego.engine().audio().isPlaying(b.ost));
    EXPECT_TRUE(c.juego.engine().audio().isPlaying(b.ost2));
    EXPECT_TRUE(c.juego.engine().audio().isPaused(b.rebobionado));
    // Exactly one sign must exist before its first element is read, and ASSERT stops the test
    // otherwise.
    ASSERT_EQ(r.curso.cartel->lista.size(), 1u);
    // A reference into the sign itself, not a copy, so all its fields are read before the clock
    // moves on.
    const gameplay::ParametrosCartel& p = r.curso.cartel->lista[0]->params;
    EXPECT_EQ(p.texto, f.fila == 1 ? "ESCAPA DEL PULPITO!" : "QUE NO TE PILLE!!!");
    EXPECT_EQ(p.y, f.fila == 1 ? -80 : -140);
    EXPECT_EQ(p.tamano, 45);
    EXPECT_EQ(p.espaciado, 15);
    EXPECT_EQ(p.opacidad, 0);
    ASSERT_TRUE(p.animacionLetras);
    EXPECT_EQ(p.animacionLetras->animacion, 0);
    EXPECT_EQ(p.animacionLetras->duracionAnim, 2000);
    EXPECT_EQ(p.animacionLetras->retardoAnim, 30);
    EXPECT_EQ(p.tiempoVida, 1000);
    ASSERT_TRUE(p.desvanecimiento);
    EXPECT_EQ(p.desvanecimiento->duracionDesv, 500);
    EXPECT_EQ(p.desvanecimiento->retardoDesv, 10);
    c.step();
    EXPECT_GT(r.curso.acumMov, 0) << "the world runs";
    EXPECT_TRUE(r.bruvelo.sprite->isPlaying());
    EXPECT_EQ(r.bruvelo.sprite->sequence(), "carrera");
  }
}

TEST(MinijuegosCorredor, WithMusicAndSoundsOffNoLoopIsStartedAndPlayAndItsEndGoOnWithout) {
  // The two false arguments switch music and sounds off, which leaves the three channel handles
  // empty and makes the log print nil for each.
  Carrera c("correr", "facil", false, false);
  cCorrer& r = *c.corredor;
  const core::BancoSonidos& b = *core::G().sonidosRef->sonidos;
  EXPECT_FALSE(b.ost);
  EXPECT_FALSE(b.ost2);
  EXPECT_FALSE(b.rebobionado);
  EXPECT_EQ(c.cuantas("->\tnil\tnil\tnil"), 1);
  // "facil" gives 9 lives and a penalty of 1000, against the 6 and 1500 found when the rig is
  // built without naming a difficulty.
  EXPECT_EQ(r.vidas, 9);
  EXPECT_EQ(r.penalizacion, 1000);
  c.fCerrarIntro();
  EXPECT_TRUE(core::G().run);
  c.step(30);
  EXPECT_GT(r.curso.acumMov, 0);
  r.fDestructorClase(gameplay::Motivo::Verdadero);
  // The end of the game is waited for, not expected at once: partida has to become empty within
  // the limit of 60, and a result above 0 means that it did.
  EXPECT_GT(c.fHasta([&] { return !core::G().partida; }, 60), 0);
}

TEST(MinijuegosCorredor, TheHeroStandsAtHisRowsPlaceWithHisHitboxLastAndRow3HasShadows) {
  for (const Fila& f : kFilas) {
    SCOPED_TRACE(f.clave);
    Carrera c(f.clave);
    const minigames::HeroeCorredor& b = c.corredor->bruvelo;
    EXPECT_EQ(b.grupo->x, f.fila == 1 ? 390 : 325);
    EXPECT_EQ(b.grupo->y, f.fila == 1 ? 452.5 : 447.5);
    EXPECT_EQ(b.fHitbox(), b.hitbox);
    EXPECT_EQ(b.hitbox->width(), 40);
    EXPECT_EQ(b.hitbox->height(), 120);
    EXPECT_EQ(b.hitbox->x, 5);
    EXPECT_EQ(b.hitbox->y, 5);
    EXPECT_EQ(b.sprite->sequence(), "carrera");
    if (f.fila == 1) {
      EXPECT_FALSE(b.sombra);
      EXPECT_FALSE(c.corredor->enemigos.base.sombra);
    } else {
      ASSERT_TRUE(b.sombra);
      EXPECT_EQ(b.sombra->x, 325);
      // The shadow stands 130 px below the hero's own y, at 577.5, and it is a still picture held
      // on frame 3.
      EXPECT_EQ(b.sombra->y, 447.5 + 130);
      EXPECT_EQ(b.sombra->currentFrame(), 3);
      EXPECT_FALSE(b.sombra->isPlaying());
      ASSERT_TRUE(c.corredor->enemigos.base.sombra);
    }
    const platform::Bounds e = c.corredor->enemigos.base.cuerpo->stageBounds();
    EXPECT_NEAR(e.xMin, f.fila == 1 ? -100 : 25, 1e-9);
    EXPECT_NEAR(e.yMin, f.fila == 1 ? 170 : 380, 1e-9);
  }
}

TEST(MinijuegosCorredor, TheCourseIsSortedByLayerKeyHighestFirstAndItsPostsListed) {
  for (const Fila& f : kFilas) {
    SCOPED_TRACE(f.clave);
    Carrera c(f.clave);
    const cCorrer& r = *c.corredor;
    // The expected course is built here from the level's own data, as a copy that can be sorted
    // freely.
    auto datos = *gameplay::fNuevoNivel(f.fila == 1 ? "correr_1" : "correr_3");
    gameplay::fOrdenarPorZ(datos);
    EXPECT_EQ(r.datos, datos);
    EXPECT_EQ(r.curso.check, gameplay::fPuntosControl(datos));
    // Both sides of the comparison above went through fOrdenarPorZ, so they would agree even on a
    // wrong order. This loop checks the order itself: each key is at least as large as the next,
    // and equal keys are allowed.
    for (std::size_t i = 1; i < r.datos.size(); ++i) EXPECT_GE(*r.datos[i - 1].z, *r.datos[i].z);
    ASSERT_EQ(r.curso.obstaculos.size(), static_cast<int>(r.datos.size()));
  }
}

TEST(MinijuegosCorredor, ARowWithoutItsCourseOrHeroIsRefusedAndTheCardsComeBack) {
  menus_rig::Juego juego;
  int vuelta = 0;
  // Stands in for the card screen: it records the card it is asked to open and hands back an empty
  // object as the screen.
  core::pantallas().cMenu_2 = [&vuelta](int carta) {
    vuelta = carta;
    return std::make_shared<core::Objeto>();
  };
  for (int fila : {2, 4, 5}) {
    SCOPED_TRACE(fila);
    // The variable is shared by the passes; without the reset, the 7 left by one row would satisfy
    // the check for the next.
    vuelta = 0;
    // The 7 is the card that must reach cMenu_2 once the row has been refused.
    const auto r = cCorrer::nuevo(fila, 7, 2);
    EXPECT_FALSE(r->construido);
    EXPECT_EQ(juego.cuantas("[+] cCorrer.new: NO [ Fila " + std::to_string(fila) + " Sin Construir ]"), 1);
    juego.step();
    EXPECT_EQ(vuelta, 7);
    EXPECT_TRUE(core::G().sprites->sprites->empty());
    // A runner that was never built has nothing to tear down, so its destructor call must answer
    // false.
    EXPECT_FALSE(r->fDestructorClase(gameplay::Motivo::Verdadero));
  }
}

// --- the planes -------------------------------------------------------------------------------------

TEST(MinijuegosCorredor, ThePlanesOfEachRowStandAtTheirHeightsAndSpeedsWithTheGroundHidden) {
  struct Plano {
    double y, velocidad;
  };
  // Planes are listed in drawing-list order with the ground last. Its speed of 18 equals
  // velocidadSuelo, and the others are slower: 4.14 is 23% of it and 0.36 is 2%.
  const std::vector<Plano> fila1 = {{32, 1.8},   {102.4, 0.36}, {160, 1.8}, {256, 2.7},
                                    {352, 3.06}, {416, 4.14},   {576, 18}};
  const std::vector<Plano> fila3 = {{32, 1.8}, {102.4, 0.36}, {192, 9}, {198.4, 9},
                                    {160, 9},  {352, 9.9},    {576, 18}};
  for (const Fila& f : kFilas) {
    SCOPED_TRACE(f.clave);
    Carrera c(f.clave);
    const auto& planos = c.corredor->curso.scrolls->lista;
    const auto& esperado = f.fila == 1 ? fila1 : fila3;
    // Speeds are read from the planes as built, but heights from the table, which holds them as a
    // percentage of the screen's height.
    const auto tabla = minigames::fPlanosCorrer(f.fila, *c.corredor->sprites);
    // The loop indexes three lists with one counter, so their sizes must agree before it starts.
    ASSERT_EQ(planos.size(), esperado.size());
    ASSERT_EQ(tabla.size(), esperado.size());
    for (std::size_t i = 0; i < planos.size(); ++i) {
      SCOPED_TRACE(i + 1);
      EXPECT_NEAR(planos[i].velocidadFija, esperado[i].velocidad, 1e-9);
      EXPECT_NEAR(core::G().alto * tabla[i].yPorcentaje / 100, esperado[i].y, 1e-9);
      EXPECT_EQ(planos[i].direccion, 1);
      EXPECT_FALSE(planos[i].siempreMov);
      EXPECT_EQ(planos[i].suelo, i + 1 == planos.size());
      EXPECT_EQ(planos[i].grupo->isVisible, i + 1 != planos.size());
    }
  }
}

TEST(MinijuegosCorredor, ThePrisonWallIs73PartsAnd7502PxLongLaunchedOnceAtTheStartOfPlay) {
  Carrera c("carcel");
  const gameplay::PiezaPlano muro = minigames::fMuroCarcel(*c.corredor->sprites);
  const auto& partes = std::get<std::vector<gameplay::PiezaPlano::Parte>>(muro.forma);
  ASSERT_EQ(partes.size(), 73u);
  int paredes = 0, fijas = 0;
  double largo = 0;
  for (const auto& p : partes) {
    // Parts with noAcumXY are placed without moving the wall's running position, so they are
    // counted but add nothing to the length.
    if (p.noAcumXY) {
      ++fijas;
      continue;
    }
    ++paredes;
    const platform::SetPtr set = (*c.corredor->sprites)["nivel_5_obstaculos_decorativos"];
    const platform::Sequence* s = set->find(p.secuencia);
    ASSERT_TRUE(s) << p.secuencia;
    // Both first numbers count from 1, hence the minus one: a sequence starting at 1 maps to the
    // set's own first frame. The part's x is the gap to the wall before it, so it is left out for
    // the first one; paredes has already been raised here, so 1 means the first.
    largo += set->sheet()->frame(set->first() + s->first - 1)->sourceW + (paredes == 1 ? 0 : p.x);
  }
  EXPECT_EQ(paredes, 44);
  EXPECT_EQ(fijas, 29);
  EXPECT_EQ(partes.front().secuencia, "gato1");
  EXPECT_EQ(partes[1].secuencia, "carcel_izquierda");
  EXPECT_EQ(partes.back().secuencia, "carcel_derecha");
  EXPECT_EQ(largo, 7502);
  const gameplay::Plano& plano = c.corredor->curso.scrolls->lista[3];
  ASSERT_EQ(plano.elementos.size(), 1u);
  EXPECT_EQ(plano.veces, std::optional<int>(1));
  // Ties the length summed from the parts to the width of the element really built; changing a
  // part's sprite or gap has to change both figures.
  EXPECT_EQ(plano.elementos[0].ancho, 7502);
}

// --- the jump ---------------------------------------------------------------------------------------

TEST(MinijuegosCorredor, TheArcRisesToOneHundredFortyAndLandsOnItsThirtiethFrame) {
  reglas::ArcoSalto arco;
  double altura = 0;
  std::vector<double> alturas;
  for (int k = 1; k <= 30; ++k) {
    const reglas::PasoArco p = reglas::fPasoArco(arco);
    // The per-frame rises are summed so that the stepped arc can be compared with fAlturaArco,
    // which gives the height for a frame directly.
    altura += p.subida;
    alturas.push_back(altura);
    EXPECT_NEAR(altura, reglas::fAlturaArco(k), 1e-9);
    // The two flags are raised for a single frame each, and they are the frames at which the real
    // hero changes to salto_arriba and salto_bajada.
    EXPECT_EQ(p.arriba, k == 8);
    EXPECT_EQ(p.bajada, k == 24);
    EXPECT_EQ(reglas::fSubiendo(arco), k <= 14) << k;
    // Screen y grows downwards, so a height is passed as a negative offset from a ground at 0.
    EXPECT_EQ(reglas::fAterriza(-altura, 0), k == 30) << k;
  }
  // The heights fit 2k(29 - k)/3: k = 1 gives 18.67, and 14 and 15 both give 140. Carried on, the
  // curve is back at 0 on frame 29 and at -20 on frame 30, where the landing is seen.
  const std::vector<double> subida = {18.67, 36,     52,  66.67, 80,     92,  102.67, 112,
                                      120,   126.67, 132, 136,   138.67, 140, 140};
  // The listed heights are rounded to two decimals, hence the wider tolerance.
  for (std::size_t i = 0; i < subida.size(); ++i) EXPECT_NEAR(alturas[i], subida[i], 0.01) << i + 1;
}

TEST(MinijuegosCorredor, OnlyABeganTouchInPlayWithTheHeroFreeJumps) {
  // The base state from which a touch does jump; each case spoils or changes it in one respect, so
  // a wrong answer points at one condition.
  reglas::EstadoSalto libre;
  libre.pulsacion = libre.run = true;
  struct Caso {
    const char* por;
    void (*cambio)(reglas::EstadoSalto&);
    reglas::Salto salto;
  };
  const Caso casos[] = {
      {"on the ground: a first jump", [](reglas::EstadoSalto&) {}, reglas::Salto::Primero},
      {"before the start post has passed", [](reglas::EstadoSalto& e) { e.pulsacion = false; },
       reglas::Salto::Nada},
      {"paused", [](reglas::EstadoSalto& e) { e.run = false; }, reglas::Salto::Nada},
      {"rewinding", [](reglas::EstadoSalto& e) { e.vueltaAtras = gameplay::VueltaAtras::Rebobinando; },
       reglas::Salto::Nada},
      {"waiting for the rewind",
       [](reglas::EstadoSalto& e) { e.vueltaAtras = gameplay::VueltaAtras::Esperando; }, reglas::Salto::Nada},
      {"after a hit", [](reglas::EstadoSalto& e) { e.poderSaltar = false; }, reglas::Salto::Nada},
      {"in a mishap", [](reglas::EstadoSalto& e) { e.jostiandose = 1; }, reglas::Salto::Nada},
      {"the finish in view", [](reglas::EstadoSalto& e) { e.final = true; }, reglas::Salto::Nada},
      {"a first jump rising: a double jump",
       [](reglas::EstadoSalto& e) {
         // With saltando at 1, subiendo decides: rising gives Doble, while the same state without
         // it gives Cuenta.
         e.saltando = 1;
         e.subiendo = true;
       },
       reglas::Salto::Doble},
      {"a first jump past its top: counted, nothing starts", [](reglas::EstadoSalto& e) { e.saltando = 1; },
       reglas::Salto::Cuenta},
      {"falling or after a double jump", [](reglas::EstadoSalto& e) { e.saltando = 2; }, reglas::Salto::Nada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.por);
    // Each case works on its own copy, so no change carries over to the next.
    reglas::EstadoSalto e = libre;
    c.cambio(e);
    EXPECT_EQ(reglas::fSalto(e), c.salto);
  }
}

/// A runner in play whose start post has passed, so that touches count.
void fHastaPulsacion(Carrera& c) {
  c.fCerrarIntro();
  // A failed ASSERT leaves only this helper, and the calling test goes on, so a later failure
  // there may have its cause here.
  ASSERT_GT(c.fHasta([&] { return c.corredor->bruvelo.pulsacion; }), 0);
}

TEST(MinijuegosCorredor, ATouchJumpsTheRealHeroFrameByFrameAndASecondOneUpToTheFourteenthFrameDoubles) {
  // The number of arc frames that pass before the second touch, with 0 for no second touch. 14 is
  // the last value that doubles and 15 the first that does not.
  for (int segundo : {0, 1, 14, 15, 20}) {
    SCOPED_TRACE(segundo);
    Carrera c("carcel");
    fHastaPulsacion(c);
    cCorrer& r = *c.corredor;
    const double suelo = r.bruvelo.grupo->y;
    c.fTocar();  // arc frame 1 runs in this frame
    EXPECT_EQ(r.bruvelo.saltando, 1);
    EXPECT_NEAR(suelo - r.bruvelo.grupo->y, 18.6667, 1e-3);
    EXPECT_EQ(r.bruvelo.sprite->sequence(), "salto_subida");
    double alturaDoble = -1;
    int aterriza = -1;
    // k numbers the frames since the first touch, which already ran frame 1. A touch and a step
    // both advance one frame, so the count holds either way; 80 only stops a hero that never
    // lands.
    for (int k = 2; k <= 80 && aterriza < 0; ++k) {
      if (k == segundo + 1 && segundo > 0) {
        // Read before the touch, since the touch's own frame already moves the hero along the new
        // arc.
        alturaDoble = suelo - r.bruvelo.grupo->y;
        c.fTocar();
      } else {
        c.step();
      }
      if (r.bruvelo.saltando == 0) aterriza = k;
      if (segundo == 0 && k == 8) {
        EXPECT_EQ(r.bruvelo.sprite->sequence(), "salto_arriba");
      }
      if (segundo == 0 && k == 24) {
        EXPECT_EQ(r.bruvelo.saltando, 2);
        EXPECT_EQ(r.bruvelo.sprite->sequence(), "salto_bajada");
      }
    }
    // Exact on purpose: the arc ends below the ground, so landing must put the hero back on his
    // starting y or each jump would leave him lower.
    EXPECT_EQ(r.bruvelo.grupo->y, suelo);
    EXPECT_EQ(r.bruvelo.sprite->sequence(), "carrera");
    if (segundo == 0 || segundo >= 15) {
      EXPECT_EQ(aterriza, 30) << "a single arc";
    } else {
      EXPECT_NEAR(alturaDoble, reglas::fAlturaArco(segundo), 1e-6);
      // A new arc from there: it lands once it is 10 px below the ground.
      int m = 1;
      while (reglas::fAlturaArco(segundo) + reglas::fAlturaArco(m) > -10) ++m;
      // With the curve 2m(29 - m)/3, a second touch after 1 frame starts at 18.67 and needs m =
      // 31, so he lands on frame 32. After 14 frames it starts at 140 and needs m = 36, landing on
      // frame 50.
      EXPECT_EQ(aterriza, segundo + m);
    }
  }
}

TEST(MinijuegosCorredor, NoTouchIsTakenDuringADoubleJumpAndTheTouchesComeBackAtItsLanding) {
  Carrera c("carcel");
  fHastaPulsacion(c);
  cCorrer& r = *c.corredor;
  const double suelo = r.bruvelo.grupo->y;
  c.fTocar();
  c.step(4);
  c.fTocar();  // double, at the arc's 6th frame
  EXPECT_EQ(r.bruvelo.saltando, 2);
  const double y = r.bruvelo.grupo->y;
  c.fTocar();  // ignored: no handler
  EXPECT_LT(r.bruvelo.grupo->y, y) << "the new arc rises on";
  ASSERT_GT(c.fHasta([&] { return r.bruvelo.saltando == 0; }, 60), 0);
  EXPECT_EQ(r.bruvelo.grupo->y, suelo);
  c.fTocar();
  EXPECT_EQ(r.bruvelo.saltando, 1) << "a new first jump";
}

TEST(MinijuegosCorredor, TouchesBeforeTheStartPostHasPassedAndMovingOrLiftingFingersDoNothing) {
  Carrera c("carcel");
  c.fCerrarIntro();
  cCorrer& r = *c.corredor;
  // Makes sure that the touch below really comes too early; if the post had already passed, the
  // test would prove nothing.
  ASSERT_FALSE(r.bruvelo.pulsacion);
  c.fTocar();
  EXPECT_EQ(r.bruvelo.saltando, 0);
  // Closes the intro a second time, so the rig's fCerrarIntro has to accept one that is already
  // closed.
  fHastaPulsacion(c);
  // From here touches count, so only the phase can explain why no jump starts. Each phase gets its
  // own frame to be delivered.
  c.juego.tocar(platform::TouchPhase::Moved, 600, 400);
  c.step();
  c.juego.tocar(platform::TouchPhase::Ended, 600, 400);
  c.step();
  EXPECT_EQ(r.bruvelo.saltando, 0);
}

// --- footsteps ----------------------------------------------------------------------------------------

TEST(MinijuegosCorredor, AStepSoundsEveryTenthFrameOnTheGroundAndAtOnceBackFromTheAir) {
  // The counter belongs to the caller and is carried from frame to frame by fPasoPisadas.
  int cuenta = 0;
  std::vector<int> pasos;
  for (int f = 1; f <= 45; ++f) {
    // On the ground for frames 1 to 25, in the air for 26 to 35 and back from 36.
    const bool enSuelo = f <= 25 || f > 35;
    if (reglas::fPasoPisadas(cuenta, enSuelo)) pasos.push_back(f);
  }
  // Frames 10 and 20 complete a count of ten, and 30 is silent because he is in the air. Frame 36
  // sounds at once on landing, although only five ground frames followed 20, and 37 to 45 stay
  // silent because the next tenth would be 46.
  EXPECT_EQ(pasos, (std::vector<int>{10, 20, 36}));
}

}  // namespace
