#pragma once
// The game as the menu tests drive it: the generated pictures and sounds of the build tree, a
// documents folder of the test's own, the globals set as start-up sets them, and the menus' screen
// constructors in the screen table (put back as they were when the test ends).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "core/Pantallas.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/ServicesFixtures.hpp"
#include "tests/support/TestRig.hpp"

namespace menus_rig {

class Juego {
 public:
  Juego();
  ~Juego();
  Juego(const Juego&) = delete;
  Juego& operator=(const Juego&) = delete;

  platform::Engine& engine() { return rig.engine(); }
  std::filesystem::path documentos() { return engine().files().folder(); }
  /// Writes a save file before the screen that reads it is built.
  void guardar(const std::string& archivo, const std::string& texto);
  std::string leer(const std::string& archivo);

  void step(int frames = 1) { rig.step(frames); }
  /// A finger down on (x, y), stepped once, and up again, stepped once.
  void pulsar(double x, double y, std::int64_t id = 0);
  void tocar(platform::TouchPhase fase, double x, double y, std::int64_t id = 0) {
    rig.touch(fase, x, y, id);
  }

  /// How many log lines are exactly `linea`.
  int cuantas(const std::string& linea) const;
  /// The log lines since the mark.
  std::vector<std::string> lineasDesde(std::size_t marca) const;
  std::size_t marca() const { return rig.log().size(); }

  /// The sounds playing now, the menu music aside, by the names the game plays them by.
  std::vector<std::string> efectos();

  /// The screen now in `menu` as its real type (nothing when it is another).
  template <class T>
  std::shared_ptr<T> menu() const {
    return std::dynamic_pointer_cast<T>(core::G().menu);
  }

  testing_rig::TempFolder carpeta;
  testing_rig::TestRig rig;

 private:
  core::Pantallas m_tabla;
};

/// A match object that only counts its builds and remembers the key: the table's `cJuego` while a
/// test runs, with `cCorrer` and `cCohete` filled so that every playable card can start.
struct PartidaFalsa : core::Objeto {
  int nivel = 0;
  std::string minijuego;
};
/// Fills the match and minigame entries of the table with stand-ins; `construidas` counts the builds.
void fPartidasFalsas(int& construidas);

}  // namespace menus_rig
