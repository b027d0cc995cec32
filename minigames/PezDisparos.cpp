/*
 * Runs a fish that leaps out of the water, flaps at the top and dives back, and that pays a coin
 * when the player's rectangle touches it. While the world runs, each frame tests the hit first and
 * then advances the cycle held in count: 0 and up waits under water, -1 leaps, -2 starts the flap
 * and -3 waits for its end. The coin has a frame handler of its own.
 */
#include "minigames/PezDisparos.hpp"

#include "core/Globals.hpp"
#include "core/cCalculos.hpp"
#include "gameplay/Comun.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

namespace {

using gameplay::motor;

using core::cCalculos::fEfectoOla;
using core::cCalculos::Onda;

}  // namespace

// Plays a sequence and calls fin once when it ends. A missing or removed sprite returns without
// calling fin; a sequence its set lacks calls fin at once, before the function returns.
platform::ListenerId fReproducirHastaFin(const platform::SpritePtr& s, const std::string& secuencia,
                                         const platform::Owner& vida, std::function<void()> fin) {
  if (!s || s->isRemoved()) return {};
  if (!s->set() || !s->set()->find(secuencia)) {
    fin();
    return {};
  }
  s->prepare(secuencia);
  s->play();
  // The listener has to remove itself, but its id is known only once it has been added, so both
  // share this holder.
  auto id = std::make_shared<platform::ListenerId>();
  *id = s->addSpriteListener(vida, [id, secuencia, fin = std::move(fin)](const platform::SpriteEvent& e) {
    if (e.phase != platform::SpritePhase::Ended || e.sequence != secuencia) return;
    if (e.target) e.target->removeSpriteListener(*id);
    fin();
  });
  return *id;
}

std::shared_ptr<PezDisparos> PezDisparos::nuevo(EntornoPez entorno) {
  auto p = std::make_shared<PezDisparos>();
  p->m_entorno = std::move(entorno);
  platform::Display& d = motor().display();
  const auto& sprites = p->m_entorno.sprites;
  p->sprite = d.newSprite(nullptr, sprites ? (*sprites)["pez"] : nullptr);
  p->sprite->prepare("pez");
  p->sprite->xScale = p->sprite->yScale = 0.8;
  p->sprite->x = 0;
  p->sprite->y = 0;
  p->sprite->isVisible = false;
  // The hit rectangle is half the sprite's width and height, so a touch on the fish's outer edge
  // does not count.
  const double w = p->sprite->width() / 2, h = p->sprite->height() / 2;
  p->areaColision = d.newRect(nullptr, -w / 2, -h / 2, w, h);
  p->areaColision->setFillColor(255, 0, 0, 0);
  p->m_paso = p->m_vida.fCadaFrame([f = p.get()] {
    if (core::G().run) f->fPaso();
  });
  return p;
}

void PezDisparos::fPaso() {
  fGolpe();
  fCiclo();
}

void PezDisparos::fGolpe() {
  const platform::RectPtr cuadrado = m_entorno.fCuadrado ? m_entorno.fCuadrado() : nullptr;
  // Only a fish that shows can be hit: under water its rectangle still stands where it dived.
  if (!cuadrado || dado || !sprite->isVisible ||
      !core::cCalculos::fDeteccionColisionRectangulos_objs(*cuadrado, *areaColision))
    return;
  // Stays set until the next leap begins, so one leap pays at most one coin.
  dado = true;
  if (m_entorno.fCobrar) m_entorno.fCobrar();
  // A coin still in flight gives up its handler first; otherwise its id would be overwritten and
  // fPasoMoneda would run twice a frame on the new coin.
  if (moneda) {
    motor().removeFrameHandler(m_pasoMoneda);
    moneda->removeSelf();
  }
  const auto& sprites = m_entorno.sprites;
  moneda = motor().display().newSprite(nullptr, sprites ? (*sprites)["varios"] : nullptr);
  moneda->prepare("moneda");
  moneda->x = sprite->x;
  moneda->y = sprite->y - sprite->height() / 2;
  m_monedaCambio = -1;
  m_monedaAngulo = -90;
  // The coin rises and fades whether or not the world runs.
  m_pasoMoneda = m_vida.fCadaFrame([this] { fPasoMoneda(); });
}

