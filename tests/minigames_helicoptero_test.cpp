// The helicopter flight, on the headless clock with the rig's seeded generator: the flight's rules
// (a finger per frame to height, drift, sag and speed; the engine loops; the crashed pieces' fall),
// the touch and the hang before the start post, the gauge that absorbs three ducks, the crash's
// timeline with its three splashes in one slot, the rewind to the start post before any checkpoint,
// the rewind loop across a pause, the stagger cut short by a crash, the obstacles held by a pause,
// the particles laid under the newspaper frame, the endings by reason, a run without the hero's set,
// and one screenshot.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/Pantallas.hpp"
#include "core/cSonidos.hpp"
#include "gameplay/cPausa.hpp"
#include "menus/cMenu.hpp"
#include "menus/cMenu_2.hpp"
#include "minigames/ReglasHelicoptero.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/DormidasRig.hpp"
#include "tests/support/HelicopteroRig.hpp"

namespace {

using gameplay::Existencia;
using gameplay::VueltaAtras;
using helicoptero_rig::Vuelo;
using minigames::helicoptero::fPasoCaida;
using minigames::helicoptero::fPasoVuelo;
using minigames::helicoptero::fSubeAlTocar;
using minigames::helicoptero::fVolumenRapido;

// --- the rules ------------------------------------------------------------------------------------

/// What a scripted finger does to the flight: 'v' a touch begins, '^' it ends, '-' nothing new.
struct Pose {
  // Running totals of what fPasoVuelo returns for each frame. bajada adds up the body's movement
  // below the rotor; y is replaced by the case's own starting height.
  double x = 0, y = 300, giro = 0, bajada = 0;
};
// Changes both v and p, so after the call the caller can check the final state as well as the
// heights returned, one for each character of dedo.
std::vector<double> fVolar(minigames::helicoptero::Vuelo& v, Pose& p, const std::string& dedo) {
  std::vector<double> alturas;
  for (char c : dedo) {
    // The finger is applied before the step, so a touch already counts in its own frame. Whether
    // it starts a climb depends on the height at that moment.
    if (c == 'v') v.subiendo = fSubeAlTocar(p.y);
    if (c == '^') v.subiendo = false;
    // The step is worked out from the height and tilt left by the previous frame, and comes back
    // as differences to add.
    const auto paso = fPasoVuelo(v, p.y, p.giro);
    p.x += paso.dx;
    p.y += paso.dy;
    p.giro += paso.giro;
    p.bajada += paso.bajada;
    alturas.push_back(p.y);
  }
  return alturas;
}

TEST(MinigamesHelicopteroReglas, AFingerPerFrameGivesTheHeightDriftSagAndSpeed) {
  struct Caso {
    const char* why;
    minigames::helicoptero::Vuelo inicio;
    double y;
    const char* dedo;
    // One height per character of dedo, taken after the move.
    std::vector<double> alturas;
    double deriva, hundimiento, velocidad, giro;
  };
  using V = minigames::helicoptero::Vuelo;
  // First case by hand: the speed goes 2, 4, 6 ... 14 and stays there, so 300 becomes 302, 306,
  // 312 and, nine frames on, 384. Nine frames also give a drift of 9 * -2 = -18 and a tilt of 9 *
  // -0.5 = -4.5.
  const Caso casos[] = {
      {"left alone it sinks ever faster, by 2 more a frame up to 14, and drifts 2 a frame",
       V{},
       300,
       "---------",
       {302, 306, 312, 320, 330, 342, 356, 370, 384},
       -18,
       0,
       14,
       -4.5},
      {"the nose dips by half a degree a frame down to -7.5, the drift stops 80 px back",
       V{false, -76, 0, false, 14},
       300,
       "------------------",
       {314, 328, 342, 356, 370, 384, 398, 412, 426, 440, 454, 468, 482, 496, 510, 524, 538, 552},
       -80,
       0,
       14,
       -7.5},
      {"the first climb starts from the speed it has, the body sinks 3 a frame to 15 below the rotor",
       V{false, -80, 0, false, 14},
       300,
       "v-------",
       {312, 322, 330, 336, 340, 342, 342, 340},
       -64,
       15,
       -2,
       0},
      {"a climb after the body has settled first drops it at full speed: 12, 10, 8, 6, 4, 2",
       V{false, -40, 0, true, -14},
       300,
       "v-------",
       {312, 322, 330, 336, 340, 342, 342, 340},
       -24,
       15,
       -2,
       0},
      {"a release brings the body back up 3 a frame and the helicopter sinks",
       V{true, 0, 15, false, -14},
       300,
       "^-----",
       {288, 278, 270, 264, 260, 258},
       -12,
       0,
       -2,
       -3},
      {"a climb ends by itself once above 100, the speed turning round from there",
       V{false, 0, 15, false, 0},
       130,
       "v------",
       {128, 124, 118, 110, 100, 88, 78},
       -2,
       12,
       -10,
       -0.5},
      {"a touch at 100 or higher does not climb",
       V{false, 0, 0, false, -4},
       100,
       "v--",
       {98, 98, 100},
       -6,
       0,
       2,
       -1.5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.why);
    // A copy, because fVolar changes the state and the drift check at the end still needs the
    // starting value.
    minigames::helicoptero::Vuelo v = c.inicio;
    Pose p;
    p.y = c.y;
    // Exact comparison of doubles works here: the steps are whole numbers or halves, which a
    // double holds without rounding.
    EXPECT_EQ(fVolar(v, p, c.dedo), c.alturas);
    EXPECT_EQ(v.deriva, c.deriva);
    // The sag stays between 0 and 15. Eight climbing frames at 3 would make 24 but stop at 15; six
    // released frames from 15 would make -3 but stop at 0.
    EXPECT_EQ(v.hundimiento, c.hundimiento);
    // Speed changes by 2 a frame in either direction. In the climb that ends by itself it goes -2,
    // -4 ... -12; the frame at 100 still climbs, to 88, and the next one slows to -10.
    EXPECT_EQ(v.velocidad, c.velocidad);
    EXPECT_EQ(p.giro, c.giro);
    // x starts at 0 and must equal the change in drift, not the drift itself: from -76 to -80 the
    // group moves by -4.
    EXPECT_EQ(p.x, c.deriva - c.inicio.deriva) << "the group moves with the drift";
  }
}

TEST(MinigamesHelicopteroReglas, TheFastEngineLoopRisesInTwentyFramesAndFallsInTen) {
  // The volume runs from 0 to 1. Both loops end only if the function really reaches those values,
  // so it must not stop just short of them through rounding.
  double v = 0;
  int subida = 0;
  while (v < 1) v = fVolumenRapido(v, true), ++subida;
  EXPECT_EQ(subida, 20);
  int bajada = 0;
  while (v > 0) v = fVolumenRapido(v, false), ++bajada;
  EXPECT_EQ(bajada, 10);
  // At either end the value must hold: the loops call the function until the end is reached, and
  // further calls may not push the volume outside 0 to 1.
  EXPECT_EQ(fVolumenRapido(0, false), 0);
  EXPECT_EQ(fVolumenRapido(1, true), 1);
}

TEST(MinigamesHelicopteroReglas, ACrashedPieceFallsByADoublingStepOntoTheWaterLine) {
  struct Caso {
    const char* why;
    double y, paso;
    std::vector<double> alturas;
    double pasoFinal;
  };
  // From 400 the steps 1, 2, 4, 8, 16 and 32 lead to 463. The next, 64, would give 527, past the
  // line, so the piece is put on 490 and the step stays at 64, not doubled.
  const Caso casos[] = {
      {"from 1, doubling after each move, landing on 490 the frame it would pass",
       400,
       1,
       {401, 403, 407, 415, 431, 463, 490},
       64},
      {"already at the line: on it in the first frame", 495, 1, {490}, 1},
      {"a step left large by an earlier fall: on the line at once", 300, 512, {490}, 512},
      {"exactly reaching the line is a move, landing comes the frame after", 482, 8, {490, 490}, 16},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.why);
    // fPasoCaida doubles paso in place, so the fall works on copies and the final step can be
    // checked afterwards.
    double y = c.y, paso = c.paso;
    std::vector<double> alturas;
    // Goes round once more after the frame that touches the line exactly: 482 + 8 = 490 is not
    // past it, so agua becomes true only on the following call.
    for (bool agua = false; !agua;) {
      const auto p = fPasoCaida(y, paso);
      y = p.y;
      agua = p.agua;
      alturas.push_back(y);
    }
    EXPECT_EQ(alturas, c.alturas);
    EXPECT_EQ(paso, c.pasoFinal);
  }
}

