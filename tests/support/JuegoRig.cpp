#include "tests/support/JuegoRig.hpp"

#include <algorithm>
#include <sstream>

#include "core/cSonidos.hpp"
#include "platform/runtime/Engine.hpp"

namespace juego_rig {

namespace {

std::string fNumero(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

Partida::Partida() : rig(std::string(BRUVELO_BINARY_DIR) + "/assets") {
  core::fReiniciarGlobales();
  core::G().engine = &rig.engine();
  core::G().sprites = core::cGraficos::nuevo();
  core::G().sonidosRef = core::cSonidos::nuevo();
  rig.engine().log().clear();
}

Partida::~Partida() {
  core::fReiniciarGlobales();
  core::G().engine = nullptr;
}

void Partida::cargar(const std::vector<std::string>& claves) {
  for (const auto& c : claves) core::G().sprites->fCargarSprite(c);
}

const std::shared_ptr<core::TablaSprites>& Partida::sprites() const {
  return core::G().sprites->sprites;
}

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
  core::G().velocidadSuelo = objetivo;
  core::plataforma().addFrameHandler(m_vida, [this](const auto&) { paso(); });
}

ScrollFalso::~ScrollFalso() = default;

void ScrollFalso::paso() {
  if (m_siguiente < m_guion.size()) {
    velocidad = m_guion[m_siguiente];
    if (m_siguiente + 1 < m_guion.size()) ++m_siguiente;
    core::G().velocidadSuelo = velocidad;
    return;
  }
  if (!core::G().run) return;
  const double meta = objetivo * (rapido ? 3 : 1);
  switch (m_estado) {
    case Estado::Marcha:
      break;
    case Estado::Frenando:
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
  m_estado = inmediato ? Estado::Parado : Estado::Frenando;
}

void ScrollFalso::fReactivarPlanos(bool instantaneo) {
  llamadas.push_back(std::string("fReactivarPlanos(") + (instantaneo ? "true" : "false") + ")");
  velocidad = 0;
  m_estado = Estado::Arrancando;
}

void ScrollFalso::fInvertirSentidoPlanos() {
  llamadas.push_back("fInvertirSentidoPlanos()");
  invertido = !invertido;
}

void ScrollFalso::fPonerQuitarAvanceRapido() {
  llamadas.push_back("fPonerQuitarAvanceRapido()");
  rapido = !rapido;
}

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
  if (!gasolina) return false;
  gasolina = llenar ? 80 : std::clamp(*gasolina + incremento, 0.0, 80.0);
  return *gasolina <= 0;
}

}  // namespace juego_rig
