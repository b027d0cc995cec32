// The runner's mishaps, rewinds, pauses and endings on the real framework, frame by frame: the hit's
// timeline (flash, stars, smoke, the dazed poses, the 400 ms fade), the fall with its cap and, by the
// water only, its splash; one rewind per mishap, the rewind before the first checkpoint; the pause's
// edges; the teardown by its reason, its cover and its next screen; and a quit during a fade.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/cSonidos.hpp"
#include "gameplay/cPausa.hpp"
#include "gameplay/cTipos.hpp"
#include "menus/cMenu.hpp"
#include "menus/cMenu_2.hpp"
#include "minigames/ConfigNivelCorrer.hpp"
#include "minigames/ReglasCorrer.hpp"
#include "minigames/cCorrer.hpp"
#include "minigames/comun/MiniJuegoCierre.hpp"
#include "minigames/comun/MiniJuegoPiezas.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/CorredorRig.hpp"

namespace {

using corredor_rig::Carrera;
using gameplay::Existencia;
using gameplay::Motivo;
using gameplay::VueltaAtras;
using minigames::cCorrer;

/// A match of row 3 (or 1) in play, its intro closed.
struct EnJuego {
  // c has to stay declared before r: members are built in declaration order, and r binds to the
  // runner that c has just created. Closing the intro in the body lets a test start with the race
  // itself running.
  explicit EnJuego(const std::string& clave = "carcel") : c(clave), r(*c.corredor) { c.fCerrarIntro(); }
  Carrera c;
  cCorrer& r;
  const core::BancoSonidos& banco() const { return *core::G().sonidosRef->sonidos; }
  platform::Audio& audio() { return c.juego.engine().audio(); }
};

/// Steps until the hero, running without a touch, hits his first hazard; false when he never does.
bool fHastaElGolpe(EnJuego& j) {
  // The presence of flash marks the hit's own frame. A 0 from fHasta means the 1500 frames ran out
  // first, and the tests wrap this in ASSERT_TRUE because their later steps mean nothing without a
  // hit.
  return j.c.fHasta([&] { return static_cast<bool>(j.r.flash); }, 1500) > 0;
}

// --- the hit ----------------------------------------------------------------------------------------

TEST(MinijuegosPercances, TheHitFlashesKnocksTheHeroDownDazesHimTenPosesAndFadesHimOutIn400Ms) {
  EnJuego j;
  cCorrer& r = j.r;
  ASSERT_TRUE(fHastaElGolpe(j));
  // The hit's own frame: the flash, the stars, the world nudged, the enemy gone, no more touches.
  const minigames::HeroeCorredor& b = r.bruvelo;
  EXPECT_EQ(b.jostiandose, 1);
  EXPECT_EQ(r.vidas, 5);
  ASSERT_EQ(r.flash->numChildren(), 2);
  EXPECT_EQ(r.flash->child(1)->width(), 960);
  EXPECT_EQ(r.flash->child(1)->height(), 640);
  ASSERT_TRUE(r.flashSprite);
  EXPECT_EQ(r.flashSprite->sequence(), "explosion_pequeña");
  EXPECT_EQ(r.flashSprite->xScale, 2);
  ASSERT_FALSE(r.curso.particulas->lista.empty());
  EXPECT_EQ(r.curso.particulas->lista.back()->params.numParticulas, 10);
  EXPECT_EQ(std::get<std::string>(r.curso.particulas->lista.back()->params.sprite), "estrella");
  EXPECT_FALSE(r.enemigos.base.cuerpo->isVisible);
  EXPECT_FALSE(r.enemigos.base.sombra->isVisible);
  EXPECT_FALSE(r.sonando);
  for (int p = 1; p <= r.curso.obstaculos.size(); ++p)
    ASSERT_EQ(r.curso.obstaculos.en(p).x, r.curso.obstaculosBD.en(p).x - r.curso.acumMov) << p;
  const double acum = r.curso.acumMov;

  std::size_t rafagas = r.curso.particulas->lista.size();
  for (int f = 1; f <= 110; ++f) {
    j.c.step();
    SCOPED_TRACE(f);
    EXPECT_EQ(r.curso.acumMov, acum) << "the world stands still";
    if (f == 4) {
      EXPECT_EQ(r.flashSprite->sequence(), "explosion_grande");
      EXPECT_EQ(r.curso.particulas->lista.back()->params.numParticulas, 10);
      EXPECT_EQ(r.curso.particulas->lista.back()->params.indDispersion, 150);
      EXPECT_EQ(r.curso.particulas->lista.size(), rafagas + 1);
    }
    if (f == 10) {
      EXPECT_EQ(b.sprite->sequence(), "caida");
      EXPECT_EQ(b.grupo->x, b.xSecur - 40);
      EXPECT_EQ(b.grupo->y, b.ySecur + 30);
      EXPECT_EQ(r.curso.particulas->lista.back()->params.numParticulas, 5);
    }
    if (f == 16) {
      EXPECT_TRUE(r.flashSprite) << "the explosion goes on its 7th frame of fading";
    }
    if (f == 17) {
      EXPECT_FALSE(r.flashSprite);
    }
    if (f == 29) {
      EXPECT_TRUE(r.flash) << "the flash goes on its 20th";
    }
    if (f == 30) {
      EXPECT_FALSE(r.flash);
    }
    if (f >= 20 && f % 10 == 0) {
      static const char* const kPoses[] = {"1", "3", "1", "3", "1", "1", "1", "3", "1", "3"};
      EXPECT_EQ(b.sprite->sequence(), std::string("caida_pestañeo_") + kPoses[f / 10 - 2]);
    }
    rafagas = std::min(rafagas, r.curso.particulas->lista.size());
  }
  // The fade runs 400 ms: 12 frames.
  EXPECT_EQ(b.jostiandose, 1);
  const int fundido = j.c.fHasta([&] { return b.jostiandose == 0; }, 30);
  EXPECT_GE(fundido, 12);
  EXPECT_LE(fundido, 13);
  EXPECT_FALSE(b.grupo->isVisible);
  EXPECT_EQ(b.grupo->alpha, 0);
  EXPECT_EQ(b.grupo->x, b.xSecur);
  EXPECT_FALSE(b.sombra->isVisible);
  EXPECT_TRUE(j.audio().isPlaying(j.banco().rebobionado)) << "the rewind loop sounds";
}

TEST(MinijuegosPercances, OneMishapGivesOneRewindToTheLastPostAndPlayResumesAfterTheFadeIn) {
  EnJuego j;
  cCorrer& r = j.r;
  ASSERT_TRUE(fHastaElGolpe(j));
  const int golpes = j.c.cuantas("[+] Colision: OK [ Colision Mascaras ]");
  ASSERT_GT(j.c.fHasta([&] { return r.bruvelo.vueltaAtras == VueltaAtras::Rebobinando; }, 300), 0);
  EXPECT_EQ(j.c.cuantas("    - Return: .. [ Volviendo Check-Point ]"), 1);
  EXPECT_EQ(r.bruvelo.grupo->x, r.bruvelo.xSecur);
  EXPECT_EQ(r.bruvelo.grupo->y, r.bruvelo.ySecur);
  EXPECT_EQ(r.bruvelo.grupo->xScale, 1);
  EXPECT_EQ(r.bruvelo.sprite->sequence(), "carrera");
  EXPECT_EQ(r.bruvelo.sprite->currentFrame(), 15);
  ASSERT_GT(j.c.fHasta([&] { return r.bruvelo.vueltaAtras == VueltaAtras::Esperando; }, 600), 0);
  EXPECT_EQ(j.c.cuantas("    - Again!: OK [ Comienzo Check-Point ]"), 1);
  EXPECT_TRUE(r.bruvelo.grupo->isVisible);
  EXPECT_TRUE(j.audio().isPaused(j.banco().rebobionado));
  const gameplay::Obstaculo& poste =
      r.curso.obstaculos.en(r.curso.checks > 0 ? r.curso.checks : r.curso.check.front());
  // Back at the hero: within the last stretch (twice the fast ground speed) short of his x + 30.
  EXPECT_LE(poste.x, std::round(r.bruvelo.grupo->x + 30));
  EXPECT_GE(poste.x, std::round(r.bruvelo.grupo->x + 30) - 2 * 54);
  const int fundido = j.c.fHasta([&] { return r.bruvelo.vueltaAtras == VueltaAtras::Jugando; }, 60);
  EXPECT_GE(fundido, 29);
  EXPECT_LE(fundido, 31);
  EXPECT_EQ(r.bruvelo.grupo->alpha, 1);
  EXPECT_TRUE(r.enemigos.base.cuerpo->isVisible);
  EXPECT_TRUE(r.sonando);
  EXPECT_TRUE(r.bruvelo.poderSaltar);
  ASSERT_FALSE(r.curso.cartel->lista.empty());
  EXPECT_EQ(r.curso.cartel->lista.back()->params.texto, "NO DEJES DE CORRER!");
  EXPECT_TRUE(j.audio().isPlaying(j.banco().ost));
  // Running again, and no second rewind for the same mishap.
  j.c.step(20);
  EXPECT_GT(r.curso.acumMov, 0);
  EXPECT_EQ(j.c.cuantas("    - Return: .. [ Volviendo Check-Point ]"), 1);
  EXPECT_EQ(j.c.cuantas("[+] Colision: OK [ Colision Mascaras ]"), golpes);
}

TEST(MinijuegosPercances, BeforeTheFirstCheckpointTheWindowOfCollisionsRewindsToTheStartPost) {
  // Collisions start once the start post's left edge is its width + 200 px left of the hero; the post
  // becomes the return point once its right edge is 100 px off the screen: (hero x - 100) / 18 frames.
  struct Caso {
    const char* clave;
    int ventana;
  };
  for (const Caso& caso : {Caso{"correr", 16}, Caso{"carcel", 13}}) {
    SCOPED_TRACE(caso.clave);
    {
      EnJuego medida(caso.clave);
      ASSERT_GT(medida.c.fHasta([&] { return medida.r.bruvelo.poderVolar; }, 600), 0);
      EXPECT_EQ(medida.r.curso.checks, 0);
      const int ventana = medida.c.fHasta([&] { return medida.r.curso.checks != 0; }, 60);
      EXPECT_NEAR(ventana, caso.ventana, 1);
    }
    // A hit inside that window, on a match of its own.
    EnJuego j(caso.clave);
    cCorrer& r = j.r;
    ASSERT_GT(j.c.fHasta([&] { return r.bruvelo.poderVolar; }, 600), 0);
    // A hit as the collision step makes it: the planes stop at once, then the mishap.
    r.curso.scrolls->fDetenerPlanos(true);
    r.fBruveloAccion(gameplay::Accion::Colision);
    ASSERT_GT(
        j.c.fHasta(
            [&] { return r.bruvelo.vueltaAtras == VueltaAtras::Esperando && r.bruvelo.grupo->isVisible; },
            900),
        0);
    EXPECT_EQ(r.curso.checks, 0) << "no checkpoint yet";
    const int inicio = r.curso.check.front();
    ASSERT_EQ(r.curso.obstaculos.en(inicio).tipo, "inicio");
    EXPECT_GT(r.curso.obstaculos.en(inicio).exist, Existencia::Fuera);
    EXPECT_LE(r.curso.obstaculos.en(inicio).x, std::round(r.bruvelo.grupo->x + 30));
    EXPECT_GE(r.curso.obstaculos.en(inicio).x, std::round(r.bruvelo.grupo->x + 30) - 2 * 54);
  }
}

// --- the fall ---------------------------------------------------------------------------------------

// The fall as the rule plays it on each row's switches, with the hero 200 px high at y 440 and the
// world at rest but for the ground speed the cap moves on with: on every row he drops 3, 9, 27, 81 and
// 243 px and has left the screen on frame 7; where the row throws the cap its spin runs out 73 frames
// later, the cap drops 100 px a frame from 390 and the fall is over for the hero on the first frame it
// is below 390; without a cap it is over on the frame after he has left.
struct CaidaCase {
  const char* why;
  int fila;
  int transparente;    ///< the first frame the hero's alpha is 0
  int salpica;         ///< the splash's frame; 0 none
  int humo;            ///< the frame the cap's smoke leaves; 0 no cap
  int finHeroe;        ///< the frame the fall is over for the hero
  int fin;             ///< the frame the fall's handler goes
  double derivaGorra;  ///< how far the cap has moved on with the ground by then
};
constexpr CaidaCase kCaidas[] = {
    {"the waterside fades over the fall and splashes as he leaves", 1, 7, 7, 80, 81, 83, 54},
    {"the ducks' row splashes too", 2, 7, 7, 80, 81, 83, 54},
    {"the prison fades in two frames and has no splash", 3, 3, 0, 80, 81, 83, 54},
    {"the beach throws no cap: over on the frame after he has left", 4, 3, 0, 0, 8, 8, 0},
    {"the street neither", 5, 7, 0, 0, 8, 8, 0},
};

TEST(MinijuegosPercances, TheFallRuleSwallowsTheHeroAndSpinsTheCapOffByTheRowsSwitches) {
  for (const auto& k : kCaidas) {
    SCOPED_TRACE(k.why);
    const minigames::FilaCorrer* fila = minigames::fFilaCorrer(k.fila);
    ASSERT_TRUE(fila);
    minigames::reglas::Caida caida;
    minigames::reglas::Figura heroe{390, 440, 1, 1, 1, 0};
    int transparente = 0, salpica = 0, humo = 0, finHeroe = 0, fin = 0, empieza = 0;
    for (int f = 1; f <= 200 && !fin; ++f) {
      const auto p = minigames::reglas::fPasoCaida(caida, fila->caida, heroe, 200, 640, 18, !finHeroe);
      if (p.empieza) empieza = f;
      if (!transparente && heroe.alpha == 0) transparente = f;
      if (p.salpica) salpica = salpica ? -1 : f;  // once
      if (p.humo) humo = humo ? -1 : f;
      if (p.finHeroe) finHeroe = finHeroe ? -1 : f;
      if (p.fin) fin = f;
      if (caida.gorra) {
        EXPECT_GE(caida.gorra->rotation, -360) << "on frame " << f;
      }
    }
    EXPECT_EQ(empieza, 1);
    EXPECT_EQ(transparente, k.transparente);
    EXPECT_EQ(salpica, k.salpica);
    EXPECT_EQ(humo, k.humo);
    EXPECT_EQ(finHeroe, k.finHeroe);
    EXPECT_EQ(fin, k.fin);
    EXPECT_EQ(caida.gorra.has_value(), fila->caida.gorra);
    if (caida.gorra) {
      EXPECT_EQ(caida.gorra->x, 390 + k.derivaGorra);
    }
    EXPECT_EQ(heroe.x, 395) << "1 px right at each narrowing step, to 0.5 wide by the time he has left";
    EXPECT_NEAR(heroe.xScale, 0.5, 1e-9);
    EXPECT_NEAR(heroe.yScale, 1.5, 1e-9);
    EXPECT_EQ(heroe.y, 440 + 3 + 9 + 27 + 81 + 243);
  }
}

TEST(MinijuegosPercances, TheFallSwallowsTheHeroSpinsTheCapOffAndSplashesOnlyByTheWater) {
  for (const char* clave : {"correr", "carcel"}) {
    SCOPED_TRACE(clave);
    EnJuego j(clave);
    cCorrer& r = j.r;
    const bool agua = std::string(clave) == "correr";
    ASSERT_TRUE(j.c.fCaerEnAgujero());
    EXPECT_EQ(r.bruvelo.jostiandose, 1);
    EXPECT_FALSE(r.bruvelo.sprite->isPlaying());
    j.c.step();
    EXPECT_EQ(r.bruvelo.sprite->sequence(), "agujero_estirado");
    ASSERT_TRUE(r.gorra);
    EXPECT_EQ(r.gorra->sequence(), "gorra");
    EXPECT_EQ(r.gorra->rotation, -45);
    EXPECT_EQ(r.gorra->y, r.bruvelo.grupo->y - 50);
    int fuera = 0, salpicado = 0, fin = 0, sinGorra = 0;
    for (int f = 2; f <= 120 && !sinGorra; ++f) {
      j.c.step();
      if (!fuera && r.bruvelo.grupo->alpha == 0) fuera = f;
      if (!salpicado && r.salpicadura) salpicado = f;
      if (!fin && r.bruvelo.jostiandose == 0) fin = f;
      if (!r.gorra) sinGorra = f;
    }
    EXPECT_LE(fuera, agua ? 7 : 3) << (agua ? "he fades over the fall" : "two frames of 0.5");
    EXPECT_EQ(salpicado != 0, agua);
    if (agua) {
      EXPECT_LE(salpicado, 8);
    }
    EXPECT_NEAR(fin, 81, 2);
    EXPECT_EQ(sinGorra, fin + 2);
    EXPECT_FALSE(r.bruvelo.caida);
    EXPECT_FALSE(r.bruvelo.grupo->isVisible);
    EXPECT_EQ(r.bruvelo.grupo->x, r.bruvelo.xSecur);
  }
}

// --- pauses -----------------------------------------------------------------------------------------

/// What plays on its own while a match runs: the loops, the live obstacles' sprites, a sign's letters.
struct Sonando {
  EnJuego& j;
  std::vector<platform::SpritePtr> sprites;  ///< the live obstacles' that played at the pause
  std::shared_ptr<gameplay::Cartel> cartel;  ///< a long sign made just before the pause

