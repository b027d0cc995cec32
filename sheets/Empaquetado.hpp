#pragma once
// Packing: a sheet's frame table, as the art gives it, becomes the sheet's descriptor. Every rectangle
// the art leaves free is chosen here, and the asset generator draws each image from the same
// descriptor, so a descriptor and its image cannot disagree.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/DatosHoja.hpp"

namespace sheets {

constexpr int kRelleno = 2;         ///< px between packed rectangles and from the image's edges
constexpr int kAnchoMaximo = 2048;  ///< packed rows never grow wider, unless a fixed rectangle does

constexpr bool kRecortado = true;  ///< `spriteTrimmed`: the kept content is part of the box
constexpr bool kEntero = false;    ///< `spriteTrimmed`: the kept content is the whole box

/// One frame as the art gives it: its name, logical size and trim, and the rectangles the art fixes.
/// A frame without `spriteColorRect` gets one from its size; a frame without `textureRect` is packed.
struct FilaHoja {
  std::string name;
  Size spriteSourceSize;
  bool spriteTrimmed = false;
  std::optional<Rect> spriteColorRect;
  std::optional<Rect> textureRect;  ///< only together with `spriteColorRect`
};

/// One row of a sheet's table: a single frame, or a span made by `fSerie`.
struct TramoHoja {
  TramoHoja(std::string name, Size spriteSourceSize, bool spriteTrimmed,
            std::optional<Rect> spriteColorRect = std::nullopt,
            std::optional<Rect> textureRect = std::nullopt);
  explicit TramoHoja(std::vector<FilaHoja> filas);

  std::vector<FilaHoja> filas;
};

/// A sheet's frames, in the order of `frames`.
using TablaHoja = std::vector<TramoHoja>;

/// Frames `desde` to `hasta` named `prefijo`, the counter in `cifras` digits and ".png"
/// ("humo", 1, 6 -> "humo0001.png" to "humo0006.png"), all of one size and trim.
TramoHoja fSerie(std::string_view prefijo, int desde, int hasta, Size spriteSourceSize, bool spriteTrimmed,
                 int cifras = 4);

/// The kept content chosen for a trimmed frame of that logical size: a margin of a sixteenth of each
/// side (at least 1 px) at the left, the right and the top, and none at the bottom, so figures stand on
/// the box's floor (the runner's feet on the ground line). It lies inside the box, differs from it and
/// is never empty; boxes under 3 px both ways lose their last column (or row); a 1 x 1 box cannot be
/// trimmed.
Rect fContenidoRecortado(Size caja);

/// The descriptor of a sheet: the table's frames in order, fixed rectangles kept, every other
/// frame's content packed in rows, tallest first, around the fixed ones, `kRelleno` apart.
/// Deterministic: the same table always gives the same descriptor.
DatosHoja fEmpaquetarHoja(const TablaHoja& tabla);

/// The sheet image's size: the smallest holding every `textureRect` with `kRelleno` to its right and
/// bottom edges (0 x 0 for no frames).
Size fTamanoImagen(const DatosHoja& hoja);

}  // namespace sheets
