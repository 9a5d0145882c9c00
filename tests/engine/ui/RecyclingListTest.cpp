#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "tests/engine/ui/UiFixture.h"

namespace hw::test {
namespace {

// Rows of 50 units; each cell's name records the row it was last filled with.
class RowSource : public Component, public IRecyclingListSource {
 public:
  int provided = 0;
  std::string TemplateName(int index) override { return index % 5 == 4 ? "TallRow" : "Row"; }
  void ProvideData(GameObject& cell, int index) override {
    cell.SetName("row" + std::to_string(index));
    ++provided;
  }
};

class UiList : public UiFixture {
 protected:
  RecyclingList* list = nullptr;
  RowSource* source = nullptr;

  void SetUp() override {
    UiFixture::SetUp();
    engine.RegisterPrefab("Row", [](GameObject& g) { g.AddComponent<RectTransform>()->sizeDelta = {300, 50}; });
    engine.RegisterPrefab("TallRow", [](GameObject& g) { g.AddComponent<RectTransform>()->sizeDelta = {300, 100}; });
    GameObject* g = engine.CreateGameObject("List", &canvasObject->transform());
    auto* rt = g->AddComponent<RectTransform>();
    rt->sizeDelta = {300, 200};
    list = g->AddComponent<RecyclingList>();
    source = g->AddComponent<RowSource>();
    list->SetDataSource(source->GetHandle<IRecyclingListSource>());
  }
  // Row indices of the live cells, read from the names their data gave them.
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (auto& ch : list->content->gameObject().children())
      if (ch->activeSelf()) out.push_back(ch->name());
    return out;
  }
};

TEST_F(UiList, RefillShowsTheRowsFromTheStartIndexInOrder) {
  list->totalCount = 20;
  list->RefillCells(0);
  // Rows 0-3 are 50 each: exactly the 200-unit viewport.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"row0", "row1", "row2", "row3"}));
  EXPECT_EQ(list->firstShownIndex(), 0);
  // Prefix sums: four rows of 50 then one of 100, repeated.
  EXPECT_FLOAT_EQ(list->contentExtent(), 4 * (4 * 50 + 100));

  list->RefillCells(5);
  EXPECT_EQ(list->firstShownIndex(), 5);
  EXPECT_FLOAT_EQ(list->scrollOffset(), 300);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"row5", "row6", "row7", "row8"}));
}

TEST_F(UiList, ScrollToCellMovesAtItsSpeedAndStopsAtTheRow) {
  list->totalCount = 20;
  list->RefillCells(0);
  list->SrollToCell(6, 600);  // row 6 starts at 350
  Frames(1);
  EXPECT_NEAR(list->scrollOffset(), 10, 1e-3);
  EXPECT_TRUE(list->isScrolling());
  Frames(60);
  EXPECT_FLOAT_EQ(list->scrollOffset(), 350);
  EXPECT_FALSE(list->isScrolling());
  EXPECT_EQ(list->firstShownIndex(), 6);
  // Near the end the offset stops where the last row meets the viewport's bottom.
  list->SrollToCell(19, 0);
  EXPECT_FLOAT_EQ(list->scrollOffset(), list->maxScrollOffset());
}

TEST_F(UiList, RecycledCellsGetTheDataOfTheirNewRow) {
  list->totalCount = 20;
  list->RefillCells(0);
  int created = list->cellsCreated();
  list->SetScrollOffset(100);  // rows 0 and 1 leave, the tall row 4 comes in
  EXPECT_EQ(Shown(), (std::vector<std::string>{"row2", "row3", "row4"}));
  list->SetScrollOffset(0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"row0", "row1", "row2", "row3"}));
  // Scrolling back and forth reuses the pooled cells.
  list->SetScrollOffset(100);
  list->SetScrollOffset(0);
  EXPECT_LE(list->cellsCreated(), created + 2);
}

TEST_F(UiList, AThousandRowsCostWhatTheVisibleRowsCost) {
  list->totalCount = 1000;
  list->RefillCells(0);
  EXPECT_LE(list->activeCellCount(), 5u);
  int before = source->provided;
  for (int i = 1; i <= 100; ++i) list->SetScrollOffset(static_cast<float>(i) * 37);
  EXPECT_LE(list->cellsCreated(), 12);
  EXPECT_LE(list->activeCellCount(), 6u);
  // Only rows entering the viewport were filled.
  EXPECT_LT(source->provided - before, 120);
}

TEST_F(UiList, LockedListIgnoresDraggingButScrollsByCode) {
  list->totalCount = 20;
  list->RefillCells(0);
  list->lockScroll = true;
  PointerEventData drag;
  drag.delta = {0, 80};
  list->OnDrag(drag);
  EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
  list->lockScroll = false;
  list->OnDrag(drag);
  EXPECT_FLOAT_EQ(list->scrollOffset(), 80);
  list->lockScroll = true;
  list->SrollToCell(2, 0);
  EXPECT_FLOAT_EQ(list->scrollOffset(), 100);
}

TEST_F(UiList, DraggingTheListCancelsTheClickOfTheRowUnderThePointer) {
  list->totalCount = 20;
  list->RefillCells(0);
  GameObject* row = list->CellAt(1);
  ASSERT_NE(row, nullptr);
  row->AddComponent<Image>();
  int clicks = 0;
  row->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Rect r = row->GetComponent<RectTransform>()->ScreenRect();
  Vec2 at{r.x + r.width / 2, r.y + r.height / 2};

  events().PointerDown(1, at, true);
  events().PointerMove(1, at + Vec2{0, 3}, true);  // a finger's wobble is still a tap
  events().PointerUp(1, at + Vec2{0, 3}, true);
  EXPECT_EQ(clicks, 1);

  at = Vec2{r.x + r.width / 2, r.y + r.height / 2};
  events().PointerDown(1, at, true);
  events().PointerMove(1, at + Vec2{0, 15}, true);
  events().PointerMove(1, at, true);  // back over the row: still no click
  events().PointerUp(1, at, true);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(list->scrollOffset(), 0);
}

TEST_F(UiList, ShrinkingTheCountDropsCellsPastTheEnd) {
  list->totalCount = 20;
  list->RefillCells(0);
  list->totalCount = 2;
  Frames(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"row0", "row1"}));
  list->totalCount = 0;
  list->RefillCells(3);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(list->firstShownIndex(), -1);
}

}  // namespace
}  // namespace hw::test
