/*
 * Turns two touches into a launch: the first stops the power gauge, the second the angle arrow,
 * and fCalcularDisparo takes both readings to the take-off. The touch listener and the gauge step
 * share `fase` and `corriendo`, so a touch freezes whichever gauge is moving. Play opens in two
 * stages, first the listener and the passes, then `bruvelo.pulsacion`, which makes touches count.
 * The layering pass also turns the global run flag into single pause and resume steps for loops,
 * signs and sprites. The ending first cuts off handlers and callbacks and takes the display
 * objects down afterwards.
 */
#include "minigames/cCohete.hpp"

#include <string>

#include "core/Globals.hpp"
#include "gameplay/Comun.hpp"
#include "minigames/CoheteComun.hpp"
#include "minigames/comun/MiniJuegoCapas.hpp"
#include "minigames/comun/MiniJuegoCierre.hpp"
#include "minigames/comun/MiniJuegoPiezas.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

using gameplay::motor;

// The fields go in before the two loading steps, because fCargarMiniJuego reads `nivelReal` for
// the title and `primeraVez` to choose between the instruction pages and the cover. The private
// constructor rules out make_shared, hence the plain new.
std::shared_ptr<cCohete> cCohete::nuevo(int nivel, int nivelReal, int dificultad, bool primeraVez) {
  std::shared_ptr<cCohete> c(new cCohete());
  c->nivel = nivel;
  c->nivelReal = nivelReal;
  c->dificultad = dificultad;
  c->primeraVez = primeraVez;
  c->fAtributos();
  c->fCargarMiniJuego();
  return c;
}

cCohete::~cCohete() = default;

// The id is returned for early removal and also listed, so that the teardown can remove whatever
// is still registered.
platform::HandlerId cCohete::fRegistrar(std::function<void()> fn) {
  const platform::HandlerId id = m_vida.fCadaFrame(std::move(fn));
  m_manejadores.push_back(id);
  return id;
}

// Blanks the caller's id through the reference. The copy in `m_manejadores` stays, and the
// teardown passes it to removeFrameHandler again.
void cCohete::fQuitar(platform::HandlerId& id) {
  motor().removeFrameHandler(id);
  id = {};
}

void cCohete::fAtributos() {
  core::Globals& g = core::G();
  // Stays null when there is no sound bank, so code that reaches through `sonidos` has to test it
  // as well as the sound settings.
  sonidos = g.sonidosRef ? g.sonidosRef->sonidos.get() : nullptr;
  spritesBase = g.sprites;
  for (const char* clave :
       {"bruvelo6_1", "bruvelo6_2", "bruvelo6_muerte", "salpicadura", "varios", "explosion"})
    spritesBase->fCargarSprite(clave);
  sprites = spritesBase->sprites;
  cartel = gameplay::cCartel::nuevo();
  particulas = gameplay::cParticulas::nuevo();
}

