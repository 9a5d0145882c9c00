#pragma once
// One bag row: the item's icon, name and description; a worn item's row slides aside and
// lights; the new badge stays until the row is tapped or the bag fills again.
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/contracts/BaseItemConfig.h"
#include "foundation/util/BaseBehaviour.h"
#include "progression/screens/bag/EquipItemInfo.h"

namespace hw {

class Button;
class Image;
class RectTransform;
class Text;
class Tween;

class RepositoryItem : public BaseBehaviour {
 public:
  static constexpr float kSelectedX = 50;

  // Editor values.
  Handle<Image> goodsImg;
  Handle<GameObject> selectBG;
  Handle<Button> content;
  float animDuraction = 0.1f;
  Handle<Text> itemName;
  Handle<Text> itemDesc;
  Handle<GameObject> redPoint;

  bool hasSelect = false;
  EquipInfoAsset info;
  int idx = 0;
  std::function<void(RepositoryItem&, int)> clickCB;

  void SetItemData(const EquipItemInfo& data);
  void SetSelect(bool value);
  void OnClick();

 protected:
  void Awake() override;
  void OnCreated() override;
  void OnDestroy() override;

 private:
  RectTransform* ContentRect() const;
  std::shared_ptr<Tween> slide_;
};

}  // namespace hw
