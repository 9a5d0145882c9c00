#pragma once
// Chooses the tutorial of a level scene, plays its scenes through the command director,
// treats any end of the level while it runs as a failure (resume point in the cache, the
// game restarts) and resumes there after the reload. One per level scene.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInitializable.h"
#include "tutorial/config/TutorialInfo.h"
#include "tutorial/control/ISpecificTutorial.h"

namespace hw {

class DayLevelMgr;
class GameSetting;
class GameWorld;
class ICommandDirector;
class ITutorialMgr;
class ITutorialSetting;
class IUserBehaviorUpload;
class LevelControl;

class TutorialControl : public Component, public IInitializable {
 public:
  // After the level controller's first start: every component of the scene has started and
  // subscribed before a tutorial's first commands run or a resumed level starts.
  static constexpr int kStartPriority = 1100;

  void InitDP(Container& container) override;
  void InitDP(std::shared_ptr<ITutorialSetting> tutorialSetting, ICommandDirector* director,
              Handle<LevelControl> levelCtl, std::shared_ptr<ITutorialMgr> mgr,
              std::shared_ptr<IUserBehaviorUpload> userAnalyse, Handle<GameSetting> gameSetting,
              Handle<GameWorld> gameWorld, Handle<DayLevelMgr> dayMgr);

  void RegisterSpecificTutorial(Handle<ISpecificTutorial> kind);
  void Initialize() override;
  void TriggerTutorialByName(const std::string& name);

  int StartPriority() const override { return kStartPriority; }

  // What the level, the tests and the commands read.
  const std::optional<std::string>& curTutorialName() const { return curTutorialName_; }
  int tutorialIndex() const { return tutorialIndex_; }
  const std::set<std::string>& tutorialListenSet() const { return tutorialListenSet_; }
  std::vector<const TutorialInfo*> GetCanListenTutorial(bool isInLevel) const;

 protected:
  void Start() override;

 private:
  enum class Pending { None, Start, Resume };

  void InitializeTutorial();
  void OnTutorialStartOrListenHandle(const std::vector<const TutorialInfo*>& list);
  void OnTutorialListen(const std::string& tutorialClass);
  void CleanTutorialListen();
  void TriggerTutorial(ISpecificTutorial& kind);
  void StartGuide();
  void GuidComplete();
  void RestartGuide();
  void OnEndLevelEventCB(bool victory);
  void OnPendingStartLevelCB();
  void RunPending();
  ISpecificTutorial* KindOf(const std::string& tutorialClass) const;
  bool InMenu() const;

  std::shared_ptr<ITutorialSetting> tutorialSetting_;
  ICommandDirector* scriptDirector_ = nullptr;
  Handle<Component> directorHandle_;
  Handle<LevelControl> levelCtl_;
  std::shared_ptr<ITutorialMgr> mgr_;
  std::shared_ptr<IUserBehaviorUpload> userAnalyse_;
  Handle<GameSetting> gameSetting_;
  Handle<GameWorld> gameWorld_;
  Handle<DayLevelMgr> dayMgr_;

  std::map<std::string, Handle<ISpecificTutorial>> tutorialDict_;
  std::optional<std::string> curTutorialName_;
  int tutorialIndex_ = 0;
  const TutorialInfo* tutorialInfo_ = nullptr;
  std::set<std::string> tutorialListenSet_;
  // Completed in this scene: never listed again here, or a force-enabled one would restart itself.
  std::set<std::string> completedHere_;
  // Chosen or resumed before the first start; played there.
  Pending pending_ = Pending::None;
  // Resumed in the start menu: the restart list plays when the level starts.
  bool resumeAtLevelStart_ = false;
  bool restarting_ = false;

  ScopedConnection directorComplete_;
  ScopedConnection endLevel_;
  ScopedConnection pendingStart_;
};

}  // namespace hw
