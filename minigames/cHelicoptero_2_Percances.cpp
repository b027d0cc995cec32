// The helicopter's mishaps, `fBruveloAccion`: the splash into the sea after a fall below the screen,
// and the staged crash after a hit the gauge could not absorb (a white flash, stars and smoke, the
// broken helicopter, the pilot letting go and falling into the sea, then the rotor); and the rewind
// to the last post with the respawn, `fRecomenzar`. The crash's stages are frame handlers that act only
// while `run` is true; the splashes and the smoke play on while paused.

#include <string>

#include "core/Globals.hpp"
#include "gameplay/Comun.hpp"
#include "minigames/cHelicoptero_2.hpp"
#include "minigames/comun/MiniJuegoEfectos.hpp"
#include "minigames/comun/MiniJuegoPiezas.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

using gameplay::motor;
using gameplay::VueltaAtras;

void cHelicoptero_2::fSonar(const core::Efecto& e) {
  core::cAudio::fReproducirEfecto(e);
}

void cHelicoptero_2::fHumo(double x, double y, int num, double dispersion, double anguloInicial,
                           double incremento, double multi, double escala, double velocidad) {
  curso.particulas->fNuevaExplosion(
      fParametrosHumo(*sprites, x, y, num, dispersion, anguloInicial, incremento, multi, escala, velocidad));
}

/// The two small puffs of the crash, at the pilot's letting go and at the rotor's second pose.
void cHelicoptero_2::fHumos(double x, double y) {
  fHumo(x, y, 2, 10, 235, 90, 3, 0.4, 1);
  fHumo(x, y, 1, 10, 270, 90, 20, 0.5, 2);
}

platform::SpritePtr cHelicoptero_2::fSalpicadura(const char* campo, const char* secuencia, double x, double y,
                                                 std::function<void()> alPrimero,
                                                 std::function<void()> alFinal) {
  platform::SpritePtr s = motor().display().newSprite(nullptr, (*sprites)[campo]);
  s->prepare(secuencia);
  s->x = x;
  s->y = y;
  salpicadura = s;
  auto primero = std::make_shared<bool>(true);
  const std::weak_ptr<platform::Sprite> cual = s;
  m_vidaEscena.fAlSprite(s, [this, cual, primero, alPrimero = std::move(alPrimero),
                             alFinal = std::move(alFinal)](const platform::SpriteEvent& ev) {
    const auto sprite = cual.lock();
    if (!sprite) return;
    if (ev.phase == platform::SpritePhase::Next) {
      if (*primero && alPrimero) alPrimero();
      *primero = false;
      return;
    }
    sprite->removeSelf();
    // Three splashes share the slot: a newer one stays in it.
    if (salpicadura == sprite) salpicadura.reset();
    if (alFinal) alFinal();
  });
  return s;
}

void cHelicoptero_2::fFinPercance() {
  if (terminado) return;
  bruvelo.vueltaAtras = VueltaAtras::Jugando;
  bruvelo.jostiandose = 0;
  if (core::G().sonidos) motor().audio().resume(sonidos->rebobionado);
}

// --- the mishap ------------------------------------------------------------------------------------

void cHelicoptero_2::fBruveloAccion(gameplay::Accion accion, double x, double y) {
  const core::Globals& g = core::G();
  if (!g.run) return;
  platform::Audio& audio = motor().audio();
  if (g.musica) audio.pause(bruvelo.ost);
  if (g.sonidos) {
    audio.pause(bruvelo.sonidoRapido);
    audio.pause(bruvelo.sonidoLento);
  }
  curso.fEmpujon();
  if (accion == gameplay::Accion::Agua)
    fAgua();
  else if (accion == gameplay::Accion::Colision)
    fColision(x, y);
  // Nothing in this minigame sets the hero's `caida`: a fall into a hole never comes.
}

void cHelicoptero_2::fAgua() {
  const core::Globals& g = core::G();
  HeroeHelicoptero& b = bruvelo;
  // The bank's `helicoptero` group, with its `salpicon`, is not in this edition.
  b.grupo->isVisible = false;
  fVibrar();
  const platform::SpritePtr s = fSalpicadura("efecto_salpicadura_grande", "salpicadura", 0, 0,
                                             m_vida.fLigar([this] { bruvelo.piloto->isVisible = false; }),
                                             m_vida.fLigar([this] { fFinPercance(); }));
  s->x = b.grupo->x + b.piloto->x + 80;
  s->y = g.alto - s->height() + 80;
  s->isVisible = false;
  // Every new frame of the splash carries it 20 px on.
  m_vidaEscena.fAlSprite(s, [cual = std::weak_ptr<platform::Sprite>(s)](const platform::SpriteEvent& ev) {
    if (ev.phase != platform::SpritePhase::Next) return;
    if (auto sprite = cual.lock()) sprite->x += 20;
  });
  temporizador = m_vida.fTemporizador(50, [this, cual = std::weak_ptr<platform::Sprite>(s)] {
    const auto sprite = cual.lock();
    if (!sprite) return;
    sprite->isVisible = true;
    sprite->play();
    temporizador = {};
  });
}

