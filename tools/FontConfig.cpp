#include <filesystem>
#include <fstream>

#include "tools/Generators.hpp"

namespace tools {

namespace {

/// The body font "Arial Black" is a heavy grotesque: DejaVu Sans Bold. The title font "Brady Bunch
/// Remastered" is a round, playful display face: Eurofurence Bold, drawn at 0.95 of the size asked
/// for, so that the level cards' "BRUVELO" ends before the card's title begins. (A bubblier face
/// closes the counters of its R at the cards' size, and the name reads "BAUVELO".) The game loads
/// this file itself at start.
constexpr const char* kFontsConf = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <alias binding="same">
    <family>Arial Black</family>
    <prefer><family>DejaVu Sans</family></prefer>
  </alias>
  <match target="pattern">
    <test name="family"><string>Arial Black</string></test>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
  <alias binding="same">
    <family>Brady Bunch Remastered</family>
    <prefer><family>Eurofurence</family></prefer>
  </alias>
  <match target="pattern">
    <test name="family"><string>Brady Bunch Remastered</string></test>
    <edit name="weight" mode="assign"><const>bold</const></edit>
    <edit name="pixelsize" mode="assign"><times><name>pixelsize</name><double>0.95</double></times></edit>
  </match>
</fontconfig>
)";

}  // namespace

int generateFontConfig(const Output& out) {
  const std::string path = out.path("fonts/fonts.conf");
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << kFontsConf;
  return f.good() ? 0 : 1;
}

}  // namespace tools
