// Route: the application's pages as the router sees them, with their paths and parse errors.
//
//   Route::from_str("/practice/")  -> Route{Route::Practice}
//   Route{Route::Scores}.path()    == "/scores"
//   Route::from_str("/Practice").error().display()  lists why each route did not match
//
// Level 0 of every route is the navigation bar, level 1 the route's page.
#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "shell/node.h"

namespace praxboard {

struct RouteParseError;

struct Route {
  enum Kind { Home, Practice, Scores, Settings, Help } kind = Home;

  // Ignores the query and the fragment and one trailing "/"; segments are percent-decoded.
  static std::expected<Route, RouteParseError> from_str(std::string_view text);
  std::string path() const;
  // 0: the navigation bar (for every route); 1: the route's page; deeper: nothing.
  shell::Node render(int level) const;

  friend bool operator==(const Route&, const Route&) = default;
};

// One route's failed attempt at a path.
struct RouteMatchError {
  // The first path segment was not the route's static segment.
  struct StaticSegmentMismatch {
    std::string found;
    friend bool operator==(const StaticSegmentMismatch&, const StaticSegmentMismatch&) = default;
  };
  // The route matched, but more segments followed (joined with "/").
  struct TrailingSegments {
    std::string segments;
    friend bool operator==(const TrailingSegments&, const TrailingSegments&) = default;
  };

  Route::Kind route = Route::Home;
  std::variant<StaticSegmentMismatch, TrailingSegments> reason;

  std::string display() const;
  friend bool operator==(const RouteMatchError&, const RouteMatchError&) = default;
};

// Every attempt that failed, in the order tried; empty when the path does not begin with "/".
struct RouteParseError {
  std::vector<RouteMatchError> attempts;

  std::string display() const;
  friend bool operator==(const RouteParseError&, const RouteParseError&) = default;
};

}  // namespace praxboard
