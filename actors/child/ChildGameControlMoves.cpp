// The child's big moves: the bomb and its blast, the cart sprint, his side of the big-car
// fight with the knock-back, the walk into and out of the grandma shop, and what a revive
// and the run's end do to him.
#include <cmath>

#include "actors/child/ChildEffectState.h"
#include "actors/child/ChildGameControl.h"
#include "actors/child/ChildStateControl.h"
#include "actors/child/ChildStatus.h"
#include "actors/child/IBigCarBattleMgr.h"
#include "actors/child/IGrandmaShop.h"
#include "actors/child/IShopGoods.h"
#include "actors/child/ISupportableFather.h"
#include "actors/entity/IBigCar.h"
#include "actors/entity/ICar.h"
#include "actors/entity/IDestoryableEntity.h"
#include "actors/entity/IStepOnEntity.h"
#include "actors/input/PlayerInput.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "foundation/factory/PrefabPool.h"
#include "run/bomb/BoomManager.h"
#include "run/buff/BuffManager.h"
#include "run/camera/CameraControl.h"
#include "run/camera/CameraShake.h"
#include "run/coin/CoinManager.h"
#include "run/difficulty/GameEventConfig.h"
#include "run/level/IGameModeMgr.h"
#include "run/level/LevelControl.h"
#include "run/stats/GameDataMgr.h"
#include "run/tables/GameGoodsConfig.h"
#include "run/trigger/IHideNpcTrigger.h"
#include "run/ui/UIControl.h"
#include "run/world/GameWorld.h"

namespace hw {

namespace {
// The rush to the father runs at a fixed speed.
constexpr float kRushSpeed = 50;
// One width serves both the rush to the father and the ride through road entities. The big car's
// box is wider, so contact with it is looked for over a larger area.
constexpr float kSprintBoxWidth = 6;
constexpr float kBigCarBoxWidth = 8;
constexpr float kBoomEffectSeconds = 1;
constexpr float kEffectSeconds = 2;
constexpr float kJingHeight = 1.6f;
constexpr float kJingAside = 6;
// StepTween divides by this duration, so it must stay above zero.
constexpr float kWalkSeconds = 1;
constexpr float kShopStep = 2;
constexpr float kShopScale = 0.7f;
// EnterKickBigCarMode adds this buff and StartBigCarFight removes it by the same id, so both must
// go on using this constant.
constexpr const char* kBigCarSprintBuff = "BIG_CAR_BATTLE_SPRINT";
constexpr const char* kReviveCartBuff = "CART_BUFF_L0";
constexpr const char* kJingRushPrefab = "Jing_Rush";
constexpr const char* kHideNpcName = "HideNPC";
}  // namespace

// This gives the concrete manager, needed for buff durations and the end-of-level clean-up. It is
// null without a status, so callers test it.
BuffManager* ChildGameControl::BuffMgr() const {
  ChildStatus* status = c_.status.Get();
  return status ? status->buffManager.Get() : nullptr;
}

Vec3 ChildGameControl::FatherPos() const {
  // Without a father the child's own position stands in, so the blasts are centred on the child
  // instead of failing.
  ISupportableFather* father = c_.father.Get();
  return father ? father->fatherTransform().position() : transform().position();
}

// ---- bombs

void ChildGameControl::ThrowBoom() {
  BoomManager* boom = Boom();
  // The cooldown runs from the throw, not from the blast: a bomb thrown at 10 s blocks the next
  // until 10.5 s with boomCD 0.5.
  if (!boom || !boom->canUseBoom() || Now() < lastBoomTime + boomCD) return;
  if (!c_.gameModeMgr || c_.gameModeMgr->GetCurrencyGameMode() != GameModeEnum::Normal) return;
  // The father's mark lasts until BeginBoom or DropPendingBoom clears it, so any new way of
  // cutting the clip short has to go through one of them.
  if (ISupportableFather* father = c_.father.Get()) father->SetDuringBoom(true);
  lastBoomTime = Now();
  // No bomb is spent yet. The pending flag stands for the blast still to come, and BeginBoom(true)
  // does the spending.
  boomPending_ = true;
  boomClipSeen_ = false;
  if (ChildStateControl* state = State()) state->Skill2();
}

void ChildGameControl::DropPendingBoom() {
  // With nothing pending this does nothing, so callers can use it without checking first. A
  // dropped throw costs no bomb, but lastBoomTime stays, so its cooldown keeps running.
  if (!boomPending_) return;
  // The clip was cut before its blast frame: no blast, and the father is not left immune.
  boomPending_ = false;
  boomClipSeen_ = false;
  if (ISupportableFather* father = c_.father.Get()) father->SetDuringBoom(false);
}

void ChildGameControl::BeginBoom(bool isConsumeBoom) {
  // True is the thrown bomb's own blast. False is a free one, used at a sprint's end and at the
  // start and the won end of a big-car fight, and it leaves the pending flags alone.
  if (isConsumeBoom) {
    boomPending_ = false;
    boomClipSeen_ = false;
  }
  auto box = BoomBox(FatherPos());
  auto colliders = Physics2D::OverlapBoxAll(engine(), box.first, box.second, Layers::GetMask({"Barrier"}));
  std::vector<Handle<IDestoryableEntity>> targets;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    GameObject& g = colliders[i]->gameObject();
    // The car is looked up on the collider's own object; unlike KickableEntity, this does not go
    // from a part to its body.
    ICar* car = g.GetComponent<ICar>();
    if (!car || !car->CanDestory(true)) continue;
    // The three effects alternate by collider index: 0, 1, 2, 3 give Boom1, Boom2, Boom3, Boom1.
    // Skipped colliders count too, so the visible sequence can have gaps.
    PrefabPool::EffectType kind = i % 3 == 0   ? PrefabPool::EffectType::Boom1
                                  : i % 3 == 1 ? PrefabPool::EffectType::Boom2
                                               : PrefabPool::EffectType::Boom3;
    if (PrefabPool* factory = c_.factory.Get())
      if (GameObject* fx = factory->createEffect(kind)) {
        fx->SetActive(true);
        fx->transform().SetPosition(g.transform().position());
        engine().Destroy(fx, kBoomEffectSeconds);
      }
    // Handles are collected so that a target removed by an earlier hit is skipped in the loop
    // below.
    if (auto* comp = dynamic_cast<Component*>(static_cast<IDestoryableEntity*>(car)))
      targets.push_back(comp->GetHandle<IDestoryableEntity>());
  }
  // Hit after the query: a hit may remove colliders.
  for (auto& h : targets)
    if (IDestoryableEntity* e = h.Get()) e->Hit(this, true, true);
  PostSound(SoundIds::EVENTS::PLAY_CHILD_BOOM);
  if (CameraShake* shake = cameraShake.Get()) shake->boomShake();
  // The bomb is spent even when the blast reached no car.
  if (isConsumeBoom)
    if (BoomManager* boom = Boom()) boom->usedBoom();
  // The mark is cleared after the hits, so it still covers the father while they run.
  if (ISupportableFather* father = c_.father.Get()) father->SetDuringBoom(false);
}

