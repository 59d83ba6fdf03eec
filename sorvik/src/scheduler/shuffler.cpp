// Batch assembly: relearn sampling, course chunks ordered by shuffle keys, manifests and the
// handed-out counts.
#include <algorithm>
#include <cmath>

#include "scheduler/random.h"
#include "scheduler/scheduler.h"

namespace sorvik {

float shuffle_key(std::span<const Candidate> chunk) {
  if (chunk.empty()) return 0.0f;
  float sum = 0.0f;
  for (const Candidate& c : chunk) sum += c.score;
  const float mean = sum / static_cast<float>(chunk.size());
  return mean <= 1.0f ? random::uniform_float(0.2f, 1.0f) : random::uniform_float(0.0f, 0.8f);
}

void Scheduler::update_relearn_set(UnitId exercise, MasteryScore grade) {
  // Only exercises of the library enter: an id without a manifest would fail every later batch.
  const bool known = data_.require_exercise_manifest(exercise).has_value();
  auto ids = relearn_ids_.write();
  // Levels 0 and 1 enter the set and higher ones leave it, the same border record_answer uses for
  // failures. Removal does not depend on the manifest, so an id the library has dropped can still
  // leave.
  if (grade.level() <= 1) {
    if (known) ids->insert(exercise);
  } else {
    ids->erase(exercise);
  }
}

void Scheduler::record_answer(MasteryScore grade) {
  auto counters = data_.answer_counters->write();
  if (grade.level() < 2) {
    ++counters->failures;
  } else {
    ++counters->successes;
  }
}

// Asks about the exercise, then its lesson, then its course, and stops at the first hit. Unlike
// blacklisted_or_false, a failed query comes back as an error, so the caller decides what it
// means. The graph is read while the blacklist lock is held, which fixes the order for code that
// needs both.
Result<bool> Scheduler::exercise_or_parent_blacklisted(UnitId exercise) const {
  auto blacklist = data_.blacklist->read();
  auto direct = blacklist->is_blacklisted(exercise);
  if (!direct) return fail(Error::from_kind(std::move(direct.error())));
  if (*direct) return true;
  UnitId lesson, course;
  {
    auto graph = data_.unit_graph->read();
    lesson = graph->get_exercise_lesson(exercise).value_or(UnitId());
    course = graph->get_lesson_course(lesson).value_or(UnitId());
  }
  auto of_lesson = blacklist->is_blacklisted(lesson);
  if (!of_lesson) return fail(Error::from_kind(std::move(of_lesson.error())));
  if (*of_lesson) return true;
  auto of_course = blacklist->is_blacklisted(course);
  if (!of_course) return fail(Error::from_kind(std::move(of_course.error())));
  return *of_course;
}

std::vector<UnitId> Scheduler::sample_relearn() {
  {
    auto ids = relearn_ids_.write();
    // Pruning is permanent: an id without a manifest or with a blacklisted parent leaves the set,
    // not just this sample. A failed blacklist query keeps the id.
    std::erase_if(*ids, [&](UnitId id) {
      if (!data_.require_exercise_manifest(id)) return true;
      auto blacklisted = exercise_or_parent_blacklisted(id);
      return blacklisted && *blacklisted;
    });
  }
  const float wanted =
      static_cast<float>(data_.options.batch_size) * data_.options.relearn_fraction;
  std::size_t n = 0;
  // The fraction is cut off: a batch of 50 with a relearn fraction of 0.05 wants 2.5 and samples
  // 2. Anything below 1 samples none.
  if (wanted >= 1.0f) {
    // Converting a float beyond the integer's range is undefined, so values from 2^64 up are
    // capped before the cast.
    n = wanted >= 18446744073709551616.0f ? SIZE_MAX : static_cast<std::size_t>(wanted);
  }
  auto ids = relearn_ids_.read();
  return random::reservoir_sample<UnitId>(*ids, n);
}

std::vector<UnitId> Scheduler::relearn_ids() const {
  auto ids = relearn_ids_.read();
  return {ids->begin(), ids->end()};
}

Result<std::vector<ExerciseManifest>> Scheduler::get_exercise_batch(const ExerciseFilter* filter) {
  auto candidates = get_candidates(filter);
  if (!candidates) return fail(std::move(candidates.error()));
  auto [kept, moved] = annotate_candidates(std::move(*candidates));
  std::vector<Candidate> merged = filter_candidates(kept, moved);

  UnitIdSet selected_ids;
  // Remembers what the filter already chose, so a relearn exercise cannot appear twice in the
  // batch.
  for (const Candidate& c : merged) selected_ids.insert(c.exercise_id);
  for (UnitId id : sample_relearn()) {
    if (selected_ids.contains(id)) continue;
    // Only the id is filled in. The split by score and the grouping by course below therefore see
    // Candidate's default values.
    Candidate relearn;
    relearn.exercise_id = id;
    merged.push_back(std::move(relearn));
  }

  // The end of the second mastery window divides the batch; a score exactly on it counts as low.
  const float low_end = data_.options.mastery_windows[1].end;
  std::vector<Candidate> low, high;
  for (Candidate& c : merged) (c.score <= low_end ? low : high).push_back(std::move(c));
  // The scan below finds groups as runs of equal course ids, so candidates of one course must be
  // adjacent.
  std::stable_sort(low.begin(), low.end(), [](const Candidate& a, const Candidate& b) {
    return a.course_id < b.course_id;
  });

  std::vector<std::vector<Candidate>> chunks;
  for (std::size_t begin = 0; begin < low.size();) {
    std::size_t end = begin;
    while (end < low.size() && low[end].course_id == low[begin].course_id) ++end;
    std::vector<Candidate> group(std::make_move_iterator(low.begin() + begin),
                                 std::make_move_iterator(low.begin() + end));
    random::shuffle(group);
    // A chunk holds at most three exercises of one course: a group of 7 gives chunks of 3, 3 and
    // 1.
    for (std::size_t i = 0; i < group.size(); i += 3) {
      const std::size_t stop = std::min(group.size(), i + 3);
      chunks.emplace_back(std::make_move_iterator(group.begin() + i),
                          std::make_move_iterator(group.begin() + stop));
    }
    begin = end;
  }
  // High scorers are not grouped by course; each one is a chunk of its own and moves freely.
  for (Candidate& c : high) chunks.push_back({std::move(c)});

  std::vector<std::pair<float, std::size_t>> keys;
  keys.reserve(chunks.size());
  // Each key is drawn once, before sorting. Drawing inside the comparison would give contradictory
  // answers and break the sort.
  for (std::size_t i = 0; i < chunks.size(); ++i) keys.emplace_back(shuffle_key(chunks[i]), i);
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<ExerciseManifest> manifests;
  std::vector<UnitId> ids;
  for (const auto& [key, index] : keys) {
    for (const Candidate& c : chunks[index]) {
      auto manifest = data_.require_exercise_manifest(c.exercise_id);
      if (!manifest) return fail(std::move(manifest.error()));
      manifests.push_back(**manifest);
      ids.push_back(c.exercise_id);
    }
  }
  // Counting waits until every manifest was found, so a batch that fails above leaves the counts
  // untouched.
  for (UnitId id : ids) {
    auto counts = data_.handed_out_counts->write();
    ++(*counts)[id];
  }
  return manifests;
}

}  // namespace sorvik
