/*
 * Follows course files from a folder through read_course_sources and build_library to serialized
 * bytes, and checks both the results of good input and the messages for bad input. Problems arise
 * in two stages: reading reports faults in files and in references between units, while building
 * reports cycles, which show only once the graph exists. Tests of good input read the shared
 * fixture in place, and tests that change files work on a FixtureCopy. Many expected values repeat
 * the fixture's text and structure, so a change to the fixture has to be matched here.
 */
#include "course_sources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/check.h"
#include "course_data_writer.h"
#include "library_builder.h"
#include "sorvik-common/course_data.h"

namespace course_compiler {
namespace {

namespace fs = std::filesystem;
using sorvik::UnitId;
using testing::HasSubstr;

// COURSE_FIXTURES_DIR must be defined as a path when this is compiled. Tests read this folder
// directly and must not write to it, since the others copy from it.
const fs::path kFixture = fs::path(COURSE_FIXTURES_DIR) / "library";

// A private copy of the fixture library that a test may change.
class FixtureCopy {
 public:
  // Must run inside a test, because current_test_info() is null outside one. The process id keeps
  // test processes running side by side apart, and the counter separates several copies made
  // within one test.
  FixtureCopy() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::path(testing::TempDir()) /
            ("courses-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" +
             info->name() + "-" + std::to_string(counter_++));
    // A process that ended early may have left a folder of the same name. It has to go first,
    // because fs::copy without an overwrite option fails on files that already exist.
    fs::remove_all(root_);
    fs::copy(kFixture, root_, fs::copy_options::recursive);
  }
  ~FixtureCopy() { fs::remove_all(root_); }

  const fs::path& root() const { return root_; }
  // Replaces the whole file, and creates missing folders so that a test can add units the fixture
  // does not have. Binary mode keeps the bytes as given, which the invalid UTF-8 case needs. The
  // temporary stream closes at the end of the statement, so the text is on disk before the sources
  // are read.
  void write(const std::string& rel, const std::string& text) const {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel, std::ios::binary) << text;
  }
  // Takes a file or a whole folder, as with "array/easy/pair-sum", and does nothing if the path
  // does not exist.
  void remove(const std::string& rel) const { fs::remove_all(root_ / rel); }

 private:
  // Shared by the copies of one process, and raised once for each copy made.
  static inline int counter_ = 0;
  fs::path root_;
};

// Returns a reference into `s`, so `s` must outlive the result and must not be a temporary. An
// unknown id ends in PRAX_FAIL instead of a return.
const LessonSource& lesson_of(const CourseSources& s, std::string_view id) {
  for (const auto& c : s.courses) {
    for (const auto& l : c.lessons) {
      if (l.manifest.id.text() == id) return l;
    }
  }
  PRAX_FAIL("no lesson " + std::string(id));
}

