/*
 * Writes records to JSON and reads them back, checking the exact text, the three read results and
 * the values left in the record. Sample holds one member of each supported shape, and its Fields()
 * list drives both directions. Reading changes an existing record in place: Ok means that
 * everything fitted, Partial that some member was refused with a warning, and Invalid that the
 * text was unusable and the record stayed as it was. Many tests compare records by their written
 * text, since Sample defines no equality. The warning count and the last warning are shared by the
 * whole process, so counts are compared before and after a call.
 */
#include <gtest/gtest.h>

#include <list>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace hw {
namespace {

// The numbers have gaps on purpose of the tests below: 3 and 5 are in range for the type but name
// no member, and such a number must be refused.
enum class Colour { Red = 0, Green = 4, Blue = 9 };
// The one-byte base gives a second limit besides the named members: 300 does not fit in it, and 2
// fits but names nothing.
enum class Tiny : std::uint8_t { A = 1, B = 200 };

struct Inner {
  // Neither value is zero or empty, so an element that starts from its initial values can be told
  // from a blank one.
  int count = 7;
  std::string label = "in";
  static constexpr auto Fields() {
    return std::tuple{RecordField{"count", &Inner::count}, RecordField{"label", &Inner::label}};
  }
};

// Declared out of alphabetical order on purpose: the text must follow declaration order.
struct Sample {
  std::string zeta = "z";
  int alpha = 1;
  bool flag = false;
  float ratio = 0.5f;
  Colour colour = Colour::Green;
  Tiny tiny = Tiny::A;
  std::int64_t big = 0;
  Inner inner;
  std::vector<Inner> inners;
  // A std::list, so that list handling is not tied to std::vector.
  std::list<Colour> colours;
  std::vector<std::string> names;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"zeta", &Sample::zeta},     RecordField{"alpha", &Sample::alpha},
                      RecordField{"flag", &Sample::flag},     RecordField{"ratio", &Sample::ratio},
                      RecordField{"colour", &Sample::colour}, RecordField{"tiny", &Sample::tiny},
                      RecordField{"big", &Sample::big},       RecordField{"inner", &Sample::inner},
                      RecordField{"inners", &Sample::inners}, RecordField{"colours", &Sample::colours},
                      RecordField{"names", &Sample::names}};
  }
};

TEST(JsonWrite, FieldsInDeclarationOrderCompactEnumsAsNumbers) {
  Sample s;
  s.zeta = "q\"x";
  s.alpha = -3;
  s.flag = true;
  s.ratio = 0.1f;
  s.colour = Colour::Blue;
  s.tiny = Tiny::B;
  // This is -(2^53 + 1), which a double cannot hold. Had the number passed through one, the text
  // would end in 992 instead of 993.
  s.big = -9007199254740993LL;
  s.inner.count = 2;
  s.inners = {Inner{}, Inner{5, "b"}};
  s.colours = {Colour::Red, Colour::Blue};
  s.names = {"a", "中"};
  EXPECT_EQ(Json::Write(s),
            "{\"zeta\":\"q\\\"x\",\"alpha\":-3,\"flag\":true,\"ratio\":0.1,\"colour\":9,\"tiny\":200,"
            "\"big\":-9007199254740993,\"inner\":{\"count\":2,\"label\":\"in\"},"
            "\"inners\":[{\"count\":7,\"label\":\"in\"},{\"count\":5,\"label\":\"b\"}],"
            "\"colours\":[0,9],\"names\":[\"a\",\"中\"]}");
}

TEST(JsonWrite, EmptyListsAndTextThatIsNotUtf8DoNotThrow) {
  Sample s;
  // The bytes FF and FE never occur in UTF-8. A JSON library may throw on such text when dumping,
  // and the test asks for output all the same.
  s.zeta = std::string("\xff\xfe");
  std::string text;
  ASSERT_NO_THROW(text = Json::Write(s));
  EXPECT_NE(text.find("\"inners\":[]"), std::string::npos);
  EXPECT_NE(text.find("\"names\":[]"), std::string::npos);
}

