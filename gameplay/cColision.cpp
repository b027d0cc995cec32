#include "gameplay/cColision.hpp"

#include <string>

#include "core/Globals.hpp"
#include "core/cCalculos.hpp"
#include "core/cSonidos.hpp"
#include "core/cTexto.hpp"
#include "gameplay/Comun.hpp"
#include "gameplay/cTipos.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

namespace {

core::Globals::Modulos& estado() {
  return core::G().modulos;
}

/// The lean alternator: switches before every floating text; the text turns left when it becomes 1.
bool fInclinarIzquierda() {
  // Any value other than 1 becomes 1, so the first text after a reset to 0 leans left, the next
  // right, and so on.
  int& a = estado().colisionAlternancia;
  a = a == 1 ? 2 : 1;
  return a == 1;
}

/// A text that floats up from (x, y) and goes: a pickup's points or a hit's exclamation.
void fTextoFlotante(const std::string& texto, double x, double y, int giroMin, int giroMax,
                    std::optional<double> escala, double duracion, int derivaMin, int derivaMax,
                    const AccionesMiniJuego& acciones) {
  core::cTexto::Opciones o;
  o.texto = texto;
  o.centrado = false;
  o.x = x;
  o.y = y;
  o.fuente = core::G().fuente;
  o.tamano = 42;
  o.sombra = true;
  o.desplazamientoSombra = 2;
  o.color = "rojoBruvelo";
  o.colorSombra = "gris";
  o.alfa = 210;
  const core::cTexto t(o);
  const platform::GroupPtr grupo = t.textos;
  grupo->setReferencePoint(platform::RefPoint::Center);
  const bool izquierda = fInclinarIzquierda();
  platform::System& azar = motor().system();
  const double giro = azar.random(giroMin, giroMax);
  grupo->rotation = izquierda ? -giro : giro;
  // The text grows to 1.8 in either case, from 0.5 for an exclamation and from its own size for a
  // pickup's points.
  if (escala) grupo->xScale = grupo->yScale = *escala;
  // With equal bounds no random number is drawn: a pickup's points drift exactly 100 to the side
  // they lean to.
  const double deriva = derivaMin == derivaMax ? derivaMin : azar.random(derivaMin, derivaMax);
  platform::TweenTo a;
  a.time = duracion;
  a.alpha = 0.1;
  a.x = grupo->x + (izquierda ? -deriva : deriva);
  a.y = grupo->y - 150;
  a.xScale = a.yScale = 1.8;
  // fAdios2 and fEliminarTexto: the text goes with its tween.
  a.onComplete = [](const platform::NodePtr& n) { n->removeSelf(); };
  // The tween runs under the owner's token, not one of its own, so it ends with the minigame.
  motor().tweens().to(acciones.propietario, grupo, a);
}

const char* fExclamacion() {
  static const char* const gritos[] = {"Auuch!!", "Leñe!!", "Ooooouch!"};
  return gritos[motor().system().random(3) - 1];
}

platform::SpritePtr fHijoSprite(const EstadoProta& bruvelo, int n) {
  // Gives null when the child is not a sprite, so callers test the result before using it.
  return std::dynamic_pointer_cast<platform::Sprite>(bruvelo.grupo->child(n));
}

/// fRecomponerse: the helicopter's stagger after a hit its gauge absorbed, on running frames with the
/// gauge shown: at 20 the rotor and the body stop, at 30 all is as before. A mishap that begins
/// meanwhile ends it where it is: the crash keeps its poses and its silence.
void fTambaleo(EstadoProta& bruvelo, const std::shared_ptr<iUI>& ui, const AccionesMiniJuego& acciones) {
  auto cuenta = std::make_shared<int>(0);
  // The handler needs its own id to remove itself, but the id exists only once addFrameHandler has
  // returned; the shared slot is filled then and read on a later frame.
  auto id = std::make_shared<platform::HandlerId>();
  std::weak_ptr<iUI> interfaz = ui;
  // A plain pointer: the hero must live at least as long as the owner's token that keeps this
  // handler running.
  EstadoProta* heroe = &bruvelo;
  *id = motor().addFrameHandler(acciones.propietario,
                                [heroe, interfaz, cuenta, id](const platform::FrameEvent&) {
                                  if (heroe->jostiandose != 0) {
                                    heroe->jostiaHelicoptero = false;
                                    motor().removeFrameHandler(*id);
                                    return;
                                  }
                                  const auto u = interfaz.lock();
                                  // The count stands still while the game isn't running or the
                                  // interface is gone or shows no gauge, so the 30 frames are
                                  // running frames and not elapsed time.
                                  if (!core::G().run || !u || u->fNivelGasolina()) return;
                                  ++*cuenta;
                                  if (*cuenta == 20) {
                                    for (int n : {1, 3})
                                      if (auto s = fHijoSprite(*heroe, n)) s->pause();
                                  } else if (*cuenta == 30) {
                                    heroe->jostiaHelicoptero = false;
                                    // Resumes the two sounds that fColision paused when the gauge
                                    // absorbed the hit.
                                    if (core::G().sonidos) {
                                      motor().audio().resume(heroe->sonidoRapido);
                                      motor().audio().resume(heroe->sonidoLento);
                                    }
                                    if (auto piloto = fHijoSprite(*heroe, 2)) piloto->prepare("bruvelo");
                                    for (int n : {1, 3})
                                      if (auto s = fHijoSprite(*heroe, n)) s->play();
                                    motor().removeFrameHandler(*id);
                                  }
                                });
}

/// The contact that counts: its position in the list and its kind.
struct Contacto {
  int posicion = 0;
  Golpe golpe = Golpe::Ninguno;
};

void fRecoger(Obstaculo& o, const std::shared_ptr<iUI>& ui, const AccionesMiniJuego& acciones, bool cohete) {
  if (const core::BancoSonidos* b = fBanco()) {
    if (o.tipo == "moneda")
      core::cAudio::fReproducirEfecto(b->general.moneda, true, true);
    else
      core::cAudio::fReproducirEfecto(b->cohete.avion);
  }
  if (o.tipo != "moneda" && cohete && acciones.fGasolina) acciones.fGasolina(23);
  ui->fActualizarPuntuacion(o.puntos);
  ui->fActualizarMonedas(1);
  o.exist = Existencia::Apartado;
  o.vista->grupo->isVisible = false;
  o.vista->grupo->alpha = 0;
  fTextoFlotante(core::fNumeroTexto(o.puntos), o.x, o.y, 25, 45, std::nullopt, 500, 100, 100, acciones);
}

/// The hit: of the contact `c`, or with `suelo` of the fall below the screen, which takes its place.
void fGolpe(EstadoProta& bruvelo, Obstaculos& obstaculos, const Contacto& c, bool suelo, int& vidas,
            const std::shared_ptr<iUI>& ui, iScroll& scrolls, int modo, const AccionesMiniJuego& acciones,
            bool cohete) {
  for (Obstaculo& o : obstaculos.lista)
    if (o.exist != Existencia::Fuera && o.empuje > 0 && o.vista) o.vista->grupo->isVisible = false;
  if (!cohete) {
    core::G().vidas = vidas - 1;
    vidas -= 1;
    ui->fActualizarVidas(-1);
  }
  bruvelo.jostiandose = 1;
  bruvelo.poderSaltar = false;
  bruvelo.poderVolar = false;

  Obstaculo* o = suelo ? nullptr : &obstaculos.en(c.posicion);
  if (!cohete) {
    double x = 0, y = 0;
    if (o) {
      x = o->x;
      y = o->y;
    } else if (const auto primero = bruvelo.grupo->child(1)) {
      x = bruvelo.x() + primero->x;
      y = bruvelo.y() + primero->y;
    }
    fTextoFlotante(std::string(fExclamacion()) + "!!!", x, y, 10, 30, 0.5, 1000, 50, 100, acciones);
  }

  const auto segundo = bruvelo.grupo->child(2);
  const double x2 = bruvelo.x() + (segundo ? segundo->x : 0), y2 = bruvelo.y() + (segundo ? segundo->y : 0);
  auto accion = [&](Accion a, double x, double y, double ancho) {
    if (acciones.fBruveloAccion) acciones.fBruveloAccion(a, x, y, ancho);
  };
  if (modo == 2) {
    scrolls.fDetenerPlanos(!suelo);
    if (suelo)
      accion(Accion::Agua, x2 + 200, y2, 0);
    else
      accion(Accion::Colision, x2 + 5, y2 - 20, 0);
  } else if (suelo || !fEsAgujero(c.golpe)) {
    scrolls.fDetenerPlanos(true);
    // A fall below the screen has no obstacle: the mishap happens where the hero is.
    if (o)
      accion(Accion::Colision, o->x, o->y, o->fAnchoGrupo());
    else
      accion(Accion::Colision, bruvelo.x(), bruvelo.y(), bruvelo.grupo->width());
  } else if (c.golpe == Golpe::CaidaInstantanea || bruvelo.caidaSalto) {
    bruvelo.caidaSalto = false;
    scrolls.fDetenerPlanos(true);
    accion(Accion::Caida, bruvelo.caidaX, bruvelo.caidaY, 0);
  } else {
    // A hole met on the ground: the world brakes under the hero; the obstacle step drops him once
    // it stands.
    if (auto s = fHijoSprite(bruvelo, 1)) s->pause();
    bruvelo.jostiandose = 0;
    bruvelo.caida = true;
    bruvelo.caidaX = o->x;
    bruvelo.caidaY = o->y;
    scrolls.fDetenerPlanos(false);
  }
  motor().log().line("[+] Colision: OK [ Colision Mascaras ]");
}

}  // namespace

