/*
 * Binds the camera components and their editable members to the string keys under which they are
 * registered. Plain members go through Field, while the two shake profiles need Custom because
 * reading one also sets a flag beside it.
 */
#include "run/camera/CameraControlTypes.h"

#include "engine/camera/CameraNoise.h"
#include "engine/core/ComponentRegistry.h"
#include "run/camera/CameraBorder.h"
#include "run/camera/CameraControl.h"
#include "run/camera/CameraEntity.h"
#include "run/camera/CameraShake.h"

namespace hw {
namespace {
// The flag is only ever raised: an unreadable profile leaves it as it was, false by default, and
// CameraShake then takes its branch for a missing profile.
void ReadProfile(const nlohmann::json& j, NoiseProfile& p, bool& has) {
  if (ReadNoiseProfile(j, p)) has = true;
}
}  // namespace

void RegisterCameraControlTypes() {
  auto& reg = ComponentRegistry::Instance();
  reg.Register<CameraControl>("CameraControl")
      .Field("brain", &CameraControl::brain)
      .Field("defaultCam", &CameraControl::defaultCam);
  reg.Register<CameraEntity>("CameraEntity")
      .Field("cameraType", &CameraEntity::cameraType)
      .Field("virtualCamera", &CameraEntity::virtualCamera)
      .Field("layerMask", &CameraEntity::layerMask);
  // Keys are matched as spelled here, so renaming a member must not change its string.
  reg.Register<CameraShake>("CameraShake")
      .Field("VirtualCamera", &CameraShake::VirtualCamera)
      .Custom("kickProfile",
              [](CameraShake& s, const nlohmann::json& j) { ReadProfile(j, s.kickProfile, s.hasKickProfile); })
      .Custom("boomProfile",
              [](CameraShake& s, const nlohmann::json& j) { ReadProfile(j, s.boomProfile, s.hasBoomProfile); });
  reg.Register<CameraBorder>("CameraBorder")
      .Field("leftBorder", &CameraBorder::leftBorder)
      .Field("rightBorder", &CameraBorder::rightBorder)
      .Field("camer", &CameraBorder::camer);
}

}  // namespace hw
