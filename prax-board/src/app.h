// App: the root component. It creates the AppContext at its first render and provides it, then
// renders the head links, the fonts and the router inside the application's frame.
#pragma once

#include "shell/node.h"

namespace praxboard {

shell::Node App();

}  // namespace praxboard
