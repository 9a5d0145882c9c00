#pragma once
// The controller of the player's child: reads the player's buttons every frame, walks him
// along the road near the father, and on the action button runs an ordered pipeline of
// actions of which the first that can act wins (kick, support, spit catch, the shop's
// actions, interact triggers). Lives in each level scene; the run's managers come from the
// ChildStatus of "SystemScene".
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/child/ChildTypes.h"
#include "actors/child/IChildGameControl.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/di/BindsAs.h"
#include "foundation/debug/HitboxDebug.h"
#include "foundation/types/GameTypes.h"
#include "run/tables/BuffEffectType.h"

namespace hw {

class BoxCollider2D;
class CameraControl;
class CameraShake;
class ChildStateControl;
class ChildStatus;
class CoinManager;
class DroppedItem;
class IFatherGameControl;
class IItemLevelManager;
class PrefabPool;
class Collider2D;
class GameDataMgr;
class GameWorld;
class IChildBuffSource;
class IDestoryableEntity;
class IDirectoryMgr;
class IGameModeMgr;
class GameEventMgr;
class IPlayerInteractTrigger;
class ISupportableFather;
class LevelControl;
class PlayerInput;
class PrefabPool;
class GameSetting;
class ScreenMessageMgr;
class UIControl;
class BoomManager;
class BuffManager;
class IBigCar;
class IStepOnEntity;
class IGrandmaShop;
class IADServer;
class INetConnectStatus;
struct ADCloseMsg;
struct GameGoodsConfig;

class ChildGameControl : public Component,
                         public BindsAs<ChildGameControl, IChildGameControl>,
                         public IChildGameControl {
 public:
  // An action handler; two registrations are the same when they hold the same handler.
  using ActionHandler = std::shared_ptr<const std::function<bool()>>;
  struct ActionEntry {
    ChildActionEnum type;
    ActionHandler handler;
  };

  // Effect template of the kick flash and the hit effect.
  static constexpr const char* kChildAttackEffect = "ChildAttack";
  static constexpr const char* kPocketPrefab = "Pocket";
  static constexpr const char* kPocketTag = "Pocket";

  static ActionHandler MakeAction(std::function<bool()> fn);

  ChildGameControl();
  ~ChildGameControl() override;

  // ---- fields (editor values and run state)
  float beatbackSpeed = 40;
  bool isBeingBeatback = false;
  float beatbackTargetX = 0;
  DirectEnum beatbackDirec = DirectEnum::None;
  float lastKickTime = 0;
  float boomCD = 0.5f;
  float lastBoomTime = 0;
  BigCarBattleEnum fightBigCarStatus = BigCarBattleEnum::None;
  std::string goodsOnSelected;
  bool isSelectTV = false;
  bool isSelectNPC = false;
  float watchTVCD = 3;
  float clickWatchTVTime = 0;
  Handle<ChildStateControl> stateControl;
  Handle<CameraShake> cameraShake;
  float speed = 5;
  MoveRuleEnum moveRule = MoveRuleEnum::FollowFather;
  float smallBoomRange = 20;
  float kickRange = 4;
  float longWeaponKickRangeAddition = 1.8f;
  std::string sheepEffectPrefab;
  std::string basketballEffectPrefab;
  Handle<GameObject> cartBuckle;
  // Shown and scaled with the tug of war during the big-car confrontation.
  Handle<GameObject> cartConfrontEffect;
  Handle<IBigCar> bigCarTarget;
  float cartGetOffMoveDistance = 8;
  std::array<float, 3> inputTime{0, 0, 0};
  DirectEnum inputDirect = DirectEnum::None;
  bool animationLockOperate = true;
  float kickCD = 0.5f;
  float kickBigCarCD = 0.2f;
  DirectEnum foceDirect = DirectEnum::None;
  std::vector<Handle<IDestoryableEntity>> targetEnemies;

  Event<DirectEnum> onChangeFoceMoveEvent;
  Event<> OnGetBottleCap;
  Event<std::string> OnTouchGoods;
  Event<std::string> OnExitGoods;
  Event<> OnTouchTV;
  Event<> OnExitTV;

  // ---- injection
  void InitDP(Container& container) override;
  struct Collaborators {
    Handle<ChildStatus> status;
    Handle<ISupportableFather> father;
    Handle<GameDataMgr> gameDataMgr;
    Handle<LevelControl> levelCtl;
    Handle<UIControl> uiCtl;
    Handle<ScreenMessageMgr> screenMessageMgr;
    Handle<PlayerInput> playerInput;
    Handle<CameraControl> cameraCtl;
    Handle<GameWorld> game;
    std::shared_ptr<IDirectoryMgr> directoryMgr;
    std::shared_ptr<IGameModeMgr> gameModeMgr;
    Handle<GameEventMgr> eventMgr;
    // Injected for debugging; the controller draws no markers.
    std::shared_ptr<HitboxDebug::Pool> hitboxDebugPool;
    // The level's factory: the child's effects, the pocket and dropped caps are made through it.
    Handle<PrefabPool> factory;
    // The support and spit catch band (units from the father, both ends included).
    Handle<GameSetting> setting;
    Handle<CoinManager> coins;
    std::shared_ptr<IItemLevelManager> itemLevels;
    Handle<IFatherGameControl> fatherControl;
    // The shop TV's rewarded ad and the network check that goes with each tap.
    std::shared_ptr<IADServer> adServer;
    std::shared_ptr<INetConnectStatus> netStatus;
  };
  void SetCollaborators(Collaborators c);

  // ---- ISceneObject, IMoveable
  GameObject& gameObject() const override { return Component::gameObject(); }
  Transform& transform() const override { return Component::transform(); }
  DirectEnum moveDirect() const override;
  bool hasStatic() const override { return false; }
  // Left makes the x scale negative, Right positive; None leaves it.
  void SetMoveDirect(DirectEnum direct) override;
  void SetFacing(DirectEnum direct);

  // ---- IChildGameControl
  SprintStateEnum sprintStateEnum() const override { return sprintState_; }
  void SetSprintStateEnum(SprintStateEnum value) override { sprintState_ = value; }
  Event<>& onPickDadOnCartEvent() override { return pickDadOnCart_; }
  Event<SupportDegree>& onSupportDadEvent() override { return supportDad_; }
  void EnterKickBigCarMode() override;
  void SetBigCarBattleMgr(Handle<IBigCarBattleMgr> mgr) override;
  void SetBigCarConfrontVigour(float vigour, float coordX) override;

  // ---- IPlayerInteractTriggerListener
  bool RegisterPlayerInteractTrigger(Handle<IPlayerInteractTrigger> trigger) override;
  bool UnregisterPlayerInteractTrigger(const IPlayerInteractTrigger* trigger) override;
  const std::vector<Handle<IPlayerInteractTrigger>>& playerInteractTriggerList() const { return triggers_; }

  // ---- the action pipeline
  bool RegisterAction(ChildActionEnum type, ActionHandler handler);
  bool UnregisterAction(ChildActionEnum type, const ActionHandler& handler);
  const std::vector<ActionEntry>& actionHandleList() const { return actions_; }
  // Runs the handlers in order until one acts; none: the invalid-press sound.
  bool RunActionPipeline();

  // The level's grandma shop; none: buying and the TV do nothing.
  void SetGrandmaShop(Handle<IGrandmaShop> shop);
  // The shop's purchase report: pay, buff, equipment, goods level, bomb.
  void OnBuySuccessInApoShop(const GameGoodsConfig& goods);
  // The overlay's TV button: the TV without standing at it. True when it acted.
  bool WatchTVADByTapScreen();
  // One reward set drawn from the TV table: caps (shown in the shop's popup) and bombs.
  void GrantTvReward();

  // ---- operations
  void FixPosition(float x, float y, float z);
  void TurnToFather();
  bool canOperate() const { return animationLockOperate && !isBeingBeatback; }
  // The per-frame step.
  void Step(float dt);
  // The walking speed with the live buffs and the combo.
  float SummedSpeed() const;
  float SummedKickRange() const;

  // The actions of the pipeline.
  bool Kick();
  bool Support();
  bool CatchSpit();
  bool InteractTrigger();
  // The kick's hit frame (also the cart sprint's crash).
  void KickHit();

  // The bomb routine (bomb key, the HUD's bomb gauge) and the blast at the clip's frame.
  void ThrowBoom();
  void BeginBoom(bool isConsumeBoom);
  // The blast of a support under a SupportBoom buff: no bomb spent.
  void SupportBoom();
  // The box of the bomb's blast, around the father.
  static std::pair<Vec2, Vec2> BoomBox(Vec3 fatherPos) { return FatherBox(fatherPos, kBoomWidth); }
  static constexpr float kBoomWidth = 60;
  // A thrown bomb whose blast frame has not come yet.
  bool boomPending() const { return boomPending_; }
  // The cart sprint's start and end, on the buff manager's events for SprintByCart.
  void OnAddNewBuff(BuffEffectType type);
  void OnCleanUpBuff(BuffEffectType type);
  // A revive (a new cart sprint) and the run's end.
  void OnResurgence();
  void OnEndGame(bool victory);

  // The pick-ups, on the first contact step and each later one: a cap from the top of its
  // first arc on, an item while the father lives. Each is taken once: taking it
  // deactivates it at once. True when something was taken.
  bool PickUp(GameObject& other);

  // Axis-aligned hit boxes around a position facing +1 or -1: {centre, size}.
  static std::pair<Vec2, Vec2> KickBox(Vec3 childPos, float facing, float width);
  static std::pair<Vec2, Vec2> SprintBox(Vec3 childPos, float facing, float width);
  static std::pair<Vec2, Vec2> FatherBox(Vec3 fatherPos, float width);
  // The road entity a collider stands for (a part's body instead of the part), or none.
  static IDestoryableEntity* KickableEntity(Collider2D& collider);
  // The kickable entities overlapping a box on the "Barrier" layer, in query order.
  std::vector<Handle<IDestoryableEntity>> QueryKickable(std::pair<Vec2, Vec2> box) const;
  // The support rule on positions: the child on the fall's side, |distance| in the window.
  static bool InSupportWindow(float fatherX, float childX, int dropDirection, float nearLimit, float farLimit);
  // The catch rule: the signed distance child minus father in the window.
  static bool InSpitWindow(float fatherX, float childX, float nearLimit, float farLimit);

  // The child effect at a point: created from its template, gone after duration seconds.
  GameObject* CreateChildEffect(Vec3 position, const std::string& prefab, float duration, ChildEffectEnum effect);

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  int Facing() const { return moveDirect() == DirectEnum::Right ? 1 : -1; }
  void ReadInputDirection();
  void Move(float dt);
  void ClampToFather();
  void Beatback(float dt);
  void RushToFather(float dt);
  void StartSprint();
  void CrashBigCar(float dt);
  void StartBigCarFight(IBigCar& car);
  void KickBigCarOnce();
  void OnBigCarFinish(bool victory);
  void DropPendingBoom();
  void WalkIntoShop();
  void LeaveShopWalk();
  void TweenWalk(Vec3 toPos, Vec3 toScale);
  void StepTween(float dt);
  BuffManager* BuffMgr() const;
  Vec3 FatherPos() const;
  void RideCart(float dt);
  void PickDadOnCart();
  bool EnterShop();
  bool WatchTV();
  bool TryWatchTV();
  void OnADFinished(const ADCloseMsg& msg);
  bool TalkWithNPC();
  bool BuyGoods();
  void OnCreatePocket();
  void OnEndSpit();
  void OnFatherAttack();
  void PostSound(std::uint32_t event);
  float Now() const;
  IChildBuffSource* Buffs() const;
  bool WearsLongWeapon() const;
  bool TakeBottleCap(GameObject& cap);
  bool TakeItem(GameObject& item, DroppedItem& dropped);
  BoomManager* Boom() const;
  ChildStateControl* State() const;

  std::vector<ActionEntry> actions_;
  std::vector<Handle<IPlayerInteractTrigger>> triggers_;
  SprintStateEnum sprintState_ = SprintStateEnum::None;
  Event<> pickDadOnCart_;
  Event<SupportDegree> supportDad_;
  Handle<IBigCarBattleMgr> bigCarBattleMgr_;
  ScopedConnection bigCarFinish_;
  Handle<IGrandmaShop> grandmaShop_;
  ScopedConnection bought_;
  ScopedConnection adFinished_;
  bool boomPending_ = false;
  bool boomClipSeen_ = false;
  // The shop walk: position and scale tweened over one second.
  struct Walk {
    bool active = false;
    float t = 0;
    Vec3 fromPos, toPos, fromScale, toScale;
  } walk_;
  Handle<BoxCollider2D> boxCollider2D_;
  Collaborators c_;
  // The kick flash's look: a source of its own, so a kick never shifts the road's draws.
  Random cosmeticRandom_{0x6b69636b};
  ConnectionBag subscriptions_;
  ConnectionBag kickSubscriptions_;
};

}  // namespace hw
