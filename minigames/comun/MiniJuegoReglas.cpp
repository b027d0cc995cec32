/*
 * Clamps the difficulty before indexing the table: 0 gives 1000, 5 gives 2000.
 */
#include "minigames/comun/MiniJuegoReglas.hpp"

#include <algorithm>

namespace minigames {

double fPenalizacion(int dificultad) {
  constexpr double kPenalizaciones[] = {1000, 1500, 2000};
  return kPenalizaciones[std::clamp(dificultad, 1, 3) - 1];
}

}  // namespace minigames
