#pragma once
// The asset generator's parts. Each writes its files under the output folder and returns how many it
// could not write.

#include <string>

namespace tools {

struct Output {
  std::string root;  ///< the assets folder of the build tree
  std::string path(const std::string& relative) const { return root + "/" + relative; }
};

/// The program's icon for the desktop entry.
int generateIcon(const Output& out);

/// Every sheet image of the catalogue ("sprites/" + module + ".png", the buttons as "botones.png"),
/// each frame drawn inside its own rectangle of its descriptor.
int generateSheetImages(const Output& out);

/// Every picture the game reads by name outside the sheets: grounds, pop-up pages, scroll planes,
/// level-card panels, gauge masks and the top-level pictures.
int generatePictures(const Output& out);

/// Every sound the game plays, synthesised, as WAV files under the stems the game names them by.
int generateSounds(const Output& out);

/// The fontconfig file that maps the game's two font families to installed free fonts.
int generateFontConfig(const Output& out);

}  // namespace tools
