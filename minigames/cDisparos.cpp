#include "minigames/cDisparos.hpp"

#include <string>

#include "core/Globals.hpp"
#include "core/cCalculos.hpp"
#include "core/cTexto.hpp"
#include "gameplay/Comun.hpp"
#include "minigames/comun/MiniJuegoCapas.hpp"
#include "minigames/comun/MiniJuegoCierre.hpp"
#include "minigames/comun/MiniJuegoPiezas.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

namespace {

using gameplay::Motivo;

using gameplay::motor;

/// The keys the hunt loads, in its order; "bruvelo2" loads nothing in this edition.
constexpr const char* kClaves[] = {"bruvelo2",    "pez",    "patos",     "pterodaptilo", "obstaculos1",
                                   "salpicadura", "varios", "separador", "explosion"};
constexpr double kTic = 1000;         ///< ms between two ticks of the clock
constexpr int kEsperaReinicio = 150;  ///< running frames between a lost round and the next

/// A sign of the hunt: size 45, fixed, letters 15 px apart in their order, centred on the screen,
/// fading in from transparent where they stand and out over 500 ms, 10 ms apart.
gameplay::ParametrosCartel fCartel(std::string texto, double y, gameplay::AnimacionLetras entrada,
                                   double vida) {
  gameplay::ParametrosCartel p;
  p.texto = std::move(texto);
  p.tamano = 45;
  p.espaciado = 15;
  p.centrado = 5;
  p.y = y;
  p.opacidad = 0;
  p.animacionLetras = entrada;
  p.tiempoVida = vida;
  p.desvanecimiento = gameplay::Desvanecimiento{500, 10};
  return p;
}

/// "TE HAS PASADO..." and "PRUEBA DE NUEVO!".
gameplay::ParametrosCartel fCartelRonda(std::string texto) {
  return fCartel(std::move(texto), 0, gameplay::AnimacionLetras{0, 1000, 30, std::nullopt}, 100);
}

// Time and ducks left are read back from the interface's own texts, so the format matters: a
// counter at zero must read "00". An absent text never matches.
bool fMuestra(const platform::TextPtr& t, const char* texto) {
  return t && t->text() == texto;
}

// An absent or unreadable number counts as 0, so a missing lives text is taken as no lives left.
double fNumero(const platform::TextPtr& t) {
  return gameplay::fNumeroMostrado(t).value_or(0);
}

}  // namespace

std::shared_ptr<cDisparos> cDisparos::nuevo(int nivel, int nivelReal, int dificultad) {
  auto d = std::make_shared<cDisparos>();
  d->fAtributos(nivel, nivelReal);
  d->fCargarEscenario(dificultad);
  d->fCapas();
  d->popup = gameplay::cPopUp::new2({{"PopUp_1_N2.png", "PopUp_2_N2.png"}, std::nullopt},
                                    {50, 50, 50, 200, 230, 230, 230, 255}, {600, 0, 0, false},
                                    d->m_vida.fLigar([s = d.get()] { s->fPopUp(); }));
  return d;
}

void cDisparos::fAtributos(int nivelArg, int nivelRealArg) {
  core::Globals& g = core::G();
  platform::Log& log = motor().log();
  // A borrowed pointer: the hunt does not keep the sounds alive. It stays as it was when there is
  // no `sonidosRef`, so later uses test it.
  if (g.sonidosRef) sonidos = g.sonidosRef->sonidos.get();
  spritesBase = g.sprites;
  nivel = nivelArg;
  nivelReal = nivelRealArg;
  if (spritesBase)
    for (const char* clave : kClaves) spritesBase->fCargarSprite(clave);
  // With no registry an empty table stands in, so the code below can look sets up without testing
  // the table itself.
  sprites = spritesBase ? spritesBase->sprites : std::make_shared<core::TablaSprites>();
  if (!(*sprites)["disparos"]) log.line("[+] fAtributos: NO [ Sin Sprites disparos: Escenario Sin Dibujar ]");
  if (!caza) log.line("[+] fAtributos: NO [ Sin Sonidos caza ]");
  objetivos = motor().display().newGroup();
  cartel = gameplay::cCartel::nuevo();
  particulas = gameplay::cParticulas::nuevo();
}

