/*
 * Lays rows out as running sums of their sizes and keeps cells only for the rows that meet the
 * viewport. Drags, jumps and the glide in Update all change offset_ and end in UpdateCells, which
 * rebuilds the positions if totalCount changed, recycles cells out of range and fills the gaps
 * from the pool or with new instances. The count is the only change noticed by itself, so new
 * sizes, spacing or data at the same count need RefillCells.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectMask2D.h"

namespace hw {

void RecyclingList::Awake() {
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
  if (!gameObject().GetComponent<RectMask2D>()) gameObject().AddComponent<RectMask2D>();
  if (!content.Get()) {
    GameObject* c = engine().CreateGameObject("Content", &transform());
    content = c->AddComponent<RectTransform>()->GetHandle<RectTransform>();
  }
}

float RecyclingList::ViewportExtent() const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return 0;
  Rect r = rt->rect();
  return vertical ? r.height : r.width;
}

float RecyclingList::maxScrollOffset() const { return std::max(0.0f, contentExtent() - ViewportExtent()); }

// Measures a template by taking a cell, reading it and putting it in the pool, where a row can
// pick it up later. sizeDelta is the full size along the list because Place sets both anchors
// equal on that axis. The result is kept per name, so later changes to a template's size are not
// seen.
float RecyclingList::TemplateSize(const std::string& name) {
  auto it = templateSizes_.find(name);
  if (it != templateSizes_.end()) return it->second;
  float size = 0;
  if (GameObject* probe = TakeCell(name)) {
    if (auto* rt = probe->GetComponent<RectTransform>()) size = vertical ? rt->sizeDelta.y : rt->sizeDelta.x;
    probe->SetActive(false);
    pool_[name].push_back(probe->GetHandle());
  }
  templateSizes_[name] = size;
  return size;
}

void RecyclingList::BuildPositions() {
  // There is one entry more than rows, the last being the content's extent. Sizes 100, 50 and 80
  // with spacing 10 give 0, 110, 170, 250: no gap follows the last row.
  positions_.assign(1, 0.0f);
  auto* src = source_.Get();
  int n = src ? std::max(0, totalCount) : 0;
  positions_.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i < n; ++i) {
    float s = src->CellSize(i);
    // A negative size from the source asks for the template's own size.
    if (s < 0) s = TemplateSize(src->TemplateName(i));
    float gap = i + 1 < n ? spacing : 0.0f;
    positions_.push_back(positions_.back() + s + gap);
  }
  builtCount_ = n;
  ApplyContent();
}

void RecyclingList::ApplyContent() {
  auto* c = content.Get();
  if (!c) return;
  // Content is pinned to the viewport's start, so a growing offset slides it up, or left, and
  // brings later rows into view.
  if (vertical) {
    c->anchorMin = {0, 1};
    c->anchorMax = {1, 1};
    c->pivot = {0.5f, 1};
    c->sizeDelta = {0, contentExtent()};
    c->anchoredPosition = {0, offset_};
  } else {
    c->anchorMin = {0, 0};
    c->anchorMax = {0, 1};
    c->pivot = {0, 0.5f};
    c->sizeDelta = {contentExtent(), 0};
    c->anchoredPosition = {-offset_, 0};
  }
}

GameObject* RecyclingList::TakeCell(const std::string& name) {
  auto& pool = pool_[name];
  // Handles that no longer resolve are dropped until a live cell turns up.
  while (!pool.empty()) {
    GameObject* g = pool.back().Get();
    pool.pop_back();
    if (g) {
      g->SetActive(true);
      return g;
    }
  }
  auto* c = content.Get();
  if (!c) return nullptr;
  InstantiateParams params;
  params.parent = &c->transform();
  GameObject* g = engine().Instantiate(name, params);
  if (!g) {
    log::Warn("[RecyclingList].[TakeCell]: no template ", name);
    return nullptr;
  }
  if (!g->GetComponent<RectTransform>()) g->AddComponent<RectTransform>();
  ++cellsCreated_;
  return g;
}

void RecyclingList::Recycle(Cell& cell) {
  if (GameObject* g = cell.object.Get()) {
    // The cell stays a child of content and keeps its old data until ProvideData fills it for
    // another row.
    g->SetActive(false);
    pool_[cell.templateName].push_back(cell.object);
  }
}

void RecyclingList::Place(GameObject& cell, int index) {
  auto* rt = cell.GetComponent<RectTransform>();
  if (!rt) return;
  float start = positions_[static_cast<std::size_t>(index)];
  if (vertical) {
    rt->anchorMin.y = rt->anchorMax.y = 1;
    rt->pivot.y = 1;
    rt->anchoredPosition.y = -start;
  } else {
    rt->anchorMin.x = rt->anchorMax.x = 0;
    rt->pivot.x = 0;
    rt->anchoredPosition.x = start;
  }
}

int RecyclingList::firstShownIndex() const {
  if (builtCount_ <= 0 || positions_.size() < 2) return -1;
  // The first row whose end lies past the scroll offset.
  auto it = std::upper_bound(positions_.begin() + 1, positions_.end(), offset_);
  // With positions 0, 110, 170, 250 and offset 110, the first end beyond the offset has index 2,
  // so row 1 is first; row 0 ends exactly there and does not count.
  if (it == positions_.end()) return -1;
  return static_cast<int>(it - positions_.begin()) - 1;
}

void RecyclingList::UpdateCells(bool refillAll) {
  if (totalCount != builtCount_ || refillAll) BuildPositions();
  // The clamp must follow the rebuild, since the greatest offset comes from the new positions.
  offset_ = std::clamp(offset_, 0.0f, maxScrollOffset());
  ApplyContent();
  auto* src = source_.Get();

  int first = firstShownIndex();
  int last = first;
  if (first >= 0) {
    float end = offset_ + ViewportExtent();
    // Finds the last row that starts before the viewport's end. With positions 0, 110, 170, 250,
    // offset 0 and a viewport of 170, the search stops at index 2 and row 1 is last. The maximum
    // below keeps the first row even if the viewport has no extent.
    auto it = std::lower_bound(positions_.begin(), positions_.end() - 1, end);
    last = std::max(first, static_cast<int>(it - positions_.begin()) - 1);
    last = std::min(last, builtCount_ - 1);
  }

  // Recycling runs before any cell is taken, so cells that scroll out serve the rows that scroll
  // in during the same pass. With refillAll every cell goes back, which makes each row ask for its
  // data again.
  std::vector<Cell> kept;
  for (auto& cell : active_) {
    bool inRange = !refillAll && first >= 0 && cell.index >= first && cell.index <= last && cell.object.Get();
    if (inRange)
      kept.push_back(cell);
    else
      Recycle(cell);
  }
  active_ = std::move(kept);
  if (!src || first < 0) return;

  for (int i = first; i <= last; ++i) {
    bool shown = std::any_of(active_.begin(), active_.end(), [i](const Cell& c) { return c.index == i; });
    if (shown) continue;
    std::string name = src->TemplateName(i);
    GameObject* g = TakeCell(name);
    if (!g) continue;
    Place(*g, i);
    // Listed before ProvideData runs, so CellAt already finds this cell from inside the source's
    // callback.
    active_.push_back({i, name, g->GetHandle()});
    src->ProvideData(*g, i);
    if (!source_.Get()) return;  // the source went away while filling
  }
  // New cells were appended behind the kept ones, so scrolling back leaves the order wrong until
  // this sort.
  std::sort(active_.begin(), active_.end(), [](const Cell& a, const Cell& b) { return a.index < b.index; });
  int sibling = 0;
  for (auto& cell : active_)
    if (GameObject* g = cell.object.Get()) g->transform().SetSiblingIndex(sibling++);
}

void RecyclingList::RefillCells(int startIndex) {
  scrolling_ = false;
  // The offset below is read from the positions, so they must be fresh. UpdateCells then clamps
  // it, so a row near the end may not reach the viewport's start.
  BuildPositions();
  int n = builtCount_;
  int i = std::clamp(startIndex, 0, std::max(0, n - 1));
  offset_ = n > 0 ? positions_[static_cast<std::size_t>(i)] : 0.0f;
  UpdateCells(true);
}

void RecyclingList::SrollToCell(int index, float speed) {
  if (totalCount != builtCount_) BuildPositions();
  if (builtCount_ <= 0) return;
  int i = std::clamp(index, 0, builtCount_ - 1);
  // With an extent of 250 and a viewport of 100, a row starting at 170 is out of reach and the
  // target becomes 150.
  target_ = std::clamp(positions_[static_cast<std::size_t>(i)], 0.0f, maxScrollOffset());
  if (speed <= 0) {
    scrolling_ = false;
    SetScrollOffset(target_);
    return;
  }
  speed_ = speed;
  scrolling_ = true;
}

void RecyclingList::SetScrollOffset(float offset) {
  offset_ = offset;
  UpdateCells(false);
}

void RecyclingList::OnDrag(PointerEventData& e) {
  if (lockScroll) return;
  scrolling_ = false;
  auto* rt = gameObject().GetComponent<RectTransform>();
  Rect screen = rt ? rt->ScreenRect() : Rect{};
  Rect local = rt ? rt->rect() : Rect{};
  // Screen pixels to canvas units along the list.
  float k = vertical ? (screen.height > 0 ? local.height / screen.height : 1)
                     : (screen.width > 0 ? local.width / screen.width : 1);
  // Dragging up or left moves on through the list. A viewport 400 units high shown at 800 pixels
  // gives k = 0.5, so 20 pixels scroll 10 units.
  SetScrollOffset(offset_ + (vertical ? e.delta.y : -e.delta.x) * k);
}

void RecyclingList::Update() {
  if (scrolling_) {
    float step = speed_ * engine().time().unscaledDeltaTime();
    float d = target_ - offset_;
    // At speed 600 a frame of 1/60 second moves 10 units; once 10 or less remain the offset lands
    // on the target, so it cannot swing past it.
    if (std::fabs(d) <= step) {
      offset_ = target_;
      scrolling_ = false;
    } else {
      offset_ += d > 0 ? step : -step;
    }
    UpdateCells(false);
  } else if (totalCount != builtCount_) {
    // Assigning totalCount is enough for the list to catch up here; cells still in range keep
    // their data.
    UpdateCells(false);
  }
}

GameObject* RecyclingList::CellAt(int index) const {
  for (auto& c : active_)
    if (c.index == index) return c.object.Get();
  return nullptr;
}

std::size_t RecyclingList::pooledCellCount() const {
  std::size_t n = 0;
  for (auto& [name, cells] : pool_)
    for (auto& h : cells) n += h.Get() ? 1 : 0;
  return n;
}

}  // namespace hw
