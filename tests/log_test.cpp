// The log: texts from outside in printable form.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/Log.hpp"

TEST(Log, TextsFromOutsideStandInOneLineAndCanBeReadBack) {
  struct Case {
    const char* why;
    std::string text, shown;
  };
  // The GIF89a text is given with its length, 8: six letters, \x01 and \x00. Built from the
  // literal alone, the std::string would stop before the closing NUL, and that escape would go
  // untested.
  const Case kCases[] = {
      {"printable text stays as it is", "ok 200 {\"id\": 7}", "ok 200 {\"id\": 7}"},
      {"a line end cannot start a forged line", "x\n[+] fPuntuacion: OK", "x\\x0A[+] fPuntuacion: OK"},
      {"binary bytes of an image", std::string("GIF89a\x01\x00", 8), "GIF89a\\x01\\x00"},
      {"a backslash is escaped too, so the escapes cannot be faked", "a\\x41", "a\\x5Cx41"},
      {"bytes above 127 (UTF-8) are shown as bytes", "ñ", "\\xC3\\xB1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(platform::Log::printable(c.text), c.shown);
  }
}

TEST(Log, AProgramThatKeepsNoLinesStillWritesThemOut) {
  const std::string path = testing::TempDir() + "bruvelo-log-keeping.txt";
  platform::Log log;
  log.setEcho(false);
  log.setKeeping(false);
  ASSERT_TRUE(log.openFile(path));
  for (int i = 0; i < 1000; ++i) log.line("[+] a line of a long session");
  EXPECT_TRUE(log.lines().empty()) << "nothing piles up in memory";
  // The file is read while `log` is still open, so the count reaches 1000 only if the lines have
  // already left the log, without waiting for its destructor.
  std::ifstream in(path);
  int count = 0;
  // Adds the comparison's result as 0 or 1, so a line cut short or joined to another is not
  // counted.
  for (std::string l; std::getline(in, l);) count += l == "[+] a line of a long session";
  EXPECT_EQ(count, 1000);
  std::remove(path.c_str());
}
