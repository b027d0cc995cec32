#pragma once
// The sprite registry: a short loader key ("patos", "bruvelo1") becomes a loaded sheet, one sprite set
// over it under a fixed field name, and the set's named sequences.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sprites/SpriteSheet.hpp"
#include "sheets/DatosHoja.hpp"

namespace core {

/// One sequence of a key: first frame and count within the set, ms for one pass, loop value.
struct SecuenciaClave {
  std::string_view name;
  int first = 1;
  int count = 1;
  double time = 1;  ///< a sequence given without one is one frame of 1 ms
  int loop = 1;
};

/// One row of the key table. A row without a module loads nothing.
struct ClaveSprite {
  std::string_view clave;
  std::string_view modulo;  ///< the descriptor module; its image is "sprites/" + modulo + ".png"
  std::string_view campo;   ///< the field of TablaSprites it fills
  int frames = 0;           ///< the set's declared frame count, from frame 1
  std::vector<SecuenciaClave> secuencias;
};

/// A sheet over the picture `imagen` whose frames are the descriptor's, in its order. The registry
/// builds its sheets with it, and the menu screens their sheet of buttons.
platform::SheetPtr fNuevaHoja(const std::string& imagen, const sheets::DatosHoja& datos);

/// The 49 keys, in the table's order.
const std::vector<ClaveSprite>& fTablaClaves();

/// Field name -> sprite set. A field no loaded key set reads as absent.
class TablaSprites {
 public:
  platform::SetPtr operator[](const std::string& campo) const;
  void set(const std::string& campo, platform::SetPtr set) { m_sets[campo] = std::move(set); }
  bool empty() const { return m_sets.empty(); }
  std::size_t size() const { return m_sets.size(); }

 private:
  std::map<std::string, platform::SetPtr> m_sets;
};

class cGraficos {
 public:
  /// An empty registry; logs "[+] fCargarSheet: OK [ Carga Spritesheet ]".
  static std::shared_ptr<cGraficos> nuevo();

  std::shared_ptr<TablaSprites> sprites = std::make_shared<TablaSprites>();
  std::vector<platform::SheetPtr> sheets;  ///< in load order; a key loaded twice stands twice

  /// Loads the sheet of a key (compared exactly); an empty or unknown key does nothing at all.
  void fCargarSprite(const std::string& clave);
  /// Releases every sheet, newest first, and replaces both tables with new empty ones.
  void fDescargarSprites();
};

}  // namespace core
