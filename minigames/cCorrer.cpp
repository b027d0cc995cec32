/*
 * Builds and runs one level of a side-scrolling run in which the hero jumps obstacles, with or
 * without an enemy. `nuevo` loads the level's row, sheets and obstacles and shows the intro; play
 * starts when the intro closes and `fPopUp` registers the frame handlers. From then on the main
 * step moves the obstacles and tests collisions, while touches start arcs that move the hero. The
 * global `run` flag pauses all of it, and `vueltaAtras` and `jostiandose` hold back play during a
 * rewind or a mishap. Play's callbacks hang on `m_vida`, released when the level ends, and those
 * that outlive it on `m_vidaEscena`.
 */
#include "minigames/cCorrer.hpp"

#include <algorithm>
#include <string>

#include "core/Globals.hpp"
#include "gameplay/Comun.hpp"
#include "gameplay/Niveles.hpp"
#include "gameplay/cGenerarObstaculos.hpp"
#include "minigames/comun/MiniJuegoCapas.hpp"
#include "minigames/comun/MiniJuegoCierre.hpp"
#include "minigames/comun/MiniJuegoPiezas.hpp"
#include "minigames/comun/MiniJuegoReglas.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

using gameplay::motor;
using gameplay::VueltaAtras;

// The pause and the resume go through this list, so an enemy's animated parts must be in it to
// stop with the game. A body that is missing or is not a sprite gives an empty list.
std::vector<platform::SpritePtr> EnemigoCorredor::fSprites() const {
  if (esPulpo) return {aguaGrande.sprite, pulpoGrande.sprite, aguaPeque.sprite, pulpoPeque.sprite};
  if (auto s = std::dynamic_pointer_cast<platform::Sprite>(base.cuerpo)) return {s};
  return {};
}

// --- construction ----------------------------------------------------------------------------------

std::shared_ptr<cCorrer> cCorrer::nuevo(int nivel, int nivelReal, int dificultad) {
  std::shared_ptr<cCorrer> c(new cCorrer());
  c->nivel = nivel;
  c->nivelReal = nivelReal;
  c->dificultad = dificultad;
  // The order matters: the level is read with the row and the sheets that fAtributos has loaded,
  // and is not tried if that failed. A failed build still returns an object, already marked as
  // finished.
  if (!c->fAtributos() || !c->fCargar_Nivel()) {
    c->fAbandonar();
    return c;
  }
  c->construido = true;
  c->fCargar_Personajes();
  c->fLogica_MiniJuego();
  // The level's first screen shows behind the intro: one obstacle step (the world does not advance
  // while `run` is false) and one layering pass.
  c->fPasoObstaculos();
  c->fCapas();
  c->popup = gameplay::cPopUp::new2({{"PopUp_1_N13579.png", "PopUp_2_N13579.png"}, std::nullopt},
                                    {50, 50, 50, 200, 230, 230, 230, 255}, {600, 0, 0, false},
                                    c->m_vida.fLigar([r = c.get()] { r->fPopUp(); }));
  return c;
}

cCorrer::~cCorrer() = default;

bool cCorrer::fAtributos() {
  core::Globals& g = core::G();
  sonidos = fBancoSonidos(m_bancoVacio);
  if (!g.sprites) g.sprites = core::cGraficos::nuevo();
  spritesBase = g.sprites;
  fila = fFilaCorrer(nivel);
  // Without a row nothing else can be loaded. The sheet store has been taken by now, so fAbandonar
  // can still unload it.
  if (!fila) return false;
  for (const std::string& clave : fila->claves) spritesBase->fCargarSprite(clave);
  for (const std::string& clave : fClavesComunesCorrer()) spritesBase->fCargarSprite(clave);
  sprites = spritesBase->sprites;
  vidas = g.vidas;
  curso.fCrearGeneradores();
  return true;
}

