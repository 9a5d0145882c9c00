#pragma once
// Relays the UI's pointer and selection events of its object to plain call-backs, each
// given the object; used for press-and-hold buttons and simple taps. Down, up and click
// can also be bound in scene data to a named handler of a target object.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace hw {

class EventTriggerListener : public Component,
                             public IPointerClickHandler,
                             public IPointerDownHandler,
                             public IPointerEnterHandler,
                             public IPointerExitHandler,
                             public IPointerUpHandler,
                             public ISelectHandler,
                             public IUpdateSelectedHandler {
 public:
  using Callback = std::function<void(GameObject&)>;
  Callback onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;
  // Bound in scene data; each called after its call-back.
  Handle<GameObject> target;
  std::string onDownMethod, onUpMethod, onClickMethod;

  // The listener of the object, added when it has none.
  static EventTriggerListener* Get(GameObject& g);

  void OnPointerClick(PointerEventData&) override { Call(onClick, onClickMethod); }
  void OnPointerDown(PointerEventData&) override { Call(onDown, onDownMethod); }
  void OnPointerEnter(PointerEventData&) override { Call(onEnter); }
  void OnPointerExit(PointerEventData&) override { Call(onExit); }
  void OnPointerUp(PointerEventData&) override { Call(onUp, onUpMethod); }
  void OnSelect(PointerEventData&) override { Call(onSelect); }
  void OnUpdateSelected(PointerEventData&) override { Call(onUpdateSelect); }

 private:
  void Call(const Callback& cb, const std::string& method = {});
};

}  // namespace hw
