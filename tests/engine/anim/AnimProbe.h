#pragma once
// A component that records the clip events it receives, with their arguments.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace hw::test {

class AnimProbe : public Component {
 public:
  std::vector<std::string> calls;
  std::function<void(const std::string&)> onCall;

  void Listen(const std::string& name) {
    RegisterHandler(name, [this, name](const std::any& arg) {
      std::string entry = name;
      if (auto* i = std::any_cast<int>(&arg)) entry += ":" + std::to_string(*i);
      if (auto* s = std::any_cast<std::string>(&arg)) entry += ":" + *s;
      calls.push_back(entry);
      if (onCall) onCall(entry);
    });
  }
};

}  // namespace hw::test
