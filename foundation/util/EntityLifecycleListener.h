#pragma once
// Relays the enable and disable of its object to whoever watches it.
#include <functional>

#include "engine/core/Component.h"

namespace hw {

class EntityLifecycleListener : public Component {
 public:
  std::function<void()> onActive;
  std::function<void()> onDeactive;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hw
