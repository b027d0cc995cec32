#pragma once
// What the rocket's scenes build alike: their sprites by set and sequence. The newspaper frame and the
// signs every minigame shares are in comun/MiniJuegoPiezas.

#include <memory>
#include <string>

#include "core/cGraficos.hpp"
#include "platform/display/Display.hpp"

namespace minigames {

/// A sprite of the set in field `campo`, prepared on `secuencia` and centred on (x, y) of `padre`
/// (the stage when none).
platform::SpritePtr fNuevoSprite(const core::TablaSprites& sprites, const std::string& campo,
                                 const std::string& secuencia, const platform::GroupPtr& padre, double x,
                                 double y);

}  // namespace minigames
