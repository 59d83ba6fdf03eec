/*
 * Checks score_label() around its thresholds and markdown_to_html() against expected HTML. Tests
 * of single extensions search the output for a fragment, while the tables of HtmlCase go through
 * expect_html(), which compares the whole output, so that surplus, missing or reordered markup
 * fails as well. The expected strings are exact down to the line breaks the converter writes, so a
 * change in its layout shows up in many cases at once.
 */
#include "sorvik-common/markdown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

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
  // Without words the label must not end in a space.
  EXPECT_EQ(score_label(5.0f, false, false), "🔵");
  EXPECT_EQ(score_label(0.0f, false, true), "🔵🔒");
}

// Empty input gives no paragraph at all, while any paragraph ends in a line break even if the
// input has none.
TEST(MarkdownTest, EmptyAndPlain) {
  EXPECT_EQ(markdown_to_html(""), "");
  EXPECT_EQ(markdown_to_html("Hello *world*"), "<p>Hello <em>world</em></p>\n");
  EXPECT_EQ(markdown_to_html("a < b & c"), "<p>a &lt; b &amp; c</p>\n");
}

// Each extension shows up in the HTML in the form the style sheets target.
TEST(MarkdownTest, ExtensionForms) {
  // Some cases guard against one syntax disturbing another: the stars in $a*b*c$ must not become
  // emphasis, the underscores in the display formula must stay, and "<" in a code block is still
  // escaped.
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
    // A failed search would report only a position, so both texts are printed with it.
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

// In the first text the second dollar has a space before it and a digit after it, so it closes no
// formula. A single dollar has no partner, and a code span keeps its dollars as they are.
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
  // The outer bracket encloses a true reference: the inner [^n] becomes a link, while the outer
  // one stays text on both sides of it.
  const std::string with_note = markdown_to_html("a [^n[^n] \nb\u00e9] c\n\n[^n]: The note.\n");
  EXPECT_NE(with_note.find("<p>a [^n<sup class=\"footnote-reference\"><a href=\"#n\">1</a></sup>\n"
                           "b\u00e9] c</p>"),
            std::string::npos)
      << with_note;
}

// A Markdown text and the whole HTML it must give.
struct HtmlCase {
  const char* name;
  const char* markdown;
  // Owns its text, because the footnote cases join their expectation from several parts at run
  // time.
  std::string html;
};

// Goes on after a mismatch, so one run shows all failing cases. They are reported from this one
// place, hence the name and the Markdown in the message.
void expect_html(const std::vector<HtmlCase>& cases) {
  for (const HtmlCase& c : cases) {
    EXPECT_EQ(markdown_to_html(c.markdown), c.html) << c.name << ": " << c.markdown;
  }
}

// Each reference links to its own definition and shows the number that definition shows: notes
// are numbered by their first reference, whatever their labels and wherever they are defined.
TEST(MarkdownTest, FootnoteReferencesMatchTheirDefinitions) {
  // The label is inserted as it stands, so a label with markup characters has to be passed already
  // escaped, as in the last case.
  auto reference = [](const char* label, int number) {
    return std::string("<sup class=\"footnote-reference\"><a href=\"#") + label + "\">" +
           std::to_string(number) + "</a></sup>";
  };
  // The body must be a single paragraph of plain text. The number has to be the one given to
  // reference() for the same label.
  auto definition = [](const char* label, int number, const char* body) {
    return std::string("<div class=\"footnote-definition\" id=\"") + label +
           "\"><sup class=\"footnote-definition-label\">" + std::to_string(number) + "</sup>\n<p>" +
           body + "</p>\n</div>\n";
  };
  // In "A[^2] B[^1]" label 2 is met first and shows 1, and label 1 shows 2; the definitions follow
  // in that order, not in source order. A repeated reference shows its first number again. A
  // reference without a definition stays text and uses up no number, and a definition nobody
  // refers to is left out. A definition inside a block quote is moved to the end, which leaves the
  // quote empty.
  expect_html({
      {"word label", "A[^note].\n\n[^note]: Body.\n",
       "<p>A" + reference("note", 1) + ".</p>\n" + definition("note", 1, "Body.")},
      {"labels out of order", "A[^2] B[^1]\n\n[^1]: One.\n[^2]: Two.\n",
       "<p>A" + reference("2", 1) + " B" + reference("1", 2) + "</p>\n" +
           definition("2", 1, "Two.") + definition("1", 2, "One.")},
      {"label used twice", "A[^x] B[^y] C[^x]\n\n[^y]: Why.\n[^x]: Ex.\n",
       "<p>A" + reference("x", 1) + " B" + reference("y", 2) + " C" + reference("x", 1) + "</p>\n" +
           definition("x", 1, "Ex.") + definition("y", 2, "Why.")},
      {"label in another case", "A[^Note]\n\n[^note]: Body.\n",
       "<p>A" + reference("note", 1) + "</p>\n" + definition("note", 1, "Body.")},
      {"reference without a definition", "A[^gone] B[^n]\n\n[^n]: Body.\n",
       "<p>A[^gone] B" + reference("n", 1) + "</p>\n" + definition("n", 1, "Body.")},
      {"definition without a reference", "A[^n]\n\n[^unused]: Never.\n[^n]: Body.\n",
       "<p>A" + reference("n", 1) + "</p>\n" + definition("n", 1, "Body.")},
      {"definition in a block quote", "> [^q]: Quoted.\n\nA[^q]\n",
       "<blockquote>\n</blockquote>\n<p>A" + reference("q", 1) + "</p>\n" +
           definition("q", 1, "Quoted.")},
      {"label with markup characters", "A[^a&\"b]\n\n[^a&\"b]: Body.\n",
       "<p>A" + reference("a&amp;&quot;b", 1) + "</p>\n" + definition("a&amp;&quot;b", 1, "Body.")},
  });
}

