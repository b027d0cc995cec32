#pragma once
// The prize contest's entry form: five one-line text fields on paper, a send and a cancel button, and a
// black cover that rises over the form when it closes into the main menu. Sending with the name and the
// mail filled marks the prize as redeemed and prepares the entry's message, which nothing in this
// edition sends: it would carry the player's name, mail and telephone to a third party.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/cGraficos.hpp"
#include "menus/PantallaMenu.hpp"

namespace menus {

/// The entry's message as data. Its body holds what the player typed: never logged.
struct MensajeConcurso {
  static constexpr int kPartes = 3;  ///< recipient, subject and body
  std::string destinatario;          ///< a setting
  std::string asunto;                ///< "Test mail"
  std::string cuerpo;                ///< the five fields' texts in field order, joined by ", "
};

/// The message of the five fields' texts (name, mail, town, province, telephone).
MensajeConcurso fMensajeConcurso(const std::array<std::string, 5>& campos);

/// Held in the slot `menu`; built only by the main menu's leave for "formulario", which no button asks
/// for. It takes taps at once: no entry fade, no input flag, and its buttons play no sound.
class cFormulario : public PantallaMenu {
 public:
  explicit cFormulario(std::shared_ptr<core::cGraficos> sprites);

  static std::shared_ptr<cFormulario> nuevo(std::shared_ptr<core::cGraficos> sprites);

  void fCargar();
  /// Once: the buttons stop listening, the cover rises over 20 ticks, and on the 20th the form goes and
  /// the main menu is built into `menu`.
  void fDestructor();

  std::shared_ptr<core::cGraficos> sprites;  ///< handed to the main menu: with one, it fades in
  platform::GroupPtr botones;
  platform::TextFieldPtr campoNombre, campoMail, campoPoblacion, campoProvincia, campoTelefono;
  platform::SpritePtr enviar, cancelar;
  std::optional<MensajeConcurso> mensaje;  ///< prepared by a send that went through, never sent

 private:
  /// The button swells on ticks 1 and 2, shrinks back on 3 and 4, and tick 6 runs `accion` unless the
  /// form is already closing.
  void fPulso(const platform::SpritePtr& boton, std::function<void()> accion);
  void fEnviar();

  bool m_cerrando = false;
};

}  // namespace menus
