/*
 * Pins down the binary form of the course library and checks that writing and reading undo each
 * other. A hand-built library with many optional and alternative shapes is written, read back and
 * compared field by field, then written again and compared byte by byte. The manifests compare
 * with ==, but the graph needs its own comparison because many of its sets sit behind shared
 * pointers. Two smaller tests fix the bits of floats and the exact bytes of varints and of one
 * exercise, since a round trip alone would still pass if writer and reader changed in the same
 * way.
 */
#include "course_data_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sorvik-common/course_data.h"

namespace course_compiler {
namespace {

using namespace sorvik;
using Bytes = std::vector<std::uint8_t>;

// A library that uses every variant of every choice, optional fields both present and absent,
// repeated-looking lists, and a graph built through the graph's own operations.
SerializedCourseLibrary rich_library() {
  SerializedCourseLibrary lib;
  const UnitId c1("lib::c1"), c2("lib::c2");
  const UnitId l1("lib::c1::l1"), l2("lib::c1::l2"), l3("lib::c2::l3");
  UnitGraph& g = lib.graph;
  EXPECT_TRUE(g.add_course(c1));
  EXPECT_TRUE(g.add_lesson(l1, c1));
  EXPECT_TRUE(g.add_lesson(l2, c1));
  // c2 is not passed to add_course. It first appears here as the course of l3, and the graph is
  // expected to accept that.
  EXPECT_TRUE(g.add_lesson(l3, c2));
  // The first two entries are picked out by position below, one to get a description and one to
  // get ExerciseKind::Kind1, so new entries belong after them.
  std::vector<std::pair<UnitId, ExerciseAsset>> exercises = {
      {UnitId("lib::c1::l1::basic-file"), BasicAsset{TextAssetFile{"front.md"}}},
      {UnitId("lib::c1::l1::basic-inline"), BasicAsset{TextAssetInline{"inline ü text"}}},
      {UnitId("lib::c1::l1::basic-shared"), BasicAsset{TextAssetInlineShared{UnitId("shared")}}},
      {UnitId("lib::c1::l2::files"), FlashcardFilesAsset{"f.md", std::nullopt}},
      {UnitId("lib::c1::l2::files-back"), FlashcardFilesAsset{"f.md", "b.md"}},
      {UnitId("lib::c1::l2::card"), FlashcardAsset{"Front $x^2$", "Back\n```python\npass\n```"}},
      {UnitId("lib::c2::l3::reading"), LiteracyAsset{LiteracyLessonType::Reading,
                                                     {{"one", "answer"}, {"two", std::nullopt}},
                                                     {{"exception", "why"}}}},
      {UnitId("lib::c2::l3::dictation"), LiteracyAsset{LiteracyLessonType::Dictation, {}, {}}},
      {UnitId("lib::c2::l3::other"), OtherAsset{"t", std::nullopt, "second"}},
      {UnitId("lib::c2::l3::transcription"),
       TranscriptionAsset{"content", TranscriptionLink{"https://example.com/watch?v=abc"}}},
      {UnitId("lib::c2::l3::transcription-bare"), TranscriptionAsset{"", std::nullopt}},
  };
  for (auto& [id, asset] : exercises) {
    const std::string text = id.str();
    const UnitId lesson(text.substr(0, text.rfind("::")));
    // For "lib::c1::l1::basic-file" the last "::" is at 11, which gives the lesson "lib::c1::l1".
    // Searching again from 10 finds the one at 7 and gives "lib::c1". Without the - 1 the search
    // would find position 11 again and return the lesson.
    const UnitId course(text.substr(0, text.rfind("::", text.rfind("::") - 1)));
    EXPECT_TRUE(g.add_exercise(id, lesson));
    lib.exercise_manifests[id] = ExerciseManifest{
        id,
        lesson,
        course,
        "name of " + text,
        id == exercises[0].first ? std::optional<std::string>("desc") : std::nullopt,
        id == exercises[1].first ? ExerciseKind::Kind1 : ExerciseKind::Kind0,
        asset};
  }
  EXPECT_TRUE(g.add_dependencies(c1, UnitType::Course, {}));
  EXPECT_TRUE(g.add_dependencies(c2, UnitType::Course, {c1}));
  EXPECT_TRUE(g.add_dependencies(l2, UnitType::Lesson, {l1}));
  EXPECT_TRUE(g.add_dependencies(l3, UnitType::Lesson, {l1, l2}));
  // l2 has a dependency but no weights, while l3 weights only one of its two dependencies and adds
  // c1, which is not among them. The two lists therefore cannot be rebuilt from each other.
  EXPECT_TRUE(g.add_encompassed(l2, {l1}, {}));
  EXPECT_TRUE(g.add_encompassed(l3, {l1, l2}, {{l1, 0.25f}, {c1, 0.0f}}));
  g.add_superseded(l3, {l1});
  // Comes after the lessons and their dependencies, because these decide which lessons start a
  // course.
  g.update_starting_lessons();
  EXPECT_TRUE(g.check_cycles());

  SettingsNode tree{"root-a", "root-b", {}};
  // Key 7 goes in before key 0, so insertion order differs from key order, and the nested key is
  // the largest 64-bit value.
  tree.children[7] = SettingsNode{"x", "y", {{UINT64_MAX, SettingsNode{"deep", "er", {}}}}};
  tree.children[0] = SettingsNode{"", "", {}};
  // The absent optional lies between two present ones, so a reader that skipped it wrongly would
  // shift the fields after it. Key 300 is too large for one byte.
  SettingsItem item{SettingsRecord{"a", "b", "oa", std::nullopt, "oc", TranscriptionLink{"u"}},
                    {{1, {"p", "q"}}, {300, {"", "r"}}}};
  // c1 fills the optional fields that c2 below leaves out. The empty string in the list and the
  // metadata key without values must come back as empty entries, not vanish.
  lib.course_manifests[c1] =
      CourseManifest{c1,
                     "Course One",
                     {},
                     {},
                     {},
                     "one line",
                     std::vector<std::string>{"extra", ""},
                     Metadata{{"leetcode_topic", {"array"}}, {"more", {"a", "b"}}, {"none", {}}},
                     TextAsset(TextAssetInlineShared{UnitId("extra asset")}),
                     TextAsset(TextAssetInline{"# Instructions"}),
                     CourseSettings(CourseSettingsTextTree{SettingsTextB{"b"}, tree})};
  lib.course_manifests[c2] = CourseManifest{
      c2,
      "Course Two",
      {c1},
      {{c1, 0.5f}},
      {c1},
      std::nullopt,
      std::nullopt,
      std::nullopt,
      std::nullopt,
      TextAsset(TextAssetFile{"instructions.md"}),
      CourseSettings(CourseSettingsItemList{{c1, c2}, "list", {item, item}, true, false})};
  // This unit and the next two have manifests but no place in the graph. They are here to carry
  // the remaining settings alternatives, and reading must accept them.
  lib.course_manifests[UnitId("lib::flag")] =
      CourseManifest{UnitId("lib::flag"),
                     "",
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     CourseSettings(CourseSettingsFlagOnly{true})};
  lib.course_manifests[UnitId("lib::choice")] =
      CourseManifest{UnitId("lib::choice"),
                     "",
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     CourseSettings(CourseSettingsFlagAndChoice{false, 1})};
  // Takes the SettingsTextA alternative, where c1 has SettingsTextB, together with a default-made
  // node.
  lib.course_manifests[UnitId("lib::text-a")] =
      CourseManifest{UnitId("lib::text-a"),
                     "",
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     CourseSettings(CourseSettingsTextTree{SettingsTextA{"a"}, SettingsNode{}})};
  // l2 gets no manifest although the graph holds it, so the reader cannot demand one for each
  // lesson of the graph.
  lib.lesson_manifests[l1] = LessonManifest{
      l1,           {},          {}, {}, c1, "L1", std::nullopt, Metadata{{"extra", {"false"}}},
      std::nullopt, std::nullopt};
  lib.lesson_manifests[l3] = LessonManifest{l3,
                                            {l1, l2},
                                            {{l1, 0.25f}, {c1, 0.0f}},
                                            {l1},
                                            c2,
                                            "L3",
                                            "d",
                                            std::nullopt,
                                            TextAsset(TextAssetFile{"x"}),
                                            TextAsset(TextAssetInline{"do this"})};
  return lib;
}

void expect_same_graph(const UnitGraph& a, const UnitGraph& b) {
  const UnitGraphRelations& x = a.relations();
  const UnitGraphRelations& y = b.relations();
  // Comparing the maps with == would compare shared_ptr addresses, which differ between two
  // separately built graphs, so the sets behind them are compared. The pointers must not be null.
  auto same_sets = [](const UnitMap<std::shared_ptr<UnitIdSet>>& p,
                      const UnitMap<std::shared_ptr<UnitIdSet>>& q) {
    // The loop walks only the keys of p, so without the size check additional keys in q would go
    // unnoticed.
    if (p.size() != q.size()) return false;
    for (const auto& [k, v] : p) {
      auto it = q.find(k);
      if (it == q.end() || *it->second != *v) return false;
    }
    return true;
  };
  EXPECT_EQ(x.unit_types, y.unit_types);
  EXPECT_TRUE(same_sets(x.course_lessons, y.course_lessons));
  EXPECT_TRUE(same_sets(x.starting_lessons, y.starting_lessons));
  EXPECT_EQ(x.lesson_course, y.lesson_course);
  EXPECT_TRUE(same_sets(x.lesson_exercises, y.lesson_exercises));
  EXPECT_EQ(x.exercise_lesson, y.exercise_lesson);
  EXPECT_TRUE(same_sets(x.dependencies, y.dependencies));
  EXPECT_TRUE(same_sets(x.dependents, y.dependents));
  // This single set is also held by pointer and has to be dereferenced for the same reason.
  EXPECT_EQ(*x.dependency_sinks, *y.dependency_sinks);
  EXPECT_EQ(x.encompassed, y.encompassed);
  EXPECT_EQ(x.encompassing, y.encompassing);
  EXPECT_TRUE(same_sets(x.superseded, y.superseded));
  EXPECT_TRUE(same_sets(x.superseding, y.superseding));
}

TEST(CourseDataWriterTest, LibraryRoundTripsBothWays) {
  const SerializedCourseLibrary lib = rich_library();
  const Bytes bytes = write_serialized_library(lib);
  auto decoded = read_serialized_library(bytes);
  // ASSERT rather than EXPECT, because the lines below dereference the result.
  ASSERT_TRUE(decoded.has_value()) << decoded.error();
  EXPECT_EQ(decoded->course_manifests, lib.course_manifests);
  EXPECT_EQ(decoded->lesson_manifests, lib.lesson_manifests);
  EXPECT_EQ(decoded->exercise_manifests, lib.exercise_manifests);
  expect_same_graph(decoded->graph, lib.graph);
  EXPECT_TRUE(decoded->graph.check_cycles());
  // Bytes -> library -> bytes gives the same bytes: the order of hash maps does not leak out.
  EXPECT_EQ(write_serialized_library(*decoded), bytes);
  // And the block survives combination with a key.
  const Bytes key{1, 2, 3, 4, 5};
  // The key has five bytes, far fewer than the library, and the same key must be given on both
  // sides.
  auto plain = deobfuscate_course_data(combine_with_key(bytes, key), key);
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(*plain, bytes);
}

TEST(CourseDataWriterTest, FloatsKeepTheirBits) {
  SerializedCourseLibrary lib;
  const UnitId u("u");
  // Weights outside [0, 1] and NaN cannot enter through the graph's operations but are stored
  // and read back as they are.
  const WeightedList weights = {{u, std::numeric_limits<float>::quiet_NaN()},
                                {u, -0.0f},
                                {u, 1.5f},
                                {u, std::numeric_limits<float>::denorm_min()}};
  // The weights go only into the manifest, not into the graph. They name u four times, so
  // duplicates must survive in their order.
  lib.course_manifests[u] = CourseManifest{u, "", {}, weights, {}, {}, {}, {}, {}, {}, {}};
  auto decoded = read_serialized_library(write_serialized_library(lib));
  ASSERT_TRUE(decoded.has_value()) << decoded.error();
  const auto& got = decoded->course_manifests.at(u).encompassed;
  ASSERT_EQ(got.size(), weights.size());
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // Float comparison would not do: NaN is unequal to itself, and -0.0f equals 0.0f, which would
    // hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got[i].second),
              std::bit_cast<std::uint32_t>(weights[i].second));
  }
}

