#pragma once
// The pause menu: over the stopped world a dim layer, the pop-up card with the pause page, and two
// buttons, continue and leave. It breathes while it is shown and takes a press once its buttons have
// faded in. Continue lets the world run again; leave ends the match through `partida`.
//
// Built by the interface at the end of its pause pulse and kept in the interface's `menu`, which it
// clears when it closes; the minigame's layering pass raises `menu` and `submenu` every frame. Its
// breathing, entrance and fade are under its own token.

#include <memory>

#include "core/Vida.hpp"
#include "core/cGraficos.hpp"
#include "gameplay/Comun.hpp"
#include "platform/Types.hpp"
#include "platform/display/Display.hpp"

namespace gameplay {

class cUI;

class cPausa : public std::enable_shared_from_this<cPausa> {
 public:
  /// Builds and shows the menu. `sprites` (the interface's) is not read.
  static std::shared_ptr<cPausa> nuevo(std::shared_ptr<core::TablaSprites> sprites,
                                       const std::shared_ptr<cUI>& ui);
  void fCargarMenu();
  /// Removes the menu and clears the interface's `menu`; logs nothing.
  void fDestructorClase();

  struct Boton {
    platform::ImagePtr imagen;
    bool continuar = false;  ///< true on continue, false on leave
  };

  std::weak_ptr<cUI> ui;
  platform::GroupPtr menu;     ///< the dim layer, the card and the pause page
  platform::GroupPtr submenu;  ///< the two buttons
  Boton botones[2];
  bool pulsacionOk = false;

 private:
  bool fPulsacion(const Boton& boton, const platform::TouchEvent& e);

  core::Vida<cPausa> m_vida{*this};
  platform::HandlerId m_respiracion;
  Respiracion m_respira;
  bool m_destruido = false;
};

}  // namespace gameplay
