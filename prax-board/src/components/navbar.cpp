/*
 * Renders the row of navigation links and, below it, the outlet for the current route's page.
 */
#include "components/navbar.h"

#include "components/navbar_link.h"
#include "context.h"
#include "shell/component.h"
#include "shell/router.h"

namespace praxboard::components {

using namespace shell;

namespace {
Node link(const char* label, Route::Kind to) {
  return component(NavbarLink, NavbarLinkProps{label, Route{to}});
}
}  // namespace

Node Navbar() {
  const AppContext ctx = use_context<AppContext>();
  // Opening a library sets `engine`; until then the Scores and Settings links are left out, while
  // Home, Practice and Help stay.
  const bool open = static_cast<bool>(ctx.library.read()->engine);
  Element row = div().cls("flex flex-row items-center text-xl p-2 mt-5 ml-10 mr-10");
  row(link("Home", Route::Home), link("Practice", Route::Practice), div().cls("grow"));
  if (open) row(link("Scores", Route::Scores), link("Settings", Route::Settings));
  row(link("Help", Route::Help));
  return fragment({row, outlet<Route>()});
}

}  // namespace praxboard::components
