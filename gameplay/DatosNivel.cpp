/*
 * Orders a course through strict comparisons, then reads the checkpoints off it; their positions
 * hold only for the order at that moment, so sorting comes first.
 */
#include "gameplay/DatosNivel.hpp"

namespace gameplay {

bool fVaAntesPorZ(const ElementoNivel& a, const ElementoNivel& b) {
  // An item without `z` counts as 0.
  return a.z.value_or(0) > b.z.value_or(0);
}

void fOrdenarPorZ(DatosNivel& datos) {
  fIntercambiar(datos, fVaAntesPorZ);
}

bool fVaAntesPorX(const ElementoNivel& a, const ElementoNivel& b) {
  return a.x < b.x;
}

void fOrdenarPorX(DatosNivel& datos) {
  fIntercambiar(datos, fVaAntesPorX);
}

std::vector<int> fPuntosControl(const DatosNivel& datos) {
  std::vector<int> check;
  for (std::size_t i = 0; i < datos.size(); ++i)
    if (datos[i].tipo == "inicio" || datos[i].tipo == "check") check.push_back(static_cast<int>(i) + 1);
  return check;
}

}  // namespace gameplay
