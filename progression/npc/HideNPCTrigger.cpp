/*
 * Picks one hidden character and one of its buff offers when the level starts. InitDP wraps the
 * resolved services and hands them to SetCollaborators, which must happen before Start, because
 * Start reads the day from them. Start draws the character and leaves the rest to ChooseOffer,
 * which shows the figure, unlocks its catalogue entry and stores the offer. TouchNpcAndGetNpcBuff
 * later hands that offer out.
 */
#include "progression/npc/HideNPCTrigger.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "progression/npc/NpcBuffConfig.h"
#include "run/buff/BuffManager.h"
#include "run/daylevel/DayLevelMgr.h"

namespace hw {

void HideNPCTrigger::InitDP(Container& container) {
  Handle<BuffManager> buffs = HandleOf(container.TryResolve<BuffManager>());
  Handle<DayLevelMgr> days = HandleOf(container.TryResolve<DayLevelMgr>());
  SetCollaborators(
      [buffs](const std::string& id) {
        // The manager is fetched at each call; when it is gone, no buff counts as live.
        BuffManager* b = buffs.Get();
        return b && b->hasBuff(id);
      },
      container.TryResolve<NpcBuffConfig>(),
      [days] {
        DayLevelMgr* d = days.Get();
        // Without a day manager the day is 0.
        return d ? d->GetChosenDay() : 0;
      },
      container.TryResolve<IDirectoryMgr>());
}

void HideNPCTrigger::SetCollaborators(std::function<bool(const std::string&)> buffLive,
                                      std::shared_ptr<NpcBuffConfig> config, std::function<int()> chosenDay,
                                      std::shared_ptr<IDirectoryMgr> directory) {
  buffLive_ = std::move(buffLive);
  config_ = std::move(config);
  chosenDay_ = std::move(chosenDay);
  directory_ = std::move(directory);
}

void HideNPCTrigger::Start() {
  int day = chosenDay_ ? chosenDay_() : 0;
  // Before the first day with characters the draw takes nothing from the seeded source.
  if (day < kFirstDay) return;
  Random& random = engine().random();
  // The character is drawn before the offer; swapping the draws would change the outcome for a
  // given seed.
  int character = random.Range(0, 3);
  ChooseOffer(day, character, [&random](int n) { return random.Range(0, n); });
}

// The argument of pick is the number of offers left, and its result is an index into them. With
// three offers of which one is live, pick gets 2; a result of 5 would be clamped to 1.
void HideNPCTrigger::ChooseOffer(int day, int character, const std::function<int(int)>& pick) {
  if (day < kFirstDay) return;
  struct Choice {
    Handle<GameObject>* figure;
    const std::vector<std::string>* offers;
    DirectoryEnum entry;
  };
  // The position in this table is the character number, so reordering the rows changes whom a draw
  // selects.
  const Choice choices[] = {
      {&DJ, &DJBuffs, DirectoryEnum::DJ}, {&ET, &ETBuffs, DirectoryEnum::ET}, {&Lion, &LionBuffs, DirectoryEnum::Lion}};
  if (character < 0 || character > 2) return;
  const Choice& chosen = choices[character];
  // A live buff is never offered again; the other characters' lists are not tried.
  std::vector<const std::string*> left;
  for (const auto& id : *chosen.offers)
    if (!buffLive_ || !buffLive_(id)) left.push_back(&id);
  // With every offer live, the figure is not activated and no entry is unlocked.
  if (left.empty()) return;
  int at = pick(static_cast<int>(left.size()));
  const std::string& id = *left[static_cast<std::size_t>(std::clamp(at, 0, static_cast<int>(left.size()) - 1))];

  if (GameObject* figure = chosen.figure->Get()) figure->SetActive(true);
  if (directory_) directory_->unlockNewDirectory(chosen.entry);
  // The lookup comes after the figure is shown, so an id without a row still leaves the character
  // visible but stores no offer.
  const NpcBuffInfo* row = config_ ? config_->getNpcBuffInfo(id) : nullptr;
  if (!row) {
    log::Warn("[HideNPCTrigger].[ChooseOffer]: the offer ", id, " has no row in the hidden-character offers");
    return;
  }
  npcBuffInfo_ = *row;
  hasOffer_ = true;
}

// Gives nullptr once hasShow_ is set; the flag is only read here, not changed.
const NpcBuffInfo* HideNPCTrigger::TouchNpcAndGetNpcBuff() { return hasShow_ ? nullptr : npcBuffInfo(); }

}  // namespace hw
