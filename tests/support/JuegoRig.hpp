#pragma once
// A match as the gameplay framework's tests drive it: the game's globals on a headless engine over the
// generated assets, the sprite registry and the sound bank; and stand-ins for the scroller, the
// interface, the signs and the particles that record what the steps ask of them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/cGraficos.hpp"
#include "gameplay/Servicios.hpp"
#include "tests/support/TestRig.hpp"

namespace juego_rig {

/// The globals at their start values, on the rig's engine, with the registry and the sound bank;
/// everything put back when it goes.
class Partida {
 public:
  Partida();
  ~Partida();
  Partida(const Partida&) = delete;
  Partida& operator=(const Partida&) = delete;

  /// Loads the sprite keys, as a minigame does when it is built.
  void cargar(const std::vector<std::string>& claves);
  const std::shared_ptr<core::TablaSprites>& sprites() const;
  /// The log lines that begin with `prefijo`, from the last `limpiarLog` on.
  std::vector<std::string> lineas(const std::string& prefijo = "") const;
  void limpiarLog();

  testing_rig::TestRig rig;
};

/// The keys the minigames load, in their order.
const std::vector<std::string>& fClavesCorrer(int fila);
const std::vector<std::string>& fClavesCohete2();
const std::vector<std::string>& fClavesHelicoptero();

/// A scroller reduced to its ground plane: each frame (as the scroller's handler, registered when it
/// is made, so before whatever the test registers after it) it writes the ground speed into
/// `velocidadSuelo` as the real one does: `objetivo` (three times in fast mode) while running, braking
/// by a fifteenth a frame to a stop, stopping at once, restarting from 0 by a fifteenth of the target
/// a frame. A scripted list of speeds, when given, is written instead, one a frame.
class ScrollFalso : public gameplay::iScroll {
 public:
  explicit ScrollFalso(double objetivo = 18);
  ~ScrollFalso() override;

  void fDetenerPlanos(bool inmediato) override;
  void fReactivarPlanos(bool instantaneo) override;
  void fInvertirSentidoPlanos() override;
  void fPonerQuitarAvanceRapido() override;
  void fCambiarVelocidadPlanos(double v) override;
  double fVelocidadPlano(int n) const override;
  void fCambiarXY(int n, double dx, double dy) override;

  /// One ground speed a frame from the next frame on; the last one stays.
  void guion(std::vector<double> velocidades);

  double objetivo;
  double velocidad;  ///< the ground plane's speed now
  bool rapido = false;
  bool invertido = false;
  std::vector<std::string> llamadas;  ///< "fDetenerPlanos(true)", "fCambiarVelocidadPlanos(4.5)", ...

 private:
  enum class Estado { Marcha, Frenando, Parado, Arrancando };
  void paso();
  Estado m_estado = Estado::Marcha;
  bool m_pararEnSiguiente = false;
  std::vector<double> m_guion;
  std::size_t m_siguiente = 0;
  platform::Lifetime m_vida = platform::makeLifetime();
};

/// An interface that counts what it is told; with `gasolina` it has a fuel gauge (0 empty, 80 full).
class UIFalsa : public gameplay::iUI {
 public:
  explicit UIFalsa(bool conGasolina = false)
      : gasolina(conGasolina ? std::optional<double>(80) : std::nullopt) {}
  void fActivarPausa(bool activa) override;
  void fActualizarPuntuacion(double incremento) override;
  void fActualizarVidas(double incremento) override;
  void fActualizarMonedas(double incremento) override;
  bool fActualizarGasolina(double incremento, bool llenar) override;
  bool fNivelGasolina() const override { return !gasolina.has_value(); }

  double puntos = 0, vidas = 0, monedas = 0;
  std::optional<double> gasolina;
  std::vector<bool> pausa;  ///< every fActivarPausa, in order
};

class CartelFalso : public gameplay::iCartel {
 public:
  void fNuevoCartel(const gameplay::ParametrosCartel& p) override { carteles.push_back(p); }
  void fPausarCarteles(bool pausar) override { pausas.push_back(pausar); }
  void fEnviarAlante() override {}
  std::vector<gameplay::ParametrosCartel> carteles;
  std::vector<bool> pausas;
};

class ParticulasFalsas : public gameplay::iParticulas {
 public:
  void fNuevaExplosion(const gameplay::ParametrosExplosion& p) override { explosiones.push_back(p); }
  void fEnviarAlante() override {}
  std::vector<gameplay::ParametrosExplosion> explosiones;
};

}  // namespace juego_rig