void cDisparos::fCargarEscenario(int dificultadArg) {
  dificultad = fDificultadCaza(dificultadArg);
  vidas = core::G().vidas;
  ui = gameplay::cUI::nuevo(sprites, "NIVEL " + std::to_string(nivelReal), vidas, true);
  ui->fCargarInterfaz("disparos", tiempoPartida);
  ui->fActualizarTerodactilosLimite(dificultad.terodactilos);
  ui->fActualizarPatos(dificultad.patos);  // counts down from the allowance
  fCrear_Planos_Scroll();
  fCrear_Escenario();
  tiempo = m_vida.fTemporizador(kTic, [this] { fReloj(); });
}

void cDisparos::fCrear_Planos_Scroll() {
  core::Globals& g = core::G();
  g.velocidadSuelo = 20;
  // Made for any level, though only level 1 gets planes; the teardown hands `scrolls` on in either
  // case.
  scrolls = gameplay::cScroll::nuevo();
  // The planes stand still: the scroller's step is never started.
  if (nivel == 1) {
    scrolls->fCrearScrollesVarios(std::string("texturaPapel_peque.jpg"), 5, 0, 1, false);
    scrolls->fCrearScrollesVarios(std::string("scroll_nivel_2_1.png"), 70, 0, 1, false);
    scrolls->fCrearScrollesVarios(std::string("scroll_nivel_2_2.png"), 76, 5, 1, false);
  }
  fondoPeriodico = fFondoPeriodico();
}

void cDisparos::fCrear_Escenario() {
  platform::Display& d = motor().display();
  const core::Globals& g = core::G();
  const platform::SetPtr set = (*sprites)["disparos"];
  const auto sprite = [&d](const platform::GroupPtr& padre, const platform::SetPtr& s,
                           const std::string& sec) {
    auto sp = d.newSprite(padre, s);
    sp->prepare(sec);
    return sp;
  };

  decorado.grupo = d.newGroup();
  const auto isla = sprite(decorado.grupo, set, "islita");
  isla->x = g.ancho - 19 - isla->width() / 2;  // its bottom-right corner 19 px in from the screen's
  isla->y = g.alto - 19 - isla->height() / 2;
  const auto florGrande = sprite(decorado.grupo, set, "flor_animada2");
  florGrande->x = isla->x - 235;
  florGrande->y = isla->y + 10;
  florGrande->play();
  const auto florPequena = sprite(decorado.grupo, set, "flor_animada1");
  florPequena->x = isla->x - 75;
  florPequena->y = isla->y - 63;
  florPequena->play();
  isla->toFront();

  bruvelo.sprite = sprite(nullptr, set, "bruvelo_apuntando_1");
  bruvelo.sprite->x = florGrande->x + 340;
  bruvelo.sprite->y = florGrande->y - 125;
  bruvelo.reinicio = false;

  perro.sprite = sprite(nullptr, set, "perro_sin_cola");
  perro.sprite->x = bruvelo.sprite->x - 147;
  perro.sprite->y = bruvelo.sprite->y + 145;
  perro.espera = 100;
  perro.count = 0;
  perro.cola = sprite(nullptr, set, "cola_agitandose");
  perro.cola->x = perro.sprite->x + 43;
  perro.cola->y = perro.sprite->y - 30;
  perro.cola->play();

  EntornoPez entorno;
  entorno.sprites = sprites;
  entorno.fCuadrado = m_vida.fLigar([this] { return disparo.areaColision; });
  entorno.fCobrar = m_vida.fLigar([this] {
    ui->fActualizarMonedas(2);
    if (sonidos) core::cAudio::fReproducirEfecto(sonidos->general.moneda, true, true);
  });
  entorno.fSalpicon = m_vida.fLigar([this](double x, double y) {
    fSalpicadura(x, y);
    fEfecto(&SonidosCaza::pez);
  });
  pez = PezDisparos::nuevo(std::move(entorno));

  const auto cesta = sprite(decorado.grupo, (*sprites)["nivel_1_obstaculos_decorativos"], "cesta");
  cesta->x = bruvelo.sprite->x + 95;
  cesta->y = bruvelo.sprite->y + 145;

  fCrearHierbajos();

  if (sonidos) {
    sonidos->ost = core::cAudio::fReproducirSonido(sonidos->ambientes.caza, fEnBucle(), true);
    if (g.musica) {
      motor().audio().setVolume(sonidos->ost, 0.5);
      motor().audio().pause(sonidos->ost);
    }
  }
}

