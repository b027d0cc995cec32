#pragma once
// Rules every level-based minigame shares, as plain functions.

namespace minigames {

/// `penalizacion` by the difficulty number (1 to 3): 1000, 1500, 2000; out-of-range numbers are held
/// to the nearest end.
double fPenalizacion(int dificultad);

}  // namespace minigames
