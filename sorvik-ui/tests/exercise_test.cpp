// The exercise view without an engine: its wording, lines, body by kind and action buttons.
#include "sorvik-ui/exercise.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_fixture.h"
#include "open_library.h"
#include "shell/component.h"
#include "shell/testing.h"

namespace sorvik_ui::exercise {
namespace {

using namespace sorvik_ui::testing;

// Records the callbacks the buttons raise.
struct Calls {
  // Keeps the order of the calls, so one comparison checks both which callbacks ran and when.
  std::vector<std::string> log;
  // The callbacks capture `this`, so the `Calls` object must stay in place and outlive the
  // component that receives these props.
  ExerciseProps props(LibrarySignal library, bool with_master_exercise) {
    ExerciseProps p{
        .library_context = library,
        .title = "LeetCode - Two Sum",
        .on_master_course = [this] { log.push_back("course"); },
        .on_master_lesson = [this] { log.push_back("lesson"); },
        .on_skip = [this] { log.push_back("skip"); },
        .on_next = [this](bool record) { log.push_back(record ? "next true" : "next false"); },
    };
    // Without it the callback stays unset, and that alone switches the wording of the view from
    // exercise to lesson.
    if (with_master_exercise) p.on_master_exercise = [this] { log.push_back("exercise"); };
    return p;
  }
};

// Texts of the matching elements in the order `find_all` gives them, so that a whole row of
// buttons is compared at once, including its length.
std::vector<std::string> texts(shell::test::Headless& h, std::string_view selector) {
  std::vector<std::string> out;
  for (const auto& e : h.find_all(selector)) out.push_back(e.text);
  return out;
}

// Runs the same steps with and without `on_master_exercise`. The button names, the score line and
// the empty text must all change their unit word together, and the "Master exercise" button exists
// in the first case alone.
TEST(Exercise, UnitWordsFollowTheMasterExerciseCallback) {
  struct Case {
    bool with_master_exercise;
    std::vector<std::string> buttons;
    const char* score_line;
    const char* nothing;
  };
  const Case cases[] = {
      {true,
       {"Master course", "Master lesson", "Master exercise", "Skip exercise", "Next exercise"},
       "Exercise score: 🔴 Very bad",
       "No exercises available"},
      {false,
       {"Master course", "Master lesson", "Skip lesson", "Next lesson"},
       "Lesson score: 🔴 Very bad",
       "No lessons available"},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, since both cases share the same expectations below.
    SCOPED_TRACE(c.with_master_exercise);
    Calls calls;
    // The exercise has to be on screen before the component is mounted, as the first checks expect
    // a score line.
    LibrarySignal library = library_showing(flashcard("<p>front</p>"));
    ExerciseProps props = calls.props(library, c.with_master_exercise);
    props.show_score_labels = true;
    shell::test::Headless h(shell::component(Exercise, props));

    EXPECT_EQ(texts(h, ".pb-6 button"), c.buttons);
    // Without an engine the score line shows the lowest label.
    EXPECT_TRUE(h.has(".mb-2 div.p-2", c.score_line));
    // Checked for absence here and for presence after the reset, so the empty text is tied to the
    // missing exercise.
    EXPECT_FALSE(h.has("div", c.nothing));

    // After the batch was reset: no score line, the empty text, every button still there.
    show(library, sorvik::ExerciseState::none());
    // The component is still mounted: it must follow the changed signal without being built again.
    EXPECT_FALSE(h.has(".mb-2 div.p-2"));
    EXPECT_EQ(h.get("div.m-4.p-2.text-l").text, c.nothing);
    EXPECT_EQ(texts(h, ".pb-6 button"), c.buttons);
  }
}

// No exercise is on screen here, which also shows that the buttons work without one.
TEST(Exercise, ButtonsRaiseTheirCallbacksAndNextRecords) {
  Calls calls;
  shell::test::Headless h(shell::component(
      Exercise, calls.props(library_showing(sorvik::ExerciseState::none()), true)));
  for (const char* label :
       {"Master course", "Master lesson", "Master exercise", "Skip exercise", "Next exercise"}) {
    // Looked up by label within the button row, so a click can't land on a button elsewhere in the
    // view.
    auto b = h.get(".pb-6 button", label);
    EXPECT_EQ(b.classes(), "m-2 p-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900 shadow-md/30");
    h.click(b);
  }
  // The log must match the click order exactly, with one entry per click. The last entry shows
  // that "Next" passes true to `on_next`.
  EXPECT_EQ(calls.log,
            (std::vector<std::string>{"course", "lesson", "exercise", "skip", "next true"}));
}

// Pins the class lists and the order of the elements, so a change in styling has to be made here
// as well. It uses the lesson wording, with both the filter text and the filter control set.
TEST(Exercise, LayoutWithFilterTextAndControl) {
  Calls calls;
  ExerciseProps props = calls.props(library_showing(flashcard("<p>front</p>")), false);
  props.filter_text = "graph, easy";
  // The caller supplies this node ready made; the view just has to place it.
  props.filter_control = shell::button().cls("filter-control")("Filter");
  shell::test::Headless h(shell::component(Exercise, props));

  EXPECT_EQ(h.get("div").classes(), "flex flex-col items-center h-full m-5 p-2");
  auto title = h.get("div.text-2xl");
  EXPECT_EQ(title.classes(), "flex flex-row text-2xl mt-4 w-[90%] items-center");
  EXPECT_EQ(h.get("div.text-2xl i").text, "LeetCode - Two Sum");
  // One spacer on each side keeps the title in the middle.
  EXPECT_EQ(h.find_all("div.text-2xl div.grow").size(), 2u);
  EXPECT_EQ(h.get("div.mb-2").classes(), "flex flex-row text-l w-[90%] mt-4 mb-2");

  auto filter_row = h.get("div.gap-8");
  EXPECT_EQ(filter_row.classes(), "flex flex-row items-center m-2 p-2 gap-8");
  EXPECT_EQ(h.get("div.gap-8 div.text-sorvik-700").text, "Applied filter: graph, easy");

  // The row holds only flat children: spacers, buttons and the control before "Next".
  auto row = h.get("div.pb-6");
  EXPECT_EQ(row.classes(), "flex flex-row items-center w-full m-2 pb-6");
  std::vector<std::string> order;
  for (const auto& child : h.find_all("div.pb-6 *")) {
    // The spacers are divs without text, so their class stands for them, while buttons are listed
    // by their text. This lets one list describe the whole row.
    order.push_back(child.tag == "div" ? child.classes() : child.text);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"basis-16", "Master course", "basis-2",
                                             "Master lesson", "basis-2", "Skip lesson", "grow",
                                             "Filter", "basis-2", "Next lesson", "basis-16"}));
}