bool cCorrer::fCargar_Nivel() {
  core::Globals& g = core::G();
  vidas = g.vidas;
  penalizacion = fPenalizacion(dificultad);
  // A row without its hero's sheet (rows 2, 4 and 5 in this edition) cannot be played.
  if (!(*sprites)[fila->spritesD]) return false;
  auto leidos = gameplay::fNuevoNivel(fila->nivel, sprites.get());
  if (!leidos) return false;
  datos = std::move(*leidos);
  // The sort comes before the checkpoints and the obstacles are made, so both are built from the
  // same order.
  gameplay::fOrdenarPorZ(datos);
  curso.check = gameplay::fPuntosControl(datos);

  ui = gameplay::cUI::nuevo(sprites, "NIVEL " + std::to_string(nivelReal), vidas, true);
  ui->fCargarInterfaz("");

  auto& planos = curso.scrolls = gameplay::cScroll::nuevo();
  g.velocidadSuelo = 18;
  for (const PlanoCorrer& p : fPlanosCorrer(nivel, *sprites))
    planos->fCrearScrollesVarios(p.origen, p.yPorcentaje, p.velocidadPorcentaje, 1, false, p.suelo);
  // The last plane in the list is hidden but kept there, so it still belongs to the scroller. An
  // empty list is left alone.
  if (!planos->lista.empty()) planos->lista.back().grupo->isVisible = false;  // the ground plane

  curso.fondoPeriodico = fFondoPeriodico();
  return curso.fCrearObstaculos(datos, *sprites);
}

void cCorrer::fAbandonar() {
  motor().log().line("[+] cCorrer.new: NO [ Fila " + std::to_string(nivel) + " Sin Construir ]");
  // Setting this first makes a later fPopUp or fDestructorClase return at once.
  terminado = true;
  // `ui` is still empty here when fAtributos was the step that failed, because fCargar_Nivel
  // creates it.
  curso.fAbandonar(ui);
  if (spritesBase) spritesBase->fDescargarSprites();
  fVolverATarjetas(m_vidaEscena.fDuenio(), nivelReal);
}

void cCorrer::fCargar_Personajes() {
  fCrearHeroe();
  fCrearEnemigo();
  fBucles();
  fRegistrarToque();
}

void cCorrer::fCrearHeroe() {
  platform::Display& d = motor().display();
  HeroeCorredor& b = bruvelo;
  b.grupo = d.newGroup();
  b.sprite = d.newSprite(b.grupo, (*sprites)[fila->spritesD]);
  b.sprite->prepare("carrera");
  b.sprite->x = 0;
  b.sprite->y = 0;
  b.hitbox = d.newRect(b.grupo, 0, 0, 40, 120);
  // Filled with alpha 0, the box is not seen but still has its place and size in the group.
  b.hitbox->setFillColor(0, 0, 255, 0);
  b.grupo->x = fila->heroeX;
  // The group's height is read while both children still sit at 0, and only then is the box moved
  // to its own place. With heroeY 300 and a height of 160 the group lands at 380.
  b.grupo->y = fila->heroeY + b.grupo->height() / 2;
  b.hitbox->x = fila->cajaX;
  b.hitbox->y = fila->cajaY;
  // These are the hero's and the shadow's resting places, which fRecomenzar puts back when a
  // rewind begins.
  b.xSecur = b.grupo->x;
  b.ySecur = b.grupo->y;
  // The shadow is made only when the row asks for one, names its sheet and that sheet is loaded.
  // Otherwise the pointer stays empty, so code that uses the shadow must test it first.
  if (fila->sombra && fila->sombraUsar) {
    if (const auto set = (*sprites)[fila->sombraUsar]) {
      b.sombra = d.newSprite(nullptr, set);
      b.sombra->prepare("sombra");
      b.sombra->setFrame(3);
      b.sombra->x = b.grupo->x;
      b.sombra->y = b.grupo->y + b.grupo->height() / 2 + 25;
      b.sombraXSecur = b.sombra->x;
      b.sombraYSecur = b.sombra->y;
    }
  }
}

