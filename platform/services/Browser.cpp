#include "platform/services/Browser.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/Log.hpp"

namespace platform {

bool Browser::isWebAddress(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::size_t rest = 0;
  if (lower.rfind("https://", 0) == 0)
    rest = 8;
  else if (lower.rfind("http://", 0) == 0)
    rest = 7;
  else
    return false;
  // The host sits between the scheme (and any "user@") and the port, path, query or fragment.
  const std::string authority = url.substr(rest, url.find_first_of("/?#", rest) - rest);
  const std::string hostAndPort = authority.substr(authority.rfind('@') + 1);
  if (hostAndPort.empty() || hostAndPort[0] == ':') return false;  // no host
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

bool Browser::openURL(const std::string& url) {
  if (!isWebAddress(url)) {
    std::string shown;  // printable, so an address cannot forge log lines
    for (unsigned char c : url) shown += (c < ' ' || c == 0x7F) ? '?' : static_cast<char>(c);
    m_log.line("[-] Browser: refused to open \"" + shown + "\" (only http and https addresses)");
    return false;
  }
  m_opened.push_back(url);
  if (m_headless) return true;
  if (SDL_OpenURL(url.c_str()) != 0) {
    m_log.line("[-] Browser: cannot open " + url + " (" + SDL_GetError() + ")");
    return false;
  }
  return true;
}

}  // namespace platform
