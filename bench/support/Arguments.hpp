#pragma once
// A benchmark's command line: "--name value" pairs, and flags (a name followed by another name or by
// nothing), of which every program takes "--smoke".

#include <map>
#include <set>
#include <string>

namespace bench_support {

class Arguments {
 public:
  Arguments(int argc, char** argv);
  /// The value given to `name` as a number, or `fallback`.
  double number(const std::string& name, double fallback) const;
  /// The value given to `name`, or `fallback`.
  std::string text(const std::string& name, const std::string& fallback = "") const;
  /// Whether the flag `name` was given.
  bool flag(const std::string& name) const { return m_flags.count(name) > 0; }
  /// "--smoke": a short run that shows the program still runs, with its figures printed and its bound
  /// not enforced.
  bool smoke() const { return flag("--smoke"); }

 private:
  std::map<std::string, std::string> m_values;
  std::set<std::string> m_flags;
};

}  // namespace bench_support
