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
  // The old state is destroyed only once the new one is in place, platform included: whatever its
  // objects do as they go may still reach the platform.
  Globals old = std::move(G());
  G() = Globals{};
  G().engine = old.engine;
}

}  // namespace core
