#pragma once
// Figures for benchmarks that time frames one by one.
#include <algorithm>
#include <vector>

#include <sys/resource.h>

namespace sw::bench {

// CPU time of every thread of the process: with a software rasteriser drawing on several threads
// this is the real cost of a frame, and it is steadier than wall time on a busy machine.
inline double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The value `fraction` of the way up the sorted values (0.95: the 95th percentile).
inline double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

} // namespace sw::bench
