#pragma once
// A benchmark's command line: "--name value" pairs.

#include <map>
#include <string>

namespace bench_support {

class Arguments {
 public:
  Arguments(int argc, char** argv);
  /// The value given to `name` as a number, or `fallback`.
  double number(const std::string& name, double fallback) const;
  /// The value given to `name`, or `fallback`.
  std::string text(const std::string& name, const std::string& fallback = "") const;

 private:
  std::map<std::string, std::string> m_values;
};

}  // namespace bench_support
