/*
 * Reads a folder tree of courses, lessons and exercises into manifests and gathers the problems it
 * finds as text instead of stopping at the first. SourceReader walks the tree depth first; on the
 * way the units go into units_ and the ids named in headers into references_, and the two are
 * compared once the walk is over. A course or lesson with a refused header is left out of the
 * result, though its children are still read for their problems. check_markdown stands apart from
 * the reader: it converts one text to HTML and looks for lost words and unwanted markup.
 */
#include "course_sources.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "sorvik-common/course_data.h"
#include "sorvik-common/course_metadata.h"
#include "sorvik-common/markdown.h"

namespace course_compiler {

namespace fs = std::filesystem;
using sorvik::UnitId;
using sorvik::UnitType;
using sorvik::course_metadata::DIFFICULTY_KEY;
using sorvik::course_metadata::EXTRA_KEY;
using sorvik::course_metadata::PREMIUM_KEY;
using sorvik::course_metadata::TOPIC_KEY;

namespace {

// The runs of ASCII letters and digits of a text, in lower case.
std::unordered_set<std::string> words_of(std::string_view text) {
  // A set, so repeats collapse: the comparison in check_markdown is about whether a word is
  // present, not how often or where.
  std::unordered_set<std::string> words;
  // Bytes of non-ASCII letters are not word characters and split a word: "naïve" gives "na" and
  // "ve". Source and HTML are split alike, so the pieces still match.
  const auto word_char = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (!word_char(text[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && word_char(text[j])) ++j;
    std::string word(text.substr(i, j - i));
    // tolower takes an int in the range of unsigned char, and a plain char may be negative, hence
    // the cast.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    words.insert(std::move(word));
    i = j;
  }
  return words;
}

// The text with the numbers of ordered list items removed (the HTML list numbers them itself).
std::string without_list_numbers(std::string_view markdown) {
  std::string out;
  out.reserve(markdown.size());
  bool line_start = true;
  std::size_t i = 0;
  while (i < markdown.size()) {
    // At a line start, j passes blanks and quote marks and k passes the digits. For "> 12. Sort" j
    // is 2 and k is 4, so "> " is copied and i moves to 5, just past the dot. "1990 was" stays
    // whole, since neither "." nor ")" follows its digits.
    if (line_start) {
      std::size_t j = i;
      while (j < markdown.size() && (markdown[j] == ' ' || markdown[j] == '>')) ++j;
      std::size_t k = j;
      while (k < markdown.size() && std::isdigit(static_cast<unsigned char>(markdown[k]))) ++k;
      if (k > j && k + 1 < markdown.size() && (markdown[k] == '.' || markdown[k] == ')') &&
          (markdown[k + 1] == ' ' || markdown[k + 1] == '\t')) {
        out.append(markdown.substr(i, j - i));
        i = k + 1;
      }
      // Clearing the flag sends the next round to the copying step. Without it a line that has no
      // number would be tested again and again with i standing still.
      line_start = false;
      continue;
    }
    out += markdown[i];
    line_start = markdown[i] == '\n';
    ++i;
  }
  return out;
}

// The text inside the first element of `html` whose start tag begins with `open`, up to `close`.
std::optional<std::string> first_inside(const std::string& html, std::string_view open,
                                        std::string_view close) {
  const auto at = html.find(open);
  if (at == std::string::npos) return std::nullopt;
  // `open` may be only the beginning of a tag, so the search for '>' skips the remaining
  // attributes; for "<sup>" it finds the last character of `open` itself. If `close` does not
  // follow, the count is larger than what is left and substr takes the rest.
  const auto start = html.find('>', at) + 1;
  return html.substr(start, html.find(close, start) - start);
}

}  // namespace

// Returns the first objection, or nothing if the text passes. The lost words come from an
// unordered set, so which one of several is named is not fixed.
std::optional<std::string> check_markdown(std::string_view markdown) {
  const std::string html = sorvik::markdown_to_html(markdown);
  // Every word of the source survives as text or attribute of the HTML; a construct that the
  // converter drops (a metadata block, a broken fence) loses words.
  const auto kept = words_of(html);
  // The "2" of a second list item has no counterpart in the HTML and would count as lost if the
  // numbers were not taken out of the source first.
  for (const std::string& word : words_of(without_list_numbers(markdown))) {
    if (!kept.contains(word)) return "\"" + word + "\" is lost in the HTML";
  }
  // Nothing typesets math, so a math span would reach the learner as raw markup.
  if (auto math = first_inside(html, "<span class=\"math ", "</span>")) {
    return "math markup \"" + *math +
           "\" is shown as written: write it as plain text (≤, ×, 10^5, O(n log n))";
  }
  // Carets and tildes pair up into superscripts, subscripts and strikethroughs: "10^5 and 10^9" on
  // one line would raise the text between the carets. Course texts use none of them.
  static constexpr struct {
    std::string_view open, close, becomes;
  } kScripts[] = {{"<sup>", "</sup>", "a superscript"},
                  {"<sub>", "</sub>", "a subscript"},
                  {"<del>", "</del>", "struck through"}};
  // The kinds are tried in table order and the first hit returns, so a text with both a
  // superscript and a subscript is reported for the superscript.
  for (const auto& script : kScripts) {
    if (auto inner = first_inside(html, script.open, script.close)) {
      return "\"" + *inner + "\" becomes " + std::string(script.becomes) +
             ": outside code write a caret as \\^ and a tilde as \\~";
    }
  }
  return std::nullopt;
}

namespace {

// The three markers are compared with whole lines, so a blank before or after one keeps it from
// matching. A trailing '\r' does not, since split_lines has removed it.
constexpr std::string_view kBackMarker = "<!-- back -->";
constexpr std::string_view kSolutionMarker = "{{solution}}";
constexpr std::string_view kTestsMarker = "# --- tests ---";
// The blanks belong to the separator: "a => b" is split, "a=>b" is not.
constexpr std::string_view kExampleSeparator = " => ";
constexpr int kMinAsserts = 3;
constexpr int kMinLiteracyExamples = 3;

// Returns a view into the same characters, valid as long as they are. A text of nothing but blanks
// comes out empty, which callers use as the test for a blank line.
std::string_view trim(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// The lines are views into `text`, which has to outlive them. A final '\n' ends the last line and
// does not begin another: "a\n\nb\n" gives "a", "" and "b", and an empty text gives no lines.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // Needed for a last line without '\n': npos + 1 wraps to 0, so remove_prefix would take
    // nothing away and the loop would not end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Lines joined with '\n', leading and trailing blank lines dropped.
std::string join_trimmed(std::span<const std::string_view> lines) {
  // Whole lines are dropped at the two ends only. The indentation of the first kept line and the
  // blank lines in between stay, which matters for the Python code that passes through here. Lines
  // that are all blank give an empty string.
  std::size_t first = 0, last = lines.size();
  while (first < last && trim(lines[first]).empty()) ++first;
  while (last > first && trim(lines[last - 1]).empty()) --last;
  std::string out;
  for (std::size_t i = first; i < last; ++i) {
    if (i > first) out += '\n';
    // Trailing spaces are kept: two of them are a Markdown line break.
    std::string_view line = lines[i];
    out.append(line.data(), line.size());
  }
  return out;
}

// Keeps out the characters that have a meaning elsewhere: ':' joins slugs into ids, ',' separates
// list items and '=' sets off a weight.
bool is_slug(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

// What parse makes of a file. The string given to parse has to stay alive while the body is used,
// so the methods that read a file keep both as locals.
struct MarkdownFile {
  std::map<std::string, std::string> header;
  std::vector<std::string_view> body;  // views into the file text
};

struct Entries {
  std::vector<fs::path> files;
  std::vector<fs::path> dirs;
};

// Entries of a folder by name; hidden entries and Python caches are left out.
Entries list_folder(const fs::path& dir) {
  Entries out;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives empty lists instead of an exception.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with('.') || name == "__pycache__") continue;
    (entry.is_directory() ? out.dirs : out.files).push_back(entry.path());
  }
  // The iterator's order is unspecified. Sorting gives the courses, lessons, exercises and
  // problems the same order on each machine.
  std::sort(out.files.begin(), out.files.end());
  std::sort(out.dirs.begin(), out.dirs.end());
  return out;
}

// What a registered id belongs to. The type decides whether a reference may name it; the file
// names the first owner of a duplicate id and shows when a unit refers to itself.
struct KnownUnit {
  UnitType type;
  std::string file;
};

// Holds the state of one walk. finish() moves the courses and problems out, so an object is good
// for a single read().
class SourceReader {
 public:
  SourceReader(fs::path root, const MarkdownCheck& check) : root_(std::move(root)), check_(check) {}

