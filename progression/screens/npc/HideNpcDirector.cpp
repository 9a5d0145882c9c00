#include "progression/screens/npc/HideNpcDirector.h"

#include "run/level/LevelControl.h"

namespace hw {

// The offer window keeps the controls hidden; the way back takes the blend from the
// character's camera to the remembered one.
HideNpcDirector::HideNpcDirector()
    : CameraCutSceneDirector({.logName = "[HideNpcDirector]",
                              .playedCB = kOnPlayedCB,
                              .recoveredCB = kOnRecoveredCB,
                              .camera = CameraType::HideNpcCam,
                              .levelSlot = &LevelControl::hideNpcDirector,
                              .warnWithoutCamera = true,
                              .controlsOnPlayed = false,
                              .blendBackByName = true}) {}

}  // namespace hw
