/*
 * Pins how Route turns a URL into a page and back, and what it reports when no route fits.
 * from_str tries the routes in a fixed order and keeps one attempt per route, so the tests can
 * read attempts by index: 0 is Home, 1 is Practice. The failure texts are compared in full, line
 * breaks included, so a change of wording in display() must be repeated here.
 */
#include "route.h"

#include <gtest/gtest.h>

namespace praxboard {
namespace {

TEST(RouteTest, PathsParseToTheirRoutes) {
  // The query and the fragment are dropped, one trailing "/" is allowed, and segments are
  // percent-decoded before they are compared: "%61" is "a", so "/pr%61ctice" reads as "practice".
  struct Case {
    const char* text;
    Route::Kind kind;
  } cases[] = {
      {"/", Route::Home},
      {"/practice", Route::Practice},
      {"/practice/", Route::Practice},
      {"/scores?x=1", Route::Scores},
      {"/help#top", Route::Help},
      {"/settings", Route::Settings},
      {"/pr%61ctice", Route::Practice},
      {"/?q=1#f", Route::Home},
      {"/scores/?a#b", Route::Scores},
  };
  for (const Case& c : cases) {
    auto parsed = Route::from_str(c.text);
    // The streamed text is evaluated only when the assertion fails, so error() is not called on a
    // result that holds a route.
    ASSERT_TRUE(parsed.has_value()) << c.text << "\n" << parsed.error().display();
    EXPECT_EQ(parsed->kind, c.kind) << c.text;
  }
}

TEST(RouteTest, EveryRouteRoundTripsThroughItsPath) {
  for (auto kind : {Route::Home, Route::Practice, Route::Scores, Route::Settings, Route::Help}) {
    auto parsed = Route::from_str(Route{kind}.path());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, Route{kind});
  }
  EXPECT_EQ(Route{Route::Settings}.path(), "/settings");
}

// Matching is case-sensitive. Home has no segment to compare, so it fails on what is left over,
// while the other four fail on their own static segment.
TEST(RouteTest, CapitalLetterFailsEveryAttempt) {
  auto parsed = Route::from_str("/Practice");
  ASSERT_FALSE(parsed.has_value());
  EXPECT_EQ(parsed.error().display(),
            "Route did not match:\nAttempted Matches:\n"
            "1) Route 'Home' ('/') did not match:\nFound additional trailing segments: Practice\n"
            "2) Route 'Practice' ('/practice') did not match:\n"
            "Static segment 'practice' did not match instead found 'Practice'\n"
            "3) Route 'Scores' ('/scores') did not match:\n"
            "Static segment 'scores' did not match instead found 'Practice'\n"
            "4) Route 'Settings' ('/settings') did not match:\n"
            "Static segment 'settings' did not match instead found 'Practice'\n"
            "5) Route 'Help' ('/help') did not match:\n"
            "Static segment 'help' did not match instead found 'Practice'\n");
}

TEST(RouteTest, TrailingSegmentsAreReportedByTheRouteThatMatched) {
  auto parsed = Route::from_str("/practice/extra/more");
  ASSERT_FALSE(parsed.has_value());
  const auto& attempts = parsed.error().attempts;
  ASSERT_EQ(attempts.size(), 5u);
  // decltype names the reason's own type, so the expected error is wrapped in the same type before
  // the two are compared. Home consumes no segment, so the whole path is left over; Practice
  // consumes the first and leaves "extra/more".
  EXPECT_EQ(attempts[0].reason,
            decltype(attempts[0].reason){RouteMatchError::TrailingSegments{"practice/extra/more"}});
  EXPECT_EQ(attempts[1].display(),
            "Route 'Practice' ('/practice') did not match:\n"
            "Found additional trailing segments: extra/more");
  EXPECT_NE(parsed.error().display().find("\n2) Route 'Practice' ('/practice') did not match:\n"
                                          "Found additional trailing segments: extra/more\n"),
            std::string::npos);
}

TEST(RouteTest, DecodingAndPathsWithoutLeadingSlash) {
  // No leading "/": no attempt at all.
  for (const char* text : {"practice", "", "?x=/", "#/help"}) {
    auto parsed = Route::from_str(text);
    ASSERT_FALSE(parsed.has_value()) << text;
    EXPECT_TRUE(parsed.error().attempts.empty()) << text;
    EXPECT_EQ(parsed.error().display(), "Route did not match:\nAttempted Matches:\n");
  }
  // A segment whose decoded bytes are not UTF-8 is kept as written; a stray "%" stays.
  struct Case {
    // Decoding happens after the path is split: "%2F" becomes a "/" inside one segment, giving
    // "a/b" and not two segments. "%e2%82%ac" is the three UTF-8 bytes of one character.
    const char* text;
    const char* found;
  } cases[] = {
      {"/%FF", "%FF"}, {"/a%2Fb", "a/b"}, {"/100%", "100%"}, {"/%e2%82%ac", "€"}, {"/%zz", "%zz"}};
  for (const Case& c : cases) {
    auto parsed = Route::from_str(c.text);
    ASSERT_FALSE(parsed.has_value()) << c.text;
    // Attempt 1 is Practice, the first route with a static segment, so its mismatch shows the
    // segment as it was decoded.
    EXPECT_EQ(parsed.error().attempts[1].reason,
              decltype(parsed.error().attempts[1].reason){
                  RouteMatchError::StaticSegmentMismatch{c.found}})
        << c.text;
  }
  // Only one trailing "/" is removed: "//" leaves one empty segment.
  auto twice = Route::from_str("/practice//");
  ASSERT_FALSE(twice.has_value());
  EXPECT_EQ(twice.error().attempts[1].display(),
            "Route 'Practice' ('/practice') did not match:\nFound additional trailing segments: ");
}

}  // namespace
}  // namespace praxboard
