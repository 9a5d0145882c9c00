#pragma once
// The per-level generator of everything that happens to the father on the road: road
// entities, his own drops and spits, aeroplanes and big cars. A component of each level
// scene, on the scaled game clock. It owns one module per kind of event and runs them every
// frame behind its master switch, its forbid windows and the tuning record's switches.
#include <array>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "run/difficulty/GameEventConfig.h"
#include "run/difficulty/SceneDiffcultyInfo.h"
#include "run/event/IEventModule.h"
#include "run/event/OccurCarEvent.h"
#include "run/event/OccurDadEvent.h"
#include "run/event/OccurPlaneEvent.h"

namespace hw {

class GameObject;
class IEventRunContext;
class IFatherGameControl;
class IFatherStatus;
class IGameModeMgr;

class GameEventMgr : public Component {
 public:
  class CarEventModule;
  class DadEventModule;
  class PlaneEventModule;
  class BigCarEventModule;

  // What the generator works with; any member may be absent.
  struct Collaborators {
    std::shared_ptr<IEventRunContext> run;
    Handle<IFatherStatus> fatherStatus;
    Handle<IFatherGameControl> father;
    std::shared_ptr<IGameModeMgr> gameModeMgr;
    std::shared_ptr<BigCarEventModule> bigCarModule;
    std::shared_ptr<CarEventModule> carModule;
    std::shared_ptr<DadEventModule> dadModule;
    std::shared_ptr<PlaneEventModule> planeModule;
  };

  // The chosen day's tuning record, taken at every level start (a default one before).
  std::shared_ptr<GameEventConfig> config = std::make_shared<GameEventConfig>();
  // Master switch: off until an event-switch trigger or a tutorial turns it on.
  bool eventSwitch = false;
  // Game time until which no car (outside a sprint) or no father event is released.
  double forbidCarEventTimestamp = -1;
  double forbidDadEventTimestamp = -1;
  // Raised with the big car's object when one has been released.
  Event<GameObject&> onTriggerBigCarEvent;
  // Nothing may appear ahead of the father beyond this x; absent = no limit.
  std::optional<float> forbidCarPosX;
  SceneDiffcultyInfo sceneDiffcultyInfo;

  // Resolves the run context (or makes a RunEventContext), the father's record and
  // controller, the game mode and one new module of each kind.
  void InitDP(Container& container) override;
  // Stores them, builds the module array and tells each module its generator.
  void SetCollaborators(Collaborators collaborators);

  void OnSwitch() { eventSwitch = true; }
  void OffSwitch() { eventSwitch = false; }
  // Releases a record at once through the car module; the created object or nullptr.
  GameObject* notifyCarEvent(const OccurCarEvent& event);
  GameObject* notifyPlaneEvent(const OccurPlaneEvent& event);
  GameObject* occurPlaneImmediately();
  void cleanDadRunEvent();
  std::optional<OccurCarEvent> nextBigCarEvent() const;
  std::optional<OccurDadEvent> runningDadEvent() const;

  // The level initialisation; also run by every onStartLevelEvent of the level.
  void OnStartLevel();
  bool levelInitialised() const { return levelInitialised_; }

  double Now() const;
  IEventRunContext* run() const { return run_.get(); }
  IFatherGameControl* father() const;
  IFatherStatus* fatherStatus() const;
  IGameModeMgr* gameModeMgr() const { return gameModeMgr_.get(); }
  GameModeEnum gameMode() const;
  CarEventModule* carModule() const { return carModule_.get(); }
  DadEventModule* dadModule() const { return dadModule_.get(); }
  PlaneEventModule* planeModule() const { return planeModule_.get(); }
  BigCarEventModule* bigCarModule() const { return bigCarModule_.get(); }
  // Car, father, plane, big car.
  const std::array<IEventModule*, 4>& eventModuleArr() const { return eventModuleArr_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool DistanceGateOpen() const;

  std::shared_ptr<IEventRunContext> run_;
  Handle<IFatherStatus> fatherStatus_;
  Handle<IFatherGameControl> father_;
  std::shared_ptr<IGameModeMgr> gameModeMgr_;
  std::shared_ptr<BigCarEventModule> bigCarModule_;
  std::shared_ptr<CarEventModule> carModule_;
  std::shared_ptr<DadEventModule> dadModule_;
  std::shared_ptr<PlaneEventModule> planeModule_;
  std::array<IEventModule*, 4> eventModuleArr_{};
  bool levelInitialised_ = false;
  ScopedConnection endSpit_;
  ScopedConnection startLevel_;
};

}  // namespace hw
