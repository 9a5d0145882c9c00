#pragma once
// The hidden NPC of a level as the child talks to it: the buff it offers (empty for none) and
// whether its offer has been shown already.
#include <string>

namespace hw {

class IHideNpcTrigger {
 public:
  virtual ~IHideNpcTrigger() = default;
  virtual std::string TouchNpcAndGetNpcBuff() = 0;
  virtual bool hasShow() const = 0;
};

}  // namespace hw
