#pragma once
// A game-over picture screen built like the logo screen: the picture on a white ground, shown under a
// falling cover, then, two seconds later, the main menu. Nothing in this edition builds it.

#include <memory>

#include "core/Globals.hpp"
#include "core/Vida.hpp"
#include "core/cGraficos.hpp"
#include "platform/display/Display.hpp"

namespace menus {

/// Held in the slot `logo` while it shows; clears it and builds the main menu into `menu` at the end.
class cGameOver : public core::Objeto, public std::enable_shared_from_this<cGameOver> {
 public:
  /// Builds the screen and logs "[+] cLogo.new: OK [ Pantalla Logo Cargada ]".
  static std::shared_ptr<cGameOver> nuevo(std::shared_ptr<core::cGraficos> sprites);

  void fCargaInicial();

  std::shared_ptr<core::cGraficos> sprites;
  platform::GroupPtr grupo;        ///< holds only the ground
  platform::ImagePtr fondo;        ///< "fondos/gameover.png"
  platform::RectPtr rect;          ///< the ground
  platform::RectPtr negro;         ///< the cover
  platform::TimerId temporizador;  ///< the wait before the hand-over

 private:
  void fEliminarObjeto();

  core::Vida<cGameOver> m_vida{*this};
  platform::TimerId m_cortina;
};

}  // namespace menus
