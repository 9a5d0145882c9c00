/*
 * Turns pointer positions into hover, press, drag, click and selection events on game objects.
 * Down and up both run a move first, so the hover chain is current, and its first entry is the
 * object hit. A press stores separate press, click and drag targets as handles, which later moves
 * and the release resolve again. Touch entries are erased on release, while other pointers keep
 * theirs until cancelled.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/UiSystem.h"

namespace hw {
namespace {

bool Contains(const std::vector<Handle<GameObject>>& chain, GameObject* g) {
  return std::any_of(chain.begin(), chain.end(), [g](const Handle<GameObject>& h) { return h.Get() == g; });
}

}  // namespace

EventSystem::Pointer& EventSystem::Get(int id, bool isTouch) {
  auto& p = pointers_[id];
  p.data.pointerId = id;
  p.data.isTouch = isTouch;
  return p;
}

// Compares the old and new leaf-to-root chains and notifies just the difference, exits before
// enters. Sliding from one row of a list to another sends nothing to the list, which is in both
// chains. The new chain is stored before the handlers run, so hoveredBy already answers with it.
void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
  std::vector<Handle<GameObject>> chain;
  for (GameObject* g = hit; g; g = g->parent()) chain.push_back(g->GetHandle());
  auto old = p.hovered;
  p.hovered = chain;
  p.data.pointerEnter = hit;
  for (auto& h : old) {
    GameObject* g = h.Get();
    if (g && !Contains(chain, g))
      Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& x) { x.OnPointerExit(p.data); });
  }
  for (auto& h : chain) {
    GameObject* g = h.Get();
    if (g && !Contains(old, g))
      Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& x) { x.OnPointerEnter(p.data); });
  }
}

void EventSystem::ClearHover(Pointer& p) {
  auto old = std::move(p.hovered);
  p.hovered.clear();
  p.data.pointerEnter = nullptr;
  for (auto& h : old)
    if (GameObject* g = h.Get())
      Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& x) { x.OnPointerExit(p.data); });
}

void EventSystem::PointerMove(int id, Vec2 position, bool isTouch) {
  if (!enabled) return;
  auto& p = Get(id, isTouch);
  p.data.delta = position - p.data.position;
  p.data.position = position;
  UpdateHover(p, ui_.Raycast(position));
  if (p.data.pressed)
    if (GameObject* d = p.drag.Get()) {
      Vec2 moved = position - p.data.pressPosition;
      // At the default threshold, a press at (100, 100) moved to (106, 108) is exactly 10 pixels
      // away and keeps its click; (107, 108) loses it. The loss lasts for the rest of the press,
      // even if the pointer returns. Without a drag target no distance cancels the click.
      if (moved.x * moved.x + moved.y * moved.y > dragThreshold * dragThreshold) p.click.Reset();
      p.data.pointerPress = p.press.Get();
      Execute<IDragHandler>(d, [&](IDragHandler& x) { x.OnDrag(p.data); });
    }
}

void EventSystem::PointerDown(int id, Vec2 position, bool isTouch) {
  if (!enabled) return;
  // A second down without an up first finishes the old press, so its target gets its release.
  if (isPressed(id)) PointerUp(id, position, isTouch);
  PointerMove(id, position, isTouch);
  auto& p = Get(id, isTouch);
  p.data.pressed = true;
  p.data.pressPosition = position;
  // The move above measured the jump from the pointer's previous position, which is not a drag.
  p.data.delta = {};
  GameObject* hit = p.hovered.empty() ? nullptr : p.hovered.front().Get();

  GameObject* selectable = GetHandler<ISelectHandler>(hit);
  // Pressing where nothing takes selection clears it; pressing the selected object again sends no
  // second OnSelect.
  if (selectable != selected_.Get()) SetSelectedGameObject(selectable, &p.data);

  GameObject* press = GetHandler<IPointerDownHandler>(hit);
  GameObject* click = GetHandler<IPointerClickHandler>(hit);
  // A click-only object still becomes the press target, so pressTargetOf and IsPressing report it.
  p.press = press ? press->GetHandle() : (click ? click->GetHandle() : Handle<GameObject>{});
  p.click = click ? click->GetHandle() : Handle<GameObject>{};
  GameObject* drag = GetHandler<IDragHandler>(hit);
  p.drag = drag ? drag->GetHandle() : Handle<GameObject>{};
  p.data.pointerPress = p.press.Get();
  if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& x) { x.OnPointerDown(p.data); });
}

void EventSystem::PointerUp(int id, Vec2 position, bool isTouch) {
  if (!enabled) return;
  // Runs while the pointer still counts as pressed, so the release position can give a last drag
  // and cancel the click.
  PointerMove(id, position, isTouch);
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  auto& p = it->second;
  if (p.data.pressed) {
    p.data.pressed = false;
    GameObject* press = p.press.Get();
    p.data.pointerPress = press;
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& x) { x.OnPointerUp(p.data); });
    GameObject* hit = p.hovered.empty() ? nullptr : p.hovered.front().Get();
    // A button the pointer slid onto while held lets go too.
    GameObject* over = GetHandler<IPointerUpHandler>(hit);
    if (over && over != press) Execute<IPointerUpHandler>(over, [&](IPointerUpHandler& x) { x.OnPointerUp(p.data); });
    GameObject* click = p.click.Get();
    // The release must resolve to the same click handler, so ending on another child of the
    // pressed button still clicks.
    if (click && GetHandler<IPointerClickHandler>(hit) == click)
      Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& x) { x.OnPointerClick(p.data); });
    p.press.Reset();
    p.click.Reset();
    p.drag.Reset();
    p.data.pointerPress = nullptr;
  }
  if (isTouch) {
    it = pointers_.find(id);
    if (it == pointers_.end()) return;
    ClearHover(it->second);
    pointers_.erase(id);
  }
}

// Unlike a release, this sends no click and works even while disabled; the press target still gets
// its up event, so it is not left held.
void EventSystem::PointerCancel(int id) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  auto& p = it->second;
  if (p.data.pressed) {
    p.data.pressed = false;
    if (GameObject* press = p.press.Get())
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& x) { x.OnPointerUp(p.data); });
  }
  it = pointers_.find(id);
  if (it == pointers_.end()) return;
  ClearHover(it->second);
  pointers_.erase(id);
}

// The old selection gets no event. The new one is stored before OnSelect, so a handler reading
// currentSelected sees its own object.
void EventSystem::SetSelectedGameObject(GameObject* g, PointerEventData* data) {
  selected_ = g ? g->GetHandle() : Handle<GameObject>{};
  if (!g) return;
  PointerEventData none;
  Execute<ISelectHandler>(g, [&](ISelectHandler& x) { x.OnSelect(data ? *data : none); });
}

void EventSystem::Poll() {
  if (source_) source_(*this);
  Update();
}

void EventSystem::Update() {
  if (!enabled) return;
  if (GameObject* g = selected_.Get()) {
    PointerEventData none;
    Execute<IUpdateSelectedHandler>(g, [&](IUpdateSelectedHandler& x) { x.OnUpdateSelected(none); });
  }
}

GameObject* EventSystem::hoveredBy(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() || it->second.hovered.empty() ? nullptr : it->second.hovered.front().Get();
}

GameObject* EventSystem::pressTargetOf(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : it->second.press.Get();
}

bool EventSystem::IsPressing(const GameObject* g) const {
  // A null g would otherwise match a press that hit nothing.
  if (!g) return false;
  for (auto& [id, p] : pointers_)
    if (p.data.pressed && p.press.Get() == g) return true;
  return false;
}

bool EventSystem::isPressed(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() && it->second.data.pressed;
}

}  // namespace hw
