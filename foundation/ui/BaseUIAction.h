#pragma once
// A screen's show/hide animation, a component beside the screen. It prepares itself (clips,
// rest positions) on its first start or its first use, whichever comes first, so a screen
// whose object starts inactive finds it ready at its first Show.
#include "foundation/util/BaseBehaviour.h"

namespace hw {

class BaseUIAction : public BaseBehaviour {
 public:
  virtual float GetShowTime() = 0;
  virtual float GetHideTime() = 0;
  virtual void Show(bool shutAnim) = 0;
  virtual void Hide(bool shutAnim) = 0;
};

}  // namespace hw