TEST(CourseSourcesTest, ReadsTheFixtureIntoManifests) {
  const CourseSources s = read_course_sources(kFixture);
  ASSERT_THAT(s.problems, testing::IsEmpty());
  // Stops the test before courses[0] and courses[1] are used. The checks below also rely on the
  // order, with array before two-pointers.
  ASSERT_EQ(s.courses.size(), 2u);

  const CourseSource& array = s.courses[0];
  EXPECT_EQ(array.manifest.id, UnitId("praxboard::leetcode::array"));
  EXPECT_EQ(array.manifest.name, "Array");
  EXPECT_EQ(array.manifest.metadata, (sorvik::Metadata{{"leetcode_topic", {"array"}}}));
  EXPECT_EQ(array.manifest.description, "Indexing, scanning and in-place updates.");
  ASSERT_TRUE(array.manifest.instructions.has_value());
  EXPECT_EQ(sorvik::text_of(*array.manifest.instructions),
            "Arrays give O(1) access by index. Most problems are a single scan.");
  EXPECT_EQ(s.courses[1].manifest.dependencies,
            (std::vector{UnitId("praxboard::leetcode::array")}));
  // A course without instructions has none at all, which is different from an empty text.
  EXPECT_FALSE(s.courses[1].manifest.instructions.has_value());

  const LessonSource& medium = lesson_of(s, "praxboard::leetcode::array::medium");
  EXPECT_EQ(medium.manifest.course_id, array.manifest.id);
  // The two flags and the difficulty have no fields of their own in the manifest. They are stored
  // as metadata, each a list with one string, so premium is "true" as text.
  EXPECT_EQ(medium.manifest.metadata,
            (sorvik::Metadata{
                {"extra", {"false"}}, {"leetcode_difficulty", {"medium"}}, {"premium", {"true"}}}));
  const UnitId easy("praxboard::leetcode::array::easy");
  EXPECT_EQ(medium.manifest.dependencies, std::vector{easy});
  // The header writes this as "id=weight". 0.5 has an exact float value, so == is enough here.
  EXPECT_EQ(medium.manifest.encompassed, (std::vector{sorvik::WeightedId{easy, 0.5f}}));
  EXPECT_EQ(medium.manifest.superseded, std::vector{easy});
  EXPECT_FALSE(lesson_of(s, easy.text()).manifest.instructions.has_value());

  // at(0) throws if the lesson has no exercises, which fails the test instead of reading past the
  // end.
  const ExerciseSource& card = lesson_of(s, easy.text()).exercises.at(0);
  EXPECT_EQ(card.manifest.id, UnitId("praxboard::leetcode::array::easy::pair-sum"));
  EXPECT_EQ(card.manifest.lesson_id, easy);
  EXPECT_EQ(card.manifest.course_id, array.manifest.id);
  // std::get throws if the exercise was read as another asset type, so this line also checks the
  // type.
  const auto& flashcard = std::get<sorvik::FlashcardAsset>(card.manifest.asset);
  EXPECT_THAT(flashcard.front, testing::StartsWith("Given a list of integers"));
  EXPECT_THAT(flashcard.front, testing::EndsWith("gives `[0, 1]`."));
  ASSERT_TRUE(flashcard.back.has_value());
  // The line "{{solution}}" in the back is replaced by the code of solution.py in a python fence.
  // The blank lines before and after keep the fence apart from the text around it.
  EXPECT_THAT(*flashcard.back, HasSubstr("\n\n```python\ndef pair_sum(nums, target):\n"));
  EXPECT_THAT(*flashcard.back, HasSubstr("    return []\n```\n\nPitfall:"));
  // The asserts stand below the line "# --- tests ---" in solution.py, and only what stands above
  // it reaches the learner.
  EXPECT_THAT(*flashcard.back, testing::Not(HasSubstr("assert")));
  EXPECT_THAT(*flashcard.back, testing::Not(HasSubstr("{{solution}}")));

  // The reference stays valid because lesson_of returns a lesson held by `s`, not a copy.
  const auto& reading = std::get<sorvik::LiteracyAsset>(
      lesson_of(s, "praxboard::leetcode::array::reading").exercises.at(0).manifest.asset);
  EXPECT_EQ(reading.lesson_type, sorvik::LiteracyLessonType::Reading);
  ASSERT_EQ(reading.examples.size(), 3u);
  // An example line "- a => b" is split at the "=>" into the question and its answer, without the
  // dash and the surrounding spaces.
  EXPECT_EQ(reading.examples[0],
            (sorvik::LiteracyItem{"Sum of every window of size k", "sliding window, O(n)"}));
  EXPECT_TRUE(reading.exceptions.empty());
}

