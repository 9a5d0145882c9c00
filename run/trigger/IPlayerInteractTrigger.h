#pragma once
// A scene object the child can use with the action button while he stands in it.
namespace hw {

class IPlayerInteractTriggerListener;

class IPlayerInteractTrigger {
 public:
  virtual ~IPlayerInteractTrigger() = default;
  // Lower values are used first.
  virtual int priority() const = 0;
  virtual void Focus(IPlayerInteractTriggerListener& listener) = 0;
  virtual void Unfocus(IPlayerInteractTriggerListener& listener) = 0;
  // True when something was done; a one-off trigger unregisters itself when it has acted.
  virtual bool Trigger(IPlayerInteractTriggerListener& listener) = 0;
};

}  // namespace hw
