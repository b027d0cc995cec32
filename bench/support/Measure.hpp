#pragma once
// What the benchmarks read off the machine: a steady clock, percentiles, the process's memory and its
// processor time.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace bench_support {

using Clock = std::chrono::steady_clock;

inline double milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

/// The p-th percentile (0 to 100) of the samples, by the nearest rank; 0 when there are none.
double percentile(std::vector<double> samples, double p);

struct Memory {
  std::size_t heapInUse = 0;  ///< bytes the allocator has handed out and not had back (mallinfo2)
  std::size_t resident = 0;   ///< the process's resident set, after the allocator gave back what it could
};
Memory memoryNow();

/// Processor time of the whole process (every thread), user and system, in seconds.
double processorSeconds();

/// "within the bound" or "OVER the bound", for the printed figures.
std::string verdict(double ratio, double bound);

/// The program's exit status once it has run: 3 when a figure missed its bound, 0 otherwise. A smoke
/// run's figures come from too few frames to hold to a bound: it says so and gives 0.
int boundStatus(bool missed, bool smoke);

}  // namespace bench_support