void ChildGameControl::SupportBoom() {
  Vec3 f = FatherPos();
  auto box = FatherBox(f, smallBoomRange);
  log::Debug("[ChildGameControl].[SupportBoom]: father x ", f.x, " box x ", box.first.x, " width ", box.second.x);
  // The targets are chosen before any effect or hit, because they also decide to which sides the
  // waves go.
  std::vector<Handle<IDestoryableEntity>> kept = QueryKickable(box);
  bool right = false, left = false;
  for (auto& h : kept)
    if (IDestoryableEntity* e = h.Get()) {
      float x = e->transform().position().x;
      // With the father at 10, targets at 14 and 7 ask for a wave on both sides. One at exactly 10
      // asks for neither.
      right = right || x > f.x;
      left = left || x < f.x;
    }
  // With no targets a single wave still shows, on the far side of the father from the child: child
  // at 8 and father at 10 gives right. Equal positions give left.
  if (kept.empty()) {
    right = f.x > transform().position().x;
    left = !right;
  }
  auto jing = [&](float x) {
    // The factory is preferred; without one the prefab is made directly if the engine has it.
    // Failing both, the blast goes on without the visual.
    GameObject* fx = nullptr;
    if (PrefabPool* factory = c_.factory.Get())
      fx = factory->createEffect(PrefabPool::EffectType::Jing_Rush);
    else if (engine().HasPrefab(kJingRushPrefab))
      fx = engine().Instantiate(kJingRushPrefab);
    if (!fx) return;
    fx->SetActive(true);
    fx->transform().SetPosition({x, kJingHeight, f.z});
    if (auto* anim = fx->GetComponent<SkeletonAnimation>()) anim->animationState().SetAnimation(0, "Hit", false);
    engine().Destroy(fx, kEffectSeconds);
  };
  // For a father at 10 the waves stand at 16 and 4.
  if (right) jing(f.x + kJingAside);
  if (left) jing(f.x - kJingAside);
  PostSound(SoundIds::EVENTS::PLAY_JING_ATTACK);
  if (c_.directoryMgr) c_.directoryMgr->unlockNewDirectory(DirectoryEnum::Jing);
  for (auto& h : kept) {
    IDestoryableEntity* e = h.Get();
    // The query accepted these with CanDestory(false); here the bomb's own condition is asked as
    // well. The handle is resolved again because an earlier hit may have removed the entity.
    if (!e || !e->CanDestory(true)) continue;
    CreateChildEffect(e->transform().position(), kChildAttackEffect, kEffectSeconds, ChildEffectEnum::NormalAttack);
    e->Hit(this, true, true);
  }
}

