// The literacy view: example rows, reveals, mastered marks and the classes of the texts.
#include "sorvik-ui/literacy_exercise.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "kit_fixture.h"
#include "shell/component.h"
#include "shell/testing.h"

namespace sorvik_ui::literacy_exercise {
namespace {

using namespace sorvik_ui::testing;

// The static copy keeps the returned reference valid after the call. The next call overwrites it,
// so use a result before asking again. `std::get` throws if the exercise on screen is not a
// literacy one.
const std::vector<sorvik::LiteracyExampleState>& examples_of(const LibrarySignal& library) {
  static sorvik::ExerciseState copy;
  copy = shown(library);
  return std::get<sorvik::ExerciseState::Literacy>(copy.content).examples;
}

// Mounts nothing itself: it returns the node for a `Headless`. An argument left out reaches the
// component as an unset prop, which selects its default behaviour.
shell::Node view(const LibrarySignal& library,
                 std::optional<std::string> description = std::nullopt,
                 std::optional<ClassCallback> example_class = std::nullopt,
                 std::optional<ClassCallback> answer_class = std::nullopt) {
  return shell::component(LiteracyExercise, LiteracyExerciseProps{
                                                .library_context = library,
                                                .literacy_description = std::move(description),
                                                .example_class = std::move(example_class),
                                                .answer_class = std::move(answer_class),
                                            });
}

// Four examples are enough to see the stripes repeat, and the count is followed through one tick
// and its removal.
TEST(LiteracyExercise, OneRowPerExampleStripedAndTheMasteredCount) {
  LibrarySignal library = library_showing(literacy(
      {example("<p>a</p>"), example("<p>b</p>"), example("<p>c</p>"), example("<p>d</p>")}));
  shell::test::Headless h(view(library, "Read each one aloud."));

  EXPECT_EQ(h.get("div.p-2").text, "Read each one aloud.");
  EXPECT_EQ(h.get("div.w-\\[90\\%\\]").classes(),
            "flex flex-col m-2 p-2 border-b-2 border-t-2 items-center w-[90%]");
  auto rows = h.find_all("div.px-8");
  // Stops the test here if the count is wrong, since the rows are accessed by index below.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].classes(), "flex flex-row items-center px-8 py-4 w-full bg-sorvik-50");
  // Rows at odd indexes get the darker shade, so rows 1 and 3 match and row 0 differs.
  EXPECT_EQ(rows[1].classes(), "flex flex-row items-center px-8 py-4 w-full bg-sorvik-75");
  EXPECT_EQ(rows[3].classes(), "flex flex-row items-center px-8 py-4 w-full bg-sorvik-75");
  EXPECT_EQ(h.get("div.gap-8").classes(), "flex flex-row items-center m-2 p-2 gap-8");
  EXPECT_EQ(h.get("div.gap-8").text, "Mastered 0 of 4 examples");

  // Hidden examples can be ticked too, and count.
  auto toggles = h.find_all("div.px-8 button", "✗");
  // The lookup by "✗" also shows that all four examples start without a mark.
  ASSERT_EQ(toggles.size(), 4u);
  EXPECT_EQ(toggles[1].classes(),
            "ml-6 p-2 bg-sorvik-400 text-sorvik-900 hover:bg-sorvik-900 hover:text-sorvik-50 "
            "shadow-md/30");
  // Ticks the second example, at index 1, so the count goes from 0 to 1 of 4.
  h.click(toggles[1]);
  EXPECT_EQ(h.get("div.gap-8").text, "Mastered 1 of 4 examples");
  // The button is looked up again by its new sign; the class list below has the two colour pairs
  // swapped.
  auto ticked = h.get("div.px-8 button", "✓");
  EXPECT_EQ(ticked.classes(),
            "ml-6 p-2 bg-sorvik-900 text-sorvik-50 hover:bg-sorvik-400 hover:text-sorvik-900 "
            "shadow-md/30");
  // The mark must be in the library's exercise and not just in the view. Ticking must not reveal
  // the example either.
  EXPECT_TRUE(examples_of(library)[1].mastered);
  EXPECT_TRUE(examples_of(library)[1].example_hidden);

  // The same button takes the mark back, which brings the count to 0 again.
  h.click(ticked);
  EXPECT_EQ(h.get("div.gap-8").text, "Mastered 0 of 4 examples");
  EXPECT_FALSE(examples_of(library)[1].mastered);
}

// With a flashcard on screen the view must not fail: it shows no rows and a count of 0 of 0.
TEST(LiteracyExercise, WithoutDescriptionOrExamples) {
  LibrarySignal library = library_showing(flashcard("<p>not literacy</p>"));
  shell::test::Headless h(view(library));
  EXPECT_FALSE(h.has("div.p-2", "Read each one aloud."));
  EXPECT_FALSE(h.has("div.px-8"));
  EXPECT_EQ(h.get("div.gap-8").text, "Mastered 0 of 0 examples");
}

// Works on the second of two examples, so a reveal that reached the wrong index would show up in
// the first.
TEST(LiteracyExample, RevealTheExampleThenItsAnswer) {
  LibrarySignal library = library_showing(
      literacy({example("<p>x</p>"), example("<p>ein Haus</p>", "<p>a house</p>")}));
  shell::test::Headless h(view(library));
  auto reveal = h.find_all("button", "Reveal example");
  ASSERT_EQ(reveal.size(), 2u);
  EXPECT_EQ(reveal[1].classes(),
            "m-2 p-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900 shadow-md/30");
  // The second example does have an answer, but its button may not appear while the example is
  // hidden.
  EXPECT_FALSE(h.has("button", "Reveal answer"));
  h.click(reveal[1]);

  // One reveal button is left, the one of the first example.
  EXPECT_EQ(h.find_all("button", "Reveal example").size(), 1u);
  // The html has 15 characters with its tags, under the limit of 20, so it gets the large text
  // size.
  EXPECT_EQ(h.get("div.px-8 div.grow div", "ein Haus").classes(), "prose text-4xl");
  auto reveal_answer = h.get("button", "Reveal answer");
  EXPECT_EQ(reveal_answer.classes(),
            "m-2 mt-6 p-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900 shadow-md/30");
  // Revealing the example must not show the answer along with it.
  EXPECT_FALSE(h.has("div", "a house"));
  h.click(reveal_answer);

  EXPECT_FALSE(h.has("button", "Reveal answer"));
  // A line separates the example from its answer, and it appears together with the answer.
  EXPECT_EQ(h.get("div.mt-6").classes(), "border-b-2 w-[80%] mt-6");
  EXPECT_EQ(h.get("div", "a house").classes(), "prose text-4xl max-w-5xl m-4 p-2");
  // The flags in the library confirm what the view shows, and the first example is still hidden.
  EXPECT_FALSE(examples_of(library)[1].example_hidden);
  EXPECT_TRUE(examples_of(library)[1].answer_revealed);
  EXPECT_TRUE(examples_of(library)[0].example_hidden);
}

// The example is revealed first, because the answer button is absent for a hidden example in any
// case.
TEST(LiteracyExample, AnExampleWithoutAnswerNeverOffersOne) {
  LibrarySignal library = library_showing(literacy({example("<p>alone</p>")}));
  shell::test::Headless h(view(library));
  h.click("button", "Reveal example");
  EXPECT_TRUE(h.has("div", "alone"));
  EXPECT_FALSE(h.has("button", "Reveal answer"));
  EXPECT_FALSE(h.has("div.mt-6"));
}

// The default size depends on the length of the html, tags included: up to 19 characters give
// "text-4xl", and from 20 on it is "text-xl". A callback replaces this default.
TEST(LiteracyExample, TextClasses) {
  const std::string nineteen = "<p>abcdefghijkl</p>";
  const std::string twenty = "<p>abcdefghijklm</p>";
  std::string wide = "<p>";  // 20 characters in 33 bytes
  for (int i = 0; i < 13; ++i) wide += "ä";
  wide += "</p>";
  // Guards the two texts at the limit: 12 letters and 7 characters of tags make 19, and one more
  // letter makes 20.
  ASSERT_EQ(nineteen.size(), 19u);
  ASSERT_EQ(twenty.size(), 20u);
  // Puts the size of its argument into the class, which proves that the callback receives the html
  // with its tags.
  ClassCallback mark = [](std::string html) { return "custom " + std::to_string(html.size()); };
  struct Case {
    const char* name;
    std::string text;
    std::optional<ClassCallback> example_class;
    std::optional<ClassCallback> answer_class;
    const char* expected_example;
    const char* expected_answer;
  };
  // The answer is the same in all cases. Its 18 characters and 7 of tags make 25, hence "text-xl"
  // by default and "custom 25" from the callback.
  const Case cases[] = {
      {"short", nineteen, std::nullopt, std::nullopt, "prose text-4xl", "prose text-xl"},
      {"twenty", twenty, std::nullopt, std::nullopt, "prose text-xl", "prose text-xl"},
      {"counted in characters", wide, std::nullopt, std::nullopt, "prose text-xl", "prose text-xl"},
      {"callbacks", nineteen, mark, mark, "custom 19", "custom 25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LibrarySignal library =
        library_showing(literacy({example(c.text, "<p>the answer is long</p>")}));
    shell::test::Headless h(view(library, std::nullopt, c.example_class, c.answer_class));
    h.click("button", "Reveal example");
    h.click("button", "Reveal answer");
    // The example's class is compared whole, so nothing may be appended to it, unlike the answer
    // below.
    EXPECT_EQ(h.get("div.px-8 div.grow div").classes(), c.expected_example);
    EXPECT_EQ(h.get("div", "the answer is long").classes(),
              std::string(c.expected_answer) + " max-w-5xl m-4 p-2");
  }
}

// Mounts one example directly, since the list view would not ask for an index outside its range.
// With a single example, index 1 is the first invalid one.
TEST(LiteracyExample, OutsideTheExamplesItIsInvalidAndChangesNothing) {
  LibrarySignal library = library_showing(literacy({example("<p>only</p>")}));
  shell::test::Headless h(shell::component(
      LiteracyExample, LiteracyExampleProps{.library_context = library, .index = 1}));
  EXPECT_EQ(h.get("div").classes(), "m-4 p-2 text-l");
  EXPECT_EQ(h.get("div").text, "Invalid example");
  // Without a button there is nothing to click, so the state can't be changed from here.
  EXPECT_FALSE(h.has("button"));

  // A flashcard has no examples at all, and the mounted component must give the same text for it.
  show(library, flashcard("<p>f</p>"));
  EXPECT_EQ(h.get("div").text, "Invalid example");
}

}  // namespace
}  // namespace sorvik_ui::literacy_exercise
