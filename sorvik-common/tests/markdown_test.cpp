#include "sorvik-common/markdown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "sorvik-common/score_label.h"

namespace sorvik {
namespace {

TEST(ScoreLabelTest, Thresholds) {
  struct Case {
    float score;
    bool marked;
    const char* label;
  } cases[] = {
      {0.0f, false, "⭐ Not started"},
      {-0.0f, false, "⭐ Not started"},
      {0.0f, true, "🔵🔒 Marked as mastered"},
      {1.5f, true, "🔵🔒 Marked as mastered"},
      {4.5f, false, "🔵 Mastered"},
      {4.49f, false, "🟢 Good"},
      {3.7f, false, "🟢 Good"},
      {3.69f, false, "🟡 Ok"},
      {3.0f, false, "🟡 Ok"},
      {2.0f, false, "🟠 Bad"},
      {1.99f, false, "🔴 Very bad"},
      {0.1f, false, "🔴 Very bad"},
      {-1.0f, false, "🔴 Very bad"},
      {std::numeric_limits<float>::quiet_NaN(), false, "🔴 Very bad"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(score_label(c.score, true, c.marked), c.label) << c.score;
  }
  EXPECT_EQ(score_label(5.0f, false, false), "🔵");
  EXPECT_EQ(score_label(0.0f, false, true), "🔵🔒");
}

TEST(MarkdownTest, EmptyAndPlain) {
  EXPECT_EQ(markdown_to_html(""), "");
  EXPECT_EQ(markdown_to_html("Hello *world*"), "<p>Hello <em>world</em></p>\n");
  EXPECT_EQ(markdown_to_html("a < b & c"), "<p>a &lt; b &amp; c</p>\n");
}

// Each extension shows up in the HTML in the form the style sheets target.
TEST(MarkdownTest, ExtensionForms) {
  struct Case {
    const char* markdown;
    const char* expected_fragment;
  } cases[] = {
      {"| a | b |\n|---|--:|\n| 1 | 2 |\n", "<table><thead><tr><th>a</th>"},
      {"| a | b |\n|---|--:|\n| 1 | 2 |\n", "<td style=\"text-align: right\">2</td>"},
      {"- [ ] open\n- [x] done\n", "<input disabled=\"\" type=\"checkbox\"/>"},
      {"- [x] done\n", "checked=\"\""},
      {"~~gone~~", "<del>gone</del>"},
      {"H~2~O", "H<sub>2</sub>O"},
      {"x^2^", "x<sup>2</sup>"},
      {"Cost $O(n \\log n)$ time", "<span class=\"math math-inline\">O(n \\log n)</span>"},
      {"$$\\sum_i a_i$$", "<span class=\"math math-display\">\\sum_i a_i</span>"},
      {"$a*b*c$", "<span class=\"math math-inline\">a*b*c</span>"},
      {"Text[^1].\n\n[^1]: The note.\n",
       "<sup class=\"footnote-reference\"><a href=\"#1\">1</a></sup>"},
      {"Text[^1].\n\n[^1]: The note.\n", "<div class=\"footnote-definition\" id=\"1\">"},
      {"> [!NOTE]\n> Read this.\n",
       "<blockquote class=\"markdown-alert-note\">\n<p>Read this.</p>"},
      {"> [!WARNING]\n> Careful.\n", "markdown-alert-warning"},
      {"# Title {#top .big}\n", "<h1 id=\"top\" class=\"big\">Title</h1>"},
      {"Term\n: The definition\n", "<dl>\n<dt>Term</dt>\n<dd>The definition</dd>\n</dl>"},
      {"See [[Binary Search]] and [[dp|Dynamic programming]].",
       "<a href=\"Binary%20Search\">Binary Search</a> and <a href=\"dp\">Dynamic programming</a>"},
      {"\"quoted\" -- and...", "“quoted” – and…"},
      {"```python\nx = 1 < 2\n```\n",
       "<pre><code class=\"language-python\">x = 1 &lt; 2\n</code></pre>"},
  };
  for (const Case& c : cases) {
    std::string html = markdown_to_html(c.markdown);
    EXPECT_NE(html.find(c.expected_fragment), std::string::npos)
        << "markdown: " << c.markdown << "\nhtml: " << html;
  }
}

TEST(MarkdownTest, MetadataBlocksAreDropped) {
  EXPECT_EQ(markdown_to_html("---\ntitle: x\n---\nBody"), "<p>Body</p>\n");
  EXPECT_EQ(markdown_to_html("+++\ntitle = 'x'\n+++\nBody"), "<p>Body</p>\n");
  // A thematic break is not metadata.
  EXPECT_EQ(markdown_to_html("---\n\nBody"), "<hr />\n<p>Body</p>\n");
}

TEST(MarkdownTest, DollarsThatAreNotMath) {
  EXPECT_EQ(markdown_to_html("costs $5 and $6"), "<p>costs $5 and $6</p>\n");
  EXPECT_EQ(markdown_to_html("a $ b"), "<p>a $ b</p>\n");
  EXPECT_EQ(markdown_to_html("`$x$`"), "<p><code>$x$</code></p>\n");
}

// A bracket that looks like a footnote reference but spans a line break keeps its words, also
// where a definition exists (the converter's core once measured such labels by columns and
// dropped or cut their text, even inside a UTF-8 sequence).
TEST(MarkdownTest, FootnoteLikeBracketsAcrossLinesKeepTheirText) {
  EXPECT_EQ(markdown_to_html("x [^a\nb]\n"), "<p>x [^a\nb]</p>\n");
  EXPECT_EQ(markdown_to_html("t [^1 \n*r*\u00e9\u00e9]"),
            "<p>t [^1\n<em>r</em>\u00e9\u00e9]</p>\n");
  const std::string with_note = markdown_to_html("a [^n[^n] \nb\u00e9] c\n\n[^n]: The note.\n");
  EXPECT_NE(with_note.find("<p>a [^n<sup class=\"footnote-reference\"><a href=\"#1\">1</a></sup>\n"
                           "b\u00e9] c</p>"),
            std::string::npos)
      << with_note;
}

}  // namespace
}  // namespace sorvik