// ---- the cart sprint

void ChildGameControl::StartSprint() {
  // Turning comes first because RushToFather moves along the facing; a child looking away would
  // run off from the father.
  TurnToFather();
  // This protection spans the whole sprint and is taken back in OnCleanUpBuff or OnBigCarFinish.
  if (ISupportableFather* father = c_.father.Get()) father->SetInvincibility(true);
  if (ChildStateControl* state = State()) state->Sprint();
  // Despite its name, the flag permits input when true; setting it false makes canOperate() return
  // false.
  animationLockOperate = false;
  sprintState_ = SprintStateEnum::RushingToFather;
}

void ChildGameControl::OnAddNewBuff(BuffEffectType type) {
  if (type != BuffEffectType::SprintByCart) return;
  // Requiring Normal mode keeps a second cart buff, gained while already sprinting, from starting
  // the rush again.
  if (!c_.gameModeMgr || c_.gameModeMgr->GetCurrencyGameMode() != GameModeEnum::Normal) return;
  c_.gameModeMgr->SetGameMode(GameModeEnum::Sprint);
  // The sprint's animation replaces the throw's, so the blast frame would not come and the father
  // would stay marked.
  DropPendingBoom();
  StartSprint();
}

void ChildGameControl::OnCleanUpBuff(BuffEffectType type) {
  if (type != BuffEffectType::SprintByCart) return;
  // Outside Sprint mode there is nothing to undo, so the step forward and the dismount cannot
  // happen twice for one sprint.
  if (!c_.gameModeMgr || c_.gameModeMgr->GetCurrencyGameMode() != GameModeEnum::Sprint) return;
  c_.gameModeMgr->SetGameMode(GameModeEnum::Normal);
  LevelControl* level = c_.levelCtl.Get();
  ISupportableFather* father = c_.father.Get();
  // In a tunnel the sprint ends without the closing effect and blast. A missing level control
  // counts as not being in one.
  if (!level || level->sceneType != SceneType::Tunnel) {
    CreateChildEffect(transform().position(), kChildAttackEffect, kEffectSeconds, ChildEffectEnum::SprintCombination);
    BeginBoom(false);
  }
  if (father) father->SetTailShadow(false);
  sprintState_ = SprintStateEnum::None;
  // The child steps off ahead of the cart's last position: at 100 facing right he lands at 108
  // with the default distance.
  FixPosition(transform().position().x + cartGetOffMoveDistance * static_cast<float>(Facing()), 0, 0);
  animationLockOperate = true;
  if (father) {
    // Invincibility ends after the blast above, so the father is still protected while that clears
    // the road.
    father->SetInvincibility(false);
    father->GetOffCart();
  }
  if (ChildStateControl* state = State()) state->EndSprint();
}

void ChildGameControl::RushToFather(float dt) {
  // The speed times the frame time gives the step: 50 for 0.02 s is one unit. The box is built
  // after the move, so contact is tested at the new place.
  FixPosition(transform().position().x + Facing() * kRushSpeed * dt, 0, 0);
  auto box = SprintBox(transform().position(), static_cast<float>(Facing()), kSprintBoxWidth);
  if (!Physics2D::OverlapBoxAll(engine(), box.first, box.second, Layers::GetMask({"Father"})).empty()) PickDadOnCart();
}

