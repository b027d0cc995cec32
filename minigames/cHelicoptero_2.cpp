/*
 * Runs a side-scrolling helicopter flight from its build to its closing. The build makes the
 * course, the interface and the hero, draws a first screen and shows an intro whose exit starts
 * the frame handlers. In play a frame moves the obstacles, then the helicopter, then tests
 * collisions, and a second handler restacks the layers. The hero's state, shared with the course
 * through `bruvelo`, decides which steps run. The ending drops the play token `m_vida` first,
 * shows a panel if the reason calls for one, and leaves the scene standing until the final close,
 * which releases `m_vidaEscena`.
 */
#include "minigames/cHelicoptero_2.hpp"

#include <string>

#include "core/Globals.hpp"
#include "gameplay/Comun.hpp"
#include "gameplay/Niveles.hpp"
#include "gameplay/cGenerarObstaculos.hpp"
#include "minigames/comun/MiniJuegoCapas.hpp"
#include "minigames/comun/MiniJuegoCierre.hpp"
#include "minigames/comun/MiniJuegoEfectos.hpp"
#include "minigames/comun/MiniJuegoPiezas.hpp"
#include "minigames/comun/MiniJuegoReglas.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

namespace {

using gameplay::motor;
using gameplay::VueltaAtras;

// The sets fAtributos loads before any plane or obstacle is built. `helicoptero`, which
// fCrearHeroe looks up, is not in this list, so the lookup there is tested for an empty set.
constexpr const char* kClaves[] = {
    "bruvelo8", "motor",     "patos",     "islas", "salpicadura", "salpicadura_grande",
    "varios",   "separador", "explosion", "nubes", "moneda"};

/// A part of an island: chained after the previous one, or laid over it ("over") without moving the
/// chain's end.
gameplay::PiezaPlano::Parte fParte(const char* secuencia, double x, double y, bool over = false) {
  // x and y are offsets from the chain's end. In the first island `palmera2` is laid over at (-8,
  // -65), so `isla_centro` at (0, 0) still joins on to `isla_izquierda` and not to the palm.
  gameplay::PiezaPlano::Parte p;
  p.secuencia = secuencia;
  p.x = x;
  p.y = y;
  p.noAcumXY = over;
  return p;
}

// The parts are taken by value and moved in, so the caller's braces build the list once. The scale
// belongs to the whole island: 0.75 shrinks the small pair together with its palm.
gameplay::PiezaPlano fIsla(std::vector<gameplay::PiezaPlano::Parte> partes, double escala) {
  gameplay::PiezaPlano p;
  p.forma = std::move(partes);
  p.escala = escala;
  p.porcen = 80;
  return p;
}

/// The islands' plane: four strings of islands and palms.
gameplay::TablaPlano fIslas(const core::TablaSprites& sprites) {
  // Reads the set `islas` at once, so the table has to be built after fAtributos has loaded the
  // sheets.
  gameplay::TablaPlano t;
  t.clase = sprites["islas"];
  t.espera = 100.0;
  t.planos = 1;
  t.desfase = 0;
  t.piezas = {
      fIsla({fParte("isla_izquierda", 2, 8), fParte("palmera2", -8, -65, true), fParte("isla_centro", 0, 0),
             fParte("palmera1", -20, -80, true), fParte("isla_derecha", 0, 4)},
            1),
      fIsla({fParte("isla_pequeña", 0, 12), fParte("palmera2", -58, -30, true),
             fParte("isla_pequeña", 200, 12)},
            0.75),
      fIsla({fParte("isla_izquierda", 2, 8), fParte("isla_centro", 0, 0), fParte("palmera1", -9, -90, true),
             fParte("isla_centro", 0, 0), fParte("palmera1", -9, -90, true), fParte("isla_centro", 0, 0),
             fParte("palmera2", -15, -54, true), fParte("isla_derecha", 0, 4)},
            1),
      fIsla(
          {fParte("isla_izquierda", 2, 14), fParte("palmera2", 25, -40, true), fParte("isla_derecha", 0, 11)},
          1),
  };
  return t;
}

}  // namespace

