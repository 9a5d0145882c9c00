#pragma once
// The plumber under a manhole: closed (Hide, only a bomb takes him) and open (Normal) in
// turn; a child standing on the closed lid keeps him inside, and for stepKeepTime after he
// leaves. Inert outside the night, daytime and commercial-street levels.
#include "actors/entity/CommonCar.h"
#include "actors/entity/IStepOnEntity.h"
#include "actors/entity/KindAnimator.h"

namespace hw {

class SkeletonAnimation;

class PlumberStateControl : public KindAnimator {
 public:
  enum class PlumberAnimatorParam { IsOpen = 0, Hit = 1, IsClose = 2, IsStepOn = 3 };
  enum class PlumberAnimatorName { Hit = 0, StepOn = 1 };

  // The skeleton whose skin follows the level; optional.
  Handle<SkeletonAnimation> skeletonMecanim;
  SortingLayerInfo hideLayerInfo{"Block", 1};
  SortingLayerInfo showLayerInfo{"Car", 0};

  void InitDP(Container& container) override;
  void SetLevel(Handle<LevelControl> level) { levelCtl = std::move(level); }

  void Open();
  void Close();
  void SetStepOn(bool value) { SetBool("IsStepOn", value); }
  void Hit();
  // The skin of a street level; "" where the plumber does not come out.
  static const char* SkinFor(SceneType scene);
  static bool ComesOutIn(SceneType scene);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Handle<LevelControl> levelCtl;
};

class Plumber : public CommonCar, public IStepOnEntity {
 public:
  Handle<PlumberStateControl> plumberStateControl;
  float nextTime = 0;
  float openDuration = 2;
  float closeDuration = 3;
  float stepKeepTime = 2;
  bool isStepOn = false;

  void stepOn() override;
  void leaveStepOn() override;

  static void Register();

 protected:
  void Start() override;
  void Update() override;
  void destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) override;
};

}  // namespace hw
