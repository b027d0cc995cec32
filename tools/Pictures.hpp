#pragma once
// The pictures the game reads by name outside the sheets. Each is one entry of its folder's table,
// painted from code on a transparent canvas of its size; the generator writes them all and the
// contact sheet reads them back.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/Canvas.hpp"

namespace tools {

struct PictureArt {
  std::string_view path;  ///< below the assets folder, byte for byte the name the game loads
  int width, height;
  void (*paint)(Canvas&);
};

std::span<const PictureArt> fondosPictures();  ///< "fondos/": logos, loading screen, credits
std::span<const PictureArt> popupPictures();   ///< "popup/": the panel, its pages and buttons
std::span<const PictureArt> scrollPictures();  ///< "scrolls/": parallax planes and the newspaper frame
std::span<const PictureArt> vinetaPictures();  ///< "vinetas/": the level cards
std::span<const PictureArt> topPictures();     ///< "interfaz/" masks and the top-level grounds

/// Every picture, folder by folder, in the order the contact sheet shows them.
std::vector<PictureArt> allPictures();

/// A light checkerboard over the box, behind a picture whose transparent parts must show.
void checkerboard(Canvas& c, double x, double y, double w, double h, double square);

/// Reads every picture back from the assets folder `root` and lays them out as thumbnails, each with
/// its file name, in one PNG at `file`. Returns how many pictures could not be read (each shows as a
/// crossed box), plus one when the sheet itself cannot be written.
int writeContactSheet(const std::string& root, const std::string& file);

}  // namespace tools
