/*
 * Reads JSON in two stages: the text becomes a flat list of events, then a Cursor walks that list
 * and fills the caller's values. read_text parses the whole text before the caller's reader runs,
 * and a syntax error is stored as the last event, so it surfaces when the cursor arrives there; a
 * type mismatch earlier in the text is reported first. Each event records the offset where it
 * ended, and positioned turns such offsets into the line and column of a message. Readers advance
 * next_ past what they consume, and the next reader continues from there.
 */
#include "sorvik/json_record.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "base/check.h"

namespace sorvik::json {
namespace {

enum class EventKind : std::uint8_t {
  Null,
  Bool,
  Unsigned,
  Signed,
  Float,
  String,
  Key,
  BeginObject,
  EndObject,
  BeginArray,
  EndArray,
  End,    // the text ended after the value
  Error,  // `text` holds the message
};

struct Event {
  EventKind kind;
  std::size_t end;   // bytes of the text read up to and including the event's last character
  std::string text;  // string, key, error message, or the literal of a floating-point number
  // Of the four value fields, the one matching `kind` is set; the others keep their defaults.
  bool boolean = false;
  std::uint64_t unsigned_value = 0;
  std::int64_t signed_value = 0;
  double float_value = 0;
};

}  // namespace

// `text` is a view, so the caller's buffer must outlive the document.
struct Document {
  std::string_view text;
  std::vector<Event> events;  // always ends with End or Error
};

namespace {

// Where the parser has read to: the iterator handed to nlohmann-json counts the characters it
// yields and notes when the parser looked beyond the last one.
struct ReadState {
  // One past the highest character dereferenced so far, which makes it an end offset as used in
  // Event.
  std::size_t consumed = 0;
  bool hit_end = false;
};

// The state sits behind a pointer so that copies of the iterator update the same counts.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* p, const char* base, ReadState* state)
      : p_(p), base_(base), state_(state) {}
  reference operator*() const {
    state_->consumed = static_cast<std::size_t>(p_ - base_) + 1;
    return *p_;
  }
  CountingIterator& operator++() {
    ++p_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator old = *this;
    ++p_;
    return old;
  }
  friend bool operator==(const CountingIterator& a, const CountingIterator& b) {
    const bool equal = a.p_ == b.p_;
    // The comparison has a side effect on purpose: the parser compares with the end before it
    // reads, so equality means that it looked for a character past the last one. number_end
    // depends on this.
    if (equal) a.state_->hit_end = true;
    return equal;
  }

 private:
  const char* p_;
  const char* base_;
  ReadState* state_;
};

bool is_json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// nlohmann-json's exception text without its id and its own position.
std::string syntax_message(const nlohmann::json::exception& ex) {
  std::string_view what = ex.what();
  if (auto close = what.find("] "); what.starts_with("[json.exception.") && close != what.npos) {
    what.remove_prefix(close + 2);
  }
  // Cuts up to the first ": ", which drops the library's own position and keeps later colons.
  // Messages that start otherwise, such as a number overflow, stay whole.
  if (what.starts_with("parse error")) {
    if (auto colon = what.find(": "); colon != what.npos) what.remove_prefix(colon + 2);
  }
  return std::string(what);
}

// Receives the parser's SAX callbacks and appends one event for each. Returning false stops the
// parse, so a callback that does this must first push an Error event, or the check in parse_events
// fails. complete_ turns true once the outermost value has ended, which lets parse_error tell
// trailing text from a broken value.
class EventRecorder {
 public:
  using json = nlohmann::json;

  EventRecorder(Document& doc, const ReadState& state) : doc_(doc), state_(state) {}

