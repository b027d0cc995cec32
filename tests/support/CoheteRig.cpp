/*
 * Drives card 2's match by stepping frames until the state a gesture needs has come, then sending
 * the touch, so the tests carry no frame counts of their own. The launch goes in a fixed order:
 * match built, instruction pages closed, touches accepted, power touch, arrow touch. Waits are
 * capped, and one that runs out fails a gtest assertion. The scenes live in the shared globals,
 * while the ear compares the mixer's channels from frame to frame to log what starts.
 */
#include "tests/support/CoheteRig.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Globals.hpp"
#include "core/Pantallas.hpp"
#include "gameplay/Registro.hpp"
#include "gameplay/cPausa.hpp"
#include "minigames/Registro.hpp"

namespace cohete_rig {

using testing_rig::fCentro;

namespace {

/// Enough frames for anything a helper waits for; a wait that runs out fails the test.
constexpr int kEspera = 2000;

std::string fSinExtension(const std::string& nombre) {
  return std::filesystem::path(nombre).stem().string();
}

}  // namespace

// ---- The ear.

Oido::Oido(platform::Engine& engine) : m_engine(engine), m_canales(platform::Audio::kChannels) {
  // The handler only posts the look, so fEscuchar runs from the engine's queue and not among the
  // frame handlers; both hang on m_vida.
  engine.addFrameHandler(
      m_vida, [this](const platform::FrameEvent&) { m_engine.post(m_vida, [this] { fEscuchar(); }); });
}

void Oido::fEscuchar() {
  for (int n = 1; n <= platform::Audio::kChannels; ++n) {
    const platform::Audio::ChannelState s = m_engine.audio().inspect(n);
    // Channels count from 1, the vector from 0.
    std::string& antes = m_canales[static_cast<std::size_t>(n) - 1];
    const std::string ahora = s.busy ? s.sound : "";
    // A start is a change of name on a channel. Looks of "", "a.wav", "a.wav", "", "a.wav" log "a"
    // twice: the free look between makes the replay count, while a held sound is not logged again.
    if (!ahora.empty() && ahora != antes) sonidos.push_back(fSinExtension(ahora));
    antes = ahora;
  }
}

int Oido::veces(const std::string& nombre) const {
  int n = 0;
  for (const auto& s : sonidos) n += s == nombre;
  return n;
}

// ---- The match.

Cohete::Cohete(const std::string& dificultad) : oido(juego.engine()) {
  gameplay::fRegistrarPantallas(core::pantallas());
  minigames::fRegistrarPantallas(core::pantallas());
  core::G().dificultad = dificultad;
}

Cohete::~Cohete() {
  // The scenes' objects go while the engine they stand on is still there.
  core::G().partida.reset();
  core::G().menu.reset();
}

std::shared_ptr<gameplay::cJuego> Cohete::empezar() {
  core::G().partida = core::pantallas().cJuego(1, "cohete");
  return partida();
}

std::shared_ptr<gameplay::cJuego> Cohete::partida() const {
  return std::dynamic_pointer_cast<gameplay::cJuego>(core::G().partida);
}

// Looked up anew on each call, since the match can swap its scene; null without a match or while
// its minigame is of another type.
std::shared_ptr<minigames::cCohete> Cohete::lanzamiento() const {
  const auto p = partida();
  return p ? std::dynamic_pointer_cast<minigames::cCohete>(p->miniJuego) : nullptr;
}

std::shared_ptr<minigames::cCohete_2> Cohete::vuelo() const {
  const auto p = partida();
  return p ? std::dynamic_pointer_cast<minigames::cCohete_2>(p->miniJuego) : nullptr;
}

void Cohete::tocar(double x, double y) {
  juego.tocar(platform::TouchPhase::Began, x, y);
  step();
  juego.tocar(platform::TouchPhase::Ended, x, y);
}

// ASSERT macros leave by a bare return, so the helpers that use them must return void.
void Cohete::pulsarBoton(std::shared_ptr<gameplay::cPopUp> panel) {
  ASSERT_TRUE(panel);
  for (int i = 0; i < kEspera && !panel->pulsacionOk; ++i) step();
  ASSERT_TRUE(panel->pulsacionOk) << "the panel's button never took a press";
  const platform::Point c = fCentro(panel->boton);
  juego.pulsar(c.x, c.y);
}

void Cohete::cerrarInstrucciones() {
  const auto l = lanzamiento();
  ASSERT_TRUE(l && l->popup);
  // Both pages share one panel, so the second call waits for its button to take presses again.
  pulsarBoton(l->popup);
  pulsarBoton(l->popup);
}

void Cohete::hastaToques() {
  for (int i = 0; i < kEspera && !lanzamiento()->bruvelo.pulsacion; ++i) step();
  ASSERT_TRUE(lanzamiento()->bruvelo.pulsacion);
}

void Cohete::tocarConPotencia(int potencia) {
  const auto l = lanzamiento();
  for (int i = 0; i < kEspera && l->medidor.fPotencia() != potencia; ++i) step();
  ASSERT_EQ(l->medidor.fPotencia(), potencia);
  tocar();
}

void Cohete::tocarConMedida(double medida) {
  const auto l = lanzamiento();
  // The reading is the arrow's height above its start: yInicio 400 and y 380 read 20. The
  // comparison is exact, so `medida` must be a value the arrow really lands on.
  auto lectura = [&] { return l->graficos.yInicio - l->graficos.flecha->y; };
  for (int i = 0; i < kEspera && lectura() != medida; ++i) step();
  ASSERT_EQ(lectura(), medida);
  tocar();
}

void Cohete::lanzar(int potencia, double medida) {
  // A match already under way is kept, and the pages are closed only when this launch shows them.
  if (!partida()) empezar();
  if (lanzamiento()->primeraVez && lanzamiento()->popup) cerrarInstrucciones();
  hastaToques();
  tocarConPotencia(potencia);
  tocarConMedida(medida);
}

void Cohete::explotar() {
  empezar();
  cerrarInstrucciones();
  hastaToques();
  tocarConPotencia(4);
}

// Skips both gauges by asking the match for scene 2 directly.
std::shared_ptr<minigames::cCohete_2> Cohete::volar(double potencia, double desviacion) {
  empezar();
  partida()->fCambiarEscenaCohete(2, potencia, desviacion);
  return vuelo();
}

void Cohete::pausar(const gameplay::cUI& ui) {
  const platform::Point c = fCentro(ui.links.pausa);
  juego.tocar(platform::TouchPhase::Began, c.x, c.y);
  step();
  juego.tocar(platform::TouchPhase::Ended, c.x, c.y);
  step(20);
}

void Cohete::continuar(const gameplay::cUI& ui, bool salir) {
  const auto menu = ui.menu;
  ASSERT_TRUE(menu) << "no pause menu is open";
  for (int i = 0; i < kEspera && !menu->pulsacionOk; ++i) step();
  ASSERT_TRUE(menu->pulsacionOk);
  // Button 0 continues, button 1 leaves.
  const platform::Point c = fCentro(menu->botones[salir ? 1 : 0].imagen);
  juego.pulsar(c.x, c.y);
}

}  // namespace cohete_rig