void cCohete::fCargarMiniJuego() {
  core::Globals& g = core::G();
  platform::Display& d = motor().display();

  // The paper texture, still: the scroller's step is never started.
  scrolls = gameplay::cScroll::nuevo();
  g.velocidadSuelo = 20;
  scrolls->fCrearScrollesVarios(std::string("texturaPapel_peque.jpg"), 5, 10, 1, false);
  scrolls->fDetenerPlanos(true);

  tierra = fNuevoSprite(*sprites, "nivel_6_bruvelo", "tierra", nullptr, 590, 553);
  tierra->rotation = 30;
  fondoPeriodico = fFondoPeriodico();

  escenario = d.newGroup();
  escenario->y = 321;
  for (double x : {200.0, 400.0}) fNuevoSprite(*sprites, "nivel_6_cohete", "separador", escenario, x, 0);

  graficos.grupo = d.newGroup();
  struct Decorado {
    const char* secuencia;
    double x, y, rotacion;
  };
  constexpr Decorado kDecorado[] = {
      {"onda_agua_orilla", 770, 550, -60}, {"ondas_agua1", 550, 250, 0}, {"ondas_agua2", 820, 350, 0},
      {"hierbajo1", 475, 384, 0},          {"hierbajo2", 825, 323, 0},
  };
  for (const Decorado& e : kDecorado) {
    auto s = fNuevoSprite(*sprites, "nivel_6_cohete", e.secuencia, graficos.grupo, e.x, e.y);
    s->rotation = e.rotacion;
    s->play();
  }
  // fCapas acts only when this flag disagrees with the run state, so it must match the sprites
  // just set playing.
  graficos.animando = true;

  bruvelo.grupo = d.newGroup();
  bruvelo.grupo->x = 600;
  bruvelo.grupo->y = 500;
  bruvelo.bruvelo = fNuevoSprite(*sprites, "nivel_6_bruvelo", "bv_cohete_estatico", bruvelo.grupo, 0, 0);
  bruvelo.mecha = fNuevoSprite(*sprites, "nivel_6_cohete", "mecha_estatica", bruvelo.grupo, -40, -2);
  bruvelo.mecha->play();
  bruvelo.cohete = fNuevoSprite(*sprites, "nivel_6_cohete", "cohete_animacion", bruvelo.grupo, -20, -20);
  bruvelo.cohete->rotation = 51;
  bruvelo.cohete->isVisible = false;
  bruvelo.humo = fNuevoSprite(*sprites, "nivel_6_cohete", "humo_cohete_corto", bruvelo.grupo, -103, 43);
  bruvelo.humo->isVisible = false;
  fondoPeriodico->toFront();
  escenario->toFront();

  // The three loops, paused until touches count.
  if (sonidos) {
    // Music follows `g.musica` and the two counters follow `g.sonidos`. Each pause, resume and
    // release further down repeats the same split.
    const core::cAudio::Opciones bucle = fEnBucle();
    platform::Audio& a = motor().audio();
    sonidos->ost = core::cAudio::fReproducirSonido(sonidos->ambientes.lago, bucle, true);
    if (g.musica) a.pause(sonidos->ost);
    sonidos->contador_1 = core::cAudio::fReproducirSonido(sonidos->cohete.contador_potencia, bucle, false);
    if (g.sonidos) a.pause(sonidos->contador_1);
    sonidos->contador_2 = core::cAudio::fReproducirSonido(sonidos->cohete.contador_angulo, bucle, false);
    if (g.sonidos) a.pause(sonidos->contador_2);
  }

  ui = gameplay::cUI::nuevo(sprites, "NIVEL " + std::to_string(nivelReal), g.vidas, true);
  ui->fCargarInterfaz("");

  fCargarIndicadores();
  // The step looks at `corriendo` and the run flag, not at `pulsacion`, so the gauge can already
  // be moving before touches count.
  m_indicadores = fRegistrar([this] { fPasoIndicadores(); });

  // One pass by hand, since the handler is registered only in fPopUp. With the run flag down it
  // stops the sprites and raises `m_pausado`; the first running pass then undoes both.
  fCapas();

  if (primeraVez) {
    popup = gameplay::cPopUp::new2({{"PopUp_1_N6.png", "PopUp_2_N6.png"}, std::nullopt},
                                   {50, 50, 50, 200, 230, 230, 230, 255}, {600, 0, 0, false},
                                   m_vida.fLigar([this] { fPopUp(); }));
  } else {
    fCoberturaReintento();
  }
}

// The cells sit at y 185, 348 and 511, 163 apart, and are stored in that order, so cell 1 of the
// gauge is `contadores[0]`. Every fill gets a mask of its own because fPasoIndicadores shifts them
// one at a time.
void cCohete::fCargarIndicadores() {
  graficos.flecha = fNuevoSprite(*sprites, "nivel_6_cohete", "flecha", graficos.grupo, 265, 570);
  for (int i = 1; i <= 3; ++i) {
    auto relleno =
        fNuevoSprite(*sprites, "nivel_6_cohete", "potencia2", graficos.grupo, 100, 185 + 163 * (i - 1));
    contadores.push_back(relleno);
    fNuevoSprite(*sprites, "nivel_6_cohete", "potencia1", graficos.grupo, 100, 185 + 163 * (i - 1));
    relleno->setMask(motor().display().newMask("interfaz/contador_mask.png"));
  }
  graficos.grados = fNuevoSprite(*sprites, "nivel_6_cohete", "grados", graficos.grupo, 295, 340);
  graficos.flecha->isVisible = false;
  graficos.flecha->toFront();
  graficos.grupo->toFront();
}