// The row itself must stay in the layout: `get` still finds it, with an empty text and no coloured
// label inside.
TEST(Exercise, WithoutFilterTextTheFilterRowIsEmpty) {
  Calls calls;
  shell::test::Headless h(
      shell::component(Exercise, calls.props(library_showing(flashcard("<p>f</p>")), false)));
  EXPECT_EQ(h.get("div.gap-8").text, "");
  EXPECT_FALSE(h.has(".text-sorvik-700"));
}

// The line needs two things: `show_exercise_type` and a label for the kind. The second case lacks
// the first, the flashcard lacks the second, and both must show no line.
TEST(Exercise, TypeLineOnlyWhenAskedForAndTheKindHasALabel) {
  struct Case {
    const char* name;
    sorvik::ExerciseState state;
    bool show_exercise_type;
    // The expected bold text, or no value when the line must be absent.
    std::optional<std::string> bold;
  };
  // The label of a transcription ends with the last part of its lesson id:
  // "music::transcription::bebop" gives "Transcription - bebop". A literacy exercise is named by
  // its lesson type, here "Reading".
  const Case cases[] = {
      {"transcription", transcription(std::nullopt, "music::transcription::bebop"), true,
       "Transcription - bebop"},
      {"not asked for", transcription(std::nullopt, "music::transcription::bebop"), false,
       std::nullopt},
      {"literacy", literacy({example("a")}), true, "Reading"},
      {"flashcard has no label", flashcard("<p>f</p>"), true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calls calls;
    // The master exercise callback is set, so the view uses the exercise wording that the line
    // below expects.
    ExerciseProps props = calls.props(library_showing(c.state), true);
    props.show_exercise_type = c.show_exercise_type;
    shell::test::Headless h(shell::component(Exercise, props));
    if (c.bold) {
      EXPECT_EQ(h.get(".mb-2 div.p-2 b").text, *c.bold);
      // Checks the plain prefix together with the bold part, while the check above covers the bold
      // element alone.
      EXPECT_EQ(h.get(".mb-2 div.p-2").text, "Exercise type: " + *c.bold);
    } else {
      EXPECT_FALSE(h.has(".mb-2 b"));
    }
  }
}

// The counterpart of the "🔴 Very bad" line above, with `show_score_labels` off and again without
// an engine.
TEST(Exercise, ScoreLineWithoutTextIsTheEmojiAlone) {
  Calls calls;
  ExerciseProps props = calls.props(library_showing(flashcard("<p>f</p>")), true);
  props.show_score_labels = false;
  shell::test::Headless h(shell::component(Exercise, props));
  EXPECT_TRUE(h.has(".mb-2 div.p-2", "Exercise score: 🔴"));
}

// One mounted component is taken through flashcard, literacy and transcription by changing the
// signal. After a switch the elements of the previous kind must be gone, so leftovers of an old
// body would fail the test.
TEST(Exercise, TheBodyIsTheViewOfTheKindOnScreen) {
  Calls calls;
  LibrarySignal library = library_showing(flashcard("<p>front side</p>"));
  ExerciseProps props = calls.props(library, true);
  props.literacy_description = "Read each example aloud.";
  // Both callbacks ignore the html and return a fixed name, which makes it visible where each
  // result ends up.
  props.example_class = [](std::string) { return std::string("example-class"); };
  props.answer_class = [](std::string) { return std::string("answer-class"); };
  shell::test::Headless h(shell::component(Exercise, props));
  EXPECT_TRUE(h.has("div.prose", "front side"));

  show(library, literacy({example("<p>x</p>"), example("<p>y</p>")}));
  EXPECT_FALSE(h.has("div.prose", "front side"));
  EXPECT_TRUE(h.has("div.p-2", "Read each example aloud."));
  // Both examples start hidden, so there is one reveal button for each.
  EXPECT_EQ(h.find_all("button", "Reveal example").size(), 2u);
  // A new state with a single example, so that the button lookup below has one match, and with an
  // answer to reveal.
  show(library, literacy({example("<p>x</p>", "<p>y</p>")}));
  h.click("button", "Reveal example");
  h.click("button", "Reveal answer");
  // The example carries the callback's class alone, while the answer gets fixed layout classes
  // appended to it.
  EXPECT_EQ(h.get("div", "x").classes(), "example-class");
  EXPECT_EQ(h.get("div", "y").classes(), "answer-class max-w-5xl m-4 p-2");

  show(library, transcription("https://www.youtube.com/watch?v=abc"));
  EXPECT_TRUE(h.has("iframe#yt-iframe"));
  EXPECT_FALSE(h.has("button", "Reveal example"));
}

// An exercise on screen is not enough: without an engine the component renders nothing at all, not
// even an empty wrapper.
TEST(Instructions, NothingWithoutAnEngine) {
  shell::test::Headless h(shell::component(
      Instructions, InstructionsProps{.library_context = library_showing(flashcard("<p>f</p>"))}));
  EXPECT_EQ(h.html(), "");
}

// One course with one lesson of one exercise, that exercise on screen.
class WithEngine : public ::testing::Test {
 protected:
  // By default neither the course nor the lesson has instructions. Derived fixtures pass texts to
  // add them.
  explicit WithEngine(std::optional<std::string> course_instructions = std::nullopt,
                      std::optional<std::string> lesson_instructions = std::nullopt)
      : open({{.id = "graphs",
               .lessons = {{.id = "graphs::bfs",
                            .exercises = 1,
                            .instructions = std::move(lesson_instructions)}},
               .instructions = std::move(course_instructions)}}) {
    // Puts the exercise on screen. The write access ends with this statement, before the signal is
    // read below.
    auto advanced = open.signal.write()->advance(false);
    // EXPECT is used because the ASSERT macros return from the function, which a constructor
    // doesn't allow.
    EXPECT_TRUE(advanced.has_value());
    // The tests rely on this id, for instance to grade the exercise on screen.
    EXPECT_EQ(open.signal.read()->current_exercise.exercise_id, sorvik::UnitId("graphs::bfs::e0"));
  }
  OpenLibrary open;
};

// With a grade of 3 the line goes from not started to good when the graded exercise comes on
// screen, with and without the text label.
TEST_F(WithEngine, TheScoreLineFollowsTheGrades) {
  struct Case {
    bool with_text;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {true, "Exercise score: ⭐ Not started", "Exercise score: 🟢 Good"},
      {false, "Exercise score: ⭐", "Exercise score: 🟢"},
  };
  // Graded once before the loop, so both cases read the same grade.
  open.grade("graphs::bfs::e0", 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.with_text);
    Calls calls;
    ExerciseProps props = calls.props(open.signal, true);
    props.show_score_labels = c.with_text;
    // A state of another exercise first: not started.
    sorvik::ExerciseState graded = open.signal.read()->current_exercise;
    // The flashcard carries the default id "course::lesson::exercise", which is not in this
    // library and so has no grade.
    show(open.signal, flashcard("<p>other</p>"));
    shell::test::Headless h(shell::component(Exercise, props));
    EXPECT_TRUE(h.has(".mb-2 div.p-2", c.before));
    // Puts the saved exercise back. This changes the score line of the mounted component, and it
    // leaves the right exercise on screen for the next pass to save.
    show(open.signal, graded);
    EXPECT_TRUE(h.has(".mb-2 div.p-2", c.after));
  }
}

