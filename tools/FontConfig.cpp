#include <filesystem>
#include <fstream>

#include "tools/Generators.hpp"

namespace tools {

namespace {

/// The body font "Arial Black" is a heavy grotesque: DejaVu Sans Bold. The title font "Brady Bunch
/// Remastered" is chunky and playful: Cherry Bomb, which runs about a fifth wider, so it is drawn at
/// 0.82 of the size asked for; the level cards' "BRUVELO" then ends before the card's title begins.
/// The game loads this file itself at start.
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
    <prefer><family>Cherry Bomb</family></prefer>
  </alias>
  <match target="pattern">
    <test name="family"><string>Brady Bunch Remastered</string></test>
    <edit name="pixelsize" mode="assign"><times><name>pixelsize</name><double>0.82</double></times></edit>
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
