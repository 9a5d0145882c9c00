#pragma once
// One level pip of an upgrade row: lit once the row's level reaches the pip's level, and
// never put out again.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace hw {

class UpgradeStoreItemUI;

class UpgradeHole : public Component {
 public:
  // Editor values.
  int level = 0;
  Handle<UpgradeStoreItemUI> upgradeStoreItemUI;
  Handle<GameObject> upgradeLight;

  void LightUp();

 protected:
  void Start() override;

 private:
  ScopedConnection upgraded_;
};

}  // namespace hw