  CourseSources read() {
    std::error_code ec;
    if (!fs::is_directory(root_, ec)) {
      problems_.push_back(root_.string() + ": not a folder");
      return finish();
    }
    // Files lying directly in the root are passed over without a problem; only its folders are
    // read.
    for (const fs::path& dir : list_folder(root_).dirs) read_course(dir);
    // Has to follow the loop: a course may depend on one whose folder sorts later, and that one is
    // not in units_ until it has been read.
    check_references();
    return finish();
  }

 private:
  // Works on the path's text without touching the disk, so it can also name a file that does not
  // exist, such as the missing course.md of a folder.
  std::string rel(const fs::path& p) const { return p.lexically_relative(root_).generic_string(); }

  void problem(const std::string& file, std::string message) {
    problems_.push_back(file + ": " + std::move(message));
  }

  CourseSources finish() {
    CourseSources out;
    out.courses = std::move(courses_);
    out.problems = std::move(problems_);
    return out;
  }

  // Reads a whole file that must be UTF-8; on failure records the problem.
  std::optional<std::string> read_text(const fs::path& path) {
    // Binary mode hands over the file's own bytes, so the UTF-8 check sees what is on disk;
    // split_lines deals with '\r' later.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      problem(rel(path), "cannot be read");
      return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    std::string text = std::move(content).str();
    if (!sorvik::is_valid_utf8(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))) {
      problem(rel(path), "is not valid UTF-8");
      return std::nullopt;
    }
    return text;
  }