void ChildGameControl::PickDadOnCart() {
  // The event is raised before anything changes, so listeners still see the rushing state and the
  // child's position at contact.
  pickDadOnCart_.Raise();
  ISupportableFather* father = c_.father.Get();
  // The cart is set 5 units to the father's left and then turned right, so the ride starts behind
  // him whichever side the child came from.
  if (father) FixPosition(father->fatherTransform().position().x - 5, 0, 0);
  sprintState_ = SprintStateEnum::FatherOnCart;
  SetFacing(DirectEnum::Right);
  CreateChildEffect(transform().position(), kChildAttackEffect, kEffectSeconds, ChildEffectEnum::SprintCombination);
  BuffManager* buffs = BuffMgr();
  // The running effect lasts as long as the buff itself; without a manager its duration is 0.
  float runFor = buffs ? buffs->getBuffDuration(BuffEffectType::SprintByCart) : 0;
  CreateChildEffect(transform().position(), kChildAttackEffect, runFor, ChildEffectEnum::SprintRun);
  if (father) father->GetOnCart(cartBuckle ? &cartBuckle->transform() : nullptr);
  // Prepare is set by EnterKickBigCarMode, so an ordinary sprint does not pass into the crash
  // phase here.
  if (fightBigCarStatus == BigCarBattleEnum::Prepare) fightBigCarStatus = BigCarBattleEnum::Crash;
  if (father) father->SetTailShadow(true);
  PostSound(SoundIds::EVENTS::PLAY_CHILD_BOOM);
}

void ChildGameControl::RideCart(float dt) {
  // Without the game or its config the speed is 0 and the cart stands still.
  float cartSpeed = c_.game && c_.game->config ? static_cast<float>(c_.game->config->sprintCartSpeed) : 0;
  FixPosition(transform().position().x + Facing() * cartSpeed * dt, 0, 0);
  // The cart has already moved when this returns, so outside Sprint mode it rolls on without
  // hitting anything.
  if (!c_.gameModeMgr || c_.gameModeMgr->GetCurrencyGameMode() != GameModeEnum::Sprint) return;
  // The ride rebuilds the kick's own list every step, which lets KickHit handle the crash with the
  // same effects, buffs and combo as a kick.
  targetEnemies.clear();
  auto box = SprintBox(transform().position(), static_cast<float>(Facing()), kSprintBoxWidth);
  for (Collider2D* col : Physics2D::OverlapBoxAll(engine(), box.first, box.second, Layers::GetMask({"Barrier"})))
    if (IDestoryableEntity* e = KickableEntity(*col); e && e->CanDestoryBySprint())
      if (auto* comp = dynamic_cast<Component*>(e))
        targetEnemies.push_back(comp->template GetHandle<IDestoryableEntity>());
  // Calling this with an empty list would still shake the camera, so the check keeps a clear road
  // quiet.
  if (!targetEnemies.empty()) KickHit();
}

// ---- the big-car fight

void ChildGameControl::EnterKickBigCarMode() {
  // The status is set before the sprint starts because PickDadOnCart reads it to tell this ride
  // from an ordinary one.
  fightBigCarStatus = BigCarBattleEnum::Prepare;
  DropPendingBoom();
  if (ChildStateControl* state = State()) state->EnterBigCarModule();
  StartSprint();
  // The buff comes last, so anything its arrival sets off finds the preparation and the rush
  // already in place.
  if (IChildBuffSource* buffs = Buffs()) buffs->AddBuff(kBigCarSprintBuff, 0);
}

void ChildGameControl::SetBigCarBattleMgr(Handle<IBigCarBattleMgr> mgr) {
  // The old connection goes first, so a replaced manager can no longer end the fight. An empty
  // handle just leaves the child unsubscribed.
  bigCarFinish_.Disconnect();
  bigCarBattleMgr_ = std::move(mgr);
  if (IBigCarBattleMgr* m = bigCarBattleMgr_.Get())
    bigCarFinish_ = m->FinishEvent().Subscribe([this](bool victory) { OnBigCarFinish(victory); });
}

void ChildGameControl::SetBigCarConfrontVigour(float vigour, float coordX) {
  if (GameObject* fx = cartConfrontEffect.Get()) {
    // The effect grows with positive vigour: 0.5 gives scale 2 and 1 gives 3, while zero or a
    // negative value keeps it at 1.
    float s = vigour > 0 ? 2 * vigour + 1 : 1;
    fx->transform().SetLocalScale({s, s, 1});
  }
  // During the tug of war the child's place is dictated as an absolute x, not moved by a speed.
  FixPosition(coordX, 0, 0);
}