// --- the scene ------------------------------------------------------------------------------------

/// The position of a node among the stage's children (from 1); 0 when it is not there.
int fCapa(const platform::NodePtr& n) {
  // Children are drawn in list order, so a higher number lies on top. Because an absent node gives
  // 0, which is below every real layer, callers check for more than 0 where that could hide a
  // mistake.
  const auto& hijos = core::plataforma().stage()->children();
  const auto it = std::find(hijos.begin(), hijos.end(), n);
  return it == hijos.end() ? 0 : static_cast<int>(it - hijos.begin()) + 1;
}

TEST(MinigamesHelicoptero, TheMatchHoldsTheHelicopterThatNoCardKeyBuilds) {
  Vuelo v;
  ASSERT_TRUE(v.partida);
  ASSERT_TRUE(v.heli);
  EXPECT_EQ(v.cuantas("[+] fCargarMiniJuego: NO [ \"helicoptero\" no es un minijuego ]"), 1)
      << "the match object builds only the runner and the rocket";
  EXPECT_TRUE(v.heli->construido);
  EXPECT_EQ(v.cuantas("[!] Comienza la partida !!!"), 1);
  EXPECT_EQ(v.heli->ui->links.titulo_nivel->text(), "NIVEL 8");
  EXPECT_EQ(core::G().velocidadSuelo, 10);
  EXPECT_EQ(v.heli->curso.scrolls->lista.size(), 4u);
  // The list holds positions among the obstacles, counted from 1.
  EXPECT_EQ(v.heli->curso.check, std::vector<int>{1}) << "ordered by x: the start post comes first";
  EXPECT_FALSE(core::G().run);

  const minigames::HeroeHelicoptero& b = v.heli->bruvelo;
  EXPECT_EQ(b.grupo->numChildren(), 4);
  EXPECT_EQ(b.fHitbox(), b.hitbox);
  EXPECT_EQ(b.grupo->x, 265);
  // The return position is 20 px to the left of the starting one; the group takes it at a respawn,
  // as the crash test checks.
  EXPECT_EQ(b.xSecur, 245);
  // Half the group's height is taken off so that it is centred on y 320, whatever the size of its
  // pictures.
  EXPECT_EQ(b.grupo->y, 320 - b.grupo->height() / 2);
  EXPECT_EQ(b.ySecur, b.grupo->y);

  // The build's layering pass: layer 0 under the helicopter, the newspaper frame, the start post
  // (layer 5) and the interface over it.
  int nube = 0, poste = 0;
  for (const auto& o : v.heli->curso.obstaculos.lista) {
    // The first cloud found is enough, since layer 0 is raised as a whole under the helicopter.
    if (o.exist == Existencia::EnPantalla && o.z == 0 && !nube) nube = fCapa(o.vista->grupo);
    if (o.tipo == "inicio") poste = fCapa(o.vista->grupo);
  }
  // Needed before the comparisons: a cloud that was not found would be 0 and pass as lying under
  // the helicopter.
  ASSERT_GT(nube, 0);
  EXPECT_LT(nube, fCapa(b.grupo));
  EXPECT_LT(fCapa(b.grupo), fCapa(v.heli->curso.fondoPeriodico));
  EXPECT_LT(fCapa(v.heli->curso.fondoPeriodico), poste);
  EXPECT_LT(poste, fCapa(v.heli->ui->ui));
}

