#pragma once
// Placed in a level scene by its data: binds the command director, the tutorial controller
// (both new components on this object) and the command handlers of the enabled groups.
#include <set>

#include "engine/di/MonoInstaller.h"
#include "tutorial/config/CommandType.h"

namespace hw {

class TutorialInstaller : public MonoInstaller {
 public:
  bool enableGrandmaShopEnv = false;
  bool enableBaseActionEnv = false;
  bool enableStoreAndBagEnv = false;
  bool enablePlaneEvent = false;

  void InstallBindings(Container& container) override;

  // The command types whose handlers these switches bind (OpenMenu never has one).
  std::set<CommandType> BoundCommandTypes() const;
};

}  // namespace hw