  // Splits the header off a Markdown file and checks its keys.
  std::optional<MarkdownFile> parse(const std::string& file, std::string_view text,
                                    std::span<const std::string_view> allowed,
                                    std::span<const std::string_view> required) {
    // A bad header line does not end the scan, so several are reported in one run, and only then
    // does `ok` turn the result into nothing. A missing opening or closing "---" returns at once,
    // because header and body cannot be told apart without it.
    const auto lines = split_lines(text);
    if (lines.empty() || lines[0] != "---") {
      problem(file, "must start with a header line \"---\"");
      return std::nullopt;
    }
    MarkdownFile out;
    std::size_t i = 1;
    bool ok = true;
    for (; i < lines.size() && lines[i] != "---"; ++i) {
      const std::string_view line = lines[i];
      if (trim(line).empty()) continue;
      // Only the first colon splits, so "name: Graphs: BFS" has the value "Graphs: BFS".
      const auto colon = line.find(':');
      if (colon == std::string_view::npos) {
        problem(file, "header line \"" + std::string(line) + "\" is not \"key: value\"");
        ok = false;
        continue;
      }
      const std::string key(trim(line.substr(0, colon)));
      const std::string value(trim(line.substr(colon + 1)));
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
        problem(file, "unknown header key \"" + key + "\"");
        ok = false;
      } else if (!out.header.emplace(key, value).second) {
        // emplace left the first value in place, so a repeated key does not overwrite it; the file
        // is refused either way.
        problem(file, "header key \"" + key + "\" appears twice");
        ok = false;
      }
    }
    if (i == lines.size()) {
      problem(file, "header is not closed by a line \"---\"");
      return std::nullopt;
    }
    // An empty value is a problem only for a required key. For the others optional_value and list
    // treat it like a missing key.
    for (std::string_view key : required) {
      auto it = out.header.find(std::string(key));
      if (it == out.header.end()) {
        problem(file, "missing required header key \"" + std::string(key) + "\"");
        ok = false;
      } else if (it->second.empty()) {
        problem(file, "header key \"" + std::string(key) + "\" is empty");
        ok = false;
      }
    }
    // i stands on the closing "---", so the body starts one line further and is empty if nothing
    // follows.
    out.body.assign(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, lines.end());
    if (!ok) return std::nullopt;
    return out;
  }

  static std::optional<std::string> optional_value(const MarkdownFile& md, const char* key) {
    auto it = md.header.find(key);
    if (it == md.header.end() || it->second.empty()) return std::nullopt;
    return it->second;
  }

