/*
 * Runs percent_decode() over a table of inputs and checks the decoded text and the malformed flag
 * of each, from hex digits in both cases to incomplete escapes.
 */
#include "shell/percent_decode.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(PercentDecode, DecodesEscapesAndKeepsWhatIsNotOne) {
  struct Case {
    std::string_view in;
    PlusSign plus;
    std::string_view text;
    bool malformed;
  };
  // The zero byte is given with its length, since a view made from the literal alone would be
  // empty. "%2B" stays a plus under PlusSign::Space, because only a written "+" means a space.
  const Case cases[] = {
      {"pr%61ctice", PlusSign::Plus, "practice", false},
      {"%e2%82%AC", PlusSign::Plus, "\xE2\x82\xAC", false},
      {"a%2Fb", PlusSign::Plus, "a/b", false},
      {"%00", PlusSign::Plus, std::string_view("\0", 1), false},
      {"a+b", PlusSign::Plus, "a+b", false},
      {"a+b%2B", PlusSign::Space, "a b+", false},
      // A "%" without two hex digits after it stays; the escapes around it are still decoded.
      {"100%", PlusSign::Plus, "100%", true},
      {"%4", PlusSign::Plus, "%4", true},
      {"%zz%41", PlusSign::Plus, "%zzA", true},
      {"%%41", PlusSign::Plus, "%A", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const PercentDecoded got = percent_decode(c.in, c.plus);
    EXPECT_EQ(got.text, c.text);
    EXPECT_EQ(got.malformed, c.malformed);
  }
}

}  // namespace
}  // namespace shell
