// Stand-ins for the pages that the routes render: the route fuzzer only parses and never renders.
#include <cstdlib>

#include "components/navbar.h"
#include "views/help.h"
#include "views/home.h"
#include "views/practice.h"
#include "views/scores.h"
#include "views/settings.h"

namespace praxboard {
namespace components {
shell::Node Navbar() { std::abort(); }
}  // namespace components
namespace views {
shell::Node Home() { std::abort(); }
shell::Node Practice() { std::abort(); }
shell::Node Scores() { std::abort(); }
shell::Node Settings() { std::abort(); }
shell::Node Help() { std::abort(); }
}  // namespace views
}  // namespace praxboard
