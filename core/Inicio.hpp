#pragma once
// The game's start-up: run once, when the program starts.

namespace platform {
class Engine;
}

namespace core {

/// Sets every global to its start value, sends the start event, builds the sprite registry and the
/// sound bank, and builds the logo screen, from which the game runs on events.
void fInicio(platform::Engine& engine);

}  // namespace core
