// The first three actions of the child's pipeline: the kick with its hit frame, the support of
// the falling father and the catch of his spit; and the push the child takes when a fall
// that nobody held lands on him.
#include <cmath>

#include "actors/child/ChildGameControl.h"
#include "actors/child/ChildStateControl.h"
#include "actors/child/ChildStatus.h"
#include "actors/child/ISupportableFather.h"
#include "actors/entity/CarParts.h"
#include "actors/entity/ChangeSheepEffect.h"
#include "actors/entity/ICar.h"
#include "actors/entity/IDestoryableEntity.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/contracts/IDirectoryMgr.h"
#include "foundation/factory/PrefabPool.h"
#include "run/bomb/BoomManager.h"
#include "run/buff/IChildBuffSource.h"
#include "run/camera/CameraShake.h"
#include "run/event/GameEventMgr.h"
#include "run/level/IGameModeMgr.h"
#include "run/stats/GameDataMgr.h"
#include "run/tables/GameSetting.h"

namespace hw {

namespace {
constexpr float kEffectSeconds = 2;
constexpr float kRangeEffectAhead = 2;

// The interface alone cannot give a handle, so the entity is cross-cast to its Component. A null
// pointer, or an entity that is not a Component, gives an empty handle, which QueryKickable leaves
// out.
Handle<IDestoryableEntity> HandleOfEntity(IDestoryableEntity* e) {
  auto* comp = dynamic_cast<Component*>(e);
  return comp ? comp->GetHandle<IDestoryableEntity>() : Handle<IDestoryableEntity>{};
}
}  // namespace

// The result is a raw pointer, good for immediate use. Code that keeps a target across a hit or a
// frame must hold it through a handle, as QueryKickable does.
IDestoryableEntity* ChildGameControl::KickableEntity(Collider2D& collider) {
  GameObject& g = collider.gameObject();
  IDestoryableEntity* entity = nullptr;
  if (CarParts* part = g.GetComponent<CarParts>())
    entity = part->body();
  else
    entity = g.GetComponent<IDestoryableEntity>();
  // The false here is the kick's and sprint's question; the bomb paths ask CanDestory(true), so
  // the two can accept different entities.
  return entity && entity->CanDestory(false) ? entity : nullptr;
}

// The list has one entry per matching collider rather than per entity, so a body reached through
// two parts is listed twice.
std::vector<Handle<IDestoryableEntity>> ChildGameControl::QueryKickable(std::pair<Vec2, Vec2> box) const {
  std::vector<Handle<IDestoryableEntity>> out;
  for (Collider2D* col : Physics2D::OverlapBoxAll(engine(), box.first, box.second, Layers::GetMask({"Barrier"})))
    if (IDestoryableEntity* e = KickableEntity(*col))
      if (auto h = HandleOfEntity(e)) out.push_back(std::move(h));
  return out;
}

// With limits 1 and 4, a father at 10 falling right (dir 1) can be held from 13, at distance 3,
// but not from 7, which is the wrong side. Equal positions or dir 0 pass the side test and leave
// the decision to the distance.
bool ChildGameControl::InSupportWindow(float fatherX, float childX, int dir, float nearLimit, float farLimit) {
  // The child must stand on the side to which the father falls.
  if ((fatherX > childX && dir == 1) || (fatherX < childX && dir == -1)) return false;
  float d = std::fabs(fatherX - childX);
  return d >= nearLimit && d <= farLimit;
}

// The distance keeps its sign: with limits 1 and 4 and the father at 10, a child at 13 gives 3 and
// passes, while one at 7 gives -3 and fails.
bool ChildGameControl::InSpitWindow(float fatherX, float childX, float nearLimit, float farLimit) {
  // He spits forwards, so only a child in front of him counts.
  float d = childX - fatherX;
  return d >= nearLimit && d <= farLimit;
}

// The additions are flat, not factors: a base of 4, a buff sum of 1 and a long weapon's 1.8 give
// 6.8.
float ChildGameControl::SummedKickRange() const {
  float range = kickRange;
  if (IChildBuffSource* buffs = Buffs()) range += buffs->GetBuffEffectSum(BuffEffectType::AddKickRange);
  if (WearsLongWeapon()) range += longWeaponKickRangeAddition;
  return range;
}

// Kick picks the targets and starts the clip but deals no damage. KickHit does that later from
// targetEnemies, so the list must survive until the hit frame.
bool ChildGameControl::Kick() {
  if (Now() < lastKickTime + kickCD) return false;
  targetEnemies.clear();
  Vec3 p = transform().position();
  auto facing = static_cast<float>(Facing());
  // Returning false without touching lastKickTime lets the pipeline try its next action, and a
  // press with nothing near costs no cooldown.
  if (QueryKickable(KickBox(p, facing, kickRange)).empty()) return false;
  // A wider reach only adds targets once something is within the base reach.
  targetEnemies = QueryKickable(KickBox(p, facing, SummedKickRange()));
  if (targetEnemies.empty()) return false;
  // The long weapon's clip takes precedence over the range buff's, yet the range flash below
  // depends on the buff alone and so plays with either clip.
  bool longWeapon = WearsLongWeapon();
  IChildBuffSource* buffs = Buffs();
  bool rangeBuff = buffs && buffs->HasBuff(BuffEffectType::AddKickRange);
  if (ChildStateControl* state = State()) {
    if (longWeapon)
      state->Attack3();
    else if (rangeBuff)
      state->RangeAttack();
    else
      state->Attack();
  }
  if (rangeBuff)
    CreateChildEffect(p + Vec3{kRangeEffectAhead * facing, 0, 0}, kChildAttackEffect, kEffectSeconds,
                      ChildEffectEnum::RangeAttack);
  // The cooldown starts from a kick that found a target: one at 10 s with kickCD 0.5 blocks the
  // next until 10.5 s.
  lastKickTime = Now();
  return true;
}

// The targets come from Kick or, during the cart ride, from RideCart. They are handles because an
// entity can vanish between being chosen and being hit.
void ChildGameControl::KickHit() {
  if (CameraShake* shake = cameraShake.Get()) shake->kickShake();
  IChildBuffSource* buffs = Buffs();
  bool sheep = buffs && buffs->HasBuff(BuffEffectType::ChangeSheep);
  // The basketball change needs both of its buffs at once. When the sheep buff is present too, the
  // sheep wins in the choice below.
  bool basketball =
      buffs && buffs->HasBuff(BuffEffectType::ChangeBasketball) && buffs->HasBuff(BuffEffectType::ChangeBasketball2);
  bool sprintMode = c_.gameModeMgr && c_.gameModeMgr->GetCurrencyGameMode() == GameModeEnum::Sprint;
  // Copied: a hit may start things that clear the list.
  auto targets = targetEnemies;
  for (auto& handle : targets) {
    IDestoryableEntity* entity = handle.Get();
    if (!entity || entity->hasDeath()) continue;
    // The position is read before the hit, since afterwards the entity may have been moved or
    // removed; the replacement effect is placed from this copy.
    Vec3 at = entity->transform().position();
    CreateChildEffect(at, kChildAttackEffect, kEffectSeconds, ChildEffectEnum::NormalAttack);
    // The energy is also read up front and captured by value, so the callback does not need the
    // entity while it is being destroyed.
    float energy = entity->kickEnergy();
    // The entity raises its destroyed event during the hit that knocks it off, if at all.
    ScopedConnection destroyed = entity->OnCarDestroyed().Subscribe([this, energy, sprintMode] {
      // Entities destroyed during a cart sprint do not fill the bomb gauge.
      if (sprintMode) return;
      // The bonus is a share of the entity's energy: 10 with an AddEnergy sum of 0.5 becomes 15,
      // and without buffs it stays 10.
      IChildBuffSource* b = Buffs();
      if (BoomManager* boom = Boom())
        boom->addEnergy(energy * (1 + (b ? b->GetBuffEffectSum(BuffEffectType::AddEnergy) : 0)));
    });
    const std::string* changePrefab = sheep ? &sheepEffectPrefab : basketball ? &basketballEffectPrefab : nullptr;
    if (!changePrefab) {
      entity->Hit(this, false, true);
      continue;
    }
    // With a change buff the last argument is false, and this loop itself puts the replacement in
    // the entity's place.
    entity->Hit(this, false, false);
    // The handle is resolved again because the hit may have deleted the entity, which would leave
    // the raw pointer dangling. An entity that survived is not replaced.
    if (!handle.Get() || !entity->hasDeath()) continue;
    PrefabPool* factory = c_.factory.Get();
    GameObject* fx = factory && !changePrefab->empty() ? factory->InstantiateByPrefab(*changePrefab) : nullptr;
    if (fx) {
      if (auto* animal = fx->GetComponent<ChangeAnimalEffect>()) animal->target = entity->gameObject().GetHandle();
      // The x scale is taken over with its sign, so a mirrored entity gets a mirrored replacement.
      fx->transform().SetLocalScale({entity->transform().localScale().x, 1, 1});
      fx->transform().SetPosition({at.x, at.y + 0.6f, at.z});
    }
    // The directory entry is unlocked even when no replacement could be made, for instance when
    // the prefab name is empty.
    if (c_.directoryMgr) c_.directoryMgr->unlockNewDirectory(sheep ? DirectoryEnum::Sheep : DirectoryEnum::BasketBall);
  }
  // This tests the member and not the copy: if a hit cleared the list, the combo, the speed buff
  // and the sound are skipped. Otherwise one swing counts as one combo, however many targets it
  // struck.
  if (targetEnemies.empty()) return;
  // Counted even when every target was already gone by the hit frame.
  if (GameDataMgr* data = c_.gameDataMgr.Get()) data->AddCombo(1);
  if (buffs) buffs->checkAndAddBuffEffect(BuffEffectType::KickAddSpeed);
  PostSound(SoundIds::EVENTS::PLAY_KICK_BLOCK_SOUND);
}

bool ChildGameControl::Support() {
  ISupportableFather* father = c_.father.Get();
  if (!father || !father->canSupportDrop()) return false;
  float fx = father->fatherTransform().position().x;
  float cx = transform().position().x;
  int dir = father->dropDirection();
  GameSetting::SupportBand band = GameSetting::BandOf(c_.setting.Get());
  // The band is checked before SupportDrop is called, so a press from too far away leaves the fall
  // as it was and passes to the next action.
  if (!InSupportWindow(fx, cx, dir, band.nearLimit, band.farLimit)) return false;
  bool perfect = false;
  SupportDegree degree = SupportDegree::Normal;
  bool success = father->SupportDrop(perfect, degree);
  // A negative product means the child faces against the fall: dir 1 with facing -1 turns him
  // right. A dir of 0 leaves him as he is.
  if (dir * Facing() < 0) SetFacing(Facing() > 0 ? DirectEnum::Left : DirectEnum::Right);
  if (Transform* helpPos = dir > 0 ? father->frontHelpPos() : father->backHelpPos())
    FixPosition(helpPos->position().x, 0, 0);
  IChildBuffSource* buffs = Buffs();
  // A failed support gets none of these rewards, but the child has already been placed and the
  // method still returns true, so the press is used up.
  if (success) {
    if (ChildStateControl* state = State()) state->Help();
    PostSound(SoundIds::EVENTS::PLAY_PUSH);
    TurnToFather();
    supportDad_.Raise(degree);
    if (buffs) buffs->checkAndAddBuffEffect(BuffEffectType::SupportAddSpeed);
    // The degree and the perfect flag are separate results of SupportDrop: the degree decides the
    // count and combo, the flag decides the perfect-support buffs.
    if (degree != SupportDegree::Normal)
      if (GameDataMgr* data = c_.gameDataMgr.Get()) {
        data->AddPerfectSupportCount();
        data->AddCombo(1);
      }
    if (perfect && buffs) {
      buffs->checkAndAddBuffEffect(BuffEffectType::PerfectSupportAddSpeed);
      // The buff's sum is added as it stands, without the AddEnergy factor that kicks use.
      if (buffs->HasBuff(BuffEffectType::PerfectSupportAddEnergy))
        if (BoomManager* boom = Boom())
          boom->addEnergy(buffs->GetBuffEffectSum(BuffEffectType::PerfectSupportAddEnergy));
      if (buffs->HasBuff(BuffEffectType::PerfectSupportOccurPlane))
        if (GameEventMgr* events = c_.eventMgr.Get()) events->occurPlaneImmediately();
    }
  }
  // This sits outside the success branch, so the blast follows any support that got as far as
  // SupportDrop.
  if (buffs && buffs->HasBuff(BuffEffectType::SupportBoom)) SupportBoom();
  return true;
}

bool ChildGameControl::CatchSpit() {
  ISupportableFather* father = c_.father.Get();
  if (!father) return false;
  GameSetting::SupportBand band = GameSetting::BandOf(c_.setting.Get());
  if (!InSpitWindow(father->fatherTransform().position().x, transform().position().x, band.nearLimit, band.farLimit))
    return false;
  // The short-circuit matters: SupportSpit is called only after the position and canSupportSpit
  // have both passed.
  if (!father->canSupportSpit() || !father->SupportSpit()) return false;
  if (Transform* at = father->catchPos()) FixPosition(at->position().x, 0, 0);
  if (ChildStateControl* state = State()) state->Catch();
  PostSound(SoundIds::EVENTS::PLAY_PUSH);
  TurnToFather();
  // The father is told last, when the child has already been moved, animated and turned towards
  // him.
  father->CatchSpitSuccessfully();
  return true;
}

void ChildGameControl::OnCreatePocket() {
  ISupportableFather* father = c_.father.Get();
  if (!father) return;
  GameObject* pocket = nullptr;
  if (PrefabPool* factory = c_.factory.Get())
    pocket = factory->createPocket();
  else if (engine().HasPrefab(kPocketPrefab))
    pocket = engine().Instantiate(kPocketPrefab);
  if (!pocket) return;
  pocket->SetActive(true);
  // The pocket takes x and y from the father but depth from the child: a father at (10, 0) puts it
  // at (11.51, 0.5).
  Vec3 f = father->fatherTransform().position();
  pocket->transform().SetLocalPosition({f.x + 1.51f, f.y + 0.5f, transform().position().z});
}

// The pocket is looked up by tag because OnCreatePocket keeps no pointer to it. If none was made,
// just the catch animation is ended.
void ChildGameControl::OnEndSpit() {
  if (ChildStateControl* state = State()) state->EndCatch();
  if (GameObject* pocket = engine().FindWithTag(kPocketTag)) engine().Destroy(pocket);
}

// Unlike Support, this raises no support event and resets the combo. The Hit state is requested
// after Help and the turn, so it is the last request the state control receives.
void ChildGameControl::OnFatherAttack() {
  ChildStateControl* state = State();
  if (state) state->Help();
  PostSound(SoundIds::EVENTS::PLAY_PUSH);
  TurnToFather();
  if (state) state->Hit();
  if (GameDataMgr* data = c_.gameDataMgr.Get()) data->ResetCombo();
  if (CameraShake* shake = cameraShake.Get()) shake->kickShake();
  if (IChildBuffSource* buffs = Buffs()) {
    if (buffs->HasBuff(BuffEffectType::PushAndOccurPlane))
      if (GameEventMgr* events = c_.eventMgr.Get()) events->occurPlaneImmediately();
    // The speed buff is tried on every push, whether or not the plane buff is present.
    buffs->checkAndAddBuffEffect(BuffEffectType::PushAddSpeed);
  }
}

}  // namespace hw
