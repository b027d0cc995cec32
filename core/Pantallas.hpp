#pragma once
// The constructors of the screens the lower layers build without knowing them: the application fills
// this table at start, so that, say, a minigame's teardown can build the main menu.

#include <functional>
#include <memory>

#include "core/Globals.hpp"

namespace core {

struct Pantallas {
  std::function<std::shared_ptr<Objeto>()> cLogo;
};

/// The one table, filled by the application before start-up runs.
Pantallas& pantallas();

}  // namespace core
