// The generator's part for the pictures outside the sheets: every entry of the five folder tables,
// painted on a canvas of its size and written under the exact name the game loads. Names ending in
// ".jpg" get PNG bytes too: the game's picture loader goes by the content, not by the name.

#include <cstdio>

#include "tools/Generators.hpp"
#include "tools/Pictures.hpp"

namespace tools {

std::vector<PictureArt> allPictures() {
  std::vector<PictureArt> all;
  for (auto folder : {fondosPictures(), popupPictures(), scrollPictures(), vinetaPictures(), topPictures()})
    all.insert(all.end(), folder.begin(), folder.end());
  return all;
}

int generatePictures(const Output& out) {
  int failed = 0;
  for (const PictureArt& p : allPictures()) {
    Canvas c(p.width, p.height);
    p.paint(c);
    if (!c.save(out.path(std::string(p.path)))) {
      std::fprintf(stderr, "bruvelo-assets: cannot write %s\n", std::string(p.path).c_str());
      ++failed;
    }
  }
  return failed;
}

}  // namespace tools
