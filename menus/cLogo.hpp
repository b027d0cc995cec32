#pragma once
// The first screen: the newspaper's logo and then the game's, each faded in and out on a light-grey
// ground by a frame machine, after which the main menu takes over, about 8 seconds after start.

#include <memory>

#include "core/Globals.hpp"
#include "core/Vida.hpp"
#include "platform/display/Display.hpp"

namespace menus {

/// Built last by start-up into the slot `logo`; it takes no input and runs by itself on the frame
/// event until it hands over: it then clears `logo` and builds the main menu into `menu`.
class cLogo : public core::Objeto, public std::enable_shared_from_this<cLogo> {
 public:
  /// Builds the screen, its pictures still clear, and logs "[+] cLogo.new: OK [ Pantalla Logo
  /// Cargada ]".
  static std::shared_ptr<cLogo> nuevo();

  void fCargaInicial();

  platform::GroupPtr grupo;    ///< holds only the ground
  platform::ImagePtr fondo_1;  ///< the newspaper's logo
  platform::ImagePtr fondo_2;  ///< the game's logo
  platform::RectPtr rect;      ///< the ground

 private:
  void fMaquina();
  void fEliminarObjeto();

  core::Vida<cLogo> m_vida{*this};
  platform::HandlerId m_maquina;
  int m_imagen = 1;  ///< the picture now showing, 1 or 2
  int m_contador = 0;
  int m_fase = 1;  ///< 1 fading in, 2 fading out, 3 moving on to the next picture
};

}  // namespace menus
