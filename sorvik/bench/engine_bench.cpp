// Engine benchmark: a generated library of 50 courses x 20 lessons x 20 exercises with lesson
// chains, cross-course prerequisites and encompassed weights, and a history of 200,000 trials
// with deltas and rewards, opened from a temporary folder. Every operation is measured next to
// its SQLite floor: the same reads or writes done directly through sqlite3 prepared statements.
// The counters "floor_ms" and "ratio" appear beside each operation's own time.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "base/check.h"
#include "base/temp_folder.h"
#include "scheduler/scheduler.h"
#include "scheduler/time.h"
#include "sorvik/practice_engine.h"

namespace sorvik {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Times engine operations on a generated practice folder and, for each, replays comparable SQLite
// work on the same files. The first benchmark to need the folder builds it, and the others share
// it, so rows written while recording grades are read by whatever runs later. Each benchmark adds
// up its own engine and floor milliseconds, then hands the totals to the benchmark counters and to
// a summary map. The main function prints that map once all runs are over.
constexpr int kCourses = 50;
constexpr int kLessons = 20;
constexpr int kExercises = 20;
// Must stay within kLessons, and above 7, because BM_RecordGrade grades lessons 3 to 7 and expects
// them to have a history.
constexpr int kPractisedLessons = 10;  // per course, 20 trials per exercise: 200,000 trials

std::string course_id(int c) { return "course" + std::to_string(c); }
std::string lesson_id(int c, int l) { return course_id(c) + "::lesson" + std::to_string(l); }
// The ids nest by "::", so exercise_id(2, 3, 4) is "course2::lesson3::ex4". The library, the
// history and the benchmarks all build ids here, which keeps them matching.
std::string exercise_id(int c, int l, int e) {
  return lesson_id(c, l) + "::ex" + std::to_string(e);
}

// Gives the same content on every call. Opening an engine consumes the library by move, so each
// opening needs a new one.
SerializedCourseLibrary make_library() {
  SerializedCourseLibrary lib;
  UnitGraph& g = lib.graph;
  for (int c = 0; c < kCourses; ++c) {
    UnitId course(course_id(c));
    (void)g.add_course(course);
    (void)g.add_dependencies(course, UnitType::Course, {});
    CourseManifest cm;
    cm.id = course;
    cm.name = course.str();
    lib.course_manifests[course] = std::move(cm);
    for (int l = 0; l < kLessons; ++l) {
      UnitId lesson(lesson_id(c, l));
      (void)g.add_lesson(lesson, course);
      std::vector<UnitId> deps;
      // Chains the lessons of a course: each one after the first depends on the lesson before it.
      if (l > 0) deps.emplace_back(lesson_id(c, l - 1));
      // Courses form ten groups of five: course 7 starts after course6::lesson5, while courses 0,
      // 5, 10 and so on have no prerequisite. The link points to a lower course number, so that
      // lesson is already in the graph.
      if (l == 0 && c % 5 != 0) deps.emplace_back(lesson_id(c - 1, 5));  // cross-course
      (void)g.add_dependencies(lesson, UnitType::Lesson, deps);
      WeightedList encompassed;
      // Lesson 4 encompasses lesson 3 at 0.5 and lesson 2 at 0.3; lesson 1 has only the first
      // entry and lesson 0 none. These weights give a recorded grade other lessons to reward.
      if (l > 0) encompassed.emplace_back(UnitId(lesson_id(c, l - 1)), 0.5f);
      if (l > 1) encompassed.emplace_back(UnitId(lesson_id(c, l - 2)), 0.3f);
      (void)g.add_encompassed(lesson, deps, encompassed);
      LessonManifest lm;
      lm.id = lesson;
      lm.course_id = course;
      lib.lesson_manifests[lesson] = std::move(lm);
      for (int e = 0; e < kExercises; ++e) {
        UnitId exercise(exercise_id(c, l, e));
        (void)g.add_exercise(exercise, lesson);
        ExerciseManifest em;
        em.id = exercise;
        em.lesson_id = lesson;
        em.course_id = course;
        em.kind = e % 2 == 0 ? ExerciseKind::Kind0 : ExerciseKind::Kind1;
        em.asset = FlashcardAsset{"front", "back"};
        lib.exercise_manifests[exercise] = std::move(em);
      }
    }
  }
  // Runs after the loops because only then does the graph hold every lesson and dependency.
  g.update_starting_lessons();
  return lib;
}

// Fills the stores of a fresh folder with the synthetic history.
void write_history(const fs::path& root) {
  // Opening the engine on the new folder creates the store files; the rows then go in through the
  // engine's own stores, not through raw SQL.
  auto engine = open_from_serialized_library(root, make_library());
  PRAX_CHECK(engine.has_value(), engine.error().full_chain());
  const SchedulerData& data = engine->scheduler().data();
  const std::int64_t now = scheduler_time::unix_now();
  std::vector<ExerciseTrial> trials;
  std::vector<ScoreDelta> deltas;
  std::vector<UnitReward> rewards;
  for (int c = 0; c < kCourses; ++c) {
    for (int l = 0; l < kPractisedLessons; ++l) {
      for (int e = 0; e < kExercises; ++e) {
        UnitId id(exercise_id(c, l, e));
        for (int t = 0; t < 20; ++t) {
          // Trials lie three days apart, oldest first: t = 0 is 60 days before now and t = 19 is 3
          // days before.
          const std::int64_t at = now - (20 - t) * 86400 * 3;
          // Every fifth trial scores 3, shifted by exercise, and the rest alternate between 4 and
          // 5. For e = 0 and l = 0, the trials t = 0, 1, 2 score 3, 5, 4.
          trials.push_back(
              {id, (t + e) % 5 == 0 ? 3.0f : 4.0f + static_cast<float>((t + l) % 2), at});
          // The first trial has no delta, leaving 19 per exercise. The values cycle with t: 0 at t
          // = 1, 0.25 at t = 2, -0.25 at t = 3.
          if (t > 0) deltas.push_back({id, 0.25f * static_cast<float>((t % 3) - 1), at});
        }
      }
      UnitId lesson(lesson_id(c, l));
      // Twenty rewards, two days apart, from now back to 38 days ago. That equals the number
      // record_writes keeps per unit, so its trim has a row to delete from the first insert on.
      for (int r = 0; r < 20; ++r) rewards.push_back({lesson, 0.4f, 0.8f, now - r * 86400 * 2});
    }
    for (int r = 0; r < 20; ++r)
      rewards.push_back({UnitId(course_id(c)), 0.3f, 0.6f, now - r * 86400 * 2});
  }
  // Each store receives its whole history in one call; a failed write stops the run, since later
  // figures would rest on partial data.
  PRAX_CHECK(data.practice_stats->write()->record_exercise_score(trials).has_value());
  PRAX_CHECK(data.practice_deltas->write()->record_deltas(deltas).has_value());
  PRAX_CHECK(data.practice_rewards->write()->record_rewards(rewards).has_value());
}

// The folder with the history, built once per run.
const fs::path& history_folder() {
  static base::TempFolder folder;
  // The static initializer runs write_history on the first call only. It must use folder.path()
  // and not history_folder(), which would re-enter this initialization while it is still running.
  static bool ready = [] {
    write_history(folder.path());
    return true;
  }();
  (void)ready;
  return folder.path();
}

// Every call gives a new engine over the same shared folder, so it sees the rows that earlier
// benchmarks recorded.
PracticeEngine open_engine() {
  auto engine = open_from_serialized_library(history_folder(), make_library());
  PRAX_CHECK(engine.has_value(), engine.error().full_chain());
  return std::move(*engine);
}

// Raw SQLite access for the floors: the stores' own statements, prepared once.
class RawStores {
 public:
  // The folder must already hold the stores, because open() does not create files.
  explicit RawStores(const fs::path& config) {
    stats_ = open(config / "practice_stats.db");
    deltas_ = open(config / "practice_deltas.db");
    rewards_ = open(config / "practice_rewards.db");
    // SQLite numbers $1 as the first parameter and ?2 as the second, so read() can bind the id at
    // 1 and the row limit at 2 for all three queries.
    scores_ = prepare(stats_,
                      "SELECT score, timestamp from practice_stats WHERE unit_uid = (\n"
                      "                SELECT unit_uid FROM uids WHERE unit_id = $1)\n"
                      "                ORDER BY timestamp DESC LIMIT ?2;");
    delta_rows_ = prepare(deltas_,
                          "SELECT delta, timestamp from practice_deltas WHERE unit_uid = (\n"
                          "                SELECT unit_uid FROM uids WHERE unit_id = $1)\n"
                          "                ORDER BY timestamp DESC LIMIT ?2;");
    reward_rows_ =
        prepare(rewards_,
                "SELECT reward, weight, timestamp from practice_rewards WHERE unit_uid = (\n"
                "                SELECT unit_uid FROM uids WHERE unit_id = $1)\n"
                "                ORDER BY timestamp DESC LIMIT ?2;");
  }
  // The SQLite work of opening the engine's five store files: the connection with its pragmas,
  // the schema version and the blacklist's entries.
  static void open_floor(const fs::path& config) {
    for (const char* file : {"practice_stats.db", "practice_deltas.db", "practice_rewards.db",
                             "blacklist.db", "review_list.db"}) {
      // A new connection for each file, so the cost of connecting is part of the floor.
      sqlite3* c = open(config / file);
      step_once(c, "PRAGMA user_version");
      // The string_view makes this a comparison of text rather than of pointers.
      if (std::string_view(file) == "blacklist.db") step_once(c, "SELECT unit_id from blacklist;");
      // Closing succeeds only with no statement left open, which step_once ensures by finalizing
      // its own.
      sqlite3_close(c);
    }
  }