// The cover reaches 100 px past each screen edge. From alpha 1, thirteen steps of 0.075 leave
// 0.025, and the next running frame removes it and opens play. While paused it holds its alpha.
void cCohete::fCoberturaReintento() {
  core::Globals& g = core::G();
  auto tapa = motor().display().newRect(nullptr, -100, -100, g.ancho + 200, g.alto + 200);
  tapa->setFillColor(230, 230, 230);
  tapa->toFront();
  flash = tapa;
  // The handler must remove itself, but its id exists only once fRegistrar has returned. The
  // shared holder is filled afterwards and read when the handler runs.
  auto id = std::make_shared<platform::HandlerId>();
  *id = fRegistrar([this, id] {
    if (!core::G().run || !flash) return;
    if (flash->alpha - 0.075 >= 0) {
      flash->alpha -= 0.075;
      return;
    }
    fQuitar(*id);
    flash->removeSelf();
    flash.reset();
    fPopUp();
  });
}

// The instruction pages and the retry cover both lead here. The run flag goes up first because the
// touch listener and the pass registered below read it. Touches arrive from now on but are refused
// until the timer reaches fPoderPulsar.
void cCohete::fPopUp() {
  core::G().run = true;
  m_toque = m_vida.fAlTocarPantalla([this](const platform::TouchEvent& e) { return fTocar(e); });
  m_capas = fRegistrar([this] { fCapas(); });
  ui->fActivarPausa(true);
  temporizador = m_vida.fTemporizador(500, [this] { fPoderPulsar(); });
}

void cCohete::fPoderPulsar() {
  core::Globals& g = core::G();
  if (primeraVez)
    fCartel(*cartel, "ESTOY LISTO!", 45, 15, 195, -40, {0, 1200, 30, std::nullopt}, 200, {500, 10});
  // Paused meanwhile, the loops wait for the pass's resume edge: it starts them once play runs again.
  if (g.run && sonidos) {
    platform::Audio& a = motor().audio();
    if (g.musica) a.resume(sonidos->ost);
    if (g.sonidos) a.resume(sonidos->contador_1);
  }
  // Raised even when paused: the resume edge in fCapas restarts the loops only if this flag is
  // set.
  bruvelo.pulsacion = true;
}

// `m_pausado` makes loops and signs change once per pause or resume, while the layering repeats on
// each running frame. A paused frame raises the pause layer alone and leaves before the rest.
void cCohete::fCapas() {
  core::Globals& g = core::G();
  platform::Audio& a = motor().audio();
  // Only the current phase's counter loop is meant to sound, so pausing and resuming touch that
  // one alone. It reads through `sonidos`, so callers test the bank first.
  auto canalFase = [this]() -> platform::Channel& {
    return fase == 1 ? sonidos->contador_1 : sonidos->contador_2;
  };
  auto animar = [this](bool reproducir) {
    for (const auto& grupo : {graficos.grupo, bruvelo.grupo})
      for (const auto& n : grupo->children())
        if (auto s = std::dynamic_pointer_cast<platform::Sprite>(n)) reproducir ? s->play() : s->pause();
  };
  if (!g.run) {
    if (!m_pausado) {
      m_pausado = true;
      if (cartel) cartel->fPausarCarteles(true);
      if (bruvelo.pulsacion && sonidos) {
        if (g.musica) a.pause(sonidos->ost);
        if (g.sonidos) a.pause(canalFase());
      }
    }
    capas::fSubirPausa(ui);
    if (graficos.animando) {
      graficos.animando = false;
      animar(false);
    }
    return;
  }
  if (m_pausado) {
    m_pausado = false;
    if (cartel) cartel->fPausarCarteles(false);
    if (bruvelo.pulsacion && sonidos) {
      if (g.musica) a.resume(sonidos->ost);
      if (g.sonidos) a.resume(canalFase());
    }
  }
  if (!graficos.animando) {
    graficos.animando = true;
    animar(true);
  }
  // Raised from back to front: whatever is raised later ends up in front.
  capas::fSubir(bruvelo.grupo);
  capas::fSubir(graficos.grupo);
  capas::fSubirParticulas(particulas);
  // Walked backwards so that the first puff in the list is raised last and lies over the others.
  for (auto it = explosiones.rbegin(); it != explosiones.rend(); ++it) capas::fSubir((*it)->sprite);
  capas::fSubir(fondoPeriodico);
  capas::fSubir(escenario);
  capas::fSubir(ui->ui);
  capas::fSubir(flash);
  capas::fSubirCarteles(cartel);
  capas::fSubirPausa(ui);
}