// Here an engine and an exercise exist, so the missing texts alone must keep the component empty.
TEST_F(WithEngine, NoInstructionsNoButton) {
  shell::test::Headless h(
      shell::component(Instructions, InstructionsProps{.library_context = open.signal}));
  EXPECT_EQ(h.html(), "");
}

// The course stays without instructions, so the panel has a single part. The bold marks in the
// text let a test see that Markdown is rendered.
class LessonInstructions : public WithEngine {
 protected:
  LessonInstructions() : WithEngine(std::nullopt, "Walk the graph **level by level**.") {}
};

// Uses the whole exercise view rather than `Instructions` alone, because the place of the button
// in the top bar is checked too.
TEST_F(LessonInstructions, OpenShowsThePanelAndCloseHidesIt) {
  Calls calls;
  shell::test::Headless h(shell::component(Exercise, calls.props(open.signal, true)));
  // The spacer: an empty "basis-6" right before the row that holds the opener.
  const std::string bar = h.get(".mb-2").html;
  // The raw html is searched because separate lookups would not show that the two elements are
  // direct neighbours.
  EXPECT_NE(bar.find(R"(<div class="basis-6"></div><div class="flex flex-row items-left">)"),
            std::string::npos)
      << bar;
  EXPECT_EQ(h.get(".mb-2 div.items-left").classes(), "flex flex-row items-left");
  auto opener = h.get(".mb-2 div.items-left button", "Open Instructions");
  EXPECT_EQ(opener.classes(),
            "mx-4 p-2 bg-sorvik-600 hover:bg-sorvik-900 text-sorvik-50 shadow-md/30");
  // The panel is absent from the tree until the click, not just hidden by a class.
  EXPECT_FALSE(h.has("div.fixed"));
  h.click(opener);

  EXPECT_EQ(h.get("div.fixed").classes(),
            "fixed inset-0 bg-sorvik-50 opacity-100 flex justify-center items-center");
  EXPECT_EQ(h.get("div.fixed div.flex-col").classes(),
            "flex flex-col p-6 shadow-md/30 min-h-[60lvh] max-h-[90lvh] min-w-[70lvw] "
            "max-w-[90lvw] bg-sorvik-100");
  EXPECT_EQ(h.get("div.fixed h2").classes(), "text-2xl font-bold mb-4");
  EXPECT_EQ(h.get("div.fixed h2").text, "Instructions");
  auto body = h.get("div.fixed div.prose");
  EXPECT_EQ(body.classes(), "prose prose-base mb-6 p-4 min-w-full text-justify overflow-y-auto");
  // "**level by level**" has to arrive as a strong element, which shows that the text was
  // converted and not printed as written.
  EXPECT_NE(body.html.find("<strong>level by level</strong>"), std::string::npos);
  // Without course instructions their heading must be left out as well.
  EXPECT_EQ(body.html.find("Course Instructions"), std::string::npos);
  EXPECT_TRUE(h.has("div.fixed div.grow"));
  auto close = h.get("div.fixed div.justify-end button", "Close");
  EXPECT_EQ(close.classes(), "p-2 bg-gray-300 hover:bg-gray-400 shadow-md/30");

  // A new exercise on screen does not close the panel.
  sorvik::ExerciseState same = shown(open.signal);
  // This flashcard belongs to a lesson outside the library. The original exercise returns in the
  // next step, and the open state has to survive both changes.
  show(open.signal, flashcard("<p>next</p>"));
  show(open.signal, same);
  EXPECT_TRUE(h.has("div.fixed"));
  h.click(close);
  EXPECT_FALSE(h.has("div.fixed"));
  EXPECT_TRUE(h.has("button", "Open Instructions"));
}

