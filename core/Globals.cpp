#include "core/Globals.hpp"

namespace core {

Globals& G() {
  static Globals globals;
  return globals;
}

platform::Engine& plataforma() {
  return *G().engine;
}

void fReiniciarGlobales() {
  platform::Engine* engine = G().engine;
  G() = Globals{};
  G().engine = engine;
}

}  // namespace core