// Starts the level's loops and pauses them straight away. From then on they are only paused and
// resumed: the music and the enemy through fMusica and fPausarEnemigo, the rewind sound directly.
void cCorrer::fBucles() {
  const core::Globals& g = core::G();
  platform::Audio& audio = motor().audio();
  core::BancoSonidos& b = *sonidos;
  b.ost = core::cAudio::fReproducirSonido(b.ambientes.principal_rapido, fEnBucle(), true);
  if (g.musica && b.ost) audio.setVolume(b.ost, 0.5);
  b.rebobionado = core::cAudio::fReproducirSonido(b.general.rebobinar, fEnBucle(), false);
  if (g.sonidos) audio.pause(b.rebobionado);
  const auto ambiente = fAmbiente(b, fila->ambiente);
  b.ost2 = ambiente ? core::cAudio::fReproducirSonido(*ambiente, fEnBucle(), true) : platform::Channel{};
  // The policeman's steps and whistles (row 3; the dog of row 4 has no sheet in this edition).
  if (fila->pasosPoli) m_vida.fCadaFrame([this] { fPasoPoli(); });
  if (fila->sonidoEnemigo) {
    if (const auto bucle = fBucleEnemigo(b, fila->sonidoEnemigo)) {
      sonidoEnemigo = core::cAudio::fReproducirSonido(*bucle, fEnBucle(), false);
      if (g.sonidos) audio.pause(sonidoEnemigo);
    }
  }
  // The music waits like this behind the intro until fPopUp resumes it.
  if (g.musica) {
    audio.pause(b.ost);
    audio.pause(b.ost2);
  }
  motor().log().line("->\t" + fCanal(b.ost) + "\t" + fCanal(b.ost) + "\t" + fCanal(b.rebobionado));
}

void cCorrer::fLogica_MiniJuego() {
  motor().log().line("[!] Comienza la partida !!!");
  curso.scrolls->fLanzarAnimacionPlanos();
}

// --- the start of play -----------------------------------------------------------------------------

void cCorrer::fPopUp() {
  popup.reset();  // the intro has removed itself
  // The level may have been closed while the intro was still up, and then play must not start.
  if (terminado) return;
  core::Globals& g = core::G();
  // Play's handlers are registered only now, so nothing moves the hero or tests collisions during
  // the intro.
  g.run = true;
  m_vida.fCadaFrame([this] { fPasoPrincipal(); });
  m_vida.fCadaFrame([this] { fCapas(); });
  m_vida.fCadaFrame([this] { fPisadas(); });
  ui->fActivarPausa(true);
  fPausarEnemigo(false);
  fMusica(false);
  fCartel(fila->cartel, -100 + fila->cartelY, 2000, 1000);
}

// --- the jump --------------------------------------------------------------------------------------

void cCorrer::fRegistrarToque() {
  // Dropping the old listener first makes repeated calls harmless: building, a landing after a
  // double jump and the end of a rewind all come here, and two listeners would count one touch
  // twice.
  motor().input().removeListener(m_toque);
  m_toque = m_vida.fAlTocarPantalla([this](const platform::TouchEvent& e) {
    fToque(e);
    return false;
  });
}

// Takes away both the touch and the running arc but leaves the hero at his present height. The ids
// are emptied as well, because fToque reads `m_arco` to tell whether an arc is running.
void cCorrer::fQuitarSalto() {
  motor().input().removeListener(m_toque);
  m_toque = {};
  motor().removeFrameHandler(m_arco);
  m_arco = {};
}

