/*
 * Checks the two text steps beneath the language sources: picking columns out of CSV text and
 * resolving backslash escapes. Both functions are called with plain values and need no setup, so a
 * new rule can be covered by adding a row to a case table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/i18n/LocalizationCsv.h"

namespace hw {
namespace {

using Columns = std::vector<std::vector<std::string>>;

TEST(LocalizationCsv, ReadsTheRequestedColumns) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> request;
    // Holds one inner list per requested name, in request order. A name without a usable column
    // still gets its empty list, so callers can index the result by request position.
    Columns expected;
  };
  const Case cases[] = {
      {"header clean-up: spaces dropped, # column ignored",
       "Name, Chinese Simplified ,#Note,English\nk,甲,note,A\n",
       {"Name", "ChineseSimplified", "English", "#Note"},
       {{"k"}, {"甲"}, {"A"}, {}}},
      {"a repeated name maps to its last column", "Name,Text,Text\nk,first,second", {"Text"}, {{"second"}}},
      {"a missing column stays empty", "Name,Text\nk,v", {"Name", "Other"}, {{"k"}, {}}},
      {"quotes hold commas; doubled quotes stay doubled",
       "Name,Text\nk,\"a, \"\"b\"\"\"",
       {"Text"},
       {{"a, \"\"b\"\""}}},
      {"CR, LF and CRLF end lines",
       "Name,Text\rk1,a\nk2,b\r\nk3,c",
       {"Name", "Text"},
       {{"k1", "k2", "k3"}, {"a", "b", "c"}}},
      {"request order, not table order", "A,B\n1,2", {"B", "A"}, {{"2"}, {"1"}}},
      {"a short line is skipped, keeping columns aligned",
       "Name,Text\nk1,a\nlonely\nk2,b",
       {"Name", "Text"},
       {{"k1", "k2"}, {"a", "b"}}},
      {"a byte order mark does not hide the first column", "\xEF\xBB\xBFName,Text\nk,v", {"Name"}, {{"k"}}},
      {"no text at all", "", {"Name"}, {{}}},
  };
  for (const auto& c : cases) EXPECT_EQ(LocalizationCsv::ConverCSV(c.text, c.request), c.expected) << c.what;
}

// Inputs are raw strings, so the backslashes reach Unescape intact. Hex 41 and octal 101 both
// equal 65, the letter A. The pair D83D and DE00 combines to code point 1F600, while a lone half
// becomes the replacement character U+FFFD.
TEST(LocalizationCsv, UnescapesLikeRegularExpressions) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {R"(two\nlines)", "two\nlines"},
      {R"(a\tb\rc)", "a\tb\rc"},
      {R"(back\\slash and \"quote\")", "back\\slash and \"quote\""},
      {R"(\u56de\u5bb6)", "回家"},
      {R"(\uD83D\uDE00)", "\xF0\x9F\x98\x80"},  // a surrogate pair is one code point
      {R"(\uD83D alone)", "\xEF\xBF\xBD alone"},
      {R"(\x41\101)", "AA"},
      {R"(\,\[)", ",["},
      {R"(bad \u12 and end\)", R"(bad \u12 and end\)"},  // malformed: kept as written
  };
  for (const auto& c : cases) EXPECT_EQ(LocalizationCsv::Unescape(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace hw
