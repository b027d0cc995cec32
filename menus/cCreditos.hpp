#pragma once
// The credits: three pictures of credits rise over a background and the screen returns to the main
// menu when they have passed, or as soon as the player touches the screen anywhere.

#include <memory>
#include <string>

#include "menus/PantallaMenu.hpp"

namespace menus {

/// Lives in the slot `menu`; built by the options' hidden corner.
class cCreditos : public PantallaMenu {
 public:
  cCreditos();

  /// Builds the screen and logs "[+] Pantalla creditos: OK".
  static std::shared_ptr<cCreditos> nuevo();

  void fCargarCreditos();
  /// Leaves for the main menu ("menu"), once, whichever of the scroll's end and a touch comes first.
  void fDestructorClase(const std::string& destino);

  platform::SpritePtr volver;   ///< shows the press pulse only
  platform::GroupPtr creditos;  ///< the three pictures, stacked
  double alturaCreditos = 0;    ///< H, the sum of the pictures' heights
  bool fin = false;             ///< the screen is leaving

 private:
  void fSalir(const platform::TouchEvent& t);

  platform::HandlerId m_scroll;
  platform::ListenerId m_salir;
};

}  // namespace menus
