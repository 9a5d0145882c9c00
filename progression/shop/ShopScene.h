#pragma once
// The shop's exit sign and the shop overlay (TV button, the TV reward popup), both shown
// only while the child is in the shop.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/ui/BaseUI.h"

namespace hw {

class Button;
class ChildGameControl;
class CommonRewardUI;
class GameObject;
class LevelControl;
class UIControl;

class ShopExit : public Component {
 public:
  void InitDP(Container& container) override;
  void SetLevel(Handle<LevelControl> level);

 private:
  ConnectionBag subscriptions_;
};

// The shop overlay: shown on the level's enter-shop event and hidden on leave-shop (nothing
// else opens it). Its TV button plays the TV for the child, in the shop only; its reward
// popup is handed to the screen controller, where the child's TV reward shows its caps.
class GrandmaShopUI : public BaseUI {
 public:
  Handle<Button> tvButton;
  Handle<CommonRewardUI> apoRewardUI;

  void InitDP(Container& container) override;
  void SetCollaborators(Handle<LevelControl> level, Handle<ChildGameControl> child, Handle<UIControl> uiCtl);
  bool shown() const;
  void Open() { Show(false); }
  void Close() { Hide(false); }

 protected:
  void Start() override;
  void OnCreated() override;
  void OnHide(bool shutAnim) override;

 private:
  void OnTapTv();
  Handle<LevelControl> level_;
  Handle<ChildGameControl> child_;
  ConnectionBag subscriptions_;
};

}  // namespace hw
