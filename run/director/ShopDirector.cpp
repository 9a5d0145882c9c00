#include "run/director/ShopDirector.h"

#include "run/level/LevelControl.h"

namespace hw {

// Both blends are the default one, and the controls are back in the shop.
ShopDirector::ShopDirector()
    : CameraCutSceneDirector({.logName = "[ShopDirector]",
                              .playedCB = kOnCompleteShopDirectorCB,
                              .recoveredCB = kOnCompleteLeaveShopDirectorCB,
                              .camera = CameraType::GrandmaStoreCam,
                              .levelSlot = &LevelControl::shopDirector,
                              .warnWithoutCamera = false,
                              .controlsOnPlayed = true,
                              .blendBackByName = false}) {}

}  // namespace hw
