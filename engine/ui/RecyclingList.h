#pragma once
// A scroll list that keeps only the visible rows alive: rows are placed by prefix sums of
// their sizes, cells leaving the viewport go back to a pool per template and are handed the
// data of the row they show next. The list's own rectangle is the viewport (clipped); its
// content child holds the cells, in row order.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/IRecyclingListSource.h"
#include "engine/ui/RectTransform.h"

namespace hw {

class RecyclingList : public Component, public IDragHandler {
 public:
  bool vertical = true;
  float spacing = 0;
  int totalCount = 0;
  // Stops the player's dragging; scrolling by code still works.
  bool lockScroll = false;
  Handle<RectTransform> content;

  void SetDataSource(Handle<IRecyclingListSource> source) { source_ = std::move(source); }

  // Rebuilds the row positions and shows the rows from startIndex on, every cell refilled.
  void RefillCells(int startIndex = 0);
  // Scrolls until the row is at the viewport's start, at speed pixels (canvas units) per
  // second; speed 0 or less jumps at once.
  void SrollToCell(int index, float speed);
  bool isScrolling() const { return scrolling_; }
  // The first row that shows in the viewport; -1 when nothing shows.
  int firstShownIndex() const;

  // Scroll position: how far the content has moved past its start, in canvas units.
  float scrollOffset() const { return offset_; }
  void SetScrollOffset(float offset);
  float maxScrollOffset() const;
  float contentExtent() const { return positions_.empty() ? 0 : positions_.back(); }

  // The live cell of a row, or nullptr when the row is not shown.
  GameObject* CellAt(int index) const;
  std::size_t activeCellCount() const { return active_.size(); }
  std::size_t pooledCellCount() const;
  int cellsCreated() const { return cellsCreated_; }

  void OnDrag(PointerEventData& e) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Cell {
    int index;
    std::string templateName;
    Handle<GameObject> object;
  };
  float ViewportExtent() const;
  float TemplateSize(const std::string& name);
  void BuildPositions();
  void UpdateCells(bool refillAll);
  GameObject* TakeCell(const std::string& name);
  void Recycle(Cell& cell);
  void Place(GameObject& cell, int index);
  void ApplyContent();

  Handle<IRecyclingListSource> source_;
  std::vector<float> positions_;  // start of each row, plus the end
  std::vector<Cell> active_;      // in row order
  std::map<std::string, std::vector<Handle<GameObject>>> pool_;
  std::map<std::string, float> templateSizes_;
  float offset_ = 0;
  float target_ = 0;
  float speed_ = 0;
  bool scrolling_ = false;
  int builtCount_ = -1;
  int cellsCreated_ = 0;
};

}  // namespace hw
