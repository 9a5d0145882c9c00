#include "run/ui/UIControl.h"

namespace hw {

void UIControl::OpenPauseUI() { ++pauseOpenCount_; }

void UIControl::HidePlayUI() {
  if (GameObject* holder = playControlHolder.Get()) holder->SetActive(false);
}

void UIControl::EnablePlayUI() {
  if (GameObject* holder = playControlHolder.Get()) holder->SetActive(true);
}

}  // namespace hw