void ChildGameControl::CrashBigCar(float dt) {
  float cartSpeed = c_.game && c_.game->config ? static_cast<float>(c_.game->config->sprintCartSpeed) : 0;
  FixPosition(transform().position().x + Facing() * cartSpeed * dt, 0, 0);
  auto box = SprintBox(transform().position(), static_cast<float>(Facing()), kBigCarBoxWidth);
  // The search covers the BigCar layer alone, so road entities on the way to the big car are not
  // hit by this method.
  for (Collider2D* col : Physics2D::OverlapBoxAll(engine(), box.first, box.second, Layers::GetMask({"BigCar"})))
    if (IBigCar* car = col->gameObject().GetComponent<IBigCar>()) {
      StartBigCarFight(*car);
      // Stopping at the first car found keeps a second collider in the box from starting the fight
      // again.
      return;
    }
}

void ChildGameControl::StartBigCarFight(IBigCar& car) {
  // The handle is kept for KickBigCarOnce, which needs the car's hit range on later presses and
  // must cope if the car is gone.
  if (auto* comp = dynamic_cast<Component*>(&car)) bigCarTarget = comp->GetHandle<IBigCar>();
  if (IChildBuffSource* buffs = Buffs()) buffs->RemoveBuff(kBigCarSprintBuff);
  ISupportableFather* father = c_.father.Get();
  if (father) father->SetTailShadow(false);
  fightBigCarStatus = BigCarBattleEnum::Confront;
  // The father stands still during the fight; OnBigCarFinish gives him his speed back through
  // ResetBaseSpeed.
  if (father) father->SetSpeed(0);
  if (ChildStateControl* state = State()) state->KickBigCar();
  if (GameDataMgr* data = c_.gameDataMgr.Get()) data->AddCombo(1);
  if (IBigCarBattleMgr* mgr = bigCarBattleMgr_.Get()) mgr->StartFight();
  car.KickBigCar();
  if (GameObject* fx = cartConfrontEffect.Get()) fx->SetActive(true);
  // A free blast around the father clears cars from the scene as the fight begins.
  BeginBoom(false);
}

void ChildGameControl::KickBigCarOnce() {
  if (ChildStateControl* state = State()) state->KickBigCar();
  if (IBigCar* car = bigCarTarget.Get())
    if (BoxCollider2D* range = car->hitRange()) {
      Bounds2D b = range->bounds();
      Vec2 mn = b.min(), mx = b.max();
      // The flash lands at a random point inside the car's hit range, so repeated kicks do not
      // stack on one spot.
      Vec3 at{cosmeticRandom_.Range(mn.x, mx.x), cosmeticRandom_.Range(mn.y, mx.y), transform().position().z};
      CreateChildEffect(at, kChildAttackEffect, kEffectSeconds, ChildEffectEnum::NormalAttack);
    }
  // The kick counts for the battle even when no flash could be shown because the car or its range
  // is missing.
  if (IBigCarBattleMgr* mgr = bigCarBattleMgr_.Get()) mgr->KickCar(1);
  if (GameDataMgr* data = c_.gameDataMgr.Get()) data->AddCombo(1);
}

void ChildGameControl::OnBigCarFinish(bool victory) {
  sprintState_ = SprintStateEnum::None;
  fightBigCarStatus = BigCarBattleEnum::None;
  if (ChildStateControl* state = State()) state->ExitBigCarModuleByResult(victory);
  // A victory gives control back at once. After a defeat this method leaves the flag false and
  // starts the knock-back below.
  if (victory) animationLockOperate = true;
  ISupportableFather* father = c_.father.Get();
  if (father) {
    father->ResetBaseSpeed(-1);
    father->SetInvincibility(false);
    father->GetOffCart();
  }
  if (GameObject* fx = cartConfrontEffect.Get()) fx->SetActive(false);
  CreateChildEffect(transform().position(), kChildAttackEffect, kEffectSeconds, ChildEffectEnum::SprintCombination);
  if (victory) {
    BeginBoom(false);
    FixPosition(transform().position().x + cartGetOffMoveDistance * static_cast<float>(Facing()), 0, 0);
  } else {
    CameraControl* camera = c_.cameraCtl.Get();
    float half = camera ? camera->halfScreenWidth() : 0;
    isBeingBeatback = true;
    // The target lies one unit inside half a screen to the father's left: with him at 100 and a
    // half width of 9, that is 92. Without a camera the half width is 0.
    beatbackTargetX = FatherPos().x - half + 1;
    // The child is thrown against the way he faces, so the facing must not change before this
    // line.
    beatbackDirec = moveDirect() == DirectEnum::Right ? DirectEnum::Left : DirectEnum::Right;
    if (father) father->OnCarCash(Facing());
  }
  // The target is released at the end so that a later kick cannot use the finished car.
  bigCarTarget = {};
}

