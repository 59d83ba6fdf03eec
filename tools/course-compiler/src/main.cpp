// course-compiler COURSES_DIR OUTPUT_CPP
//
// Reads and validates the course sources, builds the unit graph, encodes the library, combines
// it with the key and writes the C++ source that embeds both. Prints every problem and writes
// nothing when the sources have any; prints exercise counts per topic and difficulty otherwise.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "course_data_writer.h"
#include "course_sources.h"
#include "generated_source.h"
#include "library_builder.h"
#include "sorvik-common/course_data.h"

namespace {

using namespace course_compiler;

int report_problems(const std::vector<std::string>& problems) {
  for (const std::string& p : problems) std::cerr << "courses/" << p << '\n';
  std::cerr << "course-compiler: " << problems.size()
            << (problems.size() == 1 ? " problem" : " problems") << ", nothing written\n";
  return 1;
}

void print_counts(const CourseSources& sources) {
  struct Row {
    int easy = 0, medium = 0, hard = 0, extra = 0, premium = 0, literacy = 0;
    int total() const { return easy + medium + hard; }
    void add(const Row& r) {
      easy += r.easy, medium += r.medium, hard += r.hard;
      extra += r.extra, premium += r.premium, literacy += r.literacy;
    }
  };
  Row all;
  int lessons = 0;
  std::printf("%-22s %5s %7s %5s %6s %6s %8s %9s\n", "topic", "easy", "medium", "hard", "total",
              "extra", "premium", "literacy");
  for (const CourseSource& c : sources.courses) {
    Row row;
    for (const LessonSource& l : c.lessons) {
      ++lessons;
      const int n = static_cast<int>(l.exercises.size());
      (l.difficulty == "easy" ? row.easy : l.difficulty == "medium" ? row.medium : row.hard) += n;
      if (l.extra) row.extra += n;
      if (l.premium) row.premium += n;
      for (const ExerciseSource& e : l.exercises) {
        if (std::holds_alternative<sorvik::LiteracyAsset>(e.manifest.asset)) ++row.literacy;
      }
    }
    std::printf("%-22s %5d %7d %5d %6d %6d %8d %9d\n", c.topic.c_str(), row.easy, row.medium,
                row.hard, row.total(), row.extra, row.premium, row.literacy);
    all.add(row);
  }
  std::printf("%-22s %5d %7d %5d %6d %6d %8d %9d\n", "all", all.easy, all.medium, all.hard,
              all.total(), all.extra, all.premium, all.literacy);
  std::printf("course library: %zu courses, %d lessons, %d exercises\n", sources.courses.size(),
              lessons, all.total());
}

// Writes `text` unless the file already holds exactly it, so that an unchanged library does
// not rebuild what depends on the output.
bool write_if_changed(const std::filesystem::path& path, const std::string& text) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == text) return true;
    }
  }
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size()))) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: course-compiler COURSES_DIR OUTPUT_CPP\n";
    return 2;
  }
  const CourseSources sources = read_course_sources(argv[1]);
  if (!sources.problems.empty()) return report_problems(sources.problems);
  const BuiltLibrary built = build_library(sources);
  if (!built.problems.empty()) return report_problems(built.problems);

  const std::vector<std::uint8_t> bytes = write_serialized_library(built.library);
  // The kit must read back exactly what was written.
  auto decoded = sorvik::read_serialized_library(bytes);
  if (!decoded || write_serialized_library(*decoded) != bytes) {
    std::cerr << "course-compiler: the encoded library does not decode to itself"
              << (decoded ? "" : ": " + decoded.error().display()) << '\n';
    return 1;
  }
  const auto block = sorvik::combine_with_key(bytes, kCourseDataKey);
  if (!write_if_changed(argv[2], generate_course_data_source(block, kCourseDataKey))) {
    std::cerr << "course-compiler: cannot write " << argv[2] << '\n';
    return 1;
  }
  print_counts(sources);
  return 0;
}
