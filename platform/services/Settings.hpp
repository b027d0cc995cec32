#pragma once
// The game's settings: keys with the game's values as defaults, overridden by the settings file in the
// documents folder and, above that, by the environment.

#include <map>
#include <string>

namespace platform {

class Log;

/// A value is looked up in this order: the environment variable `envName(key)`, the settings file, the
/// default given to `define`. Values are never logged.
class Settings {
 public:
  explicit Settings(Log& log) : m_log(log) {}

  void define(const std::string& key, std::string defaultValue);
  /// Reads a settings file: a JSON object whose values are texts. A malformed file is logged and
  /// ignored; a missing one is no error.
  void loadFile(const std::string& path);
  /// The value of a key; empty for a key nobody defined or set.
  std::string get(const std::string& key) const;

  /// "BRUVELO_" and the key in capitals, other characters as "_" ("_URL_FULL" -> "BRUVELO__URL_FULL").
  static std::string envName(const std::string& key);

 private:
  Log& m_log;
  std::map<std::string, std::string> m_defaults;
  std::map<std::string, std::string> m_file;
};

}  // namespace platform
