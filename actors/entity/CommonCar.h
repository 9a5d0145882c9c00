#pragma once
// The base of every road entity: moves it along the road at a speed from its base speed, the
// world's speed level and the father's speed; warns once when it comes near the father;
// removes it when it is far from him; and carries the common reaction to a hit (face the
// hitter, "Hit" animation and sound, caps, statistics, the destroyed event). Kinds override
// the virtual steps.
#include <functional>
#include <memory>
#include <string>

#include "actors/entity/ICar.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/timer/ITimer.h"
#include "foundation/types/GameTypes.h"
#include "run/event/IRoadEntity.h"

namespace hw {

class GameWorld;
class IFatherGameControl;
class ChildStatus;
class GameSetting;
class GameDataMgr;
class PrefabPool;
class IGameModeMgr;
class IAnimationDispose;
class CameraControl;
class LevelControl;
class GameEventMgr;
class ITimerMgr;
struct GameEventConfig;
enum class FatherActionEnum;

class CommonCar : public Component, public ICar, public IRoadEntity {
 public:
  // Horizontal distance from the father beyond which an entity is removed at once.
  static constexpr float kRemoveDistance = 50;
  // Game seconds between a hit and the removal of the entity.
  static constexpr float kKickOffLifetime = 1;
  // The father's walking speed at speed level 0.
  static constexpr float kFatherOriginSpeed = 3;

  // Editor values.
  float defaultSpeed = 0;
  std::string destorySE;
  std::string warningSE;
  float warningRange = 6.5f;
  bool isKickRetainObject = false;
  bool isAttackBoxSelf = true;
  // Caps land where the child can walk over them: our road is at height 0.
  float coinPosY = 0.6f;

  CarState carState = CarState::Normal;
  Event<> onCarDestroyed;

  // Injection: the world, the father, the child's status, the settings, the run statistics,
  // the factory and the game-mode manager, each optional.
  void InitDP(Container& container) override;
  void SetCollaborators(Handle<GameWorld> game, Handle<IFatherGameControl> father, Handle<ChildStatus> childStatus,
                        Handle<GameSetting> setting, Handle<GameDataMgr> gameDataMgr, Handle<PrefabPool> prefabPool,
                        std::shared_ptr<IGameModeMgr> gameModeMgr);

  // What the kinds read beyond the base, each optional: the chosen day's difficulty record,
  // the camera control, the level, the event generator, the father's action and the timers
  // (the timer facade's manager when absent).
  struct KindCollaborators {
    std::shared_ptr<GameEventConfig> eventConfig;
    Handle<CameraControl> camCtl;
    Handle<LevelControl> levelCtl;
    Handle<GameEventMgr> eventMgr;
    std::function<FatherActionEnum()> fatherAction;
    std::shared_ptr<ITimerMgr> timerMgr;
  };
  void SetKindCollaborators(KindCollaborators value) { kind_ = std::move(value); }
  const KindCollaborators& kindCollaborators() const { return kind_; }

  // ---- ISceneObject
  GameObject& gameObject() const override { return Component::gameObject(); }
  Transform& transform() const override { return Component::transform(); }

  // ---- IMoveable
  DirectEnum moveDirect() const override;
  bool hasStatic() const override { return hasStatic_; }

  // ---- IDestoryableEntity
  float kickEnergy() const override { return kickEnergy_; }
  int worth() const override { return worth_; }
  bool hasDeath() const override { return carState == CarState::KickOff; }
  Event<>& OnCarDestroyed() override { return onCarDestroyed; }
  bool CanDestory(bool hasBoom) override;
  bool CanDestoryBySprint() override;
  void Hit(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) final;

  // ---- ICar
  CarType carType() const override { return carType_; }
  VectorEvent vectorEvent() const override { return vectorEvent_; }
  void SetVectorEvent(VectorEvent value) override { vectorEvent_ = value; }

  // ---- IRoadEntity (what the event generator reads)
  CarType GetCarType() const override { return carType_; }
  bool HasStatic() const override { return hasStatic_; }

  // ---- IAttackableEntity
  bool CanAttack(bool attackByWeapon) override;