// Lays weeds side by side from x = 20 until the next would start within 25 px of the right edge.
// On a screen 1024 wide with weeds of 100, they start at 20, 120 and so on up to 920, which makes
// ten.
void cDisparos::fCrearHierbajos() {
  platform::Display& d = motor().display();
  const core::Globals& g = core::G();
  auto& h = decorado.hierbajos;
  h.grupo = d.newGroup();
  h.sacudidas = kSacudidas;
  const platform::SetPtr set = (*sprites)["disparos"];
  for (double x = 20; x < g.ancho - 25;) {
    auto w = d.newSprite(h.grupo, set);
    w->prepare("hierbajo_fondo" + std::to_string(motor().system().random(1, 5)));
    // From here on a weed's `x` is its left edge, which is why `fLanzar` adds half the width to
    // find its middle.
    w->setReferencePoint(platform::RefPoint::CenterLeft);
    w->x = x;
    w->y = g.alto / 2 + 107;
    // Stored before the width is tested, so the list holds a weed even when the sprite has no
    // width.
    h.lista.push_back({w});
    // A weed with no width (its set absent) would never end the row.
    if (w->width() <= 0) break;
    x += w->width();
  }
}

// Play begins here: `run` lets the clock count and the frame step advance. The two signs make one
// sentence on two lines, the lower one 55 px below the first.
void cDisparos::fPopUp() {
  core::Globals& g = core::G();
  g.run = true;
  fRegistrarJuego();
  ui->fActivarPausa(true);
  if (g.musica && sonidos) motor().audio().resume(sonidos->ost);
  cartel->fNuevoCartel(fCartel("ACABA CON " + std::to_string(dificultad.terodactilos), -110,
                               gameplay::AnimacionLetras{0, 1200, 30, 100}, 600));
  cartel->fNuevoCartel(
      fCartel("PTERODACTILOS!", -55, gameplay::AnimacionLetras{0, 1200, 30, std::nullopt}, 600));
}

void cDisparos::fRegistrarJuego() {
  m_paso = m_vida.fCadaFrame([this] { fPasoPrincipal(); });
  m_toque = m_vida.fAlTocarPantalla([this](const platform::TouchEvent& t) {
    touch(t);
    return false;
  });
}

void cDisparos::fQuitarJuego() {
  motor().removeFrameHandler(m_paso);
  motor().input().removeListener(m_toque);
  // The ids are cleared because this may run twice in a row, as when `fFinRonda` leads on to
  // `fDestructorClase`.
  m_paso = {};
  m_toque = {};
}

void cDisparos::fReloj() {
  const core::Globals& g = core::G();
  if (!bruvelo.reinicio && g.run) ui->fActualizarTiempo(-1);
  tiempo = m_vida.fTemporizador(kTic, [this] { fReloj(); });
  // The kills are compared only now: shooting the target early does not end the round.
  if (fMuestra(ui->links.tiempo_texto, "00")) fFinRonda();
}

void cDisparos::fPasoPrincipal() {
  const core::Globals& g = core::G();
  platform::Audio& audio = motor().audio();
  if (g.run) {
    // `m_pausado` makes the work of pausing and resuming happen once per change and not on each
    // frame.
    if (m_pausado) {
      if (g.musica && sonidos) audio.resume(sonidos->ost);
      m_pausado = false;
      if (cartel) cartel->fPausarCarteles(false);
    }
    // A still small flower is the sign of a pause: everything the pause stopped plays again.
    const auto flor = std::dynamic_pointer_cast<platform::Sprite>(decorado.grupo->child(2));
    if (flor && !flor->isPlaying()) fPausarSprites(false);
    fPasoGenerador();
    // False means the duck allowance ran out: the round has been reset or the hunt is closing, so
    // the rest of this frame must be skipped.
    if (!fPasoObjetivos()) return;
    fCapas();
    fPasoPerro();
    return;
  }
  if (!m_pausado) {
    if (g.musica && sonidos) audio.pause(sonidos->ost);
    m_pausado = true;
    if (cartel) cartel->fPausarCarteles(true);
    fPausarSprites(true);
  }
  fCapas();
}

void cDisparos::fPausarSprites(bool pausar) {
  // Null is accepted because the cast below yields null for children of the group that are not
  // sprites.
  const auto uno = [pausar](const platform::SpritePtr& s) {
    if (!s) return;
    if (pausar)
      s->pause();
    else
      s->play();
  };
  for (const ObjetivoDisparos& o : listaObjetivos) uno(o.sprite);
  uno(perro.sprite);
  uno(perro.cola);
  if (decorado.grupo)
    for (const platform::NodePtr& n : decorado.grupo->children())
      uno(std::dynamic_pointer_cast<platform::Sprite>(n));
}

