#pragma once
// The hunt's fish: it waits under the pond, leaps out in an arc, flaps at the top, dives back, and
// pays two coins once per leap to a shot that catches it in the air; a coin rises from it and fades.
// Kept by the hunt (cDisparos), which hands it what it needs of the scene. Its frame step, registered
// when it is made, acts only while `run`; its coin's step runs every frame, paused or not. Both, and
// the end of its flap, are the fish's own and go when the hunt removes it.
//
// Also the small sprite helper the hunt's other sprites use: a sequence played to its end, or, when
// the sprite has nothing to play (its set is absent), its end at once.

#include <functional>
#include <memory>
#include <string>

#include "core/Vida.hpp"
#include "core/cGraficos.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace minigames {

/// Plays `secuencia` on `s` and runs `fin` once when it ends; `fin` runs at once when the sprite's
/// set is absent or lacks that sequence, so nothing waits for an end that never comes. The listener
/// is under `vida` and removes itself; its number is given back (none when it ran at once).
platform::ListenerId fReproducirHastaFin(const platform::SpritePtr& s, const std::string& secuencia,
                                         const platform::Owner& vida, std::function<void()> fin);

/// What the fish needs of the hunt that keeps it.
struct EntornoPez {
  std::shared_ptr<core::TablaSprites> sprites;
  /// The shot's square while it exists, or nothing.
  std::function<platform::RectPtr()> fCuadrado;
  /// A hit pays: two coins and one of the coin sounds.
  std::function<void()> fCobrar;
  /// A splash at (x, y), with the fish's own sound.
  std::function<void(double x, double y)> fSalpicon;
};

class PezDisparos : public std::enable_shared_from_this<PezDisparos> {
 public:
  /// Makes the fish hidden, centred on the screen's top-left corner at scale 0.8, with its hit
  /// rectangle centred on it, and registers its frame step.
  static std::shared_ptr<PezDisparos> nuevo(EntornoPez entorno);

  /// The frame step: the hit, then the cycle.
  void fPaso();
  /// Stops the fish's step and the coin's.
  void fParar();
  /// Removes the coin, the fish (its flap stopped) and its hit rectangle; nothing of the fish runs
  /// again.
  void fRetirar();

  platform::SpritePtr sprite;
  platform::RectPtr areaColision;  ///< half the fish frame's size; stays where the last leap left it
  platform::SpritePtr moneda;      ///< the coin rising after a hit, or nothing
  int count = 0;                   ///< >= 0 frames under water; -1 leaping; -2 flap begins; -3 flapping
  int espera = 30;                 ///< frames under water before the next leap
  bool dado = false;               ///< hit in this leap
  double angulo = 0;               ///< the leap's phase
  int cambio = 0;                  ///< the quarter the leap's wave step reported last

 private:
  void fGolpe();
  void fCiclo();
  void fOla();
  void fPasoMoneda();

  EntornoPez m_entorno;
  core::Vida<PezDisparos> m_vida{*this};
  platform::HandlerId m_paso, m_pasoMoneda;
  platform::ListenerId m_finAleteo;
  int m_monedaCambio = -1;
  double m_monedaAngulo = -90;
};

}  // namespace minigames
