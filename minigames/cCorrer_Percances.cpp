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
  m_fotogramas = 0;
  m_giro = 50;
  m_velocidadCaida = 1;
  m_salpicado = false;
  m_percance = m_vida.fCadaFrame([this] { fPasoCaida(); });
}

void cCorrer::fPasoCaida() {
  const core::Globals& g = core::G();
  if (!g.run) return;
  HeroeCorredor& b = bruvelo;
  platform::Group& heroe = *b.grupo;
  const bool conGorra = nivel <= 3;
  if (++m_fotogramas == 1) {
    b.sprite->prepare("agujero_estirado");
    if (conGorra) {
      gorra = motor().display().newSprite(nullptr, (*sprites)[fila->spritesD]);
      gorra->prepare("gorra");
      gorra->x = heroe.x;
      gorra->y = heroe.y - 50;
      gorra->rotation = -45;
    }
    fSonar(sonidos->correr.bv_caida_agujero);
    return;
  }

  if (m_giro > 0) {
    if (conGorra && gorra) gorra->rotation -= m_giro;
    const double estirado = heroe.height() * (heroe.yScale - 1);
    if (heroe.y - estirado / 2 <= g.alto) {
      m_velocidadCaida *= 3;
      heroe.y += m_velocidadCaida;
      if (heroe.xScale > 0.2) {
        heroe.xScale -= 0.1;
        heroe.x += 1;
      }
      if (heroe.yScale < 2) heroe.yScale += 0.1;
      heroe.alpha = std::max(0.0, heroe.alpha - ((nivel == 3 || nivel == 4) ? 0.5 : 0.1));
    } else {
      heroe.alpha = 0;
      if ((nivel == 1 || nivel == 2) && !m_salpicado) {
        m_salpicado = true;
        fSonar(nivel == 1 ? sonidos->correr.bv_caida_gorra : sonidos->general.bv_ups);
        if (const auto set = (*sprites)["efecto_salpicadura"]) {
          salpicadura = motor().display().newSprite(nullptr, set);
          salpicadura->prepare("salpicadura");
          salpicadura->x = heroe.x;
          salpicadura->y = g.alto - salpicadura->height();
          salpicadura->play();
          m_vidaEscena.fAlSprite(salpicadura, [this](const platform::SpriteEvent& ev) {
            if (ev.phase != platform::SpritePhase::Ended || !salpicadura) return;
            salpicadura->removeSelf();
            salpicadura.reset();
          });
        }
      }
      if (conGorra) {
        if (m_giro - 0.68 >= 0) {
          m_giro -= 0.68;
        } else {
          m_giro = 0;
          fHumoGorra();
        }
      } else {
        m_giro = 0;
      }
    }
    if (conGorra && gorra && gorra->rotation < -360) gorra->rotation += 360;
    return;
  }

  if (!conGorra) {
    b.jostiandose = 0;
    b.caida = false;
    heroe.isVisible = false;
    motor().removeFrameHandler(m_percance);
    m_percance = {};
    if (g.sonidos) motor().audio().resume(sonidos->rebobionado);
    return;
  }
  if (gorra) {
    gorra->y += 100;
    if (gorra->y > g.alto - 250) {
      if (b.jostiandose == 1) {  // the first such frame: the fall is over for the hero
        b.jostiandose = 0;
        b.caida = false;
        heroe.isVisible = false;
        if (fila->sombra && b.sombra) b.sombra->isVisible = false;
        heroe.x = b.xSecur;
      }
      gorra->x += g.velocidadSuelo.value_or(0);
    }
  }
  if (!gorra || gorra->y > g.alto) {
    motor().removeFrameHandler(m_percance);
    m_percance = {};
    if (gorra) gorra->removeSelf();
    gorra.reset();
  }
}

void cCorrer::fHumoGorra() {
  if (!gorra) return;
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
      flashSprite.reset();
    }
  }
  if (++m_fotogramas % 10 != 0) return;
  if (++m_poses == 1) fSonar(sonidos->general.bv_ups);
  b.sprite->prepare(reglas::fPoseAturdido(m_poses, nivel));
  b.sprite->play();
  if (m_poses < 10) return;
  motor().removeFrameHandler(m_percance);
  m_percance = {};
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
