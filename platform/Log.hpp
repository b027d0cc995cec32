#pragma once
// The console log. The game's lines go out exactly as given; the platform's own lines use the same
// "[+]" / "[-]" style. Tests read the captured lines back.

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log {
 public:
  /// Where lines go besides the captured list: standard output by default.
  void setEcho(bool toStdout) { m_echo = toStdout; }
  /// Whether lines are captured for reading back (tests do); the program keeps none, so a long
  /// session's log does not grow in memory.
  void setKeeping(bool keep) { m_keep = keep; }
  /// Also appends every line to this file (the runner's --log). False when it cannot be opened.
  bool openFile(const std::string& path);

  void line(std::string_view text);
  /// Logs a line only the first time this key is seen (a missing file, asked for every frame).
  void once(const std::string& key, std::string_view text);

  const std::vector<std::string>& lines() const { return m_lines; }

  /// A text from outside (a network answer) as it may stand in a line: printable bytes kept, the
  /// others and the backslash as \xNN, so it can never forge a line.
  static std::string printable(std::string_view text);
  void clear() { m_lines.clear(); }

 private:
  bool m_echo = true;
  bool m_keep = true;
  std::ofstream m_file;
  std::vector<std::string> m_lines;
  std::set<std::string> m_onceKeys;
};

}  // namespace platform
