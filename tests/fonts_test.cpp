/*
 * Checks what a family name turns into: a font file, an opened font and a pixel size. Most tests
 * build a log, then a Fonts over it, load a configuration and query it; the log comes first
 * because it must outlive the Fonts. The start-up test goes through a whole rig instead and
 * compares two rendered screens. The configuration has to be loaded before the lookups that depend
 * on it, and the last test loads none so that it meets the fallback.
 */
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Log.hpp"
#include "platform/render/Fonts.hpp"
#include "tests/support/ServicesFixtures.hpp"
#include "tests/support/TestRig.hpp"

namespace {

/// The code points of a UTF-8 text.
std::u32string codePoints(const std::string& s) {
  // The lead byte gives the sequence length n and keeps 7, 5, 4 or 3 payload bits; each following
  // byte adds six more. For "ñ", bytes C3 B1: n is 2, C3 & 1F is 3, and (3 << 6) | 31 gives F1.
  // The text is taken to be valid UTF-8.
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
    // The second condition keeps a sequence cut short at the end of the text from reading past it.
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += cp;
    i += n;
  }
  return out;
}

const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 !./-";

// One family to look up, and the characters its font must have a glyph for.
struct FontCase {
  const char* why;
  const char* family;
  const char* expectedFile;  ///< part of the file's name
  std::string characters;
};

}  // namespace

