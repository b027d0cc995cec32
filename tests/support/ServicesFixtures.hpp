#pragma once
// Small helpers for the tests of the engine's services: a temporary folder that goes away with the
// test, an environment variable set for the length of a test, and test files written by hand.

#include <filesystem>
#include <optional>
#include <string>

namespace testing_rig {

/// A fresh, empty folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return m_path; }
  /// `name` inside the folder, as a string.
  std::string operator/(const std::string& name) const { return (m_path / name).string(); }
  /// Every name in the folder, sorted, hidden ones included.
  std::string listing() const;

 private:
  std::filesystem::path m_path;
};

/// Sets (or, with nothing, unsets) an environment variable and puts the old value back when it goes.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string m_name;
  std::optional<std::string> m_old;
};

/// Writes `content` to `path`, making the folders on the way.
void writeText(const std::filesystem::path& path, const std::string& content);
/// The whole file; empty when it cannot be read.
std::string readText(const std::filesystem::path& path);

/// A silent 16-bit mono PCM WAV file of exactly `ms` milliseconds at 8000 frames a second (ms is
/// rounded down to whole frames; 8 frames make a millisecond).
void writeWav(const std::filesystem::path& path, int ms);

}  // namespace testing_rig