TEST(MinigamesHelicoptero, ARowWithoutAHeroPositionBuildsNothingAndTheCardsComeBack) {
  Vuelo v;
  // Counted before the second helicopter is asked for, so that an unchanged number afterwards
  // proves that it added no frame handler.
  const std::size_t manejadores = v.juego.engine().frameHandlerCount();
  const auto otra = core::pantallas().cHelicoptero_2(2, 8, 2);
  const auto h = std::dynamic_pointer_cast<minigames::cHelicoptero_2>(otra);
  // The object itself still exists when its row cannot be built; construido tells the two outcomes
  // apart.
  ASSERT_TRUE(h);
  EXPECT_FALSE(h->construido);
  EXPECT_EQ(v.cuantas("[+] cHelicoptero_2.new: NO [ Fila 2 Sin Construir ]"), 1);
  EXPECT_EQ(v.juego.engine().frameHandlerCount(), manejadores) << "nothing of it runs";
  v.step();
  EXPECT_TRUE(v.juego.menu<menus::cMenu_2>());
}

TEST(MinigamesHelicoptero, AFingerClimbsOnlyOnceTheStartPostIsBehind) {
  Vuelo v;
  v.fCerrarIntro();
  ASSERT_TRUE(core::G().run);
  minigames::HeroeHelicoptero& b = v.heli->bruvelo;
  const double y0 = b.grupo->y;
  // The finger goes down while the helicopter still hangs. It must not be remembered as a climb
  // once flight begins, which is why subiendo is checked too.
  v.fDedo(true);
  v.step(10);
  EXPECT_EQ(b.grupo->y, y0) << "it hangs at its height, the touch does nothing";
  EXPECT_EQ(b.grupo->x, 265);
  EXPECT_FALSE(v.heli->vuelo.subiendo);
  v.fDedo(false);
  ASSERT_GT(v.fHastaVolar(), 0);
  // From a speed of 0 the first free frame sinks by 2 and drifts back by 2, from 265 to 263. The
  // heights that follow build on this speed.
  EXPECT_EQ(b.grupo->y, y0 + 2) << "its first free frame: it sinks";
  EXPECT_EQ(b.grupo->x, 263);

  // A finger held down: the speed turns round by 2 a frame, the body sinks 3 a frame below the
  // rotor to 15, and the nose comes level once it hangs lowest; the hitbox stays level throughout.
  v.fDedo(true);
  std::vector<double> alturas, bajadas;
  for (int f = 0; f < 7; ++f) {
    v.step();
    alturas.push_back(b.grupo->y - y0);
    bajadas.push_back(b.cuerpo->y - b.cuerpoBase.y);
    // The group tilts with the flight and the hitbox turns the opposite way by as much, which
    // keeps the collision box level on screen.
    EXPECT_EQ(b.hitbox->rotation, -b.grupo->rotation);
    // The hitbox rests at y -70, so adding 70 gives its drop; the pilot must go down by exactly as
    // much as it does.
    EXPECT_EQ(b.piloto->y - b.pilotoBase.y, b.hitbox->y + 70);
  }
  // The group is at +2 with a speed of 2. The climb takes 2 off the speed each frame, so the moves
  // are 0, -2, -4, -6, -8, -10 and -12, giving 2, 0, -4, -10, -18, -28 and -40.
  EXPECT_EQ(alturas, (std::vector<double>{2, 0, -4, -10, -18, -28, -40}));
  EXPECT_EQ(bajadas, (std::vector<double>{3, 6, 9, 12, 15, 15, 15}));
  EXPECT_NEAR(b.rotor->x - b.rotorBase.x, 0.5, 1e-9);
  EXPECT_EQ(b.grupo->rotation, 0);
  // The climb gives back 2 px a frame up to the starting place and no further: 263 goes to 265 on
  // the first frame and stays there.
  EXPECT_EQ(b.grupo->x, 265) << "it comes forward again";

  // Up to the ceiling: the climb ends by itself with the finger still down.
  ASSERT_GT(v.fHasta([&] { return !v.heli->vuelo.subiendo; }, 100), 0);
  EXPECT_LT(b.grupo->y, 100);
  v.fDedo(false);
  v.step();
  // The speed is still upwards just after the climb ends, so the helicopter is above the ceiling
  // when this second touch arrives.
  v.fDedo(true);
  v.step();
  EXPECT_FALSE(v.heli->vuelo.subiendo) << "a touch above the ceiling does not climb";
  v.fDedo(false);
  v.step();
}

