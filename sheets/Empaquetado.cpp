/*
 * Turns a table of frames into a descriptor in which each frame has a place in the sheet image.
 * `fEmpaquetarHoja` walks the table once, settling each frame's kept content and parting fixed
 * places from free ones; `fAnchoFilas` then picks a row width from both groups, and
 * `fColocarEnFilas` fits the free ones around the fixed. All fixed rectangles must be known before
 * the first free one is placed, so packing waits for the end of the walk.
 */
#include "sheets/Empaquetado.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace sheets {

namespace {

/// True when two rectangles lie closer than `kRelleno` (or overlap).
bool fDemasiadoCerca(const Rect& a, const Rect& b) {
  // Strict comparisons let a gap of exactly `kRelleno` pass: beside a rectangle at x = 0, 10 wide,
  // x = 12 is clear and x = 11 is too close.
  return a.x < b.x + b.width + kRelleno && b.x < a.x + a.width + kRelleno &&
         a.y < b.y + b.height + kRelleno && b.y < a.y + a.height + kRelleno;
}

int fMargen(int lado) {
  // Under 3 px, a pixel off both ends would leave nothing, so there is no margin: 128 gives 8, 20
  // gives 1, 2 gives 0.
  return lado >= 3 ? std::max(1, lado / 16) : 0;
}

/// The row width the packer aims at: about square for the sheet's area, never narrower than its
/// widest rectangle, never wider than `kAnchoMaximo` unless that rectangle is.
int fAnchoFilas(const std::vector<Rect>& fijos, const std::vector<Rect>& libres) {
  int necesario = 0;
  double area = 0;
  for (const auto& r : fijos) {
    necesario = std::max(necesario, r.x + r.width + kRelleno);
    area += double(r.width + kRelleno) * (r.height + kRelleno);
  }
  for (const auto& r : libres) {
    // Padding on both sides guarantees a fit at the start of a row; without it the placing loop
    // would never end.
    necesario = std::max(necesario, r.width + 2 * kRelleno);
    area += double(r.width + kRelleno) * (r.height + kRelleno);
  }
  // A lone 185 x 148 frame has a padded area of 187 x 150, which gives 187 here; `necesario` is
  // 189 and wins.
  const int cuadrado = int(std::ceil(std::sqrt(area) * 1.1)) + kRelleno;
  return std::max(necesario, std::min(kAnchoMaximo, cuadrado));
}

/// Places `libres` (sizes only) in rows, left to right and top to bottom, keeping clear of `ocupados`,
/// which grows with every placed rectangle. Returns the places, in the order of `libres`.
std::vector<Rect> fColocarEnFilas(const std::vector<Rect>& libres, std::vector<Rect> ocupados, int ancho) {
  std::vector<std::size_t> orden(libres.size());
  for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = i;
  // Sorts indices, so each place can return to its own entry; equal sizes keep their table order.
  std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) {
    if (libres[a].height != libres[b].height) return libres[a].height > libres[b].height;
    return libres[a].width > libres[b].width;
  });

  std::vector<Rect> colocados(libres.size());
  int x = kRelleno, y = kRelleno, altoFila = 0;
  for (const std::size_t i : orden) {
    Rect r{x, y, libres[i].width, libres[i].height};
    for (;;) {
      r.x = x;
      r.y = y;
      if (x + r.width + kRelleno > ancho) {
        if (altoFila > 0) {
          y += altoFila + kRelleno;
        } else {
          // Fixed rectangles block this whole row: go on below the first of them to end.
          int siguiente = -1;
          const Rect banda{kRelleno, y, ancho, r.height};
          for (const auto& o : ocupados) {
            if (fDemasiadoCerca(banda, o)) {
              const int fin = o.y + o.height + kRelleno;
              siguiente = siguiente < 0 ? fin : std::min(siguiente, fin);
            }
          }
          // Moves down at least one pixel, so the search always advances.
          y = std::max(y + 1, siguiente);
        }
        x = kRelleno;
        altoFila = 0;
        continue;
      }
      const auto choque = std::find_if(ocupados.begin(), ocupados.end(),
                                       [&](const Rect& o) { return fDemasiadoCerca(r, o); });
      if (choque == ocupados.end()) break;
      // Skips past the blocker and tests again, as the new spot may meet another one or the row's
      // end.
      x = choque->x + choque->width + kRelleno;
    }
    colocados[i] = r;
    ocupados.push_back(r);
    x = r.x + r.width + kRelleno;
    altoFila = std::max(altoFila, r.height);
  }
  return colocados;
}

}  // namespace

