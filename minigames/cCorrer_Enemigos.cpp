// The runner's enemies and its jumping fish: the octopus of row 1 (four sprites bobbing, idle
// movements, the whip and its lunge), the policeman of row 3 (his steps and whistles) and the fish the
// obstacle step hands the runner every frame.

#include <string>

#include "core/Globals.hpp"
#include "core/cCalculos.hpp"
#include "gameplay/Comun.hpp"
#include "minigames/cCorrer.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

namespace {

using gameplay::Existencia;
using gameplay::motor;

int fAzar(int desde, int hasta) {
  return motor().system().random(desde, hasta);
}

}  // namespace

// If the sheet set is not there, `conEnemigo` stays false and nothing is built; `fPasoPoli` tests
// that flag before it touches the body.
void cCorrer::fCrearEnemigo() {
  platform::Display& d = motor().display();
  const platform::SetPtr set = (*sprites)[fila->enemigo];
  if (!set) return;
  conEnemigo = true;
  EnemigoCorredor& e = enemigos;
  if (nivel == 1) {
    const platform::SetPtr agua = (*sprites)["aguaPulpo"];
    auto grupo = d.newGroup();
    const auto pieza = [&](const platform::SetPtr& s, const char* secuencia, double escala) {
      auto sprite = d.newSprite(grupo, s);
      sprite->prepare(secuencia);
      sprite->xScale = sprite->yScale = escala;
      return sprite;
    };
    e.pulpoPeque.sprite = pieza(set, "baiben2", 0.6);
    e.pulpoPeque.sprite->x = 130;
    e.pulpoPeque.sprite->y = 49;
    e.aguaPeque.sprite = pieza(agua, "agua", 0.7);
    e.aguaPeque.sprite->x = 32;
    // Half the water's own height plus the octopus's height, less 40 of overlap: with heights of
    // 60 and 100 the water's y is 30 + 100 - 40 = 90.
    e.aguaPeque.sprite->y = e.aguaPeque.sprite->height() / 2 + e.pulpoPeque.sprite->height() - 40;
    e.pulpoGrande.sprite = pieza(set, "baiben2", 1.15);
    e.pulpoGrande.sprite->x = 0;
    e.pulpoGrande.sprite->y = 0;
    e.aguaGrande.sprite = pieza(agua, "agua", 1);
    e.aguaGrande.sprite->x = -140;
    e.aguaGrande.sprite->y = e.aguaGrande.sprite->height() / 2 + e.pulpoGrande.sprite->height() + 25;
    for (const auto& s : e.fSprites()) s->setFrame(1);
    // The corner becomes the reference only once the four children are in, and before x and y are
    // set, so that the row's coordinates place the top left of the whole group.
    grupo->setReferencePoint(platform::RefPoint::TopLeft);
    grupo->x = fila->enemigoX;
    grupo->y = fila->enemigoY;
    e.base.cuerpo = grupo;
    e.esPulpo = true;
    m_animEnemigo = m_vidaEscena.fCadaFrame([this] { fAnimarPulpo(); });
  } else {
    auto sprite = d.newSprite(nullptr, set);
    sprite->prepare("carrera");
    sprite->setFrame(1);
    sprite->setReferencePoint(platform::RefPoint::TopLeft);
    sprite->x = fila->enemigoX;
    sprite->y = fila->enemigoY;
    e.base.cuerpo = sprite;
    if (fila->sombra && fila->sombraUsarE) {
      if (const auto sombraSet = (*sprites)[fila->sombraUsarE]) {
        auto sombra = d.newSprite(nullptr, sombraSet);
        sombra->prepare("sombra");
        sombra->setFrame(5);
        // The sprite is placed by its top left corner, hence half its width to centre the shadow
        // and its full height to reach the feet. The 30 px below them become 8 on level 4 (30 -
        // 22) and -5 on level 5 (30 - 35).
        sombra->x = sprite->x + sprite->width() / 2;
        sombra->y = sprite->y + sprite->height() + 30;
        if (nivel == 4) sombra->y -= 22;
        if (nivel == 5) {
          sombra->x -= 25;
          sombra->y -= 35;
        }
        e.base.sombra = sombra;
      }
    }
  }
  e.countAtaque = 0;
  e.esperaAtaque = fAzar(40, 60);
  e.atacando = false;
  e.animAnterior = 0;
}