TEST(Fonts, TheGamesFamiliesMapToFontsThatShowEveryCharacterOfItsTexts) {
  const std::string conf = std::string(BRUVELO_BINARY_DIR) + "/assets/fonts/fonts.conf";
  // Stops here if the build has not put the configuration in place, as every later check would
  // fail for that reason.
  ASSERT_TRUE(std::filesystem::exists(conf)) << conf;
  platform::Log log;
  log.setEcho(false);
  platform::Fonts fonts(log);
  ASSERT_TRUE(fonts.loadConfig(conf));

  const FontCase cases[] = {
      {"the body font is a heavy grotesque", "Arial Black", "DejaVuSans-Bold",
       kLetters + "ñÑ*:()+=,áéíóúÁÉÍÓÚ¡¿"},
      {"the title font is a chunky display face", "Brady Bunch Remastered", "CherryBomb", kLetters + "¡ñÑ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string file = fonts.fileFor(c.family);
    // fileFor may return a whole path, so only a part of the name is looked for.
    EXPECT_NE(file.find(c.expectedFile), std::string::npos) << file;
    TTF_Font* font = fonts.get(c.family, 32);
    // Fatal, because the glyph loop below hands this pointer straight to SDL_ttf.
    ASSERT_NE(font, nullptr);
    for (char32_t cp : codePoints(c.characters))
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << "U+" << std::hex << static_cast<unsigned>(cp);
  }
  // A fallback writes a line to the log, so an empty log means both families were mapped. The
  // message is evaluated only on failure, so front() is never called on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(Fonts, TheLevelCardsNameEndsBeforeTheCardsTitleBegins) {
  // "BRUVELO" stands at x 20 and the title at x 280, both in the title font at 65.
  const std::string conf = std::string(BRUVELO_BINARY_DIR) + "/assets/fonts/fonts.conf";
  platform::Log log;
  log.setEcho(false);
  platform::Fonts fonts(log);
  ASSERT_TRUE(fonts.loadConfig(conf));
  int w = 0, h = 0;
  ASSERT_EQ(TTF_SizeUTF8(fonts.get("Brady Bunch Remastered", 65), "BRUVELO", &w, &h), 0);
  // The room between the two texts is 280 - 20 = 260 px.
  EXPECT_LE(w, 260);
  EXPECT_GE(w, 200) << "the name should still read large";
}

TEST(Fonts, AGameStartedAgainOverAnotherAssetFolderDrawsTheTitleFontAtTheSameSize) {
  // Each start loads the mapping from its own asset folder; the second must not stack on the first.
  struct Titulo {
    double ancho;
    testing_rig::Screen pantalla;
  };
  // One complete start: its own asset folder, a rig over it, the text drawn and the screen read.
  // Locals are destroyed in reverse order, so the rig goes before the folder it was given.
  const auto fEmpezar = [] {
    testing_rig::TempFolder activos;
    std::filesystem::create_directories(activos.path() / "fonts");
    std::filesystem::copy_file(std::string(BRUVELO_BINARY_DIR) + "/assets/fonts/fonts.conf",
                               activos.path() / "fonts" / "fonts.conf");
    testing_rig::TestRig rig(activos.path().string());
    const double ancho =
        rig.display().newText(rig.stage(), "BRUVELO", 20, 120, "Brady Bunch Remastered", 65)->width();
    return Titulo{ancho, rig.screen()};
  };
  const Titulo primera = fEmpezar();
  const Titulo segunda = fEmpezar();
  // Exact equality is meant. The mapping scales this family by 0.82, so stacking it would turn 100
  // into 82 and then about 67.
  EXPECT_EQ(segunda.ancho, primera.ancho);
  EXPECT_TRUE(segunda.pantalla.pixels == primera.pantalla.pixels) << "the second start drew another picture";
  EXPECT_LE(primera.ancho, 260) << "the level cards' name ends before the card's title";
  EXPECT_GE(primera.ancho, 200) << "the name should still read large";
}

TEST(Fonts, AMappingLoadedByOneInstanceLeavesEveryOtherAlone) {
  const std::string conf = std::string(BRUVELO_BINARY_DIR) + "/assets/fonts/fonts.conf";
  platform::Log log;
  log.setEcho(false);
  platform::Fonts mapeadas(log);
  ASSERT_TRUE(mapeadas.loadConfig(conf));
  // Built after the other instance has loaded its mapping, so a configuration shared between them
  // would show up here as 82.
  platform::Fonts otras(log);
  EXPECT_EQ(mapeadas.pixelSize("Brady Bunch Remastered", 100), 82);
  EXPECT_EQ(otras.pixelSize("Brady Bunch Remastered", 100), 100) << "the system's fallback, unscaled";
}

TEST(Fonts, AConfigurationsPixelSizeEditScalesEverySizeOfItsFamily) {
  // The process id keeps test processes running at the same time from sharing one file.
  const std::filesystem::path conf =
      std::filesystem::temp_directory_path() / ("bruvelo-fonts-" + std::to_string(::getpid()) + ".conf");
  {
    // The stream lives in its own block so that it is flushed and closed before loadConfig reads
    // the file.
    std::ofstream f(conf);
    f << R"(<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>
  <alias binding="same"><family>Half Size Family</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <match target="pattern"><test name="family"><string>Half Size Family</string></test>
    <edit name="pixelsize" mode="assign"><times><name>pixelsize</name><double>0.5</double></times></edit>
  </match></fontconfig>)";
  }
  platform::Log log;
  log.setEcho(false);
  platform::Fonts fonts(log);
  ASSERT_TRUE(fonts.loadConfig(conf.string()));
  std::filesystem::remove(conf);
  // The edit multiplies the requested size: 40 * 0.5 = 20.
  EXPECT_EQ(fonts.pixelSize("Half Size Family", 40), 20);
  EXPECT_EQ(fonts.pixelSize("DejaVu Sans", 40), 40) << "a family without an edit keeps its size";
  int wHalf = 0, wFull = 0, h = 0;
  TTF_SizeUTF8(fonts.get("Half Size Family", 40), "MMMM", &wHalf, &h);
  TTF_SizeUTF8(fonts.get("DejaVu Sans", 20), "MMMM", &wFull, &h);
  // Both names lead to the same face, opened at 20 px either way, so the widths must match.
  EXPECT_EQ(wHalf, wFull);
}

TEST(Fonts, AnUnknownFamilyFallsBackToDejaVuSansBoldAndSaysSoOnce) {
  platform::Log log;
  log.setEcho(false);
  platform::Fonts fonts(log);
  const std::string file = fonts.fileFor("No Such Family 12345");
  EXPECT_NE(file.find("DejaVuSans-Bold"), std::string::npos) << file;
  // The repeated lookup must add nothing to the log, which is why the count below is one and not
  // two.
  fonts.fileFor("No Such Family 12345");
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_NE(fonts.get("No Such Family 12345", 20), nullptr);
}
