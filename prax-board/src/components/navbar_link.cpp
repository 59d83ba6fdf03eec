/*
 * Turns a label and a target route into a link whose styling depends on whether that route is the
 * current one.
 */
#include "components/navbar_link.h"

#include "shell/router.h"

namespace praxboard::components {

using namespace shell;

Node NavbarLink(const NavbarLinkProps& props) {
  const bool current = use_route<Route>() == props.to;
  // The two class lists differ only in the bottom border, so hover and spacing stay alike.
  const char* classes =
      current ? "p-2 m-1 hover:bg-sorvik-900 hover:text-sorvik-200 border-b-2 border-b-sorvik-900"
              : "p-2 m-1 hover:bg-sorvik-900 hover:text-sorvik-200";
  return link_to(props.to).cls(classes)(props.label);
}

}  // namespace praxboard::components
