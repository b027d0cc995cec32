#pragma once
// The main menu, the hub of the game: play, options and records, the purchase stamp, the newspaper's
// link and the share button. It reloads the options and starts, resumes or stops the menu music every
// time it is built.

#include <memory>
#include <string>

#include "menus/PantallaMenu.hpp"

namespace menus {

/// Lives in the slot `menu`. Built by the logo screen, by every back button, by the minigames'
/// final teardown (through the screen table) and, without its fade-in, by the contest form.
class cMenu : public PantallaMenu {
 public:
  explicit cMenu(bool conFundido);

  /// Builds the screen and logs "[+] fCargarMenu: OK [ Menu Instanciado ]". With `conFundido` it
  /// enters with its fade-in, taking presses from the start.
  static std::shared_ptr<cMenu> nuevo(bool conFundido);

  void fCargarMenu();
  /// Leaves for "menu2" (the level cards), "opciones", "puntuaciones" or "formulario" (the contest
  /// form, which no button asks for); any other destination builds nothing and leaves `menu` empty.
  void fDestructorClase(const std::string& destino);

  platform::ImagePtr facebookBoton;  ///< the share button, above the cover
  platform::ImagePtr sello;          ///< the purchase stamp
  platform::SpritePtr jugar;
  platform::SpritePtr opciones;
  platform::SpritePtr puntuaciones;
  platform::RectPtr enlace;  ///< the newspaper's link zone

 private:
  void fCompartir();
  void fSucesor(const std::string& destino);

  bool m_conFundido;
  platform::HandlerId m_respiro;  ///< the stamp's breathing
  double m_anguloSello = 0;
};

}  // namespace menus
