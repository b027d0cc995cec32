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
#include "gameplay/AccionesMiniJuego.hpp"
#include "gameplay/DatosNivel.hpp"
#include "gameplay/EstadoProta.hpp"
#include "gameplay/MiniJuego.hpp"
#include "gameplay/Obstaculo.hpp"
#include "gameplay/Recorrido.hpp"
#include "gameplay/Servicios.hpp"
#include "gameplay/cTipos.hpp"
#include "tests/support/FrameworkRig.hpp"

namespace juego_rig {

/// The framework's rig (the globals at their start values on its engine, put back when it goes) with
/// the registry and the sound bank.
class Partida : public framework_rig::Marco {
 public:
  Partida();

  /// Loads the sprite keys, as a minigame does when it is built.
  void cargar(const std::vector<std::string>& claves);
  const std::shared_ptr<core::TablaSprites>& sprites() const;
  /// The log lines that begin with `prefijo`, from the last `limpiarLog` on.
  std::vector<std::string> lineas(const std::string& prefijo = "") const;
  void limpiarLog();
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

/// A level item placed by its top-left corner on screen before any scrolling: its centre is
/// (izquierda + ancho / 2, arriba - 55 + alto / 2) as the level data write it.
gameplay::ElementoNivel fElemento(const std::string& tipo, double izquierda, double arriba, double ancho,
                                  double alto, int capa = 2, int z = 1);
/// A post ("inicio", "check", "final") whose left edge stands at `izquierda`, 144 x 700 as the courses
/// place them.
gameplay::ElementoNivel fPoste(const std::string& tipo, double izquierda, int z = 9);

/// The runner's hero as the steps see him: on row 1 at (390, 452.5), on row 3 at (325, 447.5), his
/// sprite (from the row's hero set when it is loaded, else a 210 x 210 stand-in) first and his
/// 40 x 120 hitbox, centred 5 px right of and below the sprite's centre, last.
gameplay::EstadoProta fHeroeCorredor(int fila);

/// The match as the steps reach it through the global `partida`: records every reason and hands it
/// on to the minigame, if any.
class JuegoFalso : public gameplay::iJuego {
 public:
  void fDestructorClase(gameplay::Motivo motivo) override;
  void fCambiarEscenaCohete(int modo, double potencia, double desviacion) override;
  std::shared_ptr<gameplay::MiniJuego> miniJuego;
  std::vector<gameplay::Motivo> motivos;
};

/// A course over stand-in pieces: the lists and counters the obstacle step advances, a scroller
/// reduced to its ground plane (`velocidad` px a frame), and signs and particles that record what they
/// are asked.
class RecorridoFalso : public gameplay::Recorrido {
 public:
  explicit RecorridoFalso(double velocidad = 18) : scrolls(std::make_shared<ScrollFalso>(velocidad)) {}

  std::shared_ptr<gameplay::iScroll> fPlanos() const override { return scrolls; }
  std::shared_ptr<gameplay::iCartel> fCarteles() const override { return cartel; }
  std::shared_ptr<gameplay::iParticulas> fParticulas() const override { return particulas; }

  std::shared_ptr<ScrollFalso> scrolls;
  std::shared_ptr<CartelFalso> cartel = std::make_shared<CartelFalso>();
  std::shared_ptr<ParticulasFalsas> particulas = std::make_shared<ParticulasFalsas>();
};

/// A runner reduced to what the framework asks of it: its own course (over the stand-in pieces), whose
/// lists it builds from the level data it is given, calls the obstacle step once while built, and from
/// `fEmpezar` on runs its main step every frame after the scroller (the obstacle step while no mishap plays,
/// then the collision step while collisions are on). Its mishap lasts `framesPercance` running frames and
/// leaves the hero at his start, its restart rewinds and fades him in for 1000 ms, its teardown takes the
/// first ending only and drops everything it registered.
class CorredorFalso : public gameplay::MiniJuego, public RecorridoFalso {
 public:
  /// `adicionales`: rows of the test's own appended to the catalogue built from the loaded sets.
  CorredorFalso(int fila, const gameplay::DatosNivel& datos, const gameplay::Catalogo& adicionales = {},
                double velocidad = 18);
  ~CorredorFalso() override;

  void fEmpezar();
  /// One obstacle step now, with the runner's arguments.
  void fPaso();
  gameplay::AccionesMiniJuego fAcciones();
  bool fDestructorClase(gameplay::Motivo motivo, std::optional<int> modo) override;

  int fila;
  gameplay::EstadoProta bruvelo;
  gameplay::Enemigos enemigo;
  bool conEnemigo = false;
  platform::Channel canalEnemigo;
  int vidas;
  bool conColisiones = true;
  int framesPercance = 20;
  std::shared_ptr<UIFalsa> ui = std::make_shared<UIFalsa>();
  std::function<void(int)> fAnimPeces;
  /// "fBruveloAccion caida", "fRecomenzar true", "fDestructorClase pasado", ... in order.
  std::vector<std::string> eventos;
  int recomienzos = 0;  ///< rewinds begun

  platform::Lifetime vida = platform::makeLifetime();

 private:
  void fPasoPrincipal();
  bool m_terminado = false;
};

}  // namespace juego_rig
