#pragma once
// The headless rig as the framework's tests use it: the game's globals pointed at the rig's engine
// and put back afterwards, the generated assets (or a folder of the test's own), and the sound bank
// and sprite keys on request.

#include <initializer_list>
#include <memory>
#include <string>

#include "core/cGraficos.hpp"
#include "tests/support/ServicesFixtures.hpp"
#include "tests/support/TestRig.hpp"

namespace framework_rig {

/// Colour tests for golden points that allow for the breathing and for rounding.
inline bool fRojo(unsigned p) {
  return testing_rig::red(p) > 150 && testing_rig::green(p) < 100 && testing_rig::blue(p) < 110;
}
inline bool fClaro(unsigned p) {
  return testing_rig::red(p) > 200 && testing_rig::green(p) > 200 && testing_rig::blue(p) > 180;
}
inline bool fOscuro(unsigned p) {
  return testing_rig::red(p) < 100 && testing_rig::green(p) < 100 && testing_rig::blue(p) < 100;
}

class Marco {
 public:
  /// Over the generated assets of the build tree, or over a fresh folder of the test's own.
  enum class Recursos { Generados, Propios };
  explicit Marco(Recursos r = Recursos::Generados);
  ~Marco();
  Marco(const Marco&) = delete;
  Marco& operator=(const Marco&) = delete;

  /// Fills the sound bank as start-up does.
  void fConSonidos();
  /// A registry with these keys loaded, kept as the global `sprites`.
  core::TablaSprites& fConSprites(std::initializer_list<const char*> claves);

  /// Whether the log holds this line exactly.
  bool fRegistrado(const std::string& linea) const;
  /// How many times the log holds this line exactly.
  int fVeces(const std::string& linea) const;
  /// How many channels play this sound now, by its exact file name ("menu-click.mp3").
  int fSonando(const std::string& archivo);

  /// Draws the stage now into `archivo` of the build folder ("framework-....png") and reads it back;
  /// an empty screen when it cannot.
  testing_rig::Screen fCaptura(const std::string& archivo);

  testing_rig::TempFolder documentos;  ///< a documents folder of the test's own: tests run side by side
  testing_rig::TestRig rig;
};

}  // namespace framework_rig