// --- construction ----------------------------------------------------------------------------------

std::shared_ptr<cHelicoptero_2> cHelicoptero_2::nuevo(int nivel, int nivelReal, int dificultad) {
  // The caller gets an object even on failure: fAbandonar has then marked it `terminado`, and
  // `construido` is not set. The order of the two tests matters, because fCargar_Nivel reads the
  // sprite table that fAtributos fetches.
  std::shared_ptr<cHelicoptero_2> h(new cHelicoptero_2());
  h->nivel = nivel;
  h->nivelReal = nivelReal;
  h->dificultad = dificultad;
  if (!h->fAtributos() || !h->fCargar_Nivel()) {
    h->fAbandonar();
    return h;
  }
  h->construido = true;
  h->fCargar_Personajes();
  h->fLogica_MiniJuego();
  // The course's first screen shows behind the intro: one obstacle step (the world does not advance
  // while `run` is false) and one layering pass.
  h->fPasoObstaculos();
  h->fCapas();
  // The intro is owned by the game, so its exit callback holds a plain pointer, tied to the play
  // token, and not a second owner.
  h->popup = gameplay::cPopUp::new2({{"PopUp_1_N8.png", "PopUp_2_N8.png"}, std::nullopt},
                                    {50, 50, 50, 200, 230, 230, 230, 255}, {600, 0, 0, false},
                                    h->m_vida.fLigar([c = h.get()] { c->fPopUp(); }));
  return h;
}

cHelicoptero_2::~cHelicoptero_2() = default;

// Fetches the sound bank and the sprite registry before testing the row, so that fAbandonar has a
// registry to unload even when the row is refused. The registry is created here if no earlier
// screen has left one in the globals.
bool cHelicoptero_2::fAtributos() {
  core::Globals& g = core::G();
  sonidos = fBancoSonidos(m_bancoVacio);
  if (!g.sprites) g.sprites = core::cGraficos::nuevo();
  spritesBase = g.sprites;
  sprites = spritesBase->sprites;
  idActual = 0;
  vidas = g.vidas;
  // Only row 1 has a hero position and planes.
  if (nivel != 1) return false;
  for (const char* clave : kClaves) spritesBase->fCargarSprite(clave);
  // Taken again after the loads, so that the game holds the table as the registry has it now.
  sprites = spritesBase->sprites;
  curso.fCrearGeneradores();
  return true;
}

// Reads the course before making the interface: when the reading fails, fAbandonar runs with no
// interface built. Row 1 is the one row fAtributos lets through, hence index 0.
bool cHelicoptero_2::fCargar_Nivel() {
  core::Globals& g = core::G();
  vidas = g.vidas;
  penalizacion = fPenalizacion(dificultad);
  carteles = "VUELA! VUELAAAAA!!!";

  auto leidos = gameplay::fNuevoNivel(niveles[0], sprites.get());
  if (!leidos) return false;
  datos = std::move(*leidos);
  // The sort comes first so that the check points are drawn from the course in its order of x.
  gameplay::fOrdenarPorX(datos);
  curso.check = gameplay::fPuntosControl(datos);

  ui = gameplay::cUI::nuevo(sprites, "NIVEL " + std::to_string(nivelReal), vidas, true, true);
  ui->fCargarInterfaz("helicoptero");

  g.velocidadSuelo = 10;
  fCrearPlanos();
  curso.fondoPeriodico = fFondoPeriodico();
  return curso.fCrearObstaculos(datos, *sprites);
}

