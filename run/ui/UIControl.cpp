#include "run/ui/UIControl.h"

namespace hw {

void UIControl::OpenPauseUI() { ++pauseOpenCount_; }

void UIControl::HidePlayUI() {
  if (GameObject* holder = playControlHolder.Get()) holder->SetActive(false);
}

void UIControl::EnablePlayUI() {
  if (GameObject* holder = playControlHolder.Get()) holder->SetActive(true);
}

void UIControl::HideStartUI() {
  if (GameObject* start = startUI.Get()) start->SetActive(false);
}

void UIControl::OpenDayUI() { ++dayUIOpenCount_; }

void UIControl::OpenNPCUI(const std::string&) { ++npcUIOpenCount_; }

}  // namespace hw
