// The hunt's scene on the headless clock with the seeded generator, played as the game would hold it,
// through a match object in `partida` (its rules are in minigames_disparos_reglas_test.cpp):
// the start of play, the clock's gating, the spawner's first shake and launch, a shot's outcome on a
// pterodactyl and on a duck, the dog, the fish, the end of a round by the clock and by the duck
// allowance, the restart, the teardowns to the results, game over and the main menu; once without its
// set, as the game has it; and one screenshot of the scene with its set.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/Pantallas.hpp"
#include "core/cCalculos.hpp"
#include "gameplay/cPausa.hpp"
#include "menus/cMenu.hpp"
#include "menus/cMenu_2.hpp"
#include "minigames/Registro.hpp"
#include "minigames/ReglasDisparos.hpp"
#include "minigames/cDisparos.hpp"
#include "tests/support/DisparosRig.hpp"
#include "tests/support/DormidasRig.hpp"
#include "tests/support/FrameworkRig.hpp"

namespace {

using disparos_rig::Caza;
using disparos_rig::Opciones;
using minigames::Lanzador;
using minigames::ObjetivoDisparos;

/// The first live target of that kind, or nothing. Good until the next step: launches and
/// removals move the list.
ObjetivoDisparos* fObjetivo(Caza& c, int id) {
  // Kind 1 is a pterodactyl and 2 a duck. A duck that has been hit becomes 3, so a search for 2
  // passes over it.
  for (auto& o : c.caza->listaObjetivos)
    if (o.vuelo.id == id) return &o;
  return nullptr;
}

/// The live target of that sprite, or nothing; good until the next step.
ObjetivoDisparos* fDe(Caza& c, const platform::SpritePtr& s) {
  // The sprite handle stays the same while the list's entries shift, which is why the tests keep
  // the sprite and look the target up again after each step.
  for (auto& o : c.caza->listaObjetivos)
    if (o.sprite == s) return &o;
  return nullptr;
}

/// Leaves only the targets of these sprites: the others are sent off the field (gone on the next
/// step) and the spawner launches no more.
void fSolo(Caza& c, const std::vector<platform::SpritePtr>& quedan) {
  // Sprite and collision rectangle move together, so a shot fired before the next step cannot meet
  // a target that is on its way out. The place -1000 lies far beyond the left limit of the field.
  for (auto& o : c.caza->listaObjetivos)
    if (std::find(quedan.begin(), quedan.end(), o.sprite) == quedan.end())
      o.sprite->x = o.areaColision->x = -1000;
  // The wait counts up towards the interval of the difficulty, so a start this far below zero
  // outlasts the test.
  c.caza->lanzador.espera = -1000000;
}

/// Waits for a target of that kind and holds it still where it is (it keeps its other fields); its
/// sprite, or nothing.
platform::SpritePtr fQuieto(Caza& c, int id) {
  // A negative result means the 3000 steps ran out. Callers check the returned sprite before they
  // use it.
  if (c.fHasta([&] { return fObjetivo(c, id) != nullptr; }, 3000) < 0) return nullptr;
  ObjetivoDisparos* o = fObjetivo(c, id);
  // Zero speeds alone would not last, since the steering adds to them every fifth call. The wait
  // is therefore also set far beyond the length of a test.
  o->vuelo.increX = o->vuelo.increY = 0;
  o->vuelo.tiempoEspera = 100000;
  return o->sprite;
}

std::string fTexto(const platform::TextPtr& t) {
  return Caza::fTexto(t);
}

/// The position of `n` among the stage's children (from 0), or -1.
int fCapa(const platform::NodePtr& n) {
  // Later children are drawn over earlier ones, so a larger position means nearer the viewer. Only
  // direct children of the stage are found: a node inside a group has to be looked up through its
  // group.
  const auto& h = core::plataforma().stage()->children();
  const auto it = std::find(h.begin(), h.end(), n);
  return it == h.end() ? -1 : static_cast<int>(it - h.begin());
}

TEST(MinijuegosDisparos, TheScreenTableBuildsTheHuntAndNoCardKeyDoes) {
  Caza c;
  EXPECT_TRUE(core::pantallas().cDisparos);
  // The key is turned down as a minigame and logged once, while the hunt itself exists all the
  // same: it was built through the screen table.
  EXPECT_EQ(c.juego.cuantas("[+] fCargarMiniJuego: NO [ \"disparos\" no es un minijuego ]"), 1);
  ASSERT_TRUE(c.caza);
  EXPECT_EQ(c.partida->miniJuego, c.caza);
  EXPECT_EQ(c.caza->nivelReal, 5);
  EXPECT_EQ(c.caza->vidas, 9) << "the match's lives for \"facil\"";
  EXPECT_EQ(c.caza->scrolls->lista.size(), 3u);
  // The row starts at 20 and advances by the weed's width, so the eighth stands at 20 + 7 * 120 =
  // 860 and a ninth, at 980, would be past the limit.
  EXPECT_EQ(c.caza->decorado.hierbajos.lista.size(), 8u) << "weeds 120 px wide from 20 while below 935";
  EXPECT_EQ(c.caza->decorado.grupo->numChildren(), 4) << "large flower, small flower, island, basket";
  // `child` counts from 1, unlike `fCapa`, which counts from 0.
  EXPECT_EQ(c.caza->decorado.grupo->child(3)->width(), 320) << "the island third";
  EXPECT_FALSE(core::G().run) << "the intro shows";
  EXPECT_EQ(c.juego.cuantas("[+] fAtributos: NO [ Sin Sprites disparos: Escenario Sin Dibujar ]"), 0);
}

TEST(MinijuegosDisparos, OnlyLevelOneHasPlanes) {
  // The options are the difficulty, the level, the card and whether the set of sprites and sounds
  // is present.
  Caza c(Opciones{"facil", 2, 5, true});
  EXPECT_TRUE(c.caza->scrolls->lista.empty());
  EXPECT_TRUE(c.caza->fondoPeriodico) << "the newspaper frame all the same";
}

TEST(MinijuegosDisparos, PlayStartsAtTheIntrosExitWithTheCountersOfTheDifficulty) {
  Caza c;
  const gameplay::LinksUI& l = c.caza->ui->links;
  // Closing the intro is what sets `run`. Until then the clock and the spawner stand still, so the
  // counters below are the starting ones.
  c.fCerrarIntro();
  EXPECT_TRUE(core::G().run);
  EXPECT_TRUE(l.pausaActiva);
  EXPECT_EQ(fTexto(l.tiempo_texto), "60");
  EXPECT_EQ(fTexto(l.terodactilos_texto), "00");
  // Quota and ducks are those of difficulty 1 in the rules table, 20 and 3. Counters are padded to
  // two digits and the score to four.
  EXPECT_EQ(fTexto(l.terodactilos_texto_2), "/20");
  EXPECT_EQ(fTexto(l.patos_texto), "03");
  EXPECT_EQ(fTexto(l.vidas_texto), "09");
  EXPECT_EQ(fTexto(l.monedas_texto), "00");
  EXPECT_EQ(fTexto(l.puntos), "0000");
  const auto ost = core::G().sonidosRef->sonidos->ost;
  EXPECT_TRUE(core::plataforma().audio().isPlaying(ost)) << "the ambience resumes";
  EXPECT_EQ(core::plataforma().audio().volume(ost), 0.5);

  // A step is a thirtieth of a second, so ten steps, about 333 ms, comfortably cover the 100 ms
  // delay of the first sign.
  c.step(10);
  std::vector<std::string> carteles;
  for (const auto& s : c.caza->cartel->lista) carteles.push_back(s->params.texto);
  EXPECT_EQ(carteles, (std::vector<std::string>{"PTERODACTILOS!", "ACABA CON 20"}))
      << "the first sign is built 100 ms later";
  EXPECT_EQ(c.caza->cartel->lista.front()->params.y, -55);

  // The layering pass: weeds, targets, fish, scenery, hero, dog, tail, newspaper, interface.
  const minigames::cDisparos& d = *c.caza;
  // Listed from back to front. Comparing each neighbouring pair is enough to fix the whole order.
  const std::vector<platform::NodePtr> orden = {d.decorado.hierbajos.grupo,
                                                d.objetivos,
                                                d.pez->sprite,
                                                d.decorado.grupo,
                                                d.bruvelo.sprite,
                                                d.perro.sprite,
                                                d.perro.cola,
                                                d.fondoPeriodico,
                                                d.ui->ui};
  for (std::size_t i = 1; i < orden.size(); ++i) EXPECT_LT(fCapa(orden[i - 1]), fCapa(orden[i])) << i;
  // The signs go between the last two entries of the list, over the newspaper frame and under the
  // interface.
  EXPECT_LT(fCapa(d.fondoPeriodico), fCapa(d.cartel->carteles));
  EXPECT_LT(fCapa(d.cartel->carteles), fCapa(d.ui->ui));
}

TEST(MinijuegosDisparos, TheClockCountsOnlyWhilePlayingAndNotWhilePaused) {
  Caza c;
  const auto& reloj = c.caza->ui->links.tiempo_texto;
  c.step(100);
  EXPECT_EQ(fTexto(reloj), "60") << "not during the intro";
  c.fCerrarIntro();
  const int hasta59 = c.fHasta([&] { return fTexto(reloj) == "59"; });
  EXPECT_GE(hasta59, 0);
  // The first tick may come up to 31 steps after the intro closes, since its phase is not fixed
  // here. From one tick to the next it is exactly 30.
  EXPECT_LE(hasta59, 31);
  EXPECT_EQ(c.fHasta([&] { return fTexto(reloj) == "58"; }), 30) << "one a second";

  // Paused: the clock, the targets and the weeds stand still; their sprites are paused.
  ASSERT_GE(c.fHasta([&] { return !c.caza->listaObjetivos.empty() && c.caza->lanzador.sacudida > 0; }), 0);
  c.fPulsar(c.caza->ui->links.pausa);
  EXPECT_FALSE(core::G().run);
  // Held by handle, so it stays valid through the steps below whatever happens to the list.
  const platform::SpritePtr o = c.caza->listaObjetivos.front().sprite;
  const double x = o->x, y = o->y;
  const auto& hierbajo =
      c.caza->decorado.hierbajos.lista[static_cast<std::size_t>(c.caza->lanzador.hierbajo) - 1];
  const double xHierbajo = hierbajo.sprite->x;
  const std::string antes = fTexto(reloj);
  // More than three seconds pass: a clock that still ran would have lost three ticks. The same
  // steps give the pause menu time to open.
  c.step(95);
  ASSERT_TRUE(c.caza->ui->menu) << "the pause menu is open";
  // `id` goes up by one with each shot taken, so an unchanged value proves the touch was ignored.
  const int disparos = c.caza->disparo.id;
  c.fTocar(200, 200);
  EXPECT_EQ(c.caza->disparo.id, disparos) << "a touch while paused fires nothing";
  EXPECT_EQ(fTexto(reloj), antes);
  EXPECT_EQ(o->x, x);
  EXPECT_EQ(o->y, y);
  EXPECT_EQ(hierbajo.sprite->x, xHierbajo);
  EXPECT_FALSE(o->isPlaying());
  EXPECT_FALSE(c.caza->perro.cola->isPlaying());
  EXPECT_LT(fCapa(c.caza->ui->ui), fCapa(c.caza->ui->menu->menu)) << "the pause menu over the interface";
  EXPECT_LT(fCapa(c.caza->ui->menu->menu), fCapa(c.caza->ui->menu->submenu));
  EXPECT_FALSE(core::plataforma().audio().isPlaying(core::G().sonidosRef->sonidos->ost));

  // Continue: everything the pause stopped plays again, and the clock counts on.
  gameplay::cPausa& menu = *c.caza->ui->menu;
  // The menu's buttons are pressed once `pulsacionOk` is set. Button 0 continues the game and
  // button 1 leaves it.
  c.fHasta([&] { return menu.pulsacionOk; });
  c.fPulsar(menu.botones[0].imagen);
  EXPECT_TRUE(core::G().run);
  // One step is given for the sprites to start again after `run` comes back.
  c.step();
  EXPECT_TRUE(o->isPlaying());
  EXPECT_TRUE(c.caza->perro.cola->isPlaying());
  EXPECT_TRUE(std::dynamic_pointer_cast<platform::Sprite>(c.caza->decorado.grupo->child(2))->isPlaying());
  EXPECT_TRUE(core::plataforma().audio().isPlaying(core::G().sonidosRef->sonidos->ost));
  EXPECT_LE(c.fHasta([&] { return fTexto(reloj) != antes; }), 31);
}

TEST(MinijuegosDisparos, TheFirstWeedShakesOnThe21stRunningFrameAndItsTargetLeapsOutOnThe35th) {
  Caza c;
  minigames::cDisparos& d = *c.caza;
  c.fCerrarIntro();
  // Until the first shake the wait counter counts the running frames.
  int corridos = d.lanzador.espera;
  // Taken before the shake, so that the check below sees exactly one more sound.
  const int oido = c.fSonando(d.caza->hierbajo->name());
  while (d.lanzador.sacudida == 0) {
    c.step();
    ++corridos;
  }
  EXPECT_EQ(corridos, 21);
  EXPECT_EQ(c.fSonando(d.caza->hierbajo->name()), oido + 1) << "the weed's sound";
  const auto& hierbajo = d.decorado.hierbajos.lista[static_cast<std::size_t>(d.lanzador.hierbajo) - 1];
  const double xSecur = d.lanzador.xSecur;
  // The shake places the weed at its saved position plus 8 times a cosine. At 90 degrees that is
  // almost zero, but not exactly in floating point, hence the tolerance.
  EXPECT_NEAR(hierbajo.sprite->x, xSecur, 1e-9) << "8 x cos 90: it starts at its place";
  c.step();
  ++corridos;
  // The second frame uses 190 degrees, which puts the weed about 7.9 px to the left of its place.
  EXPECT_NEAR(hierbajo.sprite->x, xSecur + 8 * std::cos(190 * M_PI / 180), 1e-9);
  while (d.listaObjetivos.empty()) {
    c.step();
    ++corridos;
  }
  EXPECT_EQ(corridos, 35);
  EXPECT_EQ(hierbajo.sprite->x, xSecur);

  const ObjetivoDisparos& o = d.listaObjetivos.front();
  const platform::Sprite& h = *hierbajo.sprite;
  // One flight step has already moved it by its first motion.
  EXPECT_NEAR(o.sprite->x - o.vuelo.increX, h.x + h.width() / 2, 1e-9);
  EXPECT_NEAR(o.sprite->y - o.vuelo.increY, h.y + h.height() * 0.2, 1e-9);
  // It is born at a scale of 0.25 and the same step has already grown it once, by 0.02.
  EXPECT_NEAR(std::abs(o.sprite->xScale), 0.27, 1e-9);
  EXPECT_EQ(o.sprite->xScale < 0, o.vuelo.lado == 1) << "mirrored when it flies rightward";
  // The target's own side is passed in as the draw. In the middle third it comes back unchanged,
  // so the check bites in the outer thirds, where the side is forced.
  EXPECT_EQ(o.vuelo.lado, minigames::fLadoObjetivo(h.x, o.vuelo.lado, 960));
  EXPECT_TRUE(o.vuelo.grados >= 55 && o.vuelo.grados <= 70);
  EXPECT_LT(o.vuelo.increY, 0) << "up the screen";
  // The collision rectangle is half as wide as the sprite and shares its position, so a touch near
  // a wing tip can miss.
  EXPECT_EQ(o.areaColision->width(), o.sprite->width() / 2);
  EXPECT_NEAR(o.areaColision->x, o.sprite->x, 1e-9);
  EXPECT_NEAR(o.areaColision->y, o.sprite->y, 1e-9);
  EXPECT_TRUE(o.sprite->isPlaying());
}

TEST(MinijuegosDisparos, AShotAimsFiresAndItsSquareBringsDownAPterodactylThatHangsFallsAndSplashes) {
  Caza c;
  minigames::cDisparos& d = *c.caza;
  const gameplay::LinksUI& l = d.ui->links;
  c.fCerrarIntro();
  // The target is frozen so that the shot, which takes effect several steps after the touch, still
  // finds it at the touched point.
  const platform::SpritePtr tero = fQuieto(c, 1);
  ASSERT_TRUE(tero);
  const double xT = tero->x, yT = tero->y;
  c.fTocar(xT, yT);
  EXPECT_EQ(d.disparo.id, 1);
  EXPECT_EQ(d.disparo.num, 1);
  EXPECT_EQ(d.disparo.sector, 1) << "low on his left";
  // `ok` is the stage of the shot: 0 at rest, 2 aiming, 5 fired, 6 recoiling, then 0 again.
  // Touches are taken at 0 only, as the second touch below shows.
  EXPECT_EQ(d.disparo.ok, 2);
  EXPECT_EQ(d.bruvelo.sprite->sequence(), "bruvelo_apuntando_1");
  EXPECT_TRUE(d.bruvelo.sprite->isPlaying());
  c.fTocar(100, 100);
  EXPECT_EQ(d.disparo.id, 1) << "a touch during a shot fires nothing";

  // The smoke, the burst, the square and the bang all belong to stage 5, so the test waits for
  // that stage and not for a number of frames.
  ASSERT_GE(c.fHasta([&] { return d.disparo.ok >= 5; }), 0);
  EXPECT_EQ(d.bruvelo.sprite->sequence(), "bruvelo_retroceso");
  ASSERT_TRUE(d.bruvelo.humo);
  EXPECT_EQ(d.bruvelo.humo->x, d.bruvelo.sprite->x - 105);
  EXPECT_EQ(d.bruvelo.humo->y, d.bruvelo.sprite->y - 50);
  EXPECT_EQ(d.bruvelo.humo->rotation, -12);
  ASSERT_TRUE(d.disparo.areaColision);
  EXPECT_EQ(d.disparo.areaColision->width(), 60);
  // The square is 60 px wide and is placed on the touched point, not on the target.
  EXPECT_EQ(d.disparo.areaColision->x, xT);
  EXPECT_EQ(d.particulas->lista.size(), 1u) << "the burst of smoke at the touched point";
  EXPECT_EQ(c.fSonando(d.caza->escopeta_disparo->name()), 1);
  EXPECT_EQ(fTexto(l.terodactilos_texto), "00") << "the square is tested from the next target step";

  c.step();
  EXPECT_EQ(fTexto(l.terodactilos_texto), "01");
  EXPECT_EQ(fTexto(l.monedas_texto), "01");
  EXPECT_EQ(fTexto(l.puntos), "0050");
  EXPECT_EQ(tero->sequence(), "terodaptilo_jostiado");
  // The depth at which it will be removed is drawn at the hit, between about 427 and 527. It is
  // copied out because the entry may move or go in later steps.
  const double picado = fDe(c, tero)->vuelo.picado;
  EXPECT_GE(picado, 640.0 * 2 / 3);
  EXPECT_LE(picado, 640.0 * 2 / 3 + 100);
  EXPECT_EQ(fDe(c, tero)->vuelo.count, 1) << "it hangs from the frame of the hit";
  EXPECT_EQ(d.particulas->lista.size(), 2u) << "feathers";
  EXPECT_EQ(c.fSonando(d.caza->grito_pterodactilo->name()), 1);

  // It is not hit again while the square lasts, and it hangs 20 frames, then falls 15 px a frame.
  c.step(19);
  EXPECT_EQ(fTexto(l.terodactilos_texto), "01");
  EXPECT_EQ(tero->y, yT);
  c.step();
  EXPECT_EQ(tero->sequence(), "terodaptilo_cayendo");
  EXPECT_EQ(tero->y, yT + 15);
  // Counted just before the fall ends, so that splashes already on the screen do not disturb the
  // check.
  const std::size_t salpicaduras = d.salpicaduras.size();
  const int pasos = c.fHasta([&] { return tero->isRemoved(); });
  // One fall of 15 px is already done, and the rest is rounded up to whole steps. With a height of
  // 300 and a depth of 500 that is 185 / 15 = 12.3, so 13 steps.
  EXPECT_EQ(pasos, static_cast<int>(std::ceil((picado - yT - 15) / 15)));
  EXPECT_EQ(d.salpicaduras.size(), salpicaduras + 1) << "a splash where it fell";
  EXPECT_EQ(d.salpicaduras.back()->sequence(), "salpicadura");
  EXPECT_EQ(c.fSonando(d.caza->salpicon->name()), 1);
  c.step(20);
  EXPECT_EQ(d.salpicaduras.size(), salpicaduras) << "the splash goes at its end";
}

TEST(MinijuegosDisparos, OneSquareOverTwoPterodactylsBringsDownBoth) {
  Caza c;
  minigames::cDisparos& d = *c.caza;
  const gameplay::LinksUI& l = d.ui->links;
  c.fCerrarIntro();
  // Launches mix ducks and pterodactyls, so the wait is for two live targets of kind 1, not for
  // two targets.
  const auto dos = [&] {
    return std::count_if(d.listaObjetivos.begin(), d.listaObjetivos.end(),
                         [](const ObjetivoDisparos& o) { return o.vuelo.id == 1; }) >= 2;
  };
  ASSERT_GE(c.fHasta(dos, 3000), 0);
  std::vector<platform::SpritePtr> teros;
  for (auto& o : d.listaObjetivos) {
    // Takes the first two pterodactyls of the list and leaves the others moving. They are sent
    // away further down.
    if (o.vuelo.id != 1 || teros.size() == 2) continue;
    o.vuelo.increX = o.vuelo.increY = 0;
    o.vuelo.tiempoEspera = 100000;
    teros.push_back(o.sprite);
  }
  // The second on top of the first.
  ObjetivoDisparos& segundo = *fDe(c, teros[1]);
  segundo.sprite->x = segundo.areaColision->x = teros[0]->x;
  segundo.sprite->y = segundo.areaColision->y = teros[0]->y;
  // With the other targets gone, whatever is counted below comes from these two, and no duck can
  // take points away.
  fSolo(c, teros);
  c.fTocar(teros[0]->x, teros[0]->y);
  // The wait ends at the first change of the counter. Reading "02" at that moment shows that one
  // target step tests the square against every target and does not stop at the first hit.
  ASSERT_GE(c.fHasta([&] { return fTexto(l.terodactilos_texto) != "00"; }, 60), 0);
  EXPECT_EQ(fTexto(l.terodactilos_texto), "02");
  EXPECT_EQ(fTexto(l.monedas_texto), "02");
  EXPECT_EQ(fTexto(l.puntos), "0100");
}

TEST(MinijuegosDisparos, ASquareLastsElevenAndTwiceTheSectorTargetStepsAndTheSecondBarrelReloads) {
  Caza c;
  minigames::cDisparos& d = *c.caza;
  c.fCerrarIntro();
  // A finger that moves or lifts must leave the shot at rest. Otherwise one tap could fire more
  // than once.
  c.juego.tocar(platform::TouchPhase::Moved, 300, 470);
  c.juego.tocar(platform::TouchPhase::Ended, 300, 470);
  c.step();
  EXPECT_EQ(d.disparo.ok, 0) << "only a finger coming down fires";
  const std::string recarga = d.caza->escopeta_cargar->name();
  struct Caso {
    double x, y;
    int sector, pasos;
    bool recarga;
  };
  // The hero stands at (886, 461).
  const Caso kCasos[] = {{300, 470, 1, 13, false}, {886, 100, 5, 21, true}, {100, 100, 2, 15, false}};
  for (const Caso& k : kCasos) {
    SCOPED_TRACE(k.sector);
    ASSERT_EQ(d.disparo.ok, 0);
    c.fTocar(k.x, k.y);
    EXPECT_EQ(d.disparo.sector, k.sector);
    ASSERT_GE(c.fHasta([&] { return d.disparo.areaColision != nullptr; }), 0);
    // Measured anew for each shot. The reload is due on the second one alone, because the first
    // and the third each leave a barrel loaded.
    const int antes = c.fSonando(recarga);
    int pasos = 0;
    bool oida = false;
    while (d.disparo.areaColision) {
      c.step();
      ++pasos;
      oida = oida || c.fSonando(recarga) > antes;
      // The recoil stage has to have reached the fourth frame of its animation by now.
      if (d.disparo.ok == 6) {
        EXPECT_GE(d.bruvelo.sprite->currentFrame(), 4);
      }
    }
    EXPECT_EQ(pasos, k.pasos);
    EXPECT_EQ(oida, k.recarga) << "the reload after every second barrel";
    EXPECT_EQ(d.bruvelo.sprite->sequence(), "bruvelo_apuntando_1");
    EXPECT_EQ(d.bruvelo.sprite->currentFrame(), 1) << "back at rest";
    EXPECT_FALSE(d.bruvelo.humo);
    // A pause between shots, after which the next round of the loop checks that the hero is at
    // rest before touching again.
    c.step(30);
  }
}

TEST(MinijuegosDisparos, ADucksFirstHitCostsTwoHundredPointsNotBelowZeroAndItsSecondNothing) {
  Caza c;
  minigames::cDisparos& d = *c.caza;
  const gameplay::LinksUI& l = d.ui->links;
  c.fCerrarIntro();
  const platform::SpritePtr sprite = fQuieto(c, 2);
  ASSERT_TRUE(sprite);
  fSolo(c, {sprite});
  // Less than the 200 a duck costs, so the penalty must stop at 0 and not go to -50.
  d.ui->fActualizarPuntuacion(150);
  const int vibraciones = core::plataforma().system().vibrations();
  c.fTocar(sprite->x, sprite->y);
  ASSERT_GE(c.fHasta([&] { return fTexto(l.patos_texto) == "02"; }, 60), 0);
  EXPECT_EQ(fTexto(l.puntos), "0000");
  // The change of kind is what makes the hit count once: from now on the duck is no longer a 2.
  EXPECT_EQ(fDe(c, sprite)->vuelo.id, 3);
  EXPECT_EQ(sprite->sequence(), "pato_pelado");
  EXPECT_EQ(core::plataforma().system().vibrations(), vibraciones + 1);
  EXPECT_EQ(c.fSonando(d.caza->grito_pato->name()), 1);
  EXPECT_EQ(fDe(c, sprite)->vuelo.picado, 0) << "a duck flies on";

  // The first shot has to end before the next touch, as touches during a shot are ignored.
  c.fHasta([&] { return d.disparo.ok == 0; });
  // More than the penalty, so that a second charge would show as 100 and could not hide behind the
  // limit at zero.
  d.ui->fActualizarPuntuacion(300);
  ASSERT_TRUE(fDe(c, sprite));
  const std::size_t plumas = d.particulas->lista.size();
  c.fTocar(sprite->x, sprite->y);
  c.fHasta([&] { return d.disparo.ok == 0; });
  EXPECT_EQ(fTexto(l.patos_texto), "02");
  EXPECT_EQ(fTexto(l.puntos), "0300");
  // The feathers prove that the second shot did reach the duck, which gives the unchanged counters
  // their meaning.
  EXPECT_GT(d.particulas->lista.size(), plumas) << "feathers and nothing else";
}

TEST(MinijuegosDisparos, TheDuckThatSpendsTheAllowanceLosesTheRoundAndTheNextStartsAfter150RunningFrames) {
  Caza c;
  minigames::cDisparos& d = *c.caza;
  const gameplay::LinksUI& l = d.ui->links;
  c.fCerrarIntro();
  const platform::SpritePtr pato = fQuieto(c, 2);
  ASSERT_TRUE(pato);
  // Two ducks hit already, some pterodactyls and coins, a few points.
  d.ui->fActualizarPatos(0, 1);
  // The quota of 20 is exceeded on purpose, to show that running out of ducks loses the round even
  // so.
  d.ui->fActualizarTerodactilos(0, 25);
  d.ui->fActualizarMonedas(7);
  d.ui->fActualizarPuntuacion(400);
  c.fTocar(pato->x, pato->y);
  // `reinicio` goes up in the step that loses the round, and the counters, the target list and the
  // ambience are checked in that same state.
  ASSERT_GE(c.fHasta([&] { return d.bruvelo.reinicio; }, 60), 0);
  EXPECT_EQ(fTexto(l.vidas_texto), "08");
  EXPECT_EQ(core::G().vidas, 9) << "only the interface's lives go down";
  EXPECT_EQ(fTexto(l.patos_texto), "03");
  EXPECT_EQ(fTexto(l.terodactilos_texto), "00") << "the target reached does not save the round";
  EXPECT_EQ(fTexto(l.monedas_texto), "00");
  EXPECT_EQ(fTexto(l.puntos), "0000");
  EXPECT_EQ(fTexto(l.tiempo_texto), "60");
  EXPECT_TRUE(d.listaObjetivos.empty());
  EXPECT_EQ(c.fSonando(core::G().sonidosRef->sonidos->general.wawawa->name()), 1);
  EXPECT_FALSE(core::plataforma().audio().isPlaying(core::G().sonidosRef->sonidos->ost));
  c.step(5);
  EXPECT_EQ(d.cartel->lista.back()->params.texto, "TE HAS PASADO...");

  // The wait: 150 running frames with the clock, the spawner and the dog standing still; a pause
  // during it holds it.
  const int perro = d.perro.count;
  c.step(100);
  // `run` is switched directly, without the pause menu, to stop the running frames and nothing
  // else.
  core::G().run = false;
  c.step(200);
  core::G().run = true;
  EXPECT_TRUE(d.bruvelo.reinicio);
  EXPECT_EQ(d.lanzador.espera, 0);
  EXPECT_EQ(d.perro.count, perro);
  // The wait counts running frames: 5 + 100 have passed, the 200 paused ones do not count, and 45
  // more make 150.
  EXPECT_EQ(c.fHasta([&] { return !d.bruvelo.reinicio; }), 45);
  EXPECT_EQ(fTexto(l.tiempo_texto), "60");
  EXPECT_TRUE(core::plataforma().audio().isPlaying(core::G().sonidosRef->sonidos->ost));
  // The shot has been frozen at the stage that hit the duck. It must finish after the wait, or the
  // hero could not fire again.
  EXPECT_EQ(d.disparo.ok, 5) << "the shot that ended the round waited where it stood";
  c.step(2);
  EXPECT_EQ(d.cartel->lista.back()->params.texto, "PRUEBA DE NUEVO!");
  EXPECT_GT(d.lanzador.espera, 0) << "the spawner runs again";
  // At least one step has to pass, which shows that the shot ran on to its end and was not simply
  // cleared.
  ASSERT_GE(c.fHasta([&] { return d.disparo.ok == 0; }, 30), 1) << "the shot goes on";
  c.fTocar(500, 200);
  EXPECT_EQ(d.disparo.ok, 2) << "and new shots are taken";
}

TEST(MinijuegosDisparos, ARoundThatEndsMidShakePutsTheShakingWeedBackWhereItStood) {
  Caza c;
  minigames::cDisparos& d = *c.caza;
  const gameplay::LinksUI& l = d.ui->links;
  c.fCerrarIntro();
  // Just after a tick, with the clock at "01": the next tick, 30 frames on, ends the round; the
  // spawner is set to start a shake 21 frames before it.
  d.ui->fActualizarTiempo(0, 2);
  // Waiting for the tick itself fixes the phase, so the next one is known to be 30 frames away.
  c.fHasta([&] { return fTexto(l.tiempo_texto) == "01"; });
  auto& hierbajos = d.decorado.hierbajos.lista;
  Lanzador& lanzador = d.lanzador;
  // If a weed happens to be shaking it is put back by hand, so the places recorded below are all
  // resting ones.
  if (lanzador.sacudida > 0)
    hierbajos[static_cast<std::size_t>(lanzador.hierbajo) - 1].sprite->x = lanzador.xSecur;
  lanzador.sacudida = 0;
  lanzador.oleada = 1;
  // With this difficulty's interval of 20 the wait becomes 0: the shake begins on frame 21 and
  // would launch on frame 35, so the end of the round on frame 30 falls in between.
  lanzador.espera = d.dificultad.intervalo - 20;
  std::vector<double> base;
  for (const auto& h : hierbajos) base.push_back(h.sprite->x);
  bool sacudiendo = false;
  while (!d.bruvelo.reinicio) {
    // Read before each step, because the step that ends the round clears the shake. The last value
    // kept is the state just before it.
    sacudiendo = lanzador.sacudida > 0;
    c.step();
  }
  EXPECT_TRUE(sacudiendo) << "the round ended while a weed shook";
  ASSERT_TRUE(d.bruvelo.reinicio);
  EXPECT_EQ(fTexto(l.vidas_texto), "08");
  EXPECT_EQ(d.lanzador.sacudida, 0);
  std::vector<double> ahora;
  for (const auto& h : d.decorado.hierbajos.lista) ahora.push_back(h.sprite->x);
  // An exact comparison of the whole row, so the shaken weed must get its saved place back and the
  // others must not have moved.
  EXPECT_EQ(ahora, base);
}

TEST(MinijuegosDisparos, TheClockAtZeroWithTheTargetReachedPassesToTheResultsAndTheNextCard) {
  Caza c;
  minigames::cDisparos& d = *c.caza;
  c.fCerrarIntro();
  // The quota of 20 is met at the start, yet the round is judged at zero on the clock: 60 steps
  // later it still runs and shows 58.
  d.ui->fActualizarTerodactilos(0, 20);
  c.step(60);
  EXPECT_FALSE(d.bruvelo.reinicio) << "the target reached early leaves the round running";
  EXPECT_EQ(fTexto(d.ui->links.tiempo_texto), "58");
  d.ui->fActualizarMonedas(4);
  d.ui->fActualizarPuntuacion(1000);
  // Sets the clock to 1, so the next tick, at most about 30 steps away, ends the round.
  d.ui->fActualizarTiempo(0, 1);
  ASSERT_GE(c.fHasta([&] { return d.resultados != nullptr; }, 40), 0);
  EXPECT_EQ(c.juego.cuantas("pasado"), 1);
  EXPECT_FALSE(d.ui->links.pausaActiva);
  // The panel receives the coins, the points and the lives as they stood when the clock ran out.
  EXPECT_EQ(d.resultados->puntos, 1000);
  EXPECT_EQ(d.resultados->monedas, 4);
  EXPECT_EQ(d.resultados->vidas, 9);
  EXPECT_TRUE(core::plataforma().audio().isPlaying(core::G().sonidosRef->sonidos->ost))
      << "the ambience plays on under the results";
  EXPECT_TRUE(d.cartel) << "the signs stay";

  c.fPulsarPanel(*d.resultados->popup);
  c.step(40);
  // The match was on card 5, and passing it opens the next one. A lost match reports 5 again.
  EXPECT_EQ(c.juego.cuantas("nivel: 6"), 1);
  EXPECT_EQ(c.juego.cuantas("[!] Fin de la partida !!!"), 1);
  EXPECT_TRUE(c.juego.menu<menus::cMenu_2>()) << "the level cards";
  EXPECT_FALSE(core::G().partida);
  // The match is gone, but the rig still refers to the hunt, so its nodes can be asked whether
  // they left the stage.
  EXPECT_TRUE(d.bruvelo.sprite->isRemoved());
  EXPECT_TRUE(d.pez->sprite->isRemoved());
  EXPECT_TRUE(d.ui->ui->isRemoved());
  EXPECT_EQ(c.fSonando(core::G().sonidosRef->sonidos->ambientes.caza), 0) << "the ambience let go";
}

TEST(MinijuegosDisparos, ThreeRoundsLostByTheClockWithThreeLivesEndInGameOverAndTheMainMenu) {
  Caza c(Opciones{"dificil"});
  minigames::cDisparos& d = *c.caza;
  const gameplay::LinksUI& l = d.ui->links;
  c.fCerrarIntro();
  EXPECT_EQ(fTexto(l.terodactilos_texto_2), "/40");
  EXPECT_EQ(fTexto(l.patos_texto), "09");
  for (int ronda = 1; ronda <= 2; ++ronda) {
    // One short of the quota of 40, the closest a round can come and still be lost.
    d.ui->fActualizarTerodactilos(0, 39);
    d.ui->fActualizarTiempo(0, 1);
    ASSERT_GE(c.fHasta([&] { return d.bruvelo.reinicio; }, 40), 0);
    // This difficulty starts with 3 lives, so the two rounds leave "02" and then "01", each
    // followed by a restart.
    EXPECT_EQ(fTexto(l.vidas_texto), "0" + std::to_string(3 - ronda));
    EXPECT_TRUE(l.pausaActiva) << "on through the restart wait";
    c.fHasta([&] { return !d.bruvelo.reinicio; });
  }
  // The third round needs no pterodactyls set: the restart put the count back to zero, well below
  // the quota.
  d.ui->fActualizarTiempo(0, 1);
  ASSERT_GE(c.fHasta([&] { return d.bruvelo.reinicio; }, 40), 0);
  // With no life left the match ends through the game over panel, and no results panel is
  // involved.
  EXPECT_EQ(c.juego.cuantas("no pasado"), 1);
  EXPECT_EQ(fTexto(l.vidas_texto), "00");
  EXPECT_FALSE(l.pausaActiva);
  EXPECT_FALSE(d.cartel) << "the signs go before game over";
  EXPECT_FALSE(d.perro.cola->isPlaying()) << "the scene stands still under the panel";
  ASSERT_TRUE(d.popup);
  c.fPulsarPanel(*d.popup);
  c.step(40);
  EXPECT_TRUE(c.juego.menu<menus::cMenu>()) << "the main menu";
  EXPECT_EQ(c.juego.cuantas("[-] fDestructorClase: OK [ Instacia MiniJuego Eliminada ]"), 1);
}

TEST(MinijuegosDisparos, TheLastLifeSpentOnDucksEndsInTheResultsAsNotPassedOnTheSameCard) {
  Caza c(Opciones{"dificil"});
  minigames::cDisparos& d = *c.caza;
  c.fCerrarIntro();
  // Takes two of the three lives, so the next lost round is the last.
  d.ui->fActualizarVidas(-2);
  const platform::SpritePtr pato = fQuieto(c, 2);
  ASSERT_TRUE(pato);
  // One duck is left of the allowance, and the frozen duck will spend it.
  d.ui->fActualizarPatos(0, 1);
  c.fTocar(pato->x, pato->y);
  // The same last life leads elsewhere than when the clock takes it: to the results panel, marked
  // as not passed, and back to the level cards and not to the main menu.
  ASSERT_GE(c.fHasta([&] { return d.resultados != nullptr; }, 60), 0);
  EXPECT_EQ(d.resultados->vidas, 0);
  EXPECT_FALSE(d.resultados->pasado);
  EXPECT_EQ(c.juego.cuantas("no pasado"), 0) << "not game over";
  c.fPulsarPanel(*d.resultados->popup);
  c.step(40);
  EXPECT_EQ(c.juego.cuantas("nivel: 5"), 1);
  EXPECT_TRUE(c.juego.menu<menus::cMenu_2>());
}

TEST(MinijuegosDisparos, LeavingFromThePauseMenuRemovesEverythingAndOpensTheMainMenu) {
  Caza c;
  minigames::cDisparos& d = *c.caza;
  c.fCerrarIntro();
  // A live target has to exist, so that leaving has something in the list to remove.
  ASSERT_TRUE(fQuieto(c, 1));
  c.fTocar(300, 300);  // mid-shot when the game is left
  // The pause comes straight after the touch, so the shot is still under way when the hunt is torn
  // down.
  c.fPulsar(d.ui->links.pausa);
  c.fHasta([&] { return d.ui->menu && d.ui->menu->pulsacionOk; });
  ASSERT_TRUE(d.ui->menu);
  c.fPulsar(d.ui->menu->botones[1].imagen);
  c.step(40);
  EXPECT_TRUE(c.juego.menu<menus::cMenu>());
  EXPECT_FALSE(core::G().partida);
  EXPECT_EQ(c.juego.cuantas("[-] fDestructorClase: OK [ Instacia Cartel Eliminada ]"), 1);
  EXPECT_EQ(c.juego.cuantas("[-] fDestructorClase: OK [ Instacia Scroll Eliminada ]"), 1);
  // The hunt's own nodes are checked one by one, since they are separate children of the stage and
  // no single group takes them all away.
  EXPECT_TRUE(d.listaObjetivos.empty());
  EXPECT_TRUE(d.objetivos->isRemoved());
  EXPECT_TRUE(d.decorado.hierbajos.grupo->isRemoved());
  EXPECT_TRUE(d.fondoPeriodico->isRemoved());
  EXPECT_FALSE(d.disparo.areaColision);
  EXPECT_TRUE(d.bruvelo.sprite->isRemoved());
  EXPECT_TRUE(d.perro.cola->isRemoved());
  EXPECT_TRUE(d.pez->areaColision->isRemoved());
  EXPECT_EQ(c.fSonando(core::G().sonidosRef->sonidos->ambientes.caza), 0) << "the ambience let go";
  // The count is taken once everything is gone. A timer or frame listener left running could add
  // or remove nodes in the next 100 steps and change it.
  const std::size_t hijos = core::plataforma().stage()->numChildren();
  c.step(100);  // nothing of the hunt runs any more
  EXPECT_EQ(core::plataforma().stage()->numChildren(), hijos);
}

TEST(MinijuegosDisparos, TheDogBarksAfterAHundredRunningFramesAndWagsAgainAtTheEnd) {
  Caza c;
  minigames::cDisparos& d = *c.caza;
  c.fCerrarIntro();
  EXPECT_EQ(d.perro.sprite->sequence(), "perro_sin_cola");
  EXPECT_FALSE(d.perro.sprite->isPlaying()) << "standing until its first bark";
  // The dog's counter may already have moved while the intro closed, so the count carries on from
  // it.
  int corridos = d.perro.count;
  // The hidden tail marks the start of a bark: the tail is a sprite of its own and shows while the
  // dog stands.
  while (d.perro.cola->isVisible) {
    c.step();
    ++corridos;
  }
  EXPECT_EQ(corridos, 100);
  // The number in the sequence's name follows `ladridos`, so the pose must match the bark that was
  // drawn.
  EXPECT_EQ(d.perro.sprite->sequence(), "perro_ladrando" + std::to_string(d.perro.ladridos));
  EXPECT_TRUE(d.perro.sprite->isPlaying());
  // The wait for the next bark is drawn anew, between 100 and 150 frames.
  EXPECT_GE(d.perro.espera, 100);
  EXPECT_LE(d.perro.espera, 150);
  int sonando = 0;
  // Which sound was drawn is not known, so the whole list is added up and must come to one.
  for (const auto& s : d.caza->ladrido) sonando += c.fSonando(s->name());
  EXPECT_EQ(sonando, 1) << "one bark of the list";
  ASSERT_GE(c.fHasta([&] { return d.perro.cola->isVisible; }, 40), 1);
  EXPECT_EQ(d.perro.sprite->sequence(), "perro_sin_cola");
  EXPECT_EQ(d.perro.sprite->currentFrame(), 3);
  EXPECT_TRUE(d.perro.sprite->isPlaying());
}

TEST(MinijuegosDisparos, TheFishPaysTwoCoinsOncePerLeapAndNothingWhileItIsUnderWater) {
  Caza c;
  minigames::cDisparos& d = *c.caza;
  const gameplay::LinksUI& l = d.ui->links;
  minigames::PezDisparos& pez = *d.pez;
  c.fCerrarIntro();
  // Both starting values are kept, because the first shot below uses up some of the frames the
  // fish waits under water.
  const int corridos = pez.count, desde = c.pasos;
  // Before its first leap it stands hidden at the top-left corner, its rectangle with it: a shot
  // there finds no fish.
  EXPECT_FALSE(pez.sprite->isVisible);
  c.fTocar(2, 2);
  ASSERT_GE(c.fHasta([&] { return d.disparo.areaColision != nullptr; }), 0);
  // The two rectangles do overlap, so the unpaid coins are due to the fish being hidden and not to
  // a miss.
  EXPECT_TRUE(
      core::cCalculos::fDeteccionColisionRectangulos_objs(*d.disparo.areaColision, *pez.areaColision));
  c.fHasta([&] { return d.disparo.ok == 0; });
  EXPECT_EQ(fTexto(l.monedas_texto), "00");
  EXPECT_FALSE(pez.moneda);

  // It leaps: the shot meets it at the top of its arc.
  ASSERT_GE(c.fHasta([&] { return pez.sprite->isVisible; }), 0);
  EXPECT_EQ(corridos + c.pasos - desde, 31) << "30 running frames under water, then the leap";
  EXPECT_EQ(c.fSonando(d.caza->pez->name()), 1) << "it leaves the water";
  const double x0 = pez.sprite->x, y0 = pez.sprite->y + 30;  // one wave step up already
  EXPECT_TRUE(x0 >= 85 && x0 <= 450);
  // The shot takes effect several steps after the touch, so it is aimed 187 px above the start of
  // the leap, where the fish will be by then.
  c.fTocar(pez.areaColision->x, y0 - 187);
  ASSERT_GE(c.fHasta([&] { return pez.dado; }, 40), 0);
  EXPECT_EQ(fTexto(l.monedas_texto), "02");
  ASSERT_TRUE(pez.moneda);
  EXPECT_EQ(pez.moneda->x, pez.sprite->x);
  int monedas = 0;
  for (const auto& s : core::G().sonidosRef->sonidos->general.moneda) monedas += c.fSonando(s->name());
  EXPECT_EQ(monedas, 1);
  const double yMoneda = pez.moneda->y;
  double cima = yMoneda;
  int pasos = 0;
  while (pez.moneda) {
    // The height is read before the step, since the step may remove the coin. The smallest value
    // is the top of its path, 93 px above its start.
    cima = std::min(cima, pez.moneda->y);
    c.step();
    ++pasos;
  }
  EXPECT_EQ(pasos, 19) << "the coin goes on the 19th run of its step";
  EXPECT_NEAR(yMoneda - cima, 93, 1);
  EXPECT_EQ(fTexto(l.monedas_texto), "02") << "once per leap, however long the square lasts";
  ASSERT_GE(c.fHasta([&] { return !pez.sprite->isVisible; }, 60), 0);
  EXPECT_GE(pez.count, 0) << "back under water";
  // `dado` stays set under water and is cleared by the next leap, which is what limits the pay to
  // once a leap.
  EXPECT_TRUE(pez.dado);
  ASSERT_GE(c.fHasta([&] { return pez.sprite->isVisible; }, 200), 160) << "the next leap, 170 to 190 on";
  EXPECT_FALSE(pez.dado) << "pays again";
}

TEST(MinijuegosDisparos, WithoutItsSetAsTheGameHasItTheHuntPlaysDrawingNothingOfItAndEnds) {
  Caza c(Opciones{"medio", 1, 5, false});
  minigames::cDisparos& d = *c.caza;
  EXPECT_EQ(c.juego.cuantas("[+] fAtributos: NO [ Sin Sprites disparos: Escenario Sin Dibujar ]"), 1);
  EXPECT_EQ(c.juego.cuantas("[+] fAtributos: NO [ Sin Sonidos caza ]"), 1);
  // The row advances by the weed's width, so a width of zero would keep it below its limit for
  // good. It stops after one weed instead.
  EXPECT_EQ(d.decorado.hierbajos.lista.size(), 1u) << "a weed with no width ends the row";
  EXPECT_EQ(d.bruvelo.sprite->width(), 0);
  c.fCerrarIntro();
  for (int i = 0; i < 6; ++i) {
    c.fTocar(100.0 + 100 * i, 200);
    // Forty steps cover the longest shot. The stages must advance although there is no animation
    // to mark their end.
    c.step(40);
    EXPECT_EQ(d.disparo.ok, 0) << "a shot runs its course without the hero's poses";
  }
  c.step(200);
  // A single weed is both the first and the last of its row, and neither of those shakes.
  EXPECT_TRUE(d.listaObjetivos.empty()) << "no weed to shake, no target";
  EXPECT_TRUE(d.perro.cola->isVisible) << "the bark ends at once";
  EXPECT_GT(d.perro.count, 0);
  d.ui->fActualizarTiempo(0, 1);
  // A round must also be lost and started again without the set, before the hunt is left through
  // the pause menu.
  ASSERT_GE(c.fHasta([&] { return d.bruvelo.reinicio; }, 40), 0);
  c.fHasta([&] { return !d.bruvelo.reinicio; });
  c.fPulsar(d.ui->links.pausa);
  c.fHasta([&] { return d.ui->menu && d.ui->menu->pulsacionOk; });
  c.fPulsar(d.ui->menu->botones[1].imagen);
  c.step(40);
  EXPECT_TRUE(c.juego.menu<menus::cMenu>());
}

TEST(MinijuegosDisparos, AScreenshotOfTheHuntWithItsSet) {
  Caza c;
  minigames::cDisparos& d = *c.caza;
  c.fCerrarIntro();
  const platform::SpritePtr tero = fQuieto(c, 1);
  ASSERT_TRUE(tero);
  // Waits for a fuller scene, with at least three targets, before the shot is fired.
  c.fHasta([&] { return d.listaObjetivos.size() >= 3; });
  c.fTocar(tero->x, tero->y);
  c.fHasta([&] { return d.bruvelo.humo != nullptr; });
  c.step(2);
  // Drawing is switched on just before the picture is taken, as the steps before it need no
  // pixels.
  core::plataforma().setDrawing(true);
  const auto s = dormidas_rig::fFoto(c.juego.engine(), "cDisparos");
  ASSERT_EQ(s.width, 960);
  // More than 40 different colours tell a drawn scene from a blank or nearly blank picture,
  // without tying the test to exact pixels.
  EXPECT_GT(dormidas_rig::fColores(s), 40u);
}

}  // namespace