// Each call raises its piece above those before it, so the list reads from back to front: weeds at
// the bottom, interface on top. A new kind of object needs its place here, or the next frame
// buries it.
void cDisparos::fCapas() {
  capas::fSubir(decorado.hierbajos.grupo);
  capas::fSubir(objetivos);
  if (pez) capas::fSubir(pez->sprite);
  capas::fSubirParticulas(particulas);
  capas::fSubir(decorado.grupo);
  capas::fSubir(bruvelo.humo);
  capas::fSubir(bruvelo.sprite);
  capas::fSubir(perro.sprite);
  capas::fSubir(perro.cola);
  capas::fSubir(fondoPeriodico);
  capas::fSubirCarteles(cartel);
  capas::fSubirInterfaz(ui);
}

void cDisparos::fPasoGenerador() {
  auto& lista = decorado.hierbajos.lista;
  // The launcher decides and this method carries it out. Weeds are numbered from 1, hence the `-
  // 1` at each access, and `lanza` is 0 when nothing leaves.
  const PasoLanzador paso = fPasoLanzador(
      lanzador, dificultad, static_cast<int>(lista.size()),
      [&lista](int n) { return lista[static_cast<std::size_t>(n) - 1].sprite->x; },
      [](int a, int b) { return motor().system().random(a, b); });
  if (paso.empiezaSacudida) fEfecto(&SonidosCaza::hierbajo);
  if (paso.mueveHierbajo) lista[static_cast<std::size_t>(lanzador.hierbajo) - 1].sprite->x = paso.xHierbajo;
  if (paso.lanza) fLanzar(paso.lanza);
}

// `tipo` 1 is a pterodactyl and any other value is drawn as a duck. The target is assembled
// locally and moved into the list at the end, once its sprite and its collision area both exist.
void cDisparos::fLanzar(int tipo) {
  const core::Globals& g = core::G();
  platform::System& azar = motor().system();
  const platform::Sprite& hierbajo =
      *decorado.hierbajos.lista[static_cast<std::size_t>(lanzador.hierbajo) - 1].sprite;
  ObjetivoDisparos o;
  o.sprite = motor().display().newSprite(objetivos, (*sprites)[tipo == 1 ? "terodaptilo" : "patos"]);
  o.sprite->prepare(tipo == 1 ? "terodaptilo" : "pato2");
  o.sprite->play();
  // Out of the weed's middle, a fifth of its height below its centre.
  o.sprite->x = hierbajo.x + hierbajo.width() / 2;
  o.sprite->y = hierbajo.y + hierbajo.height() * 0.2;

  VueloObjetivo& v = o.vuelo;
  v.id = tipo;
  // No shot has hit it yet; `fImpacto` stores the id of the last one that did.
  v.idBala = -1;
  v.lado = azar.random(1, 2);
  v.cambioSentido = azar.random(0, 3);
  v.cambioAltura = azar.random(200, 250);
  v.saliendo = true;
  v.velocidad = dificultad.velocidad;
  v.tiempoVida = 0;
  v.tiempoEspera = 5;
  v.picado = 0;
  v.count = 0;
  // The random side is only a proposal: `fLadoObjetivo` settles it from the weed's position. This
  // must come before the scale below, which mirrors the sprite by side.
  v.lado = fLadoObjetivo(hierbajo.x, v.lado, g.ancho);
  fRecalcularDesplazamiento(v, 55, 70);

  // Targets start at a quarter of their size and `fCrecer` enlarges them in flight.
  o.sprite->xScale = v.lado == 1 ? -0.25 : 0.25;
  o.sprite->yScale = 0.25;
  // The collision area is half the sprite's width and height, centred on it: a sprite of 80 by 60
  // gets 40 by 30, starting 20 left and 15 above its centre. Its fill has zero alpha, so it does
  // not show.
  const double w = o.sprite->width() / 2, h = o.sprite->height() / 2;
  o.areaColision = motor().display().newRect(nullptr, o.sprite->x - w / 2, o.sprite->y - h / 2, w, h);
  o.areaColision->setFillColor(255, 0, 0, 0);
  listaObjetivos.push_back(std::move(o));
}

bool cDisparos::fPasoObjetivos() {
  if (disparo.ok == 1) fApuntar();
  // Backwards, because `fVuelo` may erase the target at `i`; that shifts only those already
  // visited.
  for (std::size_t i = listaObjetivos.size(); i-- > 0;) {
    // After a false the list may be empty, so the loop must stop without touching it again.
    if (!fImpacto(listaObjetivos[i])) return false;
    fVuelo(i);
  }
  // Advanced after the hit tests, so a shot in its last state is still tested before its rectangle
  // is removed.
  fEstadosDisparo();
  return true;
}

