#pragma once
// A debugging overlay: the frame rate with the lowest rate of the last 30 frames, and the texture
// memory in use, in small white text near the top right. Nothing in the game builds it.

#include <array>
#include <memory>

#include "core/Vida.hpp"
#include "platform/display/Display.hpp"

namespace core {

class PerformanceOutput : public std::enable_shared_from_this<PerformanceOutput> {
 public:
  /// The one overlay: built, with its frame handler, on the first call; the same object after.
  static std::shared_ptr<PerformanceOutput> nuevo();
  /// Raises the overlay to the front.
  static void aPrimerPlano();

  platform::GroupPtr group;
  platform::TextPtr memory;
  platform::TextPtr framerate;

  /// One frame of the overlay at the millisecond clock `ahora`.
  void fPaso(double ahora);
  /// The rate for `ms` since the previous frame; two frames in the same millisecond count as 1 ms.
  static int fTasa(double ms);

 private:
  static constexpr int kMuestras = 30;
  Vida<PerformanceOutput> m_vida{*this};
  double m_anterior = 0;
  std::array<int, kMuestras> m_muestras{};
  int m_guardadas = 0;
  int m_posicion = 0;
};

}  // namespace core
