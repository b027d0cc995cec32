#pragma once

#include <string>
#include <vector>

namespace platform {

class Log;

/// Opens web addresses with the desktop's opener. Only http and https addresses are opened, passed as
/// one argument and never through a shell. Headless, addresses are only recorded.
class Browser {
 public:
  Browser(Log& log, bool headless) : m_log(log), m_headless(headless) {}

  /// False when the address is refused or the opener fails.
  bool openURL(const std::string& url);
  /// Every address that was opened (or, headless, would have been).
  const std::vector<std::string>& opened() const { return m_opened; }

  /// An http or https address with a host and no blanks or control characters.
  static bool isWebAddress(const std::string& url);

 private:
  Log& m_log;
  bool m_headless;
  std::vector<std::string> m_opened;
};

}  // namespace platform
