/*
 * Answers what the steps ask of an obstacle record and its view, and looks up triggers and
 * associated objects by their number from 1.
 */
#include "gameplay/Obstaculo.hpp"

#include <algorithm>

namespace gameplay {

std::string Obstaculo::fPasoSecuencia() const {
  if (!secuencia || secuencia->empty()) return "";
  // The clamp keeps a counter that has run past either end inside the pattern: with "0", "1",
  // index 3 reads "1".
  const int i = std::clamp(indiceSecuencia, 1, static_cast<int>(secuencia->size()));
  return (*secuencia)[static_cast<std::size_t>(i) - 1];
}

double Obstaculo::fAnchoGrupo() const {
  return vista ? vista->grupo->width() : 0;
}

double Obstaculo::fAltoGrupo() const {
  return vista ? vista->grupo->height() : 0;
}

void Obstaculo::fColocar() const {
  if (!vista) return;
  vista->grupo->x = x;
  vista->grupo->y = y;
}

Obstaculo* ObstaculosBD::fDisparador(int numero) {
  if (numero < 1 || numero > static_cast<int>(disparadores.size())) return nullptr;
  return &en(disparadores[static_cast<std::size_t>(numero) - 1]);
}

Obstaculo* ObstaculosBD::fAsociado(int indice) {
  if (indice < 1 || indice > static_cast<int>(asociados.size())) return nullptr;
  return &en(asociados[static_cast<std::size_t>(indice) - 1]);
}

}  // namespace gameplay
