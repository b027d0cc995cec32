/*
 * Replays a recorded draw list through bare SDL calls and reads the output's pixels back, so that
 * the replay can be timed or its picture compared.
 */
#include "bench/support/Floor.hpp"

namespace bench_support {

using platform::DrawCommand;

void drawFloor(SDL_Renderer* r, const std::vector<DrawCommand>& list) {
  // Two triangles, 0-1-2 and 2-1-3, share the edge between vertices 1 and 2 and so fill a quad.
  const int idx[6] = {0, 1, 2, 2, 1, 3};
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  for (const DrawCommand& c : list) {
    switch (c.kind) {
      case DrawCommand::Kind::Copy:
      case DrawCommand::Kind::CopyEx:  // each texture keeps the filter it was made with
        // SDL keeps these mods on the texture, so without setting them for each command a copy
        // would inherit an earlier tint.
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        if (c.kind == DrawCommand::Kind::Copy)
          SDL_RenderCopy(r, c.texture, &c.src, &c.dst);
        else
          SDL_RenderCopyEx(r, c.texture, &c.src, &c.dst, c.angle, nullptr, c.flip);
        break;
      case DrawCommand::Kind::FillRect:
        SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(r, &c.fill);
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
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), platform::kLogicalWidth * 4);
  return pixels;
}

}  // namespace bench_support
