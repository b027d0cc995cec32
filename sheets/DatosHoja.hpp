#pragma once
// The sheet descriptor: where every frame of a packed sheet image lies. Frames are addressed only by
// their position in `frames`, counted from 1.

#include <string>
#include <vector>

namespace sheets {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

/// One frame of a sheet. The kept content (`spriteColorRect`, measured inside the frame's logical box
/// `spriteSourceSize`) is stored at `textureRect` in the sheet image.
struct CuadroHoja {
  std::string name;
  Rect spriteColorRect;
  Rect textureRect;
  Size spriteSourceSize;
  bool spriteTrimmed = false;
  bool textureRotated = false;
  friend bool operator==(const CuadroHoja&, const CuadroHoja&) = default;
};

struct DatosHoja {
  std::vector<CuadroHoja> frames;
  friend bool operator==(const DatosHoja&, const DatosHoja&) = default;
};

}  // namespace sheets
