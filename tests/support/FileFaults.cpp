/*
 * Wraps the real file calls so that chosen steps fail on demand. fail() adds a rule to the shared
 * State, and the lambdas made by calls() consult it at every call, so rules added or healed later
 * also affect calls already handed out. Descriptors carry no file name, so the two opening calls
 * note the name and a zero byte count under the new descriptor; write, read, flush and close look
 * them up there.
 */
#include "tests/support/FileFaults.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace file_faults {

const char* stepName(Step step) {
  switch (step) {
    case Step::OpenRead:
      return "open for reading";
    case Step::Read:
      return "read";
    case Step::MakeTemp:
      return "temporary file";
    case Step::Write:
      return "write";
    case Step::Flush:
      return "flush";
    case Step::Close:
      return "close";
    case Step::Rename:
      return "rename";
  }
  return "";
}

struct FileFaults::State {
  struct Fault {
    Step step;
    std::string name;
    std::size_t after;
    int error;
  };
  std::vector<Fault> faults;
  std::map<int, std::string> names;       ///< the file each open descriptor stands for
  std::map<int, std::size_t> transfered;  ///< bytes read or written through it so far
  std::map<Step, int> hits;
  platform::FileCalls real = platform::FileCalls::system();

  // The first matching rule wins, so a second rule for the same step and file has no effect until
  // heal() clears the first. An empty name in a rule matches every file.
  const Fault* find(Step step, const std::string& name) const {
    for (const Fault& f : faults)
      if (f.step == step && (f.name.empty() || f.name == name)) return &f;
    return nullptr;
  }
  /// Whether this step fails now; sets errno when it does.
  bool failsNow(Step step, const std::string& name) {
    const Fault* f = find(step, name);
    if (!f) return false;
    ++hits[step];
    errno = f->error;
    return true;
  }
  std::string nameOf(int fd) const {
    const auto it = names.find(fd);
    return it == names.end() ? std::string() : it->second;
  }
  /// A read or a write of `size` bytes: how many may go through before it fails (all of them when
  /// nothing is set to fail); nothing when it fails at once.
  std::optional<std::size_t> allowance(Step step, int fd, std::size_t size) {
    // With after = 10 and writes of 8 bytes, the first passes whole, the second is cut to 2 and
    // the third fails. The cut one is a short count, not an error, and adds nothing to hits; the
    // failure shows only when the caller goes on with the rest.
    const Fault* f = find(step, nameOf(fd));
    if (!f) return size;
    const std::size_t done = transfered[fd];
    if (done >= f->after) {
      ++hits[step];
      errno = f->error;
      return std::nullopt;
    }
    return std::min(size, f->after - done);
  }
};

namespace {

/// "n3.txt" from ".../.n3.txt.XXXXXX", the temporary file's pattern.
std::string nameOfTemp(const char* pattern) {
  // Takes off the leading dot and then the last suffix, which leaves the final file's name. One
  // rule for "n3.txt" can thus reach the temporary file's steps as well.
  std::string file = std::filesystem::path(pattern).filename().string();
  if (!file.empty() && file.front() == '.') file.erase(0, 1);
  const auto dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace

FileFaults::FileFaults() : m_state(std::make_shared<State>()) {}

void FileFaults::fail(Step step, std::string name, std::size_t after, int error) {
  m_state->faults.push_back(State::Fault{step, std::move(name), after, error});
}

void FileFaults::heal() {
  // Only the rules go: hits and the open descriptors' names and byte counts stay.
  m_state->faults.clear();
}

int FileFaults::hits(Step step) const {
  const auto it = m_state->hits.find(step);
  return it == m_state->hits.end() ? 0 : it->second;
}

platform::FileCalls FileFaults::calls() const {
  // Each lambda holds its own reference to the state, which keeps it alive for as long as the
  // calls are in use.
  const std::shared_ptr<State> s = m_state;
  platform::FileCalls c;
  c.makeTemp = [s](char* pattern) {
    const std::string name = nameOfTemp(pattern);
    if (s->failsNow(Step::MakeTemp, name)) return -1;
    const int fd = s->real.makeTemp(pattern);
    if (fd >= 0) {
      // The system reuses descriptor numbers, so the name and the count are set afresh at each
      // opening.
      s->names[fd] = name;
      s->transfered[fd] = 0;
    }
    return fd;
  };
  c.openRead = [s](const char* path) {
    const std::string name = std::filesystem::path(path).filename().string();
    if (s->failsNow(Step::OpenRead, name)) return -1;
    const int fd = s->real.openRead(path);
    if (fd >= 0) {
      s->names[fd] = name;
      s->transfered[fd] = 0;
    }
    return fd;
  };
  c.write = [s](int fd, const char* data, std::size_t size) -> long {
    const auto n = s->allowance(Step::Write, fd, size);
    if (!n) return -1;
    const long done = s->real.write(fd, data, *n);
    // Counts what really went through, which may be less than was allowed; an error's -1 must not
    // be added.
    if (done > 0) s->transfered[fd] += static_cast<std::size_t>(done);
    return done;
  };
  c.read = [s](int fd, char* data, std::size_t size) -> long {
    const auto n = s->allowance(Step::Read, fd, size);
    if (!n) return -1;
    const long done = s->real.read(fd, data, *n);
    if (done > 0) s->transfered[fd] += static_cast<std::size_t>(done);
    return done;
  };
  c.flush = [s](int fd) {
    if (s->failsNow(Step::Flush, s->nameOf(fd))) return -1;
    return s->real.flush(fd);
  };
  c.close = [s](int fd) {
    // The name is copied before its entry is erased, because the rule for Close is looked up only
    // after the real close.
    const std::string name = s->nameOf(fd);
    s->names.erase(fd);
    s->transfered.erase(fd);
    // The descriptor is closed all the same, as close() does even when it reports an error.
    const int r = s->real.close(fd);
    if (s->failsNow(Step::Close, name)) return -1;
    return r;
  };
  c.rename = [s](const char* from, const char* to) {
    // Matched by the destination, as the source still has its temporary name. A failed rename
    // never reaches the real call, so both files stay as they were.
    if (s->failsNow(Step::Rename, std::filesystem::path(to).filename().string())) return -1;
    return s->real.rename(from, to);
  };
  return c;
}

}  // namespace file_faults
