#pragma once
// The one switch of views: keeps the registered cameras by type, makes one live at a time,
// points the output camera's culling mask at its layers, answers blend times and publishes
// the live view's half sizes in world units (again at once when the window is resized).
#include <map>
#include <string_view>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "run/camera/CameraEntity.h"
#include "run/camera/CameraType.h"

namespace hw {

class Transform;

class CameraControl : public Component {
 public:
  std::map<CameraType, Handle<CameraEntity>> cameraDict;
  Handle<CameraBrain> brain;
  Handle<CameraEntity> defaultCam;

  // The live camera; none once it was unregistered or destroyed.
  CameraEntity* curCam() const { return curCam_.Get(); }
  float halfScreenHeight() const { return halfScreenHeight_; }
  float halfScreenWidth() const { return halfScreenWidth_; }

  // True when the camera is live afterwards.
  bool ChangeCamera(CameraEntity* camera);
  bool ChangeCamera(CameraType type);
  // Blend seconds of the switch; 0 when already live; -1 when missing or not switched.
  float ChangeCameraReturnBlendDuraction(CameraType type);
  float ChangeCameraReturnBlendDuraction(CameraEntity* camera);
  // Between two virtual cameras named by their objects; an empty from-name means none.
  float GetBlendDuraction(std::string_view from, std::string_view to) const;
  Transform* GetCameraTransform(CameraType type) const;

  void RegisterCamera(CameraEntity& camera);
  void UnregisterCamera(CameraEntity& camera);

 protected:
  void Awake() override;
  void Start() override;

 private:
  CameraEntity* Find(CameraType type) const;
  void UpdateHalfSizes();
  void OnScreenResized(int width, int height);
  Handle<CameraEntity> curCam_;
  float halfScreenHeight_ = 0;
  float halfScreenWidth_ = 0;
  ScopedConnection resized_;
};

}  // namespace hw