void cCohete::fPasoIndicadores() {
  if (!corriendo || !core::G().run) return;
  if (fase == 1) {
    const MedidorPotencia::Movimiento m = medidor.fPaso();
    // `celda` counts from 1, and 0 means that no cell moves this frame. `maskY` is a shift added
    // to the mask's position, not a new position.
    if (m.celda) contadores[static_cast<std::size_t>(m.celda) - 1]->maskY += m.maskY;
    return;
  }
  // The returned step is kept for the next frame, so the arrow's direction carries over from one
  // call to the next.
  const Flecha f = fPasoFlecha(graficos.flecha->y, pasoFlecha, graficos.yFin, graficos.yInicio);
  graficos.flecha->y = f.y;
  pasoFlecha = f.paso;
}

bool cCohete::fTocar(const platform::TouchEvent& e) {
  core::Globals& g = core::G();
  if (e.phase != platform::TouchPhase::Began || !g.run || !bruvelo.pulsacion) return false;
  platform::Audio& a = motor().audio();
  // The second touch is the last one needed: the listener and the gauge step go before the reading
  // is taken.
  if (fase == 2) {
    fQuitar(m_indicadores);
    motor().input().removeListener(m_toque);
  }
  // Freezes the gauge at the value the player saw. Only an accepted power sets it moving again,
  // now with the arrow.
  corriendo = false;
  // The life is taken at the touch, before the failed launch is shown, from the global count and
  // the interface together.
  auto fallo = [&]() {
    g.vidas -= 1;
    ui->fActualizarVidas(-1);
    fVibrar();
  };
  if (fase == 1) {
    potencia = medidor.fPotencia();
    if (g.sonidos && sonidos) a.pause(sonidos->contador_1);
    if (fPotenciaNula(*potencia)) {
      fallo();
      motor().log().line("[-] Mala potencia: nula!");
      fCartel(*cartel, "FALLO EN EL MOTOR!", 40, 5, 195, -150, {0, 1200, 30, std::nullopt}, 100, {100, 10});
      // `fase` is still 1 here, so a pause and resume would set contador_1 sounding again.
      ui->fActivarPausa(false);
      fExplosionMotor();
      return false;
    }
    if (g.sonidos && sonidos) a.resume(sonidos->contador_2);
    const LimitesFlecha l = fLimitesFlecha(graficos.flecha->y, graficos.grados->height());
    graficos.yInicio = l.yInicio;
    graficos.yFin = l.yFin;
    graficos.flecha->isVisible = true;
    fase = 2;
    corriendo = true;
    return false;
  }
  // Screen y grows downwards, so the reading is 0 at the arrow's bottom and grows as it rises:
  // with the bottom at 570 and the arrow at 420 it is 150.
  medida = graficos.yInicio - graficos.flecha->y;
  ui->fActivarPausa(false);
  if (g.sonidos && sonidos) a.pause(sonidos->contador_2);
  const Lanzamiento l = fLanzamiento(*medida);
  if (l != Lanzamiento::Bueno) {
    fallo();
    const bool plano = l == Lanzamiento::Plano;
    motor().log().line(plano ? "[-] Mal Angulo: aprox 0º" : "[-] Mal Angulo: aprox 90º");
    fCartel(*cartel, plano ? "QUE FLOOOJO!!" : "BESTIAAAAA!!", 45, 5, 195, -150, {0, 1200, 30, std::nullopt},
            500, {500, 10});
  }
  // A bad angle still launches, and its type picks the failure. `potencia` holds a value because
  // `fase` becomes 2 only after the first touch has stored one.
  fCalcularDisparo(*medida, *potencia, fTipo(l));
  return false;
}

