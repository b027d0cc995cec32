#pragma once
// The end every minigame shares: the light-grey cover of its final teardown, which fades in over the
// frozen scene, removes the scene on the frame it is opaque, and on the next frame unloads every
// sprite sheet and builds the next screen; and the game-over panel whose button leads there.
//
// How a scene uses it (its `fDestructorClase_final`):
//   1. stop its loops for good (`fSoltarBucle` on each channel it started);
//   2. call `fCerrarMiniJuego` with its own removal list in `fRetirar` (its order, its objects;
//      `fRetirarObstaculos` for the obstacles on screen, `fRetirarPiezas` for the signs, the
//      particles, the interface and the planes) and, when the level cards follow, the results'
//      teardown in `fCarta`; without `fCarta` the main menu follows.
// The cover then runs by itself, paused or not:
//   - handler runs 1 to 33: alpha 0.03, 0.06, ... 0.99;
//   - run 34 (the opaque frame): alpha 1, `fRetirar()`, then `fCarta()`;
//   - run 35: "[-] fDestructorClase: OK [ Instacia MiniJuego Eliminada ]", "[!] Fin de la partida !!!",
//     `fDescargarSprites`, the next screen into `menu` through the screen table (`cMenu(true)`, or
//     `cMenu_2` on the card `fCarta` gave), the cover removed, and the match slot `partida` emptied.
// The cover is held by this module (the globals' `modulos.telonMiniJuego`), not by the scene, so the
// scene may be freed at any point after its removal list has run; its callbacks should reach the scene
// through a weak reference (bound by its life, `core::Vida::fLigar`). A rocket scene change, which has
// no cover, calls its removal list itself.
//
// The game-over panel (`fPanelGameOver`) is the one panel of every minigame's game over; the scene
// plays its own failure sound first, and its exit calls the scene's final teardown.

#include <functional>
#include <memory>
#include <optional>

#include "gameplay/Obstaculo.hpp"
#include "gameplay/cCartel.hpp"
#include "gameplay/cParticulas.hpp"
#include "gameplay/cPopUp.hpp"
#include "gameplay/cResultados.hpp"
#include "gameplay/cScroll.hpp"
#include "gameplay/cUI.hpp"
#include "platform/Types.hpp"
#include "platform/audio/Audio.hpp"

namespace minigames {

/// What a scene hands its final cover.
struct PlanCierre {
  /// On the opaque frame: removes everything the scene made, in the scene's own order.
  std::function<void()> fRetirar;
  /// Right after `fRetirar`, when the level cards follow: tears the results down and gives the card
  /// they open on. Empty: the main menu follows.
  std::function<int()> fCarta;
};

/// The cover's alpha rule: the next alpha (0.03 more) while that stays at or below 1; nothing on the
/// frame it would pass 1, which is the opaque frame.
std::optional<double> fPasoTelon(double alpha);

/// Starts the final cover. While another cover runs, a second request is refused with a log line
/// and gives false: one cover, one next screen.
bool fCerrarMiniJuego(PlanCierre plan);

/// Whether a final cover is running.
bool fCierreEnCurso();

/// Stops a sound loop for good, its channel and the sound loaded for it, and clears the handle; an
/// empty handle does nothing.
void fSoltarBucle(platform::Channel& canal);

/// Removes every obstacle on screen (not `Fuera`), from the last to the first, back to its plain
/// record.
void fRetirarObstaculos(gameplay::Obstaculos& obstaculos);

/// Tears down the pieces the level-based minigames make alike, in this order: the signs (then lets
/// them go), the particles, the interface and the planes. A piece that was never made is passed over.
void fRetirarPiezas(std::shared_ptr<gameplay::cCartel>& cartel,
                    const std::shared_ptr<gameplay::cParticulas>& particulas,
                    const std::shared_ptr<gameplay::cUI>& ui,
                    const std::shared_ptr<gameplay::cScroll>& scrolls);

/// A scene that could not be built sends the player back to the level cards on `tarjeta`. The cards
/// are running the handler that is building it: they are replaced once that has returned, unless
/// `vida` has gone by then.
void fVolverATarjetas(platform::Owner vida, int tarjeta);

/// The game-over panel: the page "gameover.png" with the button "Continuar.png", over a dark-grey dim
/// layer at alpha 200 under a light-grey layer that fades out over 600 ms. `salida` runs once the
/// button has been pressed and the panel has removed itself.
std::shared_ptr<gameplay::cPopUp> fPanelGameOver(std::function<void()> salida);

/// The results of a match from what its interface shows at the end: the points (plus `puntosExtra`),
/// the coins and the lives, read back as numbers (0 where a counter does not read as one).
std::shared_ptr<gameplay::cResultados> fResultadosMostrados(const gameplay::cUI& ui, double puntosExtra,
                                                            int nivelReal, bool pasado,
                                                            std::function<void()> salida);

/// The `fCarta` of a scene whose results lead to the level cards: the results' teardown gives the card;
/// a scene already gone, or one without results, opens on its own card.
template <class Escena>
std::function<int()> fCartaTrasResultados(std::weak_ptr<Escena> escena, int tarjeta) {
  return [escena = std::move(escena), tarjeta] {
    const auto e = escena.lock();
    return e && e->resultados ? e->resultados->fDestructorClase() : tarjeta;
  };
}

}  // namespace minigames