// Not explicit, so a braced row in a sheet's table converts to a one-frame span.
TramoHoja::TramoHoja(std::string name, Size spriteSourceSize, bool spriteTrimmed,
                     std::optional<Rect> spriteColorRect, std::optional<Rect> textureRect)
    : filas{FilaHoja{std::move(name), spriteSourceSize, spriteTrimmed, spriteColorRect, textureRect}} {}

TramoHoja::TramoHoja(std::vector<FilaHoja> filas) : filas(std::move(filas)) {}

TramoHoja fSerie(std::string_view prefijo, int desde, int hasta, Size spriteSourceSize, bool spriteTrimmed,
                 int cifras) {
  std::vector<FilaHoja> filas;
  for (int n = desde; n <= hasta; ++n) {
    std::string contador = std::to_string(n);
    // 7 in four digits becomes "0007"; a number longer than `cifras` stays whole.
    if (int(contador.size()) < cifras) contador.insert(0, std::size_t(cifras) - contador.size(), '0');
    filas.push_back({std::string(prefijo) + contador + ".png", spriteSourceSize, spriteTrimmed, {}, {}});
  }
  return TramoHoja(std::move(filas));
}

Rect fContenidoRecortado(Size caja) {
  const int mx = fMargen(caja.width), my = fMargen(caja.height);
  // A 128 x 128 box gives (8, 8, 112, 120).
  Rect r{mx, my, caja.width - 2 * mx, caja.height - my};  // down to the floor: figures stand on it
  if (mx == 0 && my == 0) {
    if (r.width > 1) {
      --r.width;
    } else if (r.height > 1) {
      --r.height;
    }
  }
  return r;
}

DatosHoja fEmpaquetarHoja(const TablaHoja& tabla) {
  DatosHoja hoja;
  std::vector<Rect> fijos, libres;
  std::vector<std::size_t> posLibres;  // index in `hoja.frames` of each entry of `libres`
  for (const auto& tramo : tabla) {
    for (const auto& fila : tramo.filas) {
      CuadroHoja cuadro;
      cuadro.name = fila.name;
      cuadro.spriteSourceSize = fila.spriteSourceSize;
      cuadro.spriteTrimmed = fila.spriteTrimmed;
      // A rectangle given by the table wins over the one derived from the trim flag.
      cuadro.spriteColorRect = fila.spriteColorRect.value_or(
          fila.spriteTrimmed ? fContenidoRecortado(fila.spriteSourceSize)
                             : Rect{0, 0, fila.spriteSourceSize.width, fila.spriteSourceSize.height});
      if (fila.textureRect) {
        cuadro.textureRect = *fila.textureRect;
        fijos.push_back(cuadro.textureRect);
      } else {
        // Only the kept content takes up room in the image, not the whole logical box.
        libres.push_back({0, 0, cuadro.spriteColorRect.width, cuadro.spriteColorRect.height});
        posLibres.push_back(hoja.frames.size());
      }
      hoja.frames.push_back(std::move(cuadro));
    }
  }
  const auto colocados = fColocarEnFilas(libres, fijos, fAnchoFilas(fijos, libres));
  // `posLibres` leads each place back to its frame, so packing order never alters frame order.
  for (std::size_t i = 0; i < colocados.size(); ++i) hoja.frames[posLibres[i]].textureRect = colocados[i];
  return hoja;
}

Size fTamanoImagen(const DatosHoja& hoja) {
  Size tamano;
  for (const auto& cuadro : hoja.frames) {
    const Rect& t = cuadro.textureRect;
    tamano.width = std::max(tamano.width, t.x + t.width + kRelleno);
    tamano.height = std::max(tamano.height, t.y + t.height + kRelleno);
  }
  return tamano;
}

}  // namespace sheets