  bool null() { return scalar({EventKind::Null, state_.consumed, {}}); }
  bool boolean(bool value) {
    Event e{EventKind::Bool, state_.consumed, {}};
    e.boolean = value;
    return scalar(std::move(e));
  }
  // nlohmann-json sends negative integers here and the others to number_unsigned, which is why
  // "-0" arrives as a signed zero.
  bool number_integer(json::number_integer_t value) {
    Event e{EventKind::Signed, number_end(), {}};
    e.signed_value = value;
    return scalar(std::move(e));
  }
  bool number_unsigned(json::number_unsigned_t value) {
    Event e{EventKind::Unsigned, number_end(), {}};
    e.unsigned_value = value;
    return scalar(std::move(e));
  }
  bool number_float(json::number_float_t value, const json::string_t& literal) {
    // The literal is kept because an integer beyond 64 bits also comes this way, and its digits
    // would be lost in the double.
    Event e{EventKind::Float, number_end(), literal};
    e.float_value = value;
    return scalar(std::move(e));
  }
  bool string(json::string_t& value) {
    return scalar({EventKind::String, state_.consumed, std::move(value)});
  }
  bool binary(json::binary_t&) { return false; }  // never produced by the text parser
  bool key(json::string_t& name) {
    doc_.events.push_back({EventKind::Key, state_.consumed, std::move(name)});
    return true;
  }
  bool start_object(std::size_t) { return open(EventKind::BeginObject); }
  bool end_object() { return close(EventKind::EndObject); }
  bool start_array(std::size_t) { return open(EventKind::BeginArray); }
  bool end_array() { return close(EventKind::EndArray); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& ex) {
    if (complete_) {
      // Only whitespace may follow the value: point at the first other character.
      std::size_t at = doc_.events.back().end;
      while (at < doc_.text.size() && is_json_space(doc_.text[at])) ++at;
      // For "1 x" the value ends at 1, the loop stops at index 2 and the error's end is 3, so the
      // column is that of the x. The min keeps the end within the text.
      doc_.events.push_back(
          {EventKind::Error, std::min(at + 1, doc_.text.size()), "trailing characters"});
    } else {
      doc_.events.push_back({EventKind::Error, state_.consumed, syntax_message(ex)});
    }
    return false;
  }

 private:
  // A number is known only once the parser has read the character after it, if any.
  std::size_t number_end() const { return state_.hit_end ? state_.consumed : state_.consumed - 1; }
  bool scalar(Event e) {
    doc_.events.push_back(std::move(e));
    if (depth_ == 0) complete_ = true;
    return true;
  }
  bool open(EventKind kind) {
    // Nesting of exactly kMaxDepth is accepted; one container more ends the parse. The Error event
    // is pushed here because a callback that returns false gets no parse_error call.
    if (++depth_ > kMaxDepth) {
      doc_.events.push_back({EventKind::Error, state_.consumed, "recursion limit exceeded"});
      return false;
    }
    doc_.events.push_back({kind, state_.consumed, {}});
    return true;
  }
  bool close(EventKind kind) {
    doc_.events.push_back({kind, state_.consumed, {}});
    if (--depth_ == 0) complete_ = true;
    return true;
  }

  Document& doc_;
  const ReadState& state_;
  int depth_ = 0;
  bool complete_ = false;
};

Document parse_events(std::string_view text) {
  Document doc{text, {}};
  // nlohmann-json skips a leading UTF-8 byte-order mark; here the value must be the first thing
  // after optional whitespace, so the mark is an error at its first byte.
  if (text.starts_with("\xEF\xBB\xBF")) {
    doc.events.push_back({EventKind::Error, 1, "byte-order mark before the value"});
    return doc;
  }
  ReadState state;
  EventRecorder recorder(doc, state);
  CountingIterator first(text.data(), text.data(), &state);
  CountingIterator last(text.data() + text.size(), text.data(), &state);
  // The two flags make text after the value an error and reject comments.
  const bool ok = nlohmann::json::sax_parse(first, last, &recorder,
                                            nlohmann::json::input_format_t::json, true, false);
  if (ok) doc.events.push_back({EventKind::End, text.size(), {}});
  // The readers index events without a bounds check and rely on this last event to stop them.
  PRAX_CHECK(!doc.events.empty() && (doc.events.back().kind == EventKind::End ||
                                     doc.events.back().kind == EventKind::Error),
             "the parser stopped without saying why");
  return doc;
}

Error positioned(const Document& doc, std::size_t end, std::string_view message) {
  const std::string_view read = doc.text.substr(0, std::min(end, doc.text.size()));
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(read.begin(), read.end(), '\n'));
  const std::size_t last_break = read.rfind('\n');
  const std::size_t column = last_break == read.npos ? read.size() : read.size() - last_break - 1;
  return Error(std::string(message) + " at line " + std::to_string(line) + " column " +
               std::to_string(column));
}

// The error an Error event stands for.
Error pending(const Document& doc, const Event& e) { return positioned(doc, e.end, e.text); }

