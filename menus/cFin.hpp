#pragma once
// The earlier game's end screen: why the game ended, the final score, and "New Record!" when the score
// beat the level's record for the current difficulty.

#include <memory>
#include <optional>
#include <string>

#include "core/cIO.hpp"
#include "menus/PantallaAnterior.hpp"

namespace menus {

/// Keeps `puntuacion` as the record of `clave` in the current difficulty's slot (0 in the others) and
/// answers whether it beat the record read before; a key that names no record file beats nothing, and
/// a record made by this call had nothing to beat but 0.
bool fNuevoRecord(const std::string& clave, double puntuacion);

class cFin : public PantallaAnterior {
 public:
  explicit cFin(std::shared_ptr<core::cGraficos> sprites);

  /// Builds the screen and logs "[+] cFin.new: OK [ Pantalla Fin Cargada ]". `motivo`: "conejo" (all
  /// the bunnies lost) or "tiempo" (time out); any other leaves the reason empty.
  static std::shared_ptr<cFin> nuevo(std::shared_ptr<core::cGraficos> sprites, const std::string& motivo);

  void fCargaInicial(const std::string& motivo);

  bool nuevoRecord = false;  ///< "New Record!" shows
};

}  // namespace menus
