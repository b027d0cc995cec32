// The documents folder: where it is, plain names only, whole reads, and writes that never leave a
// record half written.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/Log.hpp"
#include "platform/files/Files.hpp"
#include "tests/support/FileFaults.hpp"
#include "tests/support/ServicesFixtures.hpp"

namespace {

using namespace platform;
using file_faults::FileFaults;
using file_faults::Step;
using testing_rig::ScopedEnv;
using testing_rig::TempFolder;
namespace fs = std::filesystem;

// Turns off the echo so that failures provoked on purpose do not clutter the test output; the
// lines are still collected, and the tests count them through lines().
Log quietLog() {
  Log log;
  log.setEcho(false);
  return log;
}

TEST(Files, TheFolderIsMadeWhenMissing) {
  TempFolder tmp;
  Log log = quietLog();
  // Several levels are missing at once, so the constructor has to create the whole path and not
  // just its last part.
  const std::string folder = tmp / "deep/er/bruvelo";
  Files files(log, folder);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(files.write("save.txt", "1"));
  EXPECT_TRUE(log.lines().empty());

  fs::remove_all(folder);  // taken away while the game runs: the next write makes it again
  EXPECT_TRUE(files.write("save.txt", "2"));
  EXPECT_EQ(files.read("save.txt"), "2");
}

TEST(Files, AWriteIsReadBackWholeAndLeavesNoTemporaryFile) {
  struct Content {
    const char* why;
    std::string text;
  };
  // The order matters, as all records go into the same file: two bytes written after more than
  // 300000 show that nothing of the longer record survives. The explicit length of 5 keeps the
  // bytes after the NUL, which a bare literal would lose.
  const Content kContents[] = {
      {"an empty record is a record, not a missing file", ""},
      {"bytes after a NUL are kept", std::string("a\0b\nc", 5)},
      {"a large record is not cut at a buffer's size", std::string(300000, 'x') + "end"},
      {"a shorter record leaves no tail of the longer one", "ok"},
  };
  TempFolder tmp;
  Log log = quietLog();
  Files files(log, tmp.path().string());
  EXPECT_FALSE(files.exists("save.json"));
  // Nothing at all and an empty string are different answers: nullopt means there is no record,
  // while the first case below must read back as "".
  EXPECT_EQ(files.read("save.json"), std::nullopt);
  for (const auto& c : kContents) {  // one after another over the same file
    SCOPED_TRACE(c.why);
    ASSERT_TRUE(files.write("save.json", c.text));
    EXPECT_TRUE(files.exists("save.json"));
    EXPECT_EQ(files.read("save.json"), c.text);
    EXPECT_EQ(tmp.listing(), "save.json");
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST(Files, AFailedWriteKeepsTheOldRecord) {
  struct Failure {
    const char* why;
    bool (*arrange)(const fs::path& folder);  // false: this machine cannot make the failure happen
  };
  const Failure kFailures[] = {
      {"a read-only folder (a temporary file cannot be made)",
       [](const fs::path& folder) {
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         // Permission bits do not bind root, so the folder may still be writable after the change.
         // The case is then skipped, since the write would succeed.
         return ::access(folder.c_str(), W_OK) != 0;  // root writes anyway
       }},
      {"the record is a folder (the rename fails)",
       [](const fs::path& folder) {
         fs::remove(folder / "save.json");
         // A folder with something in it now stands where the record was, and a file cannot be
         // renamed over a folder. The file inside proves that the failed write did not clear it
         // away.
         testing_rig::writeText(folder / "save.json" / "inside", "old");
         return true;
       }},
  };
  for (const auto& c : kFailures) {
    SCOPED_TRACE(c.why);
    TempFolder tmp;
    Log log = quietLog();
    Files files(log, tmp.path().string());
    ASSERT_TRUE(files.write("save.json", "old"));
    const std::string before = tmp.listing();
    if (!c.arrange(tmp.path())) continue;
    // Empties the log after the setup, so that the single line expected below can come only from
    // the failed write.
    log.clear();
    EXPECT_FALSE(files.write("save.json", "new"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(tmp.listing(), before) << "no temporary file is left behind";
    const bool folder = fs::is_directory(tmp.path() / "save.json");
    EXPECT_EQ(testing_rig::readText(folder ? tmp.path() / "save.json" / "inside" : tmp.path() / "save.json"),
              "old");
    EXPECT_EQ(files.read("save.json"), folder ? std::nullopt : std::optional<std::string>("old"))
        << "a folder is not a record, not even an empty one";
    EXPECT_EQ(files.exists("save.json"), !folder);
  }
}

TEST(Files, AWriteCutShortByTheDiskKeepsTheOldRecord) {
  TempFolder tmp;
  Log log = quietLog();
  Files files(log, tmp.path().string());
  ASSERT_TRUE(files.write("save.json", "old"));
  {
    // A file size limit makes write() fail part way, as a full disk would.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the write
    // returns an error instead, which is the path under test.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, which is what allows the old
    // value to be put back without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = files.write("save.json", std::string(100000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the handler belong to the whole process, so both are restored before the
    // result is checked and before anything else writes a file.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
  }
  EXPECT_EQ(files.read("save.json"), "old");
  EXPECT_EQ(tmp.listing(), "save.json");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("save.json"), std::string::npos);
}

TEST(Files, AWriteThatFailsAtAnyStepKeepsTheOldRecordAndLeavesNoTemporaryFile) {
  struct Failure {
    const char* why;
    Step step;
    std::size_t after;  ///< bytes that go through first
    int error;
  };
  // The cases cover the steps of a write in order, up to the rename. The old record can survive
  // all of them only if it is replaced by that last step. In the ENOSPC case 5 of the 23 bytes go
  // through first, so a partly filled temporary file has to be cleaned up as well.
  const Failure kFailures[] = {
      {"no temporary file can be made (a read-only folder)", Step::MakeTemp, 0, EROFS},
      {"the first write fails", Step::Write, 0, EIO},
      {"the disk fills part way through the record", Step::Write, 5, ENOSPC},
      {"the flush fails", Step::Flush, 0, EIO},
      {"the close reports a late error", Step::Close, 0, EIO},
      {"the rename fails", Step::Rename, 0, EACCES},
  };
  for (const auto& c : kFailures) {
    SCOPED_TRACE(c.why);
    TempFolder tmp;
    Log log = quietLog();
    Files files(log, tmp.path().string());
    ASSERT_TRUE(files.write("save.json", "old"));
    FileFaults faults;
    faults.fail(c.step, "save.json", c.after, c.error);
    // The faults are installed after the first record was written with the ordinary calls, so
    // "old" is really on disk when the failing write begins.
    files.setCalls(faults.calls());
    EXPECT_FALSE(files.write("save.json", "a new and longer record"));
    // One hit proves that the chosen step was reached, so the failure is the intended one, and
    // that it was not tried again.
    EXPECT_EQ(faults.hits(c.step), 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("save.json"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(files.read("save.json"), "old");
    EXPECT_EQ(tmp.listing(), "save.json") << "no temporary file is left behind";
    EXPECT_TRUE(files.write("other.json", "x")) << "only the chosen file fails";
    // The same Files object goes on working once the fault is gone; a failed write leaves no state
    // behind that would block the next one.
    faults.heal();
    EXPECT_TRUE(files.write("save.json", "new"));
    EXPECT_EQ(files.read("save.json"), "new");
  }
}

TEST(Files, AReadThatFailsGivesNothingNeverThePartItGot) {
  struct Failure {
    const char* why;
    Step step;
    std::size_t after;
  };
  const Failure kFailures[] = {
      {"the file cannot be opened", Step::OpenRead, 0},
      {"the first read fails", Step::Read, 0},
      {"a read fails part way through", Step::Read, 5000},
  };
  // The closing slash marks the end of the 10001 bytes, so a record that lost its tail differs
  // visibly from a whole one. The failure after 5000 bytes leaves a partial result that must be
  // dropped.
  const std::string record = std::string(10000, 'r') + "/";
  for (const auto& c : kFailures) {
    SCOPED_TRACE(c.why);
    TempFolder tmp;
    Log log = quietLog();
    Files files(log, tmp.path().string());
    testing_rig::writeText(tmp.path() / "save.json", record);
    FileFaults faults;
    faults.fail(c.step, "save.json", c.after);
    files.setCalls(faults.calls());
    EXPECT_EQ(files.read("save.json"), std::nullopt);
    EXPECT_EQ(faults.hits(c.step), 1);
    // The caller can tell the two situations apart: a missing record may be started afresh, but
    // one that exists and cannot be read should not be taken for absent.
    EXPECT_TRUE(files.exists("save.json")) << "unreadable is not missing";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("cannot read save.json"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(testing_rig::readText(tmp.path() / "save.json"), record);
    faults.heal();
    EXPECT_EQ(files.read("save.json"), record) << "a file larger than one read comes back whole";
  }
}

TEST(Files, AFolderThatCannotBeMadeFailsQuietlyForTheGame) {
  TempFolder tmp;
  testing_rig::writeText(tmp.path() / "plain-file", "x");
  Log log = quietLog();
  // Construction itself reports nothing through an exception; the trouble shows up as false or
  // nullopt from the calls that follow, and in the log.
  Files files(log, tmp / "plain-file/bruvelo");  // under a regular file: never a folder
  EXPECT_FALSE(files.write("save.json", "new"));
  EXPECT_EQ(files.read("save.json"), std::nullopt);
  EXPECT_FALSE(files.exists("save.json"));
  EXPECT_FALSE(log.lines().empty());
  EXPECT_EQ(testing_rig::readText(tmp.path() / "plain-file"), "x");
}

TEST(Files, OnlyPlainNamesAreAccepted) {
  struct Name {
    const char* why;
    std::string name;
  };
  // The subfolder and the files outside exist before the calls, so these names would lead
  // somewhere real if they were passed on to the system. The length of 14 keeps the NUL and the
  // ".bak" after it: 9 + 1 + 4.
  const Name kRefused[] = {
      {"an empty name would be the folder itself", ""},
      {"a separator reaches into a subfolder", "sub/save.json"},
      {"an absolute path leaves the folder", "/tmp/save.json"},
      {"a parent reference leaves the folder", "../outside.txt"},
      {"the parent itself", ".."},
      {"the folder itself", "."},
      {"a backslash is a separator elsewhere", "sub\\save.json"},
      {"a NUL would cut the name short", std::string("save.json\0.bak", 14)},
  };
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.why);
    TempFolder tmp;
    testing_rig::writeText(tmp.path() / "outside.txt", "outside");
    testing_rig::writeText(tmp.path() / "save.json", "inside");
    fs::create_directories(tmp.path() / "docs" / "sub");
    Log log = quietLog();
    Files files(log, tmp / "docs");
    EXPECT_FALSE(Files::isPlainName(c.name));
    EXPECT_FALSE(files.write(c.name, "written"));
    EXPECT_EQ(files.read(c.name), std::nullopt);
    EXPECT_FALSE(files.exists(c.name));
    // One line each for write, read and exists; the static isPlainName answers without logging.
    EXPECT_EQ(log.lines().size(), 3u) << "each refused call is logged";
    EXPECT_EQ(testing_rig::readText(tmp.path() / "outside.txt"), "outside");
    EXPECT_EQ(testing_rig::readText(tmp.path() / "save.json"), "inside");
    EXPECT_TRUE(fs::is_empty(tmp.path() / "docs" / "sub"));
    EXPECT_EQ(tmp.listing(), "docs outside.txt save.json");
  }
  // A leading dot is fine: it is "." and ".." as whole names that are refused, not dots within a
  // name.
  for (const char* plain : {"save.json", ".hidden", "a-b_c.1"})
    EXPECT_TRUE(Files::isPlainName(plain)) << plain;
}

TEST(Files, TheDefaultFolderFollowsXdgDataHomeElseHome) {
  struct Env {
    const char* why;
    std::optional<std::string> xdg;
    std::string folder;
  };
  const Env kEnvs[] = {
      {"an absolute XDG_DATA_HOME is used", "/data/xdg", "/data/xdg/bruvelo"},
      {"a relative XDG_DATA_HOME is ignored", "rel/xdg", "/home/player/.local/share/bruvelo"},
      {"an empty XDG_DATA_HOME is ignored", "", "/home/player/.local/share/bruvelo"},
      {"no XDG_DATA_HOME falls back to HOME", std::nullopt, "/home/player/.local/share/bruvelo"},
  };
  ScopedEnv home("HOME", "/home/player");
  for (const auto& c : kEnvs) {
    SCOPED_TRACE(c.why);
    // The variable is changed anew for each case, with nullopt standing for one that is not set at
    // all. The folder must therefore be worked out from the environment at the time of the call.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(Files::defaultFolder(), c.folder);
  }
}

}  // namespace
