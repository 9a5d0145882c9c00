/*
 * Enters the scenery components in the shared registry, each under a text name with its
 * configuration fields. State that the components work out at run time is left out, so a new
 * setting needs a Field line here as well as its member.
 */
#include "run/scenery/SceneryComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "run/scenery/BGMove.h"
#include "run/scenery/EndRoomBillboard.h"
#include "run/scenery/ExitNode.h"
#include "run/scenery/ShopBuilding.h"
#include "run/scenery/ShopMgr.h"

namespace hw {

void RegisterSceneryComponents() {
  auto& registry = ComponentRegistry::Instance();
  // The width is not a field because Awake measures it from the sprite.
  registry.Register<ShopBuilding>("ShopBuilding").Field("sprite", &ShopBuilding::sprite);
  registry.Register<ShopMgr>("ShopMgr")
      .Field("shopPrefabArr", &ShopMgr::shopPrefabArr)
      .Field("shopInterval", &ShopMgr::shopInterval)
      .Field("target", &ShopMgr::target)
      .Field("preCreateDistance", &ShopMgr::preCreateDistance)
      .Field("delayDestoryDistance", &ShopMgr::delayDestoryDistance)
      .Field("shopCDInterval", &ShopMgr::shopCDInterval);
  // BGMove::Init can replace target and offsetX later; img and moveRatio are not touched by it.
  registry.Register<BGMove>("BGMove")
      .Field("img", &BGMove::img)
      .Field("target", &BGMove::target)
      .Field("offsetX", &BGMove::offsetX)
      .Field("moveRatio", &BGMove::moveRatio);
  // targetX and hasBuild are left out since each level start sets them.
  registry.Register<ExitNode>("ExitNode")
      .Field("exitBuilding", &ExitNode::exitBuilding)
      .Field("homePrefab", &ExitNode::homePrefab);
  registry.Register<EndRoomBillboard>("EndRoomBillboard")
      .Field("billboardCanvas", &EndRoomBillboard::billboardCanvas)
      .Field("hasInTunnel", &EndRoomBillboard::hasInTunnel)
      .Field("tunnelNumSon", &EndRoomBillboard::tunnelNumSon)
      .Field("tunnelNumMum", &EndRoomBillboard::tunnelNumMum)
      .Field("singleNumText", &EndRoomBillboard::singleNumText);
}

}  // namespace hw
