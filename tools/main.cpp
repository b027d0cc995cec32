// The asset generator: draws and synthesises, deterministically, every file the game reads by name,
// into the assets folder of the build tree.
//
//   bruvelo-assets --out DIR
//   bruvelo-assets --out DIR --contact-sheet FILE.png   (reads the pictures back from DIR, draws nothing new)

#include <cstdio>
#include <cstring>
#include <string>

#include "tools/Generators.hpp"
#include "tools/Pictures.hpp"

namespace {

struct Part {
  const char* name;
  int (*run)(const tools::Output&);
};

constexpr Part kParts[] = {
    {"icon", tools::generateIcon},
    {"sheets", tools::generateSheetImages},
    {"pictures", tools::generatePictures},
    {"sounds", tools::generateSounds},
    {"fonts", tools::generateFontConfig},
};

constexpr const char* kUsage = "usage: bruvelo-assets --out DIR [--contact-sheet FILE.png]\n";

}  // namespace

int main(int argc, char** argv) {
  tools::Output out;
  std::string contactSheet;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out.root = argv[++i];
    } else if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc) {
      contactSheet = argv[++i];
    } else {
      std::fprintf(stderr, "%s", kUsage);
      return 2;
    }
  }
  if (out.root.empty()) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  if (!contactSheet.empty()) {
    const int missing = tools::writeContactSheet(out.root, contactSheet);
    if (missing)
      std::fprintf(stderr, "bruvelo-assets: contact sheet: %d picture(s) missing or unwritten\n", missing);
    return missing ? 1 : 0;
  }
  int failed = 0;
  for (const Part& p : kParts) {
    const int f = p.run(out);
    if (f) std::fprintf(stderr, "bruvelo-assets: %s: %d file(s) not written\n", p.name, f);
    failed += f;
  }
  return failed ? 1 : 0;
}
