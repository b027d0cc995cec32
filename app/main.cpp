#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/Runner.hpp"

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps what it parses from the system's configuration until exit: not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::parseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "bruvelo: " << parsed.error << "\nTry 'bruvelo --help' for more information.\n";
    return 2;
  }
  if (parsed.options.help) {
    std::cout << app::usage();
    return 0;
  }
  if (parsed.options.version) {
    std::cout << "bruvelo " << BRUVELO_VERSION << "\n";
    return 0;
  }
  return app::run(parsed.options);
}
