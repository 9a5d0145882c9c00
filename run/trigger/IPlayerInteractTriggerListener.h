#pragma once
// The child as the interact triggers see him: they register while he stands in them.
#include "engine/core/Handle.h"

namespace hw {

class IPlayerInteractTrigger;

class IPlayerInteractTriggerListener {
 public:
  virtual ~IPlayerInteractTriggerListener() = default;
  // False when the trigger is already registered; otherwise kept in ascending priority,
  // behind those of equal priority.
  virtual bool RegisterPlayerInteractTrigger(Handle<IPlayerInteractTrigger> trigger) = 0;
  // False when it was not registered.
  virtual bool UnregisterPlayerInteractTrigger(const IPlayerInteractTrigger* trigger) = 0;
};

}  // namespace hw
