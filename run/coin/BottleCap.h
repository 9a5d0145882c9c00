#pragma once
// A dropped bottle cap: thrown up by a knocked-off road entity, it hops along the road in
// four shrinking arcs on the game clock and then rests. The child takes it from the top of
// its first arc on (canGet); with a cap-suction buff a resting cap flies to the child.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/factory/IBottleCap.h"

namespace hw {

class BuffManager;
class CameraControl;
class IFatherGameControl;

enum class BottleCapState { None = 0, Up = 1, Down = 2 };

class BottleCap : public Component, public IBottleCap {
 public:
  static constexpr const char* kTag = "BottleCap";
  static constexpr float riseTimeMin = 0.18f;
  static constexpr float riseTimeMax = 0.22f;
  static constexpr int jumpCountMax = 3;

  float v = 0;
  int direct = 1;
  float g = 200;
  float riseTime = 0;
  float jumpBeginTime = 0;
  float groundY = 0;
  int jumpCount = 0;
  BottleCapState state = BottleCapState::None;
  bool canGet = false;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<CameraControl> camera, Handle<IFatherGameControl> father, Handle<BuffManager> buffs);

  // Before injection, by the factory, for a big car's cap: its creation draws wider ranges.
  void setBigCarMode() override { bigCarMode_ = true; }
  bool bigCarMode() const { return bigCarMode_; }

  // The vertical speed of the current arc now.
  float GetParabolaVerticalSpeed(float now) const;
  // Rests after its last arc.
  bool Settled() const { return state == BottleCapState::None && jumpCount > jumpCountMax; }

  // One frame of flight (exposed for tests).
  void Step(float now, float dt);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void setDirect();
  void flyToSon(float dt);
  Transform* Child();

  bool bigCarMode_ = false;
  Handle<CameraControl> camera_;
  Handle<IFatherGameControl> father_;
  Handle<BuffManager> buffs_;
  Handle<GameObject> child_;
};

}  // namespace hw