TEST(MinigamesHelicoptero, TheGaugeAbsorbsThreeDucksAndTheFourthCostsALife) {
  Vuelo v;
  v.fCerrarIntro();
  ASSERT_GT(v.fHastaVolar(), 0);
  minigames::HeroeHelicoptero& b = v.heli->bruvelo;
  const std::string golpe = "[+] Colision Voladora: OK [ Colision Mascaras ]";
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    // The result is the duck's position in the obstacle list, with 0 for none, so it doubles as a
    // check that a duck came.
    ASSERT_GT(v.fPatoEncima(), 0);
    v.fPilotar(1);
    EXPECT_EQ(v.cuantas(golpe), n);
    // The gauge is read as what has been taken from it: 0 is full and each duck takes 20, so three
    // leave -60.
    EXPECT_EQ(v.fGasolina(), -20 * n);
    EXPECT_TRUE(b.jostiaHelicoptero);
    EXPECT_EQ(b.piloto->sequence(), "bruvelo_jostion");
    // An absorbed duck sets jostiaHelicoptero alone. jostiandose stays 0 because it stands for the
    // crash, which costs a life.
    EXPECT_EQ(b.jostiandose, 0);
    // Longer than the stagger, so the next duck finds the pilot back in his normal sequence.
    v.fPilotar(40);
    EXPECT_FALSE(b.jostiaHelicoptero) << "the stagger is over";
    EXPECT_EQ(b.piloto->sequence(), "bruvelo");
  }
  EXPECT_EQ(core::G().vidas, 6);
  EXPECT_EQ(v.heli->ui->links.vidas_texto->text(), "06");

  ASSERT_GT(v.fPatoEncima(), 0);
  v.fPilotar(1);
  EXPECT_EQ(v.cuantas(golpe), 4);
  // The fourth duck takes the gauge from -60 to -80, and this is the one that costs a life.
  EXPECT_EQ(v.fGasolina(), -80);
  EXPECT_EQ(core::G().vidas, 5);
  // The count of lives is held in three places, the globals, the flight and the text on screen,
  // and they have to change in the same frame.
  EXPECT_EQ(v.heli->vidas, 5);
  EXPECT_EQ(v.heli->ui->links.vidas_texto->text(), "05");
  EXPECT_EQ(b.jostiandose, 1);
  EXPECT_TRUE(v.heli->flash) << "a crash";
  v.step();
  EXPECT_EQ(core::G().velocidadSuelo, 0) << "the planes stopped at once";

  ASSERT_GT(v.fHasta([&] { return v.cuantas("    - Again!: OK [ Comienzo Check-Point ]") == 1; }, 600), 0);
  EXPECT_EQ(v.fGasolina(), 0) << "full again at the respawn";
}

/// The frames (after the hit's) at which the crash's moments come, and the pilot's fall.
struct Cronologia {
  std::map<std::string, int> momentos;
  std::vector<double> caidaPiloto;
};

/// Crashes the helicopter on its next duck and follows the crash until the world rewinds.
Cronologia fChoque(Vuelo& v) {
  minigames::cHelicoptero_2& h = *v.heli;
  minigames::HeroeHelicoptero& b = h.bruvelo;
  // Passes the difference to -60, whatever has been spent already: from 0 it asks for -60, from
  // -20 for -40. The next duck then brings -80 and the crash.
  h.ui->fActualizarGasolina(-60 - v.fGasolina(), false);  // one duck left in the gauge
  Cronologia c;
  const auto marca = [&](const std::string& m, int f) {
    // Keeps the first frame at which a moment is seen; the conditions below stay true for many
    // frames.
    if (!c.momentos.count(m)) c.momentos[m] = f;
  };
  const int pato = v.fPatoEncima();
  // A non-fatal check, because GoogleTest's ASSERT macros need a function that returns void. The
  // position is therefore tested again before it is used.
  EXPECT_GT(pato, 0);
  // The frame of the hit, which counts as frame 0 of the timeline; the loop's first step is frame
  // 1.
  v.step();
  EXPECT_EQ(b.jostiandose, 1);
  // The duck goes out of the way: it would come round again after the rewind.
  if (pato) h.curso.obstaculos.en(pato).y = h.curso.obstaculosBD.en(pato).y = -1000;
  // The scene keeps its splashes in a single slot. These handles remember which sprite was the
  // pilot's and which the rotor's after the slot has changed hands.
  platform::SpritePtr salpicaduraPiloto, salpicaduraRotor;
  // Stops at the rewind, or after 400 frames if the crash gets stuck; the missing moments then
  // fail in the caller.
  for (int f = 1; f <= 400 && b.vueltaAtras != VueltaAtras::Rebobinando; ++f) {
    v.step();
    if (h.flashSprite && h.flashSprite->sequence() == "explosion_grande") marca("explosion grande", f);
    if (h.flash && h.flash->alpha < 1) marca("el flash se funde", f);
    if (!h.flashSprite) marca("sin explosion", f);
    if (!h.flash) marca("sin flash", f);
    if (h.flash) {
      EXPECT_TRUE(fCapa(b.grupo) < fCapa(h.flash) && fCapa(h.flash) < fCapa(h.curso.fondoPeriodico))
          << "the flash lies over the helicopter, under the newspaper frame";
    }
    if (b.rotor->sequence() == "helicoptero_roto1" && !b.cuerpo->isVisible) marca("roto", f);
    if (h.salpicadura && h.salpicadura->sequence() == "humo" && h.salpicadura->isPlaying()) marca("humo", f);
    // The falling sequence is set on the pilot well before he lets go, so the name alone is not
    // enough: it must be playing, with the pilot turned to 20.
    if (b.piloto->isPlaying() && b.piloto->sequence() == "bruvelo_caida" && b.piloto->rotation == 20)
      marca("suelta", f);
    // Height on the stage, group plus pilot. This stands after the mark for letting go and before
    // the splash is noted, so the list includes both the release frame and the landing frame.
    if (c.momentos.count("suelta") && !salpicaduraPiloto) c.caidaPiloto.push_back(b.grupo->y + b.piloto->y);
    if (!salpicaduraPiloto && h.salpicadura && h.salpicadura->sequence() == "salpicadura") {
      salpicaduraPiloto = h.salpicadura;
      marca("salpicadura piloto", f);
    }
    if (b.rotor->sequence() == "helicoptero_roto2") marca("roto2", f);
    // Only meaningful after "roto2": from then on the rotor waits 40 below its base, and leaving
    // that height is the start of its fall.
    if (c.momentos.count("roto2") && b.rotor->y != b.rotorBase.y + 40) marca("cae el rotor", f);
    // A sprite in the slot that is not the pilot's splash must be the rotor's. Comparing sprites
    // tells them apart, since the two may use the same sequence.
    if (salpicaduraPiloto && h.salpicadura && h.salpicadura != salpicaduraPiloto && !salpicaduraRotor) {
      salpicaduraRotor = h.salpicadura;
      marca("salpicadura rotor", f);
    }
    // The pilot's splash ends while the rotor's may still be playing. Its end may clear the slot
    // only if the slot still holds it, or the newer splash would be lost to the layering pass.
    if (salpicaduraPiloto && salpicaduraPiloto->isRemoved() && !c.momentos.count("fin salpicadura piloto")) {
      marca("fin salpicadura piloto", f);
      if (salpicaduraRotor && !salpicaduraRotor->isRemoved()) {
        EXPECT_EQ(h.salpicadura, salpicaduraRotor)
            << "the older splash's end leaves the newer one in the slot";
        EXPECT_GT(fCapa(salpicaduraRotor), fCapa(b.grupo)) << "and the layering pass raises it";
      }
    }
    // On the frame the crash ends, the slot must be empty, the rotor's splash gone and the rewind
    // sound already playing.
    if (b.jostiandose == 0 && !c.momentos.count("fin")) {
      marca("fin", f);
      EXPECT_FALSE(h.salpicadura);
      EXPECT_TRUE(salpicaduraRotor && salpicaduraRotor->isRemoved());
      EXPECT_TRUE(core::plataforma().audio().isPlaying(core::G().sonidosRef->sonidos->rebobionado))
          << "the rewind loop sounds";
    }
    // Esperando comes twice in a return: here before the world rewinds, and again after the
    // respawn. This marks the first one.
    if (b.vueltaAtras == VueltaAtras::Esperando) marca("espera", f);
  }
  return c;
}

