#pragma once
// The hidden character's offer as the child's talk and the offer window reach it: the child
// asks for the offer while he stands by the character; the window marks it taken.
#include <string>

namespace hw {

struct NpcBuffInfo {
  std::string buffId;  // an id of the buff table
  std::string intro;   // the window's text (a localisation key)
};

class IHideNpcTrigger {
 public:
  virtual ~IHideNpcTrigger() = default;
  // The offer; nullptr when there is none or it was taken.
  virtual const NpcBuffInfo* TouchNpcAndGetNpcBuff() = 0;
  virtual bool hasShow() const = 0;
  virtual void SetHasShow(bool shown) = 0;
};

}  // namespace hw