void cCorrer::fToque(const platform::TouchEvent& e) {
  HeroeCorredor& b = bruvelo;
  // Only the start of a touch counts, so holding the finger down does not jump again.
  if (!b.pulsacion || e.phase != platform::TouchPhase::Began) return;
  reglas::EstadoSalto estado;
  estado.pulsacion = b.pulsacion;
  estado.run = core::G().run;
  estado.vueltaAtras = b.vueltaAtras;
  estado.poderSaltar = b.poderSaltar;
  estado.saltando = b.saltando;
  estado.final = b.final;
  estado.jostiandose = b.jostiandose;
  // `arco` keeps its last values after a landing, so the handler id is tested before the arc is
  // asked whether it is rising.
  estado.subiendo = m_arco && reglas::fSubiendo(arco);
  const reglas::Salto salto = reglas::fSalto(estado);
  if (salto == reglas::Salto::Nada) return;
  ++b.saltando;
  if (salto == reglas::Salto::Primero) {
    fSonar(sonidos->correr.salto);
    // True means the touch listener is still in place during the jump; false tells the landing in
    // fPasoArco to register it again.
    b.saltandoEvento = true;
    // The ground height is taken only on the first jump. A double jump starts in the air, and
    // taking it there would make the hero land at that height.
    alturaSuelo = b.grupo->y;
    b.sprite->prepare("salto_subida");
    fEmpezarArco();
  } else if (salto == reglas::Salto::Doble) {
    fSonar(sonidos->correr.salto_doble);
    b.saltandoEvento = false;
    // Without the listener no third jump can start before the landing.
    motor().input().removeListener(m_toque);
    m_toque = {};
    b.sprite->prepare("salto_subida");
    fEmpezarArco();
  }
}

void cCorrer::fEmpezarArco() {
  // A second jump replaces the running arc instead of adding to it, so it starts from the
  // beginning of a new arc at the height already reached.
  motor().removeFrameHandler(m_arco);
  arco = reglas::ArcoSalto{};
  m_arco = m_vida.fCadaFrame([this] { fPasoArco(); });
}

void cCorrer::fPasoArco() {
  if (!core::G().run) return;
  HeroeCorredor& b = bruvelo;
  const reglas::PasoArco paso = reglas::fPasoArco(arco);
  // Screen y grows downwards, so climbing subtracts, and a negative step brings the hero down.
  b.grupo->y -= paso.subida;
  const bool conSombra = fila->sombra && b.sombra;
  if (paso.arriba) {
    b.sprite->prepare("salto_arriba");
    b.sprite->play();
  }
  if (paso.bajada) {
    // From the start of the descent the hero counts as having used two jumps, even if he made only
    // one.
    b.saltando = 2;
    b.sprite->prepare("salto_bajada");
    if (conSombra) b.sombra->alpha = std::min(1.0, b.sombra->alpha + 0.025);
  }
  if (conSombra) {
    // At the top the shadow loses 0.2 a frame, so a full one is gone in five. On the way down it
    // regains 0.1 a frame. The first frame of the descent also adds 0.025 above, so a shadow at 0
    // leaves that frame at 0.125.
    if (b.sprite->sequence() == "salto_arriba")
      b.sombra->alpha = std::max(0.0, b.sombra->alpha - 0.2);
    else if (b.sprite->sequence() == "salto_bajada" && b.sombra->alpha + 0.1 <= 1)
      b.sombra->alpha += 0.1;
  }
  if (!reglas::fAterriza(b.grupo->y, alturaSuelo)) return;
  motor().removeFrameHandler(m_arco);
  m_arco = {};
  if (!b.saltandoEvento) fRegistrarToque();
  // The last step can carry the hero below the ground, so he is set exactly on the stored height.
  // Otherwise the excess would build up from jump to jump.
  b.grupo->y = alturaSuelo;
  b.saltando = 0;
  b.saltoCount = 0;
  b.sprite->prepare("carrera");
  b.sprite->setFrame(16);
  b.sprite->play();
  if (conSombra) b.sombra->alpha = 1;
}

void cCorrer::fPisadas() {
  if (!core::G().run) return;
  const HeroeCorredor& b = bruvelo;
  // Steps are heard only while the hero runs on the ground in normal play. fPasoPisadas keeps its
  // own count in `pisadas` and says when the next one is due.
  const bool enSuelo = b.saltando == 0 && b.vueltaAtras == VueltaAtras::Jugando && sonando && !b.caida;
  if (reglas::fPasoPisadas(pisadas, enSuelo)) fPisada();
}

