#pragma once
// Stands in for the level's screen controller until the screens are built: screen calls
// are ignored, only counted.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace hw {

class UIControl : public Component {
 public:
  // Editor value: the holder of the on-screen controls.
  Handle<GameObject> playControlHolder;
  // Editor value: the start screen.
  Handle<GameObject> startUI;
  // Set by a tutorial: no end screen, no day banner at the run's start.
  bool disableGameEndUI = false;
  bool disableDayUIOnGameStart = false;

  void OpenPauseUI();
  // Hide and show the on-screen controls (cut-scenes, the shop walk).
  void HidePlayUI();
  void EnablePlayUI();
  // The start screen goes at once, without its closing animation.
  void HideStartUI();
  // The day banner; counted only until the screens exist.
  void OpenDayUI();
  // The hidden NPC's offer of a buff; counted only until the screens exist.
  void OpenNPCUI(const std::string& buffId);
  int npcUIOpenCount() const { return npcUIOpenCount_; }
  int pauseOpenCount() const { return pauseOpenCount_; }
  int dayUIOpenCount() const { return dayUIOpenCount_; }

 private:
  int pauseOpenCount_ = 0;
  int dayUIOpenCount_ = 0;
  int npcUIOpenCount_ = 0;
};

}  // namespace hw
