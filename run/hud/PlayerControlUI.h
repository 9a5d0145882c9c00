#pragma once
// The holder of the in-run on-screen controls: the left, right and action long-press
// buttons, the bomb button, the pause button and the tutorial's highlight nodes. It answers
// the player input's held queries, and relays the input layer's named on-screen buttons
// (an input script's "press left") to the widgets, so scripted play lights them as a finger
// would.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/input/IButtonState.h"
#include "foundation/ui/ILongPress.h"

namespace hw {

class PlayerControlUI : public Component, public IButtonState {
 public:
  Handle<ILongPress> leftLP;
  Handle<ILongPress> rightLP;
  Handle<ILongPress> actionLP;
  Handle<GameObject> boomBtn;
  Handle<GameObject> pauseBtn;
  Handle<GameObject> leftBtnNote, rightBtnNote, actionBtnNote, boomBtnNote, pauseBtnNote;
  Handle<GameObject> leftBtnNote2, rightBtnNode2, actionBtnNote2;

  bool IsLeftHeld() const;
  bool IsRightHeld() const;
  bool IsActionHeld() const;
  // A pointer holds the bomb button, or the input layer's "bomb" button is held.
  bool IsBombHeld() const;
  // "left", "right", "action", "bomb".
  bool IsButtonHeld(std::string_view button) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RelayButtons();
  ScopedConnection relay_;
};

}  // namespace hw