// ---- the shop walk

void ChildGameControl::TweenWalk(Vec3 toPos, Vec3 toScale) {
  walk_.active = true;
  walk_.t = 0;
  // The start values are the current ones, so a walk begun during another continues from where the
  // child is, without a jump.
  walk_.fromPos = transform().position();
  walk_.toPos = toPos;
  walk_.fromScale = transform().localScale();
  walk_.toScale = toScale;
}

void ChildGameControl::StepTween(float dt) {
  if (!walk_.active) return;
  // The time is capped so that the last step lands exactly on the target: 0.9 s plus a 0.3 s frame
  // becomes 1, not 1.2.
  walk_.t = std::min(kWalkSeconds, walk_.t + dt);
  float k = walk_.t / kWalkSeconds;
  transform().SetPosition(walk_.fromPos + (walk_.toPos - walk_.fromPos) * k);
  // Position and scale share one linear factor, so halfway into the shop the child has climbed 1
  // unit and shrunk from 1 to 0.85.
  transform().SetLocalScale(walk_.fromScale + (walk_.toScale - walk_.fromScale) * k);
  if (walk_.t >= kWalkSeconds) walk_.active = false;
}

bool ChildGameControl::EnterShop() {
  LevelControl* level = c_.levelCtl.Get();
  if (!level || level->inShop) return false;
  Vec3 p = transform().position();
  // The probe is a unit box 5 above the child's position, so he has to stand under the shop's
  // collider to enter.
  if (Physics2D::OverlapBoxAll(engine(), {p.x, p.y + 5}, {1, 1}, Layers::GetMask({"Shop"})).empty()) return false;
  level->EnterShop();
  WalkIntoShop();
  if (c_.directoryMgr) c_.directoryMgr->unlockNewDirectory(DirectoryEnum::GrandMa);
  return true;
}

void ChildGameControl::WalkIntoShop() {
  Vec3 p = transform().position();
  auto facing = static_cast<float>(Facing());
  // The walk goes up 2 units while he shrinks to 0.7, as if stepping back from the road. The
  // facing multiplies x alone, so a child looking left ends at -0.7.
  TweenWalk({p.x, p.y + kShopStep, p.z}, {kShopScale * facing, kShopScale, 1});
  SetMoveDirect(moveDirect());
  animationLockOperate = false;
}

void ChildGameControl::LeaveShopWalk() {
  LevelControl* level = c_.levelCtl.Get();
  // The check keeps a repeated call from carrying him a further 2 units down.
  if (!level || !level->inShop) return;
  level->LeaveShop();
  Vec3 p = transform().position();
  // The scale's z was 0 in the shop's original walk-out; kept at 1 so the child stays drawn.
  TweenWalk({p.x, p.y - kShopStep, p.z}, {static_cast<float>(Facing()), 1, 1});
  animationLockOperate = false;
}

// ---- contacts beyond the pick-ups

void ChildGameControl::OnTriggerExit2D(Collider2D& other) {
  GameObject& g = other.gameObject();
  if (g.CompareTag("Car")) {
    if (auto* step = g.GetComponent<IStepOnEntity>()) step->leaveStepOn();
  } else if (g.CompareTag("Shelf")) {
    // Shelf contacts outside the shop are ignored, so no goods event is raised for them.
    LevelControl* level = c_.levelCtl.Get();
    if (!level || !level->inShop) return;
    if (auto* goods = g.GetComponentInChildren<IShopGoods>()) {
      // Copied: a listener may change the selection.
      std::string id = goods->goodsId();
      // The selection is cleared before the event, so listeners see none, and BuyGoods refuses
      // until another shelf is touched.
      goodsOnSelected.clear();
      OnExitGoods.Raise(id);
    }
  } else if (g.CompareTag("TV")) {
    isSelectTV = false;
    OnExitTV.Raise();
  } else if (g.CompareTag("HideNPC")) {
    // TalkWithNPC requires this flag, so leaving the contact ends the chance to talk.
    isSelectNPC = false;
  }
}