void cHelicoptero_2::fColision(double x, double y) {
  const core::Globals& g = core::G();
  platform::Display& d = motor().display();
  HeroeHelicoptero& b = bruvelo;
  b.poderVolar = false;
  flash = d.newGroup();
  auto blanco = d.newRect(flash, 0, 0, g.ancho, g.alto);
  blanco->setFillColor(255, 255, 255);
  // The `explosion` of the bank's missing `helicoptero` group plays nothing.
  b.grupo->rotation = 0;
  flashSprite = d.newSprite(flash, (*sprites)["explosiones"]);
  flashSprite->prepare("explosion_pequeña");
  flashSprite->setFrame(1);
  flashSprite->xScale = flashSprite->yScale = 2;
  flashSprite->x = x;
  flashSprite->y = y;
  b.coordsExplosion = {b.grupo->x + b.piloto->x, b.grupo->y + b.piloto->y - 50};

  curso.particulas->fNuevaExplosion(
      fParametrosEstrellas(*sprites, b.coordsExplosion.x, b.coordsExplosion.y + 30));

  m_fotogramas = 0;
  motor().removeFrameHandler(m_choque);
  m_choque = m_vida.fCadaFrame([this] { fChoqueEtapaUno(); });
}

void cHelicoptero_2::fChoqueEtapaUno() {
  if (!core::G().run) return;
  const platform::Point& c = bruvelo.coordsExplosion;
  ++m_fotogramas;
  if (m_fotogramas == 4) {
    if (flashSprite) flashSprite->prepare("explosion_grande");
    fHumo(c.x, c.y + 30, 10, 150, 0, 36, 3, 1, 0.5);
  }
  if (m_fotogramas < 10) return;
  motor().removeFrameHandler(m_choque);
  m_fotogramas = 0;
  m_etapa = 0;
  m_pasoCaida = 1;
  m_choque = m_vida.fCadaFrame([this] { fChoqueEtapaDos(); });
}

void cHelicoptero_2::fChoqueEtapaDos() {
  if (!core::G().run) return;
  ++m_fotogramas;
  // The flash fades: its explosion goes on the 7th frame, the white on the 20th.
  const auto fundir = [this](const platform::NodePtr& nodo, double paso, int ultimo) {
    if (!nodo) return false;
    if (m_fotogramas < ultimo) {
      nodo->alpha -= paso;
      return false;
    }
    nodo->removeSelf();
    return true;
  };
  if (fundir(flashSprite, 0.15, 7)) flashSprite.reset();
  if (fundir(flash, 0.05, 20)) {
    flash.reset();
    flashSprite.reset();
  }
  if (m_fotogramas == 50 || m_fotogramas == 100) ++m_etapa;
  fEtapa();
  if (m_etapa == 12) {
    motor().removeFrameHandler(m_choque);
    m_choque = {};
  }
}

void cHelicoptero_2::fEtapa() {
  HeroeHelicoptero& b = bruvelo;
  platform::Group& heroe = *b.grupo;
  switch (m_etapa) {
    case 0:
      // The broken helicopter: the rotor shows the wreck, the pilot is ready to let go.
      m_etapa = 1;
      b.rotor->prepare("helicoptero_roto1");
      b.rotor->x -= 10;
      b.rotor->y += 40;
      b.piloto->prepare("bruvelo_caida");
      b.piloto->x += 10;
      b.piloto->y += 20;
      b.cuerpo->isVisible = false;
      break;
    case 2:
      m_etapa = 3;
      // Without the hero's set there is no smoke to show.
      if (m_conHeroe)
        fSalpicadura("helicoptero", "humo", heroe.x + b.piloto->x, heroe.y + b.piloto->y - b.piloto->height(),
                     {}, {})
            ->play();
      fSonar(sonidos->general.bv_humillo);
      break;
    case 4:
      m_etapa = 5;
      b.piloto->play();
      b.piloto->rotation = 20;
      fHumos(b.coordsExplosion.x, b.coordsExplosion.y);
      break;
    case 5:
      // The pilot lands 15 px on.
      if (fCaerAlAgua(b.piloto, 15, {})) m_etapa = 6;
      break;
    case 9:
      m_etapa = 10;
      fHumos(b.coordsExplosion.x - 40, b.coordsExplosion.y - 20);
      b.rotor->prepare("helicoptero_roto2");
      break;
    case 11:
      // The rotor lands 20 px back; its splash ends the mishap.
      if (fCaerAlAgua(b.rotor, -20, m_vida.fLigar([this] { fFinPercance(); }))) m_etapa = 12;
      break;
    case 6:
    case 7:
    case 8:
    case 10:
      ++m_etapa;
      break;
    default:  // 1 and 3: waiting for the stage clock
      break;
  }
}

