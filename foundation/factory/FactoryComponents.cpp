/*
 * Registers PrefabPool under its name with its seven template fields, so a scene document can
 * replace their defaults; diContainer is left out because InitDP sets it at run time.
 */
#include "foundation/factory/FactoryComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/factory/PrefabPool.h"

namespace hw {

void RegisterFactoryComponents() {
  ComponentRegistry::Instance()
      .Register<PrefabPool>("PrefabPool")
      .Field("prefabs", &PrefabPool::prefabs)
      .Field("plane", &PrefabPool::plane)
      .Field("pocket", &PrefabPool::pocket)
      .Field("items", &PrefabPool::items)
      .Field("effects", &PrefabPool::effects)
      .Field("gameGoods", &PrefabPool::gameGoods)
      .Field("rewards", &PrefabPool::rewards);
}

}  // namespace hw
