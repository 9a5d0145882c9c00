#pragma once
// Relays pointer input to the UI: each pointer (the mouse as finger 0, every touch by its
// finger id) has its own hovered object and its own press target. A press goes to the
// topmost raycast target (or the nearest object above it that handles it); enter and exit
// follow the hovered object and its parents; a click needs the release over the object
// that took the press. Touches enter when they go down and exit when they lift.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace hw {

class GameObject;
class UiSystem;

class EventSystem {
 public:
  explicit EventSystem(UiSystem& ui) : ui_(ui) {}

  bool enabled = true;
  // Screen pixels a pressed pointer moves before it counts as a drag, which cancels the
  // press's click (a list scrolled under a finger does not tap its row).
  float dragThreshold = 10;

  void PointerMove(int id, Vec2 position, bool isTouch = false);
  void PointerDown(int id, Vec2 position, bool isTouch = false);
  void PointerUp(int id, Vec2 position, bool isTouch = false);
  // A pointer that went away without a release over anything (touch cancelled, window left).
  void PointerCancel(int id);
  // Once a frame: the selected object's update-selected.
  void Update();

  GameObject* currentSelected() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* g, PointerEventData* data = nullptr);
  GameObject* hoveredBy(int id) const;
  GameObject* pressTargetOf(int id) const;
  bool isPressed(int id) const;
  // True while any pointer's press went to g.
  bool IsPressing(const GameObject* g) const;
  std::size_t pointerCount() const { return pointers_.size(); }

  // Feeds the pointers of this frame from the input layer; set by the UI's input glue.
  void SetPointerSource(std::function<void(EventSystem&)> source) { source_ = std::move(source); }
  void Poll();

  // Calls fn on every enabled component of g implementing H; true when any did.
  template <class H, class F>
  static bool Execute(GameObject* g, F&& fn);
  // g or the nearest object above it with an enabled handler H.
  template <class H>
  static GameObject* GetHandler(GameObject* g);

 private:
  struct Pointer {
    PointerEventData data;
    std::vector<Handle<GameObject>> hovered;  // hit object and its parents, leaf first
    Handle<GameObject> press;
    Handle<GameObject> click;
    Handle<GameObject> drag;
  };
  Pointer& Get(int id, bool isTouch);
  void UpdateHover(Pointer& p, GameObject* hit);
  void ClearHover(Pointer& p);

  UiSystem& ui_;
  std::map<int, Pointer> pointers_;
  Handle<GameObject> selected_;
  std::function<void(EventSystem&)> source_;
};

}  // namespace hw

#include "engine/ui/EventSystem.inl"
