#pragma once
// One upgrade row: the item's icon, level badge, effects now and next, and the price; the
// button takes the next level and is live only while the caps reach it.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/util/BaseBehaviour.h"
#include "progression/screens/store/UpgradeStoreItemData.h"

namespace hw {

class Button;
class Image;
class RectTransform;
class Text;
class Tween;

class UpgradeStoreItemUI : public BaseBehaviour {
 public:
  static constexpr float upgradeBtnEnterY = -65;

  // Editor values.
  Handle<Image> itemImg;
  Handle<Button> upgradeBtn;
  Handle<Text> nowEffect;
  Handle<Text> nextLevelEffect;
  Handle<RectTransform> itemNode;
  Handle<Image> levelImg;
  Handle<GameObject> coinImg;
  Handle<Text> upgradePrice;
  Handle<Text> itemName;

  Event<> onUpgradeSuccess;
  UpgradeStoreItemData data;

  void SetUpgradeStoreItemData(const UpgradeStoreItemData& record);
  void OnClickUpgrade();

 protected:
  void Awake() override;
  void OnCreated() override;
  void OnDestroy() override;

 private:
  void MoveButtonTo(float y);
  std::shared_ptr<Tween> press_;
};

}  // namespace hw
