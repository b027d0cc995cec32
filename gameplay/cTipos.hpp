#pragma once
// The obstacle type catalogue: every kind of thing a course can place, with the sprite set it is drawn
// from, its hitbox, what touching it does, its points, sounds and behaviour values. Built anew by each
// level-based minigame from the sets it has loaded, just before its obstacle lists.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sprites/SpriteSheet.hpp"

namespace core {
class TablaSprites;
}

namespace gameplay {

/// One row of the catalogue. Fields a row does not give keep their defaults, which the obstacle lists
/// read as "absent".
struct TipoObstaculo {
  std::string tipo;
  std::string campo;           ///< the field of TablaSprites the set is read from; "" for holes and triggers
  platform::SetPtr clase;      ///< the set; absent when that field is not loaded: no sprite can be made
  double mw = 0, mh = 0;       ///< hitbox size in percent of the sprite's; 0: no hitbox, never collides
  double mx = 0, my = 0;       ///< hitbox offset in px from the sprite's top-left corner
  std::optional<double> w, h;  ///< nominal size; not read
  std::string jostia;          ///< the collision kind: "colision", "muerte", "puntos", "caida", ...
  double puntos = 0;
  std::string muerte;                       ///< the sequence shown on a hit or when a falling object lands
  std::optional<std::string> sonido;        ///< played when it comes on screen (the game's flag is not read)
  std::optional<std::string> muerteSonido;  ///< played on a hit or a landing
  std::vector<std::string> sonidoPaseo;     ///< its own sounds (one file, or a list)
  double empuje = 0;                        ///< push factor: comes at the hero faster than the ground
  double espera = 0;                        ///< a fish's frames before each leap
  std::optional<int> salidas;               ///< a fish's leaps
  bool rotado = false;                      ///< mirrors the sprite and its hitbox
  std::optional<double> frames;             ///< frames of a sequence obstacle's change of state
};

using Catalogo = std::vector<TipoObstaculo>;

namespace cTipos {

/// A new catalogue bound to the sets loaded now; each row reads its set once, here.
Catalogo nuevo(const core::TablaSprites& sprites);

}  // namespace cTipos

/// The first row of that `tipo`, or nothing.
const TipoObstaculo* fBuscarTipo(const Catalogo& tipos, std::string_view tipo);

/// The four kinds drawn as an invisible rectangle, whose hitbox is the whole rectangle.
bool fEsAgujeroODisparador(std::string_view tipo);
/// "inicio", "check" and "final": drawn with the sequence "separador".
bool fEsPoste(std::string_view tipo);

}  // namespace gameplay
