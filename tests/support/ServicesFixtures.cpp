/*
 * Gives tests scratch folders, scoped environment variables and small files on disk. The folder
 * and the variable are tied to the lifetime of an object, so a test cleans up even when it leaves
 * early. The WAV writer assembles its bytes in a string and passes them to the text writer, which
 * works in binary mode and so keeps them unchanged.
 */
#include "tests/support/ServicesFixtures.hpp"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace testing_rig {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  // The random number separates test programs running at once, and the counter separates folders
  // made within one program.
  m_path = fs::temp_directory_path() /
           ("bruvelo-services-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  fs::create_directories(m_path);
}

TempFolder::~TempFolder() {
  // The error_code forms are used throughout so that a failed file operation does not throw out of
  // the destructor.
  std::error_code ec;
  // A test may have taken the write bits away; give them back so that everything can go.
  for (auto it = fs::recursive_directory_iterator(m_path, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  // The recursive walk visits what is inside the folder but not the folder itself, so its own bits
  // are restored here.
  fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(m_path, ec);
}

std::string TempFolder::listing() const {
  // Directory order is unspecified; the set gives a sorted listing that tests can compare as one
  // string.
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(m_path, ec)) names.insert(entry.path().filename().string());
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : m_name(std::move(name)) {
  // The old value is copied into a string because the setenv below may invalidate getenv's
  // pointer. A variable that was not set leaves m_old empty, and the destructor then unsets it
  // rather than leaving it as an empty string.
  if (const char* old = std::getenv(m_name.c_str())) m_old = old;
  if (value)
    ::setenv(m_name.c_str(), value->c_str(), 1);
  else
    ::unsetenv(m_name.c_str());
}

ScopedEnv::~ScopedEnv() {
  if (m_old)
    ::setenv(m_name.c_str(), m_old->c_str(), 1);
  else
    ::unsetenv(m_name.c_str());
}

void writeText(const fs::path& path, const std::string& content) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  if (in) s << in.rdbuf();
  return s.str();
}

namespace {
// WAV numbers are little-endian whatever the host: 8000 is 0x1F40 and goes out as 40 1F.
void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

void writeWav(const fs::path& path, int ms) {
  constexpr std::uint32_t kRate = 8000;
  constexpr std::uint16_t kBytesPerFrame = 2;  // 16-bit mono
  // For 100 ms this is 100 * 8 * 2 = 1600 bytes of samples; ms must not be negative, as it is cast
  // to unsigned.
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(ms) * (kRate / 1000) * kBytesPerFrame;
  std::string wav = "RIFF";
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
  // chunk's header, 36 in all, plus the samples. For 100 ms that is 1636.
  put32(wav, 36 + dataBytes);
  wav += "WAVEfmt ";
  put32(wav, 16);
  put16(wav, 1);  // PCM
  put16(wav, 1);  // mono
  put32(wav, kRate);
  put32(wav, kRate * kBytesPerFrame);
  put16(wav, kBytesPerFrame);
  put16(wav, 16);
  wav += "data";
  put32(wav, dataBytes);
  wav.append(dataBytes, '\0');
  writeText(path, wav);
}

}  // namespace testing_rig
