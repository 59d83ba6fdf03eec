// Scheduler: the engine's scheduling object, built once per engine by Scheduler::create.
//
// It holds the engine's one SchedulerData (the shared component handles and the options), the
// unit scorer with its caches, the relearn set and the clock. It decides which exercises a batch
// offers (the eligibility rules, the candidate search, annotation and window selection, batch
// assembly) and keeps the practice state that recording a grade updates. All calls come from the
// UI thread, one at a time, while the caller holds the engine's lock; the score caches are
// single-thread cells and the component locks are re-entrant on the read side.
//
// The facade (PracticeEngine) uses the batch, recording and scoring calls. The steps of the batch
// pipeline below them are public too, as the tests' seam: each one is a rule that the engine's
// tests check on its own.
//
//   auto scheduler = Scheduler::create(data);
//   auto batch = scheduler->get_exercise_batch(nullptr);
//   scheduler->update_relearn_set(exercise, grade);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "scheduler/exercise_scorer.h"
#include "scheduler/reward_scorer.h"
#include "scheduler/scheduler_data.h"
#include "scheduler/unit_scorer.h"

namespace sorvik {

// One exercise offered to batch assembly.
struct Candidate {
  UnitId exercise_id;
  UnitId lesson_id;  // the empty id when the graph does not know it
  UnitId course_id;  // the empty id when the graph does not know it
  float score = 0.0f;
  std::optional<float> trend;
  float forgetting = 0.0f;
  std::uint64_t handed_out_count = 0;
  float depth = 0.0f;  // search depth of the lesson plus one; 0 for review-list exercises
  float encompassed_spread = 0.0f;
  float encompassing_spread = 0.0f;
  bool below_criteria = false;
};

class Scheduler {
 public:
  // A scheduler over `data` (copied: the copy shares the components), with empty caches, an
  // empty relearn set and the system clock.
  static std::unique_ptr<Scheduler> create(const SchedulerData& data);
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // --- The clock. Every time the scheduler and its scorers read goes through it.
  // The present in Unix seconds: the override when set, else the system clock.
  std::int64_t now() const;
  // The present as a UTC time (study sessions): the override's second, else the system clock.
  UtcTime utc_now() const;
  // Fixes the present (nullopt returns to the system clock). The engine never sets it.
  void set_clock_override(std::optional<std::int64_t> unix_seconds) {
    clock_override_ = unix_seconds;
  }

  // --- What the scheduler works on.
  // The scores of units, cached until a change drops them.
  UnitScorer& unit_scorer() { return unit_scorer_; }
  // The shared components and the options.
  const SchedulerData& data() const { return data_; }

  // --- Batches and recording (the facade's calls).
  // A new batch for the filter (nullptr: no filter), in the order the kit shows it from the end;
  // the handed-out counts grow only on success.
  Result<std::vector<ExerciseManifest>> get_exercise_batch(const ExerciseFilter* filter);
  // After an answer: a grade 0 or 1 puts a library exercise into the relearn set, a better one
  // takes it out.
  void update_relearn_set(UnitId exercise, MasteryScore grade);
  // After an answer: counts it as a success (grade 2 and up) or a failure.
  void record_answer(MasteryScore grade);
  // The rewards a grade spreads from the exercise over the unit graph, stamped `timestamp`.
  std::vector<UnitReward> propagate_rewards(UnitId exercise, MasteryScore grade,
                                            std::int64_t timestamp) const;

