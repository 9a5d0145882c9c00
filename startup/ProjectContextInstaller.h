#pragma once
// Fills the project context, which lives for the whole process. It sits on the project
// context's object; its references are set by the composition before the context builds.
// Binding order matters: the timers first (every later service may use the timer facade),
// then the save-version reset (every later service reads the store after it).
#include <memory>

#include "engine/core/Handle.h"
#include "engine/di/MonoInstaller.h"

namespace hw {

class AchievementSetting;
class ClientSetting;
class DayLevelSetting;
class GameObject;
class PreferenceStore;
class ResourceMgr;
class TutorialSetting;

class ProjectContextInstaller : public MonoInstaller {
 public:
  Handle<ResourceMgr> resMgr;
  std::shared_ptr<ClientSetting> clientSetting;
  std::shared_ptr<DayLevelSetting> dayLevelSetting;
  std::shared_ptr<TutorialSetting> tutorialSetting;
  std::shared_ptr<AchievementSetting> achievementSetting;
  // The save the reset works on; the LocalStore facade's store when unset.
  std::shared_ptr<PreferenceStore> store;

  void InstallBindings(Container& container) override;

 private:
  void InstallChannelModule(Container& container, GameObject& sceneObject);
};

}  // namespace hw