// Returns false only when this hit spent the last duck allowed. A target is passed over while no
// shot has gone off, when it is already falling, or when this same shot has hit it before.
bool cDisparos::fImpacto(ObjetivoDisparos& o) {
  VueloObjetivo& v = o.vuelo;
  if (disparo.ok < 4 || !disparo.areaColision || v.picado != 0 || v.idBala == disparo.id ||
      !core::cCalculos::fDeteccionColisionRectangulos_objs(*disparo.areaColision, *o.areaColision))
    return true;
  platform::System& azar = motor().system();
  v.idBala = disparo.id;  // one shot hits a target once; it may hit several

  gameplay::ParametrosExplosion plumas;
  plumas.x = disparo.x;
  plumas.y = disparo.y;
  plumas.numParticulas = azar.random(4, 8);
  plumas.indDispersion = azar.random(7, 15);
  plumas.clase = (*sprites)["patos"];
  plumas.sprite = std::string("pluma");
  plumas.anguloInicial = 0;
  plumas.anguloIncremento = azar.random(60, 120);
  plumas.multiVelocidad = 2;
  plumas.opacidad = 1;
  plumas.fundido = 0.04;
  plumas.escala = 2;
  plumas.escalaHacia = gameplay::ParametrosExplosion::Hacia{1, 0.1};
  plumas.porcentVelocidad = 0.5;
  particulas->fNuevaExplosion(plumas);

  if (v.id != 1) {
    // A duck: only its first hit counts.
    if (v.id != 2) return true;
    // Id 3 marks a plucked duck: later shots still raise feathers but take nothing more off the
    // counters.
    v.id = 3;
    fVibrar();
    fEfecto(&SonidosCaza::grito_pato);
    o.sprite->prepare("pato_pelado");
    o.sprite->play();
    ui->fActualizarPatos(-1);
    ui->fActualizarPuntuacion(-200);
    if (!fMuestra(ui->links.patos_texto, "00")) return true;
    // `fReinicio` may empty the target list inside this call, so `o` and `v` must not be used
    // after it.
    fPatosAgotados();
    return false;
  }
  ui->fActualizarMonedas(1);
  ui->fActualizarPuntuacion(50);
  fEfecto(&SonidosCaza::grito_pterodactilo);
  // The height at which the fall ends; being above zero, it also tells `fVuelo` that the target
  // was hit. On a screen 768 high it lies between 512 and 612.
  v.picado = core::G().alto * 2 / 3 + azar.random(0, 100);
  o.sprite->prepare("terodaptilo_jostiado");
  ui->fActualizarTerodactilos(1);
  return true;
}

// Moves one target by a frame and returns false if it was removed. `picado` picks the mode: at 0
// it flies and grows; above 0 it hangs for `kFramesColgado` frames and then drops by `kCaida` each
// frame.
bool cDisparos::fVuelo(std::size_t i) {
  const core::Globals& g = core::G();
  ObjetivoDisparos& o = listaObjetivos[i];
  VueloObjetivo& v = o.vuelo;
  platform::Sprite& s = *o.sprite;
  double dx = 0, dy = 0;
  if (v.picado == 0) {
    fRumbo(v, s.y);
    fCrecer(v, s.xScale, s.yScale);
    dx = v.increX;
    dy = v.increY;
  } else if (v.picado > 0 && ++v.count > kFramesColgado) {
    // Equal on one frame only, so the falling sequence is started once and not restarted during
    // the drop.
    if (v.count == kFramesColgado + 1) s.prepare("terodaptilo_cayendo");
    dy = kCaida;
  }
  s.x += dx;
  s.y += dy;
  // The collision area is a separate object and must take the same step as the sprite, or hits
  // would drift away from the picture.
  o.areaColision->x += dx;
  o.areaColision->y += dy;
  if (fFueraDelCampo(s.x, s.y, s.width(), s.height(), g.ancho, g.alto)) {
    fQuitarObjetivo(i);
    return false;
  }
  if (v.picado > 0 && v.count > kFramesColgado && s.y >= v.picado) {
    v.picado = -1;
    fEfecto(&SonidosCaza::salpicon);
    // Copied first, since `s` belongs to the target that the next call erases.
    const double x = s.x, y = s.y;
    fQuitarObjetivo(i);
    fSalpicadura(x, y);
    return false;
  }
  return true;
}

