#pragma once
// The generated sheet images read back for the asset tests: each module's descriptor with its image as
// the build wrote it, and the pixels of one frame's logical box.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/DatosHoja.hpp"

namespace sheet_pictures {

/// A PNG read back as ARGB words; `loaded` false when it could not be read.
struct Picture {
  bool loaded = false;
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;

  std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
  int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
};

Picture load(const std::string& path);

/// Where the game reads a module's image, below the assets folder.
std::string imageName(std::string_view module);
/// The image of a module as the build generated it.
std::string builtImage(std::string_view module);

struct Sheet {
  std::string module;
  sheets::DatosHoja data;
  Picture image;
};

/// Every module's descriptor with its generated image, read once.
const std::vector<Sheet>& builtSheets();
/// The sheet of `module` (nullptr, and a test failure, when its image is missing).
const Sheet* builtSheet(std::string_view module);

/// A frame's logical box as ARGB words, transparent outside its kept content; empty when the frame
/// lies outside the image.
std::vector<std::uint32_t> frameBox(const Sheet& sheet, int position);

}  // namespace sheet_pictures
