// AppContext: the application's shared state, a bundle of signals that the root component
// creates once and provides to every component.
//
//   AppContext ctx = AppContext::create();
//   if (auto opened = ctx.open_library(folder); !opened) throw_error(...);
//   ctx.set_filter(false, false, {"graph"}, {"easy"});   // new batch under the filter
//
// Copies are cheap and share the same signals. Every operation runs on the UI thread and holds
// a signal guard only around one step; within it the engine's read lock is taken and released
// (signal first, engine lock second).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "settings_file.h"
#include "shell/signal.h"
#include "sorvik-common/context.h"
#include "sorvik/error.h"
#include "sorvik/unit_id.h"

namespace praxboard {

struct AppContext {
  // The open library; the empty LibraryContext before one is opened.
  shell::Signal<sorvik::LibraryContext> library;
  // The settings of the open library; the defaults before one is opened.
  shell::Signal<Settings> settings;
  // The filter dialog's selections in force.
  shell::Signal<bool> include_extra;
  shell::Signal<bool> include_premium;
  shell::Signal<std::vector<std::string>> selected_topics;        // "leetcode_topic" values
  shell::Signal<std::vector<std::string>> selected_difficulties;  // "leetcode_difficulty" values
  // Every course of the open library, in course order.
  shell::Signal<std::vector<sorvik::UnitId>> course_ids;
  // The entries of course_ids that contain "::leetcode::", in the same order.
  shell::Signal<std::vector<sorvik::UnitId>> leetcode_course_ids;

  // A context with fresh signals holding the initial values.
  static AppContext create();

  // Opens the built-in library on `folder`, then loads its settings, applies the stored filter
  // and lists its courses. The first failing step ends the call; earlier steps stay done.
  sorvik::Result<void> open_library(const std::filesystem::path& folder) const;
  // Stores the selections (kept even when applying them fails), then applies them.
  sorvik::Result<void> set_filter(bool include_extra, bool include_premium,
                                  std::vector<std::string> topics,
                                  std::vector<std::string> difficulties) const;
  // Hands the filter of the stored selections to the library, which fetches a new batch.
  sorvik::Result<void> apply_filter() const;
  // The display name of a course, lesson or exercise; the id text when no engine knows it.
  std::string unit_display_name(sorvik::UnitId id) const;

  friend bool operator==(const AppContext&, const AppContext&) = default;
};

}  // namespace praxboard
