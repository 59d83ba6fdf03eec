#include "navigation_policy.h"

#include <gtest/gtest.h>

namespace shell::detail {
namespace {

constexpr std::string_view kOrigin = "http://127.0.0.1:40235";

TEST(NavigationPolicy, OnlyTheAppsOriginIsShownAndUserLinksOpenOutside) {
  struct Case {
    std::string_view uri;
    bool new_window, link_click;
    Navigation expected;
  };
  const Case cases[] = {
      {"http://127.0.0.1:40235/", false, false, Navigation::Allow},
      {"http://127.0.0.1:40235/_shell/launch?token=ab", false, false, Navigation::Allow},
      {"http://127.0.0.1:40235", false, true, Navigation::Allow},
      {"http://127.0.0.1:40235#top", false, true, Navigation::Allow},
      // Look-alikes of the origin are other origins.
      {"http://127.0.0.1:402351/", false, true, Navigation::OpenOutside},
      {"http://127.0.0.1:40235@evil.example/", false, true, Navigation::OpenOutside},
      {"http://127.0.0.1:40235.evil.example/", false, true, Navigation::OpenOutside},
      {"https://127.0.0.1:40235/", false, true, Navigation::OpenOutside},
      {"http://localhost:40235/", false, true, Navigation::OpenOutside},
      // The user follows an outside link, in place or into a new window.
      {"https://example.com/", false, true, Navigation::OpenOutside},
      {"http://example.com/", true, false, Navigation::OpenOutside},
      // A new window of our own page is not opened either.
      {"http://127.0.0.1:40235/other", true, false, Navigation::Refuse},
      // Other schemes do not leave the app.
      {"file:///etc/passwd", false, true, Navigation::Refuse},
      {"mailto:someone@example.com", true, false, Navigation::Refuse},
      {"javascript:alert(1)", false, true, Navigation::Refuse},
      // A frame's own load (an embedded video) is not a user's link: its response decides.
      {"https://www.youtube-nocookie.com/embed/x", false, false, Navigation::Allow},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(judge_navigation(c.uri, kOrigin, c.new_window, c.link_click), c.expected) << c.uri;
  }
}

TEST(NavigationPolicy, TheMainFrameShowsOnlyTheAppsOrigin) {
  EXPECT_EQ(judge_main_response("http://127.0.0.1:40235/other", kOrigin), Navigation::Allow);
  for (std::string_view uri : {"https://www.youtube-nocookie.com/embed/x", "about:blank",
                               "http://127.0.0.1:4023/", "data:text/html,<p>x</p>"}) {
    EXPECT_EQ(judge_main_response(uri, kOrigin), Navigation::Refuse) << uri;
  }
}

}  // namespace
}  // namespace shell::detail
