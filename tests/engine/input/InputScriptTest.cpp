/*
 * Checks the parser that turns script text into input events sorted by time, and the warnings for
 * lines it cannot read.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"

namespace hw {
namespace {

using Kind = InputScriptEvent::Kind;

TEST(InputScriptTest, ParsesEveryFormAndSortsByTime) {
  auto events = InputScript::Parse(
      "# a comment line\n"
      "\n"
      "1.5 release D   # trailing comment\n"
      "0.25 press left\n"
      "  2 click 640 360\n"
      "1.5 press Space\n");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].name, "left");
  EXPECT_EQ(events[0].kind, Kind::Press);
  EXPECT_DOUBLE_EQ(events[0].time, 0.25);
  EXPECT_EQ(events[1].name, "D");
  EXPECT_EQ(events[1].kind, Kind::Release);
  EXPECT_EQ(events[2].name, "Space");  // equal times keep file order
  EXPECT_EQ(events[3].kind, Kind::Click);
  EXPECT_EQ(events[3].position, (Vec2{640, 360}));
  // Comments and blank lines count too: the click stands on the fifth line of the text, although
  // it is the third event written.
  EXPECT_EQ(events[3].line, 5);
}

TEST(InputScriptTest, BadLinesWarnWithTheirNumberAndAreSkipped) {
  struct Case {
    const char* line;
  };
  // Covers bad times, missing or extra words, an unknown verb and bad coordinates. "nan" reads as
  // a number but cannot be ordered, and 1e999 is too large for a double.
  const Case cases[] = {{"abc press D"}, {"-1 press D"},   {"1"},          {"1 hold D"},
                        {"1 press"},     {"1 press D K"},  {"1 click 10"}, {"1 click x 10"},
                        {"nan press D"}, {"1e999 press D"}};
  for (const auto& c : cases) {
    int before = log::WarningCount();
    auto events = InputScript::Parse(std::string("0 press A\n") + c.line + "\n", "t.txt");
    EXPECT_EQ(events.size(), 1u) << c.line;
    EXPECT_EQ(log::WarningCount(), before + 1) << c.line;
    EXPECT_NE(log::LastWarning().find("t.txt line 2"), std::string::npos) << log::LastWarning();
  }
}

}  // namespace
}  // namespace hw