// `planos` is a reference to the course's own pointer, so the assignment replaces the course's
// planes and the calls below fill the new set.
void cHelicoptero_2::fCrearPlanos() {
  auto& planos = curso.scrolls = gameplay::cScroll::nuevo();
  // All four move leftwards and may be stopped: they brake and stop together.
  planos->fCrearScrollesVarios(std::string("texturaPapel_peque.jpg"), 5, 10, 1, false);
  planos->fCrearScrollesVarios(std::string("scroll_nivel_8_1.png"), 80, 40, 1, false);
  planos->fCrearScrollesVarios(fIslas(*sprites), 79, 40, 1, false);
  planos->fCrearScrollesVarios(std::string("fondo_frontal_1.png"), 90, 100, 1, false, true);
  // Has to follow the creation of the front plane directly, since back() is whichever plane was
  // added last.
  planos->lista.back().grupo->isVisible = false;  // the ground plane
}

// The way out of a failed build. Setting `terminado` makes a later fPopUp or fDestructorClase
// return without acting. The return to the cards is owned by the scene's token, not the play
// token.
void cHelicoptero_2::fAbandonar() {
  motor().log().line("[+] cHelicoptero_2.new: NO [ Fila " + std::to_string(nivel) + " Sin Construir ]");
  terminado = true;
  curso.fAbandonar(ui);
  if (spritesBase) spritesBase->fDescargarSprites();
  fVolverATarjetas(m_vidaEscena.fDuenio(), nivelReal);
}

// Touches are listened for from the build on, behind the intro; fToque discards them while `run`
// is false.
void cHelicoptero_2::fCargar_Personajes() {
  fCrearHeroe();
  fBucles();
  m_toque = m_vida.fAlTocarPantalla([this](const platform::TouchEvent& e) {
    fToque(e);
    return false;
  });
}

void cHelicoptero_2::fCrearHeroe() {
  platform::Display& d = motor().display();
  const core::Globals& g = core::G();
  HeroeHelicoptero& b = bruvelo;
  const platform::SetPtr set = (*sprites)["helicoptero"];
  // With an empty set the sprites are still created and placed, so the flight code needs no null
  // checks on the parts.
  m_conHeroe = static_cast<bool>(set);
  if (!m_conHeroe) motor().log().line("[+] cHelicoptero_2.new: NO [ Sin Sprites helicoptero ]");
  b.grupo = d.newGroup();
  // Places a part inside the group and records the same offset in its base, because fPasoVuelo
  // later shifts the parts within the group.
  const auto parte = [&](const char* secuencia, double x, double y, HeroeHelicoptero::Base& base) {
    platform::SpritePtr s = d.newSprite(b.grupo, set);
    s->prepare(secuencia);
    s->x = base.x = x;
    s->y = base.y = y;
    s->play();
    return s;
  };
  b.rotor = parte("rotor", 35, -68, b.rotorBase);
  b.piloto = parte("bruvelo", 62, -17, b.pilotoBase);
  b.piloto->rotation = -5;
  b.cuerpo = parte("vuelo", 0, 0, b.cuerpoBase);
  // Filled with alpha 0, so it is there for its bounds and not to be seen. The top-left reference
  // makes the two `posicionD` values below its corner, not its centre.
  b.hitbox = d.newRect(b.grupo, 0, 0, 100, 90);
  b.hitbox->setFillColor(0, 0, 255, 0);
  b.hitbox->setReferencePoint(platform::RefPoint::TopLeft);
  b.hitbox->x = posicionD[2];
  b.hitbox->y = posicionD[3];

  // Measured once the parts and the hitbox are in, as the group's height comes from its children.
  // With a screen 640 high and a group 140 high, y is 320 - 70 = 250.
  const double y = g.alto / 2 - b.grupo->height() / 2;
  b.grupo->x = posicionD[0] + 20;  // it respawns 20 px left of where it starts
  b.grupo->y = y;
  b.xSecur = posicionD[0];
  b.ySecur = y;
  b.poderSaltar = true;
  // The helicopter hangs still until the obstacle step, which is handed the hero, grants flight;
  // fPasoVuelo leaves the group alone before that.
  b.poderVolar = false;
  b.pulsacion = false;
  b.saltando = 0;
  b.colision = b.caida = b.caidaSalto = false;
  b.jostiandose = 0;
  b.jostiaHelicoptero = false;
  b.coordsExplosion = {0, 0};
  b.vueltaAtras = VueltaAtras::Jugando;
  b.porDetras = true;
  b.final = false;
}

