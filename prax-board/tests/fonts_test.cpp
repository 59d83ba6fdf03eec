/*
 * Checks the CSS that fonts turn into: one @font-face block per font, blocks joined by a line
 * break, and the style element that the Fonts component puts in the page head. The first test pins
 * the exact text of a block, so the later ones can build their expected values with font_face_css
 * and fonts_css and look only at joining and order.
 */
#include "fonts.h"

#include <gtest/gtest.h>

#include <array>

#include "shell/assets.h"
#include "shell/testing.h"

namespace praxboard {
namespace {

TEST(FontsTest, FontFaceRuleIsLaidOutLineByLine) {
  // An asset missing from the catalogue keeps its plain name, so the URL is predictable.
  const Font font{"Some Family", "600", "oblique", Asset{"fonts/missing-face.ttf"}};
  EXPECT_EQ(font_face_css(font),
            "\n"
            "            @font-face {\n"
            "              font-family: \"Some Family\";\n"
            "              src: url(\"/assets/fonts/missing-face.ttf\") format(\"truetype\");\n"
            "              font-weight: 600;\n"
            "              font-style: oblique;\n"
            "            }\n"
            "        ");
}

TEST(FontsTest, RulesAreJoinedByOneLineBreak) {
  const Font a{"A", "normal", "normal", Asset{"a.ttf"}};
  const Font b{"B", "bold", "normal", Asset{"b.ttf"}};
  const std::array fonts{a, b};
  EXPECT_EQ(fonts_css(fonts), font_face_css(a) + "\n" + font_face_css(b));
  // An empty list gives an empty string, with no stray line break.
  EXPECT_EQ(fonts_css({}), "");
}

TEST(FontsTest, StyleElementHoldsRegularBoldItalicInOrder) {
  shell::test::Headless h(Fonts);
  const auto head = h.head();
  ASSERT_EQ(head.size(), 1u);
  ASSERT_EQ(head[0].kind, shell::HeadItem::Kind::Style);
  const std::array fonts{FONT_REGULAR, FONT_BOLD, FONT_ITALIC};
  EXPECT_EQ(head[0].css, fonts_css(fonts));
  // The upright faces name the same file; the served names come from the catalogue.
  EXPECT_EQ(FONT_REGULAR.src, FONT_BOLD.src);
  const std::string& css = head[0].css;
  // Each search text spans two lines with their 14 spaces of indent, because regular and italic
  // share the weight and regular and bold share the style.
  const auto regular = css.find("font-weight: normal;\n              font-style: normal;");
  const auto bold = css.find("font-weight: bold;\n              font-style: normal;");
  const auto italic = css.find("font-weight: normal;\n              font-style: italic;");
  // npos is the largest size_t, so a missing regular or bold face already fails one of the two
  // comparisons below; only italic needs its own check.
  ASSERT_NE(italic, std::string::npos);
  EXPECT_LT(regular, bold);
  EXPECT_LT(bold, italic);
  EXPECT_NE(css.find(shell::asset("fonts/JetBrainsMono-Italic-Variable.ttf")), std::string::npos);
}

}  // namespace
}  // namespace praxboard
