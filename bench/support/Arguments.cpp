/*
 * Reads name and value pairs into a map once, in the constructor, and answers lookups from it,
 * with the caller's fallback for an absent name.
 */
#include "bench/support/Arguments.hpp"

#include <cstdlib>

namespace bench_support {

Arguments::Arguments(int argc, char** argv) {
  // A last name without a value is dropped, and a repeated name keeps its last value.
  for (int i = 1; i + 1 < argc; i += 2) m_values[argv[i]] = argv[i + 1];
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
