#pragma once
// The documents folder's system calls with chosen steps made to fail: the real calls otherwise, so a
// test sees what survives a write that fails at its temporary file, part way through, at the flush,
// the close or the rename, and a read that fails at the open or part way through.

#include <cerrno>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/files/Files.hpp"

namespace file_faults {

enum class Step { OpenRead, Read, MakeTemp, Write, Flush, Close, Rename };
const char* stepName(Step step);

class FileFaults {
 public:
  FileFaults();

  /// From now on `step` fails with `error` for the file `name` (any file when empty). A read or a
  /// write first lets `after` bytes through, so it fails part way.
  void fail(Step step, std::string name = "", std::size_t after = 0, int error = EIO);
  /// Every step works again.
  void heal();
  /// How many times a step was made to fail.
  int hits(Step step) const;

  /// The calls to hand to Files::setCalls; they keep working after this object has gone.
  platform::FileCalls calls() const;

 private:
  struct State;
  std::shared_ptr<State> m_state;
};

}  // namespace file_faults
