/*
 * Turns the argument list into Options, or into a single error text. The loop splits
 * "--name=value", matches the name against a chain of branches, and lets a branch that needs a
 * value fetch it through one local helper, from behind the '=' or from the next argument. The
 * first fault ends the parse with the options only partly filled, so callers look at the error
 * first. Rules that link two options wait until the whole list is read.
 */
#include "app/CommandLine.hpp"

#include <charconv>
#include <optional>

namespace app {

namespace {

// True only when digits fill the whole string: from_chars skips no spaces and takes no sign for an
// unsigned type, a number too big for 64 bits sets ec, and "60x" stops at the x, short of end.
bool toNumber(const std::string& s, std::uint64_t& out) {
  if (s.empty()) return false;
  const auto* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // "--frames=60" and "--frames 60" mean the same.
    std::string a = args[i];
    std::optional<std::string> attached;
    if (const auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      attached = a.substr(eq + 1);
      a.resize(eq);
    }
    // Resetting attached marks the value as used, which the check at the end of the loop body
    // relies on. A separate value is taken as it stands, dashes included, and ++i keeps it from
    // being read as an option.
    auto value = [&](std::string& out) {
      if (attached) {
        out = *attached;
        attached.reset();
        return true;
      }
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--frames" || a == "--seed") {
      if (!value(v)) return r;
      std::uint64_t n = 0;
      if (!toNumber(v, n)) {
        r.error = a + " takes a whole number, not \"" + v + "\"";
        return r;
      }
      (a == "--frames" ? o.frames : o.seed) = n;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return r;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return r;
    } else if (a == "--log") {
      if (!value(o.logFile)) return r;
    } else if (a == "--screenshot") {
      if (!value(v)) return r;
      // The first colon splits, so "30:a:b.png" is frame 30 and file "a:b.png". "30:" is refused:
      // colon + 1 is 3, the size.
      const auto colon = v.find(':');
      Screenshot s;
      if (colon == std::string::npos || !toNumber(v.substr(0, colon), s.frame) || s.frame < 1 ||
          colon + 1 >= v.size()) {
        r.error = "--screenshot takes FRAME:FILE.png, not \"" + v + "\"";
        return r;
      }
      s.file = v.substr(colon + 1);
      o.screenshots.push_back(std::move(s));
    } else {
      r.error = "unknown option " + a;
      return r;
    }
    // Still set only when the branch took no value, as with "--headless=1".
    if (attached) {
      r.error = a + " takes no value";
      return r;
    }
  }
  // Checked after the loop so that the two options may come in either order.
  if (!o.screenshots.empty() && !o.headless) r.error = "--screenshot needs --headless";
  for (const Screenshot& s : o.screenshots)
    if (r.error.empty() && o.frames && s.frame > *o.frames)
      r.error = "--screenshot " + std::to_string(s.frame) + ":" + s.file +
                " comes after the last frame (--frames " + std::to_string(*o.frames) + ")";
  return r;
}

std::string usage() {
  return "Usage: bruvelo [OPTION]...\n"
         "Bruvelo, the demo edition of the minigames.\n"
         "\n"
         "  --fullscreen           start in fullscreen (F11 or Alt+Enter toggles it)\n"
         "  --data-dir DIR         keep options and records in DIR\n"
         "                         (default: $XDG_DATA_HOME/bruvelo)\n"
         "  --headless             run without a window or sound, on a virtual clock\n"
         "  --frames N             stop after N frames\n"
         "  --seed S               seed the random numbers\n"
         "  --input FILE           scripted touches, one per line:\n"
         "                           FRAME began|moved|ended|cancelled X Y [ID]\n"
         "                           FRAME tap X Y\n"
         "  --screenshot FRAME:FILE.png\n"
         "                         after FRAME, write the screen to FILE.png (with --headless;\n"
         "                         may be given several times)\n"
         "  --log FILE             also write the log to FILE\n"
         "  --version              print the version and exit\n"
         "  --help                 print this help and exit\n";
}

}  // namespace app
