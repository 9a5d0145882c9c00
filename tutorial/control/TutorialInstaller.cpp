/*
 * Decides which command types a level supports and fills its container to match. BoundCommandTypes
 * turns the four switches into one set, which InstallBindings hands unchanged to the five Bind
 * functions after it has bound the director and the controller. Both of those are built by
 * factories that attach them to this installer's own object.
 */
#include "tutorial/control/TutorialInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/di/Binder.h"
#include "engine/di/Container.h"
#include "tutorial/commands/entity/EntityCommands.h"
#include "tutorial/commands/father/BindFatherCommands.h"
#include "tutorial/commands/flow/FlowCommands.h"
#include "tutorial/commands/guide/BindGuideCommands.h"
#include "tutorial/commands/shop/BindShopCommands.h"
#include "tutorial/control/TutorialControl.h"
#include "tutorial/director/CommandDirector.h"

namespace hw {

namespace {
// Both ends are included: 26 to 27 adds two types.
void AddRange(std::set<CommandType>& types, int from, int to) {
  for (int v = from; v <= to; ++v) types.insert(static_cast<CommandType>(v));
}
}  // namespace

std::set<CommandType> TutorialInstaller::BoundCommandTypes() const {
  std::set<CommandType> types;
  AddRange(types, 1, 23);
  AddRange(types, 26, 27);
  AddRange(types, 32, 34);
  AddRange(types, 45, 53);
  AddRange(types, 55, 59);
  types.insert(CommandType::WaitUseEquip);
  types.insert(CommandType::WaitEntityToActive);
  AddRange(types, 65, 68);
  // This range takes in 26 and 27, which are already added above; the set keeps one of each.
  if (enableBaseActionEnv) AddRange(types, 24, 31);
  if (enableGrandmaShopEnv) AddRange(types, 35, 44);
  if (enableStoreAndBagEnv) {
    types.insert(CommandType::WaitBuyEquipGoods);
    types.insert(CommandType::WaitUpgradeItem);
  }
  if (enablePlaneEvent) types.insert(CommandType::CreatePlane);
  return types;
}

void TutorialInstaller::InstallBindings(Container& container) {
  // The factories hold a handle, not a pointer, so one that runs after the object is gone yields
  // null instead of touching it.
  Handle<GameObject> host = gameObject().GetHandle();
  container.Bind<ICommandDirector, CommandDirector>()
      .FromMethod([host]() -> std::shared_ptr<CommandDirector> {
        GameObject* g = host.Get();
        if (!g) return nullptr;
        auto director = std::make_shared<CommandDirector>();
        g->AttachComponent(director, "CommandDirector");
        return director;
      })
      .AsSingle()
      .NonLazy();
  container.Bind<IInitializable, TutorialControl>()
      .FromMethod([host]() -> std::shared_ptr<TutorialControl> {
        GameObject* g = host.Get();
        if (!g) return nullptr;
        auto control = std::make_shared<TutorialControl>();
        g->AttachComponent(control, "TutorialControl");
        return control;
      })
      .AsSingle()
      .NonLazy();
  // One set for all five calls, so the groups agree on what is enabled.
  std::set<CommandType> bound = BoundCommandTypes();
  BindFlowCommands(container, bound);
  BindEntityCommands(container, bound);
  BindShopCommands(container, bound);
  BindFatherCommands(container, bound);
  BindGuideCommands(container, bound);
}

}  // namespace hw
