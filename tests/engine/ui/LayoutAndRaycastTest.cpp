/*
 * Checks how rectangles on a canvas become screen pixels, which of them a ray hits, and how filled
 * images, stacked children and tagged strings are divided up. No case here runs a frame: each sets
 * fields and reads the result straight back, and the stacking case calls Rebuild itself. The
 * expected numbers rest on a canvas of 1280 x 720 units with its origin at the bottom left. The
 * string cases need no engine, so they use plain TEST instead of the fixture.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/VerticalLayout.h"
#include "tests/engine/ui/UiFixture.h"

namespace hw::test {
namespace {

class UiLayout : public UiFixture {};

TEST_F(UiLayout, AnchorsPivotAndSizeGiveTheScreenRect) {
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;
  };
  // Size is the anchor span plus sizeDelta, and the corner is the anchor point plus pos minus
  // pivot times size. Centred: 1280 / 2 - 100 / 2 = 590 and 720 / 2 - 50 / 2 = 335. Top right:
  // 1280 - 5 - 50 = 1225. Stretched: 1280 - 20 = 1260 wide, starting at 640 - 630 = 10.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
      {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {10, 20, 30, 40}},
      {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {1225, 665, 50, 50}},
      // Stretched across the width with 10 units in from each side.
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-20, 60}, {10, 0, 1260, 60}},
  };
  for (const auto& c : cases) {
    GameObject* g = engine.CreateGameObject("box", &canvasObject->transform());
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.pos;
    rt->sizeDelta = c.size;
    Rect r = rt->ScreenRect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3);
  }
}

TEST_F(UiLayout, OverlayScalesWithTheScreenHeight) {
  auto screen = std::make_shared<Screen>();
  screen->SetSize(1920, 1080);
  engine.SetService<Screen>(screen);
  Image* img = AddImage("img", {100, 100, 200, 50});
  // 1080 / 720 = 1.5, so x goes from 100 to 150 and the width from 200 to 300.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
  Rect r = img->rectTransform().ScreenRect();
  EXPECT_FLOAT_EQ(r.x, 150);
  EXPECT_FLOAT_EQ(r.width, 300);
  // A wider screen widens the canvas rather than stretching it.
  screen->SetSize(2160, 1080);
  // The height is unchanged, so the scale stays 1.5 and the width becomes 2160 / 1.5 = 1440 units.
  EXPECT_FLOAT_EQ(canvas->RootRect().width, 1440);
}

TEST_F(UiLayout, ChildOfScaledParentScalesAroundThePivot) {
  Image* parent = AddImage("parent", {100, 100, 200, 200});
  parent->transform().SetLocalScale({2, 2, 1});
  Image* child = AddImage("child", {0, 0, 10, 10}, &parent->gameObject());
  Rect r = child->rectTransform().ScreenRect();
  // The parent's pivot (its bottom left) stays put; everything inside doubles.
  EXPECT_FLOAT_EQ(r.x, 100);
  EXPECT_FLOAT_EQ(r.width, 20);
}

TEST_F(UiLayout, RaycastFindsTheTopmostTarget) {
  Image* back = AddImage("back", {0, 0, 400, 400});
  Image* front = AddImage("front", {100, 100, 100, 100});
  // (150, 150) lies in both images, (50, 50) only in the back one.
  EXPECT_EQ(ui().Raycast({150, 150}), &front->gameObject());
  EXPECT_EQ(ui().Raycast({50, 50}), &back->gameObject());

  // Sibling order decides: the front moved first is now under the back.
  front->transform().SetAsFirstSibling();
  EXPECT_EQ(ui().Raycast({150, 150}), &back->gameObject());

  // Targets that do not catch rays, or are inactive, are looked through.
  back->raycastTarget = false;
  EXPECT_EQ(ui().Raycast({150, 150}), &front->gameObject());
  front->gameObject().SetActive(false);
  EXPECT_EQ(ui().Raycast({150, 150}), nullptr);
}

TEST_F(UiLayout, HigherSortingCanvasIsOnTop) {
  Image* low = AddImage("low", {0, 0, 100, 100});
  GameObject* top = engine.CreateGameObject("TopCanvas");
  top->AddComponent<RectTransform>();
  auto* topCanvas = top->AddComponent<Canvas>();
  topCanvas->sortingOrder = 5;
  Image* high = AddImage("high", {0, 0, 100, 100}, top);
  EXPECT_EQ(ui().Raycast({50, 50}), &high->gameObject());
  // The same two images swap places without being touched, because the order is read again at each
  // raycast and the fixture's canvas sorts between -1 and 5.
  topCanvas->sortingOrder = -1;
  EXPECT_EQ(ui().Raycast({50, 50}), &low->gameObject());
}

TEST_F(UiLayout, MaskClipsRaysAndDrawing) {
  Image* viewport = AddImage("viewport", {0, 0, 100, 100});
  // With the viewport itself out of the way, a hit can only come from the child.
  viewport->raycastTarget = false;
  viewport->gameObject().AddComponent<RectMask2D>();
  Image* inside = AddImage("inside", {50, 50, 200, 20}, &viewport->gameObject());
  EXPECT_EQ(ui().Raycast({60, 60}), &inside->gameObject());
  EXPECT_EQ(ui().Raycast({150, 60}), nullptr);  // on the child, outside the mask

  // The viewport comes first and is not clipped by its own mask; the child is cut to the
  // viewport's rectangle.
  auto items = ui().BuildDrawList();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_FALSE(items[0].clipped);
  EXPECT_TRUE(items[1].clipped);
  EXPECT_EQ(items[1].clip, (Rect{0, 0, 100, 100}));
}

TEST_F(UiLayout, FilledImageShowsItsShareFromTheOrigin) {
  Image* img = AddImage("fill", {0, 0, 200, 100});
  img->type = ImageType::Filled;
  img->SetFillAmount(0.25f);
  Rect uv;
  // A quarter of 200 is 50, and the texture rectangle shrinks by the same share, so the picture is
  // cut off rather than squeezed.
  EXPECT_EQ(img->FilledScreenRect(&uv), (Rect{0, 0, 50, 100}));
  EXPECT_EQ(uv, (Rect{0, 0, 0.25f, 1}));
  img->fillOrigin = 1;
  // Origin 1 fills from the right edge: 200 - 50 = 150.
  EXPECT_EQ(img->FilledScreenRect(&uv), (Rect{150, 0, 50, 100}));
  img->fillMethod = FillMethod::Vertical;
  img->fillOrigin = 0;
  EXPECT_EQ(img->FilledScreenRect(), (Rect{0, 0, 200, 25}));
}

TEST_F(UiLayout, VerticalLayoutStacksChildrenTopDown) {
  Image* box = AddImage("box", {0, 0, 300, 500});
  auto* layout = box->gameObject().AddComponent<VerticalLayout>();
  layout->spacing = 10;
  layout->paddingTop = 5;
  Image* a = AddImage("a", {0, 0, 0, 40}, &box->gameObject());
  Image* b = AddImage("b", {0, 0, 0, 60}, &box->gameObject());
  // Tops count down from the box's top at 500: a starts at 500 - 5 = 495 and ends at 455, then the
  // spacing of 10 puts b at 445. Both rows were made 0 wide and take the box's 300.
  layout->Rebuild();
  EXPECT_FLOAT_EQ(a->rectTransform().ScreenRect().yMax(), 495);
  EXPECT_FLOAT_EQ(b->rectTransform().ScreenRect().yMax(), 445);
  EXPECT_FLOAT_EQ(b->rectTransform().ScreenRect().width, 300);
  EXPECT_FLOAT_EQ(layout->preferredHeight(), 5 + 40 + 10 + 60);
}

TEST(UiText, LengthsCountCodePointsNotBytes) {
  EXPECT_EQ(Utf8::Length("回家abc"), 5u);
  EXPECT_EQ(Utf8::Prefix("回家abc", 2), "回家");
  // Four bytes, one code point.
  EXPECT_EQ(Utf8::Length("\xF0\x9F\x98\x80"), 1u);
  EXPECT_EQ(RichText::VisibleLength("<color=#ff0000>回家</color>了"), 3u);
  // A cut inside a coloured span still gets its closing tag, so a prefix is well formed by itself.
  EXPECT_EQ(RichText::VisiblePrefix("<color=#ff0000>回家</color>了", 1), "<color=#ff0000>回</color>");
}

TEST(UiText, ColourTagsSplitRuns) {
  Color white{1, 1, 1, 1};
  // White is the colour for text outside tags; a run coloured by a tag is marked tinted.
  auto runs = RichText::Parse("a<color=#00ff00>b</color>c<color=bad>d", white);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_TRUE(runs[1].tinted);
  EXPECT_FLOAT_EQ(runs[1].color.g, 1);
  EXPECT_FLOAT_EQ(runs[1].color.r, 0);
  // A malformed tag is plain text.
  EXPECT_EQ(runs[2].text, "c<color=bad>d");
}

}  // namespace
}  // namespace hw::test
