/*
 * Turns the achievement service's state into list rows and pays the rewards that the rows ask for.
 * OnShow and GetReward both go through Rebuild, which replaces rows_ and refills the list; the
 * list then asks back for a template name and data by index. The collaborators must be set before
 * the first show, since without the service the list comes out empty.
 */
#include "progression/screens/achievement/AchievementUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/contracts/IAchievementMgr.h"
#include "foundation/contracts/IItemConfig.h"
#include "progression/screens/achievement/AchievementItemUI.h"
#include "run/ui/CommonRewardUI.h"
#include "run/ui/UIControl.h"

namespace hw {
namespace {
std::string CatalogueIcon(const IItemConfig* items, const std::string& id) {
  const BaseItemConfig* row = items ? items->GetItemConfig(id) : nullptr;
  if (!row) return {};
  // The equipment icon wins and the upgrade icon stands in when it is empty. An unknown id gives
  // an empty string.
  return row->equipInfo.icon.empty() ? row->upgradeInfo.icon : row->equipInfo.icon;
}
}  // namespace

void AchievementUI::InitDP(Container& container) {
  SetCollaborators({container.TryResolve<IAchievementMgr>(), container.TryResolve<IItemConfig>(),
                    HandleOf(container.TryResolve<UIControl>())});
}

void AchievementUI::SetCollaborators(Collaborators c) { c_ = std::move(c); }

void AchievementUI::OnCreated() {
  if (RecyclingList* l = list.Get()) l->SetDataSource(GetHandle<IRecyclingListSource>());
  if (Button* b = closeBtn.Get())
    b->onClick.AddListener([h = GetHandle<AchievementUI>()] {
      AchievementUI* screen = h.Get();
      if (!screen) return;
      if (UIControl* ui = screen->c_.uiCtl.Get()) ui->CloseAchievementUI();
      screen->Click();
    });
}

void AchievementUI::OnShow(bool) { Rebuild(0); }

void AchievementUI::Rebuild(int startIndex) {
  rows_ = c_.achievementMgr ? AchievementRows::Build(c_.achievementMgr->GetAllAchievementInfo())
                            : std::vector<AchievementItemData>{};
  RecyclingList* l = list.Get();
  if (!l) return;
  l->totalCount = static_cast<int>(rows_.size());
  // With 5 rows a start of 7 becomes 4. With no rows the inner max keeps the upper bound at 0, as
  // clamp needs a low bound not above the high one.
  l->RefillCells(std::clamp(startIndex, 0, std::max(0, l->totalCount - 1)));
}

std::string AchievementUI::TemplateName(int) { return cellTemplate; }

void AchievementUI::ProvideData(GameObject& cell, int index) {
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  cell.SendMessage(AchievementItemUI::kSetDataMessage, rows_[static_cast<std::size_t>(index)]);
}

void AchievementUI::GetReward(const AchievementItemData& row) {
  if (!Ready(row.itemConfig.id)) return;
  Click();
  ShowRewardPopup(row.itemConfig.reward);
  // The row may be the tapped cell's own data_, which the refill below can overwrite, so it is
  // read in full before Rebuild.
  if (c_.achievementMgr) c_.achievementMgr->GetAchievementReward(row.itemConfig.achieveType, row.itemConfig.id);
  RecyclingList* l = list.Get();
  // The player stays where he was in the list.
  Rebuild(l ? std::max(0, l->firstShownIndex()) : 0);
}

// Applies the same test as the row's button, but to fresh data. An id the service does not list
// counts as not ready.
bool AchievementUI::Ready(const std::string& id) const {
  if (!c_.achievementMgr) return false;
  // The service's state, not the row's copy: a popup only for a reward that will be paid.
  for (const auto& info : c_.achievementMgr->GetAllAchievementInfo())
    if (info.config.id == id) return !info.isGetReward && info.record >= info.config.count;
  return false;
}

void AchievementUI::ShowRewardPopup(const AchievementReward& reward) {
  CommonRewardUI* popup = rewardUI.Get();
  if (!popup) return;
  popup->gameObject().SetActive(true);
  // The popup shows one kind of reward: equipment first, then an unlock, then caps. Caps have no
  // icon here and show their amount, so 50 caps give the text "50".
  if (!reward.equipment.empty())
    popup->show(CatalogueIcon(c_.itemConfig.get(), reward.equipment), "1", CommonRewardType::Award);
  else if (!reward.unlock_equipment.empty())
    popup->show(CatalogueIcon(c_.itemConfig.get(), reward.unlock_equipment), "", CommonRewardType::Unlock);
  else
    popup->show("", std::to_string(reward.bottleCap), CommonRewardType::Award);
}

void AchievementUI::Click() {
  if (UIControl* ui = c_.uiCtl.Get()) ui->playClickBtnCommonAudio();
}

}  // namespace hw
