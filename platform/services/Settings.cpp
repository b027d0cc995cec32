/*
 * Resolves text settings from three layers, with the defaults and the file's values in separate
 * maps. The layers meet only when get is called, so define and loadFile may run in either order.
 * The environment is read afresh on each get, and nothing is cached.
 */
#include "platform/services/Settings.hpp"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "platform/Log.hpp"

namespace platform {

void Settings::define(const std::string& key, std::string defaultValue) {
  m_defaults[key] = std::move(defaultValue);
}

void Settings::loadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return;
  try {
    const nlohmann::json j = nlohmann::json::parse(in);
    if (!j.is_object()) throw std::runtime_error("not an object");
    // Filled apart and moved over only once every value has passed, so one bad entry leaves the
    // values of an earlier load untouched.
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : j.items()) {
      if (!value.is_string()) throw std::runtime_error("the value of \"" + key + "\" is not a text");
      values[key] = value.get<std::string>();
    }
    // Replaces the whole map: a key that only an earlier file held falls back to its default.
    m_file = std::move(values);
  } catch (const nlohmann::json::parse_error& e) {
    // Not the parser's message: it quotes the text it stopped at, and that may be a secret.
    m_log.line("[-] Settings: " + path + " is not JSON (stopped at byte " + std::to_string(e.byte) +
               "); it is ignored");
  } catch (const nlohmann::json::exception&) {
    // The parser's one other failure, a number out of range: its message quotes the number.
    m_log.line("[-] Settings: " + path + " holds a number out of range; it is ignored");
  } catch (const std::exception& e) {
    m_log.line("[-] Settings: " + path + " is not a JSON object of texts (" + e.what() + "); it is ignored");
  }
}

std::string Settings::get(const std::string& key) const {
  // A variable that is set but empty still wins, because only a null pointer falls through to the
  // file.
  if (const char* env = std::getenv(envName(key).c_str())) return env;
  if (auto it = m_file.find(key); it != m_file.end()) return it->second;
  if (auto it = m_defaults.find(key); it != m_defaults.end()) return it->second;
  return {};
}

std::string Settings::envName(const std::string& key) {
  std::string n = "BRUVELO_";
  // The unsigned char matters: isalnum and toupper are undefined for negative values.
  for (unsigned char c : key) n += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
  return n;
}

}  // namespace platform
