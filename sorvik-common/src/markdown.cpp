// Markdown to HTML on cmark-gfm, through its public API only: the core parser with footnotes and
// the table extension, two inline extensions of ours (math; strikethrough/subscript/superscript),
// AST passes (wiki links, alerts, task-list items, heading attributes, definition lists) and an
// HTML writer of our own, whose forms are the ones the kit's style sheets target.
#include "sorvik-common/markdown.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace sorvik {

namespace {

// Works byte by byte. The four characters it replaces are ASCII, so UTF-8 sequences pass through
// whole. Text that is already escaped is escaped again ("&amp;" becomes "&amp;amp;"), so call it
// once per piece of raw text. A single quote is left alone, which is why the attributes built with
// it are written in double quotes.
void escape_html(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

// Writes a link or image address as the standard HTML writer does: every byte outside the
// URL-safe set (ASCII letters and digits and !#$%()*+,-./:;=?@_~) is percent-encoded, so "%XX"
// escapes already written stay as they are; "&" and "'" become entities.
void escape_href(std::string& out, std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  static constexpr std::string_view kSafe = "!#$%()*+,-./:;=?@_~";
  // The bytes are read as unsigned because c >> 4 indexes kHex: a signed byte above 0x7F would
  // give a negative index. A two-byte letter C3 A9 becomes "%C3%A9", a space "%20", and a double
  // quote "%22", so it cannot end the attribute it stands in.
  for (unsigned char c : url) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (alnum || kSafe.find(static_cast<char>(c)) != std::string_view::npos) {
      out += static_cast<char>(c);
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '\'') {
      out += "&#x27;";
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

// The view borrows the node's own storage and dies when that node is freed or given a new literal.
// Code that edits the node while still needing the text takes a std::string copy first. A node
// without a literal gives an empty view.
std::string_view literal_of(cmark_node* node) {
  const char* s = cmark_node_get_literal(node);
  return s ? std::string_view(s) : std::string_view();
}

// The text an inline extension is matching, read by position: the byte at `pos`, or 0 past either
// end (the parser has replaced NUL bytes by U+FFFD, so 0 means the end). The parser's offset is
// left where it was.
class InlineText {
 public:
  // Captures the parser's position at construction, so build it before the matcher moves the
  // parser. Later calls to offset() keep returning that first position.
  explicit InlineText(cmark_inline_parser* parser)
      : parser_(parser), offset_(cmark_inline_parser_get_offset(parser)) {}

  int offset() const { return offset_; }
  // Const towards its own fields, though it moves the parser for the length of the peek and then
  // puts it back. That restoration is what lets a matcher look far ahead and still decline with
  // nothing consumed. The negative check covers looking behind a character at position 0.
  unsigned char at(int pos) const {
    if (pos < 0) return 0;
    cmark_inline_parser_set_offset(parser_, pos);
    const unsigned char c = cmark_inline_parser_peek_char(parser_);
    cmark_inline_parser_set_offset(parser_, offset_);
    return c;
  }

 private:
  cmark_inline_parser* parser_;
  int offset_;
};

// ---- math: $inline$ and $$display$$ -----------------------------------------------------------

cmark_node* match_math(cmark_syntax_extension*, cmark_parser* parser, cmark_node*,
                       unsigned char character, cmark_inline_parser* inline_parser) {
  // A parser may offer an inline extension characters that another extension registered, so each
  // matcher checks for its own first.
  if (character != '$') return nullptr;
  const InlineText text(inline_parser);
  const int start = text.offset();
  const bool display = text.at(start + 1) == '$';
  const int open = display ? 2 : 1;
  const int content_start = start + open;
  int close = -1;
  for (int i = content_start; text.at(i) != 0; ++i) {
    const unsigned char c = text.at(i);
    // A backslash protects the character after it from closing the formula. Both stay in the
    // content, since the copy below takes the raw bytes: "$a\$b$" has the content "a\$b".
    if (c == '\\' && text.at(i + 1) != 0) {
      ++i;
      continue;
    }
    // Inline math ends at the first unescaped dollar sign. Display math needs two in a row, so a
    // lone one inside is content: "$$a$b$$" yields "a$b".
    if (c == '$' && (!display || text.at(i + 1) == '$')) {
      close = i;
      break;
    }
  }
  // Covers a missing closer and empty content. For "$$$$" content_start is 2 and the closer is
  // also found at 2, so it is declined. This also guarantees that front() and back() below have a
  // character to read.
  if (close < 0 || close == content_start) return nullptr;
  std::string content;
  for (int i = content_start; i < close; ++i) content += static_cast<char>(text.at(i));
  if (!display) {
    // Inline math neither starts nor ends with white space, and a closing '$' followed by a
    // digit is not a closer (prices like $5 and $6 stay text).
    auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    if (is_space(content.front()) || is_space(content.back())) return nullptr;
    // In "$5-$6" the second dollar sign would close the content "5-", but the digit 6 follows it,
    // so the match is declined and the prices remain text.
    if (text.at(close + 1) >= '0' && text.at(close + 1) <= '9') return nullptr;
  }
  std::string html =
      display ? "<span class=\"math math-display\">" : "<span class=\"math math-inline\">";
  // The writer sends HTML_INLINE literals out unchanged, so the formula has to be escaped here:
  // "$a<b$" becomes a span holding "a&lt;b".
  escape_html(html, content);
  html += "</span>";
  // The parser made by cmark_parser_new uses the default allocator too. The node joins that
  // parser's tree and is freed with it, so both must come from the same allocator.
  cmark_node* node =
      cmark_node_new_with_mem(CMARK_NODE_HTML_INLINE, cmark_get_default_mem_allocator());
  cmark_node_set_literal(node, html.c_str());
  (void)parser;
  // Moves past the closer, which is as long as the opener. For "$x$" close is 2 and the new offset
  // 3; for "$$x$$" close is 3 and the new offset 5.
  cmark_inline_parser_set_offset(inline_parser, close + open);
  return node;
}

// ---- ~~strikethrough~~, ~subscript~ and ^superscript^ -------------------------------------------

// Whether the text from `at` up to the next ']' is a non-empty label without line breaks,
// brackets, escapes, code spans or tags.
bool plain_footnote_label(const InlineText& text, int at) {
  // Reaching the end of the text without a ']' means there is no label. A ']' right at the start
  // position, as in "[^]", is an empty label and is refused by the i > at test.
  for (int i = at; text.at(i) != 0; ++i) {
    switch (text.at(i)) {
      case ']':
        return i > at;
      case '\n':
      case '\r':
      case '[':
      case '\\':
      case '`':
      case '<':
        return false;
      default:
        break;
    }
  }
  return false;
}

// Handles single characters and runs alike: it turns the run into a text node and, if the run can
// take part in a pair, registers it as a delimiter. The pairing itself is done later by the core
// parser, which then calls insert_scripts with the opener and closer it found.
cmark_node* match_scripts(cmark_syntax_extension*, cmark_parser*, cmark_node*,
                          unsigned char character, cmark_inline_parser* inline_parser) {
  if (character != '~' && character != '^') return nullptr;
  if (character == '^') {
    // "[^label]" is a footnote reference: leave the caret to the core parser. The core measures
    // a reference's label by columns from its bracket, which drops or cuts the text (even inside
    // a UTF-8 sequence) when the label spans lines or holds other inline forms; so unless the
    // label is plain text on one line, the caret becomes a node of its own and the brackets
    // stay text.
    const InlineText text(inline_parser);
    const int offset = text.offset();
    if (text.at(offset - 1) == '[') {
      if (plain_footnote_label(text, offset + 1)) return nullptr;
      cmark_node* caret =
          cmark_node_new_with_mem(CMARK_NODE_HTML_INLINE, cmark_get_default_mem_allocator());
      // The writer passes this literal through unescaped, which a caret does not need anyway. The
      // offset then moves by one, so just the caret is consumed and the label after it is parsed
      // as usual.
      cmark_node_set_literal(caret, "^");
      cmark_inline_parser_set_offset(inline_parser, offset + 1);
      return caret;
    }
  }
  int left_flanking = 0, right_flanking = 0, punct_before = 0, punct_after = 0;
  // Besides counting the run and reporting its flanking, this call moves the parser past the run,
  // so no offset is set afterwards on this path.
  int delims = cmark_inline_parser_scan_delimiters(inline_parser, 100, character, &left_flanking,
                                                   &right_flanking, &punct_before, &punct_after);
  std::string run(static_cast<std::size_t>(delims), static_cast<char>(character));
  // The node starts as plain text holding the run as typed. If no partner is ever found, it stays
  // that way and the tildes or caret show up literally.
  cmark_node* node = cmark_node_new_with_mem(CMARK_NODE_TEXT, cmark_get_default_mem_allocator());
  cmark_node_set_literal(node, run.c_str());
  // One tilde is for subscript, two for strikethrough and one caret for superscript. Longer runs
  // such as "~~~" are never registered and so remain text.
  const bool usable = character == '~' ? (delims == 1 || delims == 2) : delims == 1;
  // Left flanking means the run may open a pair, right flanking that it may close one. In "H~2~O"
  // both tildes are both, which is what allows a subscript inside a word. A run with white space
  // on both sides is neither and stays text.
  if ((left_flanking || right_flanking) && usable) {
    cmark_inline_parser_push_delimiter(inline_parser, character, left_flanking, right_flanking,
                                       node);
  }
  return node;
}

// Called by the core parser for a pair of delimiters with the same character. It rewrites the two
// text nodes in place as an opening and a closing tag, and the nodes between them stay siblings
// instead of becoming children. "x^2^" ends up as the text x, "<sup>", the text 2 and "</sup>".
delimiter* insert_scripts(cmark_syntax_extension*, cmark_parser*,
                          cmark_inline_parser* inline_parser, delimiter* opener,
                          delimiter* closer) {
  // Read before the cleanup, because removing a delimiter frees it. The core parser resumes its
  // scan from the returned one.
  delimiter* result = closer->next;
  std::string_view open_text = literal_of(opener->inl_text);
  std::string_view close_text = literal_of(closer->inl_text);
  // The pair has to match in length as well as in character. With "~a~~" nothing is rewritten and
  // both runs stay visible as text, yet the delimiters are still removed below.
  if (open_text == close_text) {
    // The tag is chosen before the literals change, since open_text and close_text point into the
    // nodes that are about to be rewritten.
    const char* tag = open_text == "^" ? "sup" : open_text == "~" ? "sub" : "del";
    std::string open_tag = std::string("<") + tag + ">";
    std::string close_tag = std::string("</") + tag + ">";
    cmark_node_set_type(opener->inl_text, CMARK_NODE_HTML_INLINE);
    cmark_node_set_literal(opener->inl_text, open_tag.c_str());
    cmark_node_set_type(closer->inl_text, CMARK_NODE_HTML_INLINE);
    cmark_node_set_literal(closer->inl_text, close_tag.c_str());
  }
  // Walks back from the closer and drops it along with whatever delimiters lie between, then the
  // opener, so that none of them can pair across the finished element. The previous pointer is
  // saved before each removal for the same reason as result above.
  delimiter* d = closer;
  while (d != nullptr && d != opener) {
    delimiter* previous = d->previous;
    cmark_inline_parser_remove_delimiter(inline_parser, d);
    d = previous;
  }
  cmark_inline_parser_remove_delimiter(inline_parser, opener);
  return result;
}

// Borrowed by each parser they are attached to. They are created or looked up once and kept for
// the life of the process.
struct Extensions {
  cmark_syntax_extension* math;
  cmark_syntax_extension* scripts;
  cmark_syntax_extension* table;
};

const Extensions& extensions() {
  // A function-local static is initialised once, even when several threads arrive together, and
  // later calls share the result. The core extensions must be registered before the table lookup
  // further down, which searches that registry.
  static const Extensions ext = [] {
    cmark_gfm_core_extensions_ensure_registered();
    cmark_mem* mem = cmark_get_default_mem_allocator();
    Extensions e{};
    e.math = cmark_syntax_extension_new("praxboard-math");
    cmark_syntax_extension_set_match_inline_func(e.math, match_math);
    // The list stores the character code itself in the pointer value; nothing is pointed to.
    // Registering it makes the inline parser stop at a dollar sign, which it would otherwise read
    // over as plain text without asking match_math.
    cmark_llist* math_chars = cmark_llist_append(mem, nullptr, reinterpret_cast<void*>('$'));
    cmark_syntax_extension_set_special_inline_chars(e.math, math_chars);

    e.scripts = cmark_syntax_extension_new("praxboard-scripts");
    cmark_syntax_extension_set_match_inline_func(e.scripts, match_scripts);
    cmark_syntax_extension_set_inline_from_delim_func(e.scripts, insert_scripts);
    cmark_llist* script_chars = cmark_llist_append(mem, nullptr, reinterpret_cast<void*>('~'));
    script_chars = cmark_llist_append(mem, script_chars, reinterpret_cast<void*>('^'));
    cmark_syntax_extension_set_special_inline_chars(e.scripts, script_chars);

    e.table = cmark_find_syntax_extension("table");
    return e;
  }();
  return ext;
}

// ---- metadata blocks ----------------------------------------------------------------------------

// A YAML block ("---" … "---" or "...") or a plus block ("+++" … "+++") at the very start is
// metadata: it is dropped from the output.
std::string_view skip_metadata(std::string_view text) {
  // Gives the index of the line's '\n', or the text's size for a last line without one. The checks
  // against text.size() tell these two cases apart before stepping over the newline.
  auto line_end = [&](std::size_t pos) {
    std::size_t e = text.find('\n', pos);
    return e == std::string_view::npos ? text.size() : e;
  };
  // Trailing blanks and the '\r' of a CRLF ending are cut, so "--- \r\n" still counts as a fence.
  // Leading blanks are kept and prevent a match.
  auto line_at = [&](std::size_t pos) {
    std::string_view line = text.substr(pos, line_end(pos) - pos);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
      line.remove_suffix(1);
    }
    return line;
  };
  std::string_view first = line_at(0);
  if (first != "---" && first != "+++") return text;
  const bool yaml = first == "---";
  std::size_t pos = line_end(0);
  if (pos >= text.size()) return text;
  ++pos;
  // A YAML block must not begin with a blank line (that would be a thematic break).
  if (yaml && line_at(pos).empty()) return text;
  while (pos < text.size()) {
    std::string_view line = line_at(pos);
    std::size_t next = line_end(pos);
    // For "---\ntitle: A\n---\nText" pos goes from 4 to 13, where the closing fence is found; its
    // newline is at 16, so the result starts at 17 with "Text". The "..." form closes just a YAML
    // block, and a plus block needs "+++".
    if (line == first || (yaml && line == "...")) {
      // A closing fence on the last line with no newline after it leaves an empty document.
      return next >= text.size() ? std::string_view() : text.substr(next + 1);
    }
    if (next >= text.size()) break;
    pos = next + 1;
  }
  return text;
}

// ---- AST passes ---------------------------------------------------------------------------------

struct Annotations {
  std::unordered_map<cmark_node*, std::string> alert_class;    // block quotes
  // Being in the map marks the item as a task; the value says whether it is ticked. An unticked
  // task is thus a key with false, not a missing key.
  std::unordered_map<cmark_node*, bool> task_checked;          // list items that are tasks
  std::unordered_map<cmark_node*, std::string> heading_attrs;  // headings: rendered attributes
  std::unordered_map<cmark_node*, bool> definition_list;       // paragraphs
};

// Takes a snapshot in document order, so a pass can insert and free nodes without disturbing a
// live iterator. A pass must not free a collected node it has yet to visit.
std::vector<cmark_node*> collect(cmark_node* root, cmark_node_type type) {
  std::vector<cmark_node*> nodes;
  cmark_iter* iter = cmark_iter_new(root);
  cmark_event_type ev;
  while ((ev = cmark_iter_next(iter)) != CMARK_EVENT_DONE) {
    cmark_node* node = cmark_iter_get_node(iter);
    // Container nodes are reported on entering and again on leaving, so without the ENTER test
    // they would be listed twice.
    if (ev == CMARK_EVENT_ENTER && cmark_node_get_type(node) == type) nodes.push_back(node);
  }
  cmark_iter_free(iter);
  return nodes;
}

// Goes through a std::string because the literal must be NUL-terminated, which a view cut out of a
// longer text is not. The new node belongs to the caller until it is linked into a tree.
cmark_node* new_text(std::string_view text) {
  cmark_node* node = cmark_node_new(CMARK_NODE_TEXT);
  std::string s(text);
  cmark_node_set_literal(node, s.c_str());
  return node;
}

// [[target]] and [[target|shown text]] become links.
void wiki_links(cmark_node* root) {
  for (cmark_node* text : collect(root, CMARK_NODE_TEXT)) {
    cmark_node* parent = cmark_node_parent(text);
    // Text directly inside a link is skipped, since a link within a link would produce nested
    // anchors.
    if (parent != nullptr && cmark_node_get_type(parent) == CMARK_NODE_LINK) continue;
    std::string value(literal_of(text));
    std::size_t open = value.find("[[");
    if (open == std::string::npos) continue;
    // The node after which the next piece goes. It starts at the original text node and moves on
    // with each insertion, which keeps the new siblings in reading order.
    cmark_node* anchor = text;
    std::size_t pos = 0;
    bool changed = false;
    while ((open = value.find("[[", pos)) != std::string::npos) {
      std::size_t close = value.find("]]", open + 2);
      if (close == std::string::npos) break;
      std::string inner = value.substr(open + 2, close - open - 2);
      if (inner.empty() || inner.find('[') != std::string::npos) {
        pos = open + 2;
        continue;
      }
      std::string target = inner, shown = inner;
      // The first bar splits the two parts: "home|Start" links to "home" and shows "Start", and a
      // further bar would belong to the shown text. Without a bar the same text serves as both.
      if (auto bar = inner.find('|'); bar != std::string::npos) {
        target = inner.substr(0, bar);
        shown = inner.substr(bar + 1);
      }
      if (open > 0 || changed) {
        cmark_node* before = new_text(std::string_view(value).substr(pos, open - pos));
        cmark_node_insert_after(anchor, before);
        anchor = before;
      }
      cmark_node* link = cmark_node_new(CMARK_NODE_LINK);
      cmark_node_set_url(link, target.c_str());
      cmark_node_append_child(link, new_text(shown));
      cmark_node_insert_after(anchor, link);
      anchor = link;
      pos = close + 2;
      changed = true;
    }
    if (!changed) continue;
    if (pos < value.size())
      cmark_node_insert_after(anchor, new_text(std::string_view(value).substr(pos)));
    // Freed last because the first insertion used it as its anchor. The loop reads value, a copy,
    // so it does not depend on this node.
    cmark_node_free(text);
  }
}

// > [!NOTE] … block quotes become alerts.
void alerts(cmark_node* root, Annotations& notes) {
  static const std::pair<const char*, const char*> kinds[] = {
      {"[!NOTE]", "markdown-alert-note"},
      {"[!TIP]", "markdown-alert-tip"},
      {"[!IMPORTANT]", "markdown-alert-important"},
      {"[!WARNING]", "markdown-alert-warning"},
      {"[!CAUTION]", "markdown-alert-caution"}};
  for (cmark_node* quote : collect(root, CMARK_NODE_BLOCK_QUOTE)) {
    cmark_node* para = cmark_node_first_child(quote);
    if (para == nullptr || cmark_node_get_type(para) != CMARK_NODE_PARAGRAPH) continue;
    cmark_node* first = cmark_node_first_child(para);
    if (first == nullptr || cmark_node_get_type(first) != CMARK_NODE_TEXT) continue;
    std::string text(literal_of(first));
    for (auto [marker, cls] : kinds) {
      std::size_t n = std::strlen(marker);
      bool match = text.size() >= n;
      for (std::size_t i = 0; match && i < n; ++i) {
        // The text is upper-cased before comparing, so "[!note]" works like "[!NOTE]". The
        // brackets and the exclamation mark are unaffected by this.
        match = std::toupper(static_cast<unsigned char>(text[i])) == marker[i];
      }
      if (!match) continue;
      std::string rest = text.substr(n);
      // Fetched before first is freed, as the sibling link is gone with it.
      cmark_node* next = cmark_node_next(first);
      const bool line_ends = rest.find_first_not_of(" \t") == std::string::npos;
      if (!line_ends) break;  // the marker must stand alone on its line
      cmark_node_free(first);
      // The line break after the marker goes too; otherwise the alert's text would begin with an
      // empty line.
      if (next != nullptr && (cmark_node_get_type(next) == CMARK_NODE_SOFTBREAK ||
                              cmark_node_get_type(next) == CMARK_NODE_LINEBREAK)) {
        cmark_node_free(next);
      }
      // When the marker was all the paragraph held, as when a blank quoted line follows it, the
      // paragraph is dropped so that no empty one is written.
      if (cmark_node_first_child(para) == nullptr) cmark_node_free(para);
      notes.alert_class[quote] = cls;
      break;
    }
  }
}

// A list item whose first paragraph begins with "[ ]", "[x]" or "[X]" and a space or tab is a
// task-list item, wherever its list stands (block quotes, alerts, other lists, footnotes).
void task_items(cmark_node* root, Annotations& notes) {
  for (cmark_node* item : collect(root, CMARK_NODE_ITEM)) {
    cmark_node* para = cmark_node_first_child(item);
    if (para == nullptr || cmark_node_get_type(para) != CMARK_NODE_PARAGRAPH) continue;
    cmark_node* first = cmark_node_first_child(para);
    if (first == nullptr || cmark_node_get_type(first) != CMARK_NODE_TEXT) continue;
    const std::string_view text = literal_of(first);
    if (text.size() < 4 || text[0] != '[' || text[2] != ']' || (text[3] != ' ' && text[3] != '\t'))
      continue;
    // Copied out because text views the literal of first, which is freed or replaced before mark
    // is used for the last time.
    const char mark = text[1];
    if (mark != ' ' && mark != 'x' && mark != 'X') continue;
    const std::size_t rest = text.find_first_not_of(" \t", 4);
    // In "[x] *done*" the text node is just "[x] " and the emphasis is a separate node, so nothing
    // is left of the text and the node is removed.
    if (rest == std::string_view::npos) {
      cmark_node_free(first);
    } else {
      // The temporary string is built before the literal is replaced, so the source is still
      // intact while it is copied.
      cmark_node_set_literal(first, std::string(text.substr(rest)).c_str());
    }
    notes.task_checked[item] = mark != ' ';
  }
}

// "# Title {#id .class key=value}" sets the heading's attributes.
void heading_attributes(cmark_node* root, Annotations& notes) {
  for (cmark_node* heading : collect(root, CMARK_NODE_HEADING)) {
    // Attributes have to end the heading, so the last inline node is examined, and it must be
    // text. A heading ending in code or emphasis is left alone.
    cmark_node* last = cmark_node_last_child(heading);
    if (last == nullptr || cmark_node_get_type(last) != CMARK_NODE_TEXT) continue;
    std::string text(literal_of(last));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.empty() || text.back() != '}') continue;
    std::size_t open = text.rfind('{');
    if (open == std::string::npos) continue;
    // Minus 2 accounts for the two braces: "T {#a}" has size 6 and open 2, so two characters are
    // taken from index 3, giving "#a".
    std::string inner = text.substr(open + 1, text.size() - open - 2);
    std::string id;
    std::vector<std::string> classes;
    std::vector<std::pair<std::string, std::string>> attrs;
    std::size_t pos = 0;
    bool valid = true;
    while (pos < inner.size()) {
      std::size_t end = inner.find(' ', pos);
      if (end == std::string::npos) end = inner.size();
      std::string word = inner.substr(pos, end - pos);
      pos = end + 1;
      // Two spaces in a row produce an empty word, which is ignored instead of making the list
      // invalid.
      if (word.empty()) continue;
      if (word[0] == '#' && word.size() > 1) {
        // A later id replaces an earlier one, while classes and key=value pairs accumulate in the
        // order written.
        id = word.substr(1);
      } else if (word[0] == '.' && word.size() > 1) {
        classes.push_back(word.substr(1));
      } else if (auto eq = word.find('='); eq != std::string::npos && eq > 0) {
        attrs.emplace_back(word.substr(0, eq), word.substr(eq + 1));
      } else {
        // One unrecognised word, such as a bare "x" or a lone "#", rejects the whole group, and
        // the braces then remain part of the heading's text. This keeps ordinary prose in braces
        // visible.
        valid = false;
      }
    }
    if (!valid) continue;
    // Each attribute begins with a space, so the writer can append the string straight after the
    // tag name. "{#top .a .b k=v}" gives an id of "top", then a class of "a b", then k with the
    // value "v".
    std::string rendered;
    if (!id.empty()) {
      rendered += " id=\"";
      escape_html(rendered, id);
      rendered += '"';
    }
    if (!classes.empty()) {
      rendered += " class=\"";
      for (std::size_t i = 0; i < classes.size(); ++i) {
        if (i) rendered += ' ';
        escape_html(rendered, classes[i]);
      }
      rendered += '"';
    }
    for (auto& [k, v] : attrs) {
      rendered += ' ';
      escape_html(rendered, k);
      rendered += "=\"";
      escape_html(rendered, v);
      rendered += '"';
    }
    std::string kept = text.substr(0, open);
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    // Happens when the text node held just the braces, as in "*Title* {#a}", where the title is a
    // separate emphasis node.
    if (kept.empty()) {
      cmark_node_free(last);
    } else {
      cmark_node_set_literal(last, kept.c_str());
    }
    notes.heading_attrs[heading] = rendered;
  }
}

// "Term\n: Definition" paragraphs become definition lists.
void definition_lists(cmark_node* root, Annotations& notes) {
  for (cmark_node* para : collect(root, CMARK_NODE_PARAGRAPH)) {
    bool first_line = true, has_term = false, has_definition = false, ok = true;
    bool at_line_start = true;
    for (cmark_node* child = cmark_node_first_child(para); child; child = cmark_node_next(child)) {
      cmark_node_type type = cmark_node_get_type(child);
      if (type == CMARK_NODE_SOFTBREAK) {
        at_line_start = true;
        first_line = false;
        continue;
      }
      if (!at_line_start) continue;
      at_line_start = false;
      bool definition = type == CMARK_NODE_TEXT && literal_of(child).starts_with(": ");
      // A definition with no term before it disqualifies the whole paragraph, which is then
      // written as a normal one.
      if (first_line && definition) ok = false;
      (definition ? has_definition : has_term) = true;
    }
    if (ok && has_term && has_definition) notes.definition_list[para] = true;
  }
}

// ---- the writer ---------------------------------------------------------------------------------

class HtmlWriter {
 public:
  explicit HtmlWriter(const Annotations& notes) : notes_(notes) {}

  std::string write(cmark_node* root) {
    // Must run before any block is written, because references appear in the text ahead of the
    // definitions whose labels they link to.
    label_footnotes(root);
    for (cmark_node* child = cmark_node_first_child(root); child; child = cmark_node_next(child)) {
      block(child, false);
    }
    // out_ is a member, so returning it without the move would copy the whole document.
    return std::move(out_);
  }

 private:
  // The parser numbers footnotes by their first reference: a reference's literal is the number of
  // its definition, and the referenced definitions follow at the end of the document in that
  // order (a reference without a definition stays text, a definition without a reference or
  // with the label of an earlier one is dropped). The n-th definition's label is the anchor of
  // footnote n.
  void label_footnotes(cmark_node* root) {
    for (cmark_node* child = cmark_node_first_child(root); child; child = cmark_node_next(child)) {
      if (cmark_node_get_type(child) != CMARK_NODE_FOOTNOTE_DEFINITION) continue;
      std::string label = definition_label(child);
      // An empty label falls back to the footnote's own number. An entry is pushed in either case,
      // so that index n - 1 always belongs to footnote n.
      footnote_labels_.push_back(label.empty() ? std::to_string(footnote_labels_.size() + 1)
                                               : std::move(label));
    }
  }

  // The label as written in the definition. The public API hands it out only through the
  // CommonMark writer, whose text of a definition begins with "[^label]:".
  static std::string definition_label(cmark_node* definition) {
    char* text = cmark_render_commonmark(definition, CMARK_OPT_DEFAULT, 0);
    const std::string_view written(text);
    std::string label;
    // For "[^note]: text" the "]:" is found at 6, so 4 characters are taken from index 2, giving
    // "note". Any other form leaves the label empty, which label_footnotes handles.
    if (const std::size_t end = written.find("]:");
        written.starts_with("[^") && end != written.npos) {
      label = written.substr(2, end - 2);
    }
    // The rendered text was allocated by the library and is released through its allocator, after
    // the label has been copied out of it.
    cmark_get_default_mem_allocator()->free(text);
    return label;
  }

  // The anchor of footnote `number` (a reference's literal).
  std::string footnote_label(std::string_view number) const {
    std::size_t n = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, n);
    // The whole string must be a number and within 1 to the count of labels; this also keeps n - 1
    // from wrapping around for "0". Otherwise the text itself serves as the anchor.
    if (error == std::errc() && stop == end && n >= 1 && n <= footnote_labels_.size()) {
      return footnote_labels_[n - 1];
    }
    return std::string(number);
  }

  void children_blocks(cmark_node* node, bool tight) {
    for (cmark_node* child = cmark_node_first_child(node); child; child = cmark_node_next(child)) {
      block(child, tight);
    }
  }

  void children_inlines(cmark_node* node) {
    for (cmark_node* child = cmark_node_first_child(node); child; child = cmark_node_next(child)) {
      inline_node(child);
    }
  }

  void newline() {
    // Starts a new line unless the output is empty or already at one. Blocks can call it freely
    // without producing blank lines, and a list nested in a tight item still begins on its own
    // line.
    if (!out_.empty() && out_.back() != '\n') out_ += '\n';
  }

  std::string type_string(cmark_node* node) {
    const char* s = cmark_node_get_type_string(node);
    return s ? s : "";
  }

  // The tight flag concerns paragraphs: inside a tight list they are written without their p tags.
  // It is passed down through items, while quotes and footnotes reset it to false and a nested
  // list uses its own setting.
  void block(cmark_node* node, bool tight) {
    switch (cmark_node_get_type(node)) {
      case CMARK_NODE_PARAGRAPH:
        // Tested before tight, so a definition list within a tight list item is still written as
        // one.
        if (notes_.definition_list.contains(node)) {
          definition_list(node);
        } else if (tight) {
          children_inlines(node);
        } else {
          newline();
          out_ += "<p>";
          children_inlines(node);
          out_ += "</p>\n";
        }
        return;
      case CMARK_NODE_HEADING: {
        newline();
        std::string level = std::to_string(cmark_node_get_heading_level(node));
        out_ += "<h" + level;
        if (auto it = notes_.heading_attrs.find(node); it != notes_.heading_attrs.end())
          out_ += it->second;
        out_ += ">";
        children_inlines(node);
        out_ += "</h" + level + ">\n";
        return;
      }
      case CMARK_NODE_BLOCK_QUOTE: {
        newline();
        auto it = notes_.alert_class.find(node);
        out_ += it == notes_.alert_class.end() ? "<blockquote>\n"
                                               : "<blockquote class=\"" + it->second + "\">\n";
        children_blocks(node, false);
        out_ += "</blockquote>\n";
        return;
      }
      case CMARK_NODE_LIST: {
        newline();
        const bool ordered = cmark_node_get_list_type(node) == CMARK_ORDERED_LIST;
        if (ordered) {
          int start = cmark_node_get_list_start(node);
          // The start attribute is left out for the usual 1; a list beginning with "3." gets
          // start="3".
          out_ += start == 1 ? "<ol>\n" : "<ol start=\"" + std::to_string(start) + "\">\n";
        } else {
          out_ += "<ul>\n";
        }
        const bool list_tight = cmark_node_get_list_tight(node);
        for (cmark_node* item = cmark_node_first_child(node); item; item = cmark_node_next(item)) {
          out_ += "<li>";
          if (auto task = notes_.task_checked.find(item); task != notes_.task_checked.end()) {
            out_ += task->second ? "<input disabled=\"\" type=\"checkbox\" checked=\"\"/>\n"
                                 : "<input disabled=\"\" type=\"checkbox\"/>\n";
          }
          children_blocks(item, list_tight);
          out_ += "</li>\n";
        }
        out_ += ordered ? "</ol>\n" : "</ul>\n";
        return;
      }
      case CMARK_NODE_CODE_BLOCK: {
        newline();
        std::string info(cmark_node_get_fence_info(node) ? cmark_node_get_fence_info(node) : "");
        // The first word of the info string names the language: "cpp title" gives "cpp". With no
        // blank in it, find_first_of returns npos and the whole string is taken. An indented block
        // has no info and gets no class.
        std::string lang = info.substr(0, info.find_first_of(" \t"));
        if (lang.empty()) {
          out_ += "<pre><code>";
        } else {
          out_ += "<pre><code class=\"language-";
          escape_html(out_, lang);
          out_ += "\">";
        }
        escape_html(out_, literal_of(node));
        out_ += "</code></pre>\n";
        return;
      }
      case CMARK_NODE_HTML_BLOCK:
        newline();
        out_ += literal_of(node);
        return;
      case CMARK_NODE_THEMATIC_BREAK:
        newline();
        out_ += "<hr />\n";
        return;
      case CMARK_NODE_FOOTNOTE_DEFINITION: {
        newline();
        // Counts definitions as they are written, which is the order in which label_footnotes
        // stored their labels, so the number leads to the matching label.
        const std::string number = std::to_string(++definitions_written_);
        out_ += "<div class=\"footnote-definition\" id=\"";
        escape_html(out_, footnote_label(number));
        out_ += "\"><sup class=\"footnote-definition-label\">" + number + "</sup>\n";
        children_blocks(node, false);
        out_ += "</div>\n";
        return;
      }
      default:
        break;
    }
    // Table node types are assigned when the extension is registered, so they cannot be case
    // labels in the switch above and are recognised by name.
    std::string type = type_string(node);
    if (type == "table") {
      table(node);
      return;
    }
    // Anything else: its children, as blocks.
    children_blocks(node, tight);
  }

  void table(cmark_node* node) {
    newline();
    const std::uint16_t columns = cmark_gfm_extensions_get_table_columns(node);
    const std::uint8_t* align = cmark_gfm_extensions_get_table_alignments(node);
    out_ += "<table>";
    // The body is opened at the first row that is not a header and closed after the loop only if
    // it was opened, so a table with just a header row has no empty tbody.
    bool in_body = false;
    for (cmark_node* row = cmark_node_first_child(node); row; row = cmark_node_next(row)) {
      const bool header = cmark_gfm_extensions_get_table_row_is_header(row);
      if (header) {
        out_ += "<thead>";
      } else if (!in_body) {
        out_ += "<tbody>\n";
        in_body = true;
      }
      out_ += "<tr>";
      std::uint16_t col = 0;
      for (cmark_node* cell = cmark_node_first_child(row); cell;
           cell = cmark_node_next(cell), ++col) {
        const char* tag = header ? "th" : "td";
        out_ += "<";
        out_ += tag;
        // Guards the alignment array, which has one entry per column. A column with no colon in
        // its delimiter row falls to the default case and gets no style.
        if (align != nullptr && col < columns) {
          switch (align[col]) {
            case 'l':
              out_ += " style=\"text-align: left\"";
              break;
            case 'c':
              out_ += " style=\"text-align: center\"";
              break;
            case 'r':
              out_ += " style=\"text-align: right\"";
              break;
            default:
              break;
          }
        }
        out_ += ">";
        children_inlines(cell);
        out_ += "</";
        out_ += tag;
        out_ += ">";
      }
      out_ += header ? "</tr></thead>" : "</tr>\n";
    }
    if (in_body) out_ += "</tbody>";
    out_ += "</table>\n";
  }

  // Writes a paragraph chosen by definition_lists(). "Term\n: One" becomes a dt holding "Term" and
  // a dd holding "One". The soft breaks themselves are not written, since each closing tag brings
  // its own newline.
  void definition_list(cmark_node* para) {
    newline();
    out_ += "<dl>\n";
    bool open = false;
    bool at_line_start = true;
    for (cmark_node* child = cmark_node_first_child(para); child; child = cmark_node_next(child)) {
      if (cmark_node_get_type(child) == CMARK_NODE_SOFTBREAK) {
        at_line_start = true;
        continue;
      }
      if (at_line_start) {
        // The element of the previous line is closed when the next line begins, because only then
        // is it known to be complete. The last one is closed after the loop.
        if (open) out_ += tag_close_;
        at_line_start = false;
        // A line that starts with something other than text, such as emphasis, gives an empty view
        // here and so becomes a term.
        std::string_view text =
            cmark_node_get_type(child) == CMARK_NODE_TEXT ? literal_of(child) : "";
        if (text.starts_with(": ")) {
          out_ += "<dd>";
          tag_close_ = "</dd>\n";
          // Drops the ": " that marks the definition. The remaining nodes of the line are written
          // by the inline_node call at the end of the loop.
          escape_html(out_, text.substr(2));
        } else {
          out_ += "<dt>";
          tag_close_ = "</dt>\n";
          inline_node(child);
        }
        open = true;
        continue;
      }
      inline_node(child);
    }
    if (open) out_ += tag_close_;
    out_ += "</dl>\n";
  }

  void inline_node(cmark_node* node) {
    switch (cmark_node_get_type(node)) {
      case CMARK_NODE_TEXT:
        escape_html(out_, literal_of(node));
        return;
      case CMARK_NODE_SOFTBREAK:
        out_ += '\n';
        return;
      case CMARK_NODE_LINEBREAK:
        out_ += "<br />\n";
        return;
      case CMARK_NODE_CODE:
        out_ += "<code>";
        escape_html(out_, literal_of(node));
        out_ += "</code>";
        return;
      case CMARK_NODE_HTML_INLINE:
        // Carries the output of the inline extensions, such as math spans and sup, sub and del
        // tags, as well as raw HTML from the document. Escaping here would show the tags as text.
        out_ += literal_of(node);
        return;
      case CMARK_NODE_EMPH:
        out_ += "<em>";
        children_inlines(node);
        out_ += "</em>";
        return;
      case CMARK_NODE_STRONG:
        out_ += "<strong>";
        children_inlines(node);
        out_ += "</strong>";
        return;
      case CMARK_NODE_LINK: {
        out_ += "<a href=\"";
        escape_href(out_, cmark_node_get_url(node) ? cmark_node_get_url(node) : "");
        out_ += '"';
        title_attribute(node);
        out_ += ">";
        children_inlines(node);
        out_ += "</a>";
        return;
      }
      case CMARK_NODE_IMAGE: {
        out_ += "<img src=\"";
        escape_href(out_, cmark_node_get_url(node) ? cmark_node_get_url(node) : "");
        out_ += "\" alt=\"";
        // An attribute cannot hold elements, so the image's description is flattened to text
        // instead of going through children_inlines.
        plain_text(node);
        out_ += '"';
        title_attribute(node);
        out_ += " />";
        return;
      }
      case CMARK_NODE_FOOTNOTE_REFERENCE: {
        const std::string_view number = literal_of(node);
        out_ += "<sup class=\"footnote-reference\"><a href=\"#";
        // The link goes to the label while the visible text is the number: a first reference
        // "[^note]" points to "#note" and shows 1. The target must be escaped the same way as the
        // id written for the definition, or the two would differ.
        escape_html(out_, footnote_label(number));
        out_ += "\">";
        escape_html(out_, number);
        out_ += "</a></sup>";
        return;
      }
      default:
        break;
    }
    children_inlines(node);
  }

  // ` title="…"` of a link or image that has a title.
  void title_attribute(cmark_node* node) {
    const char* title = cmark_node_get_title(node);
    if (title == nullptr || *title == '\0') return;
    out_ += " title=\"";
    escape_html(out_, title);
    out_ += '"';
  }

  void plain_text(cmark_node* node) {
    for (cmark_node* child = cmark_node_first_child(node); child; child = cmark_node_next(child)) {
      switch (cmark_node_get_type(child)) {
        case CMARK_NODE_TEXT:
        case CMARK_NODE_CODE:
          escape_html(out_, literal_of(child));
          break;
        case CMARK_NODE_SOFTBREAK:
        case CMARK_NODE_LINEBREAK:
          out_ += ' ';
          break;
        default:
          // Descends through emphasis, links and the like for the text inside them. Tag nodes have
          // no children and add nothing, so "x^2^" in a description comes out as "x2".
          plain_text(child);
      }
    }
  }

  const Annotations& notes_;
  std::string out_;
  std::string tag_close_;
  std::vector<std::string> footnote_labels_;  // of footnotes 1, 2, …
  std::size_t definitions_written_ = 0;
};

}  // namespace

