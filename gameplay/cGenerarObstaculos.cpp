#include "gameplay/cGenerarObstaculos.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "core/Globals.hpp"
#include "core/cGraficos.hpp"
#include "core/cSonidos.hpp"
#include "gameplay/Comun.hpp"
#include "gameplay/ConductaObstaculos.hpp"
#include "gameplay/ReglasObstaculos.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

namespace {

// An unset ground speed reads as 0, so the fall follow-up and fDecidir treat it as a stopped
// world.
double fVelocidadSuelo() {
  return core::G().velocidadSuelo.value_or(0);
}

/// An event sound from the platform's shared cache: every item loads its own, none is read twice.
platform::SoundPtr fSonido(const std::optional<std::string>& archivo) {
  // An item without a sound gets a null pointer, which fAparecer tests before it plays anything.
  if (!archivo) return nullptr;
  return motor().audio().loadSound(*archivo);
}

/// The text cut into one-character pieces: the game splits it with an empty separator.
std::vector<std::string> fTrozos(const std::string& texto) {
  std::vector<std::string> r;
  for (char c : texto) r.emplace_back(1, c);
  return r;
}

// --- spawning and despawning ------------------------------------------------------------------------

void fAparecer(Obstaculo& o, const EstadoProta& bruvelo, const AccionesMiniJuego& acciones,
               const core::TablaSprites* hojas, const std::function<void()>& alMolestar) {
  platform::Display& d = motor().display();
  auto vista = std::make_shared<VistaObstaculo>();
  vista->grupo = d.newGroup();

  // The visual.
  if (!fEsInvisible(o.golpe) && o.clase) {
    vista->sprite = d.newSprite(vista->grupo, o.clase);
    vista->visual = vista->sprite;
    platform::Sprite& s = *vista->sprite;
    if (o.papel == Papel::SombraObjeto) s.isVisible = false;
    s.setReferencePoint(platform::RefPoint::TopLeft);
    if (fEsPoste(o.tipo)) {
      s.prepare("separador");
    } else {
      s.prepare(o.tipo);
      if (o.papel != Papel::Secuencia) s.play();
      if (o.escala && o.escala->x) {
        s.xScale = *o.escala->x;
        s.yScale = o.escala->y.value_or(1);
      }
    }
    if (o.rotado) s.xScale = (o.escala && o.escala->x) ? -*o.escala->x : -1;
  } else {
    // Holes and triggers, and a kind whose set is not loaded: a rectangle of the item's size.
    auto r = d.newRect(vista->grupo, 0, 0, o.ancho, o.alto);
    r->isVisible = false;
    r->setReferencePoint(platform::RefPoint::TopLeft);
    vista->visual = r;
  }
  // The visual's own size, before any scale.
  const double anchoVisual = vista->visual->width(), altoVisual = vista->visual->height();

  // The hitbox.
  if (o.mw != 0) {
    vista->hitbox = d.newRect(vista->grupo, 0, 0, anchoVisual * o.mw / 100, altoVisual * o.mh / 100);
    vista->hitbox->isVisible = false;
    vista->hitbox->setReferencePoint(platform::RefPoint::TopLeft);
  }

  vista->grupo->x = o.x;
  vista->grupo->y = o.y;
  vista->grupo->alpha = 1;
  vista->visual->x = 0;
  vista->visual->y = 0;
  if (o.tipo == "maceta1" || o.tipo == "maceta3") {
    vista->visual->x += 7;
    vista->visual->y += 15;
  } else if (o.tipo == "maceta2") {
    vista->visual->x += 2;
    vista->visual->y += 12;
  }
  if (vista->hitbox) {
    vista->hitbox->x = o.mx;
    vista->hitbox->y = o.my;
    if (o.rotado) vista->hitbox->x -= anchoVisual;
    if (fEsAgujeroODisparador(o.tipo)) vista->hitbox->x = (anchoVisual - vista->hitbox->width()) / 2;
  }

  o.exist = Existencia::EnPantalla;
  o.pulsado = false;
  o.secuenciaEvento = false;
  if (vista->sprite && o.tipo.rfind("nube", 0) == 0 && o.tipo.size() == 5 && o.z < 1)
    vista->sprite->setFillColor(240, 240, 240);
  o.vista = vista;
  if (o.tipo == "ventana5") conducta::fVentana(o, bruvelo, acciones, hojas, alMolestar);
  if (o.tipo == "final") o.exist = Existencia::Apartado;
  if (o.sonido && bruvelo.vueltaAtras == VueltaAtras::Jugando) core::cAudio::fReproducirEfecto(o.sonido);
}

void fDesaparecer(Obstaculo& o, const Obstaculo& base, double acumMov) {
  if (o.vista) {
    if (o.vista->animador) motor().removeFrameHandler(o.vista->animador);
    o.vista->grupo->removeSelf();
  }
  const double desfase = o.desfase;
  o = base;
  o.exist = Existencia::Fuera;
  o.pulsado = false;
  o.desfase = desfase;
  o.x = base.x - acumMov;
}

/// One step's work: the hero, the course, the callbacks and the options, and the course's pieces held
/// until the step returns (it may end the match, whose teardown lets them go). The step runs on the
/// distance and the return post as it found them and writes them back as it ends, as the game's step
/// hands them back: a nudge that a callback gives the course meanwhile (the fall the step starts) does
/// not outlast it.
struct Paso {
  EstadoProta& bruvelo;
  Recorrido& curso;
  const AccionesMiniJuego& acciones;
  const OpcionesPaso& opciones;
  double acumMov = curso.acumMov;
  int checks = curso.checks;
  std::shared_ptr<iScroll> planos = curso.fPlanos();
  std::shared_ptr<iCartel> carteles = curso.fCarteles();
  std::shared_ptr<iParticulas> particulas = curso.fParticulas();
};

// --- the finish ------------------------------------------------------------------------------------

void fIniciarFinal(Paso& p) {
  EstadoProta& bruvelo = p.bruvelo;
  const AccionesMiniJuego& acciones = p.acciones;
  const Enemigos* enemigos = p.opciones.enemigos;
  ObstaculosBD& bd = p.curso.obstaculosBD;
  bd.finalIniciado = true;
  motor().log().line("[+] Nivel superado: OK [ Alcazando CheckPoint Final ]");
  if (acciones.ui) acciones.ui->fActivarPausa(false);
  ParametrosCartel letrero;
  letrero.texto = "LO CONSEGUISTE!";
  letrero.tamano = 38;
  letrero.espaciado = 15;
  letrero.centrado = 5;
  letrero.opacidad = 1;
  letrero.animacionLetras = AnimacionLetras{2, 1200, 0, std::nullopt};
  letrero.tiempoVida = 1000;
  letrero.desvanecimiento = Desvanecimiento{200, 0};
  if (p.carteles) p.carteles->fNuevoCartel(letrero);
  bruvelo.final = true;
  if (p.opciones.canalEnemigo && core::G().sonidos) motor().audio().stop(p.opciones.canalEnemigo);
  if (const core::BancoSonidos* b = fBanco()) core::cAudio::fReproducirEfecto(b->general.fin_fase);
  if (enemigos && enemigos->cuerpo) {
    const platform::Node& e = *enemigos->cuerpo;
    enemigos->cuerpo->isVisible = false;
    if (enemigos->sombra) enemigos->sombra->isVisible = false;
    ParametrosExplosion humo;
    humo.x = e.x + e.width() / 2;
    humo.y = e.y + e.height() / 2;
    humo.numParticulas = 10;
    humo.indDispersion = 50;
    humo.circuOrectangu = "circular";
    humo.clase = acciones.sprites ? (*acciones.sprites)["explosiones"] : nullptr;
    humo.sprite = ListaSecuencias{{"humo_1", "humo_2"}, false};
    humo.anguloInicial = 0;
    humo.anguloIncremento = 36;
    humo.multiVelocidad = 3;
    humo.opacidad = 1;
    humo.escala = 1;
    humo.porcentVelocidad = 1;
    if (p.particulas) p.particulas->fNuevaExplosion(humo);
  }
  bd.temporizadorFinal = motor().timers().performWithDelay(
      acciones.propietario, 3000, [fin = acciones.fDestructorClase](const platform::TimerEvent&) {
        if (fin) fin(Motivo::Pasado);
      });
}

// --- the rewind and the end of a mishap ------------------------------------------------------------

/// The post the rewind returns to: the current checkpoint, or before the first has scrolled out, the
/// start post among the checkpoints.
Obstaculo* fPosteRetorno(Obstaculos& obstaculos, int checks, const std::vector<int>& check) {
  // Positions count from 1, so a `checks` of 0 falls through to the search for the start post.
  // Null means there is no post to return to, and fRebobinar then ends the rewind on the spot.
  if (checks >= 1 && checks <= obstaculos.size()) return &obstaculos.en(checks);
  for (int p : check)
    if (p >= 1 && p <= obstaculos.size() && obstaculos.en(p).tipo == "inicio") return &obstaculos.en(p);
  return nullptr;
}

void fLlegada(EstadoProta& bruvelo, Obstaculos& obstaculos, const AccionesMiniJuego& acciones) {
  // No obstacle stays in the animation of an earlier hit.
  for (Obstaculo& o : obstaculos.lista)
    if (!o.muerte.empty() && o.exist != Existencia::Fuera && o.vista && o.vista->sprite) {
      o.vista->sprite->prepare(o.tipo);
      o.vista->sprite->setFrame(1);
      o.vista->sprite->play();
    }
  bruvelo.vueltaAtras = VueltaAtras::Esperando;
  if (acciones.fRecomenzar) acciones.fRecomenzar(false);
}

/// The rewind's move of this step: the course runs back, or arrives at the return post.
void fRebobinar(Paso& p) {
  Recorrido& c = p.curso;
  const Obstaculo* poste = fPosteRetorno(c.obstaculos, p.checks, c.check);
  if (!poste) {  // nothing to return to: the rewind ends where it is
    fLlegada(p.bruvelo, c.obstaculos, p.acciones);
    return;
  }
  const auto paso = reglas::fPasoRebobinado(p.bruvelo.x(), poste->x, fVelocidadSuelo());
  if (paso.velocidadPlanos && p.planos) p.planos->fCambiarVelocidadPlanos(*paso.velocidadPlanos);
  if (paso.llega) {
    fLlegada(p.bruvelo, c.obstaculos, p.acciones);
    return;
  }
  p.acumMov -= paso.retroceso;
}

void fDecidir(Paso& p) {
  EstadoProta& bruvelo = p.bruvelo;
  const AccionesMiniJuego& acciones = p.acciones;
  ObstaculosBD& bd = p.curso.obstaculosBD;
  if (fVelocidadSuelo() != 0 || bruvelo.vueltaAtras != VueltaAtras::Jugando || bruvelo.jostiandose != 0)
    return;
  if (p.opciones.vidas > 0) {
    bruvelo.vueltaAtras = VueltaAtras::Esperando;
    bd.temporizadorReinicio = motor().timers().performWithDelay(
        acciones.propietario, 500, [f = acciones.fRecomenzar](const platform::TimerEvent&) {
          if (f) f(true);
        });
    return;
  }
  // One ending per level: once the finish has started, or the match has ended, no game over.
  if (bd.finalIniciado || bd.vidasGastadas) return;
  bd.vidasGastadas = true;
  core::G().run = false;
  motor().log().line("[+] Bruvelo palmo: OK [ Vidas Gastadas ]");
  if (auto partida = std::dynamic_pointer_cast<iJuego>(core::G().partida))
    partida->fDestructorClase(Motivo::NoPasado);
}

}  // namespace