// The loops are started and paused at once, so that later steps need just a resume: fPopUp does it
// for the music.
void cHelicoptero_2::fBucles() {
  const core::Globals& g = core::G();
  platform::Audio& audio = motor().audio();
  HeroeHelicoptero& b = bruvelo;
  sonidos->rebobionado = core::cAudio::fReproducirSonido(sonidos->general.rebobinar, fEnBucle(), false);
  if (g.sonidos) audio.pause(sonidos->rebobionado);
  // The engine loops belong to the bank's `helicoptero` group, which this edition's bank lacks: the
  // two channels stay empty and every call on them does nothing.
  b.sonidoRapido = {};
  b.sonidoLento = {};
  volumenRapido = 0;
  b.ost = core::cAudio::fReproducirSonido(sonidos->ambientes.helicoptero, fEnBucle(), true);
  if (g.musica) audio.pause(b.ost);
}

void cHelicoptero_2::fLogica_MiniJuego() {
  motor().log().line("[!] Comienza la partida !!!");
  curso.scrolls->fLanzarAnimacionPlanos();
}

// --- the start of play -----------------------------------------------------------------------------

void cHelicoptero_2::fLetrero(const std::string& texto) {
  // Dereferences the sign, so it belongs to play: fDestructorClase may drop `curso.cartel`.
  fCartel(*curso.cartel, texto, 45, 15, 0, 0, {0, 1200, 30, std::nullopt}, 2000, {500, 10});
}

void cHelicoptero_2::fPopUp() {
  popup.reset();  // the intro has removed itself
  // A match already ended must not be set running by a late exit of the intro.
  if (terminado) return;
  core::Globals& g = core::G();
  // Set before the main step is registered; a first step that found it false would take it for a
  // pause.
  g.run = true;
  platform::Engine& e = motor();
  // The main step goes in before the layering pass, so that the pass stacks what the same frame
  // has just created.
  m_paso = m_vida.fCadaFrame([this] { fPasoPrincipal(); });
  m_capas = m_vida.fCadaFrame([this] { fCapas(); });
  ui->fActivarPausa(true);
  if (g.musica) e.audio().resume(bruvelo.ost);
  if (g.sonidos) e.audio().resume(bruvelo.sonidoLento);
  fLetrero(carteles);
}

// Outside running, normal play both phases are ignored. Within it, a new touch is also refused
// after the finish, during a crash or while `saltando` is 2, but a release is accepted in those
// cases, so the climb can end.
void cHelicoptero_2::fToque(const platform::TouchEvent& e) {
  const HeroeHelicoptero& b = bruvelo;
  if (!b.pulsacion || !core::G().run || b.vueltaAtras != VueltaAtras::Jugando || !b.poderSaltar) return;
  if (e.phase == platform::TouchPhase::Began) {
    if (b.saltando != 2 && !b.final && b.jostiandose == 0)
      vuelo.subiendo = helicoptero::fSubeAlTocar(b.grupo->y);
  } else if (e.phase == platform::TouchPhase::Ended) {
    vuelo.subiendo = false;
  }
}

// --- the main step ---------------------------------------------------------------------------------

