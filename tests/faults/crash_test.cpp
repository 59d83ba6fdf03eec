// Crash consistency: a process that records grades in a loop, as the practice loop does, is
// killed with SIGKILL at random moments, again and again on one folder. After every kill the
// folder opens, every grade the process acknowledged is in the practice records, and every file
// of `.sorvik` still reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine_support.h"
#include "fault_support.h"
#include "settings_file.h"
#include "sorvik/preferences.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kFirstTimestamp = 1'900'000'000;

// The child: opens the folder and grades batch after batch, writing each grade's timestamp to
// `ack` once score_exercise has returned. Never returns.
[[noreturn]] void grade_until_killed(const fs::path& root, std::int64_t first, int ack,
                                     unsigned seed) {
  auto engine = faults::open_builtin(root);
  if (!engine) ::_exit(2);
  // Now and then the settings change too, as the Settings page does.
  std::mt19937 random(seed);
  std::int64_t timestamp = first;
  while (true) {
    auto batch = engine->get_exercise_batch(std::nullopt);
    if (!batch || batch->empty()) ::_exit(3);
    while (!batch->empty()) {
      const sorvik::UnitId exercise = batch->back().id;
      batch->pop_back();
      const auto level = static_cast<std::uint8_t>(random() % 5);
      if (!engine->score_exercise(exercise, sorvik::MasteryScore{level}, timestamp)) ::_exit(4);
      if (::write(ack, &timestamp, sizeof timestamp) != sizeof timestamp) ::_exit(5);
      ++timestamp;
      if (random() % 16 == 0 && !praxboard::save_settings({random() % 2 == 0}, root)) ::_exit(6);
      if (random() % 32 == 0) {
        if (!engine->add_to_blacklist(exercise)) ::_exit(7);
        if (!engine->remove_from_blacklist(exercise)) ::_exit(8);
      }
    }
  }
}

struct Round {
  std::vector<std::int64_t> acknowledged;
  std::optional<Clock::duration> first_acknowledgement;  // after the child's start
  int exit_status = 0;                                   // of the child, when it ended on its own
  bool killed = false;
};

// Runs one child and kills it `delay` after its start.
Round run_round(const fs::path& root, std::int64_t first, Clock::duration delay, unsigned seed) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    grade_until_killed(root, first, fds[1], seed);
  }
  ::close(fds[1]);
  Round round;
  std::string pending;
  const auto start = Clock::now();
  const auto deadline = start + delay;
  bool sent = false;
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (!sent && left.count() <= 0) {
      ::kill(pid, SIGKILL);
      sent = true;
    }
    pollfd p{fds[0], POLLIN, 0};
    (void)::poll(&p, 1, sent ? 1000 : static_cast<int>(std::max<long>(left.count(), 0)));
    if (p.revents == 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;  // the child is gone and everything it wrote has been read
    if (!round.first_acknowledgement) round.first_acknowledgement = Clock::now() - start;
    pending.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  round.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  round.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  for (std::size_t at = 0; at + sizeof(std::int64_t) <= pending.size();
       at += sizeof(std::int64_t)) {
    std::int64_t t;
    std::memcpy(&t, pending.data() + at, sizeof t);
    round.acknowledged.push_back(t);
  }
  return round;
}

TEST(CrashConsistency, EveryAcknowledgedGradeSurvivesRepeatedKills) {
  faults::TempFolder folder;
  const fs::path config = folder.path() / ".sorvik";
  std::mt19937 random(std::random_device{}());
  const unsigned seed = random();
  SCOPED_TRACE("seed " + std::to_string(seed));
  random.seed(seed);

  // How long it takes here until the first grade is recorded (opening the folder, the first batch,
  // one grade), so that the kills fall before, during and after the opening. The longest time
  // until a child's first acknowledgement then counts too, so a machine that slows down under
  // other load still gets kills during practice.
  const auto before_open = Clock::now();
  {
    auto engine = faults::open_builtin(folder.path());
    ASSERT_TRUE(engine.has_value());
    auto batch = engine->get_exercise_batch(std::nullopt);
    ASSERT_TRUE(batch.has_value() && !batch->empty());
    ASSERT_TRUE(engine->score_exercise(batch->back().id, sorvik::MasteryScore{2}, 1).has_value());
  }
  auto open_time = Clock::now() - before_open;
  fs::remove_all(config);

  std::set<std::int64_t> acknowledged;
  int kills_during_practice = 0;
  constexpr int kRounds = 40;
  for (int round = 0; round < kRounds; ++round) {
    // A third of the kills come while the folder may still be opening.
    const auto span = round % 3 == 0 ? open_time : open_time + std::chrono::milliseconds(600);
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        span * std::uniform_real_distribution<double>(0.0, 1.0)(random));
    // Each round grades from a range of its own: a grade committed just before the kill but not
    // yet acknowledged keeps its timestamp to itself.
    const Round r = run_round(folder.path(), kFirstTimestamp + round * 1'000'000, delay, random());
    ASSERT_TRUE(r.killed) << "round " << round << ": the child ended with " << r.exit_status;
    acknowledged.insert(r.acknowledged.begin(), r.acknowledged.end());
    if (r.first_acknowledgement) open_time = std::max(open_time, *r.first_acknowledgement);
    if (!r.acknowledged.empty()) ++kills_during_practice;

    SCOPED_TRACE("after round " + std::to_string(round));
    // The folder opens, and every file reads.
    {
      auto engine = faults::open_builtin(folder.path());
      ASSERT_TRUE(engine.has_value()) << engine.error().full_chain();
    }
    auto prefs = sorvik::PreferencesStore(config / "user_preferences.json").read_user_preferences();
    EXPECT_TRUE(prefs.has_value()) << prefs.error().display();
    auto settings = praxboard::load_settings(folder.path());
    EXPECT_TRUE(settings.has_value()) << settings.error().display();
    for (const char* db : faults::kDatabases) EXPECT_EQ(faults::integrity(config / db), "ok") << db;
    // Every acknowledged grade is a trial in the practice records.
    const std::int64_t stored = faults::query_int(
        config / "practice_stats.db", "SELECT count(*) FROM practice_stats WHERE timestamp >= " +
                                          std::to_string(kFirstTimestamp));
    EXPECT_GE(stored, static_cast<std::int64_t>(acknowledged.size()));
    for (const std::int64_t t : r.acknowledged) {
      ASSERT_EQ(faults::query_int(
                    config / "practice_stats.db",
                    "SELECT count(*) FROM practice_stats WHERE timestamp = " + std::to_string(t)),
                1)
          << "grade at " << t;
    }
  }
  // The loop did practise between the kills, not only open.
  EXPECT_GT(kills_during_practice, kRounds / 3);
  std::cout << "[ crash    ] " << kRounds << " kills, " << kills_during_practice
            << " during practice, " << acknowledged.size() << " acknowledged grades\n";
}

}  // namespace
