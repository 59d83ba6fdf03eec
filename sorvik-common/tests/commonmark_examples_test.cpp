// CommonMark's own examples (npm commonmark-spec, at the version the parser implements) through
// markdown_to_html. Smart punctuation is always on, so the curly quotes, dashes and ellipses it
// writes are turned back into the characters the examples expect before comparing.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sorvik-common/markdown.h"

namespace sorvik {
namespace {

struct Example {
  int number = 0;
  std::string section;
  std::string markdown;
  std::string html;
};

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

// The examples file marks tabs with "→".
std::string with_tabs(std::string text) { return replace_all(std::move(text), "\u2192", "\t"); }

std::vector<Example> read_examples(const std::string& path) {
  std::ifstream in(path);
  std::vector<Example> examples;
  const std::string fence(32, '`');
  std::string line, section;
  enum { Text, Markdown, Html } state = Text;
  Example current;
  while (std::getline(in, line)) {
    if (state == Text) {
      if (line == "<!-- END TESTS -->") break;
      if (line == fence + " example") {
        current = Example{static_cast<int>(examples.size()) + 1, section, {}, {}};
        state = Markdown;
      } else if (line.starts_with("#")) {
        section = line.substr(line.find_first_not_of("# "));
      }
    } else if (state == Markdown) {
      if (line == ".") {
        state = Html;
      } else {
        current.markdown += line + "\n";
      }
    } else if (line == fence) {
      current.markdown = with_tabs(std::move(current.markdown));
      current.html = with_tabs(std::move(current.html));
      examples.push_back(std::move(current));
      state = Text;
    } else {
      current.html += line + "\n";
    }
  }
  return examples;
}

std::string without_smart_punctuation(std::string html) {
  html = replace_all(std::move(html), "\u201c", "&quot;");
  html = replace_all(std::move(html), "\u201d", "&quot;");
  html = replace_all(std::move(html), "\u2018", "'");
  html = replace_all(std::move(html), "\u2019", "'");
  html = replace_all(std::move(html), "\u2014", "---");
  html = replace_all(std::move(html), "\u2013", "--");
  return replace_all(std::move(html), "\u2026", "...");
}

// The examples whose HTML differs on purpose, and why.
const std::map<int, const char*> kIntendedDifferences = {
    // "---" on the first line opens a metadata block, which is dropped up to its closing line.
    {66, "metadata block"},
    {68, "metadata block"},
    // "[[target]]" is a wiki link.
    {586, "wiki link"},
};

TEST(CommonMarkExamplesTest, EachGivesTheExpectedHtml) {
  const std::vector<Example> examples = read_examples(COMMONMARK_EXAMPLES_FILE);
  ASSERT_EQ(examples.size(), 649u) << COMMONMARK_EXAMPLES_FILE << " (scripts/setup installs it)";
  for (const Example& e : examples) {
    const std::string html = without_smart_punctuation(markdown_to_html(e.markdown));
    if (kIntendedDifferences.contains(e.number)) {
      // A difference that has gone away is taken off the list.
      EXPECT_NE(html, e.html) << "example " << e.number << " now agrees";
      continue;
    }
    EXPECT_EQ(html, e.html) << "example " << e.number << " (" << e.section << ")\n" << e.markdown;
  }
}

}  // namespace
}  // namespace sorvik
