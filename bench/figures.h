// What every benchmark program shares: clocks, percentiles, memory, and the lines that
// scripts/bench reads.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace kv::bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor time that all of this process's threads have spent, a graphics driver's too.
inline double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double Mean(const std::vector<double>& samples) {
  double sum = 0;
  for (const double sample : samples) sum += sample;
  return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

// The nearest-rank percentile, of a copy.
inline double Percentile(std::vector<double> samples, double percent) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * samples.size()));
  return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

inline double Largest(const std::vector<double>& samples) {
  return samples.empty() ? 0 : *std::ranges::max_element(samples);
}

// The most memory that this process has held at once, in megabytes.
inline double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// What it holds now, in megabytes.
inline double ResidentMegabytes() {
  std::ifstream status("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  status >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Seconds since scripts/bench started this program, which it notes in KICKVALE_BENCH_STARTED
// as Unix seconds with a fraction.
inline double SecondsSinceSpawn() {
  const char* started = std::getenv("KICKVALE_BENCH_STARTED");
  if (!started) return -1;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count() - std::strtod(started, nullptr);
}

// One figure for scripts/bench: "figure NAME VALUE".
inline void Report(std::string_view name, double value) {
  std::printf("figure %.*s %.6g\n", static_cast<int>(name.size()), name.data(), value);
  std::fflush(stdout);
}

}  // namespace kv::bench
