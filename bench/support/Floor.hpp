#pragma once
// The floor a frame is measured against: the draw list the platform issued for it, recorded, and
// issued again straight to SDL with nothing of the platform in between.

#include <SDL2/SDL_render.h>

#include <vector>

#include "platform/render/Renderer.hpp"

namespace bench_support {

/// Clears the output, issues every command of `list` as the platform did, and presents.
void drawFloor(SDL_Renderer* r, const std::vector<platform::DrawCommand>& list);

/// The whole 960 x 640 output as 0xAARRGGBB pixels.
std::vector<Uint32> readBack(SDL_Renderer* r);

}  // namespace bench_support
