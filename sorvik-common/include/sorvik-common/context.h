// LibraryContext: the kit's state of the open course library and the practice loop.
//
// It owns the shared engine handle, the rest of the current batch and the exercise on screen.
// The application keeps one in a reactive signal and calls these operations from UI handlers,
// one at a time, on the UI thread. The engine sits behind its own reader-writer lock: read for
// batches, scoring and queries, write for changes of the mastered set.
//
//   LibraryContext library;
//   library.load_builtin_library(folder, data, key);   // opens, fetches the first batch
//   ... grade the exercise on screen through library.current_exercise ...
//   library.advance(/*record=*/true);                  // records the grade, shows the next
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sorvik-common/exercise_state.h"
#include "sorvik/data/filter.h"
#include "sorvik/error.h"
#include "sorvik/practice_engine.h"
#include "sorvik/records.h"
#include "sorvik/shared_lock.h"

namespace sorvik {

class LibraryContext {
 public:
  // The exercise on screen; the empty state when none.
  ExerciseState current_exercise = ExerciseState::none();
  // The rest of the last batch; the next exercise is taken from its end.
  std::vector<ExerciseManifest> batch;
  // The library folder last opened.
  std::optional<std::filesystem::path> library_root;
  // The filter passed to every batch request.
  std::optional<ExerciseFilter> exercise_filter;
  // The open engine; none until a library was opened successfully.
  SharedHandle<PracticeEngine> engine;

  // Decodes the built-in course data, opens the folder and fetches the first batch. On failure
  // the previous library keeps working (only `library_root` may already name the new folder).
  Result<void> load_builtin_library(const std::filesystem::path& folder,
                                    std::span<const std::uint8_t> data,
                                    std::span<const std::uint8_t> key);
  // Stores the filter and, with an engine, fetches a new batch for it.
  Result<void> set_filter(std::optional<ExerciseFilter> filter);
  // Records the grade of the exercise on screen when `record` (and there is one), then shows
  // the next exercise, fetching a new batch when the current one has run out ("No exercises
  // available" when that is empty too). A grade that was recorded is never recorded twice: if
  // the next exercise cannot be taken, the screen is left empty.
  Result<void> advance(bool record);

  // Add the course, lesson or exercise on screen to the mastered set and drop the batch.
  Result<void> mark_course_mastered();
  Result<void> mark_lesson_mastered();
  Result<void> mark_exercise_mastered();
  // Takes the unit out of the mastered set; the batch is left alone.
  Result<void> unmark_mastered(UnitId unit);
  // Empties the batch and the screen; the next advance fetches a fresh batch.
  void reset_batch();

  // Queries: their fallback without an engine or on an engine error.
  bool is_marked_mastered(UnitId unit) const;
  std::vector<UnitId> mastered_unit_ids() const;
  float unit_score(UnitId unit) const;
  // The lesson and course instructions of the exercise on screen, as HTML.
  std::string render_instructions() const;

 private:
  Result<std::vector<ExerciseManifest>> fetch_batch(const PracticeEngine& engine) const;
  void take_next_exercise();
  // Replaces the batch and shows its next exercise, or nothing when it is empty.
  void show_batch(std::vector<ExerciseManifest> fetched);
  Result<void> mark_mastered(int level);
};

}  // namespace sorvik