gameplay::AccionesMiniJuego cHelicoptero_2::fAcciones() {
  // Built anew at each call. The callbacks are bound to the play token, so one kept by a pending
  // timer dies with it when the match ends.
  gameplay::AccionesMiniJuego a;
  a.fBruveloAccion = m_vida.fLigar(
      [this](gameplay::Accion accion, double x, double y, double) { fBruveloAccion(accion, x, y); });
  a.fDestructorClase = m_vida.fLigar([this](gameplay::Motivo m) { fDestructorClase(m); });
  a.fRecomenzar = m_vida.fLigar([this](bool evento) { fRecomenzar(evento); });
  a.sprites = sprites;
  a.ui = ui;
  a.propietario = m_vida.fDuenio();
  return a;
}

// `pausado` turns the state of `run` into single events: fPausa runs on the first stopped frame
// and fReanudar on the first running one. The early return is what holds flight, obstacles and
// collisions still in between.
void cHelicoptero_2::fPasoPrincipal() {
  const core::Globals& g = core::G();
  HeroeHelicoptero& b = bruvelo;
  if (!g.run) {
    if (!pausado) fPausa();
    return;
  }
  if (pausado) fReanudar();
  // The rotor doubles as the sign that things are stopped. Testing it on each running frame, and
  // not just at the resume, lets the animation and the obstacles start again once a crash, fall or
  // respawn is over.
  if (!b.rotor->isPlaying() && b.vueltaAtras == VueltaAtras::Jugando && !b.jostiaHelicoptero && !b.caida) {
    b.rotor->play();
    b.cuerpo->play();
    curso.fPausarObstaculos(false);
  }
  fPasoObstaculos();
  if (terminado) return;  // the last life went in this step
  // Flight follows the obstacle step, which can grant it or end the match, and comes before the
  // collisions, which then test the new position.
  fPasoVuelo();
  if (b.jostiandose == 0 && b.vueltaAtras == VueltaAtras::Jugando && b.poderVolar) fPasoColisiones();
}

void cHelicoptero_2::fPasoObstaculos() {
  // No enemy, and no enemy loop for the finish to stop.
  gameplay::fGenerarObstaculos(bruvelo, curso, fAcciones(), {.vidas = vidas});
  // Withdrawn after the obstacle step, so that flight granted in the same frame does not outlast
  // the finish.
  if (bruvelo.final) bruvelo.poderVolar = false;
}

void cHelicoptero_2::fPasoColisiones() {
  gameplay::AccionesMiniJuego a;
  a.fBruveloAccion = fAcciones().fBruveloAccion;
  a.fGasolina = m_vida.fLigar([this](double incremento) { return fGasolina(incremento); });
  a.fPlumasExplosion = m_vida.fLigar([this] { fPlumasExplosion(); });
  a.propietario = m_vida.fDuenio();
  // The count returned overwrites `vidas`, so a change a callback made to it during the call would
  // be lost.
  vidas = curso.fPasoColisiones(false, bruvelo, vidas, ui, 2, a);
}

void cHelicoptero_2::fPasoVuelo() {
  const core::Globals& g = core::G();
  HeroeHelicoptero& b = bruvelo;
  if (b.vueltaAtras != VueltaAtras::Jugando) {
    vuelo = helicoptero::Vuelo{};  // the children stay where the sag has left them
    return;
  }
  // Before the start post has scrolled out the obstacle step gives flight back every frame, mishap or
  // not: a crashed or sunk helicopter does not fly.
  if (b.poderVolar && b.jostiandose == 0) {
    if (g.sonidos) {
      platform::Audio& audio = motor().audio();
      volumenRapido = helicoptero::fVolumenRapido(volumenRapido, vuelo.subiendo);
      audio.setVolume(b.sonidoRapido, volumenRapido);
      audio.setVolume(b.sonidoLento, helicoptero::fVolumenLento(vuelo.subiendo));
    }
    // The step is worked out from the present height and tilt, and gives increments, not
    // positions.
    const helicoptero::PasoVuelo p = helicoptero::fPasoVuelo(vuelo, b.grupo->y, b.grupo->rotation);
    // The pilot, body and hitbox shift inside the group while the rotor keeps its height there.
    // With the group level, a `bajada` of 2 and a `dy` of -5 move the body 3 up on the screen and
    // the rotor 5 up.
    for (const platform::NodePtr& n :
         {platform::NodePtr(b.piloto), platform::NodePtr(b.cuerpo), platform::NodePtr(b.hitbox)})
      n->y += p.bajada;
    b.rotor->x += p.rotorX;
    b.grupo->rotation += p.giro;
    b.piloto->rotation += p.giroPiloto;
    b.grupo->x += p.dx;
    b.grupo->y += p.dy;
  }
  // The hitbox turns with its group, so the opposite angle cancels it: a group at -12 and a hitbox
  // at 12 add up to 0.
  b.hitbox->rotation = -b.grupo->rotation;  // the hitbox stays level
}

