// The flashcard and transcription views: their parts and the grade buttons, which write into
// the exercise on screen only while it has the view's kind.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "kit_fixture.h"
#include "shell/component.h"
#include "shell/testing.h"
#include "sorvik-ui/flashcard_exercise.h"
#include "sorvik-ui/transcription_exercise.h"

namespace sorvik_ui {
namespace {

using namespace sorvik_ui::testing;
using flashcard_exercise::FlashcardExercise;
using flashcard_exercise::FlashcardExerciseProps;
using transcription_exercise::TranscriptionExercise;
using transcription_exercise::TranscriptionExerciseProps;

// Compared as whole strings, so the order of the classes matters as much as their presence.
constexpr const char* kSelected =
    "m-1 px-4 py-2 bg-sorvik-900 text-sorvik-50 hover:bg-sorvik-400 hover:text-sorvik-900 "
    "shadow-md/30 ring-2 ring-sorvik-950";
constexpr const char* kNotSelected =
    "m-1 px-4 py-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900 shadow-md/30";
// The outermost div of both views carries these classes.
constexpr const char* kColumn = "flex flex-col items-center m-2 p-2 border-b-2 border-t-2 w-[90%]";

// The labels of the score buttons that carry the selected classes, and a check that the other
// ones carry the plain ones.
std::vector<std::string> selected_buttons(shell::test::Headless& h) {
  // Limited to the row with gap-2, which keeps the "Reveal back" button out of the count.
  auto buttons = h.find_all("div.gap-2 button");
  EXPECT_EQ(buttons.size(), 5u);
  std::vector<std::string> selected;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Labels run from 1 to 5, one more than the index.
    EXPECT_EQ(buttons[i].text, std::to_string(i + 1));
    if (buttons[i].classes() == kSelected) {
      selected.push_back(buttons[i].text);
    } else {
      EXPECT_EQ(buttons[i].classes(), kNotSelected);
    }
  }
  return selected;
}

TEST(FlashcardExercise, WithoutABackOnlyTheFrontAndTheScoreButtons) {
  LibrarySignal library = library_showing(flashcard("<p>What is a <em>heap</em>?</p>"));
  shell::test::Headless h(
      shell::component(FlashcardExercise, FlashcardExerciseProps{.library_context = library}));
  EXPECT_EQ(h.get("div").classes(), kColumn);
  auto texts = h.find_all("div.prose");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].classes(), "prose prose-lg dark:prose-invert max-w-5xl m-4 p-2");
  // The front has to arrive as markup; escaped text would not contain these tags.
  EXPECT_NE(texts[0].html.find("<p>What is a <em>heap</em>?</p>"), std::string::npos);
  EXPECT_FALSE(h.has("button", "Reveal back"));
  EXPECT_EQ(h.get("div.gap-2").classes(), "flex flex-row items-center m-2 p-2 gap-2");
  // Before a click no button is marked, not even "1", although the chosen score already reads 0.
  EXPECT_TRUE(selected_buttons(h).empty());
}

TEST(FlashcardExercise, RevealBackShowsARuleAndTheBack) {
  LibrarySignal library = library_showing(flashcard("<p>front</p>", "<p>back</p>"));
  shell::test::Headless h(
      shell::component(FlashcardExercise, FlashcardExerciseProps{.library_context = library}));
  // The back is absent from the tree until asked for, not just hidden by a style.
  EXPECT_FALSE(h.has("div.prose", "back"));
  auto reveal = h.get("button", "Reveal back");
  EXPECT_EQ(reveal.classes(),
            "m-6 p-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900 shadow-md/30");
  h.click(reveal);

  EXPECT_FALSE(h.has("button", "Reveal back"));
  EXPECT_EQ(h.get("div.my-2").classes(), "border-b-2 w-[90%] my-2");
  auto back = h.get("div.prose", "back");
  EXPECT_EQ(back.classes(), "prose prose-lg dark:prose-invert max-w-5xl m-4 p-2");
  // The reveal is kept in the exercise state inside the library, not in the view. std::get throws
  // if the exercise is of another kind.
  EXPECT_TRUE(std::get<sorvik::ExerciseState::Flashcard>(shown(library).content).show_back);
}

