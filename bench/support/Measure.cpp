/*
 * Takes the benchmarks' readings from the process and turns their figures into a verdict and an
 * exit status.
 */
#include "bench/support/Measure.hpp"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace bench_support {

double percentile(std::vector<double> samples, double p) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  // With 10 samples, p = 95 gives rank 10, the largest; p = 0 gives rank 0, which the clamp raises
  // to 1.
  const double rank = std::ceil(p / 100.0 * static_cast<double>(samples.size()));
  const std::size_t i = static_cast<std::size_t>(std::clamp(rank, 1.0, static_cast<double>(samples.size())));
  return samples[i - 1];
}

Memory memoryNow() {
  Memory m;
  const struct mallinfo2 info = mallinfo2();
  // Large blocks that malloc maps on their own are counted apart from the arena, hence the sum.
  m.heapInUse = info.uordblks + info.hblkhd;
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, residentPages = 0;
  // Both fields count pages; if the read fails, resident stays 0.
  if (statm >> pages >> residentPages)
    m.resident = residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return m;
}

double processorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

std::string verdict(double ratio, double bound) {
  return ratio <= bound ? "within the bound" : "OVER the bound";
}

int boundStatus(bool missed, bool smoke) {
  if (smoke) {
    std::printf("smoke run: the bound is not enforced\n");
    return 0;
  }
  return missed ? 3 : 0;
}

}  // namespace bench_support
