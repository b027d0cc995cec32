#pragma once
// What the sheet images' generator and their contact sheet share.

#include <string>
#include <string_view>

namespace tools {

/// The run a frame belongs to: its name without the extension and the counter ("humo0003.png" ->
/// "humo", "pato20001.png" -> "pato2", "scroll02-4.png" -> "scroll02"). A counter is the last four
/// digits of a longer run of digits, or the whole run when it is shorter.
std::string frameRun(const std::string& frameName);

/// Where the game reads a sheet's image, below the assets folder: the buttons at the top level, every
/// other sheet in "sprites/".
std::string sheetImagePath(std::string_view module);

/// Every frame of every sheet, read back from the assets folder `root`, at its logical size with its
/// position and name, in one PNG at `file`. With `only` (module names, comma-separated) just those
/// sheets, at twice their size, to look at their details.
/// Returns how many sheets could not be read, plus one when the picture cannot be written.
int writeSheetContactSheet(const std::string& root, const std::string& file, const std::string& only = "");

}  // namespace tools
