// AppSession as the host drives it: page state with head items and one-shot scripts, change
// notifications after writes, events and navigation; and the signal guards' borrow rules.
#include <gtest/gtest.h>

#include <string>

#include "shell/shell.h"

using namespace shell;

namespace {

// App reads `shown` while rendering but only ever writes `unread`, so the tests can compare a
// write that has a reader with one that has none.
struct Shared {
  Signal<int> shown{0};
  Signal<int> unread{0};
};
// App is a plain function without parameters, so it reaches the signals through this pointer. It
// must be set before App renders.
Shared* shared = nullptr;

Node Fonts() { return head_style("@font-face { font-family: \"X\"; }"); }
Node App() {
  // Queues its script on the first render only; a later page state does not carry it again.
  use_effect_once([] { eval_script("window.started = true"); });
  return fragment({head_link("icon", "/assets/favicon-1.ico"),
                   head_link("stylesheet", "/assets/kit-2.css"), component(Fonts),
                   div().cls("app")(span()(std::to_string(shared->shown.get())),
                                    button().cls("both").on_click([] {
                                      shared->shown.set(1);
                                      shared->shown.set(2);
                                    }),
                                    button().cls("unread").on_click([] { shared->unread.set(1); }),
                                    button().cls("script").on_click([] { eval_script("a()"); }))});
}

// The click handler id of the element with class `cls` (the first one for an empty `cls`).
std::string handler(const std::string& html, const std::string& cls) {
  // The search starts at the class attribute and takes the next data-on-click, so the class must
  // come before the handler in the markup and the element must have one. The 15 is the length of
  // `data-on-click="`, which leaves `id` at the first character of the value.
  auto at = cls.empty() ? 0 : html.find("class=\"" + cls + "\"");
  auto id = html.find("data-on-click=\"", at) + 15;
  return html.substr(id, html.find('"', id) - id);
}

// A session of App, with the host's change notices counted.
class SessionTest : public ::testing::Test {
 protected:
  // The session member is created before this body sets `shared`, so App must not run until a test
  // calls render().
  SessionTest() { shared = &s; }
  ~SessionTest() override { shared = nullptr; }
  // Called before the first render, it brings one notice at once; called after a render, it brings
  // none until something changes.
  void watch() {
    session->set_on_change([this] { ++changes; });
  }
  // Declared before the session so that it is destroyed after it: the signals outlive the
  // components reading them.
  Shared s;
  std::unique_ptr<AppSession> session = AppSession::create(App);
  int changes = 0;
};

TEST_F(SessionTest, PageStateCarriesBodyHeadPathAndScriptsOnce) {
  PageState page = session->render();
  // Position 0 means the body starts with the app div: the head items ahead of it in the fragment
  // leave no markup there.
  EXPECT_EQ(page.body_html.find("<div class=\"app\"><span>0</span>"), 0u);
  const std::vector<HeadItem> head = {
      {HeadItem::Kind::Link, "icon", "/assets/favicon-1.ico", ""},
      {HeadItem::Kind::Link, "stylesheet", "/assets/kit-2.css", ""},
      {HeadItem::Kind::Style, "", "", "@font-face { font-family: \"X\"; }"},
  };
  EXPECT_EQ(page.head, head);
  EXPECT_EQ(page.path, "/");
  EXPECT_EQ(page.scripts, std::vector<std::string>{"window.started = true"});
  EXPECT_TRUE(session->render().scripts.empty());
}

TEST_F(SessionTest, TheHostIsToldOnceWhenSomethingNeedsRendering) {
  watch();
  EXPECT_EQ(changes, 1);  // nothing rendered yet
  const std::string html = session->render().body_html;
  changes = 0;

  session->dispatch_event(handler(html, "unread"), "{}");  // nobody read what it wrote
  EXPECT_EQ(changes, 0);
  session->dispatch_event(handler(html, "both"), "{}");  // two writes, one notice
  EXPECT_EQ(changes, 1);
  const std::string after = session->render().body_html;  // new handler ids
  EXPECT_NE(after.find("<span>2</span>"), std::string::npos);

  // No signal is written here; the queued script alone raises the count from 1 to 2.
  session->dispatch_event(handler(after, "script"), "{}");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(session->render().scripts, std::vector<std::string>{"a()"});

  session->navigate("/other");
  EXPECT_EQ(changes, 2);  // no router: nothing read the address
  EXPECT_EQ(session->render().path, "/other");
}

AppSession* nested_host = nullptr;
std::string nested_body;
// The handler keeps its write guard across the nested render. Running Modal at that point would
// read `step` while it is being written, which aborts, so the host has to get the last finished
// page instead.
Node Modal() {
  Signal<int> step = use_signal(0);
  return button().on_click([step] {
    auto w = step.write();
    *w = 1;
    nested_body = nested_host->render().body_html;  // a dialog's main loop asks for a render
    *w = 2;
  })(std::to_string(step.get()));
}

TEST(Session, ARenderAskedForWhileAHandlerRunsWaitsForItsEnd) {
  auto session = AppSession::create(Modal);
  nested_host = session.get();
  int changes = 0;
  session->set_on_change([&] { ++changes; });
  const std::string html = session->render().body_html;
  changes = 0;
  // Modal's button has no class, hence the empty name.
  session->dispatch_event(handler(html, ""), "{}");
  EXPECT_EQ(nested_body, html);  // nothing rendered half-way
  EXPECT_EQ(changes, 1);
  EXPECT_NE(session->render().body_html.find(">2</button>"), std::string::npos);
  nested_host = nullptr;
}

TEST_F(SessionTest, AWriteMarksReadersWhenItsGuardIsReleased) {
  // Rendering first makes App a reader of `shown`; without a reader the write would give no
  // notice.
  session->render();
  watch();
  {
    auto w = s.shown.write();
    *w = 5;
    EXPECT_EQ(changes, 0);
  }
  EXPECT_EQ(changes, 1);
}

// EXPECT_DEATH runs its statement in a child process, so `value` is still 1 and unguarded for the
// second case.
TEST(SignalGuardsDeathTest, WritingWhileReadingIsABrokenInvariant) {
  Signal<int> value{1};
  EXPECT_DEATH(
      {
        auto r = value.read();
        value.set(*r + 1);
      },
      "being read");
  EXPECT_DEATH(
      {
        auto w = value.write();
        (void)value.get();
      },
      "being written");
}

Signal<bool>* conditional = nullptr;
// Uses no hook while the flag is false and one when it is true, so the second render below breaks
// the fixed hook order.
Node ConditionalHook() {
  if (conditional->get()) use_signal(1);
  return p()("x");
}
struct NotProvided {};
Node NeedsContext() {
  use_context<NotProvided>();
  return Node();
}

TEST(ComponentRulesDeathTest, BrokenRulesAbortWithAMessage) {
  Signal<bool> flag{false};
  conditional = &flag;
  EXPECT_DEATH(
      {
        auto session = AppSession::create(ConditionalHook);
        session->render();
        flag.set(true);
        session->render();
      },
      "hooks in a different order");
  EXPECT_DEATH(AppSession::create(NeedsContext)->render(), "no context of type");
  // Called straight from the test body, with no component rendering.
  EXPECT_DEATH(use_signal(0), "outside a component's render");
}

}  // namespace
