#pragma once
// The notice screen: the game's one notice; its close button hides it with its animation.
#include <memory>

#include "engine/core/Handle.h"
#include "foundation/ui/BaseUI.h"

namespace hw {

class Button;
class INotifyMgr;
class UIControl;

class NotifyUI : public BaseUI {
 public:
  Handle<Button> btnClose;

  void InitDP(Container& container) override;

 protected:
  void OnCreated() override;

 private:
  std::shared_ptr<INotifyMgr> notifyMgr_;
  Handle<UIControl> uiCtl_;
};

}  // namespace hw
