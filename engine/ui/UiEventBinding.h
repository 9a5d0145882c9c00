#pragma once
// Widget events bound in scene data: the named handler of a target object's components,
// called through the same registry as messages and clip events. Widgets keep the target
// and the name as two plain fields so scene documents set them like any other.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace hw {

class UiEventBinding {
 public:
  // Nothing when method is empty; a bound name that nothing handles, or a lost target, warns
  // (the data and the code disagree).
  static void Invoke(const Handle<GameObject>& target, std::string_view method, std::string_view widget);
};

}  // namespace hw
