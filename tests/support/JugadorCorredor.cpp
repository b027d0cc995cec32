/*
 * Runs the whole game without a window and plays one of its runner matches from queued touches. A
 * match run steps the engine frame by frame, presses its way through the menus and panels, and
 * before each step asks the jump player whether to touch. That player simulates jump states
 * against a snapshot of the hazards, and after the step it is told whether a touch was queued, so
 * its own copy of the jump keeps pace with the game. The outcome and the touches are gathered in
 * one record, which can then be written out as a replay script.
 */
#include "tests/support/JugadorCorredor.hpp"

#include <algorithm>
#include <sstream>

#include "core/Ajustes.hpp"
#include "core/Globals.hpp"
#include "core/Inicio.hpp"
#include "core/Pantallas.hpp"
#include "gameplay/Registro.hpp"
#include "gameplay/cJuego.hpp"
#include "menus/Registro.hpp"
#include "minigames/Registro.hpp"
#include "minigames/ReglasCorrer.hpp"
#include "minigames/cCorrer.hpp"
#include "platform/runtime/Engine.hpp"
#include "platform/services/Settings.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/ServicesFixtures.hpp"
#include "tests/support/TestRig.hpp"

namespace jugador_corredor {

namespace fs = std::filesystem;
using platform::TouchPhase;

namespace {

platform::EngineOptions fOpcionesMotor(const fs::path& documentos, std::uint64_t semilla) {
  platform::EngineOptions o;
  o.assetRoot = std::string(BRUVELO_BINARY_DIR) + "/assets";
  o.echoLog = false;
  o.dataDir = documentos.string();
  o.seed = semilla;
  return o;
}

}  // namespace

// The screen table is taken into m_tabla before the three register calls fill it in; the
// destructor assigns it back.
JuegoEntero::JuegoEntero(const fs::path& documentos, std::uint64_t semilla)
    : m_analytics(platform::Settings::envName(core::Ajustes::kAnalyticsEndpoint),
                  "http://127.0.0.1:" + std::to_string(testing_rig::LoopbackServer::refusedPort())),
      m_tabla(core::pantallas()),
      m_engine(platform::makeHeadlessBackend(), fOpcionesMotor(documentos, semilla)) {
  m_engine.setDrawing(false);
  core::fReiniciarGlobales();
  gameplay::fRegistrarPantallas(core::pantallas());
  minigames::fRegistrarPantallas(core::pantallas());
  menus::fRegistrarPantallas(core::pantallas());
}

// The members, the engine among them, are destroyed after this body has run, so the global engine
// pointer is cleared here and does not outlive what it points to.
JuegoEntero::~JuegoEntero() {
  core::fReiniciarGlobales();
  core::G().engine = nullptr;
  core::pantallas() = m_tabla;
}

std::string fLinea(const Toque& t) {
  std::ostringstream s;
  s << t.frame << ' ' << platform::phaseName(t.fase) << ' ' << t.x << ' ' << t.y;
  return s.str();
}

// Height above the ground. In a double jump the second arc starts from the height the first had
// reached at frame j, so the two heights add up and only k goes on counting.
double fAltura(const Salto& s) {
  using minigames::reglas::fAlturaArco;
  if (s.tipo == 1) return fAlturaArco(s.k);
  if (s.tipo == 2) return fAlturaArco(s.j) + fAlturaArco(s.k);
  return 0;
}

namespace {

struct Caja {
  double x0, y0, x1, y1;
};

/// One arc frame on: the state at the next collision test, back on the ground after the landing.
Salto fAvanzar(Salto s) {
  if (s.tipo == 0) return s;
  ++s.k;
  if (fAltura(s) <= -10) return Salto{};
  return s;
}

// The frames of a first jump in which a second touch counts. Both the search and the tracking of
// the real jump ask here, so they agree on the window.
bool fPuedeDoblar(const Salto& s) {
  return s.tipo == 1 && s.k >= 1 && s.k <= 14;
}

// Packs a state into an index of the visited table: type 2, j 7, k 12 gives 20712. The keys stay
// distinct, and inside the table's 30000 entries, only while j and k are below 100.
int fClave(const Salto& s) {
  return s.tipo * 10000 + s.j * 100 + s.k;
}

struct Vista {
  Caja suelo;                  ///< the hero's hitbox on the ground
  std::vector<Caja> peligros;  ///< as the screen shows them now
  double velocidad = 18;       ///< the ground speed now
  std::vector<double> avance;  ///< how far the world will have run at the collision test n frames on
};

constexpr int kHorizonte = 50;

/// The world's run ahead: the ground speed, or a restarting one gaining a fifteenth of 18 a frame.
void fPreverAvance(Vista& v) {
  // Entry 0 stays 0, and the speed rises before it is added: from a standstill the steps are 1.2
  // and 2.4, so entry 2 holds 3.6. At a steady 18 the last entry is 900.
  v.avance.assign(kHorizonte + 1, 0);
  double recorrido = 0, vel = v.velocidad;
  for (int i = 1; i <= kHorizonte; ++i) {
    if (vel < 18) vel = std::min(18.0, vel + 18.0 / 15);
    recorrido += vel;
    v.avance[static_cast<std::size_t>(i)] = recorrido;
  }
}

bool fChoca(const Vista& v, const Salto& s, double avance, double margen) {
  const double h = fAltura(s);
  // Stage y grows downwards, so the height is subtracted. The margin widens the hero on all four
  // sides, and boxes that only touch count as a hit.
  const Caja heroe{v.suelo.x0 - margen, v.suelo.y0 - h - margen, v.suelo.x1 + margen,
                   v.suelo.y1 - h + margen};
  for (const Caja& p : v.peligros) {
    // The hazards in the view stay as they were seen; the world's run is taken off their x
    // instead.
    const Caja q{p.x0 - avance, p.y0, p.x1 - avance, p.y1};
    if (heroe.x0 <= q.x1 && q.x0 <= heroe.x1 && heroe.y0 <= q.y1 && q.y0 <= heroe.y1) return true;
  }
  return false;
}

/// How many frames some way of touching keeps the hero clear, from `inicio` with the first touch
/// given (or not), up to the horizon.
int fSupervivencia(const Vista& v, Salto inicio, bool tocar, double margen, Jugador::Memoria& m) {
  // The search's lists are the memory's, so that a search a frame allocates nothing.
  std::vector<Salto>& estados = m.estados;
  std::vector<Salto>& vivos = m.vivos;
  estados.clear();
  // A touch that would not count gives -1, below any real result (0 to kHorizonte), so it can
  // never win a comparison.
  if (tocar) {
    if (inicio.tipo == 0)
      estados.push_back(Salto{1, 0, 0});
    else if (fPuedeDoblar(inicio))
      estados.push_back(Salto{2, inicio.k, 0});
    else
      return -1;
  } else {
    estados.push_back(inicio);
  }
  // Allocated on first use and never cleared: each entry holds the last round that reached that
  // state, and m.ronda keeps counting from one search to the next, so old marks do not match.
  if (m.visto.empty()) m.visto.assign(3 * 10000, 0);
  // At the top of each turn `estados` holds every state the hero could be in at the n-th collision
  // test. When none survives, the tests passed before it are the answer: 0 if the first one
  // already hits.
  for (int n = 1; n <= kHorizonte; ++n) {
    const double avance = v.avance[static_cast<std::size_t>(n)];
    vivos.clear();
    for (const Salto& s : estados)
      if (!fChoca(v, s, avance, margen)) vivos.push_back(s);
    if (vivos.empty()) return n - 1;
    // The next frame: each survivor goes on, or touches again where a touch counts.
    const int ronda = ++m.ronda;
    estados.clear();
    const auto anadir = [&](const Salto& s) {
      // Different ways of touching often meet in the same state; keeping one of each stops the
      // list from doubling frame after frame.
      int& marca = m.visto[static_cast<std::size_t>(fClave(s))];
      if (marca == ronda) return;
      marca = ronda;
      estados.push_back(s);
    };
    for (const Salto& s : vivos) {
      const Salto siguiente = fAvanzar(s);
      anadir(siguiente);
      if (siguiente.tipo == 0)
        anadir(Salto{1, 0, 0});
      else if (fPuedeDoblar(siguiente))
        anadir(Salto{2, siguiente.k, 0});
    }
  }
  return kHorizonte;
}

bool fPeligroso(gameplay::Golpe g) {
  using gameplay::Golpe;
  return g == Golpe::Colision || g == Golpe::Muerte || gameplay::fEsAgujero(g);
}

Vista fMirar(const minigames::cCorrer& r) {
  Vista v;
  const auto& b = r.bruvelo;
  const platform::Bounds caja = b.hitbox->stageBounds();
  // The hitbox is lowered by however far he is above the ground now. The search subtracts the
  // jump's height from this box, so a box left in the air would count the jump twice.
  const double bajar = b.ySecur - b.grupo->y;
  v.suelo = Caja{caja.xMin, caja.yMin + bajar, caja.xMax, caja.yMax + bajar};
  for (const auto& o : r.curso.obstaculos.lista) {
    if (o.exist != gameplay::Existencia::EnPantalla || !o.vista || !o.vista->hitbox || !fPeligroso(o.golpe))
      continue;
    const platform::Bounds p = o.vista->hitbox->stageBounds();
    // The world only carries hazards further left, so one this far past him cannot matter again;
    // the 60 units are well beyond the widest margin tried.
    if (p.xMax < v.suelo.x0 - 60) continue;  // behind him
    v.peligros.push_back(Caja{p.xMin, p.yMin, p.xMax, p.yMax});
  }
  v.velocidad = core::G().velocidadSuelo.value_or(18);
  fPreverAvance(v);
  return v;
}

}  // namespace

bool Jugador::fDecidir(const minigames::cCorrer& r) {
  const auto& b = r.bruvelo;
  if (!core::G().run || !b.pulsacion || b.vueltaAtras != gameplay::VueltaAtras::Jugando ||
      b.jostiandose != 0 || b.final || !b.poderSaltar)
    return false;
  // No touch counts in these states, so the search is not worth running.
  if (salto.tipo == 2 || (salto.tipo == 1 && !fPuedeDoblar(salto))) return false;
  const Vista v = fMirar(r);
  if (v.peligros.empty()) return false;
  constexpr double kMargenes[] = {6.0, 3.0, 0.0};
  // A double jump stays long in the air, over what is not on the screen yet: only when nothing else
  // is clear.
  if (salto.tipo == 1) {
    for (double margen : kMargenes)
      if (fSupervivencia(v, salto, false, margen, m_memoria) == kHorizonte) return false;
    for (double margen : kMargenes)
      if (fSupervivencia(v, salto, true, margen, m_memoria) == kHorizonte) return true;
  }
  // On the ground each margin is tried both ways before a smaller one: a jump that clears by 6 is
  // taken over staying down with only 3. At equal margin he stays down.
  for (double margen : kMargenes) {
    if (fSupervivencia(v, salto, false, margen, m_memoria) == kHorizonte) return false;
    if (fSupervivencia(v, salto, true, margen, m_memoria) == kHorizonte) return true;
  }
  ++decisionesSinSalida;
  // Nothing lasts the whole horizon, so he takes what lasts longer: 12 frames with a touch against
  // 9 without means touch. A tie means no touch.
  return fSupervivencia(v, salto, true, 0, m_memoria) > fSupervivencia(v, salto, false, 0, m_memoria);
}

// Brings `salto` to the state of the next collision test. The game has the last word: once it says
// he is not jumping, was hurt or is going back, the tracked jump is dropped.
void Jugador::fTrasPaso(const minigames::cCorrer& r, bool toco) {
  const auto& b = r.bruvelo;
  if (b.saltando == 0 || b.jostiandose != 0 || b.vueltaAtras != gameplay::VueltaAtras::Jugando) {
    salto = Salto{};
    return;
  }
  // The step just made used frame 0 of the new arc, so the next test is at frame 1.
  if (toco && salto.tipo == 0)
    salto = Salto{1, 0, 1};
  else if (toco && fPuedeDoblar(salto))
    salto = Salto{2, salto.k, 1};
  else if (salto.tipo != 0)
    ++salto.k;
}

// --- the whole game -----------------------------------------------------------------------------------

namespace {

/// The frames of the way through the menus: the main menu's play button, then on the level cards two
/// drags up to bring card 3 under the finger, then a tap on the card in the middle.
constexpr std::uint64_t kJugar = 260;
constexpr std::uint64_t kArrastres[] = {300, 360};
constexpr std::uint64_t kTarjeta1 = 330, kTarjeta3 = 420;

// Null whenever no match is on or the match's minigame is not the runner. The caller's shared
// pointer keeps the runner alive through a step in which the game lets go of it.
std::shared_ptr<minigames::cCorrer> fCorredor() {
  const auto j = std::dynamic_pointer_cast<gameplay::cJuego>(core::G().partida);
  return j ? std::dynamic_pointer_cast<minigames::cCorrer>(j->miniJuego) : nullptr;
}

}  // namespace

Partida fJugar(int carta, const std::string& dificultad, std::uint64_t semilla, const fs::path& carpeta,
               bool jugar) {
  Partida partida;
  const fs::path documentos = carpeta / "documentos";
  fs::create_directories(documentos);
  testing_rig::writeText(documentos / "opciones.txt", dificultad + "/1/1/1/0/");
  {
    // The inner block ends the game before `partida` is returned: the cMenu_2 wrapper below refers
    // to it, and the destructor takes that wrapper out of the table.
    JuegoEntero juego(documentos, semilla);
    platform::Engine& engine = juego.engine();
    // The card the level cards come back on, as the final teardown asks for it.
    core::pantallas().cMenu_2 = [cMenu_2 = core::pantallas().cMenu_2, &partida](int c) {
      partida.cartaSiguiente = c;
      return cMenu_2(c);
    };
    core::fInicio(engine);

    Jugador jugador;
    std::optional<platform::Point> soltar;  // a finger down in the last frame, lifted in this one
    const auto tocar = [&](std::uint64_t frame, TouchPhase fase, double x, double y) {
      partida.toques.push_back(Toque{frame, fase, x, y});
      engine.input().queueTouch(platform::RawTouch{fase, 0, x, y});
    };
    // A press takes two frames: it begins now, and `soltar` makes the next turn of the loop queue
    // the end at the same point.
    const auto pulsar = [&](std::uint64_t frame, const platform::Point& p) {
      tocar(frame, TouchPhase::Began, p.x, p.y);
      soltar = p;
    };
    const std::uint64_t kTarjeta = carta == 3 ? kTarjeta3 : kTarjeta1;
    int vidas = -1;
    std::uint64_t ultimoPanel = 0;
    bool fin = false;
    std::uint64_t finEn = 0;
    // Stops at frame 9000 at the latest, or 19 frames after the end was noticed: an end at 500
    // makes 519 the last frame.
    for (std::uint64_t frame = 1; frame <= 9000 && (!fin || frame < finEn + 20); ++frame) {
      if (soltar) {
        tocar(frame, TouchPhase::Ended, soltar->x, soltar->y);
        soltar.reset();
      }
      bool toco = false;
      const auto r = fCorredor();
      if (frame == kJugar) pulsar(frame, {790, 118});
      if (carta == 3)
        for (std::uint64_t a : kArrastres) {
          if (frame == a) tocar(frame, TouchPhase::Began, 480, 500);
          // The finger rises 50 a frame: 450, 400, 350, then lifts at 350 on the fourth frame.
          if (frame > a && frame < a + 4)
            tocar(frame, TouchPhase::Moved, 480, 500 - 50.0 * double(frame - a));
          if (frame == a + 4) tocar(frame, TouchPhase::Ended, 480, 350);
        }
      if (frame == kTarjeta) pulsar(frame, {400, 300});
      // While a press waits for its release no other one starts, since all of them use the same
      // finger and the single `soltar`.
      if (r && !fin && !soltar) {
        const auto panel = r->resultados ? r->resultados->popup : r->popup;
        if (panel && panel->pulsacionOk) {
          // One press a panel: the button stays ready until the release has been taken.
          if (frame > ultimoPanel + 2) {
            // After a press at frame 700 the next panel press can come at 703.
            pulsar(frame, testing_rig::fCentro(panel->boton));
            ultimoPanel = frame;
          }
        } else if (jugar && r->construido && !r->terminado && jugador.fDecidir(*r)) {
          pulsar(frame, {600, 400});
          toco = true;
        }
      }
      engine.step();
      if (r) {
        // `vidas` is -1 until a runner has been seen, so the first reading is not taken for a
        // loss.
        if (vidas >= 0 && r->vidas < vidas) {
          ++partida.vidasPerdidas;
          partida.percances.push_back(std::to_string(frame) + ": a life at course x " +
                                      std::to_string(static_cast<int>(r->curso.acumMov + r->bruvelo.xSecur)));
        }
        vidas = r->vidas;
        jugador.fTrasPaso(*r, toco);
        if (r->resultados) partida.resultados = true;
      }
      // With no runner at the start of the frame, the menu alone would also fit the way in; asking
      // for results shown or lives at 0 tells the way back from it.
      if (!fin && !r && (partida.resultados || vidas == 0) && core::G().menu) {
        fin = true;
        finEn = frame;
      }
    }
    partida.frames = engine.frame();
    partida.sinSalida = jugador.decisionesSinSalida;
    partida.log = engine.log().lines();
    // The finish is known only from this log line, so the text must match what the game logs
    // character for character.
    partida.meta = std::count(partida.log.begin(), partida.log.end(),
                              "[+] Nivel superado: OK [ Alcazando CheckPoint Final ]") > 0;
  }
  return partida;
}

std::string fGuion(const Partida& p, int carta, const std::string& dificultad, std::uint64_t semilla) {
  std::ostringstream s;
  s << "# A whole game of card " << carta
    << (carta == 1 ? " (LA LEY, the prison)" : " (PESCANDO, the waterside)");
  // The wording follows whether the results showed, not whether the player was allowed to jump.
  if (p.resultados)
    s << " by the runner's scripted player:\n"
      << "# from the logo through the menus to the results and back to the level cards, on \"" << dificultad
      << "\" (the default).\n";
  else
    s << " by a player who never jumps:\n"
      << "# from the logo through the menus to the game over and back to the main menu, on \"" << dificultad
      << "\" (the default).\n";
  // The touches are tied to frame numbers, so the replay line gives the same seed and the number
  // of frames the engine ran.
  s << "# Replay: bruvelo --headless --seed " << semilla << " --frames " << p.frames
    << " --data-dir NEW-FOLDER --input THIS-FILE\n";
  for (const Toque& t : p.toques) s << fLinea(t) << "\n";
  return s.str();
}

}  // namespace jugador_corredor