TEST(CourseSourcesTest, BuildsTheGraph) {
  // build_library requires sources without problems. That is not checked first here, but the test
  // above would show a broken fixture.
  const BuiltLibrary built = build_library(read_course_sources(kFixture));
  ASSERT_THAT(built.problems, testing::IsEmpty());
  const sorvik::UnitGraph& g = built.library.graph;
  const UnitId array("praxboard::leetcode::array"), tp("praxboard::leetcode::two-pointers");
  const UnitId easy("praxboard::leetcode::array::easy"),
      medium("praxboard::leetcode::array::medium"),
      tp_medium("praxboard::leetcode::two-pointers::medium");
  EXPECT_EQ(g.get_unit_type(easy), sorvik::UnitType::Lesson);
  EXPECT_EQ(g.get_exercise_lesson(UnitId("praxboard::leetcode::array::easy::pair-sum")), easy);
  EXPECT_EQ(g.get_lesson_course(tp_medium), tp);
  // The graph keeps these sets behind shared pointers, so the result is dereferenced down to the
  // set before comparing.
  EXPECT_EQ(**g.get_dependencies(tp), (sorvik::UnitIdSet{array}));
  // Array has no dependencies; two-pointers depends on it.
  EXPECT_EQ(*g.get_dependency_sinks(), (sorvik::UnitIdSet{array}));
  // array::medium is left out because it depends on array::easy, a lesson of the same course.
  EXPECT_EQ(**g.get_starting_lessons(array),
            (sorvik::UnitIdSet{easy, UnitId("praxboard::leetcode::array::reading")}));
  // A lesson whose only dependency lies in another course starts its own course.
  EXPECT_EQ(**g.get_starting_lessons(tp), (sorvik::UnitIdSet{tp_medium}));
  EXPECT_EQ(g.get_encompassed(medium), (sorvik::WeightedList{{easy, 0.5f}}));
  // Weights may reach across courses: this lesson of two-pointers encompasses one of array.
  EXPECT_EQ(g.get_encompassed(tp_medium), (sorvik::WeightedList{{easy, 1.0f}}));
  // The reverse of what the files say: medium lists easy as superseded, and the graph answers from
  // the side of easy.
  EXPECT_EQ(**g.get_superseding(easy), (sorvik::UnitIdSet{medium}));
  // Four exercises for four lessons means one each, since a lesson without exercises is reported
  // as a problem.
  EXPECT_EQ(built.library.exercise_manifests.size(), 4u);
  EXPECT_EQ(built.library.lesson_manifests.size(), 4u);
  EXPECT_EQ(built.library.course_manifests.size(), 2u);
  EXPECT_TRUE(g.check_cycles());
}

// Reads and builds from the start both times, so neither the order in which the system lists a
// folder nor the order of a hash map may reach the output. The last check repeats this for a
// library that came from bytes instead of files.
TEST(CourseSourcesTest, CompilingTwiceGivesTheSameBytes) {
  const auto once = write_serialized_library(build_library(read_course_sources(kFixture)).library);
  const auto twice = write_serialized_library(build_library(read_course_sources(kFixture)).library);
  EXPECT_EQ(once, twice);
  auto decoded = sorvik::read_serialized_library(once);
  ASSERT_TRUE(decoded.has_value()) << decoded.error();
  EXPECT_EQ(write_serialized_library(*decoded), once);
}

TEST(CourseSourcesTest, AMissingFolderIsAProblemAndAnEmptyOneAnEmptyLibrary) {
  // ElementsAre with one matcher demands exactly one problem, so a missing folder must not bring
  // further messages.
  EXPECT_THAT(read_course_sources(kFixture / "no-such-folder").problems,
              testing::ElementsAre(HasSubstr("not a folder")));
  const fs::path empty =
      fs::path(testing::TempDir()) / ("courses-empty-" + std::to_string(::getpid()));
  // Does not fail if the folder is already there.
  fs::create_directories(empty);
  // A notes file beside the course folders must be passed over without a problem, unlike a stray
  // file inside a lesson folder.
  std::ofstream(empty / "FORMAT.md") << "# notes\n";
  const CourseSources s = read_course_sources(empty);
  EXPECT_THAT(s.problems, testing::IsEmpty());
  const BuiltLibrary built = build_library(s);
  EXPECT_EQ(write_serialized_library(built.library), std::vector<std::uint8_t>(16, 0));
  // Reached even when a check above fails, because these are EXPECTs, which do not leave the test.
  fs::remove_all(empty);
}

