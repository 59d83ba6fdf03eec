// Scheduler: the engine's scheduling object, built once per engine by Scheduler::create.
//
// It owns the unit scorer and its caches, the two scorer objects, the relearn set, and copies of
// the SchedulerData handles. Its operations are the eligibility rules, the candidate search,
// annotation and window selection, batch assembly and the pieces of recording a grade. All calls
// come from the UI thread, one at a time, while the caller holds the engine's lock; the score
// caches are single-thread cells and the component locks are re-entrant on the read side.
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

// A stack entry of the candidate search.
struct SearchEntry {
  UnitId unit;
  std::uint64_t depth = 0;
};

enum class SearchMode { Full, Restricted };

// The spread of one weighted relation of the unit graph.
enum class Relation { Encompassed, Encompassing };

class Scheduler {
 public:
  static std::unique_ptr<Scheduler> create(const SchedulerData& data);
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The scheduler's present time: the override when set, else the system clock.
  std::int64_t now() const;
  // Not used by the engine.
  void set_clock_override(std::optional<std::int64_t> unix_seconds) {
    clock_override_ = unix_seconds;
  }

  UnitScorer& unit_scorer() { return unit_scorer_; }
  const SchedulerData& data() const { return data_; }

  // Eligibility rules.
  Result<bool> apply_metadata_filter(UnitId unit, const KeyValueFilter* filter) const;
  bool has_manifest(UnitId unit) const;
  std::vector<UnitId> valid_starting_lessons(UnitId unit, const KeyValueFilter* filter);
  std::vector<UnitId> valid_dependents(UnitId unit, const KeyValueFilter* filter);
  bool dependencies_satisfied(UnitId unit, const KeyValueFilter* filter);
  UnitIdSet resolve_dependency(UnitId unit, const KeyValueFilter* filter, UnitIdSet& visited);
  std::optional<UnitIdSet> effective_superseding(UnitId unit);
  bool is_superseded(UnitId unit, const UnitIdSet& superseding);
  std::vector<UnitId> valid_exercises(UnitId unit) const;
  std::vector<UnitId> valid_lesson_exercises(UnitId lesson) const;

  // Candidate search.
  Result<std::vector<Candidate>> get_candidates(const ExerciseFilter* filter);
  Result<std::optional<UnitFilter>> active_session_filter(const StudySession& session,
                                                          const UtcTime& start_time,
                                                          const UtcTime& present) const;
  std::vector<SearchEntry> get_starting_units(const KeyValueFilter* filter);
  Result<std::vector<Candidate>> search_candidates(std::vector<SearchEntry> stack,
                                                   UnitIdSet visited, const KeyValueFilter* filter,
                                                   SearchMode mode,
                                                   const std::vector<UnitId>& courses);
  Result<std::vector<Candidate>> get_course_candidates(const std::vector<UnitId>& courses);
  Result<std::vector<Candidate>> get_lesson_candidates(UnitId lesson);
  Result<std::pair<std::vector<Candidate>, float>> select_lesson_candidates(UnitId lesson,
                                                                            std::uint64_t depth);
  void admit_lesson(std::vector<Candidate>& result, std::vector<Candidate> candidates,
                    UnitId lesson, float average, UnitIdSet& lessons_in_progress) const;
  std::vector<UnitId> dependency_frontier(UnitId unit, std::uint64_t depth) const;

  // Annotation and window selection.
  std::pair<std::vector<Candidate>, std::vector<Candidate>> annotate_candidates(
      std::vector<Candidate> candidates) const;
  std::unordered_map<UnitId, float> graph_spread(const std::vector<Candidate>& candidates,
                                                 Relation relation) const;
  std::vector<Candidate> filter_candidates(const std::vector<Candidate>& kept,
                                           const std::vector<Candidate>& moved) const;
  float success_ratio() const;
  static std::pair<std::vector<Candidate>, std::vector<Candidate>> select_weighted(
      const std::vector<Candidate>& pool, std::uint64_t n);
  static void top_up(std::vector<Candidate>& selected, const std::vector<Candidate>& rest,
                     std::uint64_t g, std::optional<std::uint64_t> cap);

  // Batch assembly and the practice state.
  Result<std::vector<ExerciseManifest>> get_exercise_batch(const ExerciseFilter* filter);
  void update_relearn_set(UnitId exercise, MasteryScore grade);
  void record_answer(MasteryScore grade);
  std::vector<UnitId> sample_relearn();
  Result<bool> exercise_or_parent_blacklisted(UnitId exercise) const;
  // The relearn set as it stands.
  std::vector<UnitId> relearn_ids() const;

  // Reward propagation over the unit graph.
  std::vector<UnitReward> propagate_rewards(UnitId exercise, MasteryScore grade,
                                            std::int64_t timestamp) const;

 private:
  explicit Scheduler(const SchedulerData& data);
  // The units whose dependencies are satisfied, in set order.
  std::vector<UnitId> satisfied_units(const UnitIdSet& units, const KeyValueFilter* filter);

  std::optional<std::int64_t> clock_override_;
  SchedulerData scorer_data_;
  std::shared_ptr<const ExerciseScorer> exercise_scorer_;
  std::shared_ptr<const RewardScorer> reward_scorer_;
  UnitScorer unit_scorer_;
  SchedulerOptions options_;
  SchedulerData data_;
  SchedulerData propagation_data_;
  SchedulerData annotation_data_;
  SchedulerData filter_data_;
  struct RelearnHolder {
    SchedulerOptions options;
    Shared<UnitIdSet> ids;
  };
  RelearnHolder relearn_;
};

// Weight of a candidate in weighted sampling, at least 0.05.
float candidate_weight(const Candidate& candidate);

// Sort key of a batch chunk: 0 for an empty chunk; random in [0.2, 1) when the chunk's mean score
// is at most 1, else random in [0, 0.8).
float shuffle_key(std::span<const Candidate> chunk);

}  // namespace sorvik
