/*
 * Sets up a bare engine with fresh globals for framework tests, adding sounds or sprites only when
 * a test asks, and answers questions about the log, the mixer and the screen.
 */
#include "tests/support/FrameworkRig.hpp"

#include <algorithm>

#include "core/Globals.hpp"
#include "core/cSonidos.hpp"

namespace framework_rig {

// The rig is built from the path of `documentos`, which must therefore be declared before it.
Marco::Marco(Recursos r)
    : rig(r == Recursos::Generados ? std::string(BRUVELO_BINARY_DIR) + "/assets" : std::string(),
          documentos.path().string()) {
  core::fReiniciarGlobales();
  core::G().engine = &rig.engine();
  // Cleared last, so fVeces counts only lines logged after set-up.
  rig.engine().log().clear();
}

Marco::~Marco() {
  core::fReiniciarGlobales();
  core::G().engine = nullptr;
}

void Marco::fConSonidos() {
  core::G().sonidosRef = core::cSonidos::nuevo();
}

core::TablaSprites& Marco::fConSprites(std::initializer_list<const char*> claves) {
  auto& g = core::G().sprites;
  // Made on first use; later calls add their sets to the same registry.
  if (!g) g = core::cGraficos::nuevo();
  for (const char* c : claves) g->fCargarSprite(c);
  return *g->sprites;
}

bool Marco::fRegistrado(const std::string& linea) const {
  return fVeces(linea) > 0;
}

int Marco::fVeces(const std::string& linea) const {
  const auto& l = rig.log();
  // Whole lines are compared, so part of a line never matches.
  return static_cast<int>(std::count(l.begin(), l.end(), linea));
}

int Marco::fSonando(const std::string& archivo) {
  const platform::Audio& audio = rig.engine().audio();
  int n = 0;
  for (int c = 1; c <= platform::Audio::kChannels; ++c) {
    const auto s = audio.inspect(c);
    if (s.busy && s.sound == archivo) ++n;
  }
  return n;
}

testing_rig::Screen Marco::fCaptura(const std::string& archivo) {
  const std::string ruta = std::string(BRUVELO_BINARY_DIR) + "/" + archivo;
  if (!rig.engine().saveScreenshot(ruta)) return testing_rig::Screen{};
  return testing_rig::readScreen(ruta);
}

}  // namespace framework_rig
