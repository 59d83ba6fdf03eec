/*
 * Turns the bytes of a stored course library into a SerializedCourseLibrary, and offers the
 * repeating-key XOR that can be laid over such bytes. The two jobs are separate:
 * read_serialized_library does no XOR, so a caller holding combined bytes must undo that first.
 * Decoding runs through one CourseDataReader, whose position is the state the helpers share: the
 * unit graph comes first, then the course, lesson and exercise maps. The data holds no field
 * names, so the order of the reads is the format itself. The first failure ends decoding, and its
 * kind is wrapped in a DecodeError.
 */
#include "sorvik-common/course_data.h"

#include <memory>
#include <unordered_map>

#include "base/check.h"
#include "course_data_reader.h"

namespace sorvik {

// XORs byte i with key byte i modulo the key length, so a short key repeats: with a 3-byte key,
// data byte 4 meets key byte 1. Applying the same key twice restores the input, so one function
// serves both directions. The key must not be empty, as the modulo would divide by zero.
std::vector<std::uint8_t> combine_with_key(std::span<const std::uint8_t> data,
                                           std::span<const std::uint8_t> key) {
  PRAX_CHECK(!key.empty(), "combine_with_key: empty key");
  std::vector<std::uint8_t> out(data.size());
  for (std::size_t i = 0; i < data.size(); ++i) out[i] = data[i] ^ key[i % key.size()];
  return out;
}

sorvik::Result<std::vector<std::uint8_t>> deobfuscate_course_data(
    std::span<const std::uint8_t> data, std::span<const std::uint8_t> key) {
  // Turns an empty key into a returned error before combine_with_key can trip its check. A wrong
  // key is not noticed here; it just yields different bytes.
  if (key.empty()) return sorvik::fail("course data obfuscation key cannot be empty");
  return combine_with_key(data, key);
}

std::string DecodeError::display() const {
  switch (kind_) {
    case DecodeErrorKind::UnexpectedEnd:
      return "Hit the end of buffer, expected more data";
    case DecodeErrorKind::BadVarint:
      return "Varint did not terminate within its maximum length";
    case DecodeErrorKind::BadBool:
      return "Found a bool that wasn't 0 or 1";
    case DecodeErrorKind::BadUtf8:
      return "Tried to parse invalid utf-8";
    case DecodeErrorKind::BadOption:
      return "Found an Option discriminant that wasn't 0 or 1";
    case DecodeErrorKind::InvalidValue:
      return "Course data could not be deserialized: invalid value";
  }
  // Reached only when kind_ holds a value with no case above.
  return {};
}

std::string DecodeError::debug() const {
  switch (kind_) {
    case DecodeErrorKind::UnexpectedEnd:
      return "UnexpectedEnd";
    case DecodeErrorKind::BadVarint:
      return "BadVarint";
    case DecodeErrorKind::BadBool:
      return "BadBool";
    case DecodeErrorKind::BadUtf8:
      return "BadUtf8";
    case DecodeErrorKind::BadOption:
      return "BadOption";
    case DecodeErrorKind::InvalidValue:
      return "InvalidValue";
  }
  return {};
}

namespace {

using sorvik::UnitId;
using sorvik::UnitIdSet;
using sorvik::UnitMap;

Decoded<UnitId> id(CourseDataReader& in) { return in.id(); }

// Each call wraps its set in a new shared_ptr, so equal sets in the data stay separate objects,
// and an empty set still gives a non-null pointer.
Decoded<std::shared_ptr<UnitIdSet>> shared_set(CourseDataReader& in) {
  COURSE_DATA_TRY(set, read_set<UnitIdSet>(in, id));
  return std::make_shared<UnitIdSet>(std::move(set));
}

Decoded<UnitMap<std::shared_ptr<UnitIdSet>>> set_map(CourseDataReader& in) {
  return read_map<UnitMap<std::shared_ptr<UnitIdSet>>>(in, id, shared_set);
}

Decoded<UnitMap<UnitId>> id_map(CourseDataReader& in) {
  return read_map<UnitMap<UnitId>>(in, id, id);
}

Decoded<sorvik::WeightedList> weighted_list(CourseDataReader& in) {
  return read_list(in, read_weighted_id);
}

Decoded<UnitMap<sorvik::WeightedList>> weighted_map(CourseDataReader& in) {
  return read_map<UnitMap<sorvik::WeightedList>>(in, id, weighted_list);
}

// Several neighbouring relations have the same type, so swapping two reads would still compile and
// could fill the wrong fields without an error. Opposite directions, such as dependencies and
// dependents, are both stored; neither is derived from the other here.
Decoded<sorvik::UnitGraph> read_unit_graph(CourseDataReader& in) {
  sorvik::UnitGraphRelations r;
  COURSE_DATA_TRY(unit_types, (read_map<UnitMap<sorvik::UnitType>>(
                                  in, id, [](CourseDataReader& x) -> Decoded<sorvik::UnitType> {
                                    // Limits the index to 0, 1 or 2 before the cast, so the
                                    // enumerator values of UnitType must agree with the stored
                                    // indices.
                                    COURSE_DATA_TRY(index, x.variant_below(3));
                                    return static_cast<sorvik::UnitType>(index);
                                  })));
  r.unit_types = std::move(unit_types);
  COURSE_DATA_TRY(course_lessons, set_map(in));
  r.course_lessons = std::move(course_lessons);
  COURSE_DATA_TRY(starting_lessons, set_map(in));
  r.starting_lessons = std::move(starting_lessons);
  COURSE_DATA_TRY(lesson_course, id_map(in));
  r.lesson_course = std::move(lesson_course);
  COURSE_DATA_TRY(lesson_exercises, set_map(in));
  r.lesson_exercises = std::move(lesson_exercises);
  COURSE_DATA_TRY(exercise_lesson, id_map(in));
  r.exercise_lesson = std::move(exercise_lesson);
  COURSE_DATA_TRY(dependencies, set_map(in));
  r.dependencies = std::move(dependencies);
  COURSE_DATA_TRY(dependents, set_map(in));
  r.dependents = std::move(dependents);
  // Unlike its neighbours this is one bare set, not a map, so a single count is followed directly
  // by ids.
  COURSE_DATA_TRY(sinks, shared_set(in));
  r.dependency_sinks = std::move(sinks);
  COURSE_DATA_TRY(encompassed, weighted_map(in));
  r.encompassed = std::move(encompassed);
  COURSE_DATA_TRY(encompassing, weighted_map(in));
  r.encompassing = std::move(encompassing);
  COURSE_DATA_TRY(superseded, set_map(in));
  r.superseded = std::move(superseded);
  COURSE_DATA_TRY(superseding, set_map(in));
  r.superseding = std::move(superseding);
  return sorvik::UnitGraph(std::move(r));
}

// Each manifest is filed under the map key stored before it; the id inside the manifest is read
// separately and not compared with that key.
Decoded<sorvik::SerializedCourseLibrary> read_library(CourseDataReader& in) {
  sorvik::SerializedCourseLibrary library;
  COURSE_DATA_TRY(graph, read_unit_graph(in));
  library.graph = std::move(graph);
  COURSE_DATA_TRY(courses, (read_map<std::unordered_map<UnitId, sorvik::CourseManifest>>(
                               in, id, read_course_manifest)));
  library.course_manifests = std::move(courses);
  COURSE_DATA_TRY(lessons, (read_map<std::unordered_map<UnitId, sorvik::LessonManifest>>(
                               in, id, read_lesson_manifest)));
  library.lesson_manifests = std::move(lessons);
  COURSE_DATA_TRY(exercises, (read_map<std::unordered_map<UnitId, sorvik::ExerciseManifest>>(
                                 in, id, read_exercise_manifest)));
  library.exercise_manifests = std::move(exercises);
  return library;
}

}  // namespace

sorvik::Result<sorvik::SerializedCourseLibrary> read_serialized_library(
    std::span<const std::uint8_t> bytes) {
  CourseDataReader in(bytes);
  // Success means the exercise map was read to its end; it says nothing about bytes that may
  // follow.
  auto library = read_library(in);
  if (!library) return std::unexpected(sorvik::Error::from_kind(DecodeError(library.error())));
  return std::move(*library);
}

}  // namespace sorvik
