#pragma once
// The big animated button of the start and end screens: a press plays "StarButtonDown", a
// release "StarButtonUp", whose clip event at its end calls onCloseComplete.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/util/BaseBehaviour.h"

namespace hw {

class Animator;
class ILongPress;

class StartButton : public BaseBehaviour {
 public:
  static constexpr const char* kCloseComplete = "onCloseComplete";

  // Editor values.
  Handle<ILongPress> longPress;
  Handle<Animator> animator;

  Event<> onCloseCompleteEvent;

  void PressDown();
  void PressUp();
  void onCloseComplete();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace hw
