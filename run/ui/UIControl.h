#pragma once
// Stands in for the level's screen controller until the screens are built: screen calls
// are ignored, only counted.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace hw {

class UIControl : public Component {
 public:
  // Editor value: the holder of the on-screen controls.
  Handle<GameObject> playControlHolder;

  void OpenPauseUI();
  // Hide and show the on-screen controls (cut-scenes, the shop walk).
  void HidePlayUI();
  void EnablePlayUI();
  int pauseOpenCount() const { return pauseOpenCount_; }

 private:
  int pauseOpenCount_ = 0;
};

}  // namespace hw
