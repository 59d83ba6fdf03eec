/*
 * Renders a literacy exercise as rows that each look up their own example by position in the
 * library. Clicks go through `change_example`, which alters one flag of one example in the current
 * exercise; the memos then yield the new row content and the new mastered count. The parent passes
 * only an index, so writers and rows both check the content type and the range before they touch
 * an example.
 */
#include "sorvik-ui/literacy_exercise.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kit_markup.h"
#include "shell/component.h"

namespace sorvik_ui::literacy_exercise {

namespace {

using Literacy = sorvik::ExerciseState::Literacy;

// Runs `change` on the example at `index` when the exercise on screen is a literacy exercise
// that has one there; otherwise changes nothing.
void change_example(const LibrarySignal& library, std::size_t index,
                    const std::function<void(sorvik::LiteracyExampleState&)>& change) {
  // The write access lasts until the function returns, so `change` runs inside it and must not
  // open the library signal again. Valid indexes end at size - 1: with 3 examples, index 3 returns
  // without a change, and an empty list rejects every index.
  auto context = library.write();
  auto* literacy = std::get_if<Literacy>(&context->current_exercise.content);
  if (literacy == nullptr || index >= literacy->examples.size()) return;
  change(literacy->examples[index]);
}

// One-way, like `reveal_answer`: no handler here hides a revealed text again.
void reveal_example(const LibrarySignal& library, std::size_t index) {
  change_example(library, index, [](auto& e) { e.example_hidden = false; });
}
void reveal_answer(const LibrarySignal& library, std::size_t index) {
  change_example(library, index, [](auto& e) { e.answer_revealed = true; });
}
// Flips the flag, so a second click restores the earlier state.
void toggle_example_mastered(const LibrarySignal& library, std::size_t index) {
  change_example(library, index, [](auto& e) { e.mastered = !e.mastered; });
}

// Unicode scalar values of UTF-8 text: the bytes that start a character.
std::size_t scalar_count(const std::string& text) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. "é" is the bytes C3 A9: C3
  // masks to C0 and counts, A9 masks to 80 and does not, which gives 1.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The class of an example's or answer's text: the callback's choice when given, else larger
// type for short texts. No text (an invalid example, or no answer) gets "prose text-3xl".
std::string text_class(const std::optional<std::string>& html,
                       const std::optional<ClassCallback>& callback) {
  // Comes before the callback test, so a callback is never asked about missing text.
  if (!html) return "prose text-3xl";
  if (callback) return (*callback)(*html);
  // The length is that of the HTML, tags included: "<b>hi</b>" counts 9, not 2. A count of 19
  // still gets the larger type, 20 the smaller one.
  return scalar_count(*html) >= 20 ? "prose text-xl" : "prose text-4xl";
}

}  // namespace

shell::Node LiteracyExercise(const LiteracyExerciseProps& props) {
  const LibrarySignal library = props.library_context;
  shell::Memo<sorvik::ExerciseState> state =
      shell::use_memo([library] { return library.read()->current_exercise; });
  // Zero for other kinds of exercise, which leaves the list without rows and the summary at
  // "Mastered 0 of 0 examples".
  shell::Memo<std::size_t> example_count = shell::use_memo([state]() -> std::size_t {
    const auto* literacy = std::get_if<Literacy>(&state.read().content);
    return literacy ? literacy->examples.size() : 0;
  });
  // Counted from the examples' own flags, so there is no separate counter to keep in step with the
  // toggles.
  shell::Memo<std::size_t> mastered_count = shell::use_memo([state]() -> std::size_t {
    const auto* literacy = std::get_if<Literacy>(&state.read().content);
    if (literacy == nullptr) return 0;
    return static_cast<std::size_t>(std::count_if(literacy->examples.begin(),
                                                  literacy->examples.end(),
                                                  [](const auto& e) { return e.mastered; }));
  });

  const std::size_t count = example_count.read();
  std::vector<shell::Node> rows;
  rows.reserve(count);
  // Each row gets its position, not the example, and the same index later picks the row colour and
  // the target of its clicks.
  for (std::size_t index = 0; index < count; ++index) {
    rows.push_back(shell::component(LiteracyExample, LiteracyExampleProps{
                                                         .library_context = library,
                                                         .index = index,
                                                         .example_class = props.example_class,
                                                         .answer_class = props.answer_class,
                                                     }));
  }

  shell::Node description;
  if (props.literacy_description)
    description = shell::div().cls("p-2")(*props.literacy_description);

  return shell::fragment({
      description,
      shell::div().cls("flex flex-col m-2 p-2 border-b-2 border-t-2 items-center w-[90%]")(rows),
      shell::div().cls("flex flex-row items-center m-2 p-2 gap-8")(
          "Mastered " + std::to_string(mastered_count.read()) + " of " + std::to_string(count) +
          " examples"),
  });
}

shell::Node LiteracyExample(const LiteracyExampleProps& props) {
  const LibrarySignal library = props.library_context;
  const std::size_t index = props.index;
  // The example at `index`, when the exercise on screen is a literacy exercise that has one.
  shell::Memo<std::optional<sorvik::LiteracyExampleState>> example =
      shell::use_memo([library, index]() -> std::optional<sorvik::LiteracyExampleState> {
        // The range check covers a row whose index no longer fits: if an exercise with 3 examples
        // gives way to one with 1, index 2 yields nothing here and not an access past the end.
        auto context = library.read();
        const auto* literacy = std::get_if<Literacy>(&context->current_exercise.content);
        if (literacy == nullptr || index >= literacy->examples.size()) return std::nullopt;
        return literacy->examples[index];
      });
  shell::Memo<std::string> example_text_class =
      shell::use_memo([example, callback = props.example_class] {
        const auto& e = example.read();
        return text_class(e ? std::optional<std::string>(e->text) : std::nullopt, callback);
      });
  // An example without an answer passes no text on, so it gets the default class; that class is
  // not used, since the answer is drawn only when there is one.
  shell::Memo<std::string> answer_text_class =
      shell::use_memo([example, callback = props.answer_class] {
        const auto& e = example.read();
        return text_class(e ? e->answer : std::nullopt, callback);
      });

  // A local copy, from which the rest of the row is built.
  const std::optional<sorvik::LiteracyExampleState> e = example.read();
  if (!e) return shell::div().cls("m-4 p-2 text-l")("Invalid example");

  std::vector<shell::Node> content;
  // While the example is hidden, the answer and its button are left out too, even if
  // `answer_revealed` is already set. The order for the user is therefore example first, then
  // answer.
  if (e->example_hidden) {
    content.push_back(shell::button().cls(detail::kActionButton).on_click([library, index] {
      reveal_example(library, index);
    })("Reveal example"));
  } else {
    content.push_back(shell::div().cls(example_text_class.read()).inner_html(e->text));
    // This test and the next exclude each other: an existing answer shows either its button or its
    // text, and a missing answer shows neither.
    if (e->answer && !e->answer_revealed) {
      content.push_back(
          shell::button()
              .cls("m-2 mt-6 p-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900 shadow-md/30")
              .on_click([library, index] { reveal_answer(library, index); })("Reveal answer"));
    }
    if (e->answer && e->answer_revealed) {
      content.push_back(shell::div().cls("border-b-2 w-[80%] mt-6"));
      content.push_back(
          shell::div().cls(answer_text_class.read() + " max-w-5xl m-4 p-2").inner_html(*e->answer));
    }
  }

  // Built outside the hidden check, so an example can be marked before it is revealed. The mark
  // shows the present state, not what a click will do.
  shell::Element toggle = shell::button();
  if (e->mastered) {
    toggle.cls("ml-6 p-2 bg-sorvik-900 text-sorvik-50 hover:bg-sorvik-400",
               "hover:text-sorvik-900 shadow-md/30")("✓");
  } else {
    toggle.cls("ml-6 p-2 bg-sorvik-400 text-sorvik-900 hover:bg-sorvik-900",
               "hover:text-sorvik-50 shadow-md/30")("✗");
  }
  // The handler is the same for both looks, because the toggle works from the flag stored in the
  // library and not from the one drawn here.
  toggle.on_click([library, index] { toggle_example_mastered(library, index); });

  return shell::div().cls(std::string("flex flex-row items-center px-8 py-4 w-full ") +
                          detail::row_colour(index))(
      shell::div().cls("flex flex-col items-center grow")(content),
      shell::div().cls("flex flex-col items-center")(toggle));
}

}  // namespace sorvik_ui::literacy_exercise
