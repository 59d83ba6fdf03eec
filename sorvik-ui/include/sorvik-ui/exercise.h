// Exercise: the body of the practice page. A title, an information line (exercise type, score,
// instructions), the view of the exercise on screen, an optional "Applied filter" line and the
// row of action buttons. It holds no practice logic: every button raises a callback property.
// Instructions: the "Open Instructions" button and the full-window panel with the lesson and
// course instructions.
//
//   component(sorvik_ui::exercise::Exercise,
//             {.library_context = library, .title = "LeetCode", .on_master_course = ...,
//              .on_master_lesson = ..., .on_skip = ..., .on_next = [](bool record) { ... }})
//
// With `on_master_exercise` the texts speak of exercises ("Next exercise"), without it of
// lessons ("Next lesson") and there is no "Master exercise" button.
#pragma once

#include <optional>
#include <string>

#include "shell/callback.h"
#include "shell/node.h"
#include "sorvik-ui/library_signal.h"

namespace sorvik_ui::exercise {

struct ExerciseProps {
  LibrarySignal library_context;
  std::string title{};
  bool show_score_labels = false;
  bool show_exercise_type = false;
  std::optional<std::string> literacy_description = std::nullopt;
  std::optional<shell::Callback<std::string(std::string)>> example_class = std::nullopt;
  std::optional<shell::Callback<std::string(std::string)>> answer_class = std::nullopt;
  std::optional<std::string> filter_text = std::nullopt;
  std::optional<shell::Node> filter_control = std::nullopt;
  shell::Callback<> on_master_course{};
  shell::Callback<> on_master_lesson{};
  std::optional<shell::Callback<>> on_master_exercise = std::nullopt;
  shell::Callback<> on_skip{};
  // Always called with true.
  shell::Callback<bool> on_next{};
  friend bool operator==(const ExerciseProps&, const ExerciseProps&) = default;
};

shell::Node Exercise(const ExerciseProps& props);

struct InstructionsProps {
  LibrarySignal library_context;
  friend bool operator==(const InstructionsProps&, const InstructionsProps&) = default;
};

// Whether the panel is open lives as long as the instance; a new exercise does not close it.
shell::Node Instructions(const InstructionsProps& props);

}  // namespace sorvik_ui::exercise
