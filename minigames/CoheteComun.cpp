#include "minigames/CoheteComun.hpp"

#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

// Makes a sprite in one call: the set is looked up by its field name, the sequence is prepared and
// the position set before the caller receives it.
platform::SpritePtr fNuevoSprite(const core::TablaSprites& sprites, const std::string& campo,
                                 const std::string& secuencia, const platform::GroupPtr& padre, double x,
                                 double y) {
  platform::Display& d = core::plataforma().display();
  auto s = d.newSprite(padre, sprites[campo]);
  s->prepare(secuencia);
  s->x = x;
  s->y = y;
  return s;
}

}  // namespace minigames
