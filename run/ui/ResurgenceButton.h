#pragma once
// A press-animated button: "StarButtonDown" on press, "StarButtonUp" on release, whose clip
// event at its end calls onCloseComplete.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/util/BaseBehaviour.h"

namespace hw {

class Animator;
class ILongPress;

class ResurgenceButton : public BaseBehaviour {
 public:
  Handle<ILongPress> longPress;
  Handle<Animator> animator;
  Event<> onCloseCompleteEvent;

  void PressDown();
  void PressUp();
  void onCloseComplete() { onCloseCompleteEvent.Raise(); }

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace hw
