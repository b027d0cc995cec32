/*
 * Saves a picture of the stage and counts its distinct colours, which lets a test tell a drawn
 * screen from a blank one.
 */
#include "tests/support/DormidasRig.hpp"

#include <filesystem>
#include <set>

namespace dormidas_rig {

namespace fs = std::filesystem;

testing_rig::Screen fFoto(platform::Engine& engine, const std::string& nombre) {
  const fs::path carpeta = fs::path(BRUVELO_BINARY_DIR) / "dormidas";
  fs::create_directories(carpeta);
  const fs::path archivo = carpeta / (nombre + ".png");
  // Removes the picture of an earlier run, so a stale one cannot be read back as this one.
  fs::remove(archivo);
  if (!engine.saveScreenshot(archivo.string())) return {};
  return testing_rig::readScreen(archivo.string());
}

std::size_t fColores(const testing_rig::Screen& s) {
  std::set<unsigned> vistos;
  for (int y = 0; y < s.height; y += 4)
    for (int x = 0; x < s.width; x += 4) vistos.insert(s.at(x, y));
  return vistos.size();
}

}  // namespace dormidas_rig
