// The error boundary: errors from handlers and renders reach the nearest boundary, which shows
// the message over its content and a way back, without losing the content's state.
#include <gtest/gtest.h>

#include <string>

#include "shell/shell.h"
#include "shell/testing.h"

using namespace shell;

namespace {

// The count lives in a hook of the component whose handler fails, so a boundary that rebuilt its
// content would show 0 again.
Node FailingCounter() {
  Signal<int> n = use_signal(0);
  return div()(span().cls("n")(std::to_string(n.get())),
               button().on_click([n] { n.set(n.get() + 1); })("add"), button().on_click([] {
                 throw_error(Error{"could not <save>\nsecond line"});
               })("fail"));
}

TEST(Boundary, AHandlerErrorShowsTheMessageAndGoBackKeepsTheState) {
  test::Headless h(FailingCounter);
  h.click("button", "add");
  h.click("button", "fail");
  EXPECT_EQ(h.error(), "could not <save>\nsecond line");
  auto page = h.get("[role=alert]");
  // Element text is normalized and unescaped, so the newline reads as a space here; the markup
  // checked below still holds the entities.
  EXPECT_EQ(h.get("[role=alert] pre").text, "could not <save> second line");
  EXPECT_NE(page.html.find("could not &lt;save&gt;"), std::string::npos);
  EXPECT_TRUE(h.has("[role=alert] button", "Go back"));

  h.click("button", "Go back");
  EXPECT_FALSE(h.error());
  EXPECT_FALSE(h.has("[role=alert]"));
  // One click on "add" came before the error: 0 + 1.
  EXPECT_EQ(h.get("span.n").text, "1");
}

// Component functions capture nothing, so the test hands its signal over through this pointer,
// which is valid only while the test runs.
Signal<bool>* broken = nullptr;
Node Fragile() {
  if (broken->get()) throw_error(Error{"render failed"});
  return p()("fragile");
}
Node Page() {
  return div()(p().cls("outside")("outside"), div().cls("box")(error_boundary(component(Fragile))));
}

TEST(Boundary, ARenderErrorReachesTheNearestBoundaryOnly) {
  Signal<bool> b{false};
  broken = &b;
  test::Headless h(Page);
  b.set(true);
  EXPECT_EQ(h.get(".box [role=alert] pre").text, "render failed");
  EXPECT_FALSE(h.error());  // the root boundary holds nothing
  EXPECT_TRUE(h.has("p.outside"));
  // Cleared before going back, or Fragile would throw again when it renders.
  b.set(false);
  h.click(".box button", "Go back");
  EXPECT_FALSE(h.has("[role=alert]"));
  EXPECT_TRUE(h.has(".box p", "fragile"));
}

}  // namespace
