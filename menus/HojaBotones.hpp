#pragma once
// The sheet of buttons every menu screen builds for itself from the `botones` descriptor and
// "botones.png", and releases when it is removed.

#include <string>

#include "platform/display/Display.hpp"

namespace menus {

/// One sprite set over the whole sheet, with a one-frame sequence, 1 ms and looping, per button the
/// screen shows. A button is a sprite prepared on its sequence and never played.
class HojaBotones {
 public:
  /// Builds the sheet and its set.
  void fCrear();
  /// Adds the sequence `nombre` showing frame `cuadro` of the sheet (from 1); a name given twice is
  /// kept once.
  void fSecuencia(const std::string& nombre, int cuadro);
  /// A sprite on the sequence `nombre`, added first with its frame, centred at (x, y) in `padre`.
  platform::SpritePtr fBoton(const platform::GroupPtr& padre, const std::string& nombre, int cuadro, double x,
                             double y);
  /// Releases the sheet: its sprites draw nothing from now on.
  void fLiberar();

  platform::SheetPtr sheet;
  platform::SetPtr set;
};

}  // namespace menus
