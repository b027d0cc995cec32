#pragma once
// What the rocket's two scenes build alike: their sprites by set and sequence, the newspaper frame,
// their signs and the raise of an open pause menu.

#include <memory>
#include <string>

#include "core/cGraficos.hpp"
#include "gameplay/Servicios.hpp"
#include "gameplay/cUI.hpp"
#include "platform/display/Display.hpp"

namespace minigames {

/// A sprite of the set in field `campo`, prepared on `secuencia` and centred on (x, y) of `padre`
/// (the stage when none).
platform::SpritePtr fNuevoSprite(const core::TablaSprites& sprites, const std::string& campo,
                                 const std::string& secuencia, const platform::GroupPtr& padre, double x,
                                 double y);

/// The newspaper frame round the play area, its top-left corner at (ancho / 2 - 575, alto / 2 - 365).
platform::ImagePtr fFondoPeriodico();

/// A sign of the rocket's scenes: no random size, anchored on the screen's centre, from opacity 0, the
/// letters in their order.
void fCartel(gameplay::iCartel& cartel, const std::string& texto, double tamano, double espaciado, double x,
             double y, gameplay::AnimacionLetras animacion, double tiempoVida,
             gameplay::Desvanecimiento desvanecimiento);

}  // namespace minigames
