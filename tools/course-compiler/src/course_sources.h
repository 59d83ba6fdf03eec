// Reading the human-readable course sources (see courses/FORMAT.md) into manifests, with every
// problem of the whole tree collected before anything is built.
//
// Problems are texts "<file relative to the root>: <problem>". A tree with problems must not be
// compiled; the manifests of a tree without problems are complete and cross-checked (ids well
// formed and unique, references to existing units, weights in [0, 1]).
//
//   CourseSources sources = read_course_sources("courses");
//   for (const auto& p : sources.problems) std::cerr << p << '\n';
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sorvik/records.h"

namespace course_compiler {

struct ExerciseSource {
  std::string file;  // exercise.md, relative to the root
  sorvik::ExerciseManifest manifest;
};

struct LessonSource {
  std::string file;  // lesson.md, relative to the root
  sorvik::LessonManifest manifest;
  std::string difficulty;  // easy, medium or hard
  bool extra = false;
  bool premium = false;
  std::vector<ExerciseSource> exercises;  // by folder name
};

struct CourseSource {
  std::string file;  // course.md, relative to the root
  sorvik::CourseManifest manifest;
  std::string topic;
  std::vector<LessonSource> lessons;  // by folder name
};

struct CourseSources {
  std::vector<CourseSource> courses;  // by folder name
  std::vector<std::string> problems;
};

// Checks one Markdown text; returns a description of the problem, or nothing when it is fine.
using MarkdownCheck = std::function<std::optional<std::string>(std::string_view markdown)>;

// The check every Markdown text of the library passes through: the text must convert with the
// kit's markdown_to_html without losing any of its words.
std::optional<std::string> check_markdown(std::string_view markdown);

// Reads and validates the whole tree under `root`. Every Markdown text (instructions, fronts,
// backs, literacy examples and answers) goes through `markdown_check`.
CourseSources read_course_sources(const std::filesystem::path& root,
                                  const MarkdownCheck& markdown_check = check_markdown);

// The id prefix every built-in unit carries.
inline constexpr std::string_view kIdPrefix = "praxboard::leetcode::";

}  // namespace course_compiler
