#pragma once
// What every menu screen shares: the light-grey cover `negro`, the two forms of the entry fade, the
// press pulse of a button, the back button, the exit sequence and the sheet of buttons. Each screen
// gives its own values as its row of the table of screens and hooks its own steps into the exit.

#include <functional>
#include <memory>
#include <string>

#include "core/Globals.hpp"
#include "core/Vida.hpp"
#include "core/cIO.hpp"
#include "core/cSonidos.hpp"
#include "menus/HojaBotones.hpp"
#include "platform/display/Display.hpp"
#include "platform/runtime/Timers.hpp"

namespace menus {

/// A screen's row of the table of screens.
struct FilaPantalla {
  enum class Entrada {
    Frames,  ///< under its opaque cover, lowered a frame at a time; input once it is clear
    Ticks,   ///< the cover lowered a tick at a time, input from the start (the main menu)
  };
  Entrada entrada;
  double pasoSalida;        ///< what each tick of the exit adds to the cover
  const char* lineaSalida;  ///< logged right after the cover's first step up
};

inline constexpr double kPasoEntrada = 0.075;
inline constexpr double kEsperaOpaco = 150;  ///< ms between the opaque cover and the successor

/// The cover's light grey, also the logo screen's ground.
inline constexpr double kGris = 230;

/// A menu screen. Held by a global slot (`menu`) until it has built its successor; every handler,
/// timer and listener it starts is made through its life `m_vida` and runs only while the screen
/// exists, keeping it alive until the call returns.
class PantallaMenu : public core::Objeto, public std::enable_shared_from_this<PantallaMenu> {
 public:
  explicit PantallaMenu(const FilaPantalla& fila);

  const core::BancoSonidos* sonidos;  ///< the sound bank of the run
  platform::GroupPtr grupo;           ///< the screen's display group
  platform::ImagePtr fondo;           ///< the background
  platform::RectPtr negro;            ///< the cover
  bool pulsar = false;                ///< the buttons take a press only while it is true
  HojaBotones hoja;                   ///< this screen's own sheet of buttons

  /// Whether the entry fade still runs.
  bool fFundidoActivo() const;
  /// Whether the exit sequence has started.
  bool fSaliendo() const { return m_saliendo; }

 protected:
  /// Everything the screen registers (its handlers, timers, listeners and tweens) is made here.
  core::Vida<PantallaMenu> m_vida{*this};

  /// Removes the screen's touch and tap listeners from every child of `padre`, the last child first.
  void fCallarHijos(const platform::GroupPtr& padre);

  /// The cover over `padre` (the stage when empty): 1250 x 720 from (-80, -40), opaque.
  platform::RectPtr fCrearNegro(const platform::GroupPtr& padre);
  /// Starts the entry fade of the screen's row.
  void fFundido();

  /// Takes a press on `boton` when input is on: input goes off at once, `sonido` plays (none when
  /// empty), and the button swells and shrinks over five ticks to 0.95; the sixth tick runs `accion`.
  bool fPulsar(const platform::SpritePtr& boton, const core::Efecto& sonido, std::function<void()> accion);
  /// The pulse of a pressed button, a 1 ms tick at a time: it swells by 0.05 on ticks 1 and 2, shrinks
  /// by as much on ticks 3 to `ultimoEncoge`, and tick 6 runs `accion`.
  void fLatido(const platform::SpritePtr& boton, int ultimoEncoge, std::function<void()> accion);
  /// The back button, centred at (840, 55) in `padre`.
  platform::SpritePtr fCrearVolver(const platform::GroupPtr& padre);

  /// The screen's own steps in its exit.
  struct Salida {
    std::function<void()> alSubir;         ///< after each step that adds to the cover
    std::function<void()> trasPrimerPaso;  ///< after the first step, before the row's line is logged
    std::function<void()> alOpaco;         ///< the cover has just become opaque
    std::function<void()> sucesor;         ///< 150 ms later: the successor into its slot
    std::function<void()> retirar;         ///< then: the screen's own display objects go
  };
  /// Input off, then the cover rises by the row's step, a tick at a time; once it is opaque the entry
  /// fade ends, `alOpaco` runs and 150 ms later `sucesor` and `retirar`; the button sheet goes last.
  void fSalida(Salida pasos);

 private:
  void fOpaco();

  FilaPantalla m_fila;
  platform::HandlerId m_fundidoFrames;
  platform::TimerId m_fundidoTicks;
  platform::TimerId m_subida;
  Salida m_salida;
  bool m_saliendo = false;
};

/// One step of a fade: `nodo`'s alpha moves by `paso` (below 0: down) while it stays within 0 to 1;
/// otherwise it is set to the end it would pass and the answer is false.
bool fPasoAlfa(platform::Node& nodo, double paso);

/// Reads the options file into the option globals; gives back what was read.
core::cIO::Opciones fLeerOpcionesGlobales();

/// A light-grey cover of `ancho` x `alto` from (-80, -40) over `padre` (the stage when empty), opaque.
platform::RectPtr fNuevoNegro(const platform::GroupPtr& padre, double ancho, double alto);

/// Puts `nueva` into the slot `menu`; the screen it replaces goes at the end of the frame.
void fPonerEnMenu(std::shared_ptr<core::Objeto> nueva);

/// The menu music on the global `ost`: with music on, resumed, or started when there is none; with
/// music off, stopped and released.
void fMusicaMenu(const core::BancoSonidos& sonidos);

/// The store page of the full edition, in the browser.
void fAbrirTienda();

}  // namespace menus