  // A "true"/"false" header value.
  std::optional<bool> flag(const std::string& file, const MarkdownFile& md, const char* key) {
    // at() throws for a missing key, so this is meant for keys that parse was told to require.
    const std::string& value = md.header.at(key);
    if (value == "true") return true;
    if (value == "false") return false;
    problem(file,
            "\"" + std::string(key) + "\" must be \"true\" or \"false\", not \"" + value + "\"");
    return std::nullopt;
  }

  // A comma-separated list; an empty value is an empty list.
  std::vector<std::string> list(const std::string& file, const MarkdownFile& md, const char* key) {
    std::vector<std::string> out;
    auto it = md.header.find(key);
    if (it == md.header.end() || it->second.empty()) return out;
    std::string_view rest = it->second;
    std::set<std::string> seen;
    // Bad items are reported and left out while the good ones are kept: "a, , b, a" gives a and b
    // and two problems.
    while (true) {
      const auto comma = rest.find(',');
      std::string item(trim(rest.substr(0, comma)));
      if (item.empty()) {
        problem(file, "\"" + std::string(key) + "\" has an empty item");
      } else if (!seen.insert(item).second) {
        problem(file, "\"" + std::string(key) + "\" lists \"" + item + "\" twice");
      } else {
        out.push_back(std::move(item));
      }
      // Tested after the item is handled, so the last item, which has no comma behind it, is still
      // taken. A trailing comma leads to one more round with an empty item, which is reported.
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    return out;
  }

  std::vector<UnitId> id_list(const std::string& file, const MarkdownFile& md, const char* key) {
    std::vector<UnitId> out;
    for (const std::string& text : list(file, md, key)) {
      out.emplace_back(text);
      // Whether the id exists cannot be told yet, so it is noted for check_references. A
      // superseded id may name only a lesson; a dependency may also name a course.
      references_.push_back(
          {file, key, out.back(), /*lessons_only=*/std::string_view(key) == "superseded"});
    }
    return out;
  }

  std::vector<sorvik::WeightedId> weighted_list(const std::string& file, const MarkdownFile& md,
                                                const char* key) {
    std::vector<sorvik::WeightedId> out;
    for (const std::string& item : list(file, md, key)) {
      // "sorting::merge = 0.5" is split at its last '=' and both sides are trimmed, giving the id
      // "sorting::merge" and the weight 0.5.
      const auto eq = item.rfind('=');
      if (eq == std::string::npos) {
        problem(file, "\"" + std::string(key) + "\" item \"" + item + "\" is not \"id=weight\"");
        continue;
      }
      const std::string id_text(trim(std::string_view(item).substr(0, eq)));
      const std::string weight_text(trim(std::string_view(item).substr(eq + 1)));
      float weight = 0;
      const auto [end, ec] =
          std::from_chars(weight_text.data(), weight_text.data() + weight_text.size(), weight);
      // The comparison with `end` refuses trailing characters, as in "0.5x". The range test is
      // written as a negation so that NaN, which from_chars can read and which fails both
      // comparisons, is refused as well.
      if (ec != std::errc() || end != weight_text.data() + weight_text.size() ||
          !(weight >= 0.0f && weight <= 1.0f)) {
        problem(file,
                "weight \"" + weight_text + "\" of \"" + id_text + "\" is not a number in [0, 1]");
        continue;
      }
      out.emplace_back(UnitId(id_text), weight);
      references_.push_back({file, key, out.back().first, false});
    }
    return out;
  }

  void check_markdown_text(const std::string& file, std::string_view what,
                           std::string_view markdown) {
    // A check that tests false turns the Markdown checks off; the other rules still apply.
    if (!check_) return;
    if (auto bad = check_(markdown)) problem(file, std::string(what) + ": " + *bad);
  }

  // Called before the unit's own file is read, so a reference to a unit with a broken header is
  // not reported as missing on top of that. The first owner of an id stays registered and the
  // later one is reported.
  void register_unit(UnitId id, UnitType type, const std::string& file) {
    auto [it, inserted] = units_.try_emplace(id, KnownUnit{type, file});
    if (!inserted) problem(file, "id " + id.str() + " is already used by " + it->second.file);
  }

  std::optional<sorvik::TextAsset> instructions(const std::string& file, const MarkdownFile& md) {
    std::string body = join_trimmed(md.body);
    // A body of blank lines counts as no instructions, so the manifest holds no value instead of
    // an empty text.
    if (body.empty()) return std::nullopt;
    check_markdown_text(file, "instructions", body);
    return sorvik::TextAsset(sorvik::TextAssetInline{std::move(body)});
  }

  // A course folder: its header, then its lessons (read even when the header has problems, so
  // that every problem of the tree is reported at once).
  void read_course(const fs::path& dir) {
    const std::string slug = dir.filename().string();
    const std::string file = rel(dir / "course.md");
    if (!is_slug(slug)) {
      // The ids of the lessons and exercises are built on this slug, so here the whole folder is
      // skipped, children included.
      problem(rel(dir), "folder name must be lower-case letters, digits and \"-\"");
      return;
    }
    CourseSource course;
    course.file = file;
    course.manifest.id = UnitId(std::string(kIdPrefix) + slug);
    register_unit(course.manifest.id, UnitType::Course, file);
    const Entries entries = list_folder(dir);
    for (const fs::path& f : entries.files) {
      if (f.filename() != "course.md") problem(rel(f), "unexpected file in a course folder");
    }
    const bool header_ok = read_course_header(dir, slug, course);
    for (const fs::path& lesson_dir : entries.dirs) read_lesson(lesson_dir, course);
    // `lessons` holds only those whose header was accepted, so this also appears when there are
    // lesson folders but none got through.
    if (course.lessons.empty()) problem(file, "the course has no lessons");
    if (header_ok) courses_.push_back(std::move(course));
  }

  // Returns false only if the file cannot be read or parse refuses it. A wrong topic or list item
  // is reported but still gives true, so the result can hold a course together with problems about
  // it.
  bool read_course_header(const fs::path& dir, const std::string& slug, CourseSource& course) {
    const std::string& file = course.file;
    auto text = read_text(dir / "course.md");
    if (!text) return false;
    static constexpr std::string_view kAllowed[] = {"name", TOPIC_KEY, "dependencies",
                                                    "description"};
    static constexpr std::string_view kRequired[] = {"name", TOPIC_KEY};
    auto md = parse(file, *text, kAllowed, kRequired);
    if (!md) return false;

    course.topic = md->header.at(TOPIC_KEY);
    const std::string key = "\"" + std::string(TOPIC_KEY) + "\"";
    // The two tests are chained so that one wrong topic gives one problem. A topic that passes
    // both equals the folder name.
    if (!sorvik::course_metadata::is_topic(course.topic)) {
      problem(file, key + " \"" + course.topic + "\" is not one of the topics");
    } else if (course.topic != slug) {
      problem(file,
              key + " \"" + course.topic + "\" differs from the folder name \"" + slug + "\"");
    }
    sorvik::CourseManifest& m = course.manifest;
    m.name = md->header.at("name");
    m.dependencies = id_list(file, *md, "dependencies");
    m.description = optional_value(*md, "description");
    m.metadata = sorvik::Metadata{{TOPIC_KEY, {course.topic}}};
    m.instructions = instructions(file, *md);
    return true;
  }

  // A lesson folder: its header, then its exercises (read even when the header has problems).
  void read_lesson(const fs::path& dir, CourseSource& course) {
    const std::string slug = dir.filename().string();
    const std::string file = rel(dir / "lesson.md");
    if (!is_slug(slug)) {
      problem(rel(dir), "folder name must be lower-case letters, digits and \"-\"");
      return;
    }
    LessonSource lesson;
    lesson.file = file;
    // The id grows with the path: a lesson folder "bfs" adds "::bfs" to the id of its course, and
    // an exercise adds one more part in the same way.
    lesson.manifest.id = UnitId(course.manifest.id.str() + "::" + slug);
    lesson.manifest.course_id = course.manifest.id;
    register_unit(lesson.manifest.id, UnitType::Lesson, file);
    const Entries entries = list_folder(dir);
    for (const fs::path& f : entries.files) {
      if (f.filename() != "lesson.md") problem(rel(f), "unexpected file in a lesson folder");
    }
    const bool header_ok = read_lesson_header(dir, lesson);
    // The exercises are collected in the local `lesson`, which moves into the course only after
    // the last one has been read.
    for (const fs::path& exercise_dir : entries.dirs) read_exercise(exercise_dir, course, lesson);
    if (lesson.exercises.empty()) problem(file, "the lesson has no exercises");
    if (header_ok) course.lessons.push_back(std::move(lesson));
  }

  // As with a course, false means that the manifest was not filled. A wrong difficulty or flag is
  // reported and the lesson is kept.
  bool read_lesson_header(const fs::path& dir, LessonSource& lesson) {
    const std::string& file = lesson.file;
    auto text = read_text(dir / "lesson.md");
    if (!text) return false;
    static constexpr std::string_view kAllowed[] = {"name",       DIFFICULTY_KEY, EXTRA_KEY,
                                                    PREMIUM_KEY,  "dependencies", "encompassed",
                                                    "superseded", "description"};
    static constexpr std::string_view kRequired[] = {"name", DIFFICULTY_KEY, EXTRA_KEY,
                                                     PREMIUM_KEY};
    auto md = parse(file, *text, kAllowed, kRequired);
    if (!md) return false;

    lesson.difficulty = md->header.at(DIFFICULTY_KEY);
    if (!sorvik::course_metadata::is_difficulty(lesson.difficulty)) {
      problem(file, "\"" + std::string(DIFFICULTY_KEY) +
                        "\" must be \"easy\", \"medium\" or \"hard\", not \"" + lesson.difficulty +
                        "\"");
    }
    // Both flags are read before either is used, so two bad ones are reported together. The
    // fallback to false below only lets the manifest be filled; the problem is on the list by
    // then.
    const auto extra = flag(file, *md, EXTRA_KEY);
    const auto premium = flag(file, *md, PREMIUM_KEY);
    lesson.extra = extra.value_or(false);
    lesson.premium = premium.value_or(false);

    sorvik::LessonManifest& m = lesson.manifest;
    m.name = md->header.at("name");
    m.dependencies = id_list(file, *md, "dependencies");
    m.encompassed = weighted_list(file, *md, "encompassed");
    m.superseded = id_list(file, *md, "superseded");
    m.description = optional_value(*md, "description");
    // The flags are written from the bools and not from the header, so these values are "true" or
    // "false" even after a bad entry.
    m.metadata = sorvik::Metadata{{EXTRA_KEY, {lesson.extra ? "true" : "false"}},
                                  {DIFFICULTY_KEY, {lesson.difficulty}},
                                  {PREMIUM_KEY, {lesson.premium ? "true" : "false"}}};
    m.instructions = instructions(file, *md);
    return true;
  }

  void read_exercise(const fs::path& dir, const CourseSource& course, LessonSource& lesson) {
    const std::string slug = dir.filename().string();
    const std::string file = rel(dir / "exercise.md");
    if (!is_slug(slug)) {
      problem(rel(dir), "folder name must be lower-case letters, digits and \"-\"");
      return;
    }
    const UnitId id(lesson.manifest.id.str() + "::" + slug);
    register_unit(id, UnitType::Exercise, file);
    const Entries entries = list_folder(dir);
    for (const fs::path& d : entries.dirs) problem(rel(d), "unexpected folder in an exercise");
    auto text = read_text(dir / "exercise.md");
    if (!text) return;
    static constexpr std::string_view kAllowed[] = {"name", "type", "description"};
    static constexpr std::string_view kRequired[] = {"name", "type"};
    auto md = parse(file, *text, kAllowed, kRequired);
    if (!md) return;

    const std::string& type = md->header.at("type");
    const bool flashcard = type == "flashcard";
    // Both the files allowed in the folder and the way the body is read depend on the type, so an
    // unknown one ends the exercise here.
    if (!flashcard && type != "literacy") {
      problem(file, "\"type\" must be \"flashcard\" or \"literacy\", not \"" + type + "\"");
      return;
    }
    for (const fs::path& f : entries.files) {
      const auto name = f.filename();
      // solution.py belongs to flashcards only; in a literacy folder it is reported as unexpected.
      if (name == "exercise.md" || (flashcard && name == "solution.py")) continue;
      problem(rel(f), "unexpected file in a " + type + " exercise folder");
    }

    ExerciseSource exercise;
    exercise.file = file;
    sorvik::ExerciseManifest& m = exercise.manifest;
    m.id = id;
    m.lesson_id = lesson.manifest.id;
    m.course_id = course.manifest.id;
    m.name = md->header.at("name");
    m.description = optional_value(*md, "description");
    m.kind = sorvik::ExerciseKind::Kind1;
    std::optional<sorvik::ExerciseAsset> asset =
        flashcard ? flashcard_asset(file, dir, *md) : literacy_asset(file, *md);
    // The exercise is left out, but its id stays registered, so a reference to it is still
    // answered with "an exercise" and not with "does not exist".
    if (!asset) return;
    m.asset = std::move(*asset);
    lesson.exercises.push_back(std::move(exercise));
  }

  // The body is split at its one back marker: the lines before it are the front, those after it
  // the back, in which the solution line gives way to the code.
  std::optional<sorvik::ExerciseAsset> flashcard_asset(const std::string& file, const fs::path& dir,
                                                       const MarkdownFile& md) {
    const auto marker = std::find(md.body.begin(), md.body.end(), kBackMarker);
    if (marker == md.body.end()) {
      problem(file, "no line \"" + std::string(kBackMarker) + "\" between front and back");
      return std::nullopt;
    }
    if (std::find(marker + 1, md.body.end(), kBackMarker) != md.body.end()) {
      problem(file, "more than one line \"" + std::string(kBackMarker) + "\"");
      return std::nullopt;
    }
    const std::string front = join_trimmed(std::span(md.body.begin(), marker));
    // A copy, because `md` is const and one of these lines is replaced below.
    std::vector<std::string_view> back_lines(marker + 1, md.body.end());
    bool ok = true;
    if (front.empty()) {
      problem(file, "the front is empty");
      ok = false;
    }
    const auto solution_count = std::count(back_lines.begin(), back_lines.end(), kSolutionMarker);
    if (solution_count != 1) {
      problem(file, "the back must hold exactly one line \"" + std::string(kSolutionMarker) + "\"");
      ok = false;
    }
    // Called even when the front or back is already wrong, so that the problems of solution.py
    // show up in the same run.
    const auto solution = solution_code(dir);
    if (!solution || !ok) return std::nullopt;

    // Has to be a named string: back_lines holds a view of it from the next step until
    // join_trimmed has copied the lines.
    const std::string fenced = "```python\n" + *solution + "\n```";
    // The whole fenced block takes the place of a single line. join_trimmed copies a line as it
    // is, so the '\n' inside do not matter.
    std::replace(back_lines.begin(), back_lines.end(), kSolutionMarker, std::string_view(fenced));
    std::string back = join_trimmed(back_lines);
    check_markdown_text(file, "front", front);
    // Runs after the code has been put in, so the solution is checked as part of the back.
    check_markdown_text(file, "back", back);
    return sorvik::ExerciseAsset(sorvik::FlashcardAsset{front, std::move(back)});
  }

  // The code of solution.py before its tests line, after checking that the tests exist.
  std::optional<std::string> solution_code(const fs::path& dir) {
    const fs::path path = dir / "solution.py";
    const std::string file = rel(path);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
      problem(file, "missing (a flashcard needs its solution and tests)");
      return std::nullopt;
    }
    auto text = read_text(path);
    if (!text) return std::nullopt;
    const auto lines = split_lines(*text);
    const auto marker = std::find(lines.begin(), lines.end(), kTestsMarker);
    if (marker == lines.end()) {
      problem(file, "no line \"" + std::string(kTestsMarker) + "\" before the tests");
      return std::nullopt;
    }
    // Counts lines that begin with an assert; nothing is run. Trimming lets an indented assert
    // count, while "# assert x" does not, as it begins with '#'.
    const int asserts = static_cast<int>(std::count_if(marker + 1, lines.end(), [](auto line) {
      line = trim(line);
      return line.starts_with("assert ") || line.starts_with("assert(");
    }));
    // Only the lines above the marker are returned, so the tests do not end up on the card.
    std::string code = join_trimmed(std::span(lines.begin(), marker));
    bool ok = true;
    if (code.empty()) {
      problem(file, "no solution code before the tests");
      ok = false;
    }
    if (asserts < kMinAsserts) {
      problem(file, "needs at least " + std::to_string(kMinAsserts) + " assert statements, has " +
                        std::to_string(asserts));
      ok = false;
    }
    if (!ok) return std::nullopt;
    return code;
  }

