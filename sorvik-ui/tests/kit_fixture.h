// Builders of exercises on screen for the component tests: a library signal without an engine
// whose `current_exercise` is set directly.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sorvik-ui/library_signal.h"

namespace sorvik_ui::testing {

// The base of the builders below. The ids are set independently of each other: a different
// `lesson` does not change `exercise`, which keeps its default unless it is passed too.
inline sorvik::ExerciseState on_screen(decltype(sorvik::ExerciseState::content) content,
                                       std::string_view exercise = "course::lesson::exercise",
                                       std::string_view lesson = "course::lesson",
                                       std::string_view course = "course") {
  sorvik::ExerciseState state;
  state.content = std::move(content);
  state.exercise_id = sorvik::UnitId(exercise);
  state.lesson_id = sorvik::UnitId(lesson);
  state.course_id = sorvik::UnitId(course);
  return state;
}

// Without `back_html` the card has no back, which differs from a back with an empty text.
inline sorvik::ExerciseState flashcard(std::string front_html,
                                       std::optional<std::string> back_html = std::nullopt) {
  return on_screen(sorvik::ExerciseState::Flashcard{.front = std::move(front_html),
                                                    .back = std::move(back_html)});
}

// `link` has no default, so a caller states whether there is a video; `std::nullopt` means none.
// The lesson id can be chosen because the type line of the exercise view is built from its last
// part.
inline sorvik::ExerciseState transcription(std::optional<std::string> link,
                                           std::string_view lesson = "course::lesson") {
  return on_screen(sorvik::ExerciseState::Transcription{.content = "<p>words</p>",
                                                        .video_link = std::move(link)},
                   "course::lesson::exercise", lesson);
}

// The hidden, revealed and mastered flags keep their defaults. The tests count on an example that
// starts hidden and not mastered.
inline sorvik::LiteracyExampleState example(std::string text,
                                            std::optional<std::string> answer = std::nullopt) {
  return sorvik::LiteracyExampleState{.text = std::move(text), .answer = std::move(answer)};
}

// The lesson type is fixed to Reading, which the type line shows, and the exceptions are empty, so
// `examples` alone decides the rows.
inline sorvik::ExerciseState literacy(std::vector<sorvik::LiteracyExampleState> examples) {
  return on_screen(
      sorvik::ExerciseState::Literacy{.examples = std::move(examples),
                                      .exceptions = {},
                                      .lesson_type = sorvik::LiteracyLessonType::Reading});
}

// A library without an engine showing `state`.
inline LibrarySignal library_showing(sorvik::ExerciseState state) {
  // Nothing but `current_exercise` is set, so the context has no engine.
  sorvik::LibraryContext context;
  context.current_exercise = std::move(state);
  return LibrarySignal(std::move(context));
}

// Replaces the whole state, including marks and reveals made so far. The write access ends with
// the statement, so the signal is free again when this returns.
inline void show(const LibrarySignal& library, sorvik::ExerciseState state) {
  library.write()->current_exercise = std::move(state);
}

// Returns the state by value, so a saved state is not affected by later changes and can be shown
// again.
inline sorvik::ExerciseState shown(const LibrarySignal& library) {
  return library.get().current_exercise;
}

}  // namespace sorvik_ui::testing
