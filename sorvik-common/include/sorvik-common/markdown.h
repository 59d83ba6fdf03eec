// markdown_to_html: the Markdown converter for every text the practice kit shows.
//
// CommonMark with tables, footnotes, strikethrough, task lists, smart punctuation, heading
// attributes, metadata blocks (skipped), math, alerts, definition lists, superscript, subscript
// and wiki links. Raw HTML passes through: the texts come from the built-in course library.
//
//   std::string html = sorvik::markdown_to_html("Find $x$ such that ~~a~~ ^2^");
#pragma once

#include <string>
#include <string_view>

namespace sorvik {

// Never fails; the empty text gives the empty text.
std::string markdown_to_html(std::string_view markdown);

}  // namespace sorvik
