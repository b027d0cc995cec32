#pragma once
// Posts a message about the game to the player's social network feed.

#include <optional>
#include <string>

namespace core::cFacebook {

/// Logs in asking for the permission to publish and, once logged in, with `comando` "megusta", posts
/// the name, the link (also as caption and in the one action) and the description to "me/feed".
/// Returns at once; the answers are only logged. `sinUso` is not read.
void fNuevoComando(const std::string& comando, const std::string& appId, const std::string& enlace,
                   const std::string& sinUso, const std::string& nombre, const std::string& descripcion);

/// Logs out when a session is open; nothing opens one in this edition.
void fCerrarConexion();

/// The feed entry's "actions" value.
std::string fAcciones(const std::string& enlace);

}  // namespace core::cFacebook