// ---- revive and the run's end

void ChildGameControl::OnResurgence() {
  DropPendingBoom();
  if (GameDataMgr* data = c_.gameDataMgr.Get()) data->ResetCombo();
  if (ChildStateControl* state = State()) state->ResetAnimationState();
  // The buff is added after the animation reset, because the sprint it brings starts its own clip,
  // which a later reset would wipe out.
  if (IChildBuffSource* buffs = Buffs()) buffs->AddBuff(kReviveCartBuff, 0);
}

void ChildGameControl::OnEndGame(bool victory) {
  DropPendingBoom();
  // A defeat stops here: the pending bomb is dropped, but buffs stay and there is no celebration.
  if (!victory) return;
  if (BuffManager* buffs = BuffMgr()) buffs->PassLevelDestoryBuff();
  if (ChildStateControl* state = State()) state->CelebrateWin();
  PostSound(SoundIds::EVENTS::PLAY_WIN_VOICE);
}

}  // namespace hw

namespace hw {

void ChildGameControl::SetGrandmaShop(Handle<IGrandmaShop> shop) {
  // Disconnecting first keeps one purchase from being handled through a former shop as well.
  bought_.Disconnect();
  grandmaShop_ = std::move(shop);
  if (IGrandmaShop* s = grandmaShop_.Get())
    bought_ = s->OnBuySuccessInApoShop.Subscribe([this](const GameGoodsConfig& g) { OnBuySuccessInApoShop(g); });
}

bool ChildGameControl::BuyGoods() {
  LevelControl* level = c_.levelCtl.Get();
  IGrandmaShop* shop = grandmaShop_.Get();
  if (!level || !level->inShop || goodsOnSelected.empty() || !shop) return false;
  // The shop gets the coins to judge by, but nothing is paid here; payment follows in
  // OnBuySuccessInApoShop. The true below therefore means that the press was used, not that the
  // goods were bought.
  shop->buyGoods(goodsOnSelected, c_.coins ? c_.coins->getRunCoin() : 0);
  return true;
}

void ChildGameControl::OnBuySuccessInApoShop(const GameGoodsConfig& goods) {
  ChildStatus* status = c_.status.Get();
  // The level is read before the purchase takes effect, so the upgrade below counts from the old
  // value: 2 becomes 3.
  int level = status ? status->getGoodsStatus(goods.goodsType) : 0;
  if (IGrandmaShop* shop = grandmaShop_.Get())
    if (CoinManager* coins = c_.coins.Get()) coins->changeRunCoin(-shop->GetGoodsSale(goods));
  // The effects are independent of one another, so a single item can bring a buff, equipment and a
  // level together.
  if (!goods.buffId.empty())
    if (IChildBuffSource* buffs = Buffs()) buffs->AddBuff(goods.buffId, 0);
  if (!goods.equipId.empty() && status)
    if (IChildEquipStatus* equip = status->equipStatus()) equip->Equip(goods.equipId, EquipScope::Level);
  // Goods without an upgrade price keep their level however often they are bought.
  if (goods.upgradePrice > 0 && status) status->setGoodsStatus(goods.goodsType, level + 1);
  // This item grants one bomb's worth of energy, passing through the same gauge that kicks fill.
  if (goods.goodsType == GoodsType::Mimi)
    if (BoomManager* boom = Boom()) boom->addEnergy(BoomManager::kEnergyPerBoom);
}

bool ChildGameControl::TalkWithNPC() {
  GameObject* npc = engine().Find(kHideNpcName);
  if (!npc || !isSelectNPC) return false;
  auto* trigger = npc->GetComponent<IHideNpcTrigger>();
  if (!trigger) return false;
  const NpcBuffInfo* offer = trigger->TouchNpcAndGetNpcBuff();
  // The offer is fetched before hasShow is asked, so the NPC counts as touched even when the
  // window stays closed.
  if (!offer || trigger->hasShow()) return false;
  if (UIControl* ui = c_.uiCtl.Get()) ui->OpenNPCUI(offer);
  return true;
}

}  // namespace hw
