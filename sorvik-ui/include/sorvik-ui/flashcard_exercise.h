// FlashcardExercise: the front of the card, its back behind "Reveal back", and the grade
// buttons "1" to "5". Reveals and the chosen grade are written into the exercise on screen.
//
//   component(sorvik_ui::flashcard_exercise::FlashcardExercise, {.library_context = library})
#pragma once

#include "shell/node.h"
#include "sorvik-ui/library_signal.h"

namespace sorvik_ui::flashcard_exercise {

struct FlashcardExerciseProps {
  LibrarySignal library_context;
  friend bool operator==(const FlashcardExerciseProps&, const FlashcardExerciseProps&) = default;
};

shell::Node FlashcardExercise(const FlashcardExerciseProps& props);

}  // namespace sorvik_ui::flashcard_exercise
