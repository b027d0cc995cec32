// The runner's mishaps, `fBruveloAccion`: the fall into a hole (the hero stretched and swallowed,
// the cap spinning off, the splash on the waterside) and the hit (a white flash, stars and smoke, the
// hero knocked down dazed, then faded out). Their stages are frame handlers that act only while `run`
// is true; the hit's last fade is a tween and runs on while paused.

#include <algorithm>

#include "core/Globals.hpp"
#include "gameplay/Comun.hpp"
#include "minigames/cCorrer.hpp"
#include "minigames/comun/MiniJuegoEfectos.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

using gameplay::motor;

void cCorrer::fHumo(double x, double y, int num, double dispersion, double anguloInicial, double incremento,
                    double escala, double velocidad, double multi) {
  curso.particulas->fNuevaExplosion(
      fParametrosHumo(*sprites, x, y, num, dispersion, anguloInicial, incremento, multi, escala, velocidad));
}

void cCorrer::fBruveloAccion(gameplay::Accion accion) {
  if (!core::G().run) return;
  // Refused before the common part, so this action leaves the game's state untouched. Of the rest,
  // `Caida` is the fall and any other value counts as a hit.
  if (accion == gameplay::Accion::Agua) {
    motor().log().line("[-] fBruveloAccion: NO [ Accion agua Sin Uso En El Corredor ]");
    return;
  }
  fComunPercance();
  if (accion == gameplay::Accion::Caida)
    fCaida();
  else
    fColision();
}

void cCorrer::fComunPercance() {
  bruvelo.jostiandose = 1;
  fMusica(true);
  fPausarEnemigo(true);
  fQuitarSalto();
  sonando = false;
  curso.fEmpujon();
  if (bruvelo.sombra) bruvelo.sombra->pause();
  if (conEnemigo) {
    enemigos.base.cuerpo->isVisible = false;
    if (enemigos.base.sombra) enemigos.base.sombra->isVisible = false;
  }
}

// --- the fall --------------------------------------------------------------------------------------

void cCorrer::fCaida() {
  bruvelo.sprite->pause();
  if (bruvelo.sombra) bruvelo.sombra->isVisible = false;
  m_caida = reglas::Caida{};
  m_percance = m_vida.fCadaFrame([this] { fPasoCaida(); });
}

void cCorrer::fPasoCaida() {
  const core::Globals& g = core::G();
  if (!g.run) return;
  HeroeCorredor& b = bruvelo;
  platform::Group& heroe = *b.grupo;
  reglas::Figura figura{heroe.x, heroe.y, heroe.xScale, heroe.yScale, heroe.alpha, heroe.rotation};
  const reglas::PasoCaida p = reglas::fPasoCaida(m_caida, fila->caida, figura, heroe.height(), g.alto,
                                                 g.velocidadSuelo.value_or(0), b.jostiandose == 1);
  heroe.x = figura.x;
  heroe.y = figura.y;
  heroe.xScale = figura.xScale;
  heroe.yScale = figura.yScale;
  heroe.alpha = figura.alpha;
  if (p.empieza) {
    b.sprite->prepare("agujero_estirado");
    if (m_caida.gorra) gorra = motor().display().newSprite(nullptr, (*sprites)[fila->spritesD]);
    if (gorra) gorra->prepare("gorra");
  }
  if (gorra && m_caida.gorra) {
    gorra->x = m_caida.gorra->x;
    gorra->y = m_caida.gorra->y;
    gorra->rotation = m_caida.gorra->rotation;
  }
  if (p.empieza) fSonar(sonidos->correr.bv_caida_agujero);
  if (p.salpica) fSalpicar();
  if (p.humo) fHumoGorra();
  if (p.finHeroe) {
    b.jostiandose = 0;
    b.caida = false;
    heroe.isVisible = false;
    if (fila->caida.gorra) {
      if (fila->sombra && b.sombra) b.sombra->isVisible = false;
      heroe.x = b.xSecur;
    }
  }
  if (!p.fin) return;
  motor().removeFrameHandler(m_percance);
  m_percance = {};
  if (gorra) gorra->removeSelf();
  gorra.reset();
  if (!fila->caida.gorra && g.sonidos) motor().audio().resume(sonidos->rebobionado);
}

void cCorrer::fSalpicar() {
  platform::Group& heroe = *bruvelo.grupo;
  fSonar(fSonidoSalpicadura(*sonidos, fila->caida.salpicadura));
  const auto set = (*sprites)["efecto_salpicadura"];
  if (!set) return;
  salpicadura = motor().display().newSprite(nullptr, set);
  salpicadura->prepare("salpicadura");
  salpicadura->x = heroe.x;
  salpicadura->y = core::G().alto - salpicadura->height();
  salpicadura->play();
  m_vidaEscena.fAlSprite(salpicadura, [this](const platform::SpriteEvent& ev) {
    if (ev.phase != platform::SpritePhase::Ended || !salpicadura) return;
    salpicadura->removeSelf();
    salpicadura.reset();
  });
}

