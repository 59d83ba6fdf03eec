// The problem topics a course may carry as its "leetcode_topic": the filter dialog's topics.
#pragma once

#include <algorithm>
#include <string_view>

#include "praxboard/filter_values.h"

namespace course_compiler {

inline bool is_topic(std::string_view text) {
  return std::find(praxboard::TOPICS.begin(), praxboard::TOPICS.end(), text) !=
         praxboard::TOPICS.end();
}

}  // namespace course_compiler
