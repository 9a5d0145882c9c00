#pragma once
// The father's controller: he walks right by himself at the speed of the world's speed
// level, takes the father events (drops, fake drops, spits) the generator hands him, is
// supported or caught by the child, dies when an entity or a slip gets him, rides the cart
// in the sprint, hides in the shop and revives. It lives in each level scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "actors/child/ISupportableFather.h"
#include "actors/father/FatherSpeedTriggers.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/di/BindsAs.h"
#include "foundation/types/GameTypes.h"
#include "run/event/IFatherGameControl.h"

namespace hw {

class FatherStatus;
class FatherStateControl;
class FatherTipControl;
class GameDataMgr;
class GameEventMgr;
class GameObject;
class GameWorld;
class ShowShadowTail;
class IGameModeMgr;
class ITimer;
class ITimerMgr;
class LevelControl;

class FatherGameControl : public Component,
                          public BindsAs<FatherGameControl, IFatherGameControl, ISupportableFather>,
                          public IFatherGameControl,
                          public ISupportableFather {
 public:
  // His walking speed at speed level 0; road entities use it too.
  static constexpr float originSpeed = 3;

  struct Collaborators {
    Handle<GameWorld> game;
    Handle<FatherStatus> status;
    Handle<LevelControl> levelCtl;
    Handle<GameDataMgr> gameDataMgr;
    std::shared_ptr<IGameModeMgr> gameModeMgr;
    Handle<GameEventMgr> eventMgr;
    // The timer facade's manager when absent.
    std::shared_ptr<ITimerMgr> timerMgr;
  };

  // Editor values.
  Handle<FatherStateControl> stateControl;
  Handle<GameObject> frontHelpPosObject;
  Handle<GameObject> backHelpPosObject;
  Handle<GameObject> catchPosObject;
  Handle<GameObject> pukePos;
  Handle<GameObject> supportSuccessEffect;
  std::string pukePrefab;
  Handle<FatherTipControl> rightTip;
  Handle<FatherTipControl> leftTip;
  // The cart's speed trail; may be absent. Typed, so "." in a template finds the trail and
  // not whatever component comes first on the father.
  Handle<ShowShadowTail> tail;

  bool canMve = false;
  bool catchSpit = false;
  float lastMoveDistance = 0;
  // Set and cleared by the child around a bomb.
  bool isDuringBoom = false;
  DadEvent curEvnet = DadEvent::None;
  // Count walked distance even while the road events are off (a tutorial sets it).
  bool forceRecordMove = false;
  // No entity or puke hurts him (cart sprint, invincibility triggers).
  bool invincibility = false;
  Vec3 originPosition{};

  Event<> onAttackPlayerEvent;
  Event<bool> onCreatePukeEvent;
  Event<bool> onStartDropEvent;  // (fake)
  Event<> onEndSpitEvent;
  Event<DadEvent> onCompleteEvent;

  FatherGameControl();

  void InitDP(Container& container) override;
  void SetCollaborators(Collaborators collaborators);

  float speed() const { return speed_; }
  // Also sets the animator's MoveSpeed.
  void SetSpeed(float value) override;
  bool alive() const { return alive_; }
  // 3 + speedAdditionFactor x the world's speed level; 3 without a tuning record.
  float BaseSpeed() const;
  void ResetBaseSpeed(float value) override;
  void stopMove();
  void ChangeLevelDistance(float distance);

  void addDadEvent(const OccurDadEvent& event) override;
  void addDadEvent(DadEvent event);

  bool canSupportDrop() const override;
  bool SupportDrop(bool& perfect, SupportDegree& degree) override;
  bool canSupportSpit() const override;
  bool SupportSpit() override;
  void CatchSpitSuccessfully() override;

  void OnCarCash(int direction) override;
  void startDrop(bool fake);
  void GetOnCart(Transform* buckle) override;
  void GetOffCart() override;
  void SetTailShadow(bool enable) override;
  bool onCart() const { return static_cast<bool>(vehicleBuckle_); }
  // The drop side: 1 forwards, -1 backwards.
  int dropDirection() const override { return dropDirection_; }
  std::size_t speedTriggerCount() const { return speedTriggers_.count(); }

  // IFatherGameControl, ISupportableFather.
  bool IsAlive() const override { return alive_; }
  float CurrentSpeed() const override { return speed_; }
  float PositionX() const override;
  Event<>& EndSpitEvent() override { return onEndSpitEvent; }
  Event<>& AttackPlayerEvent() override { return onAttackPlayerEvent; }
  Transform& fatherTransform() override;
  Transform* frontHelpPos() const override;
  Transform* backHelpPos() const override;
  Transform* catchPos() const override;
  void SetDuringBoom(bool value) override { isDuringBoom = value; }
  // The child asks for it over the cart sprint and the big-car rush.
  void SetInvincibility(bool value) override { invincibility = value; }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void StartDropEvent(int direction, bool fake, float duration, float tipRunTime);
  void StartSpitEvent();
  void OnSlip();
  void OnDeath();
  void Die();
  void OnResurgence();
  void OnMoveChange(bool canMove);
  void OnWrapperStartDrop(bool fake);
  void OnCreatePuke(bool created);
  void OnEndSpit();
  void EndTips();
  void CancelTimers();
  void SetShadowActive(bool active);
  void PostSound(std::uint32_t event);
  void ResetToBaseSpeed();
  FatherTipControl* DropTip() const;
  std::shared_ptr<ITimer> Arm(float seconds, std::function<void()> fn);
  static void Cancel(std::shared_ptr<ITimer>& timer);

  float speed_ = 0;
  bool alive_ = true;
  int dropDirection_ = 0;
  Handle<GameObject> vehicleBuckle_;
  FatherSpeedTriggers speedTriggers_;
  Collaborators c_;
  std::shared_ptr<ITimer> dropTimerHandle;
  std::shared_ptr<ITimer> spitTimerHandle;
  std::shared_ptr<ITimer> tipTimerHandle;
  ConnectionBag subscriptions_;
};

}  // namespace hw