TEST(JsonRead, RoundTripGivesTheSameRecord) {
  Sample s;
  s.alpha = 42;
  s.ratio = 0.3f;
  s.colour = Colour::Red;
  // The lowest 64-bit value has no positive counterpart, so reading the digits first and negating
  // afterwards would overflow.
  s.big = std::numeric_limits<std::int64_t>::min();
  s.inners = {Inner{1, "x"}};
  s.colours = {Colour::Blue};
  Sample back;
  ASSERT_EQ(Json::Read(Json::Write(s), back), JsonReadResult::Ok);
  EXPECT_EQ(Json::Write(back), Json::Write(s));
  EXPECT_EQ(back.ratio, 0.3f);
  EXPECT_EQ(back.big, s.big);
}

TEST(JsonRead, MissingFieldsKeepInitialValuesAndUnknownMembersAreIgnored) {
  Sample s;
  // The unknown member holds a nested object, so a whole subtree has to be skipped. Inside inner,
  // label is replaced while count keeps its 7: a nested record is merged, not rebuilt.
  auto result = Json::Read(R"({"alpha":5,"unknown":{"deep":[1,2]},"inner":{"label":"L","extra":1}})", s);
  EXPECT_EQ(result, JsonReadResult::Ok);
  EXPECT_EQ(s.alpha, 5);
  EXPECT_EQ(s.zeta, "z");
  EXPECT_EQ(s.colour, Colour::Green);
  EXPECT_EQ(s.inner.label, "L");
  EXPECT_EQ(s.inner.count, 7);
}

TEST(JsonRead, ListElementsStartFromTheirInitialValues) {
  Sample s;
  ASSERT_EQ(Json::Read(R"({"inners":[{"label":"only"}]})", s), JsonReadResult::Ok);
  ASSERT_EQ(s.inners.size(), 1u);
  EXPECT_EQ(s.inners[0].count, 7);
  EXPECT_EQ(s.inners[0].label, "only");
}

// 3.0 has no fraction and is accepted for an int, while 2.5 in the wrong-type cases below is
// refused.
TEST(JsonRead, WholeNumbersWrittenAsRealsStillReadAsIntegers) {
  Sample s;
  EXPECT_EQ(Json::Read(R"({"alpha":3.0,"colour":4.0})", s), JsonReadResult::Ok);
  EXPECT_EQ(s.alpha, 3);
  EXPECT_EQ(s.colour, Colour::Green);
}

struct WrongTypeCase {
  const char* text;
  const char* member;
};

class JsonWrongType : public ::testing::TestWithParam<WrongTypeCase> {};

// A member of the wrong type (or out of range) keeps its initial value, with a warning;
// the other members are still read.
TEST_P(JsonWrongType, KeepsInitialValueAndReadsTheRest) {
  Sample s;
  int warnings = log::WarningCount();
  // The good member is always names, so a refused member must not stop it from being stored. For
  // the first case the text is {"names":["kept"],"alpha":"5"}.
  std::string text = std::string("{\"names\":[\"kept\"],") + GetParam().text + "}";
  EXPECT_EQ(Json::Read(text, s), JsonReadResult::Partial);
  EXPECT_GT(log::WarningCount(), warnings);
  // The warning has to say which member was refused; for a nested one that is the dotted path,
  // such as inner.count.
  EXPECT_NE(log::LastWarning().find(GetParam().member), std::string::npos) << log::LastWarning();
  Sample fresh;
  fresh.names = {"kept"};
  // Comparing the full text proves that no other member moved, not just the one under test.
  EXPECT_EQ(Json::Write(s), Json::Write(fresh));
}

