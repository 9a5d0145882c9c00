#pragma once
// The sheep that takes the place of an entity a kick knocked out under a sheep buff: shown on
// a random lane, it hides the entity (the clip's Miss), idles, runs off and is removed. An
// idle sheep that leaves the screen is removed at once.
#include <memory>
#include <vector>

#include "actors/entity/SortingLayerInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class Animator;
class CameraControl;
class GameObject;
class Sequence;
class SkeletonRenderer;
class SpriteRenderer;

// One lane of an animal: its drawing layer and world height.
struct SheelLayerInfo {
  SortingLayerInfo layerInfo;
  float y = 0;
};
using BasketballLayerInfo = SheelLayerInfo;
void from_json(const nlohmann::json& j, SheelLayerInfo& out);

enum class SheepState { None = 0, Idle = 1, Running = 2 };

// What the sheep and the basketball share: the lane, the host and the camera.
class ChangeAnimalEffect : public Component {
 public:
  // Set by the creator: the knocked-out entity.
  Handle<GameObject> target;
  // The animal's drawing: a sprite, or its skeleton.
  Handle<SpriteRenderer> meshRenderer;
  Handle<SkeletonRenderer> skeletonRenderer;
  Handle<GameObject> host;
  Handle<Animator> skeletonAnimator;
  Handle<GameObject> shadow;
  float showTime = 0.4f;
  float liveTime = 30;
  std::vector<SheelLayerInfo> layerArr;
  std::shared_ptr<Sequence> tween;

  void InitDP(Container& container) override;
  void SetCamera(Handle<CameraControl> camera) { camCtl = std::move(camera); }
  // The clip's frame where the animal covers the entity: the entity vanishes.
  void Miss();

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Lane, height, mirrored facing, host; false when the lanes are missing.
  void TakePlace();
  void DestroyNow();
  float CameraX() const;
  float HalfWidth() const;
  Handle<CameraControl> camCtl;
};

class ChangeSheepEffect : public ChangeAnimalEffect {
 public:
  float idleTime = 2;
  float runSpeed = 5;
  SheepState sheepState = SheepState::None;

  static void Register();

 protected:
  void Start() override;
  void Update() override;
};

class ChangeBasketballEffect : public ChangeAnimalEffect {
 protected:
  void Start() override;
};

}  // namespace hw