bool cHelicoptero_2::fCaerAlAgua(const platform::SpritePtr& pieza, double dx, std::function<void()> alFinal) {
  const platform::Group& heroe = *bruvelo.grupo;
  const helicoptero::PasoCaida p = helicoptero::fPasoCaida(heroe.y + pieza->y, m_pasoCaida);
  pieza->y = p.y - heroe.y;
  if (!p.agua) return false;
  // The pilot's `salpicon_bv` of the bank's missing `helicoptero` group plays nothing.
  fVibrar();
  const std::weak_ptr<platform::Sprite> cual = pieza;
  const platform::SpritePtr s = fSalpicadura(
      "efecto_salpicadura", "salpicadura", heroe.x + pieza->x + dx, heroe.y + pieza->y + pieza->height() / 2,
      [cual] {
        if (auto sprite = cual.lock()) sprite->isVisible = false;
      },
      std::move(alFinal));
  s->xScale = s->yScale = 1.5;
  s->play();
  return true;
}

// --- the rewind and the respawn --------------------------------------------------------------------

void cHelicoptero_2::fRecomenzar(bool evento) {
  HeroeHelicoptero& b = bruvelo;
  gameplay::cScroll& planos = *curso.scrolls;
  planos.fInvertirSentidoPlanos();
  b.grupo->x = b.xSecur;
  b.grupo->y = b.ySecur;
  b.grupo->xScale = b.grupo->yScale = 1;
  b.colision = false;
  b.porDetras = true;
  planos.fPonerQuitarAvanceRapido();
  if (evento) {
    b.piloto->isVisible = false;
    b.piloto->prepare("bruvelo");
    b.cuerpo->prepare("vuelo");
    motor().log().line("    - Return: .. [ Volviendo Check-Point ]");
    planos.fReactivarPlanos(false);
    b.vueltaAtras = VueltaAtras::Rebobinando;
    return;
  }
  motor().log().line("    - Again!: OK [ Comienzo Check-Point ]");
  b.grupo->isVisible = true;
  b.saltando = 0;
  // Flight comes back once the post is far enough behind again, not with a flag the obstacle step
  // kept giving during the mishap.
  b.poderVolar = false;
  planos.fDetenerPlanos(true);
  b.rotor->prepare("rotor");
  b.piloto->prepare("bruvelo");
  const auto volver = [](const platform::SpritePtr& s, const HeroeHelicoptero::Base& base) {
    s->x = base.x;
    s->y = base.y;
  };
  volver(b.rotor, b.rotorBase);
  volver(b.piloto, b.pilotoBase);
  volver(b.cuerpo, b.cuerpoBase);
  b.hitbox->x = posicionD[2];
  b.hitbox->y = posicionD[3];
  b.grupo->x = b.xSecur;
  b.grupo->y = b.ySecur;
  ui->fActualizarGasolina(0, true);
  if (core::G().sonidos) motor().audio().pause(sonidos->rebobionado);
  // The group is already opaque: this is a wait of 1000 ms.
  platform::TweenTo t;
  t.time = 1000;
  t.alpha = 1;
  m_respawn = m_vida.fTween(b.grupo, std::move(t), [this] { fFinRespawn(); });
}

void cHelicoptero_2::fFinRespawn() {
  const core::Globals& g = core::G();
  HeroeHelicoptero& b = bruvelo;
  platform::Audio& audio = motor().audio();
  m_respawn = {};
  b.rotor->play();
  b.cuerpo->play();
  if (g.run) {
    fLetrero("NO DEJES DE VOLAR!");
    if (g.musica) {
      motor().log().line("1\t" + fCanal(b.ost));
      audio.resume(b.ost);
    }
    if (g.sonidos) {
      motor().log().line("2");
      audio.resume(b.sonidoRapido);
      audio.resume(b.sonidoLento);
      volumenRapido = 0;
      audio.setVolume(b.sonidoRapido, 0);
      audio.setVolume(b.sonidoLento, 1);
    }
  }
  b.rotor->isVisible = b.piloto->isVisible = b.cuerpo->isVisible = true;
  b.grupo->rotation = 0;
  b.piloto->rotation = -5;
  b.vueltaAtras = VueltaAtras::Jugando;
  curso.scrolls->fReactivarPlanos(false);
  b.poderSaltar = true;
}

}  // namespace minigames