TEST(CourseDataWriterTest, EncodesTheStoredForm) {
  // A folder without courses is expected to give these same bytes in the course sources test.
  EXPECT_EQ(write_serialized_library(SerializedCourseLibrary{}), Bytes(16, 0));
  // Each byte carries seven bits, lowest first, and its high bit says that more follow. 128 has
  // seven zero bits and then a 1, giving 0x80 0x01. UINT64_MAX fills nine bytes with 63 bits and
  // needs a tenth for the last one.
  struct Case {
    std::uint64_t value;
    Bytes bytes;
  } varints[] = {{0, {0x00}},
                 {127, {0x7F}},
                 {128, {0x80, 0x01}},
                 {255, {0xFF, 0x01}},
                 {UINT64_MAX, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}}};
  for (const Case& c : varints) {
    // A writer gathers what is written to it, so each value needs a new one.
    CourseDataWriter out;
    out.varint(c.value);
    EXPECT_EQ(out.bytes(), c.bytes) << c.value;
  }
  CourseDataWriter out;
  write_exercise_manifest(out,
                          ExerciseManifest{UnitId("e"), UnitId("l"), UnitId("c"), "n", std::nullopt,
                                           ExerciseKind::Kind1, FlashcardAsset{"f", "b"}});
  // Each string is its length and then its text: id, lesson, course and name. Then come 0 for the
  // absent description, 1 for the kind and 2 for the asset's alternative. The front follows as a
  // string, and the back has a 1 for present before its own length and text.
  EXPECT_EQ(out.bytes(), (Bytes{1, 'e', 1, 'l', 1, 'c', 1, 'n', 0, 1, 2, 1, 'f', 1, 1, 'b'}));
}

}  // namespace
}  // namespace course_compiler
