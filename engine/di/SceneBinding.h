#pragma once
// Binds components placed in a scene into the scene's context: each listed component of this
// object (by registered type name; an empty list means every other component here) is bound
// as an instance of its own class and of the interfaces it declares through BindsAs.
// Bound components are held weakly and resolve as absent once destroyed.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace hw {

class Container;

class SceneBinding : public Component {
 public:
  std::vector<std::string> components;

  void Bind(Container& container);
};

}  // namespace hw