  std::optional<sorvik::ExerciseAsset> literacy_asset(const std::string& file,
                                                      const MarkdownFile& md) {
    sorvik::LiteracyAsset asset;
    asset.lesson_type = sorvik::LiteracyLessonType::Reading;
    bool ok = true;
    // Goes through the whole body even after a bad line, so that the problems come out together;
    // `ok` then keeps the asset from being returned.
    for (std::string_view line : md.body) {
      if (trim(line).empty()) continue;
      // The untrimmed line is tested, so an indented "- " is not taken as an example.
      if (!line.starts_with("- ")) {
        if (asset.examples.empty()) {
          problem(file, "line \"" + std::string(line) +
                            "\" before the examples is not shown to the learner: put the drill's "
                            "instruction in the lesson's lesson.md");
        } else {
          problem(file, "line \"" + std::string(line) + "\" after the examples is not an example");
        }
        ok = false;
        continue;
      }
      const std::string_view item = line.substr(2);
      // The first separator splits: "2 + 2 => 4" gives the example "2 + 2" and the answer "4". A
      // second " => " would stay in the answer.
      const auto sep = item.find(kExampleSeparator);
      if (sep == std::string_view::npos) {
        problem(file, "example \"" + std::string(item) + "\" has no \"=>\" and answer");
        ok = false;
        continue;
      }
      std::string example(trim(item.substr(0, sep)));
      std::string answer(trim(item.substr(sep + kExampleSeparator.size())));
      if (example.empty() || answer.empty()) {
        problem(file, "example \"" + std::string(item) + "\" has an empty side");
        ok = false;
        continue;
      }
      check_markdown_text(file, "example", example);
      check_markdown_text(file, "answer", answer);
      asset.examples.emplace_back(std::move(example), std::move(answer));
    }
    // Counted only when no line was bad, because a refused example lowers the count and would
    // cause a second problem for the same mistake.
    if (ok && asset.examples.size() < kMinLiteracyExamples) {
      problem(file, "needs at least " + std::to_string(kMinLiteracyExamples) + " examples, has " +
                        std::to_string(asset.examples.size()));
      ok = false;
    }
    if (!ok) return std::nullopt;
    return sorvik::ExerciseAsset(std::move(asset));
  }

