#pragma once
// What the framework's per-frame steps (the obstacle step and the collision step) use of the
// scroller, the interface, the sign generator and the particle generator. The real components
// (cScroll, cUI, cCartel, cParticulas) implement these; tests hand the steps fakes that record the
// calls and script the speeds.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/sprites/SpriteSheet.hpp"

namespace gameplay {

/// The parallax scroller's planes.
class iScroll {
 public:
  virtual ~iScroll() = default;
  /// Stops every plane that may be stopped: false brakes them a fifteenth a frame (the game's call
  /// without an argument), true stops them at once (the game's call with any argument).
  virtual void fDetenerPlanos(bool inmediato) = 0;
  /// Every plane starts again from 0 towards its target; true gives picture planes their speed at once.
  virtual void fReactivarPlanos(bool instantaneo) = 0;
  virtual void fInvertirSentidoPlanos() = 0;
  virtual void fPonerQuitarAvanceRapido() = 0;
  /// Sets `velocidadSuelo` to v and every plane to v times its fixed percentage, at once.
  virtual void fCambiarVelocidadPlanos(double v) = 0;
  /// The current speed of plane n (from 1).
  virtual double fVelocidadPlano(int n) const = 0;
  virtual void fCambiarXY(int n, double dx, double dy) = 0;
};

/// The in-game interface's counters and pause button.
class iUI {
 public:
  virtual ~iUI() = default;
  virtual void fActivarPausa(bool activa) = 0;
  virtual void fActualizarPuntuacion(double incremento) = 0;
  virtual void fActualizarVidas(double incremento) = 0;
  virtual void fActualizarMonedas(double incremento) = 0;
  /// Moves the fuel gauge by incremento (llenar: fills it); true when the gauge is empty.
  virtual bool fActualizarGasolina(double incremento, bool llenar) = 0;
  /// True when the interface has no fuel gauge.
  virtual bool fNivelGasolina() const = 0;
};

/// The fly-in of a sign's letters: {animacion, duracionAnim, retardoAnim[, retardoAll]}.
struct AnimacionLetras {
  int animacion = 0;  ///< 0 fades in place; 1 to 9 fly in from that side
  double duracionAnim = 0;
  double retardoAnim = 0;            ///< ms between one letter and the next
  std::optional<double> retardoAll;  ///< ms before the whole sign is built
};

/// The fade-out of a sign's letters: {duracionDesv, retardoDesv}.
struct Desvanecimiento {
  double duracionDesv = 0;
  double retardoDesv = 0;
};

/// The twelve settings of one sign, as `fNuevoCartel` takes them.
struct ParametrosCartel {
  std::string texto;
  double tamano = 0;
  std::optional<int> aleatorioTamano;  ///< false, or r: each letter's size drawn within tamano ± r
  double espaciado = 0;
  int centrado = 5;  ///< the anchor, 1 to 9; 5 is the screen's centre
  double x = 0, y = 0;
  double opacidad = 0;
  bool aleatorio = false;
  std::optional<AnimacionLetras> animacionLetras;
  double tiempoVida = 0;
  std::optional<Desvanecimiento> desvanecimiento;
};

class iCartel {
 public:
  virtual ~iCartel() = default;
  virtual void fNuevoCartel(const ParametrosCartel& p) = 0;
  virtual void fPausarCarteles(bool pausar) = 0;
  virtual void fEnviarAlante() = 0;
};

/// A list of sequence names for a burst's particles; `ordenado` hands them out in list order.
struct ListaSecuencias {
  std::vector<std::string> nombres;
  bool ordenado = false;
};

/// A gravity pulling a burst: initial speed, its increase a frame, direction 1 left 2 up 3 right 4 down.
struct Gravedad {
  double velG = 0, increG = 0;
  int direG = 4;
};

/// The settings of one burst, in the order `fNuevaExplosion` takes them (its unread argument left out).
struct ParametrosExplosion {
  double x = 0, y = 0;
  int numParticulas = 0;
  double indDispersion = 0;
  std::string circuOrectangu = "circular";  ///< "circular" or "rectangular"
  platform::SetPtr clase;
  std::variant<std::string, ListaSecuencias> sprite;
  double anguloInicial = 0, anguloIncremento = 0;
  double multiVelocidad = 0;
  bool okIncreX = true, okIncreY = true;
  std::optional<Gravedad> gravedad;
  double opacidad = 1;
  std::optional<double> fundido;  ///< opacity lost a running frame: the list form {opacidad, fundido}
  double escala = 1;
  struct Hacia {
    double escalaDestino, escalaIncremento;
  };
  std::optional<Hacia> escalaHacia;  ///< the list form {escala, escalaDestino, escalaIncremento}
  std::optional<int> escalaAleatoria;
  double porcentVelocidad = 1;
};

class iParticulas {
 public:
  virtual ~iParticulas() = default;
  virtual void fNuevaExplosion(const ParametrosExplosion& p) = 0;
  virtual void fEnviarAlante() = 0;
};

}  // namespace gameplay
