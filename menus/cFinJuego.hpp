#pragma once
// The prize contest's congratulation pop-up: a picture that a tap anywhere closes into the main menu,
// built without its fade-in. The tap prepares the contest request, which nothing in this edition sends:
// it would carry the device identifier and the contest's access key to the contest server.

#include <memory>
#include <optional>
#include <string>

#include "menus/PantallaMenu.hpp"
#include "platform/web/Web.hpp"

namespace menus {

/// The contest request as data.
struct PeticionConcurso {
  std::string cuerpo;      ///< "id=" and the device identifier
  std::string formulario;  ///< the contest form page its answer opens; holds the access key: never logged
};

/// The request of the device `id`, to the contest server and with the access key of the settings; every
/// query value percent-encoded.
PeticionConcurso fPeticionConcurso(const std::string& id);

/// What the request's answer does: a failed request logs "Network error!"; an answer with a body marks
/// the prize as earned (`fPremio`, which keeps it to "medio" and "dificil") and gives back the page to
/// open. Nothing calls it while nothing sends the request.
std::optional<std::string> fRespuestaConcurso(const platform::WebResponse& respuesta,
                                              const PeticionConcurso& peticion);

/// Held in the slot `menu`; nothing in this edition builds it.
class cFinJuego : public PantallaMenu {
 public:
  cFinJuego();

  static std::shared_ptr<cFinJuego> nuevo();

  void fCargar();
  /// Once: the tap listener goes, the main menu is built into `menu` and the group removed.
  void fDestructor();

  platform::ImagePtr imagen;                 ///< "popup/PopUp_Felicitacion.jpg"
  std::optional<PeticionConcurso> peticion;  ///< prepared by the tap, never sent

 private:
  bool m_cerrado = false;
};

}  // namespace menus