// Erasing shifts the later indices and invalidates references into the list, so callers must drop
// theirs.
void cDisparos::fQuitarObjetivo(std::size_t i) {
  ObjetivoDisparos& o = listaObjetivos[i];
  o.sprite->removeSelf();
  o.areaColision->removeSelf();
  listaObjetivos.erase(listaObjetivos.begin() + static_cast<std::ptrdiff_t>(i));
}

void cDisparos::fSalpicadura(double x, double y) {
  auto s = motor().display().newSprite(nullptr, (*sprites)["efecto_salpicadura"]);
  s->x = x;
  s->y = y;
  salpicaduras.push_back(s);
  fReproducirHastaFin(s, "salpicadura", m_vida.fDuenio(), m_vida.fLigar([this, w = platform::NodeRef(s)] {
    const auto n = w.lock();
    if (!n) return;
    n->removeSelf();
    std::erase_if(salpicaduras, [&n](const platform::SpritePtr& p) { return p == n; });
  }));
}

void cDisparos::touch(const platform::TouchEvent& t) {
  // State 0 means no shot is under way, so touches during aiming, firing and recovery are dropped
  // and not queued.
  if (!core::G().run || t.phase != platform::TouchPhase::Began || disparo.ok != 0) return;
  disparo.x = t.x;
  disparo.y = t.y;
  disparo.ok = 1;
  // Alternates between 1 and 2, one for each barrel.
  disparo.num = disparo.num % 2 + 1;
  // A new id makes targets hit by the previous shot open to this one.
  ++disparo.id;
  disparo.sector = fSectorDisparo(
      core::cCalculos::fAnguloEntreAByHorizontalA(bruvelo.sprite->x, bruvelo.sprite->y, t.x, t.y));
}

void cDisparos::fApuntar() {
  disparo.ok = 2;
  bruvelo.finApuntado =
      fReproducirHastaFin(bruvelo.sprite, "bruvelo_apuntando_" + std::to_string(disparo.sector),
                          m_vida.fDuenio(), m_vida.fLigar([this] { fDisparar(); }));
}

void cDisparos::fDisparar() {
  platform::Display& d = motor().display();
  disparo.ok = 3;
  bruvelo.finApuntado = {};
  bruvelo.sprite->prepare("bruvelo_retroceso");
  fEfecto(&SonidosCaza::escopeta_disparo);

  const HumoSector h = fHumoSector(disparo.sector);
  fQuitarHumo();
  bruvelo.humo = d.newSprite(nullptr, (*sprites)["explosiones"]);
  bruvelo.humo->x = bruvelo.sprite->x + h.dx;
  bruvelo.humo->y = bruvelo.sprite->y + h.dy;
  bruvelo.humo->rotation = h.rotacion;
  bruvelo.humo->isVisible = true;
  fReproducirHastaFin(bruvelo.humo, "humo_escopeta", m_vida.fDuenio(),
                      m_vida.fLigar([this, w = platform::NodeRef(bruvelo.humo)] {
                        if (!bruvelo.humo || bruvelo.humo != w.lock()) return;
                        fQuitarHumo();
                      }));

  disparo.ok = 5;
  disparo.count = 0;

  gameplay::ParametrosExplosion humo;
  humo.x = disparo.x;
  humo.y = disparo.y;
  humo.numParticulas = 4;
  humo.indDispersion = 20;
  humo.clase = (*sprites)["explosiones"];
  humo.sprite = gameplay::ListaSecuencias{{"humo_1", "humo_2"}, false};
  humo.anguloInicial = 45;
  humo.anguloIncremento = 90;
  humo.multiVelocidad = 0.5;
  humo.opacidad = 1;
  humo.escala = 0.5;
  humo.porcentVelocidad = 1;
  particulas->fNuevaExplosion(humo);

  disparo.areaColision = d.newRect(nullptr, disparo.x - disparo.ancho / 2, disparo.y - disparo.alto / 2,
                                   disparo.ancho, disparo.alto);
  disparo.areaColision->setFillColor(0, 0, 255, 0);
}