// Left open on purpose: users add their own header lines and then the closing "---". It holds the
// required lesson keys, so a test that adds one line changes just that.
constexpr const char* kLessonHeader =
    "---\nname: Easy\nleetcode_difficulty: easy\nextra: false\npremium: false\n";

// One change to the fixture and the problem it must cause. `what` serves only to name the case
// when it fails.
struct Mutation {
  std::string what;
  std::string file;                 // relative to the library root
  std::optional<std::string> text;  // none: remove the file or folder
  std::string problem;              // expected "<file>: <message>" substring
};

// Two string literals cannot be joined with +, so the table needs a std::string. It must stay
// above kMutations, because globals of one source file are initialized in the order of their
// definition.
const std::string kLessonHeaderText = kLessonHeader;

// Each entry is applied alone to a fresh copy and replaces or removes the whole file, so its text
// must be valid apart from the fault it shows. In "solution with two asserts", `assert f() == 1`
// and `assert(f())` count but the comment "# assert nothing" does not, hence "has 2". Some entries
// expect only part of the message and leave out the file.
const Mutation kMutations[] = {
    {"topic not in the list", "array/course.md", "---\nname: A\nleetcode_topic: arrays\n---\n",
     "array/course.md: \"leetcode_topic\" \"arrays\" is not one of the topics"},
    {"topic differs from folder", "array/course.md", "---\nname: A\nleetcode_topic: string\n---\n",
     "array/course.md: \"leetcode_topic\" \"string\" differs from the folder name \"array\""},
    {"course without topic", "array/course.md", "---\nname: A\n---\n",
     "array/course.md: missing required header key \"leetcode_topic\""},
    {"course folder that is no topic", "Array/course.md",
     "---\nname: A\nleetcode_topic: array\n---\n",
     "Array: folder name must be lower-case letters, digits and \"-\""},
    {"unknown key", "array/easy/lesson.md", kLessonHeaderText + "level: 1\n---\n",
     "array/easy/lesson.md: unknown header key \"level\""},
    {"extra missing", "array/easy/lesson.md",
     "---\nname: Easy\nleetcode_difficulty: easy\npremium: false\n---\n",
     "array/easy/lesson.md: missing required header key \"extra\""},
    {"premium not a bool", "array/easy/lesson.md",
     "---\nname: Easy\nleetcode_difficulty: easy\nextra: false\npremium: yes\n---\n",
     "array/easy/lesson.md: \"premium\" must be \"true\" or \"false\", not \"yes\""},
    {"difficulty missing", "array/easy/lesson.md",
     "---\nname: Easy\nextra: false\npremium: false\n---\n",
     "array/easy/lesson.md: missing required header key \"leetcode_difficulty\""},
    {"difficulty unknown", "array/easy/lesson.md",
     "---\nname: Easy\nleetcode_difficulty: trivial\nextra: false\npremium: false\n---\n",
     "array/easy/lesson.md: \"leetcode_difficulty\" must be \"easy\", \"medium\" or \"hard\""},
    {"header not closed", "array/easy/lesson.md", "---\nname: Easy\n",
     "array/easy/lesson.md: header is not closed by a line \"---\""},
    {"no header", "array/easy/lesson.md", "name: Easy\n",
     "array/easy/lesson.md: must start with a header line \"---\""},
    {"key twice", "array/course.md", "---\nname: A\nname: B\nleetcode_topic: array\n---\n",
     "array/course.md: header key \"name\" appears twice"},
    {"lesson without lesson.md", "array/easy/lesson.md", std::nullopt,
     "array/easy/lesson.md: cannot be read"},
    {"exercise without exercise.md", "array/easy/pair-sum/exercise.md", std::nullopt,
     "array/easy/pair-sum/exercise.md: cannot be read"},
    {"dependency on a unit that does not exist", "two-pointers/course.md",
     "---\nname: TP\nleetcode_topic: two-pointers\ndependencies: praxboard::leetcode::graph\n---\n",
     "two-pointers/course.md: \"dependencies\" names praxboard::leetcode::graph, which does not "
     "exist"},
    {"dependency on an exercise", "two-pointers/medium/lesson.md",
     "---\nname: M\nleetcode_difficulty: medium\nextra: false\npremium: false\n"
     "dependencies: praxboard::leetcode::array::easy::pair-sum\n---\n",
     "two-pointers/medium/lesson.md: \"dependencies\" names "
     "praxboard::leetcode::array::easy::pair-sum, which is an exercise"},
    {"self dependency", "array/easy/lesson.md",
     kLessonHeaderText + "dependencies: praxboard::leetcode::array::easy\n---\n",
     "array/easy/lesson.md: \"dependencies\" names the unit itself"},
    {"superseding a course", "array/easy/lesson.md",
     kLessonHeaderText + "superseded: praxboard::leetcode::two-pointers\n---\n",
     "array/easy/lesson.md: \"superseded\" names praxboard::leetcode::two-pointers, which is not "
     "a lesson"},
    {"weight above one", "array/medium/lesson.md",
     "---\nname: M\nleetcode_difficulty: medium\nextra: false\npremium: false\n"
     "encompassed: praxboard::leetcode::array::easy=1.5\n---\n",
     "array/medium/lesson.md: weight \"1.5\" of \"praxboard::leetcode::array::easy\" is not a "
     "number in [0, 1]"},
    {"weight not a number", "array/medium/lesson.md",
     "---\nname: M\nleetcode_difficulty: medium\nextra: false\npremium: false\n"
     "encompassed: praxboard::leetcode::array::easy=half\n---\n",
     "weight \"half\" of"},
    {"weight missing", "array/medium/lesson.md",
     "---\nname: M\nleetcode_difficulty: medium\nextra: false\npremium: false\n"
     "encompassed: praxboard::leetcode::array::easy\n---\n",
     "item \"praxboard::leetcode::array::easy\" is not \"id=weight\""},
    {"dependency listed twice", "two-pointers/course.md",
     "---\nname: TP\nleetcode_topic: two-pointers\n"
     "dependencies: praxboard::leetcode::array, praxboard::leetcode::array\n---\n",
     "\"dependencies\" lists \"praxboard::leetcode::array\" twice"},
    {"empty list item", "two-pointers/course.md",
     "---\nname: TP\nleetcode_topic: two-pointers\ndependencies: praxboard::leetcode::array,\n"
     "---\n",
     "\"dependencies\" has an empty item"},
    {"flashcard without back marker", "array/easy/pair-sum/exercise.md",
     "---\nname: P\ntype: flashcard\n---\nFront only\n",
     "array/easy/pair-sum/exercise.md: no line \"<!-- back -->\""},
    {"flashcard without solution line", "array/easy/pair-sum/exercise.md",
     "---\nname: P\ntype: flashcard\n---\nFront\n<!-- back -->\nBack\n",
     "array/easy/pair-sum/exercise.md: the back must hold exactly one line \"{{solution}}\""},
    {"flashcard with an empty front", "array/easy/pair-sum/exercise.md",
     "---\nname: P\ntype: flashcard\n---\n\n<!-- back -->\n{{solution}}\n",
     "array/easy/pair-sum/exercise.md: the front is empty"},
    {"flashcard without solution.py", "array/easy/pair-sum/solution.py", std::nullopt,
     "array/easy/pair-sum/solution.py: missing"},
    {"solution without tests line", "array/easy/pair-sum/solution.py",
     "def f():\n    pass\nassert f() is None\n",
     "array/easy/pair-sum/solution.py: no line \"# --- tests ---\""},
    {"solution with two asserts", "array/easy/pair-sum/solution.py",
     "def f():\n    return 1\n# --- tests ---\nassert f() == 1\n# assert nothing\nassert(f())\n",
     "array/easy/pair-sum/solution.py: needs at least 3 assert statements, has 2"},
    {"unknown exercise type", "array/easy/pair-sum/exercise.md", "---\nname: P\ntype: quiz\n---\n",
     "array/easy/pair-sum/exercise.md: \"type\" must be \"flashcard\" or \"literacy\""},
    {"literacy with two examples", "array/reading/spot-the-pattern/exercise.md",
     "---\nname: S\ntype: literacy\n---\n- a => b\n- c => d\n",
     "array/reading/spot-the-pattern/exercise.md: needs at least 3 examples, has 2"},
    {"literacy example without answer", "array/reading/spot-the-pattern/exercise.md",
     "---\nname: S\ntype: literacy\n---\n- a => b\n- c => d\n- e\n",
     "example \"e\" has no \"=>\" and answer"},
    {"text before literacy examples", "array/reading/spot-the-pattern/exercise.md",
     "---\nname: S\ntype: literacy\n---\nName them.\n\n- a => b\n- c => d\n- e => f\n",
     "line \"Name them.\" before the examples is not shown to the learner"},
    {"math markup in a back", "array/easy/pair-sum/exercise.md",
     "---\nname: P\ntype: flashcard\n---\nFront\n<!-- back -->\nTime $O(n)$.\n{{solution}}\n",
     "array/easy/pair-sum/exercise.md: back: math markup \"O(n)\" is shown as written"},
    {"text after literacy examples", "array/reading/spot-the-pattern/exercise.md",
     "---\nname: S\ntype: literacy\n---\n- a => b\n- c => d\n- e => f\nmore\n",
     "line \"more\" after the examples is not an example"},
    {"solution.py in a literacy exercise", "array/reading/spot-the-pattern/solution.py",
     "# --- tests ---\n",
     "array/reading/spot-the-pattern/solution.py: unexpected file in a literacy exercise folder"},
    {"stray file in a lesson", "array/easy/notes.txt", "x",
     "array/easy/notes.txt: unexpected file in a lesson folder"},
    {"lesson without exercises", "array/easy/pair-sum", std::nullopt,
     "array/easy/lesson.md: the lesson has no exercises"},
    {"invalid UTF-8", "array/course.md", "---\nname: \xff\nleetcode_topic: array\n---\n",
     "array/course.md: is not valid UTF-8"},
    {"Markdown that loses text", "array/course.md",
     "---\nname: A\nleetcode_topic: array\n---\n---\ntitle: hidden\n---\n",
     "array/course.md: instructions: \"hidden\" is lost in the HTML"},
};

