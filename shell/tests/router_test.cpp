// The router over a small route type: the current route, links, nested layouts in outlets,
// navigation by links and by the address, and paths that do not parse.
#include <gtest/gtest.h>

#include <expected>
#include <string>

#include "shell/shell.h"
#include "shell/testing.h"

using namespace shell;

namespace {

// The router puts this display text after its own prefix, so a failed "/nowhere" reads "Failed to
// parse route no route matches /nowhere".
struct RouteError {
  std::string path;
  std::string display() const { return "no route matches " + path; }
};

// Layout and ItemsLayout are declared ahead because Route::render names them, while their bodies
// need the complete Route for outlet<Route>() and the links.
Node Layout();
Node HomePage() { return p()("home page"); }
Node ItemsLayout();
Node ItemsPage() { return p()("items page"); }
Node HelpPage() { return p()("help page"); }

struct Route {
  enum Kind { Home, Items, Help } kind = Home;

  // Matches whole paths only: "/items/" or an empty path is an error. The error copies the path
  // into its own string, since a string_view does not keep the text alive.
  static std::expected<Route, RouteError> from_str(std::string_view path) {
    if (path == "/") return Route{Home};
    if (path == "/items") return Route{Items};
    if (path == "/help") return Route{Help};
    return std::unexpected(RouteError{std::string(path)});
  }
  // The inverse of from_str for each kind: a link built from Route{Items} gets the href "/items",
  // which parses back to Items. Change both together.
  std::string path() const {
    switch (kind) {
      case Home:
        return "/";
      case Items:
        return "/items";
      case Help:
        return "/help";
    }
    return "/";
  }
  // Level 0 is what router<Route>() shows, and each nested outlet asks for one level more. For
  // "/items" that gives Layout, ItemsLayout, ItemsPage; Home and Help end at level 1, and deeper
  // levels are an empty node.
  Node render(int level) const {
    if (level == 0) return component(Layout);
    if (level == 1) {
      switch (kind) {
        case Home:
          return component(HomePage);
        case Items:
          return component(ItemsLayout);
        case Help:
          return component(HelpPage);
      }
    }
    if (level == 2 && kind == Items) return component(ItemsPage);
    return Node();
  }
  friend bool operator==(const Route&, const Route&) = default;
};

// This outlet sits inside the one in Layout, so it shows level 2.
Node ItemsLayout() { return div().cls("items")(h2()("Items"), outlet<Route>()); }

struct NavLinkProps {
  std::string label;
  Route to;
  bool operator==(const NavLinkProps&) const = default;
};
// Reads the current route itself, so a navigation moves the "active" class without Layout having
// to render again.
Node NavLink(const NavLinkProps& p) {
  const bool active = use_route<Route>() == p.to;
  return link_to(p.to).cls("link", active ? "active" : "")(p.label);
}

// Must not call use_route here: the link test expects zero renders of Layout after a navigation.
Node Layout() {
  return div().cls("layout")(
      el("nav")(component(NavLink, NavLinkProps{"Home", Route{Route::Home}}),
                component(NavLink, NavLinkProps{"Items", Route{Route::Items}}),
                component(NavLink, NavLinkProps{"Help", Route{Route::Help}})),
      el("main")(outlet<Route>()));
}

Node App() { return div().cls("app")(router<Route>()); }

TEST(Router, StartsAtTheRootWithThePageInTheLayout) {
  test::Headless h(App);
  EXPECT_EQ(h.path(), "/");
  EXPECT_TRUE(h.has(".app .layout main p", "home page"));
  EXPECT_EQ(h.get("a", "Items").attr("href"), "/items");
  EXPECT_TRUE(h.get("a", "Home").has_class("active"));
  EXPECT_FALSE(h.get("a", "Items").has_class("active"));
}

TEST(Router, ALinkNavigatesInsideThePageAndOnlyTheOutletRendersAgain) {
  test::Headless h(App);
  // Drops the counts of the first render, so the zeros expected below cover the click alone.
  h.reset_renders();
  h.click("a", "Items");
  EXPECT_EQ(h.path(), "/items");
  EXPECT_TRUE(h.has("main .items h2", "Items"));
  EXPECT_TRUE(h.has("main .items p", "items page"));  // level 2 in the nested layout
  EXPECT_FALSE(h.has("p", "home page"));
  EXPECT_TRUE(h.get("a", "Items").has_class("active"));
  EXPECT_FALSE(h.get("a", "Home").has_class("active"));
  EXPECT_EQ(h.renders(Layout), 0);
  EXPECT_EQ(h.renders(HomePage), 0);
}

TEST(Router, TheAddressNavigatesToo) {
  test::Headless h(App);
  h.navigate("/help");
  EXPECT_EQ(h.path(), "/help");
  EXPECT_TRUE(h.has("main p", "help page"));
  h.navigate("/items");
  EXPECT_TRUE(h.has("main p", "items page"));
  EXPECT_FALSE(h.error());
}

TEST(Router, APathThatDoesNotParseGoesToTheBoundaryAndShowsTheDefaultRoute) {
  test::Headless h(App);
  // Leaves Home first, so that the return to "/" after the bad path is a visible change.
  h.click("a", "Help");
  h.navigate("/nowhere");
  EXPECT_EQ(h.error(), "Failed to parse route no route matches /nowhere");
  EXPECT_TRUE(h.has("main p", "home page"));
  EXPECT_EQ(h.path(), "/");
  EXPECT_TRUE(h.get("a", "Home").has_class("active"));
  h.click("button", "Go back");
  EXPECT_FALSE(h.error());
  EXPECT_TRUE(h.has("main p", "home page"));
}

// A plain enum as the route type, through RouteTraits, with a text as its parse error.
enum class Tab { First, Second };

}  // namespace

// The specialization has to stand outside the unnamed namespace, which does not enclose shell, and
// before router<Tab>() is first used.
template <>
struct shell::RouteTraits<Tab> {
  static std::expected<Tab, std::string> from_str(std::string_view path) {
    if (path == "/") return Tab::First;
    if (path == "/second") return Tab::Second;
    return std::unexpected("unknown tab " + std::string(path));
  }
  static std::string path(Tab t) { return t == Tab::First ? "/" : "/second"; }
  // Draws everything at level 0 and uses no outlet.
  static Node render(Tab t, int level) {
    if (level > 0) return Node();
    return div()(link_to(Tab::Second)("next"), p()(t == Tab::First ? "first" : "second"));
  }
};

namespace {

TEST(Router, APlainEnumRoutesThroughItsTraits) {
  // The unary plus turns the captureless lambda into a plain function pointer.
  test::Headless h(component(+[]() { return router<Tab>(); }));
  EXPECT_TRUE(h.has("p", "first"));
  h.click("a", "next");
  EXPECT_TRUE(h.has("p", "second"));
  EXPECT_EQ(h.path(), "/second");
  h.navigate("/third");
  EXPECT_EQ(h.error(), "Failed to parse route unknown tab /third");
  // Second was showing before the bad path, so "first" proves the fall back to the default value.
  EXPECT_TRUE(h.has("p", "first"));
}

}  // namespace
