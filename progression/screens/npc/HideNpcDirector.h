#pragma once
// The hidden character's cut-scene: Play frames the character with the hidden-NPC camera
// (remembering the live one) and raises onPlayed after the default blend, leaving the in-run
// controls hidden while the offer window is open; Recover blends back to the remembered
// camera and raises onRecovered when it is there, with the controls and the tip shown again.
#include "run/director/CameraCutSceneDirector.h"

namespace hw {

class HideNpcDirector : public CameraCutSceneDirector {
 public:
  static constexpr const char* kOnPlayedCB = "OnCompleteHideNpcDirectorCB";
  static constexpr const char* kOnRecoveredCB = "OnCompleteRecoverHideNpcDirectorCB";

  HideNpcDirector();
};

}  // namespace hw
