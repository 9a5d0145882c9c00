/*
 * Checks how a text breaks into lines, how large it asks to be, and how rich text looks while it
 * is being typed out. Expected widths are measured with the same font metrics and size as the
 * label, so the cases hold for whatever font is loaded. Plain joins the runs of a line, which lets
 * wrapped lines be compared without their colours.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypedText.h"
#include "tests/engine/ui/UiFixture.h"

namespace hw::test {
namespace {

class TextLayout : public UiFixture {
 protected:
  Text* text = nullptr;
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* g = engine.CreateGameObject("label", &canvasObject->transform());
    auto* rt = g->AddComponent<RectTransform>();
    // With both anchors in one corner, sizeDelta is the label's actual size, which the balloon
    // case relies on.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    text = g->AddComponent<Text>();
    text->fontSize = 20;
    text->horizontalOverflow = HorizontalWrapMode::Wrap;
  }
  static std::string Plain(const std::vector<RichText::Run>& line) {
    std::string s;
    for (auto& r : line) s += r.text;
    return s;
  }
  // Reads the label's current fontSize, so a change of size must come before the measuring.
  float Width(const std::string& s) { return ui().fontMetrics().Width(s, text->fontSize); }
};

TEST_F(TextLayout, WrapsLatinAtSpacesAndCjkBetweenCharactersWithinTheWidth) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;  // empty: only checked to fit and to keep every character
  };
  // Each width is that of the longest line expected plus 1 unit of slack, enough for rounding but
  // too little for another character. The space at a break belongs to neither line, and a newline
  // breaks even where there is room.
  const Case cases[] = {
      {"walk the father home", Width("walk the father") + 1, {"walk the father", "home"}},
      {"walk the father home", 1000, {"walk the father home"}},
      {"回家的路很长很长", Width("回家的") + 1, {"回家的", "路很长", "很长"}},
      {"Hi 你好 world", Width("Hi 你好") + 1, {"Hi 你好", "world"}},
      {"Hi 你好", Width("Hi 你") + 1, {"Hi 你", "好"}},
      {"one\ntwo three", Width("three") + 1, {"one", "two", "three"}},
      {"homewardbound", Width("home") + 1, {}},  // a word wider than the line breaks inside
  };
  for (const Case& c : cases) {
    text->SetText(c.text);
    auto lines = text->LayoutLines(c.width);
    std::vector<std::string> got;
    for (auto& l : lines) got.push_back(Plain(l));
    if (!c.lines.empty()) {
      EXPECT_EQ(got, c.lines) << c.text;
    }
    std::string joined;
    for (auto& s : got) {
      EXPECT_LE(Width(s), c.width) << c.text << ": " << s;
      joined += s;
    }
    // Only the split word can be joined back to its source; in the other cases, breaks swallow
    // spaces and newlines.
    if (c.lines.empty()) {
      EXPECT_EQ(joined, c.text);
    }
  }
}

TEST_F(TextLayout, PreferredSizeFitsABalloonToItsText) {
  text->SetText("Dad, <color=#ff0000>wait</color> for me! 爸爸，等等我！");
  const float maxWidth = 160;
  float oneLine = text->preferredWidth();
  // Measured against the text without its tags, which must add no width.
  EXPECT_NEAR(oneLine, Width("Dad, wait for me! 爸爸，等等我！"), 1.0f);
  ASSERT_GT(oneLine, maxWidth);

  // The balloon: as wide as the text up to its limit, as high as the wrapped lines.
  float w = std::min(oneLine, maxWidth);
  // Asks for the height at a width the label does not have yet. Once the rectangle is set to it,
  // preferredHeight must give the same answer.
  float h = text->PreferredHeightForWidth(w);
  text->rectTransform().sizeDelta = {w, h};
  auto lines = text->LayoutLines(w);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_FLOAT_EQ(h, text->preferredHeight());
  // At font size 20 each line is 24 high.
  EXPECT_FLOAT_EQ(h, 24.0f * static_cast<float>(lines.size()));
  for (auto& l : lines) EXPECT_LE(Width(Plain(l)), w);
  // The colour survives the wrap.
  bool red = false;
  // Looks for the whole word in one tinted run, so it would fail if the wrap lost the colour or
  // split the word.
  for (auto& l : lines)
    for (auto& r : l) red |= r.tinted && r.text.find("wait") != std::string::npos;
  EXPECT_TRUE(red);

  // A short text keeps its own width and one line.
  text->SetText("Hi");
  EXPECT_LT(text->preferredWidth(), maxWidth);
  EXPECT_FLOAT_EQ(text->PreferredHeightForWidth(maxWidth), 24.0f);
}

TEST_F(TextLayout, TypedRichTextNeverShowsHalfATag) {
  const std::string full = "Go <color=#ff0000>home</color>, <color=#00ff00ff>回<color=#0000ff>家</color></color>!";
  std::vector<std::string> seen;
  // Records the text at each update, so every intermediate state is checked and not just the last.
  // The nested tags in full are the hard part, as a cut may have two of them to close.
  TypedText::Type(engine, *text, full, 1.0f)->OnUpdate([&] { seen.push_back(text->text()); });
  // Runs past the 1.0 given to Type, so the typing is finished when the final text is compared.
  Seconds(1.2);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(text->text(), full);
  std::size_t last = 0;
  for (const std::string& s : seen) {
    // Every '<' shown belongs to a whole tag: none is left in the visible text.
    EXPECT_EQ(RichText::Plain(s).find('<'), std::string::npos) << s;
    // The visible text may pause but never shrinks.
    EXPECT_GE(RichText::VisibleLength(s), last);
    last = RichText::VisibleLength(s);
  }
  // The last recorded update already shows everything, so a listener is not left one step short of
  // the end.
  EXPECT_EQ(last, RichText::VisibleLength(full));
}

}  // namespace
}  // namespace hw::test
