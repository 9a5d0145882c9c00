#pragma once
// The side menu: an arrow that slides it open and closed, and buttons to the store, bag,
// catalogue, achievements, settings and notice, each with a "RedPoint" badge when something
// new waits there; the arrow's own badge sums the unlocked functions' news while closed.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/ui/BaseUI.h"

namespace hw {

class Button;
class CoinManager;
class GameProgressMgr;
class IAchievementMgr;
class IDirectoryMgr;
class IEquipStore;
class INotifyMgr;
class IRepository;
class IUpgradeStore;
class RectTransform;
class Tween;
class UIControl;

class MenuUI : public BaseUI {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  // Editor values.
  Handle<Button> arrowBtn;
  Handle<GameObject> arrowImg;
  Handle<GameObject> arrowRedPoint;
  Handle<Button> achievementBtn;
  Handle<Button> bagBtn;
  Handle<Button> directoryBtn;
  Handle<Button> settingBtn;
  Handle<Button> shopBtn;
  Handle<Button> notifyBtn;

  bool isOpen = false;
  float openPosX = -144;
  float closePosX = 75;
  Handle<RectTransform> menuUI;

  struct Collaborators {
    std::shared_ptr<IUpgradeStore> upgradeStore;
    Handle<UIControl> uiCtl;
    std::shared_ptr<IDirectoryMgr> directoryMgr;
    std::shared_ptr<IAchievementMgr> achievementMgr;
    std::shared_ptr<IRepository> repository;
    std::shared_ptr<IEquipStore> equipStore;
    Handle<CoinManager> coinMgr;
    std::shared_ptr<INotifyMgr> notifyMgr;
    std::shared_ptr<GameProgressMgr> progressMgr;
  };
  void InitDP(Container& container) override;
  void SetCollaborators(Collaborators c);

  void OpenMenu();
  void CloseMeunu();
  void OnClickArrowBtn();
  void OnClickShopBtn();
  void OnClickAchievementBtnBtn();
  void OnClickBagBtn();
  void OnClickSettingBtn();
  void OnClickDirectoryBtn();
  void OnClickNotifyBtn();

  // The rules, readable for tests.
  bool ShopHasNews() const;
  bool BagHasNews() const;
  bool AchievementHasNews() const;
  bool DirectoryHasNews() const;
  bool NotifyHasNews() const;
  bool ArrowHasNews() const;

 protected:
  void Awake() override;
  void OnCreated() override;
  void OnDestroy() override;

 private:
  bool Unlocked(int function) const;
  void SetBadge(const Handle<Button>& button, bool shown);
  void RefreshArrowBadge();
  void RefreshShopBadge();
  void RefreshBagBadge();
  void RefreshAchievementBadge();
  void RefreshDirectoryBadge();
  void RefreshNotifyBadge();
  void RefreshAllBadges();
  void RefreshButtonVisibility();
  void SlideTo(float x);
  void Click();

  Collaborators c_;
  std::vector<ScopedConnection> links_;
  std::shared_ptr<Tween> slide_;
};

}  // namespace hw
