#include "tests/support/JuegoRig.hpp"

#include <algorithm>
#include <sstream>

#include "gameplay/cColision.hpp"
#include "gameplay/cGenerarObstaculos.hpp"
#include "gameplay/cTipos.hpp"
#include "platform/runtime/Engine.hpp"

namespace juego_rig {

namespace {

// Stream formatting drops trailing zeros, so 18.0 is recorded as "18" and 4.5 as "4.5", where
// std::to_string would give "4.500000". Tests match these texts exactly.
std::string fNumero(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

Partida::Partida() {
  fConSprites({});
  fConSonidos();
  // Cleared last, so that `lineas` does not show what loading the registry and the sounds logged.
  limpiarLog();
}

void Partida::cargar(const std::vector<std::string>& claves) {
  for (const auto& c : claves) core::G().sprites->fCargarSprite(c);
}

const std::shared_ptr<core::TablaSprites>& Partida::sprites() const {
  return core::G().sprites->sprites;
}

// Only the start of a line is compared, and an empty prefix takes every line.
std::vector<std::string> Partida::lineas(const std::string& prefijo) const {
  std::vector<std::string> r;
  for (const auto& l : rig.log())
    if (l.rfind(prefijo, 0) == 0) r.push_back(l);
  return r;
}

void Partida::limpiarLog() {
  rig.engine().log().clear();
}

const std::vector<std::string>& fClavesCorrer(int fila) {
  static const std::vector<std::string> fila1 = {"bruvelo1",    "obstaculos1", "suelo1",     "pez",
                                                 "pescador",    "pulpo",       "pulpo_agua", "agua_basura",
                                                 "salpicadura", "varios",      "separador",  "explosion",
                                                 "abejas",      "nubes",       "periodico",  "moneda"};
  static const std::vector<std::string> fila3 = {"bruvelo5",    "sombra_blanda", "obstaculos5", "obstaculos4",
                                                 "obstaculos3", "obstaculos1",   "vaca_burro",  "policia",
                                                 "varios",      "separador",     "explosion",   "abejas",
                                                 "nubes",       "periodico",     "moneda"};
  // Any row other than 1 gets the list of row 3.
  return fila == 1 ? fila1 : fila3;
}

const std::vector<std::string>& fClavesCohete2() {
  static const std::vector<std::string> claves = {
      "cohete",    "bruvelo6_1", "bruvelo6_2", "salpicadura_grande", "patos", "avion", "varios", "separador",
      "explosion", "nubes",      "moneda"};
  return claves;
}

const std::vector<std::string>& fClavesHelicoptero() {
  static const std::vector<std::string> claves = {
      "bruvelo8", "motor",     "patos",     "islas", "salpicadura", "salpicadura_grande",
      "varios",   "separador", "explosion", "nubes", "moneda"};
  return claves;
}

// --- the scroller ---------------------------------------------------------------------------------

ScrollFalso::ScrollFalso(double objetivo_) : objetivo(objetivo_), velocidad(objetivo_) {
  // Written at once, because CorredorFalso runs an obstacle step while it is built, before any
  // frame has passed.
  core::G().velocidadSuelo = objetivo;
  // The handler captures `this`, so it hangs on `m_vida` and goes when the scroller does.
  core::plataforma().addFrameHandler(m_vida, [this](const auto&) { paso(); });
}

ScrollFalso::~ScrollFalso() = default;

void ScrollFalso::paso() {
  // A script overrides the state and even a stopped `run`. The index halts at the last entry, so
  // {18, 0} gives 18 once and then 0 every frame; an empty list hands control back to the states.
  if (m_siguiente < m_guion.size()) {
    velocidad = m_guion[m_siguiente];
    if (m_siguiente + 1 < m_guion.size()) ++m_siguiente;
    core::G().velocidadSuelo = velocidad;
    return;
  }
  if (!core::G().run) return;
  const double meta = objetivo * (rapido ? 3 : 1);
  switch (m_estado) {
    // Keeps whatever `velocidad` holds, so a speed set by fCambiarVelocidadPlanos lasts, and a
    // change of `rapido` shows only at the next restart.
    case Estado::Marcha:
      break;
    case Estado::Frenando:
      // The brake is a fifteenth of `objetivo` even in fast mode: from 18 it takes 1.2 a frame and
      // stops in 15 frames, from 54 in 45. The 0.6 margin absorbs the rounding left by repeated
      // subtraction.
      velocidad -= objetivo / 15;
      if (velocidad <= 0.6) {
        velocidad = 0;
        m_estado = Estado::Parado;
      }
      break;
    case Estado::Parado:
      velocidad = 0;
      break;
    case Estado::Arrancando:
      // The step grows with the target, 1.2 a frame towards 18 and 3.6 towards 54, so either
      // restart takes about 15 frames.
      velocidad = std::min(meta, velocidad + meta / 15);
      if (velocidad >= meta) m_estado = Estado::Marcha;
      break;
  }
  core::G().velocidadSuelo = velocidad;
}

void ScrollFalso::guion(std::vector<double> velocidades) {
  m_guion = std::move(velocidades);
  m_siguiente = 0;
}

void ScrollFalso::fDetenerPlanos(bool inmediato) {
  llamadas.push_back(std::string("fDetenerPlanos(") + (inmediato ? "true" : "false") + ")");
  // Even an immediate stop reaches `velocidadSuelo` only when `paso` next runs.
  m_estado = inmediato ? Estado::Parado : Estado::Frenando;
}

// `instantaneo` is only recorded: both kinds of restart climb from 0.
void ScrollFalso::fReactivarPlanos(bool instantaneo) {
  llamadas.push_back(std::string("fReactivarPlanos(") + (instantaneo ? "true" : "false") + ")");
  velocidad = 0;
  m_estado = Estado::Arrancando;
}

void ScrollFalso::fInvertirSentidoPlanos() {
  llamadas.push_back("fInvertirSentidoPlanos()");
  // Only the flag turns; the speed keeps its sign.
  invertido = !invertido;
}

void ScrollFalso::fPonerQuitarAvanceRapido() {
  llamadas.push_back("fPonerQuitarAvanceRapido()");
  rapido = !rapido;
}

// Takes effect without waiting for a frame and ends any braking or restart under way. `objetivo`
// is left alone, so a later restart climbs to the old target.
void ScrollFalso::fCambiarVelocidadPlanos(double v) {
  llamadas.push_back("fCambiarVelocidadPlanos(" + fNumero(v) + ")");
  velocidad = v;
  core::G().velocidadSuelo = v;
  m_estado = Estado::Marcha;
}

double ScrollFalso::fVelocidadPlano(int) const {
  return velocidad;
}

void ScrollFalso::fCambiarXY(int n, double dx, double dy) {
  llamadas.push_back("fCambiarXY(" + std::to_string(n) + ", " + fNumero(dx) + ", " + fNumero(dy) + ")");
}

// --- the interface --------------------------------------------------------------------------------

void UIFalsa::fActivarPausa(bool activa) {
  pausa.push_back(activa);
}

void UIFalsa::fActualizarPuntuacion(double incremento) {
  puntos = std::max(0.0, puntos + incremento);
}

void UIFalsa::fActualizarVidas(double incremento) {
  vidas += incremento;
}

void UIFalsa::fActualizarMonedas(double incremento) {
  monedas = std::max(0.0, monedas + incremento);
}

bool UIFalsa::fActualizarGasolina(double incremento, bool llenar) {
  // Tests whether there is a gauge, not its level: an empty one still goes on. With 10 left, -15
  // clamps to 0 and returns true; filling ignores the increment.
  if (!gasolina) return false;
  gasolina = llenar ? 80 : std::clamp(*gasolina + incremento, 0.0, 80.0);
  return *gasolina <= 0;
}

}  // namespace juego_rig

// --- the hero, the match and the runner ---------------------------------------------------------------

namespace juego_rig {

gameplay::ElementoNivel fElemento(const std::string& tipo, double izquierda, double arriba, double ancho,
                                  double alto, int capa, int z) {
  gameplay::ElementoNivel e;
  e.tipo = tipo;
  e.x = izquierda + ancho / 2;
  e.y = arriba - 55 + alto / 2;
  e.z = z;
  e.ancho = ancho;
  e.alto = alto;
  e.capa = capa;
  return e;
}

// With the left edge at 1000 the centre is (1072, 310), from 1000 + 144 / 2 and 15 - 55 + 700 / 2.
gameplay::ElementoNivel fPoste(const std::string& tipo, double izquierda, int z) {
  return fElemento(tipo, izquierda, 15, 144, 700, 5, z);
}

gameplay::EstadoProta fHeroeCorredor(int fila) {
  platform::Display& d = core::plataforma().display();
  gameplay::EstadoProta h;
  h.grupo = d.newGroup();
  const auto set = core::G().sprites
                       ? (*core::G().sprites->sprites)[fila == 1 ? "nivel_1_bruvelo" : "nivel_5_bruvelo"]
                       : nullptr;
  if (set) {
    auto s = d.newSprite(h.grupo, set);
    s->prepare("carrera");
    s->x = 0;
    s->y = 0;
  } else {
    // Stands in for the sprite as the first child, centred on the group's origin, so the hitbox is
    // last in either case.
    auto r = d.newRect(h.grupo, -105, -105, 210, 210);
    r->isVisible = false;
  }
  auto caja = d.newRect(h.grupo, 0, 0, 40, 120);
  caja->isVisible = false;
  caja->x = 5;
  caja->y = 5;
  h.grupo->x = fila == 1 ? 390 : 325;
  h.grupo->y = fila == 1 ? 452.5 : 447.5;
  // The starting place, where a mishap puts him back.
  h.xSecur = h.grupo->x;
  h.ySecur = h.grupo->y;
  return h;
}

void JuegoFalso::fDestructorClase(gameplay::Motivo motivo) {
  motivos.push_back(motivo);
  if (miniJuego) miniJuego->fDestructorClase(motivo, std::nullopt);
}

void JuegoFalso::fCambiarEscenaCohete(int, double, double) {}

namespace {

std::string fNombre(gameplay::Motivo m) {
  switch (m) {
    case gameplay::Motivo::Ninguno:
      return "nada";
    case gameplay::Motivo::Falso:
      return "false";
    case gameplay::Motivo::Verdadero:
      return "true";
    case gameplay::Motivo::Pasado:
      return "pasado";
    case gameplay::Motivo::NoPasado:
      return "no pasado";
  }
  return "";
}

}  // namespace

// The base makes the scroller first, which puts its frame handler ahead of the runner's. The
// sprite keys must be loaded already, since the catalogue is built from the sets in the table.
// `vidas` is copied from the global once and then kept here.
CorredorFalso::CorredorFalso(int fila_, const gameplay::DatosNivel& datos,
                             const gameplay::Catalogo& adicionales, double velocidad)
    : RecorridoFalso(velocidad), fila(fila_), bruvelo(fHeroeCorredor(fila_)), vidas(core::G().vidas) {
  check = gameplay::fPuntosControl(datos);
  gameplay::Catalogo tipos = gameplay::cTipos::nuevo(*core::G().sprites->sprites);
  tipos.insert(tipos.end(), adicionales.begin(), adicionales.end());
  instancias = gameplay::fGenerarListaObstaculos(obstaculos, obstaculosBD, datos, tipos);
  fPaso();
}

CorredorFalso::~CorredorFalso() = default;

// Each call makes a new set of callbacks over `this`, so none may be used after the runner is
// gone.
gameplay::AccionesMiniJuego CorredorFalso::fAcciones() {
  gameplay::AccionesMiniJuego a;
  a.propietario = vida;
  a.sprites = core::G().sprites->sprites;
  a.ui = ui;
  a.fAnimPeces = fAnimPeces;
  a.fBruveloAccion = [this](gameplay::Accion accion, double, double, double) {
    if (!core::G().run) return;
    eventos.push_back(accion == gameplay::Accion::Caida ? "fBruveloAccion caida" : "fBruveloAccion colision");
    // Holds back fPasoPrincipal until the mishap ends.
    bruvelo.jostiandose = 1;
    auto cuenta = std::make_shared<int>(0);
    // The handler needs its own id to take itself off, but the id exists only once it is
    // registered; the shared pointer is captured empty and filled by the assignment.
    auto id = std::make_shared<platform::HandlerId>();
    *id = core::plataforma().addFrameHandler(vida, [this, cuenta, id](const platform::FrameEvent&) {
      // Frames with `run` off are not counted. With `framesPercance` at 20, the twentieth running
      // frame ends the mishap and leaves the hero hidden until fRecomenzar(false) shows him.
      if (!core::G().run || ++*cuenta < framesPercance) return;
      bruvelo.jostiandose = 0;
      bruvelo.caida = false;
      bruvelo.grupo->isVisible = false;
      bruvelo.grupo->x = bruvelo.xSecur;
      bruvelo.grupo->y = bruvelo.ySecur;
      core::plataforma().removeFrameHandler(*id);
    });
  };
  a.fRecomenzar = [this](bool evento) {
    eventos.push_back(evento ? "fRecomenzar true" : "fRecomenzar false");
    // Both are toggles, so the calls must come in pairs: true turns the planes back and fast, the
    // following false restores forward and normal speed.
    scrolls->fInvertirSentidoPlanos();
    scrolls->fPonerQuitarAvanceRapido();
    bruvelo.colision = false;
    if (evento) {
      ++recomienzos;
      scrolls->fReactivarPlanos(false);
      bruvelo.vueltaAtras = gameplay::VueltaAtras::Rebobinando;
      return;
    }
    bruvelo.grupo->isVisible = true;
    bruvelo.saltando = 0;
    scrolls->fDetenerPlanos(true);
    // Tied to `vida`, so an ending within this second also cancels the resumption.
    core::plataforma().timers().performWithDelay(vida, 1000, [this](const platform::TimerEvent&) {
      for (int p = 1; p <= obstaculos.size(); ++p) {
        obstaculos.en(p).count = obstaculos.en(p).angulo = obstaculos.en(p).cambio = 0;
        obstaculos.en(p).y = obstaculosBD.en(p).y;
      }
      bruvelo.poderSaltar = true;
      bruvelo.vueltaAtras = gameplay::VueltaAtras::Jugando;
      scrolls->fReactivarPlanos(false);
    });
  };
  a.fDestructorClase = [this](gameplay::Motivo m) { fDestructorClase(m, std::nullopt); };
  return a;
}

void CorredorFalso::fPaso() {
  gameplay::fGenerarObstaculos(
      bruvelo, *this, fAcciones(),
      {.enemigos = conEnemigo ? &enemigo : nullptr, .vidas = vidas, .canalEnemigo = canalEnemigo});
}

// Each call adds another handler, so a second one would run the main step twice a frame.
void CorredorFalso::fEmpezar() {
  core::G().run = true;
  core::plataforma().addFrameHandler(vida, [this](const platform::FrameEvent&) { fPasoPrincipal(); });
}

void CorredorFalso::fPasoPrincipal() {
  if (!core::G().run || bruvelo.jostiandose != 0) return;
  fPaso();
  // The mishap is tested again because the obstacle step just run may have started one through
  // fBruveloAccion.
  if (!conColisiones || bruvelo.jostiandose != 0 || bruvelo.vueltaAtras != gameplay::VueltaAtras::Jugando ||
      !bruvelo.poderVolar)
    return;
  ++bruvelo.saltoCount;
  // The collision step gets only the mishap callback and the owner; the other actions stay empty.
  // The lives it returns are what the next obstacle step receives.
  gameplay::AccionesMiniJuego a;
  a.fBruveloAccion = fAcciones().fBruveloAccion;
  a.propietario = vida;
  vidas = gameplay::fColision(true, bruvelo, obstaculos, checks, vidas, ui, *scrolls, 1, a).vidas;
}

bool CorredorFalso::fDestructorClase(gameplay::Motivo motivo, std::optional<int>) {
  // Logged before the check, so a repeated ending still shows in `eventos` though it does nothing
  // more.
  eventos.push_back("fDestructorClase " + fNombre(motivo));
  if (m_terminado) return false;
  m_terminado = true;
  gameplay::fCancelarTemporizadores(obstaculosBD);
  vida = platform::makeLifetime();  // every handler and timer of the old play goes
  return false;
}

}  // namespace juego_rig
