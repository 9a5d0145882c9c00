/*
 * Grows a row of shop fronts to the right and removes them from the left as the target moves on.
 * localRightX is the row's open end in local units, and shopBuildingQueue holds the fronts from
 * left to right. Each late update fills first and clears afterwards, and both steps do nothing
 * without a target.
 */
#include "run/scenery/ShopMgr.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "run/scenery/ShopBuilding.h"

namespace hw {

void ShopMgr::Start() {
  shopCDArr.assign(shopPrefabArr.size(), 0);
  const GameObject* t = target.Get();
  // A target already far along starts the row at the clearing limit, not at the origin, so no
  // fronts are made just to be destroyed: target 100, delay 20 and own x 0 start it at 80.
  const float x = t ? t->transform().position().x - delayDestoryDistance - transform().position().x : 0;
  localRightX = x > 0 ? x : 0;
  MakeShop();
}

void ShopMgr::LateUpdate() {
  MakeShop();
  DestoryShop();
}

void ShopMgr::MakeShop() {
  const GameObject* t = target.Get();
  if (!t) return;
  while (t->transform().position().x + preCreateDistance >= transform().position().x + localRightX) {
    const int index = GetNextShopBuilding();
    if (index < 0) return;
    const std::string& prefab = shopPrefabArr[static_cast<std::size_t>(index)];
    InstantiateParams params;
    params.parent = &transform();
    GameObject* g = engine().HasPrefab(prefab) ? engine().Instantiate(prefab, params) : nullptr;
    ShopBuilding* shop = g ? g->GetComponent<ShopBuilding>() : nullptr;
    const float step = shop ? shop->width + shopInterval : 0;
    // A front that does not advance the row would fill for ever.
    if (!(step > 0)) {
      log::Warn("[ShopMgr.MakeShop]: \"", prefab, "\" ", shop ? "does not advance the row" : "is not a shop front",
                "; no more fronts this frame");
      // The rejected template has already been put on cooldown by the pick, so the next frame can
      // try a different one.
      if (g) engine().DestroyImmediate(g);
      return;
    }
    Vec3 p = g->transform().localPosition();
    p.x = localRightX;
    g->transform().SetLocalPosition(p);
    localRightX += step;
    shopBuildingQueue.push_back(shop->GetHandle<ShopBuilding>());
  }
}

void ShopMgr::DestoryShop() {
  const GameObject* t = target.Get();
  if (!t) return;
  const float limit = t->transform().position().x - delayDestoryDistance;
  while (!shopBuildingQueue.empty()) {
    ShopBuilding* oldest = shopBuildingQueue.front().Get();
    // The queue runs left to right, so the first front whose right edge is still inside the limit
    // ends the search. A front destroyed elsewhere has an empty handle and is just dropped.
    if (oldest && oldest->transform().position().x + oldest->width >= limit) return;
    shopBuildingQueue.pop_front();
    if (oldest) engine().DestroyImmediate(&oldest->gameObject());
  }
}

// Every call counts the cooldowns down by one, even a call that finds nothing, so a dry row
// recovers on later frames. With shopCDInterval 3 a used template goes 3, 2, 1, 0 over the next
// three calls and can be picked again on the fourth, because reaching 0 does not make it available
// in the same call.
int ShopMgr::GetNextShopBuilding() {
  if (shopCDArr.size() != shopPrefabArr.size()) shopCDArr.assign(shopPrefabArr.size(), 0);
  availableList.clear();
  for (std::size_t i = 0; i < shopCDArr.size(); ++i) {
    if (shopCDArr[i] == 0)
      availableList.push_back(static_cast<int>(i));
    else if (shopCDArr[i] > 0)
      --shopCDArr[i];
  }
  if (availableList.empty()) {
    log::Warn("[ShopMgr.GetNextShopBuilding]: not avilable create shop.");
    return -1;
  }
  const int pick =
      availableList[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(availableList.size())))];
  shopCDArr[static_cast<std::size_t>(pick)] = shopCDInterval;
  return pick;
}

}  // namespace hw