void cCorrer::fAnimarPulpo() {
  EnemigoCorredor& e = enemigos;
  platform::Sprite& grande = *e.pulpoGrande.sprite;
  // The big octopus's state stands for all four sprites. Returning here also freezes the waves and
  // both counters, so a pause uses up none of the wait for the next attack.
  if (!core::G().run) {
    if (grande.isPlaying())
      for (const auto& s : e.fSprites()) s->pause();
    return;
  }
  // During an attack a stopped big sprite is left alone: `fFinPulpoGrande` pauses it on the whip's
  // last frame, and playing it here would undo that hold.
  if (!grande.isPlaying() && !e.atacando)
    for (const auto& s : e.fSprites()) s->play();
  using core::cCalculos::fEfectoOla;
  using core::cCalculos::Onda;
  const auto ola = [](PiezaPulpo& p, double amplitud, Onda onda) {
    const auto r = fEfectoOla(p.sprite->y, p.angulo, amplitud, 10, onda);
    p.sprite->y = r.resultado;
    p.angulo = r.nuevoAngulo;
  };
  // Each octopus shares amplitude and wave with its water, so the pair bobs together; sine against
  // cosine keeps the two pairs out of step.
  ola(e.pulpoGrande, 3, Onda::sin);
  ola(e.aguaGrande, 3, Onda::sin);
  ola(e.pulpoPeque, 1, Onda::cos);
  ola(e.aguaPeque, 1, Onda::cos);

  // The flags let each end-of-sequence handler be attached once; without them every frame would
  // add another, and one ending would be handled many times.
  if (!e.animadoPeque) {
    e.animadoPeque = true;
    m_vidaEscena.fAlSprite(e.pulpoPeque.sprite, [this](const platform::SpriteEvent& ev) {
      if (ev.phase == platform::SpritePhase::Ended) fFinPulpoPeque();
    });
  }
  if (!e.animado) {
    e.animado = true;
    m_vidaEscena.fAlSprite(e.pulpoGrande.sprite, [this](const platform::SpriteEvent& ev) {
      if (ev.phase == platform::SpritePhase::Ended) fFinPulpoGrande();
    });
  }

  // Frames count towards the next attack only outside one; `fFinPulpoGrande` compares the total
  // with the wait.
  if (!e.atacando) {
    ++e.countAtaque;
    return;
  }
  ++e.countLatigazo;
  reglas::fLatigazo(e.pulpoGrande.sprite->x, e.pulpoGrande.angulo2);
  reglas::fLatigazo(e.aguaGrande.sprite->x, e.aguaGrande.angulo2);
  // With a wait of 35, the lunge moves on 35 frames, the last being this one, and then the idle
  // movements resume.
  if (e.countLatigazo >= e.esperaLatigazo) {
    e.countLatigazo = 0;
    e.atacando = false;
    grande.prepare("baiben" + std::to_string(fAzar(1, 4)));
    grande.setFrame(3);
    grande.play();
  }
}

// Attacks start only when a sequence ends, so the wait is a minimum: with a wait of 50 and endings
// at counts 24, 48 and 72, the whip starts at 72. During the whip the count stays at 0, below the
// new wait, so its end reaches the last branch.
void cCorrer::fFinPulpoGrande() {
  EnemigoCorredor& e = enemigos;
  platform::Sprite& grande = *e.pulpoGrande.sprite;
  if (e.countAtaque >= e.esperaAtaque) {
    e.countAtaque = 0;
    e.esperaAtaque = fAzar(60, 200);
    e.atacando = true;
    // Only the sound depends on the body showing and on the hero's state; the attack goes ahead
    // either way.
    if (e.base.cuerpo->isVisible && bruvelo.jostiandose != 1) fSonar(sonidos->correr.pulpo);
    grande.prepare("latigazo");
    grande.play();
  } else if (!e.atacando) {
    // Draws again until the number differs from the last one drawn here, so this branch never
    // picks the same idle movement twice running.
    int n = fAzar(1, 4);
    while (n == e.animAnterior) n = fAzar(1, 4);
    e.animAnterior = n;
    grande.prepare("baiben" + std::to_string(n));
    grande.play();
  } else {
    grande.pause();  // the whip has ended: its last frame holds until the lunge is over
  }
}

void cCorrer::fFinPulpoPeque() {
  platform::Sprite& peque = *enemigos.pulpoPeque.sprite;
  peque.prepare("baiben" + std::to_string(fAzar(1, 4)));
  peque.play();
}

void cCorrer::fPasoPoli() {
  if (!core::G().run || !conEnemigo) return;
  // The counts go back to 0 from the mishap on, while he is hidden, so that the next running stretch
  // starts them afresh; he counts only while he shows.
  if (sonando && !enemigos.base.cuerpo->isVisible) return;
  const reglas::SonidosPoli s = reglas::fPasoPoli(pasosPoli, sonando);
  if (s.paso) fPisada();
  if (s.silbato) {
    // A new limit after each whistle keeps the gaps between whistles irregular.
    pasosPoli.limite = fAzar(40, 100);
    fSonar(sonidos->correr.poli);
  }
}

void cCorrer::fAnimPeces(int indice) {
  // Positions count from 1; one outside the list is ignored.
  if (indice < 1 || indice > curso.obstaculos.size()) return;
  gameplay::Obstaculo& o = curso.obstaculos.en(indice);
  // The rule runs before the screen test, so it is applied to a fish off screen too, where its
  // result is dropped.
  const reglas::PasoPez paso = reglas::fPasoPez(o);
  // Off screen the fish is a plain record: its sprite is gone.
  if (o.exist != Existencia::EnPantalla || !o.vista) return;
  platform::Group& grupo = *o.vista->grupo;
  if (paso.mostrar) grupo.isVisible = true;
  if (paso.ocultar) grupo.isVisible = false;
  if (paso.rotacion) grupo.rotation = *paso.rotacion;
  if (!paso.coleteo || !o.vista->sprite) return;
  const platform::SpritePtr sprite = o.vista->sprite;
  sprite->prepare("pez_coleteo");
  sprite->play();
  // The listener needs its own id to remove itself, but the id exists only once `fAlSprite`
  // returns; the shared pointer lets it be filled in afterwards. The view is held weakly so that
  // the listener does not keep it alive.
  auto id = std::make_shared<platform::ListenerId>();
  *id = m_vida.fAlSprite(sprite, [this, indice, id, vista = std::weak_ptr<gameplay::VistaObstaculo>(o.vista)](
                                     const platform::SpriteEvent& ev) {
    if (ev.phase != platform::SpritePhase::Ended) return;
    // Removed before the identity test, so the listener goes after one ending even when the fish
    // has changed.
    if (ev.target) ev.target->removeSpriteListener(*id);
    // The flap ends the fish's hang in the air, if it is still the same fish on screen.
    gameplay::Obstaculo& pez = curso.obstaculos.en(indice);
    // The position may by now hold another obstacle or a new view, so the view itself is compared,
    // not the index.
    const auto v = vista.lock();
    if (!v || pez.vista != v) return;
    pez.count = -1;
    if (v->sprite) v->sprite->prepare("pez");
  });
}

}  // namespace minigames
