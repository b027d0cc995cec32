#pragma once
// Text files in the game's documents folder.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Log;

/// The operating system calls that reads and writes go through, each answering as the call it stands
/// for does (-1 and errno on failure). The real ones unless a test puts in others, to fail one step
/// of a write or of a read and see what survives.
struct FileCalls {
  std::function<int(char* pattern)> makeTemp;  ///< mkstemp
  std::function<long(int fd, const char* data, std::size_t size)> write;
  std::function<int(int fd)> flush;  ///< fsync
  std::function<int(int fd)> close;
  std::function<int(const char* from, const char* to)> rename;
  std::function<int(const char* path)> openRead;  ///< open for reading
  std::function<long(int fd, char* data, std::size_t size)> read;

  static FileCalls system();
};

/// The documents folder: $XDG_DATA_HOME/bruvelo (by default ~/.local/share/bruvelo), or the folder
/// given with --data-dir; made when missing. Only plain names inside it are accepted: a name with a
/// separator, "..", a NUL or nothing at all is refused with a log line. Writes go to a temporary file
/// that is renamed over the old one, so a record is never half written; a read that fails part way
/// gives nothing, never the part it got.
class Files {
 public:
  Files(Log& log, std::string folder);

  /// The folder the game uses when none is given.
  static std::string defaultFolder();

  const std::string& folder() const { return m_folder; }
  static bool isPlainName(std::string_view name);

  /// The whole file, or nothing when it is missing, unreadable or the name is refused. A file that
  /// `exists` but reads as nothing is unreadable (and logged).
  std::optional<std::string> read(std::string_view name);
  /// False (and a log line) when the file could not be written whole; the old file is then intact.
  bool write(std::string_view name, std::string_view content);
  bool exists(std::string_view name);

  void setCalls(FileCalls calls) { m_calls = std::move(calls); }

 private:
  bool accept(std::string_view name);
  bool ensureFolder();

  Log& m_log;
  std::string m_folder;
  FileCalls m_calls = FileCalls::system();
};

}  // namespace platform