  // The base speed; writing it recomputes curSpeed unless the entity was hit.
  float speed() const { return speed_; }
  void SetSpeed(float value);
  float curSpeed() const { return curSpeed_; }
  bool isPlayVoice() const { return isPlayVoice_; }
  // Raises onCarDestroyed, for kinds that bypass destroyCar.
  void notifyDestroy();

  // The speed rule on given values; the inverse gives the base speed that yields v.
  static float fetchCarSpeedByBaseSpeed(float base, float levelSpeedAddition, float fatherBaseSpeed, float fatherSpeed,
                                        DirectEnum direction);
  static float fetchCarBaseSpeedBySpeed(float v, float levelSpeedAddition, float fatherBaseSpeed, float fatherSpeed,
                                        DirectEnum direction);

  // Virtual steps the kinds override.
  virtual void playWariningVoice();
  virtual void destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim);
  virtual bool hasNeedFilpDirector(IMoveable* moveComp, bool hasBoom);
  virtual void createBottleCapObjects(float extra);

  // Document registration as "CommonCar". Kinds register their own class with the base
  // fields through AddFields, since the fields behind read-only properties are private.
  static void Register();
  template <class T>
  static TypeBuilder<T> AddFields(TypeBuilder<T> type);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

  void calculateCarSpeed();
  void checkPlayingWarningVoice();
  void createBottleCap(bool hasBoom);
  // Extra caps from the live buffs.
  float BottleCapExtra(bool hasBoom) const;
  void destroyShadow();
  // Sound event on this entity; blank does nothing.
  void PostSound(const std::string& event);
  // The world's level speed addition; 0 without a world.
  float levelSpeedAddition() const;
  // The father's x and speed; 0 without him.
  float fatherX() const;
  float fatherSpeed() const;
  // Run while no father or no action source is known, so a kind waiting for him goes on.
  FatherActionEnum fatherAction() const;
  // The camera's half width, or the generator's default without a camera.
  float halfScreenWidth() const;
  double now() const;
  // A timer that dies with this entity; nullptr when no timer manager exists.
  std::shared_ptr<ITimer> AttachTimer(float seconds, std::function<void()> fn);
  // Removed at once from play (inactive now, destroyed at the end of the frame), also from
  // inside its own update.
  void DestroyNow();
  // Kills the tweens bound to this entity's object; paused first where asked.
  void KillTweens();

  Handle<GameWorld> game;
  Handle<IFatherGameControl> father;
  Handle<PrefabPool> prefabPool;
  // The buffs are read through the child's status at each hit, so a buff source set later counts.
  Handle<ChildStatus> childStatus;
  Handle<GameSetting> setting;
  Handle<GameDataMgr> gameDataMgr;
  std::shared_ptr<IGameModeMgr> gameModeMgr;
  Handle<IAnimationDispose> boneAnimationDispose;

 private:
  KindCollaborators kind_;
  CarType carType_ = CarType::None;
  int worth_ = 0;
  float kickEnergy_ = 0;
  bool hasStatic_ = false;
  float speed_ = 0;
  float curSpeed_ = 0;
  VectorEvent vectorEvent_ = VectorEvent::None;
  bool isPlayVoice_ = false;

  static bool ReadCarType(CarType& out, const nlohmann::json& value);
};

template <class T>
TypeBuilder<T> CommonCar::AddFields(TypeBuilder<T> type) {
  type.Field("defaultSpeed", &CommonCar::defaultSpeed)
      .Custom("carType", [](T& car, const nlohmann::json& value) { ReadCarType(car.carType_, value); })
      .Field("destorySE", &CommonCar::destorySE)
      .Field("warningSE", &CommonCar::warningSE)
      .Field("warningRange", &CommonCar::warningRange)
      .Field("worth", &CommonCar::worth_)
      .Field("isKickRetainObject", &CommonCar::isKickRetainObject)
      .Field("isAttackBoxSelf", &CommonCar::isAttackBoxSelf)
      .Field("carState", &CommonCar::carState)
      .Field("kickEnergy", &CommonCar::kickEnergy_)
      .Field("hasStatic", &CommonCar::hasStatic_)
      .Field("coinPosY", &CommonCar::coinPosY);
  return type;
}

}  // namespace hw