TEST(MinigamesHelicoptero, ACrashFollowsItsTimelineAndASecondOneTheSame) {
  Vuelo v;
  v.fCerrarIntro();
  ASSERT_GT(v.fHastaVolar(), 0);
  ASSERT_EQ(v.heli->curso.checks, 0) << "the start post has not scrolled out yet";
  const Cronologia primera = fChoque(v);
  const auto& m = primera.momentos;
  // The first stage: opaque for 10 frames, the big explosion on the 4th. The second: the explosion
  // goes on its 7th frame and the white on its 20th, the wreck on its 1st, the smoke on its 50th and
  // the pilot lets go on its 100th.
  EXPECT_EQ(m.at("explosion grande"), 4);
  // The second stage starts after the 10 frames of the first, so its nth frame is 10 + n here: 1
  // is 11, 7 is 17, 20 is 30, 50 is 60 and 100 is 110.
  EXPECT_EQ(m.at("el flash se funde"), 11);
  EXPECT_EQ(m.at("roto"), 11);
  EXPECT_EQ(m.at("sin explosion"), 17);
  EXPECT_EQ(m.at("sin flash"), 30);
  EXPECT_EQ(m.at("humo"), 60);
  EXPECT_EQ(m.at("suelta"), 110);
  // He falls by 1, 2, 4, ... until he would pass the water line, and lands on it.
  const auto& caida = primera.caidaPiloto;
  ASSERT_GE(caida.size(), 2u);
  EXPECT_EQ(caida.back(), 490);
  // The last difference is left out because landing cuts that step short at 490. The others must
  // be 1, 2, 4 and so on.
  for (std::size_t i = 1; i + 1 < caida.size(); ++i) EXPECT_EQ(caida[i] - caida[i - 1], 1 << (i - 1));
  const int salpica = m.at("salpicadura piloto");
  // The list has one height for each frame from the release to the splash, both included, so the
  // two are size - 1 frames apart.
  EXPECT_EQ(salpica, m.at("suelta") + static_cast<int>(caida.size()) - 1);
  EXPECT_EQ(m.at("roto2"), salpica + 4);
  EXPECT_EQ(m.at("cae el rotor"), salpica + 6);
  EXPECT_GE(m.at("salpicadura rotor"), m.at("cae el rotor"));
  // Pilot and rotor share the falling step. Already large when the rotor starts, it takes it to
  // the water in that frame or the next, without a new slow start.
  EXPECT_LE(m.at("salpicadura rotor"), m.at("cae el rotor") + 1) << "the step the pilot left is large";
  EXPECT_LT(m.at("fin salpicadura piloto"), m.at("fin"));
  EXPECT_GT(m.at("espera"), m.at("fin"));
  EXPECT_EQ(v.heli->curso.checks, 0);
  EXPECT_EQ(v.cuantas("    - CheckPoint = 1 [ Punto Retorno Alcanzado ]"), 0) << "no post has scrolled out";

  // The rewind returns to the start post, the only post behind, and the helicopter respawns whole.
  minigames::HeroeHelicoptero& b = v.heli->bruvelo;
  ASSERT_GT(v.fHasta([&] { return b.vueltaAtras == VueltaAtras::Esperando; }, 300), 0);
  EXPECT_EQ(v.cuantas("    - Again!: OK [ Comienzo Check-Point ]"), 1);
  // The last stretch of a rewind, less than one rewind step (twice 30 px), is not travelled.
  const gameplay::Obstaculo& inicio = v.heli->curso.obstaculos.en(1);
  EXPECT_EQ(inicio.tipo, "inicio");
  EXPECT_LE(inicio.x, 275) << "the start post back by the helicopter + 30";
  // The rewind stops when one more step of 60 px would go too far, so the post ends up between 215
  // and 275, where 275 is the return position 245 plus 30.
  EXPECT_GT(inicio.x, 275 - 60);
  EXPECT_FALSE(b.poderVolar) << "it hangs until the post is behind again";
  EXPECT_EQ(b.grupo->x, 245);
  EXPECT_EQ(b.hitbox->x, -20);
  EXPECT_EQ(b.hitbox->y, -70);
  // The pieces that fell separately must be back at their base places, or the next flight would
  // start with a wreck.
  EXPECT_EQ(b.rotor->x, b.rotorBase.x);
  EXPECT_EQ(b.piloto->y, b.pilotoBase.y);
  EXPECT_EQ(v.fGasolina(), 0);
  EXPECT_FALSE(core::plataforma().audio().isPlaying(core::G().sonidosRef->sonidos->rebobionado));
  // The wait has to take between 26 and 40 frames; a shorter one would mean that play resumed
  // early.
  ASSERT_GT(v.fHasta([&] { return b.vueltaAtras == VueltaAtras::Jugando; }, 40), 25) << "the 1000 ms wait";
  EXPECT_TRUE(b.rotor->isVisible && b.piloto->isVisible && b.cuerpo->isVisible);
  EXPECT_EQ(b.piloto->rotation, -5);
  EXPECT_EQ(v.heli->curso.cartel->lista.back()->params.texto, "NO DEJES DE VOLAR!");
  EXPECT_TRUE(b.poderSaltar);

  ASSERT_GT(v.fHastaVolar(), 0);
  // Compares the frame of every moment, which shows that nothing left by the first crash, such as
  // the large falling step, changes the second. The heights of the fall are not compared.
  EXPECT_EQ(fChoque(v).momentos, primera.momentos) << "a second crash behaves exactly like the first";
  EXPECT_EQ(core::G().vidas, 4);
}