void cCorrer::fPisada() {
  // Copied into a string so that the comparisons are by content. Any type other than the two
  // tested sounds as sand.
  const std::string tipo = fila->pisadaTipo;
  if (tipo == "blanda")
    fSonar(sonidos->pasos.blando);
  else if (tipo == "dura")
    fSonar(sonidos->pasos.duro);
  else
    fSonar(sonidos->pasos.arena);
}

void cCorrer::fCartel(const std::string& texto, double y, double entrada, double vida) {
  // The namespace is needed because this method has the same name as the free function and would
  // otherwise hide it.
  minigames::fCartel(*curso.cartel, texto, 45, 15, 0, y, {0, entrada, 30, std::nullopt}, vida, {500, 10});
}

void cCorrer::fMusica(bool pausar) {
  // With the music switched off nothing is resumed, so callers do not have to test the setting
  // themselves.
  if (!core::G().musica) return;
  platform::Audio& audio = motor().audio();
  for (const platform::Channel& c : {sonidos->ost, sonidos->ost2}) {
    if (pausar)
      audio.pause(c);
    else
      audio.resume(c);
  }
}

void cCorrer::fPausarEnemigo(bool pausar) {
  // The channel is also empty when the row has no enemy sound, so levels without one pass through
  // here unchanged.
  if (!core::G().sonidos || !sonidoEnemigo) return;
  if (pausar)
    motor().audio().pause(sonidoEnemigo);
  else
    motor().audio().resume(sonidoEnemigo);
}

platform::TweenId cCorrer::fFundir(const platform::NodePtr& nodo, double alpha, double ms,
                                   void (cCorrer::*fin)()) {
  platform::TweenTo t;
  t.time = ms;
  t.alpha = alpha;
  // The end step is optional. The tween belongs to `m_vida`, so a fade cut short by the end of the
  // level does not run it.
  if (fin) return m_vida.fTween(nodo, std::move(t), [this, fin] { (this->*fin)(); });
  return m_vida.fTween(nodo, std::move(t));
}

void cCorrer::fSonar(const core::Efecto& e) {
  core::cAudio::fReproducirEfecto(e);
}

void cCorrer::fSonar(const core::ListaEfectos& e) {
  core::cAudio::fReproducirEfecto(e, true, true);
}

// --- the main step ---------------------------------------------------------------------------------

gameplay::AccionesMiniJuego cCorrer::fAcciones() {
  // Builds a new set on each call. The callbacks are bound to `m_vida`, and the hero's action
  // drops the three numbers that come with it because this scene does not use them.
  gameplay::AccionesMiniJuego a;
  a.fBruveloAccion =
      m_vida.fLigar([this](gameplay::Accion accion, double, double, double) { fBruveloAccion(accion); });
  a.fAnimPeces = m_vida.fLigar([this](int indice) { fAnimPeces(indice); });
  a.fDestructorClase = m_vida.fLigar([this](gameplay::Motivo m) { fDestructorClase(m); });
  a.fRecomenzar = m_vida.fLigar([this](bool evento) { fRecomenzar(evento); });
  a.sprites = sprites;
  a.ui = ui;
  a.propietario = m_vida.fDuenio();
  return a;
}

void cCorrer::fPasoObstaculos() {
  // The enemy is handed over only when the level has one, and otherwise as a null pointer.
  gameplay::fGenerarObstaculos(
      bruvelo, curso, fAcciones(),
      {.enemigos = conEnemigo ? &enemigos.base : nullptr, .vidas = vidas, .canalEnemigo = sonidoEnemigo});
}

void cCorrer::fPasoColisiones() {
  gameplay::AccionesMiniJuego a;
  a.fBruveloAccion = fAcciones().fBruveloAccion;
  a.propietario = m_vida.fDuenio();
  // The collision step returns the lives that are left, and storing them is what makes a loss
  // last. It is given the hero's action and the owner, but none of the other callbacks.
  vidas = curso.fPasoColisiones(true, bruvelo, vidas, ui, 1, a);
}