std::string debug_quoted(std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char ch : s) {
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(ch) < 0x20) {
          out += "\\u{";
          out += kHex[(ch >> 4) & 0xf];
          out += kHex[ch & 0xf];
          out += '}';
        } else {
          out += ch;
        }
    }
  }
  return out + '"';
}

// A number too large for 64 bits arrives as floating point; its literal tells.
bool is_integer_literal(std::string_view literal) {
  return literal.find_first_of(".eE") == literal.npos;
}

std::string shortest(double value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  std::string out(buf, end);
  // to_chars writes 1.0 as "1", so ".0" is added to keep it apart from an integer. The "n" in the
  // search leaves "inf" and "nan" alone.
  if (out.find_first_of(".eEn") == out.npos) out += ".0";
  return out;
}

// Names the value an event starts, for use in messages. Callers must not pass a key, a closing
// event, End or Error, which end in PRAX_FAIL; invalid_type therefore handles Error before it
// calls this.
std::string describe(const Event& e) {
  switch (e.kind) {
    case EventKind::Null:
      return "null";
    case EventKind::Bool:
      return e.boolean ? "boolean `true`" : "boolean `false`";
    case EventKind::Unsigned:
      return "integer `" + std::to_string(e.unsigned_value) + "`";
    case EventKind::Signed:  // a signed zero was written "-0"
      return "integer `" + (e.signed_value == 0 ? "-0" : std::to_string(e.signed_value)) + "`";
    case EventKind::Float:
      if (is_integer_literal(e.text)) return "integer `" + e.text + "`";
      return "floating point `" + shortest(e.float_value) + "`";
    case EventKind::String:
      return "string " + debug_quoted(e.text);
    case EventKind::BeginObject:
      return "map";
    case EventKind::BeginArray:
      return "sequence";
    default:
      PRAX_FAIL("not the start of a value");
  }
}

// Two variants give "`a` or `b`", three give "one of `a`, `b`, `c`", and a single one is just its
// quoted name.
std::string one_of(std::span<const Variant> variants) {
  std::string out;
  if (variants.size() > 2) out = "one of ";
  for (std::size_t i = 0; i < variants.size(); ++i) {
    if (i > 0) out += variants.size() == 2 ? " or " : ", ";
    out += "`" + std::string(variants[i].name) + "`";
  }
  return out;
}

std::string counted(const RecordShape& shape) {
  const std::size_t n = shape.fields.size();
  return std::string(shape.name) + " with " + std::to_string(n) +
         (n == 1 ? " element" : " elements");
}

}  // namespace

Error Cursor::error(std::string_view message) const {
  const std::size_t end = next_ == 0 ? 0 : doc_->events[next_ - 1].end;
  return positioned(*doc_, end, message);
}

// Unlike error(), this points at the event still to be consumed. A pending syntax error wins over
// the mismatch, since there is no value to describe.
Error Cursor::invalid_type(std::string_view expected) const {
  const Event& e = doc_->events[next_];
  if (e.kind == EventKind::Error) return pending(*doc_, e);
  return positioned(*doc_, e.end,
                    "invalid type: " + describe(e) + ", expected " + std::string(expected));
}

// Leaves the cursor in place when the next event is something else, an Error included, so another
// reader can handle it.
bool Cursor::take_null() {
  if (doc_->events[next_].kind != EventKind::Null) return false;
  ++next_;
  return true;
}

Result<std::string> Cursor::read_string(std::string_view expected) {
  const Event& e = doc_->events[next_];
  if (e.kind != EventKind::String) return fail(invalid_type(expected));
  ++next_;
  return e.text;
}

Result<bool> Cursor::read_bool(std::string_view expected) {
  const Event& e = doc_->events[next_];
  if (e.kind != EventKind::Bool) return fail(invalid_type(expected));
  ++next_;
  return e.boolean;
}

// Integers that don't fit are an "invalid value", other kinds an "invalid type". With max
// 4294967295, both 4294967296 and -3 are invalid values, while 1.5 is an invalid type. Integers
// beyond 64 bits are recognised by their literal. On failure the cursor does not move.
Result<std::uint64_t> Cursor::read_unsigned(std::uint64_t max, std::string_view expected) {
  const Event& e = doc_->events[next_];
  if (e.kind == EventKind::Signed && e.signed_value == 0) {
    // Only "-0" arrives as a signed zero: it is the integer 0.
    ++next_;
    return 0;
  }
  const bool too_large = (e.kind == EventKind::Unsigned && e.unsigned_value > max) ||
                         (e.kind == EventKind::Float && is_integer_literal(e.text));
  if (e.kind == EventKind::Signed || too_large) {
    return fail(positioned(
        *doc_, e.end, "invalid value: " + describe(e) + ", expected " + std::string(expected)));
  }
  if (e.kind != EventKind::Unsigned) return fail(invalid_type(expected));
  ++next_;
  return e.unsigned_value;
}

