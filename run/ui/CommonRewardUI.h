#pragma once
// The small reward popup (the TV, the catalogue, the achievements) and the base of the
// end-of-run reward screen: an icon and a count, a close button enabled 0.7 s after show.
#include <string>

#include "engine/core/Handle.h"
#include "foundation/util/BaseBehaviour.h"

namespace hw {

class Animator;
class Button;
class Image;
class Text;
class UIControl;

enum class CommonRewardType { Award = 0, Unlock = 1 };

class CommonRewardUI : public BaseBehaviour {
 public:
  static constexpr const char* kUnlockText = "商店解锁";
  static constexpr float kEnableCloseDelay = 0.7f;
  static constexpr float kCloseDelay = 0.32f;

  // Editor values.
  Handle<Image> icon;
  Handle<Text> rewardCount;
  Handle<Image> icon2;
  Handle<Text> rewardCount2;
  Handle<Button> closeBtn;
  std::string bottleCapImg;
  Handle<Animator> animator;

  void InitDP(Container& container) override;
  void SetUIControl(Handle<UIControl> uiCtl) { uiCtl_ = std::move(uiCtl); }

  // sprite empty: the bottle cap.
  void show(const std::string& sprite, const std::string& count, CommonRewardType type);
  virtual void onCloseCB();

 protected:
  void Awake() override;
  void OnCreated() override;
  void playClick();
  void SetCloseEnabled(bool enabled);

  Handle<UIControl> uiCtl_;

 private:
  void closeUI();
};

}  // namespace hw