// Sound effects and music have separate settings, so their loops are paused separately. The rewind
// loop is looked at just when a respawn is under way.
void cHelicoptero_2::fPausa() {
  const core::Globals& g = core::G();
  platform::Audio& audio = motor().audio();
  HeroeHelicoptero& b = bruvelo;
  if (g.sonidos) {
    if (b.vueltaAtras != VueltaAtras::Jugando) {
      // Only a loop that was sounding comes back at the resume: not the one the respawn stopped.
      m_rebobinadoEnPausa = audio.isPlaying(sonidos->rebobionado);
      audio.pause(sonidos->rebobionado);
    }
    audio.pause(b.sonidoRapido);
    audio.pause(b.sonidoLento);
  }
  if (g.musica) {
    motor().log().line("pause");
    audio.pause(b.ost);
  }
  curso.fPausarCarteles(true);
  b.rotor->pause();
  b.cuerpo->pause();
  curso.fPausarObstaculos(true);
  pausado = true;
}

// Leaves the rotor, the body and the obstacles paused: fPasoPrincipal restarts them right after
// this call, unless a crash, fall or respawn still holds them.
void cHelicoptero_2::fReanudar() {
  const core::Globals& g = core::G();
  platform::Audio& audio = motor().audio();
  HeroeHelicoptero& b = bruvelo;
  if (g.sonidos) {
    if (m_rebobinadoEnPausa) audio.resume(sonidos->rebobionado);
    audio.resume(b.sonidoRapido);
    audio.resume(b.sonidoLento);
  }
  // Cleared once used, so that a later pause in normal play does not bring the rewind loop back.
  m_rebobinadoEnPausa = false;
  if (g.musica) {
    motor().log().line("resume");
    audio.resume(b.ost);
  }
  curso.fPausarCarteles(false);
  pausado = false;
}

// --- the fuel gauge and the feathers ---------------------------------------------------------------

std::optional<bool> cHelicoptero_2::fGasolina(double incremento) {
  // After the finish the gauge is left untouched and the answer is false. Before it, the answer is
  // the gauge's own turned round: true from the gauge gives false here.
  if (bruvelo.final) return false;
  return !ui->fActualizarGasolina(incremento, false);
}

void cHelicoptero_2::fPlumasExplosion() {
  curso.particulas->fNuevaExplosion(fParametrosPlumas(*sprites, bruvelo.grupo->x, bruvelo.grupo->y));
}

// --- the layering pass -----------------------------------------------------------------------------

void cHelicoptero_2::fCapas() {
  using namespace capas;
  // What is raised later lies on top, so the order of calls is the stacking: obstacles of layer 0
  // behind the helicopter, layers 1 to 4 before it, signs and interface last.
  fSubirObstaculos(curso.obstaculos, 0);
  fSubir(bruvelo.grupo);
  for (int z = 1; z <= 4; ++z) fSubirObstaculos(curso.obstaculos, z);
  curso.fSubirEncima();
  if (salpicadura) {
    fSubir(salpicadura);
    // Raised again after the splash, which would otherwise cover it.
    fSubir(curso.fondoPeriodico);
  }
  if (flash) {
    fSubir(flash);
    // Repeated so that what the course keeps on top is not left under the flash.
    curso.fSubirEncima();
  }
  fSubirCarteles(curso.cartel);
  fSubirInterfaz(ui);
}

