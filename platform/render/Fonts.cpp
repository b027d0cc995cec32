#include "platform/render/Fonts.hpp"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/Log.hpp"

namespace platform {

namespace {

constexpr const char* kFallbackFamily = "DejaVu Sans:bold";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

/// The pixel size a family is asked for at while its configuration's size edits are read off.
constexpr double kProbeSize = 100;

/// The file fontconfig picks for `family`, when the picked family is the one asked for or one that a
/// configuration prefers in its place (an alias puts it before the family asked for). The fallbacks
/// fontconfig appends after the family do not count: they are not what the game asked for. A
/// configuration may also scale the pixel size of a family (a font that stands in for a narrower one
/// is drawn smaller, so the game's layout still fits): that factor comes back in `scale`.
Fonts::Match match(FcConfig* config, const std::string& family, bool acceptAnyFamily) {
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!pat) return {};
  FcPatternDel(pat, FC_PIXEL_SIZE);
  FcPatternAddDouble(pat, FC_PIXEL_SIZE, kProbeSize);
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  double pixels = kProbeSize;
  FcPatternGetDouble(pat, FC_PIXEL_SIZE, 0, &pixels);

  // The families up to the one asked for.
  const std::string wanted = lower(family.substr(0, family.find(':')));
  std::vector<std::string> named;
  FcChar8* fam = nullptr;
  for (int i = 0; FcPatternGetString(pat, FC_FAMILY, i, &fam) == FcResultMatch; ++i) {
    named.push_back(lower(reinterpret_cast<const char*>(fam)));
    if (named.back() == wanted) break;
  }

  Fonts::Match found;
  FcResult result = FcResultNoMatch;
  FcPattern* font = FcFontMatch(config, pat, &result);
  if (font && result == FcResultMatch) {
    FcChar8* got = nullptr;
    FcChar8* gotFile = nullptr;
    bool familyOk = acceptAnyFamily;
    for (int i = 0; !familyOk && FcPatternGetString(font, FC_FAMILY, i, &got) == FcResultMatch; ++i)
      familyOk =
          std::find(named.begin(), named.end(), lower(reinterpret_cast<const char*>(got))) != named.end();
    if (familyOk && FcPatternGetString(font, FC_FILE, 0, &gotFile) == FcResultMatch)
      found = {reinterpret_cast<const char*>(gotFile), pixels > 0 ? pixels / kProbeSize : 1.0};
  }
  if (font) FcPatternDestroy(font);
  FcPatternDestroy(pat);
  return found;
}

}  // namespace

Fonts::Fonts(Log& log) : m_log(log) {
  if (!TTF_WasInit()) TTF_Init();
  FcInit();
}

Fonts::~Fonts() {
  for (auto& [key, font] : m_fonts)
    if (font) TTF_CloseFont(font);
  // TTF_Quit is left to process exit: other users of SDL2_ttf in the same process may still hold fonts.
}

void Fonts::ConfigDeleter::operator()(FcConfig* c) const {
  FcConfigDestroy(c);
}

bool Fonts::loadConfig(const std::string& path) {
  // Added to the process-wide configuration instead, the file would stay there after this instance
  // and come back with every engine that loads it from another folder: its size edits would then
  // apply twice, three times.
  const bool fresh = !m_config;
  if (fresh) m_config.reset(FcInitLoadConfig());
  const bool ok =
      m_config &&
      FcConfigParseAndLoad(m_config.get(), reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue) == FcTrue;
  if (!ok) m_log.line("[-] Fonts: cannot load the configuration " + path);
  // A fresh configuration has no fonts until they are built, even when the file failed.
  if (m_config && (ok || fresh)) FcConfigBuildFonts(m_config.get());
  m_matches.clear();  // families may map elsewhere now
  return ok;
}

const Fonts::Match& Fonts::matchFor(const std::string& family) {
  if (auto it = m_matches.find(family); it != m_matches.end()) return it->second;
  Match found = match(m_config.get(), family, false);
  if (found.file.empty()) {
    found = match(m_config.get(), kFallbackFamily, true);
    if (found.file.empty() || !std::filesystem::exists(found.file)) found = {kFallbackFile, 1.0};
    m_log.once("font:" + family, "[-] Fonts: no font for \"" + family + "\", using " + found.file);
  }
  return m_matches[family] = found;
}

std::string Fonts::fileFor(const std::string& family) {
  return matchFor(family).file;
}

int Fonts::pixelSize(const std::string& family, int size) {
  return std::max(1, static_cast<int>(std::lround(std::max(size, 1) * matchFor(family).scale)));
}

TTF_Font* Fonts::get(const std::string& family, int size) {
  size = std::max(size, 1);
  const auto key = std::make_pair(family, size);
  if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fileFor(family).c_str(), pixelSize(family, size));
  if (!font) {
    m_log.once("fontfile:" + family, "[-] Fonts: cannot open a font for \"" + family + "\"");
    font = TTF_OpenFont(kFallbackFile, size);
  }
  m_fonts[key] = font;
  return font;
}

}  // namespace platform