// The out-of-range numbers would look plausible if cut to size: 4294967296 is 2^32 and would
// become 0 in an int, 300 would become 44 in one byte, and -1 would become 255. One bad element
// refuses a whole list: [{},3] leaves inners empty although {} alone is valid.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonWrongType,
    ::testing::Values(WrongTypeCase{R"("alpha":"5")", "alpha"}, WrongTypeCase{R"("alpha":2.5)", "alpha"},
                      WrongTypeCase{R"("alpha":4294967296)", "alpha"}, WrongTypeCase{R"("flag":1)", "flag"},
                      WrongTypeCase{R"("zeta":3)", "zeta"}, WrongTypeCase{R"("ratio":1e300)", "ratio"},
                      WrongTypeCase{R"("tiny":300)", "tiny"}, WrongTypeCase{R"("tiny":-1)", "tiny"},
                      WrongTypeCase{R"("inner":[1])", "inner"}, WrongTypeCase{R"("inners":[{},3])", "inners"},
                      WrongTypeCase{R"("colours":{"a":1})", "colours"},
                      WrongTypeCase{R"("inner":{"count":null})", "inner.count"},
                      WrongTypeCase{R"("colour":5)", "colour"}, WrongTypeCase{R"("tiny":2)", "tiny"}));

TEST(JsonRead, AnEnumerationNumberNamingNoMemberWarnsWithFileAndField) {
  Sample s;
  // Differs from the declared default Green, so the check below shows that the value held before
  // the read is kept, not that the default is put back.
  s.colour = Colour::Blue;
  EXPECT_EQ(Json::Read(R"({"colour":3,"alpha":8})", s, "data/Sample.json"), JsonReadResult::Partial);
  EXPECT_EQ(s.colour, Colour::Blue);
  EXPECT_EQ(s.alpha, 8);
  EXPECT_NE(log::LastWarning().find("data/Sample.json"), std::string::npos) << log::LastWarning();
  EXPECT_NE(log::LastWarning().find("'colour'"), std::string::npos) << log::LastWarning();
  EXPECT_TRUE(JsonSource::Current().empty());  // the file is named for that read only
  EXPECT_EQ(Json::Read(R"({"colour":9,"tiny":200})", s), JsonReadResult::Ok);
  EXPECT_EQ(s.colour, Colour::Blue);
  EXPECT_EQ(s.tiny, Tiny::B);
}

class JsonInvalid : public ::testing::TestWithParam<const char*> {};

// Both entry points get the same text. FromText has no record to keep and returns a default one,
// while Read must leave the caller's 99 alone.
TEST_P(JsonInvalid, GivesTheDefaultAndAWarning) {
  int warnings = log::WarningCount();
  Sample fromText = Json::FromText<Sample>(GetParam());
  EXPECT_EQ(Json::Write(fromText), Json::Write(Sample{}));
  EXPECT_GT(log::WarningCount(), warnings);

  Sample s;
  s.alpha = 99;
  EXPECT_EQ(Json::Read(GetParam(), s), JsonReadResult::Invalid);
  EXPECT_EQ(s.alpha, 99);
}

// Some of these are valid JSON, such as [1,2], 42 and null, but a record needs an object at the
// top. The last case starts with a good object and is still refused for the text after it.
INSTANTIATE_TEST_SUITE_P(Cases, JsonInvalid,
                         ::testing::Values("", "{", "{\"alpha\":1,}", "not json", "[1,2]", "\"text\"", "42", "null",
                                           "{\"alpha\":1} trailing"));

TEST(JsonTree, UntypedTreesParseAndDump) {
  // The members are given as b then a, so a tree that sorted its keys would dump them the other
  // way round.
  auto tree = Json::ParseOrdered(R"({"b": 1, "a": [true, null]})");
  ASSERT_TRUE(tree.has_value());
  EXPECT_EQ(Json::Dump(*tree), R"({"b":1,"a":[true,null]})");
  EXPECT_FALSE(Json::Parse("{oops").has_value());
}

}  // namespace
}  // namespace hw
