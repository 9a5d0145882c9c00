#pragma once
// The achievement screen: a recycling list of rows (waiting rewards and next tiers by
// progress, then taken ones), rebuilt on every show and after every reward taken; taking one
// shows the reward popup and pays through the achievement service.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/IRecyclingListSource.h"
#include "foundation/ui/BaseUI.h"
#include "progression/achievement/AchievementRows.h"

namespace hw {

class Button;
class CommonRewardUI;
class IAchievementMgr;
class IItemConfig;
class RecyclingList;
class UIControl;

class AchievementUI : public BaseUI, public IRecyclingListSource {
 public:
  static constexpr const char* kCellTemplate = "ui/achievement/AchievementItem";

  // Editor values.
  Handle<Button> closeBtn;
  Handle<RecyclingList> list;
  Handle<CommonRewardUI> rewardUI;
  std::string cellTemplate = kCellTemplate;

  struct Collaborators {
    std::shared_ptr<IAchievementMgr> achievementMgr;
    std::shared_ptr<IItemConfig> itemConfig;
    Handle<UIControl> uiCtl;
  };
  void InitDP(Container& container) override;
  void SetCollaborators(Collaborators c);

  std::string TemplateName(int index) override;
  void ProvideData(GameObject& cell, int index) override;

  // Asked by a cell's reward button.
  void GetReward(const AchievementItemData& row);
  const std::vector<AchievementItemData>& rows() const { return rows_; }

 protected:
  void OnCreated() override;
  void OnShow(bool shutAnim) override;

 private:
  void Rebuild(int startIndex);
  bool Ready(const std::string& id) const;
  void ShowRewardPopup(const AchievementReward& reward);
  void Click();

  Collaborators c_;
  std::vector<AchievementItemData> rows_;
};

}  // namespace hw
