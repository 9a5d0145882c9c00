#pragma once
// Tutorial handlers that stage the road: single cars, a timed nest of cars and aeroplanes
// through the event generator, endless bombs, and waits for a kicked block or a clear road.
// Their timers and subscriptions are their own and end with them (with the level scene).
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/timer/ITimer.h"
#include "tutorial/commands/flow/TypedCommandDispose.h"

namespace hw {

class BoomManager;
class GameEventMgr;
class ICar;
class IFatherGameControl;

class CreateCarCommandDispose : public TypedCommandDispose<CreateCarCommand> {
 public:
  // father: the object whose x decides the side when the data names none.
  CreateCarCommandDispose(Handle<GameEventMgr> eventMgr, Handle<GameObject> father);

 protected:
  void Run(const CreateCarCommand& command) override;

 private:
  Handle<GameEventMgr> eventMgr_;
  Handle<GameObject> father_;
};

// Releases a weighted random kind from a random side every `interval` seconds of game time
// for `duraction` seconds, then completes.
class CreateCarNestCommandDispose : public TypedCommandDispose<CreateCarNestCommand> {
 public:
  CreateCarNestCommandDispose(Engine& engine, Handle<GameEventMgr> eventMgr);
  ~CreateCarNestCommandDispose() override;

 protected:
  void Run(const CreateCarNestCommand& command) override;

 private:
  void OnTick(float elapsed);
  CarType PickKind(float r) const;

  Engine& engine_;
  Handle<GameEventMgr> eventMgr_;
  float carWeight_ = 0, dogWeight_ = 0, balanceCarWeight_ = 0, tractorCarWeight_ = 0;
  float lastUpdateTime_ = 0;
  float interval_ = 0;
  std::shared_ptr<ITimer> timer_;
};

// Completes once every road entity on the road at the start is gone or knocked off while the
// father lives; it watches for 20 s of game time and then completes if the father lives.
class WaitCarCleanCommandDispose : public TypedCommandDispose<CommonCommand, CommandType::WaitCarClean> {
 public:
  static constexpr float kWatchSeconds = 20;

  WaitCarCleanCommandDispose(Engine& engine, Handle<IFatherGameControl> father);
  ~WaitCarCleanCommandDispose() override;

 protected:
  void Run(const CommonCommand& command) override;

 private:
  void Check();
  bool FatherAlive() const;

  Engine& engine_;
  Handle<IFatherGameControl> father_;
  std::vector<Handle<ICar>> carList_;
  std::shared_ptr<ITimer> timer_;
};

// Completes when the named road entity is hit while the father lives.
class WaitKickBlockCommandDispose : public TypedCommandDispose<WaitKickBlockCommand> {
 public:
  WaitKickBlockCommandDispose(Engine& engine, Handle<IFatherGameControl> father);

 protected:
  void Run(const WaitKickBlockCommand& command) override;

 private:
  Engine& engine_;
  Handle<IFatherGameControl> father_;
  ScopedConnection destroyed_;
};

class CreatePlaneCommandDispose : public TypedCommandDispose<CreatePlaneCommand> {
 public:
  explicit CreatePlaneCommandDispose(Handle<GameEventMgr> eventMgr);

 protected:
  void Run(const CreatePlaneCommand& command) override;

 private:
  Handle<GameEventMgr> eventMgr_;
};

// Endless bombs: a full stock now and again whenever one or none is left, until switched
// off or the level ends.
class InfinitePowerCommandDispose : public TypedCommandDispose<InfinitePowerCommand> {
 public:
  static constexpr float kRefillEnergy = 300;

  explicit InfinitePowerCommandDispose(Handle<BoomManager> boomManager);

 protected:
  void Run(const InfinitePowerCommand& command) override;

 private:
  Handle<BoomManager> boomManager_;
  ScopedConnection boomUse_;
};

}  // namespace hw
