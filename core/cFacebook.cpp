/*
 * Publishes a feed entry in two asynchronous steps, a login and then a request sent from the
 * login's callback, and logs failures and answers. Both steps are tied to one lifetime kept in the
 * globals and made on first use.
 */
#include "core/cFacebook.hpp"

#include <nlohmann/json.hpp>

#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"

namespace core::cFacebook {

std::string fAcciones(const std::string& enlace) {
  // The array has a single element, an object with the name and the link, and is returned as JSON
  // text.
  return nlohmann::json::array({{{"name", "Mas Informacion"}, {"link", enlace}}}).dump();
}

void fNuevoComando(const std::string& comando, const std::string& appId, const std::string& enlace,
                   const std::string&, const std::string& nombre, const std::string& descripcion) {
  if (!G().modulos.facebook) G().modulos.facebook = platform::makeLifetime();
  const platform::Owner owner = G().modulos.facebook;
  // Everything is captured by value, since the callback can outlive the arguments. A login with
  // another command posts and logs nothing.
  plataforma().social().login(owner, appId, {"publish_stream"}, [=](const platform::LoginEvent& e) {
    platform::Log& log = plataforma().log();
    if (e.phase == "loginFailed") {
      log.line("lf");
    } else if (e.phase == "loginCancelled") {
      log.line("lc");
    } else if (e.phase == "login" && comando == "megusta") {
      plataforma().social().request(
          owner, "me/feed", "POST",
          {{"name", nombre},
           {"link", enlace},
           {"caption", enlace},
           {"description", descripcion},
           {"actions", fAcciones(enlace)}},
          [](const platform::SocialResponse& r) {
            plataforma().log().line((r.isError ? "error Facebook: " : "ok Facebook: ") +
                                    platform::Log::printable(r.response));
          });
    }
  });
}

void fCerrarConexion() {
  auto& abierta = G().modulos.facebookAbierta;  // nothing sets it in this edition
  if (abierta.value_or(false)) {
    // Cleared before logging out, so a second call does nothing.
    abierta.reset();
    plataforma().social().logout();
  }
}

}  // namespace core::cFacebook
