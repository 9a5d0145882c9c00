#pragma once
// A row of shop fronts laid out ahead of the followed object and cleared behind it. A
// template just used waits shopCDInterval fronts, so a row needs at least
// shopCDInterval + 1 templates never to run dry.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class GameObject;
class ShopBuilding;

class ShopMgr : public Component {
 public:
  std::vector<std::string> shopPrefabArr;
  float shopInterval = 0;
  Handle<GameObject> target;
  float preCreateDistance = 20;
  float delayDestoryDistance = 20;
  int shopCDInterval = 3;

  std::deque<Handle<ShopBuilding>> shopBuildingQueue;
  std::vector<int> shopCDArr;
  std::vector<int> availableList;
  float localRightX = 0;

  // Lays fronts until the row reaches preCreateDistance ahead of the target.
  void MakeShop();
  void DestoryShop();
  // The index of the next template, or -1 with a warning when every one is cooling down.
  int GetNextShopBuilding();

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace hw
