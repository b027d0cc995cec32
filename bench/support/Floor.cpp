/*
 * Replays a recorded draw list with bare SDL calls and reads the output back, so that the two
 * pictures of a frame can be timed and compared.
 */
#include "bench/support/Floor.hpp"

namespace bench_support {

using platform::DrawCommand;

void drawFloor(SDL_Renderer* r, const std::vector<DrawCommand>& list) {
  // Triangles 0-1-2 and 2-1-3 share the edge between vertices 1 and 2, so four vertices make a
  // quad.
  const int idx[6] = {0, 1, 2, 2, 1, 3};
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  for (const DrawCommand& c : list) {
    switch (c.kind) {
      case DrawCommand::Kind::Copy:
        // SDL keeps the modulation on the texture, so it is set again for this command; the last
        // use may have left another colour.
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        SDL_RenderCopyExF(r, c.texture, &c.src, &c.dst, c.angle, nullptr,
                          c.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        break;
      case DrawCommand::Kind::Geometry:  // the vertex colours carry the modulation
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_RenderGeometry(r, c.texture, c.vertices, 4, idx, 6);
        break;
      case DrawCommand::Kind::FillRect:
        SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(r, &c.dst);
        break;
      case DrawCommand::Kind::FillGeometry:
        SDL_RenderGeometry(r, nullptr, c.vertices, 4, idx, 6);
        break;
    }
  }
  SDL_RenderPresent(r);
}

std::vector<Uint32> readBack(SDL_Renderer* r) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(platform::kLogicalWidth) * platform::kLogicalHeight);
  // The pitch is in bytes: four a pixel, 3840 for a row of 960.
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), platform::kLogicalWidth * 4);
  return pixels;
}

}  // namespace bench_support