// --- the teardown ----------------------------------------------------------------------------------

bool cHelicoptero_2::fDestructorClase(gameplay::Motivo motivo, std::optional<int>) {
  using gameplay::Motivo;
  if (terminado) {
    motor().log().line("[-] fDestructorClase: NO [ Partida Ya Terminada ]");
    return false;
  }
  // Set before anything is taken down, so that a second ending is turned away from here on.
  terminado = true;
  platform::Engine& e = motor();
  // The main step, the layering pass, the crash's stages, the touch handler, the respawn's wait, the
  // splash delay and the obstacle step's timers all go with the play token.
  e.input().removeListener(m_toque);
  m_toque = {};
  e.removeFrameHandler(m_paso);
  e.removeFrameHandler(m_capas);
  e.removeFrameHandler(m_choque);
  m_paso = m_capas = m_choque = {};
  e.tweens().cancel(m_respawn);
  e.timers().cancel(temporizador);
  temporizador = {};
  // Comes before the end panels are made: their exit callbacks are bound to the same token, and
  // bound earlier they would go with the rest.
  m_vida.fSoltar();

  curso.fQuitarPlantillas();
  curso.fDetener(false);  // the planes run on until the final cover

  // Three reasons lead to the results, but just `Pasado` is reported as a pass. The sign is kept
  // on this path; the others remove it first.
  if (motivo == Motivo::Ninguno || motivo == Motivo::Falso || motivo == Motivo::Pasado) {
    resultados = fResultadosMostrados(*ui, 0, nivelReal, motivo == Motivo::Pasado,
                                      m_vida.fLigar([this] { fDestructorClase_final(Motivo::Ninguno); }));
    return false;
  }
  if (curso.cartel) curso.cartel->fDestructorClase();
  curso.cartel.reset();
  if (motivo == Motivo::NoPasado) {
    // Unlike the other minigames, no failure sound.
    popup = fPanelGameOver(m_vida.fLigar([this] { fDestructorClase_final(Motivo::NoPasado); }));
    return false;
  }
  // A reason with no panel of its own closes at once.
  fDestructorClase_final(motivo);
  return false;
}

// Needs its own flag, since `terminado` is already true when a panel's exit arrives. The loops are
// let go here and not in fDestructorClase, which leaves them as they are while a panel shows.
void cHelicoptero_2::fDestructorClase_final(gameplay::Motivo motivo) {
  if (cerrando) return;
  cerrando = true;
  fSoltarBucle(bruvelo.ost);
  fSoltarBucle(bruvelo.sonidoRapido);
  fSoltarBucle(bruvelo.sonidoLento);
  fSoltarBucle(sonidos->rebobionado);
  PlanCierre plan;
  plan.fRetirar = m_vida.fLigar([this] { fRetirarEscena(); });
  // The exit of the results alone leads on to a card. The game is passed as a weak pointer, so the
  // closing plan does not keep it alive.
  if (motivo == gameplay::Motivo::Ninguno) plan.fCarta = fCartaTrasResultados(weak_from_this(), nivelReal);
  fCerrarMiniJuego(std::move(plan));
}

// Called through the closing plan. The hero may be null here, as may the splash and the flash, so
// they are tested before removal.
void cHelicoptero_2::fRetirarEscena() {
  curso.fRetirarPeriodico();
  if (bruvelo.grupo) bruvelo.grupo->removeSelf();
  // The splashes' ends go with the scene's own token.
  m_vidaEscena.fSoltar();
  if (salpicadura) salpicadura->removeSelf();
  salpicadura.reset();
  if (flash) flash->removeSelf();
  flash.reset();
  flashSprite.reset();
  curso.fRetirar(ui);
}

}  // namespace minigames
