/*
 * Renders the Home and Help pages without a window and compares their texts, classes and links
 * with what a user should see. Elements are found by tag and class selectors, so a changed class
 * in a view can break a lookup here even when the text is the same. Product facts such as the
 * footer line, addresses and links come from the product constants, while the version number and
 * the prose are spelled out.
 */
#include <gtest/gtest.h>

#include "product.h"
#include "shell/testing.h"
#include "views/help.h"
#include "views/home.h"

namespace praxboard {
namespace {

TEST(HomePageTest, NameMottoAndFooter) {
  shell::test::Headless h(views::Home);
  const auto root = h.get("div");
  // The whole class string is compared, so the order of the classes counts too.
  EXPECT_EQ(root.classes(), "flex flex-col items-center h-full text-sorvik-950");
  EXPECT_TRUE(h.has("div.text-5xl.mb-8", "Praxboard"));
  EXPECT_TRUE(h.has("div.text-2xl", "Get so good they think you are cheating"));
  EXPECT_EQ(h.find_all("div.grow").size(), 2u);
  EXPECT_TRUE(h.has("div.text-xs.mb-6.text-center", product::kFooterLine));
}

TEST(HelpPageTest, SectionsTextsAndLinks) {
  shell::test::Headless h(views::Help);
  EXPECT_EQ(h.get("div").classes(), "flex flex-col items-left h-full m-5 p-2");
  // Headings and bodies differ in their size class, text-xl against text-l, which lets the two be
  // counted apart.
  const auto headings = h.find_all("div.m-4.p-2.text-xl.border-b-2");
  ASSERT_EQ(headings.size(), 3u);
  EXPECT_EQ(headings[0].text, "Software Updates");
  EXPECT_EQ(headings[1].text, "Contact");
  EXPECT_EQ(h.find_all("div.m-4.p-2.text-l").size(), 3u);

  EXPECT_TRUE(h.has("p", "Praxboard current version is 1.0.1."));
  EXPECT_TRUE(
      h.has("p", "Regular updates are released to add new content, features, and bug fixes."));
  EXPECT_TRUE(h.has("p", "Check the installation instructions to download the latest version."));
  // The page has two underlined links, so the link text picks out this one.
  const auto install = h.get("a.underline", "installation instructions");
  EXPECT_EQ(install.attr("href"), product::kInstallationUrl);
  EXPECT_FALSE(install.has_attr("data-on-click"));  // followed by the window, not a handler

  // Starting from a std::string makes + join the pieces; plain character pointers cannot be added.
  EXPECT_TRUE(h.has("p", std::string("Email ") + product::kSupportEmail + " for support."));
  const auto list = h.get("div.my-2.mx-10 ul");
  EXPECT_EQ(list.attr("style"), "list-style-type: disc;");
  const auto items = h.find_all("div.my-2.mx-10 ul li");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].text,
            "To report a bug, please include steps to reproduce it. You might be asked to share "
            "the folder where the program stores its data. All the stored data is anonymized, so "
            "it is safe to share.");
  EXPECT_EQ(items[1].text,
            "To request a feature, please include a detailed description of the feature and how "
            "it would improve the program. We reserve the right to decline feature requests that "
            "do not align with our long-term vision.");

  const auto notices = h.find_all("a.underline");
  // Matches come in page order: index 0 is the installation link checked above, index 1 the
  // notices link.
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].attr("href"), product::kOpenSourceNoticesUrl);
  const auto last_body = h.find_all("div.m-4.p-2.text-l")[2];
  EXPECT_TRUE(last_body.text.ends_with(" document.")) << last_body.text;
}

}  // namespace
}  // namespace praxboard