TEST(ScoreButtons, TheLastClickWinsInBothViews) {
  struct Case {
    const char* name;
    sorvik::ExerciseState state;
    // A plain function pointer, which lambdas without captures convert to, so that both views fit
    // in one table.
    shell::Node (*mount)(const LibrarySignal&);
  };
  const Case cases[] = {
      {"flashcard", flashcard("<p>f</p>"),
       [](const LibrarySignal& l) {
         return shell::component(FlashcardExercise, FlashcardExerciseProps{.library_context = l});
       }},
      {"transcription", transcription("https://youtu.be/watch?v=id"),
       [](const LibrarySignal& l) {
         return shell::component(TranscriptionExercise,
                                 TranscriptionExerciseProps{.library_context = l});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new signal per case, so no grade carries over from the other view.
    LibrarySignal library = library_showing(c.state);
    shell::test::Headless h(c.mount(library));
    // The stored score is the label minus one: "5" stores 4 and "1" stores 0. An ungraded exercise
    // reads 0 as well, so after the last click it is the selected class that tells a chosen "1"
    // from no choice.
    EXPECT_EQ(shown(library).chosen_score(), 0);
    h.click("div.gap-2 button", "3");
    EXPECT_EQ(selected_buttons(h), std::vector<std::string>{"3"});
    h.click("div.gap-2 button", "5");
    EXPECT_EQ(selected_buttons(h), std::vector<std::string>{"5"});
    // The second click replaced the first: 4 from "5", with nothing left of the "3".
    EXPECT_EQ(shown(library).chosen_score(), 4);
    h.click("div.gap-2 button", "1");
    EXPECT_EQ(selected_buttons(h), std::vector<std::string>{"1"});
    EXPECT_EQ(shown(library).chosen_score(), 0);
  }
}

TEST(ScoreButtons, AViewLeavesAnExerciseOfAnotherKindAlone) {
  // Each view mounted over the other kind: its grade buttons must not grade that exercise.
  LibrarySignal library = library_showing(transcription("https://youtu.be/watch?v=id"));
  {
    shell::test::Headless h(
        shell::component(FlashcardExercise, FlashcardExerciseProps{.library_context = library}));
    EXPECT_FALSE(h.has("button", "Reveal back"));
    h.click("div.gap-2 button", "4");
    // Compares the complete state with a newly built one, so a change to another field would be
    // noticed as well as a grade.
    EXPECT_EQ(shown(library), transcription("https://youtu.be/watch?v=id"));
  }
  show(library, flashcard("<p>f</p>", "<p>b</p>"));
  {
    shell::test::Headless h(shell::component(
        TranscriptionExercise, TranscriptionExerciseProps{.library_context = library}));
    // The exercise has no video to frame, so the view shows none, yet its grade buttons are still
    // there to be clicked.
    EXPECT_FALSE(h.has("iframe"));
    h.click("div.gap-2 button", "4");
    EXPECT_EQ(shown(library), flashcard("<p>f</p>", "<p>b</p>"));
  }
}

TEST(TranscriptionExercise, TheVideoFrameAndNoContent) {
  // This is a global, so it is set here to keep a value left by an earlier test out of this one.
  // It comes before the mount, so the view and the expected address below are worked out under the
  // same setting.
  sorvik::embed_server_port = 0;
  LibrarySignal library = library_showing(transcription("https://www.youtube.com/watch?v=dQw4"));
  shell::test::Headless h(shell::component(TranscriptionExercise,
                                           TranscriptionExerciseProps{.library_context = library}));
  EXPECT_EQ(h.get("div").classes(), kColumn);
  EXPECT_EQ(h.get("div.w-full").classes(), "flex flex-row items-center w-full m-2 p-2");
  EXPECT_EQ(h.find_all("div.w-full div.grow").size(), 2u);
  auto frame = h.get("div.w-full iframe");
  // The page script finds the frame by this id, so the two must change together.
  EXPECT_EQ(frame.attr("id"), "yt-iframe");
  EXPECT_EQ(frame.classes(), "min-w-[70svw] max-w-[90svw]");
  EXPECT_EQ(frame.attr("allow"), "autoplay");
  EXPECT_EQ(frame.attr("scrolling"), "no");
  EXPECT_EQ(frame.attr("style"),
            "overflow: hidden; overflow-y: hidden; border: none; scrollbar-width: none;");
  EXPECT_EQ(frame.attr("src"), sorvik::embed_url("https://www.youtube.com/watch?v=dQw4"));
  EXPECT_FALSE(h.has("*", "words"));  // the exercise's content is not shown

  // Swaps the exercise under the mounted view for one without a link. The frame has to go while
  // the grade buttons stay.
  show(library, transcription(std::nullopt));
  EXPECT_FALSE(h.has("iframe"));
  EXPECT_EQ(h.find_all("div.gap-2 button").size(), 5u);
}

// The script adds a listener to the window, so a second run would leave two of them handling each
// message. A grade click and a new video both change the library under the same instance, and
// neither may run it again.
TEST(TranscriptionExercise, TheResizeListenerIsInstalledOncePerInstance) {
  LibrarySignal library = library_showing(transcription("https://youtu.be/watch?v=a"));
  shell::test::Headless h(shell::component(TranscriptionExercise,
                                           TranscriptionExerciseProps{.library_context = library}));
  h.click("div.gap-2 button", "2");
  show(library, transcription("https://youtu.be/watch?v=b"));
  // Lets pending work finish, so that a late second installation would be in the list checked
  // next.
  h.flush();
  // Equality with a one-element vector checks the count along with the text.
  EXPECT_EQ(h.scripts(),
            std::vector<std::string>{std::string(transcription_exercise::resize_script())});
}

}  // namespace
}  // namespace sorvik_ui
