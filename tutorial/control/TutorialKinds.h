/*
 * Gives each kind of tutorial its class name and start rules, fixed in code for some kinds and
 * read from public fields for others. Kinds that need scene objects fetch them in InjectKind;
 * BaseActionTutorial and PlaneTutorial also override Init and CompleteGuid, which bracket a run.
 */
#pragma once
// The tutorial kinds: one scene component per tutorial class.
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "foundation/contracts/GameProgressFunctionEnum.h"
#include "tutorial/control/BaseSpecificTutorial.h"

namespace hw {

class FatherGameControl;
class GameEventMgr;
class GameSetting;
class GameWorld;
class IGameProgress;
class LevelControl;
class UIControl;

// The first tutorial: walks, kicks and supports with no caps dropping and the road quiet.
class BaseActionTutorial : public BaseSpecificTutorial {
 public:
  std::string tutorialClass() const override { return "BaseActionTutorial"; }
  bool autoStart() const override { return true; }
  bool enableByLevel() const override { return true; }
  void Init(int recurIndex) override;
  void CompleteGuid() override;

  // InjectKind passes what it found through here; being public, it also lets a caller supply the
  // collaborators directly. It replaces all five, so an empty handle clears one.
  void SetCollaborators(Handle<LevelControl> levelCtl, Handle<UIControl> uiCtl, Handle<GameEventMgr> eventMgr,
                        Handle<GameSetting> gameSetting, Handle<FatherGameControl> father);
  // The bottle cap switch as Init found it, put back by CompleteGuid.
  bool oldBottleCapSwitch = true;

 protected:
  void InjectKind(Container& container) override;

 private:
  // A resumed tutorial: the level starts at once, without its start cut-scene.
  void RestartGuid();

  Handle<LevelControl> levelCtl_;
  Handle<UIControl> uiCtl_;
  Handle<GameEventMgr> eventMgr_;
  Handle<GameSetting> gameSetting_;
  Handle<FatherGameControl> father_;
};

// Adds only its name and start rules; nothing is done in the scene here.
class GrandmaShopTutorial : public BaseSpecificTutorial {
 public:
  std::string tutorialClass() const override { return "GrandmaShopTutorial"; }
  bool autoStart() const override { return true; }
  bool enableByLevel() const override { return true; }
};

// Keeps the road free of random events while the aeroplane is shown.
class PlaneTutorial : public BaseSpecificTutorial {
 public:
  std::string tutorialClass() const override { return "PlaneTutorial"; }
  bool autoStart() const override { return true; }
  bool enableByLevel() const override { return true; }
  void Init(int recurIndex) override;
  void CompleteGuid() override;

 protected:
  void InjectKind(Container& container) override;

 private:
  Handle<GameEventMgr> eventMgr_;
};

// A start-menu tutorial that runs once its function is unlocked.
class EnableFunctionTutorial : public BaseSpecificTutorial {
 public:
  std::string _tutorialClass;
  bool hasEnable = false;
  // The function that must be unlocked before autoStart can be true.
  GameProgressFunctionEnum functionSwitch = GameProgressFunctionEnum::None;

  std::string tutorialClass() const override { return _tutorialClass; }
  bool autoStart() const override;
  bool enableByLevel() const override { return false; }

 protected:
  // With hasEnable false the component still injects but is not registered, so the field must be
  // set before InitDP runs.
  bool ShouldRegister() const override { return hasEnable; }
  void InjectKind(Container& container) override;

 private:
  std::shared_ptr<IGameProgress> progress_;
  Handle<GameWorld> world_;
};

// A tutorial described wholly by its fields, so a new one needs no class of its own. Both switches
// start false.
class CommonTutorial : public BaseSpecificTutorial {
 public:
  std::string _tutorialClass;
  bool _autoStart = false;
  bool _enableByLevel = false;

  std::string tutorialClass() const override { return _tutorialClass; }
  bool autoStart() const override { return _autoStart; }
  bool enableByLevel() const override { return _enableByLevel; }
};

// Takes its name from a field like CommonTutorial, but both start rules are fixed to true.
class CommonSceneStoryTutorial : public BaseSpecificTutorial {
 public:
  std::string _tutorialClass;

  std::string tutorialClass() const override { return _tutorialClass; }
  bool autoStart() const override { return true; }
  bool enableByLevel() const override { return true; }
};

}  // namespace hw
