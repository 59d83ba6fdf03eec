/*
 * Creates scheduler options from the user's preferences and checks option values before use. The
 * checks run in a fixed order and stop at the first violation, so only one problem is reported at
 * a time. Building the options does not validate them; that is a separate call.
 */
#include "sorvik/scheduler_options.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace sorvik {
namespace {

// About 1.2e-7. Neighbouring floats near 5.0 lie about 4.8e-7 apart, so up there close_to amounts
// to exact equality.
constexpr float kEps = std::numeric_limits<float>::epsilon();

bool close_to(float a, float b) { return std::fabs(a - b) < kEps; }

// Shortest decimal digits that read back as the same float, without an exponent or a forced
// fraction part: 4.0 is "4", 0.5 is "0.5".
std::string shortest_decimal(float value) {
  if (std::isnan(value)) return "NaN";
  // Even the largest float has only 39 digits before the point, so the buffer suffices and ec is
  // not examined.
  char buf[128];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return std::string(buf, end);
}

}  // namespace

SchedulerOptions SchedulerOptions::from_preferences(const UserPreferences& prefs) {
  SchedulerOptions options;
  // Without a preference the default batch size stays. A stored 0 is copied as it is and rejected
  // only by validate.
  if (prefs.scheduler && prefs.scheduler->batch_size) {
    options.batch_size = *prefs.scheduler->batch_size;
  }
  return options;
}

Result<void> SchedulerOptions::validate_criteria() const {
  // The upper bound is exclusive: 0.0 passes, 4.0 does not.
  if (minimum_score < 0.0f || minimum_score >= 4.0f) {
    return fail("invalid minimum score: " + shortest_decimal(minimum_score));
  }
  if (minimum_fraction < 0.0f || minimum_fraction > 1.0f) {
    return fail("invalid minimum fraction: " + shortest_decimal(minimum_fraction));
  }
  if (minimum_average_trials < 1.0f) {
    return fail("invalid minimum average trials: " + shortest_decimal(minimum_average_trials));
  }
  return {};
}

Result<void> SchedulerOptions::validate() const {
  if (batch_size == 0) {
    return fail("invalid scheduler options: batch_size must be greater than 0");
  }
  if (relearn_fraction < 0.0f || relearn_fraction > 1.0f) {
    return fail("invalid scheduler options: relearn_fraction must be between 0.0 and 1.0");
  }
  if (auto criteria = validate_criteria(); !criteria) return criteria;
  const auto& w = mastery_windows;
  const float sum = w[4].share + w[3].share + w[2].share + w[1].share + w[0].share;
  // The negated comparison also rejects a NaN sum, which a plain "greater or equal" test would let
  // through.
  if (!(std::fabs(sum - 1.0f) < kEps)) {
    return fail(
        "invalid scheduler options: the sum of the percentages of the mastery windows must be "
        "1.0");
  }
  if (!close_to(w[0].start, 0.0f)) {
    return fail("invalid scheduler options: the new window's range must start at 0.0");
  }
  if (!close_to(w[4].end, 5.0f)) {
    return fail("invalid scheduler options: the mastered window's range must end at 5.0");
  }
  // Compares each window's end with the next one's start, so overlaps fail as well as gaps: an end
  // of 1.0 before a start of 0.9 is rejected.
  for (std::size_t i = 0; i + 1 < w.size(); ++i) {
    if (!close_to(w[i].end, w[i + 1].start)) {
      return fail("invalid scheduler options: there must be no gaps in the mastery windows");
    }
  }
  if (max_lessons_in_progress == 0) {
    return fail("invalid scheduler options: max_lessons_in_progress must be greater than 0");
  }
  return {};
}

}  // namespace sorvik
