#include "run/ui/UIControl.h"

namespace hw {

void UIControl::OpenPauseUI() { ++pauseOpenCount_; }

}  // namespace hw