TEST(CourseSourcesTest, ReportsEachProblemWithItsFile) {
  for (const Mutation& m : kMutations) {
    // Made anew in each round and deleted at its end, so that one change cannot affect the next
    // case.
    FixtureCopy copy;
    if (m.text) {
      copy.write(m.file, *m.text);
    } else {
      copy.remove(m.file);
    }
    const CourseSources s = read_course_sources(copy.root());
    // Contains, not ElementsAre, because one change may cause further problems, such as references
    // to a unit that is gone. build_library is not called, so these faults must be found while
    // reading.
    EXPECT_THAT(s.problems, testing::Contains(HasSubstr(m.problem))) << m.what;
  }
}

TEST(CheckMarkdownTest, AcceptsWhatConvertsAndNamesALostWord) {
  // No problem means that the text is accepted. A caret or tilde does harm only in pairs: "10^5"
  // passes, but in "-10^9 ≤ v ≤ 10^9" the text between the two carets, "9 ≤ v ≤ 10", would become
  // a superscript. In the same way "$5 and $6" is not taken for math, while "$x \le 2^k$" is.
  struct Case {
    const char* markdown;
    std::optional<std::string> problem;
  } cases[] = {
      {"1. first\n2. second\n10) tenth\n\n> 3. quoted", std::nullopt},
      {"[link](https://example.com/page) and `code` cost $5 and $6", std::nullopt},
      {"O(n log n), 1 ≤ n ≤ 10^5", std::nullopt},
      {"-10\\^9 ≤ v ≤ 10\\^9, about \\~20 items, `x ^ y` and `~x`", std::nullopt},
      {"-10^9 ≤ v ≤ 10^9",
       "\"9 ≤ v ≤ 10\" becomes a superscript: outside code write a caret as \\^ and a tilde as "
       "\\~"},
      {"about ~20 items of H~2~O",
       "\"20 items of H\" becomes a subscript: outside code write a caret as \\^ and a tilde as "
       "\\~"},
      {"then $x \\le 2^k$ holds",
       "math markup \"x \\le 2^k\" is shown as written: write it as plain text (≤, ×, 10^5, O(n "
       "log n))"},
      {"> [!NOTE]\n> An alert.", std::nullopt},
      {"```python\nprint(1)\n```", std::nullopt},
      {"---\ntitle: hidden\n---\n", "\"hidden\" is lost in the HTML"},
  };
  // Compares the whole message, unlike the substring checks of the table above, so a change of
  // wording has to be made here too.
  for (const Case& c : cases) EXPECT_EQ(check_markdown(c.markdown), c.problem) << c.markdown;
}

