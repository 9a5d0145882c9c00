#pragma once
// One equipment row: icon, name, description and price; hovering the buy button slides the
// row a little and lights it, a bought row stays slid out of the way.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/util/BaseBehaviour.h"
#include "progression/screens/store/EquipStoreItemData.h"

namespace hw {

class Button;
class Image;
class RectTransform;
class Text;
class Tween;

class EquipStoreItemUI : public BaseBehaviour {
 public:
  // Editor values.
  Handle<Image> itemImg;
  Handle<Button> buyBtn;
  Handle<Text> itemName;
  Handle<Text> itemDesc;
  Handle<RectTransform> itemNode;
  float slodAnimationDuraction = 0.4f;
  float slodTargetX = 954;
  float selectOffsetX = 50;
  float selectAnimDuraction = 0.2f;
  Handle<GameObject> buySelectImg;
  Handle<Text> itemPrice;
  Handle<GameObject> redPoint;

  EquipStoreItemData data;

  void SetItemData(const EquipStoreItemData& record);
  void SetSlod(bool value);
  void OnClickBuy();

 protected:
  void Awake() override;
  void OnCreated() override;
  void OnDestroy() override;

 private:
  void SlideTo(float x, float duration);
  std::shared_ptr<Tween> slide_;
};

}  // namespace hw
