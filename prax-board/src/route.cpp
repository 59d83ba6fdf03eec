// Route parsing and paths. What each route renders is in route_pages.cpp, so that the parser
// builds without the pages.
#include "route.h"

#include <optional>
#include <string>
#include <utility>

#include "shell/percent_decode.h"
#include "sorvik/file_text.h"

namespace praxboard {

namespace {

struct RouteEntry {
  const char* name;
  const char* path;
  const char* segment;  // nullptr for Home
};

// Indexed directly by Route::Kind, so the entries must stay in the order of that enum.
constexpr RouteEntry kRoutes[] = {
    {"Home", "/", nullptr},          {"Practice", "/practice", "practice"},
    {"Scores", "/scores", "scores"}, {"Settings", "/settings", "settings"},
    {"Help", "/help", "help"},
};

// Percent-decodes `segment`; a "%" not followed by two hex digits stays as written. A result
// that is not valid UTF-8 gives the segment as written.
std::string decode_segment(std::string_view segment) {
  shell::PercentDecoded decoded = shell::percent_decode(segment);
  if (!sorvik::is_utf8(decoded.text)) return std::string(segment);
  return std::move(decoded.text);
}

// Starts at index from; when no parts are left the result is empty.
std::string join(const std::vector<std::string>& parts, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < parts.size(); ++i) {
    if (i > from) out += '/';
    out += parts[i];
  }
  return out;
}

}  // namespace

std::string RouteMatchError::display() const {
  const RouteEntry& entry = kRoutes[route];
  std::string reason_text;
  // Only this branch reads entry.segment, which is null for Home. from_str records Home with
  // TrailingSegments alone, so its errors never bring Home here.
  if (const auto* mismatch = std::get_if<StaticSegmentMismatch>(&reason)) {
    reason_text = std::string("Static segment '") + entry.segment +
                  "' did not match instead found '" + mismatch->found + "'";
  } else {
    reason_text =
        "Found additional trailing segments: " + std::get<TrailingSegments>(reason).segments;
  }
  return std::string("Route '") + entry.name + "' ('" + entry.path + "') did not match:\n" +
         reason_text;
}

std::string RouteParseError::display() const {
  std::string out = "Route did not match:\nAttempted Matches:\n";
  for (std::size_t i = 0; i < attempts.size(); ++i)
    out += std::to_string(i + 1) + ") " + attempts[i].display() + "\n";
  return out;
}

std::expected<Route, RouteParseError> Route::from_str(std::string_view text) {
  // The fragment is cut before the query, because a "?" after "#" belongs to the fragment.
  // "/help?x=1#top" leaves "/help".
  std::string_view path = text.substr(0, text.find('#'));
  path = path.substr(0, path.find('?'));
  // "/" becomes empty here, which later yields no segments and so Home. Only one slash goes:
  // "/practice//" keeps an empty second segment and fails to match.
  if (path.ends_with('/')) path.remove_suffix(1);
  // Tests the original text, since path has already lost its slash when the input was "/".
  if (!text.starts_with('/')) return std::unexpected(RouteParseError{});

  std::vector<std::string> segments;
  if (path.starts_with('/')) {
    std::string_view rest = path.substr(1);
    while (true) {
      const std::size_t slash = rest.find('/');
      // Splitting comes before decoding, so an encoded slash stays inside its segment: "/a%2Fb" is
      // the single segment "a/b".
      segments.push_back(decode_segment(rest.substr(0, slash)));
      if (slash == std::string_view::npos) break;
      rest.remove_prefix(slash + 1);
    }
  }

  RouteParseError error;
  if (segments.empty()) return Route{Home};
  // Home has no segment of its own, so whatever segments exist count as trailing. It is left out
  // of the loop below because its null segment cannot be compared.
  error.attempts.push_back({Home, RouteMatchError::TrailingSegments{join(segments, 0)}});
  for (Kind kind : {Practice, Scores, Settings, Help}) {
    if (segments[0] != kRoutes[kind].segment) {
      error.attempts.push_back({kind, RouteMatchError::StaticSegmentMismatch{segments[0]}});
    } else if (segments.size() == 1) {
      return Route{kind};
    } else {
      // The first segment matched but others follow: "/help/a/b" records "a/b" for Help, and the
      // loop goes on to collect the remaining attempts.
      error.attempts.push_back({kind, RouteMatchError::TrailingSegments{join(segments, 1)}});
    }
  }
  return std::unexpected(std::move(error));
}

std::string Route::path() const { return kRoutes[kind].path; }

}  // namespace praxboard
