#pragma once
// A bag slot (handheld, hat, accessory): shows what is worn there, and its tap toggles it
// as the bag's filter.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace hw {

class Button;
class Image;
struct EquipInfoAsset;

class EquipSlot : public Component {
 public:
  // Editor values.
  Handle<Image> equipIcon;
  Handle<GameObject> highlightImg;
  Handle<Button> btn;

  Event<> onClick;

  bool hasSelect() const { return hasSelect_; }
  void SetHasSelect(bool value);
  // nullptr clears the slot.
  void SetEquipInfo(const EquipInfoAsset* info);
  // What the slot's button does: flip the selection, then tell the bag.
  void OnClickBtn();

 protected:
  void Start() override;

 private:
  bool hasSelect_ = false;
};

}  // namespace hw
