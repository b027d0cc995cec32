#include "minigames/cDisparo.hpp"

#include "core/cTexto.hpp"
#include "gameplay/Comun.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

namespace {

constexpr double kEsperaDisparo = 500;  ///< ms between two shots
constexpr double kEsperaMenu = 1000;    ///< ms from the round's end to the level screen
constexpr int kProbabilidad = 20;       ///< one chance in this many, each frame, of a pterodactyl

using gameplay::motor;

/// One line for a piece of the older game the gallery was built without.
void fSinPieza(const char* pieza) {
  motor().log().line(std::string("[+] cDisparo.new: NO [ Sin ") + pieza + " ]");
}

}  // namespace

int fObjetivo(const std::string& dificultad) {
  if (dificultad == "facil") return 90;
  if (dificultad == "dificil") return 180;
  return 135;
}

bool fSuperado(int enemigosMuertos, int objetivo) {
  return enemigosMuertos >= objetivo;
}

// Built in two steps because `weak_from_this` gives nothing until a shared pointer owns the
// object. The pieces must be in place before `fCargar`, which reads them.
std::shared_ptr<cDisparo> cDisparo::nuevo(const std::string& dificultad, double segundos,
                                          PiezasDisparo piezas) {
  auto d = std::make_shared<cDisparo>();
  d->m_piezas = std::move(piezas);
  d->fCargar(dificultad, segundos);
  return d;
}

void cDisparo::fCargar(const std::string& dificultad, double segundos) {
  platform::Engine& e = motor();
  platform::Display& d = e.display();
  core::G().vida = 3;

  grupo = d.newGroup();
  fondo = d.newImage(grupo, "fondoDisparos.png", 0, 0);
  if (m_piezas.bruvelo) {
    bruvelo = m_piezas.bruvelo(1);
    if (bruvelo) grupo->insert(bruvelo);
  } else {
    fSinPieza("bruvelo");
  }
  fondoPeriodico = d.newImage(nullptr, "fondo_periodico.png", -100, -50);
  if (!m_piezas.terodaptilo) fSinPieza("terodaptilo");
  if (!m_piezas.bala) fSinPieza("bala");
  if (!m_piezas.menuNivel) fSinPieza("menuNivel");

  objetivo = fObjetivo(dificultad);
  e.log().line("Objetivo: " + std::to_string(objetivo));

  sprites = core::cGraficos::nuevo();
  if (m_piezas.interfaz) {
    ui = m_piezas.interfaz(sprites, "NIVEL 3", 3, false);
    if (ui) ui->fCargarInterfaz();
  } else {
    fSinPieza("interfaz");
  }

  timer = m_vida.fTemporizador(segundos * 1000, [this] { fin(); });
  m_toque = m_vida.fAlTocarPantalla([this](const platform::TouchEvent& t) {
    touch(t);
    return false;
  });
  m_frame = m_vida.fCadaFrame([this] { enterFrame(); });
}

void cDisparo::enterFrame() {
  if (finJuego) return;
  platform::Engine& e = motor();
  if (m_piezas.terodaptilo && e.system().random(kProbabilidad) == 1) {
    if (auto t = m_piezas.terodaptilo()) {
      if (auto n = t->fNodo()) n->toBack();
      grupo->toBack();
      enemigos.push_back(std::move(t));
    }
  }
  if (core::G().vida < 1) {
    gameOver = true;
    finJuego = true;
    e.timers().cancel(timer);
    for (auto& t : enemigos) t->pararMov();
    m_vida.fTemporizador(kEsperaMenu, [this] { volverAMenu(); });
  }
}

void cDisparo::touch(const platform::TouchEvent& t) {
  if (t.phase != platform::TouchPhase::Began || !disparar) return;
  if (m_piezas.bala)
    if (auto b = m_piezas.bala(t.x, t.y)) balas.push_back(std::move(b));
  disparar = false;
  m_vida.fTemporizador(kEsperaDisparo, [this] { activarDisparo(); });
}

void cDisparo::activarDisparo() {
  disparar = true;
}

void cDisparo::fin() {
  platform::Engine& e = motor();
  finJuego = true;
  for (auto& t : enemigos) t->pararMov();
  if (fSuperado(enemigosMuertos, objetivo)) {
    e.log().line("Nivel superado");
  } else {
    e.log().line("Nivel no superado");
    core::G().puntuacion += enemigosMuertos;
    e.log().line("Puntuacion: " + core::fNumeroTexto(core::G().puntuacion));
  }
  m_vida.fTemporizador(kEsperaMenu, [this] { volverAMenu(); });
}

void cDisparo::volverAMenu() {
  // The next screen is put in place before this one is taken down.
  if (m_piezas.menuNivel) core::G().menu = m_piezas.menuNivel();
  if (ui) ui->fDestructor();
  destructor();
}

void cDisparo::destructor() {
  platform::Engine& e = motor();
  if (fondoPeriodico) fondoPeriodico->removeSelf();
  for (auto it = balas.rbegin(); it != balas.rend(); ++it) (*it)->destructor();
  for (auto it = enemigos.rbegin(); it != enemigos.rend(); ++it) (*it)->destructor();
  balas.clear();
  enemigos.clear();
  e.input().removeListener(m_toque);
  e.removeFrameHandler(m_frame);
  // The round's timer and any wait still pending go with the gallery: none of them may run on it.
  e.timers().cancel(timer);
  m_vida.fSoltar();
  finJuego = false;
  gameOver = false;
  if (grupo) grupo->removeSelf();
}

}  // namespace minigames
