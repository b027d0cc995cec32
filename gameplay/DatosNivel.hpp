#pragma once
// Level data: a course as the list of its placed items, the one exchange procedure by which the
// minigames order it, and the checkpoints they list from the ordered items.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gameplay {

/// One placed item of a course. Distances are pixels of the 960 x 640 screen; `x`, `y` are the item's
/// centre (its top edge lands at `y` + 55 - `alto` / 2 on screen).
struct ElementoNivel {
  std::string tipo;  ///< a row of the obstacle catalogue; "inicio" and "check" are checkpoint posts
  double x = 0, y = 0;
  std::optional<int> z;  ///< the runner's sort key; the flights' coins carry none
  std::optional<double> tamx, tamy;
  double ancho = 0, alto = 0;
  std::optional<double> ang;   ///< not read: items are drawn upright
  std::optional<double> alfa;  ///< not read
  int capa = 0;                ///< becomes the obstacle's draw layer `z`

  std::optional<std::string>
      tipoObjeto;  ///< "secuencia", "disparador", "asociado", "sombra_objeto", "escalera"
  std::optional<std::string> secuencia;   ///< "0" and "1", one character a period
  std::optional<double> esperaSecuencia;  ///< frames a period (an associated object's unit of wait)
  std::optional<int> indDisparador;       ///< a trigger's number
  std::optional<int> disparadorAsociado;  ///< the trigger an associated object waits for
  std::optional<double> esperaDisparo;    ///< periods from the trigger to the fall
  std::optional<int> indObjeto;           ///< a shadow's or ladder's associated object, from 1

  friend bool operator==(const ElementoNivel&, const ElementoNivel&) = default;
};

/// A course in the order its file gives; the minigames reorder it in place.
using DatosNivel = std::vector<ElementoNivel>;

/// The exchange procedure the game orders its courses with: every position against every position,
/// the two swapped when the item at the outer one goes before the item at the inner one. Items with
/// equal keys end where the swaps leave them, which the checkpoint positions, the stacking within a
/// layer and the collision scan all follow; no library sort gives the same order.
template <class T, class VaAntes>
void fIntercambiar(std::vector<T>& items, VaAntes vaAntes) {
  const std::size_t n = items.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      if (vaAntes(items[i], items[j])) std::swap(items[i], items[j]);
}

/// The runner's order: by `z`, highest first.
bool fVaAntesPorZ(const ElementoNivel& a, const ElementoNivel& b);
void fOrdenarPorZ(DatosNivel& datos);
/// The two flights' order: by `x`, lowest first.
bool fVaAntesPorX(const ElementoNivel& a, const ElementoNivel& b);
void fOrdenarPorX(DatosNivel& datos);

/// The positions, from 1 and ascending, of the ordered items of `tipo` "inicio" or "check".
std::vector<int> fPuntosControl(const DatosNivel& datos);

}  // namespace gameplay
