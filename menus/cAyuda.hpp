#pragma once
// The earlier game's help screen: the help pictograms over a panel whose colour swings every frame,
// and the texts that explain them.

#include <memory>
#include <string>

#include "menus/PantallaAnterior.hpp"

namespace menus {

/// The panel's colour, one step a frame: red by half the step, green and blue by the step, which turns
/// round when the blue it starts from is above 250 going up or below 120 going down.
struct CicloAyuda {
  double r = 38, v = 19, a = 120;  ///< the colour the panel shows this frame
  double paso = 2;
  /// The colour to show now; moves the cycle on.
  core::RGB fPaso();
};

class cAyuda : public PantallaAnterior {
 public:
  explicit cAyuda(std::shared_ptr<core::cGraficos> sprites);

  /// Builds the screen and logs "[+] cAyuda.new: OK [ Pantalla Ayuda Cargada ]".
  static std::shared_ptr<cAyuda> nuevo(std::shared_ptr<core::cGraficos> sprites, const std::string& motivo);

  void fCargaInicial();

  platform::ImagePtr fondo2;  ///< "fondo_ayuda.png"
  platform::RectPtr rect;     ///< the coloured panel
  CicloAyuda colores;

 private:
  void fAlSalir() override;

  platform::HandlerId m_ciclo;
};

}  // namespace menus
