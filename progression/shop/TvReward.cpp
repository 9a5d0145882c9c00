/*
 * Runs the hint over the shop's TV, grants the TV's reward and shows a reward panel. TV makes the
 * hint bob between the level's enter and leave events. RewardManager draws one option by weight
 * and pays out its bottle caps. ApoReward sets out the prizes of an option that its caller passes
 * in, and takes turns on screen with the shop overlay. Paying and showing are separate steps:
 * neither one calls the other.
 */
#include "progression/shop/TvReward.h"

#include "actors/child/ChildGameControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "foundation/factory/PrefabPool.h"
#include "progression/shop/ShopLookup.h"
#include "progression/shop/ShopScene.h"
#include "run/coin/CoinManager.h"
#include "run/level/LevelControl.h"
#include "run/tables/GameSetting.h"

namespace hw {

// ---- TV

void TV::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<ChildGameControl>()), HandleOf(container.TryResolve<LevelControl>()));
}

void TV::SetCollaborators(Handle<ChildGameControl> child, Handle<LevelControl> level) {
  child_ = std::move(child);
  level_ = std::move(level);
}

void TV::Start() {
  // Guards against a second set of subscriptions, and against reading the rest height again while
  // the hint is bobbing.
  if (started_) return;
  started_ = true;
  if (GameObject* hint = watchTvImage.Get()) {
    // Taken before Subscribe, because OnEnterShop sends the hint back to this height.
    originWatchTvY = hint->transform().position().y;
    LevelControl* lc = level_.Get();
    if (!lc || !lc->inShop) hint->SetActive(false);
  }
  Subscribe();
}

void TV::Subscribe() {
  Handle<TV> self = GetHandle<TV>();
  child_ = FindChildControl(engine(), child_);
  // The child's touch and exit change nothing here; the shopkeeper answers them.
  if (ChildGameControl* child = child_.Get()) {
    subscriptions_ += child->OnTouchTV.Subscribe([] {});
    subscriptions_ += child->OnExitTV.Subscribe([] {});
  }
  if (LevelControl* lc = level_.Get()) {
    subscriptions_ += lc->onEnterShopEvent.Subscribe([self] {
      if (TV* tv = self.Get()) tv->OnEnterShop();
    });
    subscriptions_ += lc->onLeaveShopEvent.Subscribe([self] {
      if (TV* tv = self.Get()) tv->OnLeaveShop();
    });
  }
}

void TV::OnDestroy() {
  // The events are cut off first, so none of them can start a new bob after the old one is killed.
  subscriptions_.Clear();
  if (auto b = std::move(bob_)) b->Kill();
}

bool TV::bobbing() const { return bob_ && bob_->IsActive(); }

void TV::OnEnterShop() {
  GameObject* hint = watchTvImage.Get();
  if (!hint) return;
  hint->SetActive(true);
  // A killed tween leaves the hint wherever it was. If it rests at 2 and was stopped at 2.1, it
  // goes back to 2 first, so that each visit bobs over the same range.
  if (auto b = std::move(bob_)) b->Kill();
  Vec3 p = hint->transform().position();
  p.y = originWatchTvY;
  hint->transform().SetPosition(p);
  // One looping tween; a pause only holds it.
  bob_ = Tweens::MoveY(hint->transform(), originWatchTvY + kBob, kBobSeconds);
  bob_->SetLoops(-1, LoopType::Yoyo);
}

void TV::OnLeaveShop() {
  // The bob has no end of its own, so it has to be killed when the child leaves.
  if (auto b = std::move(bob_)) b->Kill();
  if (GameObject* hint = watchTvImage.Get()) hint->SetActive(false);
}

// ---- reward draw and granter

const TVADRewardConfig* DrawTvReward(const TVADRewardConfigContainer& table, float roll) {
  return table.PickByRate(roll);
}

void RewardManager::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<CoinManager>()), HandleOf(container.TryResolve<GameSetting>()));
}

void RewardManager::SetCollaborators(Handle<CoinManager> coins, Handle<GameSetting> setting) {
  coins_ = std::move(coins);
  setting_ = std::move(setting);
  // Points into the settings' table without owning it. Without settings the pointer keeps its
  // earlier value, and while it is null ReceiveTvADReward does nothing.
  if (GameSetting* s = setting_.Get()) config = &s->tvADRewardConfigContainer;
}