// Gives both levels a text, so that their order and headings can be tested.
class BothInstructions : public WithEngine {
 protected:
  BothInstructions() : WithEngine("About the course.", "About the lesson.") {}
};

TEST_F(BothInstructions, TheCourseComesFirstUnderItsHeading) {
  shell::test::Headless h(
      shell::component(Instructions, InstructionsProps{.library_context = open.signal}));
  h.click("button", "Open Instructions");
  std::string html = h.get("div.fixed div.prose").html;
  // Positions in the html stand for the order on screen: course heading, course text, rule, lesson
  // heading, lesson text.
  const auto course = html.find("<h2>Course Instructions</h2>");
  // Just the start of the tag, so attributes or a closing slash don't matter.
  const auto rule = html.find("<hr");
  const auto lesson = html.find("<h2>Lesson Instructions</h2>");
  // `npos` is the largest value of its type, so a missing heading has to stop the test before
  // positions are compared.
  ASSERT_NE(course, std::string::npos);
  ASSERT_NE(lesson, std::string::npos);
  EXPECT_LT(course, html.find("About the course."));
  EXPECT_LT(html.find("About the course."), rule);
  EXPECT_LT(rule, lesson);
  EXPECT_LT(lesson, html.find("About the lesson."));

  // After the batch was reset nothing is on screen, and there is nothing to show.
  open.signal.write()->reset_batch();
  EXPECT_FALSE(h.has("button", "Open Instructions"));
}

}  // namespace
}  // namespace sorvik_ui::exercise