TEST(MinigamesHelicoptero, TheRewindLoopComesBackAfterAPauseOnlyIfItWasSounding) {
  Vuelo v;
  v.fCerrarIntro();
  ASSERT_GT(v.fHastaVolar(), 0);
  minigames::HeroeHelicoptero& b = v.heli->bruvelo;
  const platform::Audio& audio = core::plataforma().audio();
  const auto suena = [&] { return audio.isPlaying(core::G().sonidosRef->sonidos->rebobionado); };
  // From a full gauge this leaves room for exactly one more duck, which empties it.
  v.heli->ui->fActualizarGasolina(-60, false);
  ASSERT_GT(v.fPatoEncima(), 0);
  ASSERT_GT(v.fHasta([&] { return b.vueltaAtras == VueltaAtras::Rebobinando; }, 400), 0);
  v.step(3);
  ASSERT_TRUE(suena());
  ASSERT_TRUE(b.grupo->isVisible) << "after a crash the helicopter stays in view while the world rewinds";

  v.fPausar();
  EXPECT_FALSE(suena()) << "the pause edge";
  // true goes on with the game; with false the same button leaves it for the main menu, as the
  // test without sprites does.
  v.fBotonPausa(true);
  v.step();
  EXPECT_TRUE(suena()) << "the resume edge brings back the loop it paused";

  ASSERT_GT(v.fHasta([&] { return b.vueltaAtras == VueltaAtras::Esperando; }, 300), 0);
  EXPECT_FALSE(suena()) << "the respawn stops it";
  // The respawn has already stopped the loop, so this pause finds nothing sounding. The resume
  // must go by what the pause found and not by being inside a return.
  v.fPausar();
  v.fBotonPausa(true);
  v.step();
  EXPECT_FALSE(suena()) << "a pause in the respawn wait does not start it";
  ASSERT_GT(v.fHasta([&] { return b.vueltaAtras == VueltaAtras::Jugando; }, 40), 0);
  EXPECT_FALSE(suena());
}

TEST(MinigamesHelicoptero, ACrashInsideTheStaggerKeepsItsFallingPose) {
  Vuelo v;
  v.fCerrarIntro();
  ASSERT_GT(v.fHastaVolar(), 0);
  minigames::HeroeHelicoptero& b = v.heli->bruvelo;
  // Leaves room for two ducks: the first takes the gauge to -60 and is absorbed, the second to -80
  // and crashes the helicopter.
  v.heli->ui->fActualizarGasolina(-40, false);
  ASSERT_GT(v.fPatoEncima(), 0);
  v.fPilotar(1);
  ASSERT_TRUE(b.jostiaHelicoptero) << "absorbed";
  // With the frame of the hit this makes five, so the second duck arrives while the stagger still
  // has changes of sequence ahead of it.
  v.fPilotar(4);
  ASSERT_GT(v.fPatoEncima(), 0);
  v.step();
  ASSERT_EQ(b.jostiandose, 1) << "the gauge is empty: a crash, five frames into the stagger";
  v.step();
  EXPECT_FALSE(b.jostiaHelicoptero) << "the stagger ends with the crash";
  // A stagger still running would put the pilot back into another sequence at those frames and
  // spoil the pose the crash has prepared.
  v.step(40);  // past the stagger's 20th and 30th frames and the crash's first stage
  EXPECT_EQ(b.piloto->sequence(), "bruvelo_caida");
  EXPECT_FALSE(b.piloto->isPlaying()) << "prepared, not yet falling";
  EXPECT_FALSE(b.cuerpo->isVisible);
  ASSERT_GT(v.fHasta([&] { return b.piloto->isPlaying(); }, 120), 0);
  EXPECT_EQ(b.piloto->sequence(), "bruvelo_caida");
}

TEST(MinigamesHelicoptero, APauseHoldsTheObstaclesSpritesAndTheResumePlaysThemAgain) {
  Vuelo v;
  v.fCerrarIntro();
  ASSERT_GT(v.fHastaVolar(), 0);
  // Enough flight for animated obstacles to come on screen.
  v.fPilotar(90);
  std::vector<platform::SpritePtr> animados;
  for (const auto& o : v.heli->curso.obstaculos.lista)
    if (o.exist != Existencia::Fuera && o.vista && o.vista->sprite && o.vista->sprite->isPlaying())
      animados.push_back(o.vista->sprite);
  // Without at least one sprite the loops below would check nothing and pass.
  ASSERT_FALSE(animados.empty()) << "coins and ducks turn on screen";

  v.fPausar();
  std::vector<int> cuadros;
  // Read after the pause has taken effect, so that the 30 frames that follow are compared with the
  // picture held.
  for (const auto& s : animados) cuadros.push_back(s->currentFrame());
  v.step(30);
  for (std::size_t i = 0; i < animados.size(); ++i) {
    SCOPED_TRACE(animados[i]->sequence());
    EXPECT_FALSE(animados[i]->isPlaying()) << "the pause edge pauses it";
    EXPECT_EQ(animados[i]->currentFrame(), cuadros[i]) << "it holds its picture under the pause menu";
  }

  v.fBotonPausa(true);
  v.step();
  for (const auto& s : animados) {
    SCOPED_TRACE(s->sequence());
    EXPECT_TRUE(s->isPlaying()) << "the first running frame plays it again";
  }
}

