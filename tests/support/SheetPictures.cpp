/*
 * Reads the generated sheet images into plain pixel arrays and pairs them with their descriptors.
 * The full list is loaded on first use and kept until the program ends, so pointers into it stay
 * valid. From a sheet, a frame's trimmed pixels can be put back at their place in its logical box
 * for a test to compare.
 */
#include "tests/support/SheetPictures.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "sheets/Catalogo.hpp"

namespace sheet_pictures {

Picture load(const std::string& path) {
  Picture p;
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return p;
  // Converting to one format gives the same word layout for whatever the PNG holds, with alpha in
  // the top 8 bits as Picture::alpha expects.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return p;
  p.loaded = true;
  p.width = s->w;
  p.height = s->h;
  p.argb.resize(static_cast<std::size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) {
    // Rows are found by pitch, in bytes, because a surface may pad its rows; the copy is packed at
    // exactly w words a row.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    std::copy(row, row + s->w, p.argb.begin() + static_cast<std::ptrdiff_t>(y) * s->w);
  }
  SDL_FreeSurface(s);
  return p;
}

std::string imageName(std::string_view module) {
  return module == "botones" ? "botones.png" : "sprites/" + std::string(module) + ".png";
}

std::string builtImage(std::string_view module) {
  return std::string(BRUVELO_BINARY_DIR) + "/assets/" + imageName(module);
}

const std::vector<Sheet>& builtSheets() {
  static const std::vector<Sheet> all = [] {
    std::vector<Sheet> v;
    // An image that fails to load still gets its entry, with loaded false; builtSheet() treats it
    // as missing.
    for (const sheets::ModuloHoja& m : sheets::fModulosHoja())
      v.push_back({std::string(m.name), m.getSpriteSheetData(), load(builtImage(m.name))});
    return v;
  }();
  return all;
}

const Sheet* builtSheet(std::string_view module) {
  for (const Sheet& s : builtSheets())
    if (s.module == module && s.image.loaded) return &s;
  // ADD_FAILURE marks the test as failed without stopping it, so the caller has to check for null
  // before going on.
  ADD_FAILURE() << "no image for " << module;
  return nullptr;
}

std::vector<std::uint32_t> frameBox(const Sheet& sheet, int position) {
  // Positions count from 1. Position 0 or one past the last frame makes at() throw
  // std::out_of_range.
  const sheets::CuadroHoja& f = sheet.data.frames.at(static_cast<std::size_t>(position - 1));
  const sheets::Rect& t = f.textureRect;
  if (t.x < 0 || t.y < 0 || t.x + t.width > sheet.image.width || t.y + t.height > sheet.image.height)
    return {};
  const int w = f.spriteSourceSize.width, h = f.spriteSourceSize.height;
  std::vector<std::uint32_t> box(static_cast<std::size_t>(w) * h, 0);
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x)
      box[static_cast<std::size_t>(y + f.spriteColorRect.y) * w + x + f.spriteColorRect.x] =
          sheet.image.at(t.x + x, t.y + y);
  return box;
}

}  // namespace sheet_pictures
