/*
 * Derives display names and a sort order from unit ids. Both start from id_parts, which splits an
 * id into views; names pick parts by position, while ordering compares third parts, or whole texts
 * for short ids, as bytes. Course names also pass through title_case, which decodes UTF-8, cuts
 * words and capitalises them with ICU.
 */
#include "utils.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstring>

namespace praxboard {

// The views point into the text behind id, which must outlive them. There is always at least one
// part: "" gives one empty part, and "a::::b" gives "a", "" and "b".
std::vector<std::string_view> id_parts(std::string_view id) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t sep = id.find("::", start);
    if (sep == std::string_view::npos) {
      parts.push_back(id.substr(start));
      return parts;
    }
    parts.push_back(id.substr(start, sep - start));
    start = sep + 2;
  }
}

namespace {

std::string utf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

// One word: first character upper-cased (full mapping), the rest lower-cased; a capital sigma at
// the end of the word becomes the final small sigma.
std::string capitalise(const std::vector<UChar32>& word) {
  // The word must not be empty, since its front is read. The root locale keeps the result
  // independent of the user's language settings.
  icu::UnicodeString first, rest;
  first.append(word.front());
  for (std::size_t i = 1; i < word.size(); ++i) rest.append(word[i]);
  // One character can grow into several: a leading "ß" becomes "SS".
  std::string out = utf8(first.toUpper(icu::Locale::getRoot()));
  if (word.size() > 1) {
    icu::UnicodeString lowered = rest;
    lowered.toLower(icu::Locale::getRoot());
    if (word.back() == 0x03A3) {
      // Lower-casing the rest on its own loses the word context of a final capital sigma.
      lowered.setCharAt(lowered.length() - 1, 0x03C2);
    }
    out += utf8(lowered);
  }
  return out;
}

}  // namespace

std::string title_case(std::string_view text) {
  // Decode into code points.
  std::vector<UChar32> chars;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::int32_t length = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    // Malformed bytes become U+FFFD, which is not alphanumeric and therefore separates words.
    chars.push_back(c < 0 ? 0xFFFD : c);
  }

  std::vector<std::vector<UChar32>> words;
  std::size_t i = 0;
  while (i < chars.size()) {
    // A run of letters and digits.
    if (!u_isalnum(chars[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < chars.size() && u_isalnum(chars[end])) ++end;
    // Cut the run into words at case changes.
    std::vector<UChar32> word;
    // Holds the case of the latest cased letter. Digits set neither case, so "abc1D" is still cut
    // before the D and gives "Abc1 D".
    enum class Case { None, Lower, Upper } last = Case::None;
    // In "parseXMLFile" the X follows a lower-case letter and starts a word; the F follows a
    // capital but precedes "i", so it starts one too. The result is "Parse Xml File".
    for (std::size_t k = i; k < end; ++k) {
      UChar32 c = chars[k];
      const bool upper = u_isupper(c);
      const bool lower = u_islower(c);
      if (!word.empty()) {
        // lower -> Upper starts a word.
        bool cut = upper && last == Case::Lower;
        // The last capital of a capital group starts a word when a lower-case letter follows.
        if (!cut && upper && last == Case::Upper && k + 1 < end && u_islower(chars[k + 1])) {
          cut = true;
        }
        if (cut) {
          words.push_back(std::move(word));
          // A moved-from vector has no guaranteed content, so it is emptied before the next word
          // is collected.
          word.clear();
        }
      }
      word.push_back(c);
      if (upper) last = Case::Upper;
      if (lower) last = Case::Lower;
    }
    if (!word.empty()) words.push_back(std::move(word));
    i = end;
  }

  std::string out;
  for (std::size_t w = 0; w < words.size(); ++w) {
    if (w) out += ' ';
    out += capitalise(words[w]);
  }
  return out;
}

std::string course_display_name(sorvik::UnitId id) {
  auto parts = id_parts(id.text());
  if (parts.size() < 3) return id.str();
  // The third part is kept as written and later parts are dropped: "a::two_sum::x_y::z" gives "Two
  // Sum - x_y".
  return title_case(parts[1]) + " - " + std::string(parts[2]);
}

std::string exercise_display_name(sorvik::UnitId id) {
  auto parts = id_parts(id.text());
  if (parts.size() < 5 || parts[1] != "leetcode") return id.str();
  return "LeetCode - " + std::string(parts[2]) + " - " + std::string(parts[3]) + " - " +
         std::string(parts[4]);
}

namespace {
std::strong_ordering compare_bytes(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  // memcmp is skipped for a length of zero, because an empty view may hold a null pointer.
  int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
  if (c != 0) return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
  // When the common length is equal the shorter text comes first, as "graph" before "graphs".
  return a.size() <=> b.size();
}

std::string_view order_key(sorvik::UnitId id) {
  auto parts = id_parts(id.text());
  return parts.size() >= 3 ? parts[2] : id.text();
}
}  // namespace

// Mixed lengths can form a cycle: "a::x::z" is before "aa" and "aa" before "b::x::a" by whole
// text, yet "b::x::a" is before "a::x::z" by third part. Do not pass this to a sort.
std::strong_ordering compare_course_ids(sorvik::UnitId a, sorvik::UnitId b) {
  auto pa = id_parts(a.text());
  auto pb = id_parts(b.text());
  if (pa.size() >= 3 && pb.size() >= 3) return compare_bytes(pa[2], pb[2]);
  return compare_bytes(a.text(), b.text());
}

void sort_course_ids(std::vector<sorvik::UnitId>& ids) {
  std::stable_sort(ids.begin(), ids.end(), [](sorvik::UnitId a, sorvik::UnitId b) {
    // The keys here are "z", "aa" and "a" for "a::x::z", "aa" and "b::x::a", which gives one
    // consistent order. Ids with equal keys keep their incoming order.
    return compare_bytes(order_key(a), order_key(b)) < 0;
  });
}

}  // namespace praxboard
