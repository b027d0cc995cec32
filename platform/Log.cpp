/*
 * Sends each log line to as many as three places: the in-memory list, standard output and an open
 * file. The last two are flushed at once, so the final lines survive an abrupt exit.
 */
#include "platform/Log.hpp"

#include <cstdio>

namespace platform {

bool Log::openFile(const std::string& path) {
  m_file.open(path, std::ios::out | std::ios::trunc);
  return m_file.is_open();
}

void Log::line(std::string_view text) {
  if (m_keep) m_lines.emplace_back(text);
  if (m_echo) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  if (m_file.is_open()) {
    m_file << text << '\n';
    m_file.flush();
  }
}

std::string Log::printable(std::string_view text) {
  std::string s;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      s += static_cast<char>(c);
    } else {
      char hex[5];
      // A newline becomes \x0A: four characters plus the terminator fill hex exactly.
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      s += hex;
    }
  }
  return s;
}

void Log::once(const std::string& key, std::string_view text) {
  if (m_onceKeys.insert(key).second) line(text);
}

}  // namespace platform
