#pragma once
// The store shell: the caps header, and the equipment and upgrade tabs, each offered only
// once its function is unlocked; a badge on a tab while something waits there.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/ui/BaseUI.h"

namespace hw {

class Button;
class CoinManager;
class GameProgressMgr;
class IEquipStore;
class IUpgradeStore;
class SelectToHorizontalMoveButton;
class Text;
class UIControl;

class SystemStoreUI : public BaseUI {
 public:
  // Editor values.
  Handle<SelectToHorizontalMoveButton> equipStoreBtn;
  Handle<SelectToHorizontalMoveButton> upgradeStoreBtn;
  Handle<GameObject> equipStoreRedPoint;
  Handle<GameObject> upgradeStoreRedPoint;
  Handle<BaseUI> equipStoreUI;
  Handle<BaseUI> upgradeStoreUI;
  Handle<BaseUI> currentUI;
  Handle<Button> closeBtn;
  Handle<Text> coinText;

  struct Collaborators {
    Handle<UIControl> uiCtl;
    Handle<CoinManager> coinMgr;
    std::shared_ptr<IUpgradeStore> upgradeStore;
    std::shared_ptr<IEquipStore> equipStore;
    std::shared_ptr<GameProgressMgr> progressMgr;
  };
  void InitDP(Container& container) override;
  void SetCollaborators(Collaborators c);

  void OpenEquipStore();
  void OpenUpgradeStore();
  void ChangeTo(const Handle<BaseUI>& target);
  void SetRedPoints();

 protected:
  void OnCreated() override;
  void OnShow(bool shutAnim) override;
  void OnHide(bool shutAnim) override;

 private:
  bool IsEquipTab(const Handle<BaseUI>& ui) const;
  void SelectTabButtons();
  void ShowCoins(int caps);
  void Click();

  Collaborators c_;
  ScopedConnection coins_;
};

}  // namespace hw