ResultadoColision fColision(bool centrado, EstadoProta& bruvelo, Obstaculos& obstaculos, int checks,
                            int vidas, const std::shared_ptr<iUI>& ui, iScroll& scrolls, int modo,
                            const AccionesMiniJuego& acciones, bool cohete) {
  core::Globals::Modulos& m = estado();
  // The obstacle that last cost fuel belongs to the list it was hit in: a new scene starts afresh.
  const auto& lista = obstaculos.identidad();
  if (m.colisionLista.owner_before(lista) || lista.owner_before(m.colisionLista) ||
      m.colisionLista.expired()) {
    m.colisionLista = lista;
    m.colisionUltimoGolpe = 0;
  }

  // 1. The hero's box.
  const platform::NodePtr caja = bruvelo.fHitbox();
  double hx = caja->x + bruvelo.x(), hy = caja->y + bruvelo.y();
  const double hw = caja->width(), hh = caja->height();
  if (centrado) {
    hx -= hw / 2;
    hy -= hh / 2;
  }

  // 2. The scan, from the last obstacle to the first; the first contact that counts ends it.
  Contacto contacto;
  bool choque = false;
  for (int pos = obstaculos.size(); pos >= 1; --pos) {
    Obstaculo& o = obstaculos.en(pos);
    if (o.exist != Existencia::EnPantalla || !o.vista || !o.vista->hitbox || bruvelo.colision) continue;
    bool probable = (o.papel != Papel::Secuencia && o.papel != Papel::Asociado) ||
                    o.fPasoSecuencia() == "0" || o.cayendo == 1;
    if (cohete && !bruvelo.poderSaltar) probable = false;
    if (!probable) continue;
    const platform::Rect& h = *o.vista->hitbox;
    if (!core::cCalculos::fDeteccionColisionRectangulos_atrb(hx, hy, hw, hh, h.x + o.x, h.y + o.y, h.width(),
                                                             h.height()))
      continue;
    if (!o.muerte.empty() && o.vista->sprite) {
      o.vista->sprite->prepare(o.muerte);
      o.vista->sprite->play();
    }
    if (o.papel == Papel::Disparador) {
      o.disparado = true;
      continue;
    }
    if (o.tipo == "inicio" || o.golpe == Golpe::Ninguno || pos == checks) continue;

    contacto = {pos, o.golpe};
    if (o.golpe != Golpe::Puntos && ui->fNivelGasolina()) {
      choque = true;
      bruvelo.colision = true;
      bruvelo.poderSaltar = false;
      const core::BancoSonidos* b = fBanco();
      if (fEsAgujero(o.golpe)) {
        bruvelo.colision = false;
        if (bruvelo.saltando == 0 && bruvelo.saltoCount > 3) {
          if (b) core::cAudio::fReproducirEfecto(b->correr.bv_frenazo);
          core::cAudio::fReproducirEfecto(o.muerteSonido);
        } else {
          bruvelo.caidaSalto = true;
        }
      } else {
        core::cAudio::fReproducirEfecto(o.muerteSonido);
        if (core::G().vibracion) motor().system().vibrate();
      }
    } else {
      bruvelo.colision = false;
    }
    break;
  }

  // 3. The fall below the screen takes the place of any contact.
  const bool caidaPantalla = bruvelo.y() > core::G().alto + bruvelo.height() / 2;
  if (caidaPantalla) {
    bruvelo.poderVolar = false;
    bruvelo.colision = true;
    motor().log().line("    - Vidas: " + std::to_string(vidas));
  } else if (contacto.posicion == 0) {
    return {vidas, choque};
  }

  const bool sinGasolina = ui->fNivelGasolina();
  if (!caidaPantalla && contacto.golpe == Golpe::Puntos) {
    fRecoger(obstaculos.en(contacto.posicion), ui, acciones, cohete);
  } else if (caidaPantalla || contacto.golpe == Golpe::Muerte || sinGasolina) {
    fGolpe(bruvelo, obstaculos, contacto, caidaPantalla, vidas, ui, scrolls, modo, acciones, cohete);
  } else if (contacto.posicion != m.colisionUltimoGolpe) {
    // A contact the fuel gauge absorbs, once per obstacle while the hero stays in it.
    motor().log().line("[+] Colision Voladora: OK [ Colision Mascaras ]");
    ui->fActualizarPuntuacion(-100);
    bruvelo.colision = false;
    const core::BancoSonidos* b = fBanco();
    if (!cohete) {
      if (core::G().sonidos) {
        motor().audio().pause(bruvelo.sonidoRapido);
        motor().audio().pause(bruvelo.sonidoLento);
      }
      // The bank of this edition has no `helicoptero` group: the helicopter's duck screams nothing.
    } else if (b) {
      core::cAudio::fReproducirEfecto(b->cohete.grito_pato, true, true);
    }
    const std::optional<bool> queda = acciones.fGasolina ? acciones.fGasolina(-20) : std::nullopt;
    if (queda == true) {
      if (acciones.fPlumasExplosion) acciones.fPlumasExplosion();
      m.colisionUltimoGolpe = contacto.posicion;
      if (!cohete) {
        bruvelo.jostiaHelicoptero = true;
        if (auto piloto = fHijoSprite(bruvelo, 2)) piloto->prepare("bruvelo_jostion");
        fTambaleo(bruvelo, ui, acciones);
      }
    } else if (!(cohete && !caidaPantalla)) {
      motor().log().line(std::string(caidaPantalla ? "true" : "false") + "\t" + (cohete ? "true" : "nil"));
      fGolpe(bruvelo, obstaculos, contacto, caidaPantalla, vidas, ui, scrolls, modo, acciones, cohete);
    }
  }
  return {vidas, choque};
}

}  // namespace gameplay