void cCorrer::fHumoGorra() {
  if (!gorra) return;
  // Two puffs 90 degrees apart, at 235 and 325, then a single one between them at 270 with a
  // `multi` of 20 instead of the default 3.
  fHumo(gorra->x, gorra->y, 2, 10, 235, 90, 0.4, 1);
  fHumo(gorra->x, gorra->y, 1, 10, 270, 0, 0.5, 2, 20);
}

// --- the hit ---------------------------------------------------------------------------------------

void cCorrer::fColision() {
  const core::Globals& g = core::G();
  platform::Display& d = motor().display();
  HeroeCorredor& b = bruvelo;
  if (b.sombra) {
    b.sombra->pause();
    b.sombra->alpha = 1;
    if (nivel == 5) {
      b.sombra->x -= 50;
      b.sombra->y -= 10;
    }
  }
  flash = d.newGroup();
  auto blanco = d.newRect(flash, 0, 0, g.ancho, g.alto);
  blanco->setFillColor(255, 255, 255);
  fSonar(sonidos->general.bv_colision);
  fSonar(sonidos->correr.bv_caida_suelo);
  const platform::Point centro{b.grupo->x + b.grupo->width() / 2, b.grupo->y + b.grupo->height() / 2};
  if (const auto set = (*sprites)["explosiones"]) {
    flashSprite = d.newSprite(flash, set);
    flashSprite->prepare("explosion_pequeña");
    flashSprite->setFrame(1);
    flashSprite->xScale = flashSprite->yScale = 2;
    flashSprite->x = centro.x;
    flashSprite->y = centro.y;
  }
  curso.particulas->fNuevaExplosion(fParametrosEstrellas(*sprites, centro.x, centro.y));
  b.coordsExplosion = centro;
  m_fotogramas = 0;
  m_percance = m_vida.fCadaFrame([this] { fGolpeEtapaUno(); });
}

void cCorrer::fGolpeEtapaUno() {
  if (!core::G().run) return;
  HeroeCorredor& b = bruvelo;
  ++m_fotogramas;
  if (m_fotogramas == 4) {
    if (flashSprite) flashSprite->prepare("explosion_grande");
    fHumo(b.coordsExplosion.x, b.coordsExplosion.y, 10, 150, 0, 36, 1, 0.5);
  }
  if (m_fotogramas < 10) return;
  motor().removeFrameHandler(m_percance);
  fHumo(b.grupo->x, b.grupo->y, 5, 10, 10, 72, 0.75, 0.75);
  b.sprite->prepare("caida");
  b.sprite->play();
  b.grupo->x -= 40;
  b.grupo->y = b.ySecur + 30;
  m_fotogramas = 0;
  m_poses = 0;
  m_percance = m_vida.fCadaFrame([this] { fGolpeEtapaDos(); });
}

void cCorrer::fGolpeEtapaDos() {
  if (!core::G().run) return;
  HeroeCorredor& b = bruvelo;
  if (flash) {
    if (flashSprite) {
      // The explosion fades by 0.15 against 0.05 for the white around it. An empty result means
      // the fade is over and the object can be removed.
      if (const auto a = reglas::fFundido(flashSprite->alpha, 0.15)) {
        flashSprite->alpha = *a;
      } else {
        flashSprite->removeSelf();
        flashSprite.reset();
      }
    }
    if (const auto a = reglas::fFundido(flash->alpha, 0.05)) {
      flash->alpha = *a;
    } else {
      flash->removeSelf();
      flash.reset();
      // The explosion is a child of the group just removed, so its handle must not outlive it.
      flashSprite.reset();
    }
  }
  // One dazed pose every 10 frames; the tenth, on frame 100, stops the handler and starts the
  // fade.
  if (++m_fotogramas % 10 != 0) return;
  if (++m_poses == 1) fSonar(sonidos->general.bv_ups);
  b.sprite->prepare(reglas::fPoseAturdido(m_poses, nivel));
  b.sprite->play();
  if (m_poses < 10) return;
  motor().removeFrameHandler(m_percance);
  m_percance = {};
  // Only the hero's fade carries the ending, because a row may have no shadow; both last 400 ms.
  m_fundidoHeroe = fFundir(b.grupo, 0, 400, &cCorrer::fFinGolpe);
  if (b.sombra) m_fundidoSombra = fFundir(b.sombra, 0, 400);
}

void cCorrer::fFinGolpe() {
  HeroeCorredor& b = bruvelo;
  b.grupo->x = b.xSecur;
  b.grupo->isVisible = false;
  if (fila->sombra && b.sombra) b.sombra->isVisible = false;
  b.jostiandose = 0;
  // The fade runs on under a pause; its end then leaves the loop to the main step, which brings it back
  // once play runs and the rewind is due.
  if (core::G().sonidos && core::G().run) motor().audio().resume(sonidos->rebobionado);
}

}  // namespace minigames