TEST(CourseSourcesTest, ProblemsOfSeveralFilesAreAllReported) {
  FixtureCopy copy;
  // Leaves out two required keys, and both must be reported: reading a header does not stop at the
  // first missing key.
  copy.write("array/easy/lesson.md", "---\nname: Easy\nleetcode_difficulty: easy\n---\n");
  // "tree" is itself a known topic, so only the difference from the folder name is reported. The
  // text also drops the course's dependency on array, which must not bring a problem of its own.
  copy.write("two-pointers/course.md", "---\nname: TP\nleetcode_topic: tree\n---\n");
  const CourseSources s = read_course_sources(copy.root());
  // The list must be complete, with no follow-up problems, but its order is left open.
  EXPECT_THAT(s.problems,
              testing::UnorderedElementsAre(
                  "array/easy/lesson.md: missing required header key \"extra\"",
                  "array/easy/lesson.md: missing required header key \"premium\"",
                  "two-pointers/course.md: \"leetcode_topic\" \"tree\" differs from the folder "
                  "name \"two-pointers\""));
}

TEST(CourseSourcesTest, GraphProblemsNameTheFilesOfTheUnits) {
  FixtureCopy copy;
  // array::easy -> array::medium -> array::easy
  copy.write("array/easy/lesson.md", std::string(kLessonHeader) +
                                         "dependencies: praxboard::leetcode::array::medium\n---\n");
  // The fixture already has medium depending on easy, so the line added to easy closes the circle.
  // Each reference is valid by itself, and for this reason reading must find no problem.
  const CourseSources s = read_course_sources(copy.root());
  ASSERT_THAT(s.problems, testing::IsEmpty());
  const BuiltLibrary built = build_library(s);
  // ASSERT, because problems[0] is used below. One cycle must give one problem, though two lessons
  // take part in it.
  ASSERT_EQ(built.problems.size(), 1u);
  EXPECT_THAT(built.problems[0], HasSubstr("cycle in dependency graph detected: "));
  // The two files are checked separately, so the test does not depend on which of them is named
  // first.
  EXPECT_THAT(built.problems[0], HasSubstr("array/easy/lesson.md"));
  EXPECT_THAT(built.problems[0], HasSubstr("array/medium/lesson.md"));

  // A second copy in the same test, kept apart from the first by the counter in the folder name.
  // Here easy no longer depends on medium, so the dependencies have no cycle. Instead easy and
  // medium supersede each other, as the fixture's medium already supersedes easy.
  FixtureCopy superseding;
  superseding.write(
      "array/easy/lesson.md",
      std::string(kLessonHeader) + "superseded: praxboard::leetcode::array::medium\n---\n");
  const BuiltLibrary built2 = build_library(read_course_sources(superseding.root()));
  // Exactly one problem, and it names the superseded graph, which shows that this relation is
  // checked for cycles apart from the dependencies.
  EXPECT_THAT(built2.problems,
              testing::ElementsAre(HasSubstr("cycle in superseded graph detected: ")));
}

}  // namespace
}  // namespace course_compiler
