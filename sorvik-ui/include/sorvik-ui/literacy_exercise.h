// LiteracyExercise: the examples of a literacy exercise, one LiteracyExample row each, with the
// count of examples the user marked as mastered (which decides the grade).
//
//   component(sorvik_ui::literacy_exercise::LiteracyExercise,
//             {.library_context = library, .literacy_description = "Read each example."})
//
// `example_class` and `answer_class`, when given, choose the classes of an example's and an
// answer's text from its HTML; without them short texts are shown larger.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "shell/callback.h"
#include "shell/node.h"
#include "sorvik-ui/library_signal.h"

namespace sorvik_ui::literacy_exercise {

using ClassCallback = shell::Callback<std::string(std::string)>;

struct LiteracyExerciseProps {
  LibrarySignal library_context;
  std::optional<std::string> literacy_description = std::nullopt;
  std::optional<ClassCallback> example_class = std::nullopt;
  std::optional<ClassCallback> answer_class = std::nullopt;
  friend bool operator==(const LiteracyExerciseProps&, const LiteracyExerciseProps&) = default;
};

shell::Node LiteracyExercise(const LiteracyExerciseProps& props);

struct LiteracyExampleProps {
  LibrarySignal library_context;
  // Position in the `examples` of the exercise on screen.
  std::size_t index = 0;
  std::optional<ClassCallback> example_class = std::nullopt;
  std::optional<ClassCallback> answer_class = std::nullopt;
  friend bool operator==(const LiteracyExampleProps&, const LiteracyExampleProps&) = default;
};

shell::Node LiteracyExample(const LiteracyExampleProps& props);

}  // namespace sorvik_ui::literacy_exercise
