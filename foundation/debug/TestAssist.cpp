/*
 * Fills an empty repository from the item catalogue during injection.
 */
#include "foundation/debug/TestAssist.h"

#include "engine/di/Container.h"
#include "foundation/contracts/IItemConfig.h"
#include "foundation/contracts/IRepository.h"

namespace hw {

void TestAssist::InitDP(Container& container) {
  InitDP(container.TryResolve<IRepository>(), container.TryResolve<IItemConfig>());
}

void TestAssist::InitDP(const std::shared_ptr<IRepository>& repository,
                        const std::shared_ptr<IItemConfig>& itemConfig) {
  // A missing service stops the fill, and so does a single kind already owned, so a repository
  // with items is left as it was.
  if (!repository || !itemConfig || repository->GetItemKindNum() != 0) return;
  for (const BaseItemConfig& item : itemConfig->GetAllItemConfig()) repository->AddItem(item.templateID, 1);
}

}  // namespace hw