void RewardManager::ReceiveTvADReward() {
  if (!config) return;
  const TVADRewardConfig* option = DrawTvReward(*config, engine().random().Range(0.0f, config->sumRate));
  CoinManager* coins = coins_.Get();
  if (!option || !coins) return;
  // An option can hold several rewards, and each bottle cap entry is added to the run's coins.
  // Other types are passed over here: 5 caps and one other prize add just 5.
  for (const RewardConfig& reward : option->rewardConfigs)
    if (reward.rewardType == RewardType::BottleCap) coins->changeRunCoin(reward.count);
}

// ---- reward panel

void ApoReward::Awake() {
  // The panel's button names this handler in the scene.
  Handle<ApoReward> self = GetHandle<ApoReward>();
  RegisterHandler("OnButtonClick", [self](const std::any&) {
    if (ApoReward* panel = self.Get()) panel->OnButtonClick();
  });
  // The pool is found by its object's name in the scene and the overlay among the panel's parents.
  // Either may be missing, and create then leaves out the step that needs it.
  if (GameObject* pool = engine().Find("PrefabPool"))
    if (auto* f = pool->GetComponent<PrefabPool>()) factory_ = f->GetHandle<PrefabPool>();
  if (auto* ui = gameObject().GetComponentInParent<GrandmaShopUI>()) overlay_ = ui->GetHandle<GrandmaShopUI>();
}

void ApoReward::SetCollaborators(Handle<PrefabPool> factory, Handle<GrandmaShopUI> overlay) {
  factory_ = std::move(factory);
  overlay_ = std::move(overlay);
}

// Spreads the prizes evenly over three slots: one goes to slot 1, two go to slots 0 and 2, three
// fill 0, 1 and 2. From the fourth on the result is -1, which means no slot.
int ApoReward::SlotOf(std::size_t index, std::size_t count) {
  if (count == 1) return index == 0 ? 1 : -1;
  if (count == 2) return index == 0 ? 0 : 2;
  return index < 3 ? static_cast<int>(index) : -1;
}

void ApoReward::create(const TVADRewardConfig& option) {
  originPosition = transform().localPosition();
  gameObject().SetActive(true);
  // The prizes of the last showing are destroyed before the list is cleared, as the list holds the
  // handles to them.
  for (auto& shown : rewardObjects)
    if (GameObject* g = shown.rewardObject.Get()) engine().Destroy(g);
  rewardObjects.clear();
  if (PrefabPool* factory = factory_.Get())
    for (const RewardConfig& reward : option.rewardConfigs)
      if (GameObject* made = factory->createReward(reward.rewardType))
        rewardObjects.push_back({made->GetHandle(), reward.count});
  for (std::size_t i = 0; i < rewardObjects.size(); ++i) {
    // The count is that of the objects really made. If one of three could not be made, the other
    // two are laid out as a pair in slots 0 and 2.
    const int slot = SlotOf(i, rewardObjects.size());
    GameObject* target = slot >= 0 && slot < static_cast<int>(rewardPositions.size())
                             ? rewardPositions[static_cast<std::size_t>(slot)].Get()
                             : nullptr;
    GameObject* made = rewardObjects[i].rewardObject.Get();
    if (!made) continue;
    if (!target) {
      // A prize without a slot is hidden but stays in the list, so that the next create destroys
      // it too.
      made->SetActive(false);
      continue;
    }
    made->transform().SetParent(&target->transform(), false);
    made->transform().SetLocalPosition({0, 0, 0});
    if (Transform* label = made->transform().Find("Text"))
      if (Text* text = label->gameObject().GetComponent<Text>())
        text->SetText("\xC3\x97 " + std::to_string(rewardObjects[i].count));
  }
  // The overlay makes way for the panel, and OnButtonClick brings it back.
  if (GrandmaShopUI* ui = overlay_.Get()) ui->Close();
}

void ApoReward::OnButtonClick() {
  gameObject().SetActive(false);
  if (GrandmaShopUI* ui = overlay_.Get()) ui->Open();
}

}  // namespace hw
