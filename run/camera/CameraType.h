#pragma once
#include <string>

namespace hw {

// The game's views; every change of view goes through CameraControl.
enum class CameraType {
  None = 0,
  FollowFatherCam = 1,
  FollowChildCam = 2,
  StartUICam = 3,
  EquipStoreCam = 4,
  GrandmaStoreCam = 5,
  RepositoryCam = 6,
  HideNpcCam = 7,
  BigCarbattleCam = 200,
};

// The enumerator's name, as warnings show it; the number for a value without one.
std::string CameraTypeName(CameraType type);

}  // namespace hw