  ~RawStores() {
    // Statements go before their connections: sqlite3_close refuses a connection that still has
    // unfinalized statements. Cached statements are in this list too, as they also come from
    // prepare().
    for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
    for (sqlite3* c : {stats_, deltas_, rewards_}) sqlite3_close(c);
  }

  // The four reads of scoring one exercise.
  void score_reads(UnitId exercise, UnitId lesson, UnitId course) {
    // Reads at most 20 scores and 20 deltas of the exercise, then at most 10 rewards each of its
    // lesson and its course. A unit with no stored id yields no rows.
    read(scores_, exercise, 20);
    read(delta_rows_, exercise, 20);
    read(reward_rows_, lesson, 10);
    read(reward_rows_, course, 10);
  }

  // The writes of recording one grade: a delta, a trial and `rewarded` rewards, each store in one
  // transaction.
  void record_writes(UnitId exercise, std::int64_t at, const std::vector<UnitId>& rewarded) {
    // The three stores are separate database files, so each has its own transaction and commit.
    // DEFERRED takes no lock until the first statement inside needs one.
    exec(deltas_, "BEGIN DEFERRED");
    insert(deltas_, "INSERT OR IGNORE INTO uids(unit_id) VALUES ($1);",
           "INSERT INTO practice_deltas (unit_uid, delta, timestamp) VALUES (\n"
           "                (SELECT unit_uid FROM uids WHERE unit_id = $1), $2, $3);",
           exercise, at);
    exec(deltas_, "COMMIT");
    exec(stats_, "BEGIN DEFERRED");
    insert(stats_, "INSERT OR IGNORE INTO uids(unit_id) VALUES ($1);",
           "INSERT INTO practice_stats (unit_uid, score, timestamp) VALUES (\n"
           "                (SELECT unit_uid FROM uids WHERE unit_id = $1), $2, $3);",
           exercise, at);
    exec(stats_, "COMMIT");
    exec(rewards_, "BEGIN DEFERRED");
    for (UnitId unit : rewarded) {
      // The SQL names $2 twice, for reward and weight; SQLite gives both the same index, so a
      // single bind fills the two columns and the timestamp stays at 3.
      insert(rewards_, "INSERT OR IGNORE INTO uids(unit_id) VALUES ($1);",
             "INSERT INTO practice_rewards (unit_uid, reward, weight, timestamp) VALUES (\n"
             "                        (SELECT unit_uid FROM uids WHERE unit_id = $1), $2, $2, $3);",
             unit, at);
      // Keeps the newest 20 rewards of the unit. OFFSET 20 skips those, and LIMIT -1 means no
      // upper bound, so all older rows are deleted: a unit going from 20 to 21 rows loses one.
      sqlite3_stmt* trim =
          cached(rewards_,
                 "DELETE FROM practice_rewards WHERE id IN (\n"
                 "                        SELECT id FROM practice_rewards WHERE unit_uid = (\n"
                 "                            SELECT unit_uid FROM uids WHERE unit_id = $1)\n"
                 "                        ORDER BY timestamp DESC LIMIT -1 OFFSET 20\n"
                 "                    );");
      // SQLITE_STATIC means SQLite does not copy the text, so the bytes must stay in place until
      // step_all returns. The explicit length removes the need for a terminating zero.
      sqlite3_bind_text(trim, 1, unit.text().data(), static_cast<int>(unit.size()), SQLITE_STATIC);
      step_all(trim);
    }
    exec(rewards_, "COMMIT");
  }