std::string markdown_to_html(std::string_view markdown) {
  std::string_view body = skip_metadata(markdown);
  // Covers empty input as well as a document that is nothing but metadata, before any parser is
  // created.
  if (body.empty()) return {};
  const Extensions& ext = extensions();
  const int options =
      CMARK_OPT_SMART | CMARK_OPT_FOOTNOTES | CMARK_OPT_UNSAFE | CMARK_OPT_VALIDATE_UTF8;
  // Both library objects are held by smart pointers, so they are freed even if a string operation
  // throws. The tree is declared later and thus goes first.
  std::unique_ptr<cmark_parser, decltype(&cmark_parser_free)> parser(cmark_parser_new(options),
                                                                     cmark_parser_free);
  cmark_parser_attach_syntax_extension(parser.get(), ext.table);
  cmark_parser_attach_syntax_extension(parser.get(), ext.scripts);
  cmark_parser_attach_syntax_extension(parser.get(), ext.math);
  cmark_parser_feed(parser.get(), body.data(), body.size());
  std::unique_ptr<cmark_node, decltype(&cmark_node_free)> root(cmark_parser_finish(parser.get()),
                                                               cmark_node_free);
  // The parser leaves text in pieces, with each bracket of "[[a]]" in a node of its own. The
  // passes below look for their markers within a single text node, so this has to come before
  // them.
  cmark_consolidate_text_nodes(root.get());
  Annotations notes;
  // The order matters. Alerts must lose their marker line before definition_lists looks at first
  // lines, or "[!NOTE]" would be taken for the term. Passes that free paragraphs also have to run
  // before paragraphs are noted by address.
  wiki_links(root.get());
  alerts(root.get(), notes);
  task_items(root.get(), notes);
  heading_attributes(root.get(), notes);
  definition_lists(root.get(), notes);
  return HtmlWriter(notes).write(root.get());
}

}  // namespace sorvik