// Takes bruvelo from recoil back to rest. With sector 3, state 5 lasts 10 frames and sets frame 6;
// state 6 steps every 2 frames to 5, then 4, then leaves; state 7 takes one more. The next touch
// is accepted after 17 steps, and pauses do not count.
void cDisparos::fEstadosDisparo() {
  Disparo& s = disparo;
  platform::Sprite& heroe = *bruvelo.sprite;
  if (s.ok == 5) {
    if (++s.count < 10) return;
    s.count = 0;
    s.ok = 6;
    if (s.num == 2) fEfecto(&SonidosCaza::escopeta_cargar);  // after every second barrel
    s.fotograma = s.sector + 3;
    heroe.prepare("bruvelo_apuntando_1");
    heroe.setFrame(s.fotograma);
  } else if (s.ok == 6) {
    if (++s.count < 2) return;
    s.count = 0;
    if (s.fotograma > 4) {
      heroe.setFrame(--s.fotograma);
      return;
    }
    s.ok = 7;
    s.fotograma = 1;
    heroe.setFrame(1);
  } else if (s.ok == 7) {
    s.ok = 0;
    s.count = 0;
    fQuitarHumo();
    // Removing the rectangle together with the return to state 0 ends the hits of this shot and
    // lets the next touch in.
    if (s.areaColision) s.areaColision->removeSelf();
    s.areaColision.reset();
  }
}

void cDisparos::fQuitarHumo() {
  if (bruvelo.humo) bruvelo.humo->removeSelf();
  bruvelo.humo.reset();
}

void cDisparos::fPasoPerro() {
  platform::System& azar = motor().system();
  if (++perro.count < perro.espera) return;
  perro.count = 0;
  perro.espera = azar.random(100, 150);
  perro.cola->isVisible = false;
  perro.ladridos = azar.random(1, 3);
  if (caza) core::cAudio::fReproducirEfecto(caza->ladrido, true, true);
  perro.finLadrido = fReproducirHastaFin(perro.sprite, "perro_ladrando" + std::to_string(perro.ladridos),
                                         m_vida.fDuenio(), m_vida.fLigar([this] {
                                           PerroDisparos& p = perro;
                                           p.finLadrido = {};
                                           p.cola->isVisible = true;
                                           p.sprite->prepare("perro_sin_cola");
                                           p.sprite->setFrame(3);
                                           p.sprite->play();
                                         }));
}

// Reached from the clock alone. If 10 pterodactyls are asked for, 10 pass the round and 9 cost a
// life; while lives remain, the round is played again.
void cDisparos::fFinRonda() {
  bruvelo.reinicio = true;
  fQuitarJuego();
  if (fNumero(ui->links.terodactilos_texto) >= dificultad.terodactilos) {
    motor().log().line("pasado");
    ui->fActivarPausa(false);
    fTerminar(Motivo::Pasado);
    return;
  }
  ui->fActualizarVidas(-1);
  if (fNumero(ui->links.vidas_texto) > 0) return fReinicio();
  ui->fActivarPausa(false);
  motor().log().line("no pasado");
  fTerminar(Motivo::NoPasado);
}

void cDisparos::fPatosAgotados() {
  const core::Globals& g = core::G();
  ui->fActualizarVidas(-1);
  if (g.musica && sonidos) motor().audio().pause(sonidos->ost);
  // Stops the countdown until `fPasoEspera` clears it.
  bruvelo.reinicio = true;
  fQuitarJuego();
  if (fNumero(ui->links.vidas_texto) <= 0) {
    // The last life spent on ducks: the results, as not passed.
    ui->fActivarPausa(false);
    fTerminar(Motivo::Ninguno);
    return;
  }
  if (sonidos) core::cAudio::fReproducirEfecto(sonidos->general.wawawa);
  if (cartel) cartel->fNuevoCartel(fCartelRonda("TE HAS PASADO..."));
  fReinicio();
}

void cDisparos::fReinicio() {
  ui->fActualizarTerodactilos(0, 0);
  ui->fActualizarPatos(0, dificultad.patos);
  if (ui->links.monedas_texto) ui->links.monedas_texto->setText("00");
  if (ui->links.puntos) ui->links.puntos->setText(core::formatear(0, 4));
  ui->fActualizarTiempo(0, tiempoPartida);
  while (!listaObjetivos.empty()) fQuitarObjetivo(listaObjetivos.size() - 1);
  // A round may end while a weed shakes: it goes back where it stood.
  const ReinicioLanzador r = fReiniciarLanzador(lanzador);
  auto& hierbajos = decorado.hierbajos.lista;
  if (r.hierbajo >= 1 && r.hierbajo <= static_cast<int>(hierbajos.size()))
    hierbajos[static_cast<std::size_t>(r.hierbajo) - 1].sprite->x = r.xSecur;
  esperaReinicio = 0;
  m_espera = m_vida.fCadaFrame([this] { fPasoEspera(); });
}

