/*
 * Takes a course library from its encoded bytes to the exercise on screen and feeds grades and
 * mastered marks back to the engine. Manifests move one way: fetch_batch gets them, `batch` holds
 * them, and take_next_exercise turns the last one into current_exercise, which advance scores
 * before replacing it. Marking empties the batch, so the next advance has to fetch again. Until a
 * library is open, advancing and marking succeed without doing anything, and queries give their
 * fallback.
 */
#include "sorvik-common/context.h"

#include <chrono>

#include "sorvik-common/course_data.h"
#include "sorvik-common/markdown.h"

namespace sorvik {

namespace {

// Whole seconds since the Unix epoch.
std::int64_t now_unix_seconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The values must rise from exercise to course, because mark_mastered climbs with >= comparisons.
enum MasteredLevel { kExercise = 0, kLesson = 1, kCourse = 2 };

// An engine error kind as the general error value, its display unchanged.
template <class Kind>
std::unexpected<Error> kind_error(Kind kind) {
  return std::unexpected(Error::from_kind(std::move(kind)));
}

}  // namespace

// Takes the engine as a parameter so that the caller holds the lock, and so that loading can use
// an engine not yet stored in the member. It changes no member, so a failure leaves the old batch
// in place.
Result<std::vector<ExerciseManifest>> LibraryContext::fetch_batch(
    const PracticeEngine& engine) const {
  auto batch = engine.get_exercise_batch(exercise_filter);
  if (!batch) return kind_error(std::move(batch.error()));
  return std::move(*batch);
}

// Requires a non-empty batch. A batch of A, B, C is shown as C, B, A; taking from the end shifts
// no elements.
void LibraryContext::take_next_exercise() {
  ExerciseManifest next = std::move(batch.back());
  batch.pop_back();
  current_exercise = ExerciseState::from_manifest(next);
}

void LibraryContext::show_batch(std::vector<ExerciseManifest> fetched) {
  batch = std::move(fetched);
  if (batch.empty()) {
    current_exercise = ExerciseState::none();
  } else {
    take_next_exercise();
  }
}

Result<void> LibraryContext::load_builtin_library(const std::filesystem::path& folder,
                                                  std::span<const std::uint8_t> data,
                                                  std::span<const std::uint8_t> key) {
  auto combined = deobfuscate_course_data(data, key);
  if (!combined) return fail(std::move(combined.error()));
  auto library = read_serialized_library(*combined);
  if (!library) return fail(std::move(library.error()));
  auto opened = open_from_serialized_library(folder, std::move(*library));
  if (!opened) return fail(std::move(opened.error()));
  // Stays local until the first batch has arrived, so a failed fetch leaves the previous engine,
  // batch and screen untouched.
  auto handle = std::make_shared<Shared<PracticeEngine>>(std::move(*opened));
  library_root = folder;
  Result<std::vector<ExerciseManifest>> first;
  {
    auto guard = handle->read();
    // Uses the filter already stored, which therefore carries over to the new library.
    first = fetch_batch(*guard);
  }
  if (!first) return fail(std::move(first.error()));
  show_batch(std::move(*first));
  engine = std::move(handle);
  return {};
}

Result<void> LibraryContext::set_filter(std::optional<ExerciseFilter> filter) {
  // Stored before the fetch, which reads it. If the fetch fails the new filter stays, while batch
  // and screen remain as they were.
  exercise_filter = std::move(filter);
  if (!engine) return {};
  Result<std::vector<ExerciseManifest>> fetched;
  {
    auto guard = engine->read();
    fetched = fetch_batch(*guard);
  }
  if (!fetched) return fail(std::move(fetched.error()));
  show_batch(std::move(*fetched));
  return {};
}

Result<void> LibraryContext::advance(bool record) {
  if (!engine) return {};
  auto guard = engine->read();
  // The empty state is no exercise of the library: there is nothing to record.
  const bool recorded = record && !current_exercise.is_none();
  if (recorded) {
    auto scored =
        guard->score_exercise(current_exercise.exercise_id,
                              MasteryScore{current_exercise.chosen_score()}, now_unix_seconds());
    // Returns before anything on screen changes, so the same grade can be sent again.
    if (!scored) return kind_error(std::move(scored.error()));
  }
  if (batch.empty()) {
    auto fetched = fetch_batch(*guard);
    if (!fetched) {
      // Clearing the screen is what prevents a second record: the next advance finds no exercise
      // and skips scoring. If nothing was recorded, the exercise stays with its chosen grade.
      if (recorded) current_exercise = ExerciseState::none();
      return fail(std::move(fetched.error()));
    }
    batch = std::move(*fetched);
    if (batch.empty()) {
      if (recorded) current_exercise = ExerciseState::none();
      return fail("No exercises available");
    }
  }
  take_next_exercise();
  return {};
}

// Starts from the exercise on screen and climbs: kExercise keeps its id, kLesson looks up its
// lesson, kCourse goes on from that lesson to its course. Any failure returns before the batch is
// dropped.
Result<void> LibraryContext::mark_mastered(int level) {
  if (!engine) return {};
  {
    auto guard = engine->write();
    UnitId unit = current_exercise.exercise_id;
    if (level >= kLesson) {
      auto lesson = guard->get_exercise_lesson(unit);
      if (!lesson) return fail("Failed to get lesson ID for exercise " + unit.str());
      unit = *lesson;
    }
    if (level >= kCourse) {
      auto course = guard->get_lesson_course(unit);
      if (!course) return fail("Failed to get course ID for lesson " + unit.str());
      unit = *course;
    }
    auto added = guard->add_to_blacklist(unit);
    if (!added) return kind_error(std::move(added.error()));
  }
  reset_batch();
  return {};
}

Result<void> LibraryContext::mark_course_mastered() { return mark_mastered(kCourse); }
Result<void> LibraryContext::mark_lesson_mastered() { return mark_mastered(kLesson); }
Result<void> LibraryContext::mark_exercise_mastered() { return mark_mastered(kExercise); }

Result<void> LibraryContext::unmark_mastered(UnitId unit) {
  if (!engine) return {};
  // A second owner keeps the engine alive while the guard is held. It is declared first, so the
  // guard is released before it.
  SharedHandle<PracticeEngine> held = engine;
  auto guard = held->write();
  auto removed = guard->remove_from_blacklist(unit);
  if (!removed) return kind_error(std::move(removed.error()));
  return {};
}

void LibraryContext::reset_batch() {
  batch.clear();
  current_exercise = ExerciseState::none();
}

bool LibraryContext::is_marked_mastered(UnitId unit) const {
  if (!engine) return false;
  // The temporary guard holds the read lock until the end of this statement.
  auto result = engine->read()->is_blacklisted(unit);
  return result && *result;
}

std::vector<UnitId> LibraryContext::mastered_unit_ids() const {
  if (!engine) return {};
  auto result = engine->read()->get_blacklist_entries();
  return result ? std::move(*result) : std::vector<UnitId>{};
}

float LibraryContext::unit_score(UnitId unit) const {
  if (!engine) return 0.0f;
  auto result = engine->read()->get_unit_score(unit);
  // Two layers are unwrapped: the engine call may fail, and a unit may have no score. Both give
  // 0.0.
  return result && *result ? **result : 0.0f;
}

std::string LibraryContext::render_instructions() const {
  if (!engine) return {};
  std::string lesson_text, course_text;
  {
    // The lock covers only the lookups; the HTML conversion runs after its release.
    auto guard = engine->read();
    if (auto lesson = guard->get_lesson_manifest(current_exercise.lesson_id)) {
      lesson_text = asset_text(lesson->instructions, "");
    }
    if (auto course = guard->get_course_manifest(current_exercise.course_id)) {
      course_text = asset_text(course->instructions, "");
    }
  }
  std::string markdown;
  // Headings appear only when both texts exist. With neither, this branch passes on an empty text
  // and the result is empty.
  if (course_text.empty()) {
    markdown = lesson_text;
  } else if (lesson_text.empty()) {
    markdown = course_text;
  } else {
    markdown = "## Course Instructions\n\n" + course_text +
               "\n\n---\n\n## Lesson Instructions\n\n" + lesson_text;
  }
  return markdown_to_html(markdown);
}

}  // namespace sorvik
