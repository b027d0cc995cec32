#pragma once
// Fonts by family name, found through fontconfig, opened with SDL2_ttf.

#include <map>
#include <memory>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;
typedef struct _FcConfig FcConfig;

namespace platform {

class Log;

/// Owns every opened font for the life of the display list. A family that fontconfig cannot match by
/// name (or through an alias of a loaded configuration) falls back to DejaVu Sans Bold. A
/// configuration's `pixelsize` edit on a family scales every size that family is opened at.
/// Loaded configurations go into a fontconfig configuration of this instance's own, over the
/// system's; fontconfig's process-wide one is only read, so every engine of a process maps the
/// families alike.
class Fonts {
 public:
  struct Match {
    std::string file;
    double scale = 1;  ///< the configuration's factor on the pixel size
  };

  explicit Fonts(Log& log);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  /// Adds a fontconfig configuration file (the game's own family mapping) to this instance's
  /// configuration. False when it fails.
  bool loadConfig(const std::string& path);
  /// The font file used for a family.
  std::string fileFor(const std::string& family);
  /// The pixel size a family is really opened at for a size the game asks for.
  int pixelSize(const std::string& family, int size);
  /// The font at a pixel size, or nothing when no font file at all can be opened.
  TTF_Font* get(const std::string& family, int size);

 private:
  const Match& matchFor(const std::string& family);

  struct ConfigDeleter {
    void operator()(FcConfig* c) const;
  };

  Log& m_log;
  /// Made by the first loadConfig; until then the system's configuration is used as it stands.
  std::unique_ptr<FcConfig, ConfigDeleter> m_config;
  std::map<std::string, Match> m_matches;
  std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
};

}  // namespace platform