// --- the lists -------------------------------------------------------------------------------------

platform::GroupPtr fGenerarListaObstaculos(Obstaculos& obstaculos, ObstaculosBD& obstaculosBD,
                                           const DatosNivel& datos, const Catalogo& tipos) {
  for (const ElementoNivel& e : datos)
    if (!fBuscarTipo(tipos, e.tipo)) {
      motor().log().line("[+] fGenerarListaObstaculos: NO [ tipo \"" + e.tipo + "\" fuera del catálogo ]");
      return nullptr;
    }

  platform::Display& d = motor().display();
  platform::GroupPtr instancias = d.newGroup();
  std::set<std::string> vistos;
  platform::System& azar = motor().system();
  for (const ElementoNivel& e : datos) {
    const TipoObstaculo& t = *fBuscarTipo(tipos, e.tipo);
    if (!fEsAgujeroODisparador(e.tipo) && vistos.insert(e.tipo).second && t.clase) {
      auto plantilla = d.newSprite(instancias, t.clase);
      plantilla->isVisible = false;
    }

    Obstaculo o;
    o.tipo = t.tipo == "moneda_lenta" ? "moneda" : t.tipo;
    o.tipoObjeto = e.tipoObjeto.value_or("");
    o.papel = fPapel(o.tipoObjeto);
    o.clase = t.clase;
    o.x = e.x - e.ancho / 2;
    o.y = e.y + 55 - e.alto / 2;
    o.z = e.capa;
    o.ancho = e.ancho;
    o.alto = e.alto;
    o.mw = t.mw;
    o.mh = t.mh;
    o.mx = t.mx;
    o.my = t.my;
    if (fEsAgujeroODisparador(e.tipo)) o.mw = o.mh = 100;
    o.escala = std::make_shared<const Escala>(Escala{e.tamx, e.tamy});
    o.empuje = t.empuje;
    o.jostia = t.jostia;
    o.golpe = fGolpe(o.jostia);
    o.puntos = t.puntos;
    o.muerte = t.muerte;
    o.espera = t.espera;
    o.salidas = t.salidas;
    o.onda = azar.random(5);
    o.sinOcos = azar.random(2);
    o.rotado = t.rotado;
    o.muerteSonido = fSonido(t.muerteSonido);
    if (!t.sonidoPaseo.empty()) {
      std::vector<platform::SoundPtr> paseo;
      for (const std::string& f : t.sonidoPaseo) paseo.push_back(fSonido(f));
      o.sonidoPaseo = std::make_shared<const std::vector<platform::SoundPtr>>(std::move(paseo));
    }
    o.sonido = fSonido(t.sonido);
    if (o.papel == Papel::Secuencia) {
      o.secuencia = std::make_shared<const std::vector<std::string>>(fTrozos(e.secuencia.value_or("")));
      o.esperaSecuencia = e.esperaSecuencia.value_or(0);
      o.frames = t.frames.value_or(0);
    } else if (o.papel == Papel::Disparador) {
      o.indDisparador = e.indDisparador.value_or(0);
    } else if (o.papel == Papel::Asociado) {
      o.disparadorAsociado = e.disparadorAsociado.value_or(0);
      o.esperaDisparo = e.esperaDisparo.value_or(0) * e.esperaSecuencia.value_or(0);
    } else if (o.papel == Papel::SombraObjeto || o.papel == Papel::Escalera) {
      o.indObjeto = e.indObjeto.value_or(0);
    }
    obstaculos.lista.push_back(o);
    obstaculosBD.lista.push_back(o);
  }

  // The lookups: each trigger at its number as it comes, the associated objects by their trigger.
  for (int p = 1; p <= obstaculosBD.size(); ++p) {
    const Obstaculo& o = obstaculosBD.en(p);
    if (o.papel == Papel::Disparador) {
      const auto donde = std::min(static_cast<std::size_t>(std::max(o.indDisparador, 1)) - 1,
                                  obstaculosBD.disparadores.size());
      obstaculosBD.disparadores.insert(obstaculosBD.disparadores.begin() + static_cast<std::ptrdiff_t>(donde),
                                       p);
    } else if (o.papel == Papel::Asociado) {
      obstaculosBD.asociados.push_back(p);
    }
  }
  std::stable_sort(obstaculosBD.asociados.begin(), obstaculosBD.asociados.end(), [&](int a, int b) {
    return obstaculosBD.en(a).disparadorAsociado < obstaculosBD.en(b).disparadorAsociado;
  });
  return instancias;
}

