#pragma once

#include "app/CommandLine.hpp"

namespace app {

/// Runs the game with these options; returns the process's exit status.
int run(const Options& options);

/// Where the game's pictures and sounds are: $BRUVELO_ASSETS, else "assets" beside the program (the
/// build tree), else the installed share folder.
std::string findAssetRoot();

}  // namespace app
