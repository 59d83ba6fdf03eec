/*
 * Builds the practice page around the exercise held in the library. A memo takes the current
 * exercise out of the signal, and the information line and the exercise view follow from it and
 * from the properties. The view is chosen by the type of the exercise's content and receives the
 * library signal rather than the content itself. The action buttons only pass clicks on to the
 * callbacks. The instructions are a separate component with its own open flag, so opening or
 * closing the panel writes nothing to the library.
 */
#include "sorvik-ui/exercise.h"

#include <utility>
#include <variant>
#include <vector>

#include "kit_markup.h"
#include "shell/component.h"
#include "sorvik-common/score_label.h"
#include "sorvik-ui/flashcard_exercise.h"
#include "sorvik-ui/literacy_exercise.h"
#include "sorvik-ui/transcription_exercise.h"

namespace sorvik_ui::exercise {

namespace {

using shell::button;
using shell::div;

// The unit the texts speak of.
struct UnitWords {
  // Follows the verb on a button, as in "Skip lesson".
  const char* singular;
  // Used when there is nothing to show: "No lessons available".
  const char* plural;
  // Starts the parts of the information line, as in "Lesson score: ".
  const char* capitalised;
};

UnitWords unit_words(const ExerciseProps& props) {
  // This is the same test that adds the "Master exercise" button, so wording and buttons agree.
  if (props.on_master_exercise) return {"exercise", "exercises", "Exercise"};
  return {"lesson", "lessons", "Lesson"};
}

// Without an engine the lowest label is shown.
constexpr float kScoreWithoutEngine = 0.1f;

// Only the type of the visited content matters here. The literacy view also gets the description
// and the class callbacks; the other two need just the signal. The lambda names its return type so
// that the branches agree on one.
shell::Node exercise_view(const ExerciseProps& props, const sorvik::ExerciseState& state,
                          const UnitWords& words) {
  return std::visit(
      [&](const auto& content) -> shell::Node {
        using T = std::decay_t<decltype(content)>;
        if constexpr (std::is_same_v<T, sorvik::ExerciseState::Literacy>) {
          return shell::component(literacy_exercise::LiteracyExercise,
                                  literacy_exercise::LiteracyExerciseProps{
                                      .library_context = props.library_context,
                                      .literacy_description = props.literacy_description,
                                      .example_class = props.example_class,
                                      .answer_class = props.answer_class,
                                  });
        } else if constexpr (std::is_same_v<T, sorvik::ExerciseState::Flashcard>) {
          return shell::component(
              flashcard_exercise::FlashcardExercise,
              flashcard_exercise::FlashcardExerciseProps{.library_context = props.library_context});
        } else if constexpr (std::is_same_v<T, sorvik::ExerciseState::Transcription>) {
          return shell::component(transcription_exercise::TranscriptionExercise,
                                  transcription_exercise::TranscriptionExerciseProps{
                                      .library_context = props.library_context});
        } else {
          // Catches every alternative without a branch above, so a new kind of content would
          // compile and show this text until it gets a view of its own.
          return div().cls("m-4 p-2 text-l")("No " + std::string(words.plural) + " available");
        }
      },
      state.content);
}

// A button of the action row that raises `callback`.
shell::Node action_button(std::string label, std::function<void()> callback) {
  return button().cls(detail::kActionButton).on_click(std::move(callback))(label);
}

}  // namespace

shell::Node Exercise(const ExerciseProps& props) {
  const LibrarySignal library = props.library_context;
  // The lambda returns by value, so the memo holds its own copy of the exercise and this read of
  // the library ends with the statement.
  shell::Memo<sorvik::ExerciseState> exercise_state =
      shell::use_memo([library] { return library.read()->current_exercise; });
  shell::Memo<bool> has_exercise =
      shell::use_memo([exercise_state] { return !exercise_state.read().is_none(); });
  const bool with_text = props.show_score_labels;
  // The engine test comes first, so `unit_score` is not called without an engine and the constant
  // is used instead. Both calls pass false for the mastered argument, so unlike a CourseScore row
  // this label does not take the mastered set into account.
  shell::Memo<std::string> exercise_score_label = shell::use_memo([library, with_text] {
    auto context = library.read();
    if (!context->engine) return sorvik::score_label(kScoreWithoutEngine, with_text, false);
    return sorvik::score_label(context->unit_score(context->current_exercise.exercise_id),
                               with_text, false);
  });

  const UnitWords words = unit_words(props);
  const sorvik::ExerciseState& state = exercise_state.read();
  const bool shown = has_exercise.read();

  // Stays an empty node unless the property asks for the type and the state has a type label.
  shell::Node type_line;
  if (props.show_exercise_type) {
    if (std::optional<std::string> label = sorvik::exercise_type_label(state)) {
      type_line = div().cls("p-2")(std::string(words.capitalised) + " type: ", shell::b()(*label));
    }
  }
  shell::Node score_line;
  if (shown) {
    score_line =
        div().cls("p-2")(std::string(words.capitalised) + " score: " + exercise_score_label.read());
  }

  shell::Node filter_line;
  if (props.filter_text) {
    filter_line = div().cls("text-sorvik-700")("Applied filter: " + *props.filter_text);
  }

  // The nodes run from left to right. The `grow` spacer takes the free width, which keeps the
  // master and skip buttons on the left and the filter control and the next button on the right.
  std::vector<shell::Node> actions;
  actions.push_back(div().cls("basis-16"));
  actions.push_back(action_button("Master course", [cb = props.on_master_course] { cb(); }));
  actions.push_back(div().cls("basis-2"));
  actions.push_back(action_button("Master lesson", [cb = props.on_master_lesson] { cb(); }));
  actions.push_back(div().cls("basis-2"));
  if (props.on_master_exercise) {
    actions.push_back(action_button("Master exercise", [cb = *props.on_master_exercise] { cb(); }));
    actions.push_back(div().cls("basis-2"));
  }
  actions.push_back(
      action_button("Skip " + std::string(words.singular), [cb = props.on_skip] { cb(); }));
  actions.push_back(div().cls("grow"));
  // The control brings its own spacer, so leaving it out leaves no gap before the next button.
  if (props.filter_control) {
    actions.push_back(*props.filter_control);
    actions.push_back(div().cls("basis-2"));
  }
  // The lambda supplies the bool, since `action_button` takes a function without arguments.
  actions.push_back(
      action_button("Next " + std::string(words.singular), [cb = props.on_next] { cb(true); }));
  actions.push_back(div().cls("basis-16"));

  return div().cls("flex flex-col items-center h-full m-5 p-2")(
      div().cls("flex flex-row text-2xl mt-4 w-[90%] items-center")(
          div().cls("grow"), shell::i()(props.title), div().cls("grow")),
      div().cls("flex flex-row text-l w-[90%] mt-4 mb-2")(
          div().cls("grow"), type_line, score_line,
          shell::component(Instructions, InstructionsProps{.library_context = library}),
          div().cls("grow")),
      exercise_view(props, state, words),
      div().cls("flex flex-row items-center m-2 p-2 gap-8")(filter_line),
      div().cls("flex flex-row items-center w-full m-2 pb-6")(actions), div().cls("grow"));
}

// Button and panel depend on different things: the button on whether there is any instruction
// text, the panel on `show` alone. If the text becomes empty while the panel is open, the button
// goes but the panel stays, with an empty body, until "Close" is pressed.
shell::Node Instructions(const InstructionsProps& props) {
  shell::Signal<bool> show = shell::use_signal(false);
  const LibrarySignal library = props.library_context;
  shell::Memo<std::string> instructions_html =
      shell::use_memo([library] { return library.read()->render_instructions(); });

  const std::string& html = instructions_html.read();
  shell::Node opener;
  if (!html.empty()) {
    opener = shell::fragment({
        div().cls("basis-6"),
        div().cls("flex flex-row items-left")(
            button()
                .cls("mx-4 p-2 bg-sorvik-600 hover:bg-sorvik-900 text-sorvik-50 shadow-md/30")
                .on_click([show] { show.set(true); })("Open Instructions")),
    });
  }
  shell::Node panel;
  if (show.get()) {
    panel = div().cls("fixed inset-0 bg-sorvik-50 opacity-100 flex justify-center items-center")(
        div().cls("flex flex-col p-6 shadow-md/30 min-h-[60lvh] max-h-[90lvh]",
                  "min-w-[70lvw] max-w-[90lvw] bg-sorvik-100")(
            shell::h2().cls("text-2xl font-bold mb-4")("Instructions"),
            div()
                .cls("prose prose-base mb-6 p-4 min-w-full text-justify overflow-y-auto")
                .inner_html(html),
            div().cls("grow"),
            div().cls("flex justify-end")(
                button().cls("p-2 bg-gray-300 hover:bg-gray-400 shadow-md/30").on_click([show] {
                  show.set(false);
                })("Close"))));
  }
  return shell::fragment({opener, panel});
}

}  // namespace sorvik_ui::exercise