 private:
  static sqlite3* open(const fs::path& path) {
    sqlite3* c = nullptr;
    // Without the CREATE flag a missing file fails the check instead of leaving an empty database.
    // NOMUTEX requires that a connection is never used by two threads at once.
    PRAX_CHECK(sqlite3_open_v2(path.c_str(), &c, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                               nullptr) == SQLITE_OK);
    // Waits up to five seconds for a lock, since in BM_RecordGrade an engine has the same files
    // open.
    sqlite3_busy_timeout(c, 5000);
    sqlite3_exec(c, "PRAGMA journal_mode = 'WAL'", nullptr, nullptr, nullptr);
    // In WAL mode, NORMAL does not sync the log at each commit, which strongly affects the cost of
    // the write floor.
    sqlite3_exec(c, "PRAGMA synchronous = 'NORMAL'", nullptr, nullptr, nullptr);
    return c;
  }
  sqlite3_stmt* prepare(sqlite3* c, const char* sql) {
    sqlite3_stmt* s = nullptr;
    PRAX_CHECK(sqlite3_prepare_v2(c, sql, -1, &s, nullptr) == SQLITE_OK, sql);
    // Registers the statement for the destructor, which finalizes it; callers must not do so
    // themselves.
    statements_.push_back(s);
    return s;
  }
  // Finds a statement by connection and SQL text, or prepares it on first use. The connection is
  // part of the key because the same uid insert runs on all three stores. In BM_RecordGrade the
  // first preparation falls inside the floor's timed span.
  sqlite3_stmt* cached(sqlite3* c, const char* sql) {
    for (auto& [conn, text, s] : cache_) {
      if (conn == c && text == sql) {
        sqlite3_reset(s);
        return s;
      }
    }
    cache_.push_back({c, sql, prepare(c, sql)});
    return std::get<2>(cache_.back());
  }
  // For statements run a single time: the preparation counts as part of the work, and nothing
  // stays open on the connection.
  static void step_once(sqlite3* c, const char* sql) {
    sqlite3_stmt* s = nullptr;
    PRAX_CHECK(sqlite3_prepare_v2(c, sql, -1, &s, nullptr) == SQLITE_OK, sql);
    step_all(s);
    sqlite3_finalize(s);
  }
  static void step_all(sqlite3_stmt* s) {
    while (sqlite3_step(s) == SQLITE_ROW) {
    }
    // Resetting makes the statement ready for new bindings and ends its hold on the read or write
    // it was doing.
    sqlite3_reset(s);
  }
  static void exec(sqlite3* c, const char* sql) { sqlite3_exec(c, sql, nullptr, nullptr, nullptr); }
  void insert(sqlite3* c, const char* uid_sql, const char* row_sql, UnitId unit, std::int64_t at) {
    // The uid row comes first, because the insert below finds unit_uid by a subquery on it. A
    // known id is left as it is by OR IGNORE.
    sqlite3_stmt* uid = cached(c, uid_sql);
    sqlite3_bind_text(uid, 1, unit.text().data(), static_cast<int>(unit.size()), SQLITE_STATIC);
    step_all(uid);
    sqlite3_stmt* row = cached(c, row_sql);
    sqlite3_bind_text(row, 1, unit.text().data(), static_cast<int>(unit.size()), SQLITE_STATIC);
    // The same constant serves as delta, score or reward with weight: the floor measures the work
    // of writing, not the values.
    sqlite3_bind_double(row, 2, 0.5);
    sqlite3_bind_int64(row, 3, at);
    step_all(row);
  }
  static void read(sqlite3_stmt* s, UnitId unit, int count) {
    // Bindings can change only on a reset statement, so this precedes them.
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, unit.text().data(), static_cast<int>(unit.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 2, count);
    double sink = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
      sink += sqlite3_column_double(s, 0) + static_cast<double>(sqlite3_column_int64(s, 1));
    }
    // Using the sum keeps the compiler from dropping the column reads.
    benchmark::DoNotOptimize(sink);
  }

