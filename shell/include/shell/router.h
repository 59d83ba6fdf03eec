// Router over an application's route type: the current route, links, and an outlet for nested
// layouts.
//
// The application defines its route type R (default-constructible: R{} is the route shown when
// a path does not parse) with
//   static std::expected<R, E> R::from_str(std::string_view path);  // E: a text, or has display()
//   std::string path() const;                                          // e.g. "/practice"
//   Node render(int level) const;  // 0: the outermost layout; a layout's outlet shows level + 1
// and ==, or specializes RouteTraits<R> to provide the same for a plain enum.
//
//   Node Layout() { return div()(nav_links(), outlet<Route>()); }     // Route::render(0)
//   Node App() { return div().cls("app")(router<Route>()); }
//   link_to(Route{Route::Practice}).cls("p-2")("Practice")
//
// The address starts at "/"; it changes through links (no reload), navigate_to() in handlers
// and AppSession::navigate. A path that does not parse hands "Failed to parse route <error>" to
// the error boundary and shows R{} instead (whose path then becomes the address).
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "shell/component.h"
#include "shell/node.h"

namespace shell {

template <class R>
struct RouteTraits {
  static auto from_str(std::string_view path) { return R::from_str(path); }
  static std::string path(const R& route) { return std::string(route.path()); }
  static Node render(const R& route, int level) { return route.render(level); }
};

namespace detail {

// The session's address, read reactively (subscribes the reader).
std::string read_location();
// Sets the address; its readers render again.
void set_location(std::string path);
// Sets the address without notifying: the router corrects an unparsable one while rendering.
void correct_location(std::string path);
// The path the page should show (set by the router while it renders).
void set_route_path(std::string path);

template <class E>
std::string error_text(const E& error) {
  if constexpr (std::is_convertible_v<const E&, std::string>)
    return std::string(error);
  else
    return std::string(error.display());
}

struct OutletLevel {
  int level = 0;
};
// The level provided by the nearest router or outlet above (0 if none).
int outlet_level();

template <class R>
R parse_or_default(const std::string& location) {
  auto parsed = RouteTraits<R>::from_str(location);
  if (parsed) return *parsed;
  return R{};
}

template <class R>
Node router_component() {
  const std::string location = read_location();
  auto parsed = RouteTraits<R>::from_str(location);
  R route{};
  if (parsed) {
    route = *parsed;
  } else {
    throw_error(Error{"Failed to parse route " + error_text(parsed.error())});
    correct_location(RouteTraits<R>::path(route));
  }
  set_route_path(RouteTraits<R>::path(route));
  provide_context(OutletLevel{0});
  return RouteTraits<R>::render(route, 0);
}

template <class R>
Node outlet_component() {
  const int level = outlet_level() + 1;
  provide_context(OutletLevel{level});
  return RouteTraits<R>::render(parse_or_default<R>(read_location()), level);
}

}  // namespace detail

// The router: renders the current route's level 0.
template <class R>
Node router() {
  return component(&detail::router_component<R>);
}

// Inside a layout rendered at level n: the current route's level n + 1.
template <class R>
Node outlet() {
  return component(&detail::outlet_component<R>);
}

// The current route (R{} when the address does not parse); subscribes the rendering component.
template <class R>
R use_route() {
  return detail::parse_or_default<R>(detail::read_location());
}

// Navigates to `to` from a handler or effect.
template <class R>
void navigate_to(const R& to) {
  detail::set_location(RouteTraits<R>::path(to));
}

// An `a` element with href = to's path whose click navigates inside the page.
template <class R>
Element link_to(const R& to) {
  std::string path = RouteTraits<R>::path(to);
  Element e = a();
  e.attr("href", path);
  e.on_click([path] { detail::set_location(path); });
  return e;
}

}  // namespace shell
