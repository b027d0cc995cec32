/*
 * Reads and writes small whole files inside one folder, with each read and write step going
 * through replaceable system calls. Each public operation first checks the name and then joins it
 * to the folder. A read gathers the file until its end and gives up everything on an error. A
 * write fills a temporary file, flushes it, closes it and only then renames it over the target, so
 * each failure before the rename leaves the old file untouched.
 */
#include "platform/files/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Log.hpp"

namespace platform {

namespace fs = std::filesystem;

FileCalls FileCalls::system() {
  FileCalls c;
  // mkstemp writes the name it picked back into pattern, so the buffer must be writable and end in
  // six X characters.
  c.makeTemp = [](char* pattern) { return ::mkstemp(pattern); };
  c.write = [](int fd, const char* data, std::size_t size) {
    return static_cast<long>(::write(fd, data, size));
  };
  c.flush = [](int fd) { return ::fsync(fd); };
  c.close = [](int fd) { return ::close(fd); };
  c.rename = [](const char* from, const char* to) { return ::rename(from, to); };
  c.openRead = [](const char* path) { return ::open(path, O_RDONLY | O_CLOEXEC); };
  c.read = [](int fd, char* data, std::size_t size) { return static_cast<long>(::read(fd, data, size)); };
  return c;
}

Files::Files(Log& log, std::string folder) : m_log(log), m_folder(std::move(folder)) {
  ensureFolder();
}

std::string Files::defaultFolder() {
  // An XDG_DATA_HOME that is unset, empty or relative is passed over, so "data" falls through to
  // HOME while "/srv/data" is used.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    return (fs::path(xdg) / "bruvelo").string();
  const char* home = std::getenv("HOME");
  return (fs::path(home && *home ? home : ".") / ".local" / "share" / "bruvelo").string();
}

bool Files::isPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find('\0') != std::string_view::npos) return false;
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
  // Two dots in a row are refused anywhere in the name, so "a..b" fails while "a.b" passes.
  return name.find("..") == std::string_view::npos;
}

bool Files::accept(std::string_view name) {
  if (isPlainName(name)) return true;
  std::string shown;
  // A NUL in the name becomes a question mark, so the log line shows the name to its end.
  for (char c : name) shown += (c == '\0') ? '?' : c;
  m_log.line("[-] Files: refused the name \"" + shown + "\" (only plain names inside the documents folder)");
  return false;
}

bool Files::ensureFolder() {
  std::error_code ec;
  if (fs::is_directory(m_folder, ec)) return true;
  fs::create_directories(m_folder, ec);
  if (ec) {
    m_log.once("files-folder",
               "[-] Files: cannot make the documents folder " + m_folder + ": " + ec.message());
    return false;
  }
  return true;
}

std::optional<std::string> Files::read(std::string_view name) {
  if (!accept(name)) return std::nullopt;
  const fs::path p = fs::path(m_folder) / std::string(name);
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return std::nullopt;  // a folder opens, and reads as an empty record
  auto fail = [&](int error) -> std::optional<std::string> {
    m_log.line("[-] Files: cannot read " + std::string(name) + " (" + std::strerror(error) + ")");
    return std::nullopt;
  };
  const int fd = m_calls.openRead(p.c_str());
  if (fd < 0) return fail(errno);
  // Read to the end: a read that fails part way is no record, not the part of one it got.
  std::string content;
  char buffer[4096];
  for (;;) {
    const long n = m_calls.read(fd, buffer, sizeof buffer);
    // A signal can interrupt the call before any data arrives; nothing was lost, so the same read
    // is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Closing may overwrite errno, so the cause is kept first.
      const int error = errno;
      m_calls.close(fd);
      return fail(error);
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  m_calls.close(fd);
  return content;
}

bool Files::exists(std::string_view name) {
  if (!accept(name)) return false;
  std::error_code ec;
  return fs::is_regular_file(fs::path(m_folder) / std::string(name), ec);
}

bool Files::write(std::string_view name, std::string_view content) {
  if (!accept(name) || !ensureFolder()) return false;
  const std::string target = (fs::path(m_folder) / std::string(name)).string();
  // The temporary file sits beside the target because rename cannot cross file systems.
  std::string temp = (fs::path(m_folder) / ("." + std::string(name) + ".XXXXXX")).string();
  // The reason is taken before the clean-up calls, which may change errno.
  auto fail = [&](const char* what, int error) {
    m_log.line("[-] Files: cannot write " + std::string(name) + " (" + what + ": " + std::strerror(error) +
               ")");
    return false;
  };
  const int fd = m_calls.makeTemp(temp.data());
  if (fd < 0) return fail("temporary file", errno);
  // For failures while the descriptor is still open. The later steps clean up by themselves, since
  // close must not be called twice on one descriptor.
  auto abandon = [&](const char* what, int error) {
    m_calls.close(fd);
    ::unlink(temp.c_str());
    return fail(what, error);
  };
  std::size_t done = 0;
  while (done < content.size()) {
    const long n = m_calls.write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return abandon("write", errno);
    // A write that takes no bytes sets no errno and would repeat forever, so it is reported as a
    // full disk.
    if (n == 0) return abandon("write", ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // empty or partial file.
  if (m_calls.flush(fd) != 0) return abandon("flush", errno);
  if (m_calls.close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return fail("flush", error);
  }
  ::chmod(temp.c_str(), 0644);
  if (m_calls.rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return fail("rename", error);
  }
  return true;
}

}  // namespace platform