  sqlite3* stats_ = nullptr;
  sqlite3* deltas_ = nullptr;
  sqlite3* rewards_ = nullptr;
  // These three are prepared in the constructor and reused by score_reads, so timed reads do not
  // include preparing them.
  sqlite3_stmt* scores_ = nullptr;
  sqlite3_stmt* delta_rows_ = nullptr;
  sqlite3_stmt* reward_rows_ = nullptr;
  // Owns every statement made by prepare(); the other statement members only point into it.
  std::vector<sqlite3_stmt*> statements_;
  std::vector<std::tuple<sqlite3*, std::string, sqlite3_stmt*>> cache_;
};

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The floor of scoring `scored`: the four reads of each exercise, on fresh connections.
double score_reads_floor(const PracticeEngine& engine, const std::vector<UnitId>& scored) {
  // Nothing scored means no floor, and no connections are opened for it. BM_BatchWarm gets here
  // when its timed batches scored nothing new.
  if (scored.empty()) return 0;
  RawStores raw(history_folder() / ".sorvik");
  // Starts after the connections are open and the queries prepared, so only the loop is timed. The
  // return value is computed before `raw` is destroyed, which leaves closing out as well.
  const auto start = Clock::now();
  for (UnitId exercise : scored) {
    const UnitId lesson = engine.get_exercise_lesson(exercise).value_or(UnitId());
    const UnitId course = engine.get_lesson_course(lesson).value_or(UnitId());
    raw.score_reads(exercise, lesson, course);
  }
  return ms_since(start);
}

