// The pages the routes render: the navigation bar around each route's page.
#include "components/navbar.h"
#include "route.h"
#include "shell/component.h"
#include "views/help.h"
#include "views/home.h"
#include "views/practice.h"
#include "views/scores.h"
#include "views/settings.h"

namespace praxboard {

// The level is checked before the kind, so every route gets the same navigation bar and only level
// 1 depends on the route.
shell::Node Route::render(int level) const {
  if (level == 0) return shell::component(components::Navbar);
  if (level != 1) return shell::Node();
  // There is no default case, so the compiler can warn when a new Kind has no page here.
  switch (kind) {
    case Home:
      return shell::component(views::Home);
    case Practice:
      return shell::component(views::Practice);
    case Scores:
      return shell::component(views::Scores);
    case Settings:
      return shell::component(views::Settings);
    case Help:
      return shell::component(views::Help);
  }
  // Reached only when kind holds a value outside its enumerators.
  return shell::Node();
}

}  // namespace praxboard