  // Every dependency, encompassed and superseded id must name a course or lesson (superseded: a
  // lesson) of the library other than the unit itself.
  void check_references() {
    for (const Reference& r : references_) {
      // The tests go from unknown to self to wrong type and are chained, so one reference gives at
      // most one problem. A course named under "superseded" gets as far as the last test and fails
      // there, because lessons_only is set.
      auto it = units_.find(r.target);
      if (it == units_.end()) {
        problem(r.file, "\"" + r.key + "\" names " + r.target.str() + ", which does not exist");
      } else if (it->second.file == r.file) {
        // Compares files because a Reference keeps the file of the unit that names the target, not
        // its id; a course and a lesson each have a file of their own.
        problem(r.file, "\"" + r.key + "\" names the unit itself");
      } else if (it->second.type == UnitType::Exercise ||
                 (r.lessons_only && it->second.type != UnitType::Lesson)) {
        problem(r.file,
                "\"" + r.key + "\" names " + r.target.str() + ", which is " +
                    (it->second.type == UnitType::Exercise ? "an exercise" : "not a lesson"));
      }
    }
  }

  // One id named in a header, kept until the whole tree is known. The file and key serve the
  // message, and the file also the test for a unit that names itself.
  struct Reference {
    std::string file;
    std::string key;
    UnitId target;
    bool lessons_only;
  };

  fs::path root_;
  // A reference, so the check has to outlive the reader.
  const MarkdownCheck& check_;
  std::vector<CourseSource> courses_;
  std::vector<std::string> problems_;
  std::unordered_map<UnitId, KnownUnit> units_;
  std::vector<Reference> references_;
};

}  // namespace

CourseSources read_course_sources(const fs::path& root, const MarkdownCheck& markdown_check) {
  // The reader is a temporary that ends with this call, so nothing carries over from one run to
  // the next, and the caller's check outlives it.
  return SourceReader(root, markdown_check).read();
}

}  // namespace course_compiler
