/*
 * Turns a camera type into readable text for log messages.
 */
#include "run/camera/CameraType.h"

namespace hw {

std::string CameraTypeName(CameraType type) {
  // There is no default case, so a compiler can warn when a new enumerator is not handled.
  switch (type) {
    case CameraType::None:
      return "None";
    case CameraType::FollowFatherCam:
      return "FollowFatherCam";
    case CameraType::FollowChildCam:
      return "FollowChildCam";
    case CameraType::StartUICam:
      return "StartUICam";
    case CameraType::EquipStoreCam:
      return "EquipStoreCam";
    case CameraType::GrandmaStoreCam:
      return "GrandmaStoreCam";
    case CameraType::RepositoryCam:
      return "RepositoryCam";
    case CameraType::HideNpcCam:
      return "HideNpcCam";
    case CameraType::BigCarbattleCam:
      return "BigCarbattleCam";
  }
  // Reached by a value cast from a number without an enumerator: 8 gives "8".
  return std::to_string(static_cast<int>(type));
}

}  // namespace hw