void cCohete::fCalcularDisparo(double medida_, int potencia_, std::optional<int> tipo) {
  medida = medida_;
  potencia = potencia_;
  desviacion = fDesviacion(medida_);
  if (!tipo) fCartel(*cartel, "PISTA!!!", 45, 15, 195, -150, {0, 900, 30, std::nullopt}, 300, {500, 10});
  fSecuenciaLanzamiento(tipo);
}

// ---- The ending.

bool cCohete::fDestructorClase(gameplay::Motivo motivo, std::optional<int> modo) {
  // The first call wins; a later one answers false and changes nothing.
  if (m_terminado) return false;
  m_terminado = true;
  for (platform::HandlerId& id : m_manejadores) motor().removeFrameHandler(id);
  m_manejadores.clear();
  motor().input().removeListener(m_toque);
  m_vida.fSoltar();  // nothing the play registered runs again
  platform::Audio& a = motor().audio();
  if (core::G().sonidos && sonidos) {
    a.stop(sonidos->contador_1);
    a.stop(sonidos->contador_2);
  }
  motor().timers().cancel(temporizador);

  if (modo == 0) {
    if (sonidos) core::cAudio::fReproducirEfecto(sonidos->general.wawawa);
    // Bound after fSoltar, so this callback is not among those just dropped. The scene stays on
    // display, with its music loop unreleased, until the panel calls it.
    popup = fPanelGameOver(m_vida.fLigar([this] { fDestructorClase_final(true, 0); }));
    return false;
  }
  if (cartel) cartel->fDestructorClase();
  cartel.reset();
  fDestructorClase_final(motivo != gameplay::Motivo::Falso, modo);
  return true;
}

void cCohete::fSoltarBucles() {
  if (!sonidos) return;
  if (core::G().musica) fSoltarBucle(sonidos->ost);
  if (core::G().sonidos) {
    fSoltarBucle(sonidos->contador_1);
    fSoltarBucle(sonidos->contador_2);
  }
}

void cCohete::fDestructorClase_final(bool, std::optional<int> modo) {
  fSoltarBucles();
  if (modo == 1 || modo == 2) {
    fRetirarEscena();
    motor().log().line("[-] fDestructorClase: OK [ Cambio Escena ]");
    return;
  }
  // Whichever road leads here, the launch ends in the main menu.
  fCerrarMiniJuego({[self = shared_from_this()] { self->fRetirarEscena(); }, {}});
}

void cCohete::fRetirarEscena() {
  fondoPeriodico->removeSelf();
  if (bruvelo.quemado) bruvelo.quemado->removeSelf();
  bruvelo.grupo->removeSelf();
  for (const auto& grupo : {graficos.grupo, escenario}) {
    // Children count from 1 and go last first: each removal shortens the group, and going upwards
    // would skip the ones that shift down.
    for (int i = grupo->numChildren(); i >= 1; --i) grupo->child(i)->removeSelf();
    grupo->removeSelf();
  }
  if (flash) flash->removeSelf();
  flash.reset();
  for (const auto& h : explosiones) h->sprite->removeSelf();
  explosiones.clear();
  // A splash still playing goes too: nothing of the scene stays behind it.
  for (const auto& s : m_salpicaduras) s->removeSelf();
  m_salpicaduras.clear();
  if (cartel) cartel->fDestructorClase();
  cartel.reset();
  particulas->fDestructorClase();
  tierra->removeSelf();
  ui->fDestructorClase();
  scrolls->fDestructorClase();
}

}  // namespace minigames
