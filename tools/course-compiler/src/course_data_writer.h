// CourseDataWriter: the encoder of the course data, the exact mirror of the kit's decoder.
//
// Hash maps and sets are written in ascending key order (ids by text, integers by value), so the
// same library always gives the same bytes.
//
//   std::vector<std::uint8_t> bytes = write_serialized_library(library);
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "sorvik/records.h"
#include "sorvik/serialized_library.h"

namespace course_compiler {

class CourseDataWriter {
 public:
  // Unsigned 64-bit varint, 7 bits per byte, lowest group first.
  void varint(std::uint64_t value);
  void variant_index(std::uint32_t index) { varint(index); }
  void boolean(bool value) { bytes_.push_back(value ? 1 : 0); }
  void float32(float value);
  void text(std::string_view value);
  void id(sorvik::UnitId value) { text(value.text()); }
  void option_tag(bool present) { bytes_.push_back(present ? 1 : 0); }

  const std::vector<std::uint8_t>& bytes() const& { return bytes_; }
  std::vector<std::uint8_t> bytes() && { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

void write_text_asset(CourseDataWriter& out, const sorvik::TextAsset& asset);
void write_exercise_asset(CourseDataWriter& out, const sorvik::ExerciseAsset& asset);
void write_course_settings(CourseDataWriter& out, const sorvik::CourseSettings& settings);
void write_metadata(CourseDataWriter& out, const sorvik::Metadata& metadata);
void write_course_manifest(CourseDataWriter& out, const sorvik::CourseManifest& manifest);
void write_lesson_manifest(CourseDataWriter& out, const sorvik::LessonManifest& manifest);
void write_exercise_manifest(CourseDataWriter& out, const sorvik::ExerciseManifest& manifest);
void write_unit_graph(CourseDataWriter& out, const sorvik::UnitGraph& graph);

std::vector<std::uint8_t> write_serialized_library(const sorvik::SerializedCourseLibrary& library);

}  // namespace course_compiler