TEST(MinigamesHelicoptero, TheLayeringPassPutsTheParticlesUnderTheNewspaperFrame) {
  struct Caso {
    const char* why;
    double combustible;  ///< taken from the gauge before the duck comes
    bool choque;         ///< the duck empties it: a crash, with its white flash
  };
  // The amount decides the outcome: 0 leaves a full gauge, which the duck takes to -20, while -60
  // ends at -80 and brings the crash with its flash.
  constexpr Caso kCasos[] = {
      {"the feathers of a duck the gauge absorbs", 0, false},
      {"the stars of a crash, over its white flash", -60, true},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.why);
    Vuelo v;
    v.fCerrarIntro();
    ASSERT_GT(v.fHastaVolar(), 0);
    minigames::cHelicoptero_2& h = *v.heli;
    h.ui->fActualizarGasolina(c.combustible, false);
    ASSERT_GT(v.fPatoEncima(), 0);
    // Particles start a few frames after the duck is met, so the checks wait for the first burst
    // to be in the list.
    ASSERT_GT(v.fHasta([&] { return !h.curso.particulas->lista.empty(); }, 10), 0) << "the burst";
    // Confirms that the case produced the outcome it is about before any layer is compared.
    ASSERT_EQ(static_cast<bool>(h.flash), c.choque);
    for (int f = 1; f <= 5; ++f) {  // the burst's frame and four more: the pass runs every frame
      SCOPED_TRACE("frame " + std::to_string(f));
      const int particulas = fCapa(h.curso.particulas->explosiones);
      // A missing particle group would give 0 and pass the check against the newspaper frame.
      ASSERT_GT(particulas, 0);
      EXPECT_LT(fCapa(h.bruvelo.grupo), particulas);
      if (c.choque) {
        EXPECT_LT(fCapa(h.flash), particulas) << "the flash lies just under the particles";
      }
      EXPECT_LT(particulas, fCapa(h.curso.fondoPeriodico)) << "the newspaper frame covers the particles";
      EXPECT_LT(fCapa(h.curso.fondoPeriodico), fCapa(h.ui->ui));
      v.step();
    }
  }
}

/// Presses the button of whatever panel ended the match (the results' or the game over's).
void fPulsarFinal(Vuelo& v) {
  // The results carry their own popup; without them the panel is the flight's. One of the two must
  // exist, so a match left from the pause menu must not come here.
  if (v.heli->resultados)
    v.fPulsarPanel(v.heli->resultados->popup, 900);
  else
    v.fPulsarPanel(v.heli->popup, 200);
}

/// The frames until the next screen is in `menu`, or -1.
int fHastaPantalla(Vuelo& v) {
  return v.fHasta([] { return static_cast<bool>(core::G().menu); }, 60);
}

bool fSuenaWawawa() {
  const platform::Audio& audio = core::plataforma().audio();
  // Audio channels are numbered from 1 to kChannels.
  for (int n = 1; n <= platform::Audio::kChannels; ++n)
    if (audio.inspect(n).busy && audio.inspect(n).sound.find("wawawa") != std::string::npos) return true;
  return false;
}

TEST(MinigamesHelicoptero, EachEndingLeadsToItsPanelAndItsNextScreen) {
  using gameplay::Motivo;
  struct Caso {
    const char* why;
    Motivo motivo;
    bool resultados, gameOver;
    // A null pointer means that no card line is looked for, as the main menu follows.
    const char* nivel;  ///< the results' card line, or nothing
    bool tarjetas;      ///< the level cards follow (else the main menu)
  };
  const Caso casos[] = {
      {"no reason: the results as not passed, then the cards on this card", Motivo::Ninguno, true, false,
       "nivel: 8", true},
      {"no lives left: game over, then the main menu", Motivo::NoPasado, false, true, nullptr, false},
      {"leaving: straight to the main menu", Motivo::Verdadero, false, false, nullptr, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.why);
    Vuelo v;
    v.fCerrarIntro();
    v.fPilotar(60);
    const double velocidad = core::G().velocidadSuelo.value_or(0);
    // Ends the match directly with the case's reason, without flying to the finish or losing
    // lives.
    v.partida->fDestructorClase(c.motivo);
    EXPECT_TRUE(v.heli->terminado);
    EXPECT_EQ(static_cast<bool>(v.heli->resultados), c.resultados);
    EXPECT_EQ(static_cast<bool>(v.heli->popup), c.gameOver);
    EXPECT_FALSE(fSuenaWawawa()) << "no failure sound";
    if (c.resultados) {
      EXPECT_TRUE(core::plataforma().audio().isPlaying(v.heli->bruvelo.ost)) << "the ambience plays on";
      v.step(5);
      EXPECT_EQ(core::G().velocidadSuelo, velocidad) << "the planes move on behind the results";
    }
    // A second ending must be refused and logged once; otherwise the panel would open twice and
    // the next screen would be loaded twice.
    v.partida->fDestructorClase(c.motivo);
    EXPECT_EQ(v.cuantas("[-] fDestructorClase: NO [ Partida Ya Terminada ]"), 1) << "one ending";
    // Leaving opens no panel and goes on by itself; the other two endings wait for their button.
    if (c.resultados || c.gameOver) fPulsarFinal(v);
    ASSERT_GT(v.fHasta([] { return static_cast<bool>(core::G().menu); }, 1200), 30) << "under the cover";
    EXPECT_EQ(v.cuantas("[!] Fin de la partida !!!"), 1);
    if (c.nivel) {
      EXPECT_EQ(v.cuantas(c.nivel), 1);
    }
    EXPECT_EQ(static_cast<bool>(v.juego.menu<menus::cMenu_2>()), c.tarjetas);
    EXPECT_EQ(static_cast<bool>(v.juego.menu<menus::cMenu>()), !c.tarjetas);
    EXPECT_FALSE(core::G().partida);
    EXPECT_FALSE((*core::G().sprites->sprites)["helicoptero"]) << "the sheets are unloaded";
  }
}

