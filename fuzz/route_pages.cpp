// Stand-ins for the pages that the routes render: the route fuzzer only parses and never renders.
#include "base/check.h"
#include "components/navbar.h"
#include "views/help.h"
#include "views/home.h"
#include "views/practice.h"
#include "views/scores.h"
#include "views/settings.h"

namespace praxboard {
namespace components {
shell::Node Navbar() { PRAX_FAIL("the route fuzzer renders no page"); }
}  // namespace components
namespace views {
shell::Node Home() { PRAX_FAIL("the route fuzzer renders no page"); }
shell::Node Practice() { PRAX_FAIL("the route fuzzer renders no page"); }
shell::Node Scores() { PRAX_FAIL("the route fuzzer renders no page"); }
shell::Node Settings() { PRAX_FAIL("the route fuzzer renders no page"); }
shell::Node Help() { PRAX_FAIL("the route fuzzer renders no page"); }
}  // namespace views
}  // namespace praxboard
