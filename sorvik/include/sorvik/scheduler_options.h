// SchedulerOptions: the tuning values of the scheduler and the scorers.
//
// Built at every opening of a library from fixed defaults, of which only the batch size can be
// changed (by the preferences), validated once, then copied unchanged into every component that
// reads it. Plain immutable values; copies need no lock.
//
//   SchedulerOptions options = SchedulerOptions::from_preferences(prefs);
//   if (auto ok = options.validate(); !ok) return fail(ok.error());
#pragma once

#include <array>
#include <cstdint>

#include "sorvik/error.h"
#include "sorvik/preferences.h"

namespace sorvik {

// A score range and its share of a batch.
struct MasteryWindow {
  float start = 0.0f;
  float end = 0.0f;
  float share = 0.0f;
  friend bool operator==(const MasteryWindow&, const MasteryWindow&) = default;
};

struct SchedulerOptions {
  std::uint64_t batch_size = 50;
  std::uint64_t max_lessons_in_progress = 10;
  float relearn_fraction = 0.1f;
  // Window 1 (new) lowest, window 5 (mastered) highest.
  std::array<MasteryWindow, 5> mastery_windows = {{
      {0.0f, 0.1f, 0.2f},
      {0.1f, 2.5f, 0.2f},
      {2.5f, 3.75f, 0.3f},
      {3.75f, 4.5f, 0.2f},
      {4.5f, 5.0f, 0.1f},
  }};
  // The lesson criteria, validated together.
  float minimum_fraction = 0.5f;
  float minimum_score = 3.0f;
  float minimum_average_trials = 1.8f;
  // Not validated.
  float superseding_score = 4.0f;
  std::uint32_t num_trials = 20;
  std::uint32_t rewards_per_unit = 10;

  // The defaults, with the preferences' scheduler batch size when one is given (zero included).
  static SchedulerOptions from_preferences(const UserPreferences& prefs);

  // The first failing check: batch size, relearn fraction, the lesson criteria, the windows'
  // shares, bounds and gaps, the lessons in progress. NaN passes the range checks and fails the
  // window checks.
  Result<void> validate() const;
  // The lesson criteria alone; messages carry the value in its shortest decimal form.
  Result<void> validate_criteria() const;

  friend bool operator==(const SchedulerOptions&, const SchedulerOptions&) = default;
};

}  // namespace sorvik
