/*
 * Lists the open days as cards, keeps track of the chosen one and runs the opening and closing of
 * the window. OnCreated builds dataArr once from the collaborators, so they must be set before it.
 * The numbers in selectIdx and newLevelList are positions in dataArr, as are the cell indexes,
 * with one filler cell after the last card. A tap goes through OnClickItem, which updates the
 * selection, the new marks and the day manager together. While the window is closed, the tip card
 * shows the chosen day.
 */
#include "progression/screens/daychooser/ChooseLevelUI.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/contracts/IEquipStore.h"
#include "foundation/contracts/IItemConfig.h"
#include "foundation/ui/BaseUIAction.h"
#include "foundation/ui/EventTriggerListener.h"
#include "progression/screens/daychooser/ChooseLevelNoteTipCard.h"
#include "progression/screens/daychooser/LevelCard.h"
#include "progression/screens/daychooser/ListEndItem.h"
#include "progression/screens/store/UiBits.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/ui/UIControl.h"

namespace hw {

void ChooseLevelUI::InitDP(Container& container) {
  SetCollaborators({HandleOf(container.TryResolve<DayLevelMgr>()), container.TryResolve<IDayLevelSetting>(),
                    HandleOf(container.TryResolve<UIControl>()), container.TryResolve<IEquipStore>(),
                    container.TryResolve<IItemConfig>()});
}

void ChooseLevelUI::SetCollaborators(Collaborators c) { c_ = std::move(c); }

std::vector<const DayLevelConfig*> ChooseLevelUI::GetEnableLevel() const {
  std::vector<const DayLevelConfig*> out;
  DayLevelMgr* days = c_.dayMgr.Get();
  if (!days || !c_.dayLevelSetting) return out;
  int progress = days->getDay();
  for (const DayLevelConfig& day : c_.dayLevelSetting->dayLevelArr()) {
    // A day of type Level is listed once progress reaches it: at progress 3, days 1 to 3 are in
    // and day 4 is not. Other types are listed when their unlock day is -1 or while HasFirstPass
    // is false for that day.
    bool listed = day.levelType == LevelType::Level
                      ? progress >= day.dayNum
                      : day.unlookLevelBydayNum == -1 || !days->HasFirstPass(day.unlookLevelBydayNum);
    if (listed) out.push_back(&day);
  }
  return out;
}

void ChooseLevelUI::FindUnlockEquip(int dayNum, ChooseCardInfo& card) const {
  card.equipInfo.reset();
  card.locked = false;
  if (!c_.equipStore) return;
  bool found = false;
  // The equipment comes from the first store row with this unlock day, but the loop goes on, since
  // one locked row among the later ones is enough to lock the card.
  for (const EquipStoreItemInfo& row : c_.equipStore->GetAllItem()) {
    if (row.goodsInfo.unlockDay != dayNum) continue;
    if (row.locked) card.locked = true;
    if (found) continue;
    found = true;
    if (const BaseItemConfig* cfg =
            c_.itemConfig ? c_.itemConfig->GetItemConfig(row.goodsInfo.itemTemplateId) : nullptr)
      card.equipInfo = cfg->equipInfo;
  }
}

void ChooseLevelUI::OnCreated() {
  Handle<ChooseLevelUI> self = GetHandle<ChooseLevelUI>();
  // Both images get their tap the same way: the handler keeps a handle to the screen and a pointer
  // to the method to call.
  auto onTap = [self](const Handle<Image>& img, void (ChooseLevelUI::*fn)()) {
    if (Image* image = img.Get())
      EventTriggerListener::Get(image->gameObject())->onClick = [self, fn](GameObject&) {
        if (ChooseLevelUI* ui = self.Get()) (ui->*fn)();
      };
  };
  onTap(openBtn, &ChooseLevelUI::OpenWindow);
  onTap(closeBtn, &ChooseLevelUI::CloseWindow);

  std::vector<const DayLevelConfig*> listed = GetEnableLevel();
  DayLevelMgr* days = c_.dayMgr.Get();
  int chosen = days ? days->GetChosenDay() : 0;
  if (RecyclingList* list = scroll.Get()) list->SetDataSource(GetHandle<IRecyclingListSource>());
  dataArr.clear();
  dataArr.reserve(20);
  newLevelList.clear();
  // The first card stays selected if the chosen day is not in the list.
  selectIdx = 0;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    ChooseCardInfo card;
    card.index = static_cast<int>(i);
    card.config = *listed[i];
    card.levelData = days ? days->GetLevelData(card.config.dayNum) : LevelData{};
    FindUnlockEquip(card.config.dayNum, card);
    if (!card.levelData.disableNew) newLevelList.push_back(card.index);
    if (card.config.dayNum == chosen) selectIdx = card.index;
    dataArr.push_back(std::move(card));
  }
  // The chosen day counts as seen, so its mark is cleared before ShowTip asks whether any new day
  // is left.
  ClearNewTip(selectIdx);
  std::sort(newLevelList.begin(), newLevelList.end());
  if (RecyclingList* list = scroll.Get()) list->totalCount = TotalCount();
  ShowTip(true);
  if (RecyclingList* list = scroll.Get()) list->RefillCells(selectIdx);
}

