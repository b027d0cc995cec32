// The asset generator: draws and synthesises, deterministically, every file the game reads by name,
// into the assets folder of the build tree.
//
//   bruvelo-assets --out DIR
//   bruvelo-assets --out DIR --contact-sheet FILE.png [--sheets-contact-sheet FILE.png [--only M1,M2]]
//       (reads the pictures and the sheet images back from DIR, draws nothing new)
//
// A run that generates prints one line with the time each part took, so the build log shows it.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/Generators.hpp"
#include "tools/Pictures.hpp"
#include "tools/SheetImages.hpp"

namespace {

struct Part {
  const char* name;
  int (*run)(const tools::Output&);
};

constexpr Part kParts[] = {
    {"icon", tools::generateIcon},         {"sheets", tools::generateSheetImages},
    {"pictures", tools::generatePictures}, {"sounds", tools::generateSounds},
    {"fonts", tools::generateFontConfig},
};

constexpr const char* kUsage =
    "usage: bruvelo-assets --out DIR [--contact-sheet FILE.png] [--sheets-contact-sheet FILE.png [--only "
    "M1,M2]]\n";

}  // namespace

int main(int argc, char** argv) {
  tools::Output out;
  std::string contactSheet, sheetsContactSheet, only;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out.root = argv[++i];
    } else if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc) {
      contactSheet = argv[++i];
    } else if (std::strcmp(argv[i], "--sheets-contact-sheet") == 0 && i + 1 < argc) {
      sheetsContactSheet = argv[++i];
    } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
      only = argv[++i];
    } else {
      std::fprintf(stderr, "%s", kUsage);
      return 2;
    }
  }
  if (out.root.empty()) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  if (!contactSheet.empty() || !sheetsContactSheet.empty()) {
    int missing = 0;
    if (!contactSheet.empty()) {
      const int m = tools::writeContactSheet(out.root, contactSheet);
      if (m) std::fprintf(stderr, "bruvelo-assets: contact sheet: %d picture(s) missing or unwritten\n", m);
      missing += m;
    }
    if (!sheetsContactSheet.empty()) {
      const int m = tools::writeSheetContactSheet(out.root, sheetsContactSheet, only);
      if (m)
        std::fprintf(stderr, "bruvelo-assets: sheets contact sheet: %d sheet(s) missing or unwritten\n", m);
      missing += m;
    }
    return missing ? 1 : 0;
  }
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  std::string timings;
  int failed = 0;
  for (const Part& p : kParts) {
    const auto partStart = Clock::now();
    const int f = p.run(out);
    if (f) std::fprintf(stderr, "bruvelo-assets: %s: %d file(s) not written\n", p.name, f);
    failed += f;
    char took[64];
    std::snprintf(took, sizeof took, "%s %.2f s, ", p.name,
                  std::chrono::duration<double>(Clock::now() - partStart).count());
    timings += took;
  }
  std::printf("bruvelo-assets: %stotal %.2f s\n", timings.c_str(),
              std::chrono::duration<double>(Clock::now() - start).count());
  return failed ? 1 : 0;
}
