// Time of the scheduler: the system clock's two readings (Scheduler::now and utc_now read it
// here, and only they do), saturating differences, days as floats.
#pragma once

#include <chrono>
#include <cstdint>
#include <limits>

#include "sorvik/data/filter.h"

namespace sorvik::scheduler_time {

// The system clock in whole Unix seconds.
inline std::int64_t unix_now() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The system clock as a UTC time to the nanosecond.
inline UtcTime utc_now() {
  return std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
}

// to - from, saturating at the limits of int64.
inline std::int64_t saturating_diff(std::int64_t to, std::int64_t from) {
  std::int64_t out;
  if (__builtin_sub_overflow(to, from, &out)) {
    return from < 0 ? std::numeric_limits<std::int64_t>::max()
                    : std::numeric_limits<std::int64_t>::min();
  }
  return out;
}

// Days (with a fraction) from `from` to `to`: the saturating difference as a float over 86400.
inline float elapsed_days(std::int64_t from, std::int64_t to) {
  return static_cast<float>(saturating_diff(to, from)) / 86400.0f;
}

}  // namespace sorvik::scheduler_time
