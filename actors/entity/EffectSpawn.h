#pragma once
// A pool that shows an effect object for effectDuration on request. Only the newest active
// instance is checked for expiry, so an older one goes back only after every newer one has.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class GameObject;

class EffectSpawn : public Component {
 public:
  float effectDuration = 1;
  std::string effectPrefab;
  std::vector<Handle<GameObject>> effectFreeStack;
  std::vector<std::pair<Handle<GameObject>, double>> activeEffect;

  void OnCreateEffect();

  static void Register();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

// Blinks a renderer: hidden for `interval` first, then shown for `interval` and hidden for
// `disableInterval` in turn.
class BlinkRenderer : public Component {
 public:
  float interval = 0.2f;
  float disableInterval = 0.5f;
  Handle<Component> target;
  float curTime = 0;

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace hw