void ChooseLevelUI::ShowTip(bool onlyFromProgress) {
  ChooseLevelNoteTipCard* tip = noteCard.Get();
  if (!tip) return;
  DayLevelMgr* days = c_.dayMgr.Get();
  // The progress threshold applies only to the call from OnCreated. CloseRoutine passes false, so
  // the tip comes back after the window has been used.
  if (onlyFromProgress && (!days || days->getDay() < showUIByUnlockLevel)) {
    tip->gameObject().SetActive(false);
    return;
  }
  if (selectIdx < 0 || selectIdx >= static_cast<int>(dataArr.size())) return;
  tip->Show(dataArr[static_cast<std::size_t>(selectIdx)], !newLevelList.empty());
}

int ChooseLevelUI::TotalCount() const {
  int cards = static_cast<int>(dataArr.size());
  // The extra one is the filler: 5 cards make 6 cells. A single card leaves nothing to choose
  // from, so the list stays empty.
  return cards >= 2 ? cards + 1 : 0;
}

void ChooseLevelUI::ClearNewTip(int index) {
  if (index < 0 || index >= static_cast<int>(dataArr.size())) return;
  ChooseCardInfo& card = dataArr[static_cast<std::size_t>(index)];
  if (card.levelData.disableNew) return;
  DayLevelMgr* days = c_.dayMgr.Get();
  if (!days) return;
  days->DisableNewTipByLevel(card.config.dayNum);
  // The card's copy is read again from the manager, so both agree on the flag. The index then
  // leaves newLevelList, which decides the tip's mark and where the window opens.
  card.levelData = days->GetLevelData(card.config.dayNum);
  newLevelList.erase(std::remove(newLevelList.begin(), newLevelList.end(), index), newLevelList.end());
}

std::string ChooseLevelUI::TemplateName(int index) {
  return templateFolder + (index < static_cast<int>(dataArr.size()) ? "LevelCard" : "EndItem");
}

void ChooseLevelUI::ProvideData(GameObject& cell, int index) {
  if (index >= 0 && index < static_cast<int>(dataArr.size())) {
    ChooseCardInfo card = dataArr[static_cast<std::size_t>(index)];
    // The selection is worked out from selectIdx at each fill; the entries in dataArr do not carry
    // it. A card that scrolls in after a change is therefore right.
    card.hasSelect = index == selectIdx;
    Handle<ChooseLevelUI> self = GetHandle<ChooseLevelUI>();
    card.onClickHandle = [self](LevelCard& c) {
      if (ChooseLevelUI* ui = self.Get()) ui->OnClickItem(c);
    };
    cell.SendMessage("SetItemData", card);
    return;
  }
  // The filler's tap area is as tall as the row the list gave it.
  if (auto* rect = cell.GetComponent<RectTransform>()) rect->sizeDelta.y = CellSize(index);
  if (auto* end = cell.GetComponent<ListEndItem>()) {
    Handle<RecyclingList> list = scroll;
    // A tap on the filler scrolls back to the first card.
    end->onClickEvent = [list] {
      if (RecyclingList* l = list.Get()) l->SrollToCell(0, kBackToTopSpeed);
    };
  }
}

