// The asset generator: draws and synthesises, deterministically, every file the game reads by name,
// into the assets folder of the build tree.
//
//   bruvelo-assets --out DIR

#include <cstdio>
#include <cstring>
#include <string>

#include "tools/Generators.hpp"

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

}  // namespace

int main(int argc, char** argv) {
  tools::Output out;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out.root = argv[++i];
    } else {
      std::fprintf(stderr, "usage: bruvelo-assets --out DIR\n");
      return 2;
    }
  }
  if (out.root.empty()) {
    std::fprintf(stderr, "usage: bruvelo-assets --out DIR\n");
    return 2;
  }
  int failed = 0;
  for (const Part& p : kParts) {
    const int f = p.run(out);
    if (f) std::fprintf(stderr, "bruvelo-assets: %s: %d file(s) not written\n", p.name, f);
    failed += f;
  }
  return failed ? 1 : 0;
}
