/*
 * Turns a key of the sprite table into a playable sprite set. fCargarSprite finds the row, builds
 * a sheet from the row's descriptor, lays one set over it and stores that set under the row's
 * field, where TablaSprites hands it out by name. The sheets are also kept in load order, so that
 * fDescargarSprites can release them together.
 */
#include "core/cGraficos.hpp"

#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"
#include "sheets/Catalogo.hpp"

namespace core {

platform::SetPtr TablaSprites::operator[](const std::string& campo) const {
  // A find, unlike the map's own operator[], adds no empty entry for an unknown field, so size()
  // and empty() stay true.
  auto it = m_sets.find(campo);
  return it != m_sets.end() ? it->second : nullptr;
}

platform::SheetPtr fNuevaHoja(const std::string& imagen, const sheets::DatosHoja& datos) {
  std::vector<platform::SheetFrame> frames;
  for (const sheets::CuadroHoja& c : datos.frames) {
    frames.push_back(platform::SheetFrame{
        c.name, c.spriteColorRect.x, c.spriteColorRect.y, c.spriteColorRect.width, c.spriteColorRect.height,
        c.textureRect.x, c.textureRect.y, c.spriteSourceSize.width, c.spriteSourceSize.height});
  }
  return plataforma().display().newImageSheet(imagen, std::move(frames));
}

std::shared_ptr<cGraficos> cGraficos::nuevo() {
  auto g = std::make_shared<cGraficos>();
  plataforma().log().line("[+] fCargarSheet: OK [ Carga Spritesheet ]");
  return g;
}

void cGraficos::fCargarSprite(const std::string& clave) {
  const ClaveSprite* fila = nullptr;
  for (const auto& c : fTablaClaves()) {
    if (c.clave == clave) {
      fila = &c;
      break;
    }
  }
  if (!fila || fila->modulo.empty()) return;
  auto descriptor = sheets::fBuscarModuloHoja(fila->modulo);
  if (!descriptor) return;

  platform::Display& d = plataforma().display();
  auto sheet = fNuevaHoja("sprites/" + std::string(fila->modulo) + ".png", descriptor());
  auto set = d.newSpriteSet(sheet, 1, fila->frames);
  // A later key with the same field replaces this set, but the earlier sheet stays in `sheets`
  // until everything is unloaded.
  sprites->set(std::string(fila->campo), set);
  for (const auto& s : fila->secuencias) set->add(std::string(s.name), s.first, s.count, s.time, s.loop);
  sheets.push_back(sheet);
}

void cGraficos::fDescargarSprites() {
  for (auto it = sheets.rbegin(); it != sheets.rend(); ++it) (*it)->release();
  // A holder of the old table keeps its sets, whose sheets are now released, so it must fetch
  // `sprites` again.
  sprites = std::make_shared<TablaSprites>();
  sheets.clear();
}

}  // namespace core
