#pragma once
// The level data modules ("nivel_" followed by a level key): the courses of gameplay/levels/, one JSON
// array of placed items each, built into the program. `new` of a module reads its file afresh and
// checks it; a missing or damaged file gives one log line naming the file and the field, and no course.

#include <map>
#include <optional>
#include <string>

#include "gameplay/DatosNivel.hpp"

namespace core {
class TablaSprites;
}

namespace gameplay {

/// A level data module: the file it was written as, and its text.
struct ArchivoNivel {
  std::string archivo;  ///< "nivel_correr_1.json"
  std::string texto;
};

/// The modules by name ("nivel_correr_1"). Filled with the courses built into the program; a test may
/// replace an entry and put the table back as it was.
std::map<std::string, ArchivoNivel>& fModulosNivel();

/// Whether the level key belongs to the runner ("correr_1"): ordered by `z`, with a start and a
/// finish post and a `z` on every item. The other courses (the two flights) are ordered by `x`.
bool fEsNivelCorredor(const std::string& clave);

/// `new` of the module "nivel_" + `clave`: a new list in the file's order, or nothing (logged) when the
/// module is missing or its file breaks a rule. With `sprites`, every kind drawn with a sprite must
/// have its set loaded there, holding a sequence of its name.
std::optional<DatosNivel> fNuevoNivel(const std::string& clave, const core::TablaSprites* sprites = nullptr);

/// What `fNuevoNivel` does with a module's text; the log line names `archivo`.
std::optional<DatosNivel> fLeerNivel(const std::string& clave, const std::string& archivo,
                                     const std::string& texto, const core::TablaSprites* sprites = nullptr);

}  // namespace gameplay