// Task-list items are disabled check boxes wherever their list stands.
TEST(MarkdownTest, TaskListItemsInEveryContainer) {
  // Both x and X tick the box; any other letter leaves the brackets as text. The marker counts
  // only at the start of an item and with a space and some content after it, so "[x]done" and a
  // bare "[ ]" stay text. In a loose list the box stands before the paragraph, not inside it.
  expect_html({
      {"list", "- [ ] open\n- [x] done\n- [X] also\n- [y] not a task\n",
       "<ul>\n<li><input disabled=\"\" type=\"checkbox\"/>\nopen</li>\n"
       "<li><input disabled=\"\" type=\"checkbox\" checked=\"\"/>\ndone</li>\n"
       "<li><input disabled=\"\" type=\"checkbox\" checked=\"\"/>\nalso</li>\n"
       "<li>[y] not a task</li>\n</ul>\n"},
      {"block quote", "> - [ ] open\n> - [x] done\n",
       "<blockquote>\n<ul>\n<li><input disabled=\"\" type=\"checkbox\"/>\nopen</li>\n"
       "<li><input disabled=\"\" type=\"checkbox\" checked=\"\"/>\ndone</li>\n</ul>\n"
       "</blockquote>\n"},
      {"alert", "> [!TIP]\n> 1. [x] *read* it\n",
       "<blockquote class=\"markdown-alert-tip\">\n<ol>\n"
       "<li><input disabled=\"\" type=\"checkbox\" checked=\"\"/>\n<em>read</em> it</li>\n"
       "</ol>\n</blockquote>\n"},
      {"nested list", "- a\n  - [ ] inner\n",
       "<ul>\n<li>a\n<ul>\n<li><input disabled=\"\" type=\"checkbox\"/>\ninner</li>\n</ul>\n"
       "</li>\n</ul>\n"},
      {"loose list", "- [ ] a\n\n- [x] b\n",
       "<ul>\n<li><input disabled=\"\" type=\"checkbox\"/>\n<p>a</p>\n</li>\n"
       "<li><input disabled=\"\" type=\"checkbox\" checked=\"\"/>\n<p>b</p>\n</li>\n</ul>\n"},
      {"no space after the marker", "- [x]done\n- [ ]\n",
       "<ul>\n<li>[x]done</li>\n<li>[ ]</li>\n</ul>\n"},
      {"not at the start", "- see [x] here\n", "<ul>\n<li>see [x] here</li>\n</ul>\n"},
  });
}

// Link and image addresses are percent-encoded outside the URL-safe set; "%XX" stays.
TEST(MarkdownTest, AddressesArePercentEncoded) {
  expect_html({
      {"existing escape kept, UTF-8 encoded", "[l](foo%20b\u00e4)",
       "<p><a href=\"foo%20b%C3%A4\">l</a></p>\n"},
      {"no-break space", "[l](<a\u00a0b>)", "<p><a href=\"a%C2%A0b\">l</a></p>\n"},
      {"brackets", "[l](a\\[b\\])", "<p><a href=\"a%5Bb%5D\">l</a></p>\n"},
      {"& and ' as entities", "[l](/p?q=1&r='2'#s)",
       "<p><a href=\"/p?q=1&amp;r=&#x27;2&#x27;#s\">l</a></p>\n"},
      {"space and quote", "[l](<a b\"c>)", "<p><a href=\"a%20b%22c\">l</a></p>\n"},
      {"image", "![i](\u00e9.png \"T\")",
       "<p><img src=\"%C3%A9.png\" alt=\"i\" title=\"T\" /></p>\n"},
      {"wiki link", "[[caf\u00e9 au lait]]",
       "<p><a href=\"caf%C3%A9%20au%20lait\">caf\u00e9 au lait</a></p>\n"},
  });
}

}  // namespace
}  // namespace sorvik
