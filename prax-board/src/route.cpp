// Route parsing and paths. What each route renders is in route_pages.cpp, so that the parser
// builds without the pages.
#include "route.h"

#include <optional>
#include <string>
#include <utility>

namespace praxboard {

namespace {

struct RouteEntry {
  const char* name;
  const char* path;
  const char* segment;  // nullptr for Home
};

constexpr RouteEntry kRoutes[] = {
    {"Home", "/", nullptr},          {"Practice", "/practice", "practice"},
    {"Scores", "/scores", "scores"}, {"Settings", "/settings", "settings"},
    {"Help", "/help", "help"},
};

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + extra >= s.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// Percent-decodes `segment`; a "%" not followed by two hex digits stays as written. A result
// that is not valid UTF-8 gives the segment as written.
std::string decode_segment(std::string_view segment) {
  std::string out;
  out.reserve(segment.size());
  for (std::size_t i = 0; i < segment.size(); ++i) {
    if (segment[i] == '%' && i + 2 < segment.size()) {
      const int hi = hex_value(segment[i + 1]);
      const int lo = hex_value(segment[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(segment[i]);
  }
  if (!valid_utf8(out)) return std::string(segment);
  return out;
}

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
  std::string_view path = text.substr(0, text.find('#'));
  path = path.substr(0, path.find('?'));
  if (path.ends_with('/')) path.remove_suffix(1);
  if (!text.starts_with('/')) return std::unexpected(RouteParseError{});

  std::vector<std::string> segments;
  if (path.starts_with('/')) {
    std::string_view rest = path.substr(1);
    while (true) {
      const std::size_t slash = rest.find('/');
      segments.push_back(decode_segment(rest.substr(0, slash)));
      if (slash == std::string_view::npos) break;
      rest.remove_prefix(slash + 1);
    }
  }

  RouteParseError error;
  if (segments.empty()) return Route{Home};
  error.attempts.push_back({Home, RouteMatchError::TrailingSegments{join(segments, 0)}});
  for (Kind kind : {Practice, Scores, Settings, Help}) {
    if (segments[0] != kRoutes[kind].segment) {
      error.attempts.push_back({kind, RouteMatchError::StaticSegmentMismatch{segments[0]}});
    } else if (segments.size() == 1) {
      return Route{kind};
    } else {
      error.attempts.push_back({kind, RouteMatchError::TrailingSegments{join(segments, 1)}});
    }
  }
  return std::unexpected(std::move(error));
}

std::string Route::path() const { return kRoutes[kind].path; }

}  // namespace praxboard
