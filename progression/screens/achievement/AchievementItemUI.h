#pragma once
// One row of the achievement screen: icon, title, description, progress, and one of three
// marks (taken, not yet, reward button). Its data arrives by the message
// "SetAchievementItemData"; the reward button asks the screen among its parents to pay.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/util/BaseBehaviour.h"
#include "progression/achievement/AchievementRows.h"

namespace hw {

class Button;
class Image;
class Slider;
class Text;

class AchievementItemUI : public BaseBehaviour {
 public:
  static constexpr const char* kSetDataMessage = "SetAchievementItemData";

  // Editor values.
  Handle<Image> icon;
  Handle<Text> title;
  Handle<Text> desc;
  Handle<GameObject> completeImg;
  Handle<GameObject> cantRewardImg;
  Handle<Button> rewardBtn;
  Handle<Text> processText;
  Handle<Slider> processSlider;
  Handle<Image> itemImage;

  void SetAchievementItemData(const AchievementItemData& row);
  const AchievementItemData& data() const { return data_; }
  void OnClickRewardBtn();

 protected:
  void Awake() override;
  void OnCreated() override;

 private:
  AchievementItemData data_;
};

}  // namespace hw
