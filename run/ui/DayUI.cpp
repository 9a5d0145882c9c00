/*
 * Shows the current day's tip and schedules the banner's destruction. Creation and showing both
 * lead to showDayText, which therefore has to bear repeated calls.
 */
#include "run/ui/DayUI.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "run/daylevel/DayLevelMgr.h"

namespace hw {

void DayUI::InitDP(Container& container) { dayMgr_ = HandleOf(container.TryResolve<DayLevelMgr>()); }

void DayUI::Awake() {
  RegisterHandler(kDestroySelf, [this] { engine().Destroy(&gameObject()); });
}

void DayUI::OnCreated() { showDayText(); }

void DayUI::OnShow(bool) { showDayText(); }

void DayUI::showDayText() {
  const DayLevelConfig* day = nullptr;
  if (DayLevelMgr* mgr = dayMgr_.Get()) day = mgr->GetCurDayConfig();
  std::string tip = day ? day->daytip : "";
  // all_of is true for an empty range, so a missing manager, a missing day and a tip of spaces all
  // count as blank.
  bool blank = std::all_of(tip.begin(), tip.end(), [](unsigned char c) { return std::isspace(c); });
  if (blank) {
    gameObject().SetActive(false);
    return;
  }
  if (Text* t = textDay.Get()) t->SetText(tip);
  if (Text* t = textDayBlack.Get()) t->SetText(tip);
  gameObject().SetActive(true);
  // Keeps the first timer: a second call one second later still leaves destruction at 3 s.
  if (!IsInvoking(kDestroySelf)) Invoke(kDestroySelf, kShowSeconds);
}

}  // namespace hw
