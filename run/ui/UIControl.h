#pragma once
// Stands in for the level's screen controller until the screens are built: screen calls
// are ignored, only counted.
#include "engine/core/Component.h"

namespace hw {

class UIControl : public Component {
 public:
  void OpenPauseUI();
  int pauseOpenCount() const { return pauseOpenCount_; }

 private:
  int pauseOpenCount_ = 0;
};

}  // namespace hw
