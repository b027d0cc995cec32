#pragma once
// Text files in the game's documents folder.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Log;

/// The documents folder: $XDG_DATA_HOME/bruvelo (by default ~/.local/share/bruvelo), or the folder
/// given with --data-dir; made when missing. Only plain names inside it are accepted: a name with a
/// separator, "..", a NUL or nothing at all is refused with a log line. Writes go to a temporary file
/// that is renamed over the old one, so a record is never half written.
class Files {
 public:
  Files(Log& log, std::string folder);

  /// The folder the game uses when none is given.
  static std::string defaultFolder();

  const std::string& folder() const { return m_folder; }
  static bool isPlainName(std::string_view name);

  /// The whole file, or nothing when it is missing, unreadable or the name is refused.
  std::optional<std::string> read(std::string_view name);
  /// False (and a log line) when the file could not be written whole; the old file is then intact.
  bool write(std::string_view name, std::string_view content);
  bool exists(std::string_view name);

 private:
  bool accept(std::string_view name);
  bool ensureFolder();

  Log& m_log;
  std::string m_folder;
};

}  // namespace platform
