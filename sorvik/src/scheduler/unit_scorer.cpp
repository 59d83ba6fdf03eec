/*
 * Scores are built from the bottom up: a course asks lesson_score for its lessons, a lesson asks
 * exercise_score for its exercises, and both end in exercise_entry. That one method reads the
 * stores and fills a single entry from which score, trend, trial count and forgetting are served.
 * The trial averages follow a parallel path with their own caches. Component locks sit in short
 * inner scopes and are released before one scoring method calls another, so nested calls do not
 * lock the same component again. Nothing here notices changed trials, rewards or blacklist
 * entries; invalidate_cached_scores has to be called after them.
 */
#include "scheduler/unit_scorer.h"

#include <string>
#include <vector>

#include "scheduler/scheduler.h"

namespace sorvik {

namespace {

float clamp_score(float x) {
  if (x < 0.0f) return 0.0f;
  if (x > 5.0f) return 5.0f;
  return x;
}

}  // namespace

UnitScorer::UnitScorer(Scheduler& scheduler) : scheduler_(scheduler), data_(scheduler.data()) {}

bool UnitScorer::is_blacklisted(UnitId unit) const { return data_.blacklisted_or_false(unit); }

// A unit without an effective superseding set is not superseded, and the scheduler's second check
// is then skipped.
bool UnitScorer::is_superseded(UnitId unit) {
  auto superseding = scheduler_.effective_superseding(unit);
  return superseding && scheduler_.is_superseded(unit, *superseding);
}

Result<const ExerciseScore*> UnitScorer::exercise_entry(UnitId exercise) {
  if (auto it = exercise_cache_.find(exercise); it != exercise_cache_.end()) return &it->second;

  // This kind stands when the library has no manifest for the exercise, so the exercise is still
  // scored.
  ExerciseKind kind = ExerciseKind::Kind1;
  {
    auto library = data_.course_library->read();
    if (auto manifest = library->get_exercise_manifest(exercise)) kind = manifest->kind;
  }
  const std::uint32_t count = data_.options.num_trials;
  std::vector<ExerciseTrial> trials;
  {
    auto stats = data_.practice_stats->read();
    if (auto read = stats->get_scores(exercise, count)) trials = std::move(*read);
  }
  std::vector<ScoreDelta> deltas;
  {
    auto store = data_.practice_deltas->read();
    if (auto read = store->get_deltas(exercise, count)) deltas = std::move(*read);
  }
  // One clock reading serves the trial score, the combined reward and the decision to apply it, so
  // all three refer to the same moment.
  const std::int64_t now = scheduler_.now();
  auto scored = exercise_scorer_.score_exercise_trials(kind, trials, deltas, now);
  if (!scored) return fail(std::move(scored.error()));

  float score = scored->score;
  {
    auto graph = data_.unit_graph->read();
    auto rewards_store = data_.practice_rewards->read();
    // A missing lesson or course becomes a default id, and the reward lookups simply go on with
    // it.
    const UnitId lesson = graph->get_exercise_lesson(exercise).value_or(UnitId());
    const UnitId course = graph->get_lesson_course(lesson).value_or(UnitId());
    const std::uint32_t per_unit = data_.options.rewards_per_unit;
    std::vector<UnitReward> lesson_rewards, course_rewards;
    if (auto read = rewards_store->get_rewards(lesson, per_unit)) lesson_rewards = std::move(*read);
    if (auto read = rewards_store->get_rewards(course, per_unit)) course_rewards = std::move(*read);
    // A failure to combine the rewards counts as a reward of zero and does not fail the score.
    const float reward =
        reward_scorer_.combined_reward(course_rewards, lesson_rewards, now).value_or(0.0f);
    if (reward_scorer_.should_apply_reward(reward, trials, now)) {
      score = clamp_score(score + reward);
    }
  }
  // The returned pointer refers to the map's own element. Inserting other entries does not move
  // it, but erasing this one leaves it dangling.
  auto [it, inserted] = exercise_cache_.insert_or_assign(
      exercise, ExerciseScore{scored->trend, trials.size(), score, scored->forgetting});
  return &it->second;
}

Result<float> UnitScorer::exercise_score(UnitId exercise) {
  auto entry = exercise_entry(exercise);
  if (!entry) return fail(std::move(entry.error()));
  return (*entry)->score;
}

// An empty optional means the lesson has no score and is left out of its course's mean; an error
// means scoring itself failed.
Result<std::optional<float>> UnitScorer::lesson_score(UnitId lesson) {
  if (auto it = lesson_score_cache_.find(lesson); it != lesson_score_cache_.end()) {
    return it->second;
  }
  // Caches the absence too, so a lesson without a score is not examined again until it is
  // invalidated.
  auto no_score = [&]() -> Result<std::optional<float>> {
    lesson_score_cache_.insert_or_assign(lesson, std::nullopt);
    return std::optional<float>();
  };
  if (is_blacklisted(lesson)) return no_score();
  if (is_superseded(lesson)) return no_score();
  std::optional<SharedUnitSet> exercises;
  {
    auto graph = data_.unit_graph->read();
    exercises = graph->get_lesson_exercises(lesson);
  }
  if (!exercises || (*exercises)->empty()) return no_score();
  // Blacklisted exercises go before scoring and count neither in the sum nor in the divisor: 4.0,
  // 3.0 and a blacklisted third give 3.5.
  std::vector<UnitId> kept;
  for (UnitId exercise : **exercises) {
    if (!is_blacklisted(exercise)) kept.push_back(exercise);
  }
  if (kept.empty()) return no_score();
  float sum = 0.0f;
  for (UnitId exercise : kept) {
    auto score = exercise_score(exercise);
    // One exercise that cannot be scored fails the whole lesson, and nothing is cached for the
    // lesson.
    if (!score) return fail(std::move(score.error()));
    sum += *score;
  }
  const float average = sum / static_cast<float>(kept.size());
  lesson_score_cache_.insert_or_assign(lesson, average);
  return std::optional<float>(average);
}

Result<std::optional<float>> UnitScorer::get_unit_score(UnitId unit) {
  std::optional<UnitType> type;
  {
    auto graph = data_.unit_graph->read();
    type = graph->get_unit_type(unit);
  }
  if (!type) return fail("missing unit type for unit with ID " + std::string(unit.text()));
  switch (*type) {
    case UnitType::Exercise: {
      auto score = exercise_score(unit);
      if (!score) return fail(std::move(score.error()));
      return std::optional<float>(*score);
    }
    case UnitType::Lesson:
      return lesson_score(unit);
    case UnitType::Course:
      // Courses leave the switch here and are scored by the rest of the method.
      break;
  }
  if (auto it = course_score_cache_.find(unit); it != course_score_cache_.end()) return it->second;
  if (is_blacklisted(unit) || is_superseded(unit)) {
    course_score_cache_.insert_or_assign(unit, std::nullopt);
    return std::optional<float>();
  }
  std::optional<SharedUnitSet> lessons;
  {
    auto graph = data_.unit_graph->read();
    lessons = graph->get_course_lessons(unit);
  }
  if (!lessons || (*lessons)->empty()) {
    course_score_cache_.insert_or_assign(unit, std::nullopt);
    return std::optional<float>();
  }
  float sum = 0.0f;
  std::uint64_t count = 0;
  for (UnitId lesson : **lessons) {
    auto score = lesson_score(lesson);
    // Lessons that failed or have no score are skipped and not counted as zero: 4.0, none and 2.0
    // average to 3.0.
    if (!score || !*score) continue;
    sum += **score;
    ++count;
  }
  // This empty result is not cached, unlike the two above, so the next call asks the lessons
  // again.
  if (count == 0) return std::optional<float>();
  const float average = sum / static_cast<float>(count);
  course_score_cache_.insert_or_assign(unit, average);
  return std::optional<float>(average);
}

Result<std::optional<std::uint64_t>> UnitScorer::num_trials(UnitId exercise) {
  auto entry = exercise_entry(exercise);
  if (!entry) return fail(std::move(entry.error()));
  return std::optional<std::uint64_t>((*entry)->num_trials);
}

Result<float> UnitScorer::forgetting(UnitId exercise) {
  auto entry = exercise_entry(exercise);
  if (!entry) return fail(std::move(entry.error()));
  return (*entry)->forgetting;
}

Result<std::optional<float>> UnitScorer::trend(UnitId exercise) {
  auto entry = exercise_entry(exercise);
  if (!entry) return fail(std::move(entry.error()));
  return (*entry)->trend;
}

// Does not check whether the lesson itself is blacklisted or superseded; average_trials does that
// for a course's lessons. Asking for trial counts scores the exercises, so this also fills the
// exercise cache.
std::optional<float> UnitScorer::lesson_average_trials(UnitId lesson) {
  if (auto it = lesson_trials_cache_.find(lesson); it != lesson_trials_cache_.end()) {
    return it->second;
  }
  std::optional<SharedUnitSet> exercises;
  {
    auto graph = data_.unit_graph->read();
    exercises = graph->get_lesson_exercises(lesson);
  }
  if (!exercises) return std::nullopt;
  std::uint64_t total = 0, count = 0;
  for (UnitId exercise : **exercises) {
    if (is_blacklisted(exercise)) continue;
    auto trials = num_trials(exercise);
    if (!trials || !*trials) continue;
    total += **trials;
    ++count;
  }
  if (count == 0) return std::nullopt;
  // Converting before the division keeps the fraction: 11 trials over 2 exercises give 5.5.
  const float average = static_cast<float>(total) / static_cast<float>(count);
  lesson_trials_cache_.insert_or_assign(lesson, average);
  return average;
}

// Exercises and unknown ids have no average and give an empty result.
std::optional<float> UnitScorer::average_trials(UnitId unit) {
  std::optional<UnitType> type;
  {
    auto graph = data_.unit_graph->read();
    type = graph->get_unit_type(unit);
  }
  if (!type || *type == UnitType::Exercise) return std::nullopt;
  if (*type == UnitType::Lesson) return lesson_average_trials(unit);
  if (auto it = course_trials_cache_.find(unit); it != course_trials_cache_.end()) {
    return it->second;
  }
  SharedUnitSet lessons;
  {
    auto graph = data_.unit_graph->read();
    lessons = set_or_empty(graph->get_course_lessons(unit));
  }
  float sum = 0.0f;
  std::uint64_t count = 0;
  for (UnitId lesson : *lessons) {
    if (is_superseded(lesson) || is_blacklisted(lesson)) continue;
    auto average = lesson_average_trials(lesson);
    if (!average) continue;
    // Each lesson weighs the same however many exercises it has: lesson averages of 2.0 and 6.0
    // give 4.0.
    sum += *average;
    ++count;
  }
  std::optional<float> result;
  if (count > 0) result = sum / static_cast<float>(count);
  // An empty result is cached here as well, while lesson_average_trials caches only real averages.
  course_trials_cache_.insert_or_assign(unit, result);
  return result;
}

// Returns a copy in no particular order, so a caller may invalidate entries while walking the
// list.
std::vector<UnitId> UnitScorer::cached_exercises() const {
  std::vector<UnitId> out;
  out.reserve(exercise_cache_.size());
  for (const auto& [id, score] : exercise_cache_) out.push_back(id);
  return out;
}

// The id is erased from all five caches before its type is looked up, so even a unit the graph no
// longer knows is dropped.
void UnitScorer::invalidate_cached_scores(UnitId unit) {
  exercise_cache_.erase(unit);
  lesson_score_cache_.erase(unit);
  course_score_cache_.erase(unit);
  lesson_trials_cache_.erase(unit);
  course_trials_cache_.erase(unit);

  // The read lock is held to the end because the lambdas below use the graph through it.
  auto graph = data_.unit_graph->read();
  auto type = graph->get_unit_type(unit);
  if (!type) return;
  auto drop_lesson = [&](UnitId lesson) {
    lesson_score_cache_.erase(lesson);
    lesson_trials_cache_.erase(lesson);
  };
  auto drop_course = [&](UnitId course) {
    course_score_cache_.erase(course);
    course_trials_cache_.erase(course);
  };
  auto drop_exercises_of = [&](UnitId lesson) {
    if (auto exercises = graph->get_lesson_exercises(lesson)) {
      for (UnitId exercise : **exercises) exercise_cache_.erase(exercise);
    }
  };
  switch (*type) {
    case UnitType::Exercise:
      // The means of the lesson and the course include this exercise, so they are stale as well.
      // Sibling exercises keep their entries.
      if (auto lesson = graph->get_exercise_lesson(unit)) {
        drop_lesson(*lesson);
        if (auto course = graph->get_lesson_course(*lesson)) drop_course(*course);
      }
      break;
    case UnitType::Lesson:
      if (auto course = graph->get_lesson_course(unit)) drop_course(*course);
      // Lesson rewards are part of each exercise's cached score, so the entries below must go too.
      drop_exercises_of(unit);
      break;
    case UnitType::Course:
      // Course rewards reach every exercise of the course, so both levels beneath it are cleared.
      if (auto lessons = graph->get_course_lessons(unit)) {
        for (UnitId lesson : **lessons) {
          drop_lesson(lesson);
          drop_exercises_of(lesson);
        }
      }
      break;
  }
}

}  // namespace sorvik
