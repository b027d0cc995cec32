#pragma once
// The options screen: difficulty, music, sound effects and vibration, each a picture over a tilted,
// invisible touch zone that changes the option at once; a hidden corner leads to the credits. The
// options are saved every time the screen is left.

#include <memory>
#include <string>

#include "menus/PantallaMenu.hpp"

namespace menus {

enum class Opcion { Dificultad, Musica, Sonidos, Vibracion };

/// What a touch on an option's zone makes of the sequence its picture shows.
struct CambioOpcion {
  std::string secuencia;   ///< the picture's new sequence
  std::string dificultad;  ///< the difficulty's new value (the difficulty only)
  bool activa = false;     ///< the flag's new value (the three flags)
};
CambioOpcion fCambiarOpcion(Opcion opcion, const std::string& muestra);

/// Lives in the slot `menu`; built by the main menu's options button.
class cMenu_opciones : public PantallaMenu {
 public:
  cMenu_opciones();

  /// Builds the screen and logs "[+] fCargarMenu: OK [ Menu Opciones Instanciado ]".
  static std::shared_ptr<cMenu_opciones> nuevo();

  void fCargarMenu();
  /// Saves the options and leaves for "menu" (the main menu) or "creditos" (the credits).
  void fDestructor(const std::string& destino);

  const core::BancoSonidos* sonidosRef;  ///< the sound bank, under this screen's name for it
  platform::GroupPtr botones;            ///< the five touch zones
  platform::SpritePtr volver;
  platform::SpritePtr dificultad, musica, sonidos, vibracion;  ///< the option pictures
  platform::RectPtr dificultadRec, musicaRec, sonidosRec, vibracionRec, creditosRec;

 private:
  void fTocarOpcion(Opcion opcion, const platform::SpritePtr& imagen);
};

}  // namespace menus
