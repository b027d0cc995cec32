/*
 * Sorts the command line once, in the constructor, into named values and bare flags, which the
 * lookups then read.
 */
#include "bench/support/Arguments.hpp"

#include <cstdlib>

namespace bench_support {

namespace {

bool isName(const std::string& word) {
  return word.rfind("--", 0) == 0;
}

}  // namespace

Arguments::Arguments(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    // Only two leading dashes mark a name, so in "--frames -5" the -5 is taken as the value.
    if (i + 1 < argc && !isName(argv[i + 1]))
      m_values[name] = argv[++i];
    else
      m_flags.insert(name);
  }
}

double Arguments::number(const std::string& name, double fallback) const {
  const auto it = m_values.find(name);
  return it == m_values.end() ? fallback : std::atof(it->second.c_str());
}

std::string Arguments::text(const std::string& name, const std::string& fallback) const {
  const auto it = m_values.find(name);
  return it == m_values.end() ? fallback : it->second;
}

}  // namespace bench_support