// The floor of scoring every exercise the engine has cached.
double score_reads_floor(const PracticeEngine& engine) {
  // Call it after the measured operation and while that engine is alive, since the cache then
  // shows which exercises were scored.
  return score_reads_floor(engine, engine.scheduler().unit_scorer().cached_exercises());
}

// One line of the summary printed after the run: an operation's mean time beside its floor.
struct SummaryLine {
  std::string operation;
  // Both times are means per iteration, not totals.
  double op_ms = 0;
  double floor_ms = 0;
  std::string target;  // empty: none
  // Printed only when there is a target.
  bool met = true;
  bool with_ratio = true;  // false where the target is a time, not a ratio to the floor
};

std::map<std::string, SummaryLine>& summary() {
  // Keys compare as text, so "1" to "5" sort as expected but a key "10" would land between "1" and
  // "2".
  static std::map<std::string, SummaryLine> lines;
  return lines;
}

// Keys order the summary as the benchmarks run.
void summarize(const std::string& key, SummaryLine line) { summary()[key] = std::move(line); }

// `n` is the iteration count. The ratio can use the totals because `n` cancels out, and it is 0
// when there is no floor to divide by.
void report(benchmark::State& state, double total_ms, double floor_ms, double n) {
  state.counters["op_ms"] = total_ms / n;
  state.counters["floor_ms"] = floor_ms / n;
  state.counters["ratio"] = floor_ms > 0 ? total_ms / floor_ms : 0.0;
}

// Records the figures of `state`'s run under `key`; `max_ratio` > 0 is the target on the ratio.
void summarize_ratio(const std::string& key, const char* operation, double total_ms,
                     double floor_ms, double n, double max_ratio) {
  SummaryLine line{operation, total_ms / n, floor_ms / n, {}, true};
  // A `max_ratio` of 0 leaves the target empty, which prints as "-".
  if (max_ratio > 0) {
    char text[32];
    std::snprintf(text, sizeof text, "ratio <= %.1f", max_ratio);
    line.target = text;
    // With a limit of 1.5, totals of 30 ms and 20 ms just meet it. Without a floor the target
    // counts as missed.
    line.met = floor_ms > 0 && total_ms / floor_ms <= max_ratio;
  }
  summarize(key, std::move(line));
}