  void fTomarObstaculos() {
    for (const auto& o : j.r.curso.obstaculos.lista)
      if (o.exist == Existencia::EnPantalla && o.vista && o.vista->sprite &&
          !gameplay::fEsAgujeroODisparador(o.tipo) && o.vista->sprite->isPlaying())
        sprites.push_back(o.vista->sprite);
  }
  bool bucle(platform::Channel c) { return j.audio().isPlaying(c); }
  bool rebobinado() { return bucle(j.banco().rebobionado); }
  /// The music, the ambience and the enemy's loop, each where the row has it, all sounding or all not.
  std::optional<bool> musica() {
    std::vector<bool> v;
    for (const platform::Channel& c : {j.banco().ost, j.banco().ost2, j.r.sonidoEnemigo})
      if (c) v.push_back(bucle(c));
    if (std::adjacent_find(v.begin(), v.end(), std::not_equal_to<>()) != v.end() || v.empty())
      return std::nullopt;
    return v.front();
  }
  /// The obstacles' sprites still on screen, all playing or all not.
  std::optional<bool> obstaculos() {
    std::optional<bool> r;
    for (const auto& s : sprites) {
      if (s->isRemoved()) continue;
      if (r && *r != s->isPlaying()) return std::nullopt;
      r = s->isPlaying();
    }
    return r;
  }
  /// Whether the sign's letters wait for a resume.
  bool cartelEnPausa() {
    return std::any_of(cartel->letras.begin(), cartel->letras.end(),
                       [](const auto& l) { return l->pausada; });
  }
};

/// A jump, `frames` frames into its arc, then the pause menu open over it; `s` takes the obstacles'
/// sprites that played before the pause.
void fPausaEnElAire(EnJuego& j, int frames, Sonando* s = nullptr) {
  ASSERT_GT(j.c.fHasta([&] { return j.r.bruvelo.pulsacion; }, 600), 0);
  j.c.fTocar();
  j.c.step(frames);
  if (s) s->fTomarObstaculos();
  j.c.fPausar();
  ASSERT_TRUE(j.r.ui->menu);
}

TEST(MinijuegosPercances, APauseInMidJumpFreezesTheArcTheWorldAndTheLoopsAndContinueResumesThem) {
  EnJuego j;
  cCorrer& r = j.r;
  Sonando s{j, {}, {}};
  fPausaEnElAire(j, 5, &s);
  EXPECT_FALSE(core::G().run);
  EXPECT_TRUE(r.pausado);
  const double y = r.bruvelo.grupo->y, acum = r.curso.acumMov, paso = r.arco.paso;
  EXPECT_TRUE(j.audio().isPaused(j.banco().ost));
  EXPECT_TRUE(j.audio().isPaused(j.banco().ost2));
  EXPECT_FALSE(r.bruvelo.sprite->isPlaying());
  for (const auto& o : r.curso.obstaculos.lista)
    if (o.exist == Existencia::EnPantalla && o.vista && o.vista->sprite) {
      EXPECT_FALSE(o.vista->sprite->isPlaying()) << o.tipo;
    }
  ASSERT_FALSE(s.sprites.empty());
  j.c.step(30);
  EXPECT_EQ(r.bruvelo.grupo->y, y);
  EXPECT_EQ(r.curso.acumMov, acum);
  EXPECT_EQ(r.arco.paso, paso);
  // The pause menu stays on top: the layering pass goes on.
  const auto& hijos = j.c.juego.rig.stage()->children();
  EXPECT_EQ(hijos.back(), r.ui->menu->submenu);
  j.c.fBotonPausa(true);
  EXPECT_TRUE(core::G().run);
  EXPECT_FALSE(r.pausado) << "resumed on the first running frame";
  EXPECT_TRUE(j.audio().isPlaying(j.banco().ost));
  EXPECT_EQ(s.obstaculos(), true) << "the obstacles' sprites play again";
  EXPECT_GT(r.arco.paso, paso) << "the same arc goes on";
}

TEST(MinijuegosPercances, APauseDuringARewindSilencesItsLoopAndTheWorldStaysPausedUntilTheHeroRuns) {
  EnJuego j;
  cCorrer& r = j.r;
  ASSERT_TRUE(fHastaElGolpe(j));
  ASSERT_GT(j.c.fHasta([&] { return r.bruvelo.vueltaAtras == VueltaAtras::Rebobinando; }, 300), 0);
  j.c.step(3);
  ASSERT_TRUE(j.audio().isPlaying(j.banco().rebobionado));
  j.c.fPausar();
  EXPECT_TRUE(j.audio().isPaused(j.banco().rebobionado));
  j.c.fBotonPausa(true);
  j.c.step();
  EXPECT_TRUE(j.audio().isPlaying(j.banco().rebobionado)) << "back while the hidden hero rewinds";
  EXPECT_TRUE(r.pausado) << "obstacles and signs wait for the hero to run";
  ASSERT_GT(j.c.fHasta([&] { return r.bruvelo.vueltaAtras == VueltaAtras::Jugando; }, 900), 0);
  j.c.step(2);
  EXPECT_FALSE(r.pausado);
}

// --- a pause taken during a mishap -------------------------------------------------------------------

/// Where in a mishap the pause is taken.
enum class Momento { Destello, Aturdido, Cayendo, Fundido, Espera, Rebobinado, Reaparicion };

struct PausaEnPercance {
  const char* why;
  Momento momento;
  bool bucleTrasSeguir;  ///< the rewind loop sounds a frame after Continue
  bool reanudaAlSeguir;  ///< Continue itself brings the music, the obstacles and the signs back
  bool cartelReinicio;   ///< "NO DEJES DE CORRER!" shows when the hero runs again
};

/// Steps from the mishap's first frame to `m`.
bool fHastaMomento(EnJuego& j, Momento m) {
  const minigames::HeroeCorredor& b = j.r.bruvelo;
  switch (m) {
    case Momento::Destello:
      j.c.step(3);
      return static_cast<bool>(j.r.flash);
    case Momento::Aturdido:
      j.c.step(40);
      return b.sprite->sequence().rfind("caida_pestañeo", 0) == 0;
    case Momento::Cayendo:
      j.c.step(10);
      return b.jostiandose == 1;
    case Momento::Fundido:
      return j.c.fHasta([&] { return b.grupo->alpha < 1 && b.jostiandose == 1; }, 200) > 0;
    case Momento::Espera:
      return j.c.fHasta([&] { return b.vueltaAtras == VueltaAtras::Esperando && !b.grupo->isVisible; }, 200) >
             0;
    case Momento::Rebobinado:
      return j.c.fHasta([&] { return b.vueltaAtras == VueltaAtras::Rebobinando; }, 300) > 0 &&
             (j.c.step(3), true);
    case Momento::Reaparicion:
      return j.c.fHasta([&] { return b.vueltaAtras == VueltaAtras::Esperando && b.grupo->isVisible; }, 900) >
             0;
  }
  return false;
}

/// Pauses the match at that moment of its mishap for 30 frames, continues, and follows it until the
/// hero runs again.
void fProbarPausa(EnJuego& j, const PausaEnPercance& c) {
  SCOPED_TRACE(c.why);
  cCorrer& r = j.r;
  const minigames::HeroeCorredor& b = r.bruvelo;
  ASSERT_TRUE(fHastaMomento(j, c.momento));
  Sonando s{j, {}, {}};
  s.fTomarObstaculos();
  minigames::fCartel(*r.curso.cartel, "PAUSA", 45, 15, 0, 100, {0, 1200, 30, std::nullopt}, 60000, {500, 10});
  s.cartel = r.curso.cartel->lista.back();
  const int reinicios = j.c.cuantas("    - Again!: OK [ Comienzo Check-Point ]");

  // Counted frame by frame: how many frames broke each rule.
  int bucle = 0, musica = 0, obstaculos = 0, cartel = 0;
  j.c.fPausar();
  for (int f = 0; f <= 30; ++f) {
    bucle += s.rebobinado();
    musica += s.musica() != false;
    obstaculos += s.obstaculos() == true;
    cartel += !s.cartelEnPausa();
    j.c.step();
  }
  EXPECT_EQ(bucle, 0) << "the rewind loop stays silent under the pause menu";
  EXPECT_EQ(musica, 0);
  EXPECT_EQ(obstaculos, 0);
  EXPECT_EQ(cartel, 0);

  j.c.fBotonPausa(true);
  ASSERT_TRUE(core::G().run);
  EXPECT_EQ(!r.pausado, c.reanudaAlSeguir);
  EXPECT_EQ(s.musica(), c.reanudaAlSeguir);
  EXPECT_NE(s.obstaculos(), !c.reanudaAlSeguir);
  EXPECT_EQ(s.cartelEnPausa(), !c.reanudaAlSeguir);
  j.c.step();
  EXPECT_EQ(s.rebobinado(), c.bucleTrasSeguir);

  // While the hero is hidden or fades in, nothing of play comes back but the rewind's own loop.
  int marca = 0;
  musica = cartel = 0;
  const int hasta = j.c.fHasta(
      [&] {
        if (!c.reanudaAlSeguir && (!b.grupo->isVisible || b.vueltaAtras != VueltaAtras::Jugando)) {
          marca += !r.pausado;
          musica += s.musica() != false;
          cartel += !s.cartelEnPausa();
        }
        return b.jostiandose == 0 && b.vueltaAtras == VueltaAtras::Jugando && b.grupo->isVisible &&
               b.sprite->isPlaying();
      },
      900);
  EXPECT_EQ(marca, 0) << "the obstacles and the signs wait for the hero to run";
  EXPECT_EQ(musica, 0);
  EXPECT_EQ(cartel, 0);
  ASSERT_GT(hasta, 0);
  j.c.step();
  SCOPED_TRACE("the hero runs again");
  EXPECT_EQ(j.c.cuantas("    - Again!: OK [ Comienzo Check-Point ]"),
            reinicios + (c.momento == Momento::Reaparicion ? 0 : 1));
  EXPECT_FALSE(r.pausado);
  EXPECT_EQ(s.musica(), true);
  EXPECT_NE(s.obstaculos(), false);
  EXPECT_FALSE(s.cartelEnPausa());
  EXPECT_FALSE(s.rebobinado());
  const bool reinicio = std::any_of(r.curso.cartel->lista.begin(), r.curso.cartel->lista.end(),
                                    [](const auto& k) { return k->params.texto == "NO DEJES DE CORRER!"; });
  EXPECT_EQ(reinicio, c.cartelReinicio);
}

TEST(MinijuegosPercances, APauseAtAnyMomentOfAHitKeepsPlayStillUntilTheHeroRunsAgain) {
  const PausaEnPercance kCasos[] = {
      {"the flash", Momento::Destello, false, false, true},
      {"lying dazed", Momento::Aturdido, false, false, true},
      {"the 400 ms fade, which ends under the pause", Momento::Fundido, true, false, true},
      {"the 500 ms wait, whose rewind starts under the pause", Momento::Espera, true, false, true},
      {"the rewind", Momento::Rebobinado, true, false, true},
      {"the checkpoint fade-in, which ends under the pause: no sign, the music back at Continue",
       Momento::Reaparicion, false, true, false},
  };
  for (const PausaEnPercance& c : kCasos) {
    EnJuego j;
    ASSERT_TRUE(fHastaElGolpe(j));
    fProbarPausa(j, c);
  }
}

TEST(MinijuegosPercances, APauseAtAnyMomentOfAFallKeepsPlayStillUntilTheHeroRunsAgain) {
  const PausaEnPercance kCasos[] = {
      {"falling in", Momento::Cayendo, false, false, true},
      {"the 500 ms wait", Momento::Espera, true, false, true},
      {"the rewind", Momento::Rebobinado, true, false, true},
      {"the checkpoint fade-in", Momento::Reaparicion, false, true, false},
  };
  for (const PausaEnPercance& c : kCasos) {
    EnJuego j("correr");
    ASSERT_GT(j.c.fHasta([&] { return j.r.bruvelo.poderVolar; }, 600), 0);
    // An instant hole, as the collision step meets it: the planes stop at once, then the fall.
    j.r.curso.scrolls->fDetenerPlanos(true);
    j.r.fBruveloAccion(gameplay::Accion::Caida);
    fProbarPausa(j, c);
  }
}

// --- the teardown -----------------------------------------------------------------------------------

TEST(MinijuegosPercances, EachReasonEndsInItsPanelOrLeavesAndTheCoverBuildsTheNextScreen) {
  struct Caso {
    const char* por;
    const char* clave;
    Motivo motivo;
    bool resultados, pasado, gameOver;
    const char* siguiente;  ///< "menu" or the card
  };
  const Caso casos[] = {
      {"card 1 passed: the cards on card 2", "carcel", Motivo::Pasado, true, true, false, "2"},
      {"card 3 passed: the cards on card 4", "correr", Motivo::Pasado, true, true, false, "4"},
      {"no reason: the results not passed, the same card", "carcel", Motivo::Ninguno, true, false, false,
       "1"},
      {"no lives: game over, then the main menu", "correr", Motivo::NoPasado, false, false, true, "menu"},
      {"leaving: the main menu at once", "carcel", Motivo::Verdadero, false, false, false, "menu"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.por);
    EnJuego j(c.clave);
    cCorrer& r = j.r;
    j.c.step(40);
    if (c.motivo == Motivo::NoPasado) core::G().run = false;
    const std::size_t marca = j.c.juego.marca();
    EXPECT_FALSE(r.fDestructorClase(c.motivo));
    EXPECT_EQ(static_cast<bool>(r.resultados), c.resultados);
    if (c.resultados) {
      EXPECT_EQ(r.resultados->pasado, c.pasado);
    }
    EXPECT_EQ(static_cast<bool>(r.popup), c.gameOver);
    EXPECT_EQ(static_cast<bool>(r.curso.cartel), c.resultados) << "the signs go unless the results show";
    EXPECT_FALSE(r.curso.instancias);
    // Play has stopped: nothing of it runs any more.
    const double acum = r.curso.acumMov;
    EXPECT_FALSE(r.fDestructorClase(Motivo::Verdadero)) << "only the first ending counts";
    EXPECT_EQ(j.c.cuantas("[-] fDestructorClase: NO [ Partida Ya Terminada ]"), 1);
    if (c.resultados) j.c.fPulsarPanel(r.resultados->popup);
    if (c.gameOver) j.c.fPulsarPanel(r.popup);
    EXPECT_EQ(r.curso.acumMov, acum);
    ASSERT_TRUE(minigames::fCierreEnCurso());
    const platform::NodePtr telon = j.c.juego.rig.stage()->children().back();
    j.c.fHasta([&] { return telon->alpha == 1; }, 40);
    EXPECT_TRUE(r.bruvelo.grupo->isRemoved()) << "removed on the opaque frame";
    EXPECT_TRUE(r.curso.fondoPeriodico->isRemoved());
    EXPECT_TRUE(r.enemigos.base.cuerpo->isRemoved());
    EXPECT_FALSE(r.curso.cartel);
    for (const auto& o : r.curso.obstaculos.lista) EXPECT_EQ(o.exist, Existencia::Fuera);
    EXPECT_FALSE(core::G().sprites->sprites->empty()) << "the sheets stay one frame more";
    j.c.step();
    EXPECT_TRUE(telon->isRemoved());
    EXPECT_TRUE(core::G().sprites->sprites->empty());
    const auto log = j.c.juego.lineasDesde(marca);
    const auto fin = std::find(log.begin(), log.end(), "[!] Fin de la partida !!!");
    ASSERT_NE(fin, log.end());
    EXPECT_EQ(*(fin - 1), "[-] fDestructorClase: OK [ Instacia MiniJuego Eliminada ]");
    if (std::string(c.siguiente) == "menu") {
      EXPECT_TRUE(std::dynamic_pointer_cast<menus::cMenu>(core::G().menu));
    } else {
      EXPECT_TRUE(std::dynamic_pointer_cast<menus::cMenu_2>(core::G().menu));
      EXPECT_NE(std::find(log.begin(), log.end(), std::string("nivel: ") + c.siguiente), log.end());
    }
    EXPECT_FALSE(core::G().partida);
  }
}

TEST(MinijuegosPercances, LeavingFromThePauseMenuMidJumpEndsInTheMainMenuWithoutResults) {
  EnJuego j;
  cCorrer& r = j.r;
  fPausaEnElAire(j, 3);
  j.c.fBotonPausa(false);
  EXPECT_TRUE(r.terminado);
  EXPECT_FALSE(r.resultados);
  ASSERT_GT(j.c.fHasta([] { return !minigames::fCierreEnCurso(); }, 60), 0);
  EXPECT_TRUE(std::dynamic_pointer_cast<menus::cMenu>(core::G().menu));
}

TEST(MinijuegosPercances, QuittingDuringAFadeLeavesNoCallbackOfTheOldMatchBehind) {
  struct Caso {
    const char* por;
    bool checkpoint;  ///< the 1000 ms fade-in at the checkpoint, or the hit's 400 ms fade
  };
  for (const Caso& caso : {Caso{"the hit's fade", false}, Caso{"the checkpoint's fade", true}}) {
    SCOPED_TRACE(caso.por);
    EnJuego j;
    cCorrer& r = j.r;
    ASSERT_TRUE(fHastaElGolpe(j));
    if (caso.checkpoint)
      ASSERT_GT(
          j.c.fHasta(
              [&] { return r.bruvelo.vueltaAtras == VueltaAtras::Esperando && r.bruvelo.grupo->isVisible; },
              900),
          0);
    else
      ASSERT_GT(j.c.fHasta([&] { return r.bruvelo.grupo->alpha < 1; }, 200), 0);
    // Paused, then the pause menu's leave, through the match, before the fade has ended.
    core::G().run = false;
    j.c.partida->fDestructorClase(Motivo::Verdadero);
    const int jostiandose = r.bruvelo.jostiandose;
    const gameplay::VueltaAtras vueltaAtras = r.bruvelo.vueltaAtras;
    j.c.step(60);
    EXPECT_EQ(r.bruvelo.jostiandose, jostiandose) << "the fade's end did not run";
    EXPECT_EQ(r.bruvelo.vueltaAtras, vueltaAtras);
    EXPECT_FALSE(r.sonando);
    EXPECT_EQ(j.c.cuantas("    - Return: .. [ Volviendo Check-Point ]"), caso.checkpoint ? 1 : 0);
    EXPECT_FALSE(core::G().sonidosRef->sonidos->rebobionado) << "the rewind loop was let go";
    // The next screen takes touches; the old runner takes none.
    EXPECT_TRUE(std::dynamic_pointer_cast<menus::cMenu>(core::G().menu));
    const int saltando = r.bruvelo.saltando;
    j.c.fTocar();
    j.c.step();
    EXPECT_EQ(r.bruvelo.saltando, saltando);
  }
}

}  // namespace
