#pragma once
// The earlier game's record screen: the best score of each difficulty, its figures swinging between
// white and a deep blue-grey.

#include <array>
#include <memory>
#include <string>

#include "menus/PantallaAnterior.hpp"

namespace menus {

/// The figures' colour, one step a frame from (250, 250, 250): red by 1, green and blue by 3, all in one
/// direction, which turns round after a frame on which any of them lands on 100 or 250.
struct CicloRecord {
  int r = 250, v = 250, a = 250;
  int direccion = -1;
  /// Moves the colour on; gives the colour to show now.
  core::RGB fPaso();
};

class cRecord : public PantallaAnterior {
 public:
  explicit cRecord(std::shared_ptr<core::cGraficos> sprites);

  /// Builds the screen and logs "[+] cRecord.new: OK [ Pantalla Record Cargada ]".
  static std::shared_ptr<cRecord> nuevo(std::shared_ptr<core::cGraficos> sprites, const std::string& motivo);

  void fCargaInicial();

  /// The three figures shown: easy, normal and hard, the columns of the total record.
  std::array<std::string, 3> records;
  CicloRecord colores;

 private:
  void fAlSalir() override;

  platform::HandlerId m_ciclo;
};

}  // namespace menus