// The cursor must be at the start of a value. A scalar leaves depth at 0 and ends the loop after
// one event; "[1,2]" raises it to 1 and ends after the fourth event, when the closing bracket
// brings it back to 0. Keys inside objects don't change the depth.
Result<void> Cursor::skip_value() {
  int depth = 0;
  do {
    const Event& e = doc_->events[next_];
    switch (e.kind) {
      case EventKind::Error:
        return fail(pending(*doc_, e));
      case EventKind::End:
        PRAX_FAIL("no value here");
      case EventKind::BeginObject:
      case EventKind::BeginArray:
        ++depth;
        break;
      case EventKind::EndObject:
      case EventKind::EndArray:
        --depth;
        break;
      default:
        break;
    }
    ++next_;
  } while (depth > 0);
  return {};
}

Result<void> Cursor::read_array(std::string_view expected,
                                const std::function<Result<void>(Cursor&)>& element) {
  if (doc_->events[next_].kind != EventKind::BeginArray) return fail(invalid_type(expected));
  ++next_;
  while (true) {
    const Event& e = doc_->events[next_];
    if (e.kind == EventKind::EndArray) break;
    if (e.kind == EventKind::Error) return fail(pending(*doc_, e));
    // `element` must consume one whole value per call, as the loop relies on it to reach EndArray.
    if (auto r = element(*this); !r) return r;
  }
  ++next_;
  return {};
}

// Accepts a record as an object with named fields or as an array with the fields in shape order.
// `field` is called with the field's index and must consume its value; for an absent optional
// field it is not called, so the caller's default stays.
Result<void> Cursor::read_record(const RecordShape& shape, const FieldReader& field) {
  const auto& events = doc_->events;
  const std::size_t n = shape.fields.size();
  if (events[next_].kind == EventKind::BeginObject) {
    ++next_;
    std::vector<bool> seen(n, false);
    while (true) {
      const Event& e = events[next_];
      if (e.kind == EventKind::Error) return fail(pending(*doc_, e));
      if (e.kind == EventKind::EndObject) break;
      PRAX_CHECK(e.kind == EventKind::Key, "a field reader left its value unread");
      ++next_;
      std::size_t i = 0;
      while (i < n && shape.fields[i].name != e.text) ++i;
      if (i == n) {
        // Unknown fields are ignored, but their values must still be skipped to reach the next
        // key.
        if (auto r = skip_value(); !r) return r;
        continue;
      }
      // The key is already consumed, so the error points at the second occurrence.
      if (seen[i]) return fail(error("duplicate field `" + e.text + "`"));
      seen[i] = true;
      if (auto r = field(i, *this); !r) return r;
    }
    ++next_;
    // Runs after the closing brace is consumed, so the error points there and names the first
    // missing field in shape order.
    for (std::size_t i = 0; i < n; ++i) {
      if (!seen[i] && shape.fields[i].required) {
        return fail(error("missing field `" + std::string(shape.fields[i].name) + "`"));
      }
    }
    return {};
  }
  if (events[next_].kind != EventKind::BeginArray) return fail(invalid_type(shape.name));
  ++next_;
  std::size_t given = 0;
  for (; given < n; ++given) {
    const Event& e = events[next_];
    if (e.kind == EventKind::Error) return fail(pending(*doc_, e));
    if (e.kind == EventKind::EndArray) break;
    if (auto r = field(given, *this); !r) return r;
  }
  // Fewer than n values means the loop above stopped at EndArray. With n read, the array may hold
  // more, and these are skipped and counted for the message.
  if (given == n) {
    // Count what is left over; it is an error all the same.
    while (events[next_].kind != EventKind::EndArray) {
      const Event& e = events[next_];
      if (e.kind == EventKind::Error) return fail(pending(*doc_, e));
      if (auto r = skip_value(); !r) return r;
      ++given;
    }
  }
  ++next_;
  // Looks at the fields the array didn't reach. With three fields of which the last is optional,
  // two values pass, while one value fails with "invalid length 1". The min keeps the start
  // iterator in range when too many were given.
  const bool short_of_required =
      std::any_of(shape.fields.begin() + static_cast<std::ptrdiff_t>(std::min(given, n)),
                  shape.fields.end(), [](const Field& f) { return f.required; });
  if (given > n || short_of_required) {
    return fail(error("invalid length " + std::to_string(given) + ", expected " + counted(shape)));
  }
  return {};
}