TEST(MinigamesHelicoptero, TheFinishLeadsToTheResultsAndTheNextCard) {
  Vuelo v;
  v.fCerrarIntro();
  // With no ducks the gauge stays full, so the flight reaches the finish without a crash.
  v.fSinPatos();
  int f = 0;
  // The finish is recognised by its log line; the limit of 2500 frames turns a flight that does
  // not get there into a failure.
  while (f < 2500 && v.cuantas("[+] Nivel superado: OK [ Alcazando CheckPoint Final ]") == 0) {
    v.fPilotar(1);
    ++f;
  }
  ASSERT_LT(f, 2500);
  EXPECT_TRUE(v.heli->bruvelo.final);
  const double x = v.heli->bruvelo.grupo->x;
  v.fPilotar(2);
  // Two frames at 13 px make the 26.
  EXPECT_EQ(v.heli->bruvelo.grupo->x, x + 26) << "it flies off at 13 px a frame";
  EXPECT_FALSE(v.heli->bruvelo.poderVolar);
  ASSERT_GT(v.fHasta([&] { return static_cast<bool>(v.heli->resultados); }, 120), 80) << "3000 ms";
  EXPECT_EQ(v.heli->resultados->pasado, true);
  const double parado = v.heli->bruvelo.grupo->x;
  v.step(3);
  EXPECT_EQ(v.heli->bruvelo.grupo->x, parado) << "it stops when the results open";
  fPulsarFinal(v);
  ASSERT_GT(fHastaPantalla(v), 30);
  // Passing card 8 hands over card 9, while the ending without a reason stays on 8.
  EXPECT_EQ(v.cuantas("nivel: 9"), 1);
  EXPECT_TRUE(v.juego.menu<menus::cMenu_2>());
}

TEST(MinigamesHelicoptero, TheLastLifeLostInTheSeaEndsInGameOverAndTheMainMenu) {
  Vuelo v("dificil");
  v.fCerrarIntro();
  // With the ducks gone, the sea is what takes the lives here.
  v.fSinPatos();
  const int f = v.fHasta([&] { return static_cast<bool>(v.heli->popup); }, 1500);
  ASSERT_GT(f, 0) << "three falls into the sea, nobody at the controls";
  EXPECT_EQ(v.cuantas("[+] Bruvelo palmo: OK [ Vidas Gastadas ]"), 1);
  // Three lives on this difficulty: the first two falls are followed by a respawn, the third
  // leaves 0 and goes to the game over instead.
  EXPECT_EQ(v.cuantas("    - Again!: OK [ Comienzo Check-Point ]"), 2);
  EXPECT_EQ(core::G().vidas, 0);
  EXPECT_FALSE(core::G().run);
  EXPECT_FALSE(v.heli->curso.cartel) << "the signs go with the game over";
  EXPECT_FALSE(fSuenaWawawa());
  fPulsarFinal(v);
  ASSERT_GT(fHastaPantalla(v), 30);
  EXPECT_TRUE(v.juego.menu<menus::cMenu>());
}

TEST(MinigamesHelicoptero, WithoutItsSetTheHelicopterDrawsNothingAndPlaysOn) {
  // The second argument set to false runs the flight without the hero's sprite set; the object
  // must still be built in full.
  Vuelo v("medio", false);
  ASSERT_TRUE(v.heli && v.heli->construido);
  EXPECT_EQ(v.cuantas("[+] cHelicoptero_2.new: NO [ Sin Sprites helicoptero ]"), 1);
  const minigames::HeroeHelicoptero& b = v.heli->bruvelo;
  EXPECT_FALSE(b.rotor->set());
  // The group's height normally comes from its pictures too. Here the hitbox is what remains, and
  // it is still enough to fly and collide.
  EXPECT_EQ(b.grupo->height(), 90) << "the hitbox alone";
  v.fCerrarIntro();
  ASSERT_GT(v.fHastaVolar(), 0);
  v.fPilotar(20);
  v.heli->ui->fActualizarGasolina(-60, false);
  ASSERT_GT(v.fPatoEncima(), 0);
  ASSERT_GT(v.fHasta([&] { return v.cuantas("    - Again!: OK [ Comienzo Check-Point ]") == 1; }, 600), 0)
      << "the crash runs its course";
  ASSERT_GT(v.fHastaVolar(), 0);
  // Flies on after the respawn, since restoring the pieces also has to work with no sequences to
  // play.
  v.fPilotar(30);
  v.fPausar();
  v.fBotonPausa(false);
  ASSERT_GT(fHastaPantalla(v), 30);
  EXPECT_TRUE(v.juego.menu<menus::cMenu>());
  // Checked at the very end, so that the crash, the respawn and the pause are shown not to repeat
  // the message.
  EXPECT_EQ(v.cuantas("[+] cHelicoptero_2.new: NO [ Sin Sprites helicoptero ]"), 1) << "one line";
}

TEST(MinigamesHelicoptero, AHeadlessScreenshotShowsTheFlight) {
  Vuelo v;
  v.fCerrarIntro();
  ASSERT_GT(v.fHastaVolar(), 0);
  v.fPilotar(90);
  const auto foto = dormidas_rig::fFoto(v.juego.engine(), "helicoptero");
  ASSERT_EQ(foto.width, 960);
  // A blank or single-colour picture would fail here: the scene must show more than 20 different
  // colours.
  EXPECT_GT(dormidas_rig::fColores(foto), 20u);
}

}  // namespace
