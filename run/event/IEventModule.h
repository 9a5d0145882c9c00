#pragma once
// One kind of event of the generator: keeps a "next" record, releases it when its time has
// come and draws the following one. Init runs at every level start and may run again
// without subscribing twice; Destory leaves nothing subscribed.
#include "engine/core/Handle.h"
#include "run/event/EventModuleType.h"

namespace hw {

class GameEventMgr;

class IEventModule {
 public:
  virtual ~IEventModule() = default;
  virtual EventModuleType moduleType() const = 0;
  virtual GameEventMgr* eventMgr() const = 0;
  virtual void SetEventMgr(Handle<GameEventMgr> mgr) = 0;
  virtual void Init() = 0;
  virtual void Update() = 0;
  virtual void Destory() = 0;
};

}  // namespace hw
