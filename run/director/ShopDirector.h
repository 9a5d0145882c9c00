#pragma once
// The grandma-shop cut-scene: Play moves the view to the shop camera (remembering the one
// that was live) and raises onPlayed when the blend is over; Recover moves it back to that
// camera and raises onRecovered. The controls are hidden while the view moves.
#include "run/director/CameraCutSceneDirector.h"

namespace hw {

class ShopDirector : public CameraCutSceneDirector {
 public:
  static constexpr const char* kOnCompleteShopDirectorCB = "OnCompleteShopDirectorCB";
  static constexpr const char* kOnCompleteLeaveShopDirectorCB = "OnCompleteLeaveShopDirectorCB";

  ShopDirector();
};

}  // namespace hw
