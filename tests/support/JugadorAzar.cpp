#include "tests/support/JugadorAzar.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Globals.hpp"
#include "gameplay/cJuego.hpp"
#include "gameplay/cPausa.hpp"
#include "gameplay/cPopUp.hpp"
#include "gameplay/cResultados.hpp"
#include "gameplay/cUI.hpp"
#include "menus/cCreditos.hpp"
#include "menus/cMenu.hpp"
#include "menus/cMenu_2.hpp"
#include "menus/cMenu_opciones.hpp"
#include "menus/cPuntuaciones.hpp"
#include "minigames/cCohete.hpp"
#include "minigames/cCohete_2.hpp"
#include "minigames/cCorrer.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/TestRig.hpp"

namespace jugador_azar {

using platform::TouchPhase;
using testing_rig::fCentro;

namespace {

std::shared_ptr<core::Objeto> fEscenaDePartida() {
  const auto j = std::dynamic_pointer_cast<gameplay::cJuego>(core::G().partida);
  return j ? j->miniJuego : nullptr;
}

std::string fPanel(const std::shared_ptr<gameplay::cUI>& ui, const std::shared_ptr<gameplay::cPopUp>& popup,
                   bool resultados) {
  if (resultados) return ":resultados";
  if (ui && ui->menu) return ":pausa";
  if (popup && popup->fondo && !popup->fondo->isRemoved() && !popup->listPo.paginas.empty())
    return popup->listPo.paginas.front().imagen == "gameover.png" ? ":gameover" : ":intro";
  return "";
}

/// Every shown object that answers a touch, front to back does not matter here.
void fConOyentes(const platform::NodePtr& n, std::vector<platform::NodePtr>& v) {
  if (!n->isVisible || n->alpha <= 0) return;
  if (n->hasTouchListeners() || n->hasTapListeners()) v.push_back(n);
  if (n->isGroup())
    for (const auto& h : static_cast<const platform::Group&>(*n).children()) fConOyentes(h, v);
}

/// The running scene's name, its interface and its panels.
struct Partes {
  const char* nombre = nullptr;  ///< "correr", "cohete" (the launch) or "vuelo"; none between scenes
  std::shared_ptr<gameplay::cUI> ui;
  std::shared_ptr<gameplay::cPopUp> popup;
  std::shared_ptr<gameplay::cResultados> resultados;
};
Partes fPartes() {
  const auto m = fEscenaDePartida();
  if (const auto r = std::dynamic_pointer_cast<minigames::cCorrer>(m))
    return {"correr", r->ui, r->popup, r->resultados};
  if (const auto c = std::dynamic_pointer_cast<minigames::cCohete>(m))
    return {"cohete", c->ui, c->popup, nullptr};
  if (const auto v = std::dynamic_pointer_cast<minigames::cCohete_2>(m))
    return {"vuelo", v->ui, v->popup, v->resultados};
  return {};
}

/// The flight as a player who knows it flies: after the nearest paper plane ahead (its fuel), clear of
/// the ducks near its line, at mid height when neither shows. True: the finger should be down.
bool fEmpujar(const minigames::cCohete_2& v) {
  if (!v.bruvelo.grupo || v.bruvelo.grupo->numChildren() == 0) return false;
  const platform::Point h = fCentro(v.bruvelo.fHitbox());
  double objetivo = 330, cerca = 1e9;
  for (const auto& o : v.curso.obstaculos.lista) {
    if (o.exist != gameplay::Existencia::EnPantalla || !o.vista || o.tipo != "avion_papel") continue;
    const platform::Point p =
        fCentro(o.vista->hitbox ? platform::NodePtr(o.vista->hitbox) : platform::NodePtr(o.vista->grupo));
    if (p.x > h.x - 30 && p.x - h.x < cerca) {
      cerca = p.x - h.x;
      objetivo = p.y;
    }
  }
  for (const auto& o : v.curso.obstaculos.lista) {
    if (o.exist != gameplay::Existencia::EnPantalla || !o.vista || o.golpe != gameplay::Golpe::Colision) continue;
    const platform::Point p =
        fCentro(o.vista->hitbox ? platform::NodePtr(o.vista->hitbox) : platform::NodePtr(o.vista->grupo));
    if (p.x > h.x - 60 && p.x - h.x < 350 && std::abs(p.y - objetivo) < 110)
      objetivo = p.y + (p.y > 320 ? -170 : 170);
  }
  return h.y > objetivo;
}

/// Whether a screen is giving way to the next: a menu screen on its way out (the level cards stay in
/// `menu`, left, while their match plays), or a minigame's final cover up.
bool fCambiando() {
  const core::Globals& g = core::G();
  const auto m = std::dynamic_pointer_cast<menus::PantallaMenu>(g.menu);
  return (m && m->fSaliendo() && !g.partida) || g.modulos.telonMiniJuego != nullptr;
}

/// Whether a sound effect still plays: a channel that plays once and is not paused.
bool fEfectoSonando(platform::Audio& a) {
  for (int n = 1; n <= platform::Audio::kChannels; ++n) {
    const auto c = a.inspect(n);
    if (c.busy && !c.paused && c.loops == 0) return true;
  }
  return false;
}

constexpr std::uint64_t kEsperaReposo = 300;

}  // namespace

std::string fEscena() {
  const core::Globals& g = core::G();
  if (g.logo) return "logo";
  if (g.partida) {
    const Partes p = fPartes();
    if (p.nombre) return p.nombre + fPanel(p.ui, p.popup, p.resultados != nullptr);
    return "cargando";
  }
  const auto& menu = g.menu;
  if (std::dynamic_pointer_cast<menus::cMenu>(menu)) return "menu";
  if (std::dynamic_pointer_cast<menus::cMenu_2>(menu)) return "tarjetas";
  if (std::dynamic_pointer_cast<menus::cMenu_opciones>(menu)) return "opciones";
  if (std::dynamic_pointer_cast<menus::cCreditos>(menu)) return "creditos";
  if (std::dynamic_pointer_cast<menus::cPuntuaciones>(menu)) return "records";
  return "otra";
}

bool fMenuEnReposo() {
  const auto m = std::dynamic_pointer_cast<menus::cMenu>(core::G().menu);
  return m && !core::G().partida && !m->fFundidoActivo() && m->pulsar && !m->fSaliendo();
}

JugadorAzar::JugadorAzar(platform::Engine& engine, std::uint64_t semilla)
    : m_engine(engine), m_azar(semilla) {}

bool JugadorAzar::fDedoLibre(std::int64_t dedo) const {
  const auto it = m_hasta.find(dedo);
  return it == m_hasta.end() || it->second < m_engine.frame() + 1;
}

void JugadorAzar::fPoner(std::uint64_t frame, TouchPhase fase, double x, double y, std::int64_t dedo) {
  const Evento e{frame, false, fase, x, y, dedo};
  m_pendientes.insert(std::upper_bound(m_pendientes.begin(), m_pendientes.end(), e,
                                       [](const Evento& a, const Evento& b) { return a.frame < b.frame; }),
                      e);
  m_hasta[dedo] = std::max(m_hasta[dedo], frame);
}

void JugadorAzar::fPulsar(double x, double y, std::int64_t dedo) {
  const std::uint64_t f = m_engine.frame() + 1;
  // One in five comes and goes within one frame.
  const int dura = fAzar() < 0.2 ? 0 : fEntre(1, 4);
  fPoner(f, TouchPhase::Began, x, y, dedo);
  fPoner(f + static_cast<std::uint64_t>(dura), TouchPhase::Ended, x, y, dedo);
}

void JugadorAzar::fArrastrar(double x, double y, double dx, double dy, int pasos, std::int64_t dedo) {
  const std::uint64_t f = m_engine.frame() + 1;
  fPoner(f, TouchPhase::Began, x, y, dedo);
  for (int i = 1; i <= pasos; ++i)
    fPoner(f + static_cast<std::uint64_t>(i), TouchPhase::Moved, x + dx * i, y + dy * i, dedo);
  fPoner(f + static_cast<std::uint64_t>(pasos + 1), TouchPhase::Ended, x + dx * pasos, y + dy * pasos, dedo);
}

void JugadorAzar::fSostener(double x, double y, int frames, std::int64_t dedo) {
  const std::uint64_t f = m_engine.frame() + 1;
  fPoner(f, TouchPhase::Began, x, y, dedo);
  fPoner(f + static_cast<std::uint64_t>(frames), TouchPhase::Ended, x, y, dedo);
}

bool JugadorAzar::fPulsarAlgo() {
  std::vector<platform::NodePtr> v;
  fConOyentes(m_engine.stage(), v);
  if (v.empty()) return false;
  const auto& n = v[static_cast<std::size_t>(fEntre(0, static_cast<int>(v.size()) - 1))];
  const platform::Point c = fCentro(n);
  fPulsar(c.x, c.y, 0);
  return true;
}

void JugadorAzar::fRafaga() {
  std::vector<platform::NodePtr> v;
  fConOyentes(m_engine.stage(), v);
  if (v.empty()) return;
  const auto alguno = [&] {
    return fCentro(v[static_cast<std::size_t>(fEntre(0, static_cast<int>(v.size()) - 1))]);
  };
  const std::uint64_t f = m_engine.frame() + 1;
  // Two to four of them within one frame, by both fingers in turn...
  for (int i = 0, n = fEntre(2, 4); i < n; ++i) {
    const platform::Point c = alguno();
    fPoner(f, TouchPhase::Began, c.x, c.y, i % 2);
    fPoner(f, TouchPhase::Ended, c.x, c.y, i % 2);
  }
  // ...then one a frame for a while, as the screens change under the finger.
  for (int k = 1, n = fEntre(0, 20); k <= n; ++k) {
    const platform::Point c = alguno();
    fPoner(f + static_cast<std::uint64_t>(k), TouchPhase::Began, c.x, c.y, 0);
    fPoner(f + static_cast<std::uint64_t>(k), TouchPhase::Ended, c.x, c.y, 0);
  }
}

void JugadorAzar::fGestoCualquiera() {
  const double x = fEntre(-20, 980), y = fEntre(-20, 660);
  const double r = fAzar();
  if (r < 0.35) {
    fPulsar(x, y, 0);
  } else if (r < 0.5) {
    // A drag, slow or flung.
    const double v = fAzar() < 0.5 ? 8 : 60;
    fArrastrar(x, y, (fAzar() - 0.5) * v, (fAzar() - 0.5) * 2 * v, fEntre(1, 12), 0);
  } else if (r < 0.65) {
    fSostener(x, y, fEntre(5, 90), 0);
  } else if (r < 0.72) {
    m_engine.input().queueTap(x, y);
    ++toques;
  } else if (r < 0.8) {
    fRafaga();
  } else if (r < 0.9) {
    // A second finger while the first is down, or its own press.
    if (fDedoLibre(0)) fSostener(fEntre(0, 960), fEntre(0, 640), fEntre(3, 20), 0);
    fPulsar(x, y, 1);
  } else {
    fPulsarAlgo();
  }
}

void JugadorAzar::fDecidir(const std::string& escena) {
  const auto base = escena.substr(0, escena.find(':'));
  const bool panel = escena.find(':') != std::string::npos;
  if (escena == "menu") {
    if (!m_reposado && m_engine.frame() < m_desde + kEsperaReposo) return;  // keeps still until the rest
    if (fAzar() > 0.04) return;
    const double r = fAzar();
    if (r < 0.4) return fPulsar(790, 118, 0);  // play
    if (r < 0.6) return fPulsar(770, 260, 0);  // the options
    if (r < 0.8) return fPulsar(700, 380, 0);  // the records
    if (r < 0.85 && fPulsarAlgo()) return;
    return fGestoCualquiera();
  }
  if (escena == "tarjetas") {
    if (fAzar() > 0.05) return;
    const auto m = std::dynamic_pointer_cast<menus::cMenu_2>(core::G().menu);
    const double r = fAzar();
    if (m && r < 0.75 && m->vinetas.size() >= 10) {
      // The card it wants (the three that play in turn, now and then a locked one): tapped when it
      // is the one in the middle, or the list is dragged towards it.
      if (!m_carta) m_carta = fAzar() < 0.9 ? 1 + m_jugadas++ % 3 : fEntre(4, 10);
      const int sel = m->lista.idSeleccion;
      if (sel == 0) return;  // the list is still moving
      if (sel == m_carta) {
        const auto& v = m->vinetas[static_cast<std::size_t>(sel - 1)];
        const platform::Point c = v.grupo->worldMatrix().apply({402.5, 320});
        if (sel > 3) m_carta = 0;  // a locked card opens the store once; then another card
        return fPulsar(c.x, c.y, 0);
      }
      return fArrastrar(480, 400, 0, sel < m_carta ? -35 : 35, 4, 0);
    }
    if (r < 0.8) return fPulsar(840, 55, 0);  // back
    return fGestoCualquiera();
  }
  if (panel) {
    // A panel's button, the pause menu's continue or leave: pressed soon, now and then a stray touch.
    if (fAzar() > 0.08) return;
    if (escena.ends_with(":pausa") && fAzar() < 0.85) {
      const auto ui = fPartes().ui;
      if (ui && ui->menu) {
        // Continue is the first button, leave the second.
        const auto& b = ui->menu->botones[fAzar() < 0.8 ? 0 : 1].imagen;
        if (b) {
          const platform::Point c = fCentro(b);
          return fPulsar(c.x, c.y, 0);
        }
      }
    }
    if (fAzar() < 0.7 && fPulsarAlgo()) return;
    return fGestoCualquiera();
  }
  // In play, the pause button now and then: about once a minute, and less when the scripted player runs.
  if ((base == "correr" || base == "cohete" || base == "vuelo") && fAzar() < (m_corredor ? 0.0002 : 0.0006)) {
    const auto ui = fPartes().ui;
    if (ui && ui->links.pausa) {
      const platform::Point c = fCentro(ui->links.pausa);
      return fPulsar(c.x, c.y, 0);
    }
  }
  if (base == "correr") {
    // The scripted player jumps, in the matches it plays.
    if (m_corredor) return;
    if (fAzar() > 0.1) return;
    if (fAzar() < 0.8) return fPulsar(fEntre(0, 960), fEntre(100, 640), 0);
    return fGestoCualquiera();
  }
  if (base == "cohete" && m_sabeLanzar) {
    // A launch that knows its gauges: full power, then the arrow in the middle of the good range.
    const auto c = std::dynamic_pointer_cast<minigames::cCohete>(fEscenaDePartida());
    if (!c || !core::G().run || !c->bruvelo.pulsacion || !c->corriendo) return;
    const bool listo = c->fase == 1 ? c->medidor.fPotencia() >= 12
                                    : c->graficos.flecha &&
                                          std::abs(c->graficos.yInicio - c->graficos.flecha->y - 236) <= 30;
    if (listo) fPulsar(fEntre(0, 960), fEntre(100, 640), 0);
    return;
  }
  if (base == "vuelo" && m_sabeVolar) return;
  if (base == "cohete" || base == "vuelo") {
    if (fAzar() > 0.06) return;
    if (base == "vuelo" && fAzar() < 0.7)
      return fSostener(fEntre(0, 960), fEntre(100, 640), fEntre(3, 40), 0);
    if (fAzar() < 0.7) return fPulsar(fEntre(0, 960), fEntre(100, 640), 0);
    return fGestoCualquiera();
  }
  // The options, the records, the credits and whatever else: anything that answers, or anything.
  if (fAzar() > 0.05) return;
  if (fAzar() < 0.6 && fPulsarAlgo()) return;
  fGestoCualquiera();
}

void JugadorAzar::fAntesDelPaso() {
  const std::uint64_t frame = m_engine.frame() + 1;
  m_salto = false;
  // The flight flown by a player who knows it: the finger held down or lifted frame by frame.
  const auto vuelo = m_sabeVolar && m_escena == "vuelo"
                         ? std::dynamic_pointer_cast<minigames::cCohete_2>(fEscenaDePartida())
                         : nullptr;
  const bool empujar = vuelo && fEmpujar(*vuelo);
  if (empujar && !m_empujando && fDedoLibre(0)) {
    fPoner(frame, TouchPhase::Began, 600, 400, 0);
    m_empujando = true;
  } else if (m_empujando && !empujar) {
    fPoner(frame, TouchPhase::Ended, 600, 400, 0);
    m_empujando = false;
  }
  if (m_empujando) m_hasta[0] = frame + 1;
  if (fDedoLibre(0) && fDedoLibre(1) && fCambiando() && fAzar() < 0.1) {
    fRafaga();  // presses while the screens change: under a leaving screen's cover or the final one
  } else if (fDedoLibre(0) && fDedoLibre(1)) {
    fDecidir(m_escena);
    if (m_corredor && m_escena == "correr" && fDedoLibre(0)) {
      if (const auto r = std::dynamic_pointer_cast<minigames::cCorrer>(fEscenaDePartida());
          r && r->construido && !r->terminado && m_corredor->fDecidir(*r)) {
        fPoner(frame, TouchPhase::Began, 600, 400, 0);
        fPoner(frame + 1, TouchPhase::Ended, 600, 400, 0);
        m_salto = true;
      }
    }
  } else if (fDedoLibre(1) && fAzar() < 0.01) {
    fPulsar(fEntre(0, 960), fEntre(0, 640), 1);  // a second finger while the first is down
  }
  std::size_t n = 0;
  for (; n < m_pendientes.size() && m_pendientes[n].frame <= frame; ++n) {
    const Evento& e = m_pendientes[n];
    m_engine.input().queueTouch(platform::RawTouch{e.fase, e.dedo, e.x, e.y});
    ++toques;
  }
  m_pendientes.erase(m_pendientes.begin(), m_pendientes.begin() + static_cast<std::ptrdiff_t>(n));
}

std::string JugadorAzar::fRecientes() const {
  std::string s;
  for (const auto& e : m_recientes) s += (s.empty() ? "" : " > ") + e;
  return s;
}

void JugadorAzar::fDespuesDelPaso() {
  const std::string escena = fEscena();
  const std::uint64_t frame = m_engine.frame();
  reposo = false;
  if (escena != m_escena) {
    if (m_escena == "menu" && !m_reposado) ++visitasSinReposo;
    m_reposado = false;
    m_carta = 0;
    ++visitas[escena];
    m_recientes.push_back(escena + "@" + std::to_string(frame));
    if (m_recientes.size() > 6) m_recientes.erase(m_recientes.begin());
    // A runner's match starts: the scripted player plays every other one.
    if (!escena.starts_with("correr")) m_corredor.reset();
    if (escena.starts_with("correr") && !m_escena.starts_with("correr") && fAzar() < 0.5)
      m_corredor.emplace();
    // A launch: every other one knows its gauges.
    if (escena.starts_with("cohete") && !m_escena.starts_with("cohete")) m_sabeLanzar = fAzar() < 0.5;
    // A flight: every other one is flown as a player who knows it.
    if (escena == "vuelo" && !m_escena.starts_with("vuelo")) m_sabeVolar = fAzar() < 0.5;
    m_escena = escena;
    m_desde = frame;
  }
  if (escena == "menu" && !m_reposado && fMenuEnReposo() && !fEfectoSonando(m_engine.audio())) {
    reposo = m_reposado = true;
  }
  if (frame - m_desde > estanciaMasLarga) {
    estanciaMasLarga = frame - m_desde;
    escenaMasLarga = escena;
  }
  if (m_corredor && escena.starts_with("correr"))
    if (const auto r = std::dynamic_pointer_cast<minigames::cCorrer>(fEscenaDePartida()))
      m_corredor->fTrasPaso(*r, m_salto);
}

// --- after the random player: back to the main menu, and a game of card 1 ---------------------------

namespace {

/// A finger down on the point for a frame, and up.
void fPulsarEn(platform::Engine& e, platform::Point p) {
  e.input().queueTouch(platform::RawTouch{TouchPhase::Began, 0, p.x, p.y});
  e.step();
  e.input().queueTouch(platform::RawTouch{TouchPhase::Ended, 0, p.x, p.y});
  e.step();
}

/// The button of the panel that shows and takes a press now, if any.
platform::NodePtr fBotonDePanel(const Partes& p) {
  if (p.resultados && p.resultados->popup && p.resultados->popup->pulsacionOk)
    return p.resultados->popup->boton;
  if (p.popup && p.popup->pulsacionOk) return p.popup->boton;
  return nullptr;
}

}  // namespace

bool fVolverAlMenu(platform::Engine& engine, int limite) {
  // Both fingers up first.
  engine.input().queueTouch(platform::RawTouch{TouchPhase::Ended, 0, 0, 0});
  engine.input().queueTouch(platform::RawTouch{TouchPhase::Ended, 1, 0, 0});
  engine.step();
  const std::uint64_t fin = engine.frame() + static_cast<std::uint64_t>(limite);
  while (engine.frame() < fin) {
    if (fMenuEnReposo()) return true;
    if (core::G().partida) {
      const Partes p = fPartes();
      if (const auto b = fBotonDePanel(p)) {
        fPulsarEn(engine, fCentro(b));
      } else if (p.ui && p.ui->menu && p.ui->menu->pulsacionOk && p.ui->menu->botones[1].imagen) {
        fPulsarEn(engine, fCentro(p.ui->menu->botones[1].imagen));  // leave
      } else if (p.ui && !p.ui->menu && p.ui->links.pausaActiva && core::G().run && p.ui->links.pausa) {
        fPulsarEn(engine, fCentro(p.ui->links.pausa));
      } else {
        engine.step();
      }
      continue;
    }
    const auto m = std::dynamic_pointer_cast<menus::PantallaMenu>(core::G().menu);
    if (m && m->pulsar && !m->fFundidoActivo() && !m->fSaliendo()) {
      const auto r = std::dynamic_pointer_cast<menus::cPuntuaciones>(m);
      if (r && r->popupActivo && r->popup) {
        std::vector<platform::NodePtr> v;
        fConOyentes(r->popup, v);
        if (!v.empty())
          fPulsarEn(engine, fCentro(v.front()));
        else
          engine.step();
      } else {
        fPulsarEn(engine, {840, 55});  // back (the credits leave on any touch)
      }
    }
    engine.step();
  }
  return fMenuEnReposo();
}

PartidaCarta1 fJugarCarta1(platform::Engine& engine, int limite) {
  PartidaCarta1 resultado;
  const std::size_t marca = engine.log().lines().size();
  const std::uint64_t fin = engine.frame() + static_cast<std::uint64_t>(limite);
  fPulsarEn(engine, {790, 118});  // play
  std::shared_ptr<menus::cMenu_2> cartas;
  while (engine.frame() < fin) {
    cartas = std::dynamic_pointer_cast<menus::cMenu_2>(core::G().menu);
    if (cartas && cartas->pulsar && !cartas->fFundidoActivo()) break;
    engine.step();
  }
  if (!cartas || cartas->lista.idSeleccion != 1) return resultado;
  fPulsarEn(engine, cartas->vinetas[0].grupo->worldMatrix().apply({402.5, 320}));

  jugador_corredor::Jugador jugador;
  int vidas = -1;
  std::uint64_t ultimoPanel = 0;
  bool partida = false;
  while (engine.frame() < fin) {
    const auto r = std::dynamic_pointer_cast<minigames::cCorrer>(fEscenaDePartida());
    if (r) partida = true;
    if (partida && !core::G().partida) {
      const auto t = std::dynamic_pointer_cast<menus::cMenu_2>(core::G().menu);
      if (t && !t->fFundidoActivo()) {
        resultado.tarjetas = t->lista.idSeleccion == 2;
        break;
      }
    }
    if (r) {
      const Partes p = fPartes();
      if (const auto b = fBotonDePanel(p)) {
        if (engine.frame() > ultimoPanel + 2) {
          const platform::Point c = fCentro(b);
          engine.input().queueTouch(platform::RawTouch{TouchPhase::Began, 0, c.x, c.y});
          engine.step();
          engine.input().queueTouch(platform::RawTouch{TouchPhase::Ended, 0, c.x, c.y});
          ultimoPanel = engine.frame();
        }
      } else if (r->construido && !r->terminado && jugador.fDecidir(*r)) {
        engine.input().queueTouch(platform::RawTouch{TouchPhase::Began, 0, 600, 400});
        engine.step();
        jugador.fTrasPaso(*r, true);
        engine.input().queueTouch(platform::RawTouch{TouchPhase::Ended, 0, 600, 400});
      }
      if (r->resultados) resultado.resultados = true;
    }
    engine.step();
    if (r) {
      if (vidas >= 0 && r->vidas < vidas) ++resultado.vidasPerdidas;
      vidas = r->vidas;
      jugador.fTrasPaso(*r, false);
    }
  }
  const auto& log = engine.log().lines();
  resultado.meta = std::count(log.begin() + static_cast<std::ptrdiff_t>(marca), log.end(),
                              "[+] Nivel superado: OK [ Alcazando CheckPoint Final ]") > 0;
  return resultado;
}

}  // namespace jugador_azar
