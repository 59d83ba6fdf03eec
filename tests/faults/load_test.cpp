// Load: 100,000 grades recorded in a row on one folder through the engine, batch after batch as
// the practice loop asks for them. No call fails, the rewards file keeps at most 20 rows per
// unit, and the batch times at the start and at the end are reported (not judged: speed is the
// benchmarks' business).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <random>

#include "engine_support.h"
#include "fault_support.h"

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

TEST(Load, HundredThousandGradesOnOneFolder) {
  faults::TempFolder folder;
  const auto config = folder.path() / ".sorvik";
  auto engine = faults::open_builtin(folder.path());
  ASSERT_TRUE(engine.has_value()) << engine.error().full_chain();

  constexpr int kGrades = 100'000;
  constexpr int kReportedBatches = 20;  // averaged at each end
  std::mt19937 random(20261218);
  std::vector<double> batch_ms;  // fetching one batch and recording all of its grades
  std::int64_t timestamp = 1'900'000'000;
  int graded = 0;
  while (graded < kGrades) {
    const auto start = Clock::now();
    auto batch = engine->get_exercise_batch(std::nullopt);
    ASSERT_TRUE(batch.has_value()) << batch.error().display();
    ASSERT_FALSE(batch->empty());
    for (auto it = batch->rbegin(); it != batch->rend() && graded < kGrades; ++it, ++graded) {
      const auto level = static_cast<std::uint8_t>(random() % 5);
      auto scored = engine->score_exercise(it->id, sorvik::MasteryScore{level}, timestamp);
      // Grades come a minute apart, as a user answers.
      timestamp += 60;
      ASSERT_TRUE(scored.has_value()) << "grade " << graded << ": " << scored.error().display();
    }
    batch_ms.push_back(milliseconds(Clock::now() - start));
  }

  EXPECT_EQ(faults::query_int(config / "practice_stats.db", "SELECT count(*) FROM practice_stats"),
            kGrades);
  EXPECT_LE(faults::query_int(config / "practice_rewards.db",
                              "SELECT max(n) FROM (SELECT count(*) AS n FROM practice_rewards "
                              "GROUP BY unit_uid)"),
            20);
  for (const char* db : faults::kDatabases) {
    EXPECT_EQ(faults::integrity(config / db), "ok") << db;
  }

  const std::size_t n = std::min<std::size_t>(kReportedBatches, batch_ms.size() / 2);
  double first = 0, last = 0;
  for (std::size_t i = 0; i < n; ++i) {
    first += batch_ms[i] / static_cast<double>(n);
    last += batch_ms[batch_ms.size() - 1 - i] / static_cast<double>(n);
  }
  std::cout << "[ load     ] " << kGrades << " grades in " << batch_ms.size()
            << " batches; mean batch time (fetch + grades) over the first " << n << ": " << first
            << " ms, over the last " << n << ": " << last << " ms\n";
  RecordProperty("first_batches_ms", std::to_string(first));
  RecordProperty("last_batches_ms", std::to_string(last));
}

}  // namespace
