#pragma once
// The hidden character by the road ("HideNPC"): from day 5 on, when it first starts, it draws
// one of three characters and one of that character's offers whose buff is not live yet, shows
// the character and unlocks its catalogue entry. No offer left means no character.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "run/trigger/IHideNpcTrigger.h"
#include "run/trigger/ITrigger.h"

namespace hw {

class DayLevelMgr;
class IChildBuffSource;
class IDirectoryMgr;
struct NpcBuffConfig;

class HideNPCTrigger : public Component, public ITrigger, public IHideNpcTrigger {
 public:
  static constexpr int kFirstDay = 5;

  Handle<GameObject> DJ;
  Handle<GameObject> Lion;
  Handle<GameObject> ET;
  std::vector<std::string> DJBuffs;
  std::vector<std::string> LionBuffs;
  std::vector<std::string> ETBuffs;

  void InitDP(Container& container) override;
  // For tests and the level glue: what InitDP would find.
  void SetCollaborators(std::function<bool(const std::string&)> buffLive, std::shared_ptr<NpcBuffConfig> config,
                        std::function<int()> chosenDay, std::shared_ptr<IDirectoryMgr> directory);
  void Start() override;

  TriggerTypeEnum triggerType() const override { return TriggerTypeEnum::NPC_BUFF; }
  const NpcBuffInfo* TouchNpcAndGetNpcBuff() override;
  bool hasShow() const override { return hasShow_; }
  void SetHasShow(bool shown) override { hasShow_ = shown; }

  // The drawing itself: character 0 the DJ, 1 the alien, 2 the lion; pick chooses among the
  // offers left (an index below the count given).
  void ChooseOffer(int day, int character, const std::function<int(int)>& pick);
  const NpcBuffInfo* npcBuffInfo() const { return hasOffer_ ? &npcBuffInfo_ : nullptr; }

 private:
  std::function<bool(const std::string&)> buffLive_;
  std::shared_ptr<NpcBuffConfig> config_;
  std::function<int()> chosenDay_;
  std::shared_ptr<IDirectoryMgr> directory_;
  NpcBuffInfo npcBuffInfo_;
  bool hasOffer_ = false;
  bool hasShow_ = false;
};

}  // namespace hw
