#pragma once
// One day card: the day's name and background by day kind, its failed runs, a pass stamp
// once won, a new mark until first selected, and the equipment that winning it unlocks.
// Selected, it slides out and shows its border.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "foundation/util/BaseBehaviour.h"
#include "progression/screens/daychooser/ChooseCardInfo.h"

namespace hw {

class BaseUIAction;
class Button;
class Image;
class LocalizedTextEx;
class RectTransform;
class Text;

class LevelCard : public BaseBehaviour {
 public:
  // Editor values.
  Handle<Text> levelNameTxt;
  float selectXOffset = 120;
  Handle<RectTransform> moveNode;
  Handle<Button> clickBtn;
  Handle<BaseUIAction> uiAnim;
  Handle<Image> bgImg;
  std::vector<Color> colorArr;
  Handle<Text> failText;
  std::vector<std::string> levelBGArr;
  std::string halloweenPassStamp;
  std::string normalPassStamp;
  Handle<Image> selectBorderImg;
  Handle<Image> circleImg;
  Handle<Image> unlockEquipImg;
  Handle<GameObject> equipNode;
  Handle<LocalizedTextEx> unlockText;
  Handle<Image> passStampImg;

  ChooseCardInfo data;
  bool hasSelect = false;

  void SetItemData(const ChooseCardInfo& info);
  void SelectItem(int id);
  void SetSelect(bool select, bool hasAnim);
  void OnClickCard();

  // The background sprite for a day kind: the one named after it (its last path part), else
  // the first; empty without any.
  static std::string BackgroundFor(const std::vector<std::string>& sprites, LevelType type);

 protected:
  void Awake() override;
  void OnCreated() override;

 private:
  void Reset();
  void SetCardBG();
};

}  // namespace hw
