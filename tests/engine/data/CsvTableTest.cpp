/*
 * Feeds short texts and typed records through CsvTable and checks the cells, the fallback values
 * and the written text. Parsing is driven by a table of cases. The record tests go through Item,
 * whose Fields() list ties header names to members in both directions. Bad input is expected to
 * raise the process-wide warning count, so those tests read the count first and compare after the
 * call, never against a fixed number. The write tests parse their own output again to show that
 * quoting and number text survive the round trip.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/CsvTable.h"

namespace hw {
namespace {

using Rows = std::vector<std::vector<std::string>>;

struct ParseCase {
  // Becomes the last part of the test's name, so it must be unique in the list and hold only
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  std::string text;
  std::vector<std::string> header;
  Rows rows;
};

class CsvParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CsvParse, SplitsCells) {
  const ParseCase& c = GetParam();
  CsvTable table = CsvTable::Parse(c.text);
  EXPECT_EQ(table.Header(), c.header);
  // Stops the test on a wrong count, because the loop below indexes the table by the expected
  // rows.
  ASSERT_EQ(table.RowCount(), c.rows.size());
  for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(table.Row(i), c.rows[i]) << "row " << i;
}

// Rows are fitted to the header's width: under a,b,c the line "1" reads as "1", "", "", and under
// the single column a the line "1,2,3" reads as "1". A blank line gives no row, while a line
// holding just "" gives one row with an empty cell. Line breaks inside quotes are kept byte for
// byte, and a quote that does not open the cell, as in 5"x, is ordinary text.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParse,
    ::testing::Values(ParseCase{"Lf", "a,b\n1,2\n3,4\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
                      ParseCase{"CrLf", "a,b\r\n1,2\r\n3,4", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
                      ParseCase{"Cr", "a,b\r1,2\r3,4\r", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
                      ParseCase{"Bom", "\xEF\xBB\xBFName,Text\nk,v\n", {"Name", "Text"}, {{"k", "v"}}},
                      ParseCase{"QuotedComma", "a,b\n\"x,y\",z\n", {"a", "b"}, {{"x,y", "z"}}},
                      ParseCase{"DoubledQuote", "a\n\"say \"\"hi\"\"\"\n", {"a"}, {{"say \"hi\""}}},
                      ParseCase{"NewlinesInQuotes", "a,b\n\"l1\nl2\r\nl3\",z\n", {"a", "b"}, {{"l1\nl2\r\nl3", "z"}}},
                      ParseCase{"EmptyCells", "a,b,c\n,,\n", {"a", "b", "c"}, {{"", "", ""}}},
                      ParseCase{"QuotedEmptyIsARow", "a\n\"\"\n", {"a"}, {{""}}},
                      ParseCase{"BlankLinesSkipped", "a,b\n\n1,2\r\n\r\n3,4\n\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
                      ParseCase{"ShortRowPadded", "a,b,c\n1\n", {"a", "b", "c"}, {{"1", "", ""}}},
                      ParseCase{"LongRowCut", "a\n1,2,3\n", {"a"}, {{"1"}}},
                      ParseCase{"QuoteInsideUnquotedCell", "a\n5\"x\n", {"a"}, {{"5\"x"}}},
                      ParseCase{"Utf8Cells", "名,文\n商店,解锁\n", {"名", "文"}, {{"商店", "解锁"}}},
                      ParseCase{"OnlyHeader", "a,b", {"a", "b"}, {}}, ParseCase{"Empty", "", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameterised cases run under the prefix Cases/CsvParse, so this plain test can share the
// suite name without a clash.
TEST(CsvParse, UnclosedQuoteWarnsAndKeepsWhatWasRead) {
  int warnings = log::WarningCount();
  CsvTable table = CsvTable::Parse("a,b\n1,\"open\n");
  EXPECT_GT(log::WarningCount(), warnings);
  ASSERT_EQ(table.RowCount(), 1u);
  // With no closing quote the cell runs to the end of the text, so the final line break belongs to
  // it.
  EXPECT_EQ(table.Cell(0, "b"), "open\n");
}

TEST(CsvTable, CellsByColumnName) {
  CsvTable table = CsvTable::Parse("Name,Text\nhello,world\n");
  EXPECT_EQ(table.ColumnIndex("Text"), 1);
  EXPECT_EQ(table.ColumnIndex("Missing"), -1);
  EXPECT_EQ(table.Cell(0, "Text"), "world");
  // An unknown column and a row past the end both read as empty text, so a caller cannot tell them
  // from a cell that is really empty; ColumnIndex and RowCount can.
  EXPECT_EQ(table.Cell(0, "Missing"), "");
  EXPECT_EQ(table.Cell(5, "Text"), "");
}

enum class Kind { None = 0, Big = 2 };

// The initial values differ from what a zeroed member would hold, apart from kind, so a default
// that was kept can be told from a member that was cleared.
struct Item {
  int id = -1;
  std::string name = "none";
  float rate = 1.5f;
  bool enabled = true;
  Kind kind = Kind::None;
  std::uint16_t small = 3;
  // A list has no single-cell form: although Fields() names it, FromRecords writes no column for
  // it and reading leaves the 9 in place.
  std::vector<int> notMapped{9};
  static constexpr auto Fields() {
    return std::tuple{RecordField{"id", &Item::id},
                      RecordField{"name", &Item::name},
                      RecordField{"rate", &Item::rate},
                      RecordField{"enabled", &Item::enabled},
                      RecordField{"kind", &Item::kind},
                      RecordField{"small", &Item::small},
                      RecordField{"notMapped", &Item::notMapped}};
  }
};

TEST(CsvRecords, MapByHeaderNameAndKeepDefaultsForMissingColumns) {
  // The columns are in another order than Fields(), one is unknown and rate is absent. Spaces
  // around 12 are ignored and FALSE is accepted in capitals.
  CsvTable table = CsvTable::Parse("name,unknown,id,kind,enabled\nbox,x, 12 ,2,FALSE\ncan,y,,0,1\n");
  std::vector<Item> items = table.ToRecords<Item>();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].id, 12);
  EXPECT_EQ(items[0].name, "box");
  EXPECT_EQ(items[0].kind, Kind::Big);
  EXPECT_FALSE(items[0].enabled);
  EXPECT_EQ(items[0].rate, 1.5f);
  EXPECT_EQ(items[1].id, -1);  // empty cell keeps the default
  EXPECT_TRUE(items[1].enabled);
  EXPECT_EQ(items[1].notMapped, std::vector<int>{9});
}

struct BadCell {
  const char* column;
  const char* cell;
};

class CsvBadCell : public ::testing::TestWithParam<BadCell> {};

TEST_P(CsvBadCell, WarnsAndKeepsTheDefault) {
  // For id and abc this builds "id,name", then "abc,ok". The good cell after the bad one shows
  // that the rest of the row is still read.
  std::string text = std::string(GetParam().column) + ",name\n" + GetParam().cell + ",ok\n";
  int warnings = log::WarningCount();
  std::vector<Item> items = CsvTable::Parse(text).ToRecords<Item>();
  EXPECT_GT(log::WarningCount(), warnings);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].name, "ok");
  Item fresh;
  EXPECT_EQ(items[0].id, fresh.id);
  EXPECT_EQ(items[0].rate, fresh.rate);
  EXPECT_EQ(items[0].enabled, fresh.enabled);
  EXPECT_EQ(items[0].small, fresh.small);
}

// Each cell fails for its own reason: 12x has text left after the number, 1.5 is not whole,
// 99999999999 is beyond a 32-bit int, 1e999 is beyond float, and -1 and 70000 lie outside 0 to
// 65535.
INSTANTIATE_TEST_SUITE_P(Cases, CsvBadCell,
                         ::testing::Values(BadCell{"id", "abc"}, BadCell{"id", "12x"}, BadCell{"id", "1.5"},
                                           BadCell{"id", "99999999999"}, BadCell{"rate", "fast"},
                                           BadCell{"rate", "1e999"}, BadCell{"enabled", "yes"}, BadCell{"small", "-1"},
                                           BadCell{"small", "70000"}));

TEST(CsvWrite, QuotesOnlyWhatNeedsItAndParsesBack) {
  CsvTable table({"a", "b"});
  table.AddRow({"plain", "with,comma"});
  table.AddRow({"say \"hi\"", "two\nlines"});
  // One cell for two columns: the row is filled up, so it is written as "short," and keeps its
  // separator.
  table.AddRow({"short"});
  std::string text = table.ToText();
  EXPECT_EQ(text, "a,b\nplain,\"with,comma\"\n\"say \"\"hi\"\"\",\"two\nlines\"\nshort,\n");
  CsvTable back = CsvTable::Parse(text);
  ASSERT_EQ(back.RowCount(), 3u);
  EXPECT_EQ(back.Row(1), (std::vector<std::string>{"say \"hi\"", "two\nlines"}));
}

TEST(CsvWrite, RecordsRoundTrip) {
  std::vector<Item> items(2);
  items[0].id = 4;
  items[0].name = "a,b";
  items[0].rate = 0.1f;
  items[1].enabled = false;
  items[1].kind = Kind::Big;
  CsvTable table = CsvTable::FromRecords(items);
  EXPECT_EQ(table.Header(), (std::vector<std::string>{"id", "name", "rate", "enabled", "kind", "small"}));
  // The shortest text that reads back as the same float is written, not the longer digits of 0.1f
  // widened to double.
  EXPECT_EQ(table.Cell(0, "rate"), "0.1");
  std::vector<Item> back = CsvTable::Parse(table.ToText()).ToRecords<Item>();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].name, "a,b");
  EXPECT_EQ(back[0].rate, 0.1f);
  EXPECT_FALSE(back[1].enabled);
  EXPECT_EQ(back[1].kind, Kind::Big);
}

}  // namespace
}  // namespace hw