float ChooseLevelUI::CellSize(int index) {
  // Only the filler has its height worked out here; cards answer -1.
  if (index < static_cast<int>(dataArr.size())) return -1;
  RecyclingList* list = scroll.Get();
  if (!list) return 0;
  auto* rect = list->gameObject().GetComponent<RectTransform>();
  float viewport = rect ? rect->rect().height : 0;
  // The card before the filler: any card cell the list has made, pooled ones included.
  float before = 0;
  if (RectTransform* content = list->content.Get())
    for (const auto& child : content->gameObject().children())
      if (child->GetComponent<LevelCard>())
        if (auto* r = child->GetComponent<RectTransform>()) {
          // The first card found stands for the others' height. With no card made yet the height
          // stays 0.
          before = r->sizeDelta.y;
          break;
        }
  return ListEndItem::FillerHeight(viewport, list->spacing, before);
}

void ChooseLevelUI::Click() {
  if (AudioEngine* audio = AudioEngine::Of(engine()))
    audio->PostEvent(SoundIds::EVENTS::PLAY_CLICK_UI_COMMON, &gameObject());
}

void ChooseLevelUI::OnClickItem(LevelCard& card) {
  int index = card.data.index;
  if (index == selectIdx) return;
  Click();
  // The speed is taken before selectIdx changes. Going from card 2 to card 7 gives 5 times
  // kScrollSpeedPerCard, so a longer way is scrolled faster.
  float speed = static_cast<float>(std::abs(index - selectIdx)) * kScrollSpeedPerCard;
  selectIdx = index;
  // The message reaches the cells under the list's content; the rest learn the selection in
  // ProvideData.
  if (RecyclingList* list = scroll.Get())
    if (RectTransform* content = list->content.Get()) content->gameObject().BroadcastMessage("SelectItem", index);
  ClearNewTip(index);
  if (DayLevelMgr* days = c_.dayMgr.Get())
    if (index >= 0 && index < static_cast<int>(dataArr.size()))
      days->chooseDay(dataArr[static_cast<std::size_t>(index)].config.dayNum);
  if (RecyclingList* list = scroll.Get()) list->SrollToCell(index, speed);
}

void ChooseLevelUI::OpenWindow() {
  // Taps are dropped while the opening or closing routine is busy, so the two never overlap.
  if (uiAnimBusy) return;
  StartCoroutine(OpenRoutine());
}

void ChooseLevelUI::CloseWindow() {
  if (uiAnimBusy) return;
  StartCoroutine(CloseRoutine());
}

Routine ChooseLevelUI::OpenRoutine() {
  uiAnimBusy = true;
  Click();
  uibits::SetActive(closeBtn, true);
  uibits::SetActive(openBtn, false);
  // The window opens at the first new day, or at the chosen one if none is new. With new days at 4
  // and 6 it opens at 4.
  if (RecyclingList* list = scroll.Get()) list->RefillCells(newLevelList.empty() ? selectIdx : newLevelList.front());
  // The tip starts sliding away first, and the window follows after the delay.
  if (ChooseLevelNoteTipCard* tip = noteCard.Get()) tip->Hide();
  co_await WaitForSeconds(kWindowDelay);
  float showTime = 0;
  if (BaseUIAction* action = uiAnim.Get()) {
    action->Show(false);
    showTime = action->GetShowTime();
  }
  // Without an action showTime stays 0. The busy flag is held until the show animation has had its
  // time.
  co_await WaitForSeconds(showTime);
  uiAnimBusy = false;
}

Routine ChooseLevelUI::CloseRoutine() {
  uiAnimBusy = true;
  Click();
  float hideTime = 0;
  if (BaseUIAction* action = uiAnim.Get()) {
    action->Hide(false);
    hideTime = action->GetHideTime();
  }
  co_await WaitForSeconds(hideTime);
  // The list returns to the chosen day only after the hide time has passed, so the jump does not
  // show during the animation.
  if (RecyclingList* list = scroll.Get()) list->RefillCells(selectIdx);
  ShowTip(false);
  co_await WaitForSeconds(kWindowDelay);
  // The open button comes back last, once the tip has been given its delay to slide out.
  uibits::SetActive(openBtn, true);
  uibits::SetActive(closeBtn, false);
  uiAnimBusy = false;
}

}  // namespace hw
