#pragma once
// The parallax backdrop of the scrolling minigames: a stack of planes, each moving sideways at its own
// share of the ground speed. A picture plane repeats one picture of "scrolls/" three times and wraps
// it round; a sprite plane launches its elements one at a time from beyond the right edge. The ground
// plane, hidden by the minigame, writes its speed into `velocidadSuelo` every frame, so stopping,
// braking, reversing or speeding up the planes does the same to the level.
//
// Owned by its minigame. Its frame step, registered by `fLanzarAnimacionPlanos` under the scroller's
// own token, runs in the frame-handler phase before the minigame's main step, and only while `run`.

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/Vida.hpp"
#include "gameplay/Servicios.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace gameplay {

/// One element of a sprite plane's descriptor: a sequence name (simple), or a list of parts laid side
/// by side (compound).
struct PiezaPlano {
  struct Parte {
    std::string secuencia;
    double x = 0, y = 0;
    bool noAcumXY = false;         ///< an overlay: placed after the chain's end without moving it
    platform::SetPtr clase;        ///< its own set; the descriptor's when absent
    std::optional<double> escala;  ///< its own scale; the part list's when absent
  };
  std::variant<std::string, std::vector<Parte>> forma;
  double escala = 1;
  std::optional<double> porcen;  ///< carried by the game's descriptors; not read
};

/// The descriptor of a sprite plane.
struct TablaPlano {
  struct Rango {
    double minimo, maximo;
  };
  platform::SetPtr clase;
  std::variant<double, Rango> espera = 0.0;  ///< launch wait, multiplied by `velocidadSuelo`
  double planos = 0;                         ///< copied to the plane; not read
  double desfase = 0;                        ///< largest vertical offset of a launched element, px
  std::optional<int> veces;                  ///< passes before the plane freezes
  std::optional<double> esperaInicial;       ///< ground travel, in hundreds of px, before it starts
  std::vector<PiezaPlano> piezas;
};

/// An element of a sprite plane: a sprite, or a group of sprites.
struct ElementoPlano {
  platform::NodePtr vista;
  double velocidad = 0, velocidadFija = 0;
  int direccion = 1;
  double ancho = 0;
  bool salido = false;
  int activo = 1;  ///< 0 and 1 moving, 2 stopped, 3 accelerating
};

/// One plane: its display group inside `planos` and its state.
struct Plano {
  platform::GroupPtr grupo;
  double velocidad = 0, velocidadFija = 0;
  int direccion = 1;  ///< 1 leftward (the level advancing), 0 rightward (the rewind)
  int activo = 0;     ///< 0 moving, 1 braking, 2 stopped, 3 accelerating
  bool siempreMov = false;
  bool suelo = false;
  double ancho = 0;  ///< a picture plane: one copy's width
  // A sprite plane's launches.
  bool tableado = false;
  bool compuesto = false;
  double espera = 0, esperaFijo = 0, count = 0;
  std::optional<TablaPlano::Rango> esperaRango;
  int salidos = 0;
  double planos = 0;
  double desfase = 0, desfaseUlti = 0;
  std::optional<int> veces;
  std::optional<double> esperaInicial;
  double espeIniCount = 0;
  bool arrancado = false;  ///< the start gate has opened; it stays open
  double espeReemCount = 0, esperaReempiece = 0;
  std::vector<ElementoPlano> elementos;
};

class cScroll : public iScroll, public std::enable_shared_from_this<cScroll> {
 public:
  /// An empty stack of planes with fast mode off. `velocidadSuelo` must hold the level's ground speed
  /// before planes are added.
  static std::shared_ptr<cScroll> nuevo();
  cScroll() = default;

  using Origen = std::variant<std::string, TablaPlano>;
  /// Adds a plane in front of the others: a picture ("scrolls/" + name) or a sprite plane, its top
  /// (or origin) at `alto` x yPorcentaje / 100, at velocidadPorcentaje % of the ground speed (the
  /// ground speed itself for the ground plane).
  virtual void fCrearScrollesVarios(const Origen& origen, double yPorcentaje, double velocidadPorcentaje,
                                    int direccion, bool siempreMov, bool suelo = false);
  /// Registers the frame step; a second call registers nothing more.
  void fLanzarAnimacionPlanos();

  void fDetenerPlanos(bool inmediato) override;
  void fReactivarPlanos(bool instantaneo) override;
  void fInvertirSentidoPlanos() override;
  void fPonerQuitarAvanceRapido() override;
  void fCambiarVelocidadPlanos(double nuevaVelocidad) override;
  double fVelocidadPlano(int numPlano) const override;
  void fCambiarXY(int numPlano, double dx, double dy) override;
  struct Coordenadas {
    double x, y;
  };
  /// Plane `numPlano`'s position; nothing for a plane that does not exist.
  virtual std::optional<Coordenadas> fCoordsPlano(int numPlano) const;
  /// Lowers every plane's opacity by `decremento`, never below 0.
  void fOscurecerPlanos(double decremento);
  /// Stops the frame step, removes every plane, last first, and the group; logs its line.
  void fDestructorClase();
  /// The frame step (does nothing while `run` is false).
  virtual void fAnimarPlanos();

  platform::GroupPtr planos;
  bool rapido = false;
  /// The planes in the order they were added: `plano(n)` is plane n, from 1.
  std::vector<Plano> lista;
  Plano* plano(int numPlano);
  const Plano* plano(int numPlano) const;

 protected:
  /// Plane `numPlano`, or nothing with a log line naming `metodo`.
  const Plano* fPlanoPedido(int numPlano, const char* metodo) const;

  core::Vida<cScroll> m_vida{*this};
  platform::HandlerId m_paso;

 private:
  void fPasoPlano(Plano& p);
  /// Launches a free element of `p` (step j's launch); the launched one becomes the step's object.
  ElementoPlano& fLanzar(Plano& p);
  /// Braking, accelerating, moving and the ground speed, on a picture plane.
  void fMoverPlano(Plano& p);
  /// Accelerating and moving, on an element of `p`; `veces` as it was at the start of p's turn.
  void fMoverElemento(Plano& p, ElementoPlano& e, const std::optional<int>& veces);
  /// The braking has ended: every plane that may be stopped stops, and so does the level.
  void fPararTodo();
  bool m_destruido = false;
};

}  // namespace gameplay