  // --- Steps of the batch pipeline, public as the tests' seam.
  // Eligibility: whether the course or lesson passes the metadata condition (true without one;
  // an exercise fails).
  Result<bool> apply_metadata_filter(UnitId unit, const KeyValueFilter* filter) const;
  // Eligibility: whether every dependency of the unit (resolved under the condition) is mastered,
  // superseded, unscored or meets the lesson criteria.
  bool dependencies_satisfied(UnitId unit, const KeyValueFilter* filter);
  // Eligibility: the units that stand for the dependency `unit` under the condition.
  UnitIdSet resolve_dependency(UnitId unit, const KeyValueFilter* filter, UnitIdSet& visited);
  // Eligibility: the units that supersede `unit`, each superseded one replaced by its own
  // superseding units; nullopt when nothing supersedes it.
  std::optional<UnitIdSet> effective_superseding(UnitId unit);
  // Eligibility: whether every non-mastered exercise of `unit` is scored above 0 and every scored
  // unit of `superseding` reaches the superseding score.
  bool is_superseded(UnitId unit, const UnitIdSet& superseding);
  // Candidate search: the exercises a batch may offer for the filter (nullptr: the whole walk).
  Result<std::vector<Candidate>> get_candidates(const ExerciseFilter* filter);
  // Candidate search: the share of the lesson's exercises its average score lets through.
  Result<std::vector<Candidate>> get_lesson_candidates(UnitId lesson);
  // Candidate search: the units `depth` dependency steps below `unit` (or where the dependencies
  // end first), those the graph knows.
  std::vector<UnitId> dependency_frontier(UnitId unit, std::uint64_t depth) const;
  // Annotation: the candidates with their graph spreads, as (kept, those of them that window
  // selection counts in the top window); well-known, widely encompassed candidates are dropped.
  std::pair<std::vector<Candidate>, std::vector<Candidate>> annotate_candidates(
      std::vector<Candidate> candidates) const;
  // Window selection: the candidates drawn by weight from the five mastery windows.
  std::vector<Candidate> filter_candidates(const std::vector<Candidate>& kept,
                                           const std::vector<Candidate>& moved) const;
  // Window selection: successes over all answers so far, 1 before the first answer.
  float success_ratio() const;
  // Batch assembly: a uniform sample of the relearn set (dropping entries that left the library
  // or were mastered), of batch_size x relearn_fraction ids.
  std::vector<UnitId> sample_relearn();
  // The relearn set as it stands.
  std::vector<UnitId> relearn_ids() const;

 private:
  // A stack entry of the candidate search.
  struct SearchEntry {
    UnitId unit;
    std::uint64_t depth = 0;
  };
  enum class SearchMode { Full, Restricted };
  // The spread of one weighted relation of the unit graph.
  enum class Relation { Encompassed, Encompassing };

  explicit Scheduler(const SchedulerData& data);

  // Eligibility.
  bool has_manifest(UnitId unit) const;
  std::vector<UnitId> valid_starting_lessons(UnitId unit, const KeyValueFilter* filter);
  std::vector<UnitId> valid_dependents(UnitId unit, const KeyValueFilter* filter);
  // The units whose dependencies are satisfied, in set order.
  std::vector<UnitId> satisfied_units(const UnitIdSet& units, const KeyValueFilter* filter);
  std::vector<UnitId> valid_exercises(UnitId unit) const;
  std::vector<UnitId> valid_lesson_exercises(UnitId lesson) const;

  // Candidate search.
  Result<std::optional<UnitFilter>> active_session_filter(const StudySession& session,
                                                          const UtcTime& start_time,
                                                          const UtcTime& present) const;
  std::vector<SearchEntry> get_starting_units(const KeyValueFilter* filter);
  Result<std::vector<Candidate>> search_candidates(std::vector<SearchEntry> stack,
                                                   UnitIdSet visited, const KeyValueFilter* filter,
                                                   SearchMode mode,
                                                   const std::vector<UnitId>& courses);
  Result<std::vector<Candidate>> get_course_candidates(const std::vector<UnitId>& courses);
  Result<std::pair<std::vector<Candidate>, float>> select_lesson_candidates(UnitId lesson,
                                                                            std::uint64_t depth);
  void admit_lesson(std::vector<Candidate>& result, std::vector<Candidate> candidates,
                    UnitId lesson, float average, UnitIdSet& lessons_in_progress) const;

  // Annotation and window selection.
  std::unordered_map<UnitId, float> graph_spread(const std::vector<Candidate>& candidates,
                                                 Relation relation) const;
  static std::pair<std::vector<Candidate>, std::vector<Candidate>> select_weighted(
      const std::vector<Candidate>& pool, std::uint64_t n);
  static void top_up(std::vector<Candidate>& selected, const std::vector<Candidate>& rest,
                     std::uint64_t g, std::optional<std::uint64_t> cap);

  // Batch assembly.
  Result<bool> exercise_or_parent_blacklisted(UnitId exercise) const;

  std::optional<std::int64_t> clock_override_;
  SchedulerData data_;  // the one copy; the unit scorer reads it too
  UnitScorer unit_scorer_;
  Shared<UnitIdSet> relearn_ids_;
};

// Weight of a candidate in weighted sampling, at least 0.05.
float candidate_weight(const Candidate& candidate);

// Sort key of a batch chunk: 0 for an empty chunk; random in [0.2, 1) when the chunk's mean score
// is at most 1, else random in [0, 0.8).
float shuffle_key(std::span<const Candidate> chunk);

}  // namespace sorvik