void cCorrer::fPasoPrincipal() {
  const core::Globals& g = core::G();
  HeroeCorredor& b = bruvelo;
  if (!g.run) {
    // `pausado` makes this run once per pause, not on every frame the game stands still.
    if (!pausado) fPausa();
    return;
  }
  // A hero who is not animated during normal play means that a pause has just ended or that play
  // has just begun, since fCrearHeroe prepares the run without playing it. Both cases start the
  // hero, the shadows and the enemy together here.
  if (!b.sprite->isPlaying() && b.vueltaAtras == VueltaAtras::Jugando && !b.jostiaHelicoptero && !b.caida &&
      b.jostiandose == 0) {
    b.sprite->play();
    if (b.sombra) b.sombra->play();
    for (const auto& s : enemigos.fSprites()) s->play();
    if (auto sombra = std::dynamic_pointer_cast<platform::Sprite>(enemigos.base.sombra)) sombra->play();
    // After a pause taken during a mishap, play comes back only once the hero is shown again: between
    // a mishap's end and the rewind he is hidden for a frame, and nothing of play belongs there.
    if (pausado && b.grupo->isVisible) fReanudar();
  } else if (g.sonidos && b.vueltaAtras != VueltaAtras::Jugando && !b.grupo->isVisible) {
    motor().audio().resume(sonidos->rebobionado);
  }
  // During a mishap the world stands still: neither the obstacles nor the collisions advance.
  if (b.jostiandose != 0) return;
  fPasoObstaculos();
  if (terminado) return;  // the last life went in this step
  // The state is tested again because the obstacle step just above may have started a mishap or a
  // rewind through its callbacks.
  if (b.jostiandose == 0 && b.vueltaAtras == VueltaAtras::Jugando && b.poderVolar) {
    ++b.saltoCount;
    fPasoColisiones();
  }
}

void cCorrer::fPausa() {
  const core::Globals& g = core::G();
  platform::Audio& audio = motor().audio();
  HeroeCorredor& b = bruvelo;
  // The rewind loop is heard only outside normal play, so it is paused only then. fPasoPrincipal
  // resumes it while the hero is hidden.
  if (g.sonidos && b.vueltaAtras != VueltaAtras::Jugando) audio.pause(sonidos->rebobionado);
  fPausarEnemigo(true);
  fMusica(true);
  curso.fPausarObstaculos(true);
  curso.fPausarCarteles(true);
  b.sprite->pause();
  if (b.sombra) b.sombra->pause();
  for (const auto& s : enemigos.fSprites()) s->pause();
  if (auto sombra = std::dynamic_pointer_cast<platform::Sprite>(enemigos.base.sombra)) sombra->pause();
  pausado = true;
}

// Undoes the sounds, obstacles and signs of fPausa. The sprites are not restarted here, because
// fPasoPrincipal has done that just before the call.
void cCorrer::fReanudar() {
  fPausarEnemigo(false);
  fMusica(false);
  curso.fPausarObstaculos(false);
  curso.fPausarCarteles(false);
  pausado = false;
}

// --- the layering pass -----------------------------------------------------------------------------

void cCorrer::fCapas() {
  using namespace capas;
  // Each raise puts its node above those raised before it, so the order of the calls is the order
  // of the layers, from back to front.
  const auto enemigo = [this] {
    if (!conEnemigo) return;
    if (fila->sombra) fSubir(enemigos.base.sombra);
    fSubir(enemigos.base.cuerpo);
  };
  // The enemy's depth depends on the level. In level 1 he is raised first and lies behind the
  // obstacles; in level 2 he comes over layers 0 and -1 but behind the hero; from level 3 he is
  // raised again after layer 2 and ends in front of the hero.
  if (nivel == 1 && conEnemigo) fSubir(enemigos.base.cuerpo);
  fSubirObstaculos(curso.obstaculos, 0);
  fSubirObstaculos(curso.obstaculos, -1);
  if (nivel != 1) enemigo();
  if (fila->sombra) fSubir(bruvelo.sombra);
  fSubir(bruvelo.grupo);
  fSubirObstaculos(curso.obstaculos, 2);
  if (nivel >= 3) enemigo();
  fSubirObstaculos(curso.obstaculos, 4);
  curso.fSubirEncima();
  if (flash) {
    fSubir(flash);
    // The flash has just covered these pieces, so they are raised a second time to stay above it.
    curso.fSubirEncima();
  }
  // The signs and then the interface go last, so nothing in the scene covers them.
  fSubirCarteles(curso.cartel);
  fSubirInterfaz(ui);
}