void print_summary() {
  // Prints nothing when no benchmark ran, for example when a filter excluded them all.
  if (summary().empty()) return;
  std::printf("\nEngine beside its SQLite floor (means of this run)\n");
  std::printf("%-24s %12s %12s %8s  %s\n", "operation", "engine ms", "floor ms", "ratio", "target");
  for (const auto& [key, line] : summary()) {
    // The dash stays when the line wants no ratio or its floor is zero.
    char ratio[16] = "-";
    if (line.with_ratio && line.floor_ms > 0)
      std::snprintf(ratio, sizeof ratio, "%.2f", line.op_ms / line.floor_ms);
    std::string target =
        line.target.empty() ? "-" : line.target + (line.met ? ": met" : ": MISSED");
    std::printf("%-24s %12.3f %12.3f %8s  %s\n", line.operation.c_str(), line.op_ms, line.floor_ms,
                ratio, target.c_str());
  }
}

void BM_Open(benchmark::State& state) {
  // Builds the history before the loop; otherwise the first iteration would pay for it.
  history_folder();
  double total = 0, floor = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Made while timing is paused, so that only the opening itself is measured.
    SerializedCourseLibrary lib = make_library();
    state.ResumeTiming();
    const auto start = Clock::now();
    auto engine = open_from_serialized_library(history_folder(), std::move(lib));
    total += ms_since(start);
    benchmark::DoNotOptimize(engine);
    state.PauseTiming();
    engine = fail("drop");  // close the stores outside the floor's measurement
    const auto floor_start = Clock::now();
    RawStores::open_floor(history_folder() / ".sorvik");
    floor += ms_since(floor_start);
    state.ResumeTiming();
  }
  report(state, total, floor, static_cast<double>(state.iterations()));
  summarize_ratio("1", "opening", total, floor, static_cast<double>(state.iterations()), 0);
}

void BM_FirstBatchCold(benchmark::State& state) {
  history_folder();
  double total = 0, floor = 0, size = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PracticeEngine engine = open_engine();
    state.ResumeTiming();
    const auto start = Clock::now();
    auto batch = engine.get_exercise_batch(std::nullopt);
    // Stops before the engine is destroyed at the end of the loop body, so op_ms leaves out the
    // teardown that the library's own time includes.
    total += ms_since(start);
    state.PauseTiming();
    PRAX_CHECK(batch.has_value());
    size += static_cast<double>(batch->size());
    // Replays the reads of just the exercises this batch scored, so the floor follows the batch's
    // real workload.
    floor += score_reads_floor(engine);
    // Overwritten in each iteration, so the counter shows the last one, whereas "batch" below is a
    // mean.
    state.counters["scored"] =
        static_cast<double>(engine.scheduler().unit_scorer().cached_exercises().size());
    state.ResumeTiming();
  }
  state.counters["batch"] = size / static_cast<double>(state.iterations());
  report(state, total, floor, static_cast<double>(state.iterations()));
  summarize_ratio("2", "first batch, cold", total, floor, static_cast<double>(state.iterations()),
                  1.5);
}

void BM_BatchWarm(benchmark::State& state) {
  PracticeEngine engine = open_engine();
  // Batches reach different lessons by chance; warm up until the caches stop growing.
  std::size_t cached = 0;
  // Ends after 50 batches in a row that add nothing to the cache, or after 2000 in total. If batch
  // 120 is the last to score something new, the loop stops after batch 170.
  for (int stable = 0, k = 0; stable < 50 && k < 2000; ++k) {
    PRAX_CHECK(engine.get_exercise_batch(std::nullopt).has_value());
    const std::size_t now_cached = engine.scheduler().unit_scorer().cached_exercises().size();
    stable = now_cached == cached ? stable + 1 : 0;
    cached = now_cached;
  }
  state.counters["scored"] = static_cast<double>(cached);
  const std::vector<UnitId> cached_before = engine.scheduler().unit_scorer().cached_exercises();
  // A snapshot taken before timing, so that exercises first scored by the timed batches can be
  // told apart afterwards.
  const std::unordered_set<UnitId> warm(cached_before.begin(), cached_before.end());
  double total = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    auto batch = engine.get_exercise_batch(std::nullopt);
    total += ms_since(start);
    benchmark::DoNotOptimize(batch);
  }
  // The floor: the reads of the exercises the timed batches scored for the first time.
  std::vector<UnitId> fresh = engine.scheduler().unit_scorer().cached_exercises();
  std::erase_if(fresh, [&](UnitId id) { return warm.contains(id); });
  // Measured once for the whole loop and then divided by the iterations, like the engine's total.
  const double floor = score_reads_floor(engine, fresh);
  const double n = static_cast<double>(state.iterations());
  state.counters["newly_scored"] = static_cast<double>(fresh.size());
  state.counters["op_ms"] = total / n;
  state.counters["floor_ms"] = floor / n;
  // The target is an absolute time because a fully warm run can have a floor of zero, which gives
  // no usable ratio.
  summarize("3", {"batch, warm", total / n, floor / n, "<= 2 ms", total / n <= 2.0, false});
}