void cDisparos::fPasoEspera() {
  const core::Globals& g = core::G();
  // `run` is tested first, so paused frames do not count; play returns on the 150th running one.
  if (!g.run || ++esperaReinicio < kEsperaReinicio) return;
  // The wait removes itself before play is registered, or it would register the handlers again on
  // later frames.
  motor().removeFrameHandler(m_espera);
  m_espera = {};
  bruvelo.reinicio = false;
  if (g.musica && sonidos) motor().audio().resume(sonidos->ost);
  if (cartel) cartel->fNuevoCartel(fCartelRonda("PRUEBA DE NUEVO!"));
  fRegistrarJuego();
}

void cDisparos::fTerminar(Motivo motivo) {
  const auto self = shared_from_this();  // the match may let the hunt go while it answers
  // The cast gives null both for an empty `partida` and for one that is not an `iJuego`; in either
  // case the hunt closes itself.
  if (const auto juego = std::dynamic_pointer_cast<gameplay::iJuego>(core::G().partida)) {
    juego->fDestructorClase(motivo);
    return;
  }
  motor().log().line("[-] fDestructorClase: NO [ Sin Partida: Fin De La Caza ]");
  fDestructorClase(motivo);
}

bool cDisparos::fDestructorClase(Motivo motivo, std::optional<int>) {
  if (m_terminado) return false;
  m_terminado = true;
  platform::Engine& e = motor();
  fQuitarJuego();
  if (pez) pez->fParar();
  e.removeFrameHandler(m_espera);
  e.timers().cancel(tiempo);

  if (motivo == Motivo::Ninguno || motivo == Motivo::Pasado) {
    // The signs stay under the results.
    resultados = fResultadosMostrados(*ui, 0, nivelReal, motivo == Motivo::Pasado,
                                      m_vida.fLigar([this] { fDestructorClase_final(Motivo::Ninguno); }));
    return false;
  }
  if (cartel) cartel->fDestructorClase();
  cartel.reset();
  if (motivo == Motivo::NoPasado) {
    fPausarSprites(true);
    popup = fPanelGameOver(m_vida.fLigar([this] { fDestructorClase_final(Motivo::NoPasado); }));
    return false;
  }
  fDestructorClase_final(motivo);
  return false;
}

void cDisparos::fDestructorClase_final(Motivo motivo) {
  if (core::G().musica && sonidos) fSoltarBucle(sonidos->ost);
  PlanCierre plan;
  plan.fRetirar = m_vida.fLigar([this] { fRetirarTodo(); });
  if (motivo == Motivo::Ninguno && resultados)
    plan.fCarta = [r = resultados] { return r->fDestructorClase(); };
  fCerrarMiniJuego(std::move(plan));
}

void cDisparos::fRetirarTodo() {
  if (fondoPeriodico) fondoPeriodico->removeSelf();
  if (bruvelo.sprite) {
    if (disparo.ok == 2) bruvelo.sprite->removeSpriteListener(bruvelo.finApuntado);
    bruvelo.sprite->removeSelf();
  }
  fQuitarHumo();
  if (perro.sprite) {
    if (perro.cola && !perro.cola->isVisible) perro.sprite->removeSpriteListener(perro.finLadrido);
    perro.sprite->removeSelf();
  }
  if (perro.cola) perro.cola->removeSelf();
  if (pez) pez->fRetirar();
  if (disparo.areaColision) disparo.areaColision->removeSelf();
  disparo.areaColision.reset();
  if (decorado.grupo) decorado.grupo->removeSelf();
  if (decorado.hierbajos.grupo) decorado.hierbajos.grupo->removeSelf();
  while (!listaObjetivos.empty()) fQuitarObjetivo(listaObjetivos.size() - 1);
  if (objetivos) objetivos->removeSelf();
  for (const platform::SpritePtr& s : salpicaduras) s->removeSelf();
  salpicaduras.clear();
  fRetirarPiezas(cartel, particulas, ui, scrolls);
  // Nothing the hunt registered runs after this.
  m_vida.fSoltar();
}

// Takes a pointer to a member, so callers name a sound without testing whether `caza` exists;
// without it the call is silent.
void cDisparos::fEfecto(core::Efecto SonidosCaza::*clave) {
  if (caza) core::cAudio::fReproducirEfecto((*caza).*clave);
}

}  // namespace minigames