// --- the rewind ------------------------------------------------------------------------------------

void cCorrer::fRecomenzar(bool evento) {
  // Called twice for each rewind: with true to begin it and with false when the checkpoint is
  // reached. The steps before the test on `evento` run both times, so the two calls belong
  // together.
  HeroeCorredor& b = bruvelo;
  gameplay::cScroll& planos = *curso.scrolls;
  planos.fInvertirSentidoPlanos();
  b.grupo->xScale = b.grupo->yScale = 1;
  b.colision = false;
  planos.fPonerQuitarAvanceRapido();
  if (evento) {
    b.sprite->prepare("carrera");
    // The hero goes back to his resting place even if the mishap caught him in the middle of a
    // jump.
    b.grupo->x = b.xSecur;
    b.grupo->y = b.ySecur;
    b.sprite->setFrame(15);
    if (b.sombra) {
      b.sombra->x = b.sombraXSecur;
      b.sombra->y = b.sombraYSecur;
      b.sombra->pause();
    }
    motor().log().line("    - Return: .. [ Volviendo Check-Point ]");
    planos.fReactivarPlanos(false);
    b.vueltaAtras = VueltaAtras::Rebobinando;
    return;
  }
  motor().log().line("    - Again!: OK [ Comienzo Check-Point ]");
  // The hero is shown again but play does not go on yet. `vueltaAtras` still says rewinding and
  // the planes stand still during the one-second fade, so no collision can hit him before
  // fFinFundidoCheck.
  b.grupo->isVisible = true;
  if (fila->sombra && b.sombra) {
    b.sombra->isVisible = true;
    b.sombra->alpha = 1;
  }
  b.saltando = 0;
  planos.fDetenerPlanos(true);
  if (core::G().sonidos) motor().audio().pause(sonidos->rebobionado);
  platform::TweenTo t;
  t.time = 1000;
  t.alpha = 1;
  // The id is kept so that the teardown can cancel the fade.
  m_fundidoHeroe = m_vida.fTween(b.grupo, std::move(t), [this] { fFinFundidoCheck(); });
}

void cCorrer::fFinFundidoCheck() {
  const core::Globals& g = core::G();
  HeroeCorredor& b = bruvelo;
  if (conEnemigo) {
    enemigos.base.cuerpo->isVisible = true;
    if (enemigos.base.sombra) {
      if (b.sombra) {
        b.sombra->play();
        b.sombra->isVisible = true;
      }
      enemigos.base.sombra->isVisible = true;
    }
  }
  if (nivel == 1) enemigos.countLatigazo = 0;
  // If the game is paused when the fade ends, the sounds stay silent and fReanudar brings them
  // back later.
  if (g.run) {
    fCartel("NO DEJES DE CORRER!", -100, 1200, 2000);
    fMusica(false);
    fPausarEnemigo(false);
  }
  // These lists count from 1. Each obstacle takes its height from the entry with the same index in
  // obstaculosBD, so the two must stay in step, and fColocar comes last because it places the
  // obstacle with the restored values.
  for (int p = 1; p <= curso.obstaculos.size(); ++p) {
    gameplay::Obstaculo& o = curso.obstaculos.en(p);
    o.count = o.angulo = 0;
    o.cambio = 0;
    o.y = curso.obstaculosBD.en(p).y;
    o.fColocar();
  }
  b.poderSaltar = true;
  // A double jump, or fQuitarSalto, may have taken the listener away, so it is registered afresh
  // before play returns to normal.
  fRegistrarToque();
  sonando = true;
  b.vueltaAtras = VueltaAtras::Jugando;
  curso.scrolls->fReactivarPlanos(false);
}

// --- the teardown ----------------------------------------------------------------------------------

