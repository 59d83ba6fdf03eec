/*
 * Shows a flashcard from the library and writes the user's actions back into it. Reveal and grade
 * are kept in the current exercise, not in the component, so a click changes the library and the
 * next render reads the result through the memos. Both writers check the content type again,
 * because they act on whatever exercise is current at the click.
 */
#include "sorvik-ui/flashcard_exercise.h"

#include <optional>
#include <string>
#include <variant>

#include "kit_markup.h"
#include "shell/component.h"

namespace sorvik_ui::flashcard_exercise {

namespace {

using Flashcard = sorvik::ExerciseState::Flashcard;

// Sets the flag one way; nothing here hides the back again.
void reveal_back(const LibrarySignal& library) {
  auto context = library.write();
  if (auto* card = std::get_if<Flashcard>(&context->current_exercise.content)) {
    card->show_back = true;
  }
}

// `level` is the zero-based grade: the button "3" stores 2.
void set_flashcard_score(const LibrarySignal& library, std::uint8_t level) {
  auto context = library.write();
  if (auto* card = std::get_if<Flashcard>(&context->current_exercise.content)) {
    card->selected_score = level;
  }
}

constexpr const char* kCardText = "prose prose-lg dark:prose-invert max-w-5xl m-4 p-2";

}  // namespace

shell::Node FlashcardExercise(const FlashcardExerciseProps& props) {
  const LibrarySignal library = props.library_context;
  shell::Memo<sorvik::ExerciseState> state =
      shell::use_memo([library] { return library.read()->current_exercise; });
  // Null when the current exercise is no flashcard, so the memos below test it before use and fall
  // back to empty values.
  auto card = [state]() -> const Flashcard* {
    return std::get_if<Flashcard>(&state.read().content);
  };
  shell::Memo<std::string> front =
      shell::use_memo([card] { return card() ? card()->front : std::string(); });
  shell::Memo<std::optional<std::string>> back =
      shell::use_memo([card] { return card() ? card()->back : std::optional<std::string>(); });
  shell::Memo<bool> show_back = shell::use_memo([card] { return card() && card()->show_back; });
  shell::Memo<std::uint8_t> selected =
      shell::use_memo([card] { return card() ? card()->selected_score : sorvik::kNoScore; });

  shell::Node back_part;
  // A card without a back gets neither the text nor the reveal button. The grade buttons further
  // down do not depend on this, so a card can be graded before its back is shown.
  if (const std::optional<std::string>& text = back.read()) {
    if (show_back.read()) {
      back_part = shell::fragment({
          shell::div().cls("border-b-2 w-[90%] my-2"),
          shell::div().cls(kCardText).inner_html(*text),
      });
    } else {
      back_part = shell::button()
                      .cls("m-6 p-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900 shadow-md/30")
                      .on_click([library] { reveal_back(library); })("Reveal back");
    }
  }

  return shell::div().cls("flex flex-col items-center m-2 p-2 border-b-2 border-t-2 w-[90%]")(
      shell::div().cls(kCardText).inner_html(front.read()), back_part,
      detail::score_buttons(
          selected.read(), [library](std::uint8_t level) { set_flashcard_score(library, level); }));
}

}  // namespace sorvik_ui::flashcard_exercise