void BM_RecordGrade(benchmark::State& state) {
  PracticeEngine engine = open_engine();
  PRAX_CHECK(engine.get_exercise_batch(std::nullopt).has_value());
  RawStores raw(history_folder() / ".sorvik");
  double total = 0, floor = 0;
  // Starts ahead of the present, so each new row is newer than the generated history and falls
  // within the reads' newest-first limits.
  std::int64_t at = scheduler_time::unix_now() + 100000;
  int i = 0;
  for (auto _ : state) {
    // Moves through the 50 courses first, then lessons 3 to 7, then the exercises: i = 260 gives
    // course 10, lesson 3, exercise 1. A combination repeats only after 5000 steps, so the 1000
    // iterations grade 1000 different exercises.
    const int c = i % kCourses, l = 3 + (i / kCourses) % 5, e = (i / 250) % kExercises;
    ++i;
    const UnitId exercise(exercise_id(c, l, e));
    at += 90000;  // a day apart: the rewards are no near duplicates
    // Recording reads the estimate before the answer: start from a cold entry, as after a
    // previous grade, so that the engine and the floor both do those reads.
    state.PauseTiming();
    engine.scheduler().unit_scorer().invalidate_cached_scores(exercise);
    state.ResumeTiming();
    const auto start = Clock::now();
    auto done = engine.score_exercise(exercise, MasteryScore{4}, at);
    total += ms_since(start);
    state.PauseTiming();
    PRAX_CHECK(done.has_value());
    // The rewards a grade 5 in this lesson spreads: its encompassed chain.
    std::vector<UnitId> rewarded;
    for (const UnitReward& r :
         engine.scheduler().propagate_rewards(exercise, MasteryScore{4}, at)) {
      // Only the unit ids are needed: the floor writes one reward row for each of them.
      rewarded.push_back(r.unit_id);
    }
    const UnitId lesson = engine.get_exercise_lesson(exercise).value_or(UnitId());
    const UnitId course = engine.get_lesson_course(lesson).value_or(UnitId());
    const auto floor_start = Clock::now();
    raw.score_reads(exercise, lesson, course);
    // One second after the engine's own rows, so the two sets stay distinct. Both go into the same
    // stores and become history for later iterations.
    raw.record_writes(exercise, at + 1, rewarded);
    floor += ms_since(floor_start);
    state.ResumeTiming();
  }
  report(state, total, floor, static_cast<double>(state.iterations()));
  summarize_ratio("4", "recording a grade", total, floor, static_cast<double>(state.iterations()),
                  1.3);
}

void BM_AllCourseScores(benchmark::State& state) {
  history_folder();
  double total = 0, floor = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PracticeEngine engine = open_engine();
    state.ResumeTiming();
    const auto start = Clock::now();
    // Scores each course on a new engine; the exercises this leaves in the cache then define the
    // floor's reads.
    for (UnitId course : engine.get_course_ids())
      benchmark::DoNotOptimize(engine.get_unit_score(course));
    total += ms_since(start);
    state.PauseTiming();
    floor += score_reads_floor(engine);
    state.ResumeTiming();
  }
  report(state, total, floor, static_cast<double>(state.iterations()));
  summarize_ratio("5", "scores of all courses", total, floor,
                  static_cast<double>(state.iterations()), 0);
}

// Registration order is run order: recording comes after the opening and batch benchmarks, so
// those see the generated history, while the course scores also read the recorded grades.
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstBatchCold)->Unit(benchmark::kMillisecond)->Iterations(5);
// Has no fixed count, so the library picks one and may call the function repeatedly, each time
// opening and warming a new engine.
BENCHMARK(BM_BatchWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordGrade)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(BM_AllCourseScores)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace sorvik

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // An unknown flag ends the program with status 1 before the history is built.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Comes last, as the summary map is complete only after all benchmarks have run.
  sorvik::print_summary();
  return 0;
}