// --- the step --------------------------------------------------------------------------------------

bool fGenerarObstaculos(EstadoProta& bruvelo, Recorrido& curso, const AccionesMiniJuego& acciones,
                        const OpcionesPaso& opciones) {
  const core::Globals& g = core::G();
  const double W = g.ancho;
  const bool inverso = opciones.inverso;
  Paso paso{bruvelo, curso, acciones, opciones};
  Obstaculos& obstaculos = curso.obstaculos;
  ObstaculosBD& obstaculosBD = curso.obstaculosBD;

  // 1. The fall follow-up: a hole met on the ground drops the hero once the world has stopped.
  if (bruvelo.caida && fVelocidadSuelo() <= 0 && acciones.fBruveloAccion)
    acciones.fBruveloAccion(Accion::Caida, bruvelo.caidaX, bruvelo.caidaY, 0);

  // 2. The advance.
  if (g.run) {
    if (bruvelo.vueltaAtras == VueltaAtras::Jugando)
      paso.acumMov += inverso ? -fVelocidadSuelo() : fVelocidadSuelo();
    else if (bruvelo.vueltaAtras == VueltaAtras::Rebobinando)
      fRebobinar(paso);
  }

  // 3. The restart, or the end of the lives.
  if (!inverso) fDecidir(paso);

  // 4. The finish run-off.
  if (bruvelo.final && bruvelo.saltando == 0) {
    bruvelo.grupo->x += inverso ? -9 : 13;
    if (bruvelo.sombra && !inverso) bruvelo.sombra->x += 13;
  }

  // 5. Every obstacle, from the last to the first.
  for (int pos = obstaculos.size(); pos >= 1; --pos) {
    Obstaculo& o = obstaculos.en(pos);
    Obstaculo& base = obstaculosBD.en(pos);
    const double v = fVelocidadSuelo();
    conducta::fDisparados(o, pos, obstaculosBD, bruvelo);
    o.x = base.x - paso.acumMov;
    if (o.exist != Existencia::Fuera && o.empuje != 0) conducta::fEmpuje(o, bruvelo, v);
    if (o.papel == Papel::Secuencia) conducta::fSecuencia(o, base, acciones);
    conducta::fMovimiento(o, pos, acciones);

    if (o.exist == Existencia::Fuera &&
        reglas::fAparece(o.x, o.ancho, v, W, bruvelo.vueltaAtras, o.tipo == "check"))
      fAparecer(o, bruvelo, acciones, opciones.hojas, opciones.alMolestar);
    o.fColocar();
    // The finish starts in the first forward step that shows its post, once.
    if (o.tipo == "final" && o.exist != Existencia::Fuera && bruvelo.vueltaAtras == VueltaAtras::Jugando &&
        !obstaculosBD.finalIniciado && reglas::fEnPantallaAdelante(o.x, o.ancho, v, W))
      fIniciarFinal(paso);

    const bool poste = fEsPoste(o.tipo);
    if (poste && o.exist != Existencia::Fuera && bruvelo.vueltaAtras == VueltaAtras::Jugando && !inverso &&
        o.x < bruvelo.x() - 100)
      o.vista->grupo->alpha = std::max(0.0, o.vista->grupo->alpha - 0.06);

    if ((o.tipo == "inicio" || o.tipo == "check") && o.exist == Existencia::EnPantalla &&
        bruvelo.vueltaAtras == VueltaAtras::Jugando) {
      const double w = o.fAnchoGrupo();
      if (inverso ? o.x > bruvelo.x() + w : o.x + w < bruvelo.x() - 200) {
        // While the world brakes towards a hole, collisions stay off: one hole, one life.
        if (!bruvelo.caida) bruvelo.poderVolar = true;
        bruvelo.pulsacion = true;
      }
    }

    if (o.exist != Existencia::Fuera && o.golpe != Golpe::Puntos &&
        reglas::fDesaparece(o.x, o.fAnchoGrupo(), W, bruvelo.vueltaAtras, inverso, o.tipo == "check")) {
      fDesaparecer(o, base, paso.acumMov);
      const std::vector<int>& check = curso.check;
      if (bruvelo.vueltaAtras == VueltaAtras::Jugando &&
          std::find(check.begin(), check.end(), pos) != check.end()) {
        paso.checks = pos;
        motor().log().line("    - CheckPoint = " + std::to_string(pos) + " [ Punto Retorno Alcanzado ]");
      }
    }
  }
  curso.acumMov = paso.acumMov;
  curso.checks = paso.checks;
  return true;
}

void fPararReactivarObstaculos(Obstaculos& obstaculos, bool pausar) {
  for (int pos = obstaculos.size(); pos >= 1; --pos) {
    Obstaculo& o = obstaculos.en(pos);
    if (o.exist == Existencia::Fuera || fEsAgujeroODisparador(o.tipo) || !o.vista || !o.vista->sprite)
      continue;
    if (pausar)
      o.vista->sprite->pause();
    else
      o.vista->sprite->play();
  }
}

// Both callbacks call back into the game, one to restart and one to end the level, so neither may
// fire once the minigame is gone.
void fCancelarTemporizadores(ObstaculosBD& obstaculosBD) {
  motor().timers().cancel(obstaculosBD.temporizadorReinicio);
  motor().timers().cancel(obstaculosBD.temporizadorFinal);
}

}  // namespace gameplay
