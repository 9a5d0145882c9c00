/*
 * Runs scrolling, canvas groups and grid layout through real frames, since inertia, spring-back
 * and layout fitting all happen over time. BuildList makes a viewport with a column of buttons and
 * must come before Drag in the scrolling cases; the other two build their own objects. Drag plays
 * a finger that moves a fixed step each frame. The cases then read the content's position and the
 * scroll's velocity, while a shared click count shows whether a drag was wrongly taken for a tap.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayout.h"
#include "tests/engine/ui/UiFixture.h"

namespace hw::test {
namespace {

class ScrollAndLayout : public UiFixture {
 protected:
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  // Shared by all rows, so it tells that some row was clicked but not which.
  int clicks = 0;

  // A 300-high viewport at (100, 100) with twenty 50-high buttons laid out by a fitting
  // vertical layout.
  void BuildList(int rows = 20) {
    Image* view = AddImage("view", {100, 100, 200, 300});
    scroll = view->gameObject().AddComponent<ScrollRect>();
    GameObject* c = engine.CreateGameObject("content", &view->transform());
    content = c->AddComponent<RectTransform>();
    // Hung from the viewport's top edge with the pivot at its own top. That makes
    // anchoredPosition.y the distance scrolled: 0 shows the first row, and larger values bring up
    // later ones.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    auto* layout = c->AddComponent<VerticalLayout>();
    // The height starts at 0 and grows to the sum of the rows, 20 x 50 = 1000.
    layout->fitHeight = true;
    for (int i = 0; i < rows; ++i) {
      Image* row = AddImage("row", {0, 0, 200, 50}, c);
      row->gameObject().AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    }
    scroll->content = content->GetHandle<RectTransform>();
    // Lets the layout size the content before a test reads its height or drags it.
    Frames(1);
  }
  void Drag(Vec2 from, Vec2 step, int frames) {
    events().PointerDown(1, from, true);
    Vec2 p = from;
    for (int i = 0; i < frames; ++i) {
      p = p + step;
      events().PointerMove(1, p, true);
      // One frame for each move, so that the scroll can measure a speed from the steps. No frame
      // follows the release, so callers see the position exactly as the finger left it.
      Frames(1);
    }
    events().PointerUp(1, p, true);
  }
};

TEST_F(ScrollAndLayout, AFlingCoastsSlowsAndSettlesInsideTheContent) {
  BuildList();
  ASSERT_FLOAT_EQ(content->rect().height, 1000);
  Drag({200, 200}, {0, 30}, 5);  // a quick upward flick
  float released = content->anchoredPosition.y;
  // 5 steps of 30, followed one to one because 150 is well within the range.
  EXPECT_NEAR(released, 150, 1);
  Frames(1);
  EXPECT_GT(scroll->velocity().y, 500);
  Frames(10);
  EXPECT_GT(content->anchoredPosition.y, released + 50);  // coasting
  Seconds(4);
  // Exactly zero, not merely small: the coasting must end, or the position check 30 frames later
  // would drift.
  EXPECT_EQ(scroll->velocity().y, 0);
  float y = content->anchoredPosition.y;
  EXPECT_GE(y, 0);
  EXPECT_LE(y, 700);  // 1000 of content in 300 of view
  Frames(30);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, y);
  EXPECT_EQ(clicks, 0);  // the drag cancelled the row's click
}

TEST_F(ScrollAndLayout, PulledPastTheTopItSpringsBackExactly) {
  BuildList();
  // The finger goes down 6 x 20 = 120 with the content already at its top, so at half speed it
  // ends near -60.
  Drag({200, 300}, {0, -20}, 6);
  EXPECT_LT(content->anchoredPosition.y, -40);  // elastic: followed at half speed
  EXPECT_GT(content->anchoredPosition.y, -120);
  Seconds(2);
  EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3);
  EXPECT_EQ(scroll->OutOfBounds().y, 0);
  EXPECT_EQ(scroll->velocity().y, 0);
  // A tap without a drag still clicks.
  events().PointerDown(1, {200, 380}, true);
  events().PointerUp(1, {200, 380}, true);
  // The row spans 350 to 400, so 380 hits it. A count of 1 also shows that the earlier pull
  // clicked nothing.
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollAndLayout, CanvasGroupTurnsOffInputAndRays) {
  Image* back = AddImage("back", {0, 0, 400, 400});
  // Front is also a child of back, so a click its disabled button did not absorb could climb to
  // back's button.
  Image* front = AddImage("front", {0, 0, 100, 100}, &back->gameObject());
  int backClicks = 0, frontClicks = 0;
  back->gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++backClicks; });
  front->gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++frontClicks; });
  auto tap = [&] {
    events().PointerDown(1, {50, 50}, true);
    events().PointerUp(1, {50, 50}, true);
  };
  auto* group = front->gameObject().AddComponent<CanvasGroup>();
  group->interactable = false;
  tap();
  EXPECT_EQ(frontClicks, 0);
  EXPECT_EQ(backClicks, 0);  // still hit, so it blocks the one behind
  group->interactable = true;
  group->blocksRaycasts = false;
  tap();
  EXPECT_EQ(frontClicks, 0);
  EXPECT_EQ(backClicks, 1);  // rays pass through to the one behind
}

TEST_F(ScrollAndLayout, GridPlacesCellsAndFitsItsHeight) {
  Image* panel = AddImage("panel", {0, 0, 330, 10});
  auto* grid = panel->gameObject().AddComponent<GridLayout>();
  grid->cellSize = {100, 40};
  grid->spacing = {10, 5};
  for (int i = 0; i < 7; ++i) AddImage("cell", {0, 0, 1, 1}, &panel->gameObject());
  auto* fitter = panel->gameObject().AddComponent<ContentSizeFitter>();
  fitter->verticalFit = FitMode::PreferredSize;
  Frames(1);
  // (330 + 10) / (100 + 10) is just over 3, so 3 columns fit and 7 cells need 3 rows.
  EXPECT_EQ(grid->ColumnCount(), 3);
  EXPECT_FLOAT_EQ(panel->rectTransform().rect().height, 3 * 40 + 2 * 5);
  auto* seventh = panel->gameObject().children()[6]->GetComponent<RectTransform>();
  // Index 6 is the first cell of the third row: 2 x (40 + 5) = 90 below the top. Its own 1 x 1
  // size gives way to cellSize.
  EXPECT_EQ(seventh->anchoredPosition, (Vec2{0, -90}));
  EXPECT_EQ(seventh->sizeDelta, (Vec2{100, 40}));
}

}  // namespace
}  // namespace hw::test