void PezDisparos::fPasoMoneda() {
  if (!moneda) return;
  // Stops at the last step that stays at 0 or above, so alpha never turns negative.
  if (moneda->alpha - 0.05 >= 0) moneda->alpha -= 0.05;
  if (m_monedaCambio == 1) {
    motor().removeFrameHandler(m_pasoMoneda);
    moneda->removeSelf();
    moneda.reset();
    return;
  }
  const auto ola = fEfectoOla(moneda->y, m_monedaAngulo, 15, 10, Onda::sin);
  moneda->y = ola.resultado;
  m_monedaAngulo = ola.nuevoAngulo;
  m_monedaCambio = ola.cuadrante;
}

void PezDisparos::fCiclo() {
  if (count >= 0) {
    // espera counts frames in which the world runs. The value drawn below, from 170 to 190, serves
    // the wait after this leap.
    if (++count == espera) {
      dado = false;
      count = -1;
      angulo = 180;
      espera = motor().system().random(170, 190);
    }
    return;
  }
  if (count == -1) {
    // A new place is drawn only for a hidden fish; one coming back from its flap is still visible
    // and carries on from where it hung.
    if (!sprite->isVisible) {
      platform::System& s = motor().system();
      sprite->x = s.random(85, 450);
      sprite->y = s.random(460, 560);
      areaColision->x = sprite->x - 10;
      areaColision->y = sprite->y;
      if (m_entorno.fSalpicon) m_entorno.fSalpicon(sprite->x, sprite->y + 5);
      sprite->isVisible = true;
    }
    if (cambio == 3) {  // the top of the leap
      count = -2;
    } else if (cambio == 4) {  // back in the water
      count = 0;
      sprite->rotation = 0;
      if (m_entorno.fSalpicon) m_entorno.fSalpicon(sprite->x, sprite->y + 40);
      sprite->isVisible = false;
    } else {
      // The leap starts with angulo at 180, which gives a rotation of 90; at 270 it would be 0.
      sprite->rotation = 270 - angulo;
    }
    // Also runs on the frames that end a phase, so cambio moves on; left at 3 or 4, it would
    // trigger the same change again when the leap resumes or the next one starts.
    fOla();
    return;
  }
  if (count == -2) {
    // Set before the call, because fin may run inside it and put count back to -1; set afterwards,
    // -3 would overwrite that and leave the fish hanging.
    count = -3;
    m_finAleteo = fReproducirHastaFin(sprite, "pez_coleteo", m_vida.fDuenio(), m_vida.fLigar([this] {
      count = -1;
      sprite->prepare("pez");
    }));
  }
  // -3: it hangs at the top of its leap while it flaps.
}

void PezDisparos::fOla() {
  const auto ola = fEfectoOla(sprite->y, angulo, 30, 10, Onda::cos);
  sprite->y = ola.resultado;
  angulo = ola.nuevoAngulo;
  cambio = ola.cuadrante;
  areaColision->y = sprite->y;
}

// Stops the fish and coin handlers but leaves both sprites on the stage.
void PezDisparos::fParar() {
  motor().removeFrameHandler(m_paso);
  motor().removeFrameHandler(m_pasoMoneda);
}

void PezDisparos::fRetirar() {
  fParar();
  if (moneda) moneda->removeSelf();
  moneda.reset();
  // Only in this state is a flap under way with its listener still attached.
  if (count == -3) {
    sprite->pause();
    sprite->removeSpriteListener(m_finAleteo);
  }
  sprite->removeSelf();
  areaColision->removeSelf();
  m_vida.fSoltar();
}

}  // namespace minigames
