#pragma once
// The program's options, as Linux desktop games take them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Screenshot {
  std::uint64_t frame = 0;
  std::string file;
};

struct Options {
  bool headless = false;
  bool fullscreen = false;
  bool help = false;
  bool version = false;
  std::optional<std::uint64_t> frames;  ///< stop after this many frames
  std::optional<std::uint64_t> seed;
  std::string dataDir;
  std::string inputFile;
  std::string logFile;
  std::vector<Screenshot> screenshots;
};

struct ParseResult {
  Options options;
  std::string error;  ///< empty when the command line is good
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
