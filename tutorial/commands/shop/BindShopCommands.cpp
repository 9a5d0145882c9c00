/*
 * Binds the shop, store and record handlers as transient ICommandDispose entries, filtered by the
 * set of wanted command types. Each binding carries a factory that hands the handler its one
 * collaborator: a handle to a level component, a shared service, or the engine. The factories look
 * these up when the container calls them, not while the bindings are made. A collaborator that
 * cannot be found is passed on empty, and the handler deals with that when its command runs.
 */
#include "tutorial/commands/shop/BindShopCommands.h"

#include <memory>

#include "actors/child/ChildStatus.h"
#include "engine/di/Binder.h"
#include "engine/di/Container.h"
#include "foundation/contracts/IEquipStore.h"
#include "foundation/contracts/ITutorialMgr.h"
#include "foundation/contracts/IUpgradeStore.h"
#include "progression/shop/GrandmaShop.h"
#include "progression/shop/ShopKeeper.h"
#include "run/level/LevelControl.h"
#include "tutorial/commands/shop/RecordCommandDispose.h"
#include "tutorial/commands/shop/ShopCommandDispose.h"
#include "tutorial/commands/shop/StoreCommandDispose.h"

namespace hw {

namespace {

// A level component: bound in the context, else placed somewhere in the level's objects.
template <class T>
Handle<T> LevelPart(Container& c) {
  // The context's binding wins over a search of the hierarchy; if both fail, the handle is empty
  // and no error is raised here.
  if (auto bound = c.TryResolve<T>()) return HandleOf(bound);
  T* placed = c.FindInHierarchy<T>();
  return placed ? placed->template GetHandle<T>() : Handle<T>();
}

// Nothing here compares type with the handler's own commandType(), so each pair in the list below
// has to be kept matching by hand.
template <class Dispose, class Make>
void BindIf(Container& container, const std::set<CommandType>& bound, CommandType type, Make make) {
  if (!bound.contains(type)) return;
  container.Bind<ICommandDispose>().To<Dispose>().FromMethod(make).AsTransient();
}

// Dispose must be constructible from a Handle<Part>. The handler therefore gets a handle to check
// on each use, not shared ownership of a scene component.
template <class Dispose, class Part>
void BindWithPart(Container& container, const std::set<CommandType>& bound, CommandType type) {
  BindIf<Dispose>(container, bound, type, [](Container& c) { return std::make_shared<Dispose>(LevelPart<Part>(c)); });
}

// Dispose must take a shared_ptr<Service>, which keeps the service alive as long as the handler;
// it is null when the service is not bound.
template <class Dispose, class Service>
void BindWithService(Container& container, const std::set<CommandType>& bound, CommandType type) {
  BindIf<Dispose>(container, bound, type,
                  [](Container& c) { return std::make_shared<Dispose>(c.TryResolve<Service>()); });
}

}  // namespace

void BindShopCommands(Container& container, const std::set<CommandType>& bound) {
  using T = CommandType;
  BindWithPart<GrandmaShowByShopCommandDispose, GrandmaShopDialogText>(container, bound, T::GrandmaShowByShop);
  BindWithPart<GrandmaSayByShopCommandDispose, GrandmaShopDialogText>(container, bound, T::GrandmaSayByShop);
  BindWithPart<GrandmaHideByShopCommandDispose, GrandmaShopDialogText>(container, bound, T::GrandmaHideByShop);
  BindWithPart<WaitEnterShopCommandDispose, LevelControl>(container, bound, T::WaitEnterShop);
  BindWithPart<ShowShopGoodsTipCommandDispose, GrandmaShopTipControl>(container, bound, T::ShowShopGoodsTip);
  BindWithPart<HideShopGoodsTipCommandDispose, GrandmaShopTipControl>(container, bound, T::HideShopGoodsTip);
  BindWithPart<ShowShopTVTipCommandDispose, GrandmaShopTipControl>(container, bound, T::ShowShopTVTip);
  BindWithPart<HideShopTVTipCommandDispose, GrandmaShopTipControl>(container, bound, T::HideShopTVTip);
  BindWithPart<WaitBuyGoodsCommandDispose, GrandmaShop>(container, bound, T::WaitBuyGoods);
  BindWithPart<ShopGoodsDiscountCommandDispose, GrandmaShop>(container, bound, T::ShopGoodsDiscount);

  BindWithService<UnlockEquipCommandDispose, IEquipStore>(container, bound, T::UnlockEquip);
  // This handler needs the engine itself, neither a level part nor a service, so it goes through
  // BindIf with its own factory.
  BindIf<LockLoopListCommandDispose>(container, bound, T::LockLoopList, [](Container& c) {
    return std::make_shared<LockLoopListCommandDispose>(c.engine());
  });
  BindWithService<WaitBuyEquipGoodsCommandDispose, IEquipStore>(container, bound, T::WaitBuyEquipGoods);
  // Using an item is watched on the child, a level component, unlike the store commands around it,
  // which take a service.
  BindWithPart<WaitUseEquipCommandDispose, ChildStatus>(container, bound, T::WaitUseEquip);
  BindWithService<WaitUpgradeItemCommandDispose, IUpgradeStore>(container, bound, T::WaitUpgradeItem);

  BindWithService<SaveRecurDataCommandDispose, ITutorialMgr>(container, bound, T::SaveRecurData);
  BindWithService<CancelRecurDataCommandDispose, ITutorialMgr>(container, bound, T::CancelRecurData);
  BindWithService<FinishTheTutorialAheadOfTimeCommandDispose, ITutorialMgr>(container, bound,
                                                                            T::FinishTheTutorialAheadOfTime);
}

}  // namespace hw