// Accepts a bare string for a variant without fields, or an object whose single key names the
// variant. In the object form `content` reads the value of a variant with fields, and a variant
// without fields must have null there. Returns the index into `variants`.
Result<std::size_t> Cursor::read_variant(std::span<const Variant> variants,
                                         const VariantReader& content) {
  const auto& events = doc_->events;
  auto find = [&](const std::string& name) -> Result<std::size_t> {
    for (std::size_t i = 0; i < variants.size(); ++i) {
      if (variants[i].name == name) return i;
    }
    return fail(error("unknown variant `" + name + "`, expected " + one_of(variants)));
  };
  const Event& first = events[next_];
  if (first.kind == EventKind::String) {
    ++next_;
    auto index = find(first.text);
    if (!index) return index;
    if (variants[*index].has_fields) {
      return fail(error("invalid type: unit variant, expected struct variant"));
    }
    return index;
  }
  if (first.kind != EventKind::BeginObject) return fail(invalid_type("variant identifier"));
  ++next_;
  const Event& key = events[next_];
  if (key.kind == EventKind::Error) return fail(pending(*doc_, key));
  if (key.kind == EventKind::EndObject) {
    // Stepping past the brace first makes error() point at it.
    ++next_;
    return fail(error("invalid value: empty map, expected map with a single key"));
  }
  ++next_;
  auto index = find(key.text);
  if (!index) return index;
  if (variants[*index].has_fields) {
    if (auto r = content(*index, *this); !r) return fail(std::move(r.error()));
  } else if (!take_null()) {
    return fail(invalid_type("null"));
  }
  const Event& last = events[next_];
  if (last.kind == EventKind::Error) return fail(pending(*doc_, last));
  // Consumed before the check, so that a second key is where the error points.
  ++next_;
  if (last.kind != EventKind::EndObject) {
    return fail(error("invalid value: map with more than one key, expected map with a single key"));
  }
  return index;
}

// The cursor refers to the local document, so `read` must not keep it after returning.
Result<void> read_text(std::string_view text, const std::function<Result<void>(Cursor&)>& read) {
  const Document doc = parse_events(text);
  Cursor cursor(doc);
  if (auto r = read(cursor); !r) return r;
  const Event& e = doc.events[cursor.next_];
  // Text after a valid value is reported here, once `read` has succeeded; a failure inside `read`
  // takes precedence.
  if (e.kind == EventKind::Error) return fail(pending(doc, e));
  PRAX_CHECK(e.kind == EventKind::End, "a reader consumed less than one value");
  return {};
}

// The read_value overloads assign `out` after a successful read, so a failure leaves its old
// value.
Result<void> read_value(Cursor& c, std::string& out) {
  auto s = c.read_string();
  if (!s) return fail(std::move(s.error()));
  out = std::move(*s);
  return {};
}

Result<void> read_value(Cursor& c, bool& out) {
  auto b = c.read_bool();
  if (!b) return fail(std::move(b.error()));
  out = *b;
  return {};
}

Result<void> read_value(Cursor& c, std::uint64_t& out) {
  auto n = c.read_unsigned(UINT64_MAX, "u64");
  if (!n) return fail(std::move(n.error()));
  out = *n;
  return {};
}

Result<void> read_value(Cursor& c, std::uint32_t& out) {
  auto n = c.read_unsigned(UINT32_MAX, "u32");
  if (!n) return fail(std::move(n.error()));
  // The cast loses nothing, because read_unsigned has already rejected values above UINT32_MAX.
  out = static_cast<std::uint32_t>(*n);
  return {};
}

Result<void> read_value(Cursor& c, UnitId& out) {
  auto s = c.read_string();
  if (!s) return fail(std::move(s.error()));
  out = UnitId(*s);
  return {};
}

}  // namespace sorvik::json
