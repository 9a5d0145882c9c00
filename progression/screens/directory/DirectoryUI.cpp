/*
 * Runs the catalogue screen from a row list built anew at each show. The list asks for cells by
 * index and gets rows as messages; a cell's detail tap comes back through showDirectoryUI, which
 * fills the panel and sets up the reward button. A tap on that button goes to the directory
 * service, and the screen's own row is marked only after the service reports the entry as opened.
 */
#include "progression/screens/directory/DirectoryUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "progression/screens/directory/DirectoryItemUI.h"
#include "run/ui/CommonRewardUI.h"
#include "run/ui/UIControl.h"

namespace hw {
namespace {
void SetChildActive(Button* button, const char* name, bool active) {
  if (!button) return;
  if (Transform* t = button->transform().Find(name)) t->gameObject().SetActive(active);
}
}  // namespace

void DirectoryUI::InitDP(Container& container) {
  SetCollaborators(container.TryResolve<IDirectoryMgr>(), HandleOf(container.TryResolve<UIControl>()));
}

void DirectoryUI::SetCollaborators(std::shared_ptr<IDirectoryMgr> directoryMgr, Handle<UIControl> uiCtl) {
  directoryMgr_ = std::move(directoryMgr);
  uiCtl_ = std::move(uiCtl);
}

void DirectoryUI::OnCreated() {
  if (RecyclingList* l = list.Get()) l->SetDataSource(GetHandle<IRecyclingListSource>());
  Handle<DirectoryUI> self = GetHandle<DirectoryUI>();
  if (Button* b = closeBtn.Get())
    b->onClick.AddListener([self] {
      DirectoryUI* screen = self.Get();
      if (!screen) return;
      if (UIControl* ui = screen->uiCtl_.Get()) ui->CloseDirectoryUI();
      screen->Click();
    });
  if (Button* b = closeDetailBtn.Get())
    b->onClick.AddListener([self] {
      DirectoryUI* screen = self.Get();
      if (!screen) return;
      if (GameObject* panel = screen->detailUI.Get()) panel->SetActive(false);
      screen->Click();
    });
}

void DirectoryUI::OnShow(bool) {
  // Without a directory service the list is empty. Rebuilding replaces all rows, so pointers or
  // references into rows_ must not be kept across a show.
  rows_ = directoryMgr_ ? DirectoryRows::Build(directoryMgr_->GetDirectoryInfos()) : std::vector<DirectoryItemData>{};
  if (RecyclingList* l = list.Get()) {
    // The count is set before the refill, which then starts at the first row.
    l->totalCount = static_cast<int>(rows_.size());
    l->RefillCells(0);
  }
}

std::string DirectoryUI::TemplateName(int) { return cellTemplate; }

void DirectoryUI::ProvideData(GameObject& cell, int index) {
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  cell.SendMessage(DirectoryItemUI::kSetDataMessage, rows_[static_cast<std::size_t>(index)]);
}

void DirectoryUI::showDirectoryUI(const DirectoryItemData& row) {
  if (GameObject* panel = detailUI.Get()) panel->SetActive(true);
  resetRewardButton(row);
  if (Text* t = introduce.Get()) t->SetText(row.directoryDefine.desc);
  if (Text* t = detailIndex.Get()) t->SetText(std::to_string(row.directoryDefine.index));
  // The old figure goes first, so the panel holds one at most. Clearing the handle makes figure()
  // return nullptr when the new entry has no template or it fails to load.
  if (GameObject* old = figure_.Get()) engine().DestroyImmediate(old);
  figure_ = {};
  if (GameObject* container = AnimationContainer.Get(); container && !row.directoryDefine.animationObject.empty()) {
    InstantiateParams params;
    params.parent = &container->transform();
    if (GameObject* g = engine().Instantiate(row.directoryDefine.animationObject, params)) {
      g->transform().SetLocalScale({1, 1, 1});
      g->transform().SetLocalPosition({0, 0, 0});
      figure_ = g->GetHandle();
    } else {
      log::Warn("[DirectoryUI].[showDirectoryUI]: no figure template ", row.directoryDefine.animationObject);
    }
  }
  Click();
}

void DirectoryUI::resetRewardButton(const DirectoryItemData& row) {
  Button* button = rewardBtn.Get();
  if (!button) return;
  // Asks the service and not the row: the row may be a cell's copy, taken before the entry was
  // opened, whose isCheck is still false.
  bool opened = directoryMgr_ && directoryMgr_->getDirectoryInfo(row.directoryDefine.directoryEnum).isCheck;
  // One button serves every entry, so listeners left from the entry shown before would claim that
  // one too.
  button->onClick.RemoveAllListeners();
  if (opened || !row.unlock) {
    button->interactable = false;
    SetChildActive(button, "CanRewardImg", false);
    SetChildActive(button, "Sign", true);
    return;
  }
  button->interactable = true;
  DirectoryEnum entry = row.directoryDefine.directoryEnum;
  // Holds the entry's key and looks the row up at the tap, since the row passed in may be a cell's
  // copy and rows_ may have been rebuilt by then.
  button->onClick.AddListener([self = GetHandle<DirectoryUI>(), entry] {
    DirectoryUI* screen = self.Get();
    if (!screen) return;
    if (DirectoryItemData* r = screen->RowOf(entry)) screen->checkDirectory(*r);
  });
  SetChildActive(button, "CanRewardImg", true);
  SetChildActive(button, "Sign", false);
}

void DirectoryUI::checkDirectory(DirectoryItemData& row) {
  // A row already marked can't ask for its reward twice.
  if (row.isCheck || !directoryMgr_) return;
  DirectoryEnum entry = row.directoryDefine.directoryEnum;
  directoryMgr_->checkDirectory(entry);
  // Only an opening the service took pays, so only that one shows the popup.
  if (!directoryMgr_->getDirectoryInfo(entry).isCheck) return;
  // Marks the row in rows_, so cells filled from now on show no red point. The button is then set
  // again and, with the service reporting the entry opened, becomes inactive.
  row.isCheck = true;
  Click();
  resetRewardButton(row);
  if (CommonRewardUI* popup = directoryRewardUI.Get()) {
    popup->gameObject().SetActive(true);
    popup->show("", DirectoryRows::RewardText(row.directoryDefine.rewardBottleCap), CommonRewardType::Award);
  }
}

DirectoryItemData* DirectoryUI::RowOf(DirectoryEnum entry) {
  for (auto& r : rows_)
    if (r.directoryDefine.directoryEnum == entry) return &r;
  return nullptr;
}

void DirectoryUI::Click() {
  if (UIControl* ui = uiCtl_.Get()) ui->playClickBtnCommonAudio();
}

}  // namespace hw