bool cCorrer::fDestructorClase(gameplay::Motivo motivo, std::optional<int>) {
  using gameplay::Motivo;
  if (terminado) {
    motor().log().line("[-] fDestructorClase: NO [ Partida Ya Terminada ]");
    return false;
  }
  // Set before anything is released, so a second call finds the level finished and does no more
  // than write to the log.
  terminado = true;
  const core::Globals& g = core::G();
  platform::Engine& e = motor();
  // Every handler, listener, timer and tween of play goes with its token: a fade that was running ends
  // without its completion.
  e.tweens().cancel(m_fundidoHeroe);
  e.tweens().cancel(m_fundidoSombra);
  e.input().removeListener(m_toque);
  m_toque = {};
  // The callbacks bound further down are made after this release. Binding them earlier would drop
  // them along with play's own, and the results or the game over panel could no longer close the
  // scene.
  m_vida.fSoltar();
  m_arco = m_percance = {};

  curso.fQuitarPlantillas();
  if (g.sonidos) e.audio().pause(sonidos->rebobionado);
  fMusica(true);
  curso.fDetener(true);

  if (motivo == Motivo::Ninguno || motivo == Motivo::Falso || motivo == Motivo::Pasado) {
    // All three reasons lead to the results, but only Pasado is shown as a pass.
    resultados = fResultadosMostrados(*ui, 0, nivelReal, motivo == Motivo::Pasado,
                                      m_vida.fLigar([this] { fDestructorClase_final(Motivo::Ninguno); }));
    return false;
  }
  // Past this point the level was not finished: the signs go at once, then either the game over
  // panel opens or, for any other reason, the scene closes directly.
  if (curso.cartel) curso.cartel->fDestructorClase();
  curso.cartel.reset();
  if (motivo == Motivo::NoPasado) {
    fSonar(sonidos->general.wawawa);
    popup = fPanelGameOver(m_vida.fLigar([this] { fDestructorClase_final(Motivo::NoPasado); }));
    return false;
  }
  fDestructorClase_final(motivo);
  return false;
}

void cCorrer::fDestructorClase_final(gameplay::Motivo motivo) {
  // The closing may be asked for more than once, but the loops are released and the plan started
  // only the first time.
  if (cerrando) return;
  cerrando = true;
  fSoltarBucle(sonidos->ost);
  fSoltarBucle(sonidos->ost2);
  fSoltarBucle(sonidoEnemigo);
  fSoltarBucle(sonidos->rebobionado);
  PlanCierre plan;
  // The scene is not removed here: the plan carries the removal as a callback for the closing
  // step. A card follows only when coming from the results, and it is given a weak reference, so
  // it does not keep the scene alive.
  plan.fRetirar = m_vida.fLigar([this] { fRetirarEscena(); });
  if (motivo == gameplay::Motivo::Ninguno) plan.fCarta = fCartaTrasResultados(weak_from_this(), nivelReal);
  fCerrarMiniJuego(std::move(plan));
}

void cCorrer::fRetirarEscena() {
  curso.fRetirarPeriodico();
  if (bruvelo.sombra) bruvelo.sombra->removeSelf();
  if (bruvelo.grupo) bruvelo.grupo->removeSelf();
  // The enemy's animator and the splash's end go with the scene's own token.
  motor().removeFrameHandler(m_animEnemigo);
  // Released before the enemy's nodes are removed, so its animator and the splash's listener
  // cannot run on nodes that are already gone.
  m_vidaEscena.fSoltar();
  if (enemigos.base.sombra) enemigos.base.sombra->removeSelf();
  if (enemigos.base.cuerpo) enemigos.base.cuerpo->removeSelf();
  if (gorra) gorra->removeSelf();
  gorra.reset();
  if (salpicadura) salpicadura->removeSelf();
  salpicadura.reset();
  if (flash) flash->removeSelf();
  flash.reset();
  // This pointer is only let go; it is `flash` that is taken off the screen.
  flashSprite.reset();
  curso.fRetirar(ui);
}

}  // namespace minigames
