/*
 * Defines the command objects that tutorial data is read into and that command handlers act on.
 * ICommand is the common face; CommandRecord supplies a record's type and cloning, so a concrete
 * record adds just its data and a Fields() table. That table pairs each JSON key with a pointer to
 * the member it fills, which lets generic code read any record without knowing it. A handler
 * receives an ICommand and casts it back to the record it expects, as the store commands do.
 * Adding a member therefore means adding its Fields() entry too.
 */
#pragma once
// The typed command records of the tutorial data: small values with public fields in the
// order of their JSON members. A member the data leaves out keeps its zero value; an absent
// text stays absent (not empty).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "actors/child/ChildTypes.h"
#include "engine/core/Math.h"
#include "engine/data/RecordField.h"
#include "foundation/types/GameTypes.h"
#include "run/camera/CameraType.h"
#include "tutorial/config/CommandType.h"

namespace hw {

// Commands travel as pointers to this type. Its virtual functions also make dynamic_cast work,
// which handlers use to reach the concrete record.
class ICommand {
 public:
  // Lets a record that owns strings or vectors be destroyed correctly through a base pointer.
  virtual ~ICommand() = default;
  virtual CommandType commandType() const = 0;
  // Gives a separate, modifiable copy with the same concrete type. CommandList holds its commands
  // as const, so a caller that needs different values clones one and changes the copy.
  virtual std::shared_ptr<ICommand> Clone() const = 0;
};

using CommandList = std::vector<std::shared_ptr<const ICommand>>;

// Every command type without a record of its own.
struct CommonCommand : ICommand {
  // Set per object, unlike the fixed type of a CommandRecord, since this one struct stands for
  // many command types.
  CommandType type = CommandType::None;
  CommonCommand() = default;
  explicit CommonCommand(CommandType t) : type(t) {}
  CommandType commandType() const override { return type; }
  std::shared_ptr<ICommand> Clone() const override { return std::make_shared<CommonCommand>(*this); }
};

// T must be the very struct that derives from this base, as in NPCSayCommand :
// CommandRecord<NPCSayCommand, ...>. Naming another record there would make the cast in Clone()
// invalid. Because of the virtual functions, records are not aggregates: create one first and then
// assign its members by name, as a braced list of values will not compile.
template <class T, CommandType Type>
struct CommandRecord : ICommand {
  // The same value as commandType(), but usable at compile time and without an object, for example
  // to build a map from type to record.
  static constexpr CommandType kType = Type;
  CommandType commandType() const override { return Type; }
  // The cast comes before the copy so that T's own copy constructor runs and the fields of the
  // derived record are copied too.
  std::shared_ptr<ICommand> Clone() const override { return std::make_shared<T>(static_cast<const T&>(*this)); }
};

// The struct and its command type have different names: this record belongs to NPCDialog. It also
// serves as the element type of the rating list in EndRatingBrunmoorCommand.
struct NPCSayCommand : CommandRecord<NPCSayCommand, CommandType::NPCDialog> {
  std::optional<std::string> dialog;
  float timeLimit = 0;
  // The trailing underscore is needed because auto is a C++ keyword; Fields() maps the plain key
  // onto this member.
  bool auto_ = false;  // "auto" in the data
  float autoClickDelay = 0;
  bool skip = false;
  // Needs no object, because it returns keys and member pointers instead of values. A reader
  // applies each pointer to the record it is filling. The key text has to match the data exactly
  // as written there, so renaming a C++ member is harmless while its key stays the same.
  static constexpr auto Fields() {
    return std::tuple{RecordField{"dialog", &NPCSayCommand::dialog},
                      RecordField{"timeLimit", &NPCSayCommand::timeLimit}, RecordField{"auto", &NPCSayCommand::auto_},
                      RecordField{"autoClickDelay", &NPCSayCommand::autoClickDelay},
                      RecordField{"skip", &NPCSayCommand::skip}};
  }
};

// None is the starting value, so a command without a rule can be told from one that names another
// rule.
struct ChangeChildMoveRuleCommand : CommandRecord<ChangeChildMoveRuleCommand, CommandType::ChangeChildMoveRule> {
  MoveRuleEnum moveRule = MoveRuleEnum::None;
  // With a single entry, the braces still deduce a tuple of one RecordField, so generic code can
  // loop over it as over the longer tables.
  static constexpr auto Fields() { return std::tuple{RecordField{"moveRule", &ChangeChildMoveRuleCommand::moveRule}}; }
};

// Leaving enable out reads as false, so data that means to turn control on has to say so.
struct PlayerControlCommand : CommandRecord<PlayerControlCommand, CommandType::PlayerControl> {
  bool enable = false;
  static constexpr auto Fields() { return std::tuple{RecordField{"enable", &PlayerControlCommand::enable}}; }
};

// Handles the CreateEntity type. Both position and localposition are plain vectors with no flag
// for presence, so a handler cannot tell a left-out one from one written as zero. The three texts
// are optional and do keep that difference.
struct CrateEntityCommand : CommandRecord<CrateEntityCommand, CommandType::CreateEntity> {
  std::optional<std::string> prefab;
  Vec2 position;
  Vec2 localposition;
  Vec2 rotation;
  // Has no default of one: data that leaves the scale out does not get a normal-sized entity from
  // this record by itself.
  Vec2 scale;
  std::optional<std::string> name;
  std::optional<std::string> parent;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"prefab", &CrateEntityCommand::prefab},
                      RecordField{"position", &CrateEntityCommand::position},
                      RecordField{"localposition", &CrateEntityCommand::localposition},
                      RecordField{"rotation", &CrateEntityCommand::rotation},
                      RecordField{"scale", &CrateEntityCommand::scale},
                      RecordField{"name", &CrateEntityCommand::name},
                      RecordField{"parent", &CrateEntityCommand::parent}};
  }
};

// The key for the flag is "visiable", and data written with any other spelling would not
// correspond to this entry. Without the flag the command means hidden.
struct ChangeEntityVisableCommand : CommandRecord<ChangeEntityVisableCommand, CommandType::ChangeEntityVisable> {
  std::optional<std::string> target;
  bool visiable = false;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"target", &ChangeEntityVisableCommand::target},
                      RecordField{"visiable", &ChangeEntityVisableCommand::visiable}};
  }
};

// The table lists right before left, following the member order. Nothing here checks that left is
// the smaller of the two.
struct CreateChildMoveRangeCommand : CommandRecord<CreateChildMoveRangeCommand, CommandType::CreateChildMoveRange> {
  float right = 0;
  float left = 0;
  std::optional<std::string> airWellPrefab;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"right", &CreateChildMoveRangeCommand::right},
                      RecordField{"left", &CreateChildMoveRangeCommand::left},
                      RecordField{"airWellPrefab", &CreateChildMoveRangeCommand::airWellPrefab}};
  }
};

// The target is given by the name of a trigger, not by coordinates; the record carries no position
// to compare with.
struct WaitChildMoveToTargetCommand : CommandRecord<WaitChildMoveToTargetCommand, CommandType::WaitChildMoveToTarget> {
  std::optional<std::string> triggerName;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"triggerName", &WaitChildMoveToTargetCommand::triggerName}};
  }
};

// An absent block stays distinct from an empty name, so the handler can treat "no block given" as
// a case of its own.
struct WaitKickBlockCommand : CommandRecord<WaitKickBlockCommand, CommandType::WaitKickBlock> {
  std::optional<std::string> block;
  static constexpr auto Fields() { return std::tuple{RecordField{"block", &WaitKickBlockCommand::block}}; }
};

// Seven independent switches that describe a full state, not a change. With only moveUI and
// rightBtnNote set to true in the data, the other five are false, so a command cannot say "leave
// this one as it is".
struct ShowControlUICommand : CommandRecord<ShowControlUICommand, CommandType::ShowControlUI> {
  bool moveUI = false;
  bool actionUI = false;
  bool boomUI = false;
  bool rightBtnNote = false;
  bool leftBtnNote = false;
  bool actionBtnNote = false;
  bool boomBtnNote = false;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"moveUI", &ShowControlUICommand::moveUI},
                      RecordField{"actionUI", &ShowControlUICommand::actionUI},
                      RecordField{"boomUI", &ShowControlUICommand::boomUI},
                      RecordField{"rightBtnNote", &ShowControlUICommand::rightBtnNote},
                      RecordField{"leftBtnNote", &ShowControlUICommand::leftBtnNote},
                      RecordField{"actionBtnNote", &ShowControlUICommand::actionBtnNote},
                      RecordField{"boomBtnNote", &ShowControlUICommand::boomBtnNote}};
  }
};

// The event is kept as text, not as an enum, so a name that matches no event still loads and is
// noticed only where the text is interpreted.
struct FatherEventCommand : CommandRecord<FatherEventCommand, CommandType::FatherEvent> {
  std::optional<std::string> eventType;
  static constexpr auto Fields() { return std::tuple{RecordField{"eventType", &FatherEventCommand::eventType}}; }
};

struct DestoryEntityCommand : CommandRecord<DestoryEntityCommand, CommandType::DestoryEntity> {
  std::optional<std::string> target;
  static constexpr auto Fields() { return std::tuple{RecordField{"target", &DestoryEntityCommand::target}}; }
};

// A left-out position cannot be told from the origin, so the data should always state where the
// entity goes.
struct MoveEntityCommand : CommandRecord<MoveEntityCommand, CommandType::MoveEntity> {
  std::optional<std::string> entity;
  Vec2 position;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"entity", &MoveEntityCommand::entity},
                      RecordField{"position", &MoveEntityCommand::position}};
  }
};

struct ChangeFatherAnimationCommand : CommandRecord<ChangeFatherAnimationCommand, CommandType::ChangeFatherAnimation> {
  std::optional<std::string> stateName;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"stateName", &ChangeFatherAnimationCommand::stateName}};
  }
};

// Only the horizontal place is given; the record has no height. The car type and vectorEvent stay
// as text and are not checked at this level.
struct CreateCarCommand : CommandRecord<CreateCarCommand, CommandType::CreateCar> {
  std::optional<std::string> carType;
  float placeX = 0;
  std::optional<std::string> name;
  std::optional<std::string> vectorEvent;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"carType", &CreateCarCommand::carType},
                      RecordField{"placeX", &CreateCarCommand::placeX}, RecordField{"name", &CreateCarCommand::name},
                      RecordField{"vectorEvent", &CreateCarCommand::vectorEvent}};
  }
};

// Two separate texts: which timeline, and what to do with it. Either can be absent without the
// other, so a handler has to check both.
struct PlayTimelineCommand : CommandRecord<PlayTimelineCommand, CommandType::PlayTimeline> {
  std::optional<std::string> timeline;
  std::optional<std::string> cmd;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"timeline", &PlayTimelineCommand::timeline},
                      RecordField{"cmd", &PlayTimelineCommand::cmd}};
  }
};

// A left-out interval is 0 and there is no separate mark for it, so it looks just like a wait of
// no length.
struct WaitIntervalCommand : CommandRecord<WaitIntervalCommand, CommandType::WaitInterval> {
  float interval = 0;
  static constexpr auto Fields() { return std::tuple{RecordField{"interval", &WaitIntervalCommand::interval}}; }
};

// Uses the same eventType key as FatherEventCommand, so a pair that starts an event and waits for
// it repeats the same text in both commands.
struct WaitFatherEventCompleteCommand
    : CommandRecord<WaitFatherEventCompleteCommand, CommandType::WaitFatherEventComplete> {
  std::optional<std::string> eventType;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"eventType", &WaitFatherEventCompleteCommand::eventType}};
  }
};

struct InfinitePowerCommand : CommandRecord<InfinitePowerCommand, CommandType::InfinitePower> {
  bool enable = false;
  static constexpr auto Fields() { return std::tuple{RecordField{"enable", &InfinitePowerCommand::enable}}; }
};

// The four values from car to tractorCar are floats, so fractions such as 0.25 survive loading.
// Their sum is not checked or scaled here.
struct CreateCarNestCommand : CommandRecord<CreateCarNestCommand, CommandType::CreateCarNest> {
  float duraction = 0;
  float interval = 0;
  float car = 0;
  float dog = 0;
  float balanceCar = 0;
  float tractorCar = 0;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"duraction", &CreateCarNestCommand::duraction},
                      RecordField{"interval", &CreateCarNestCommand::interval},
                      RecordField{"car", &CreateCarNestCommand::car},
                      RecordField{"dog", &CreateCarNestCommand::dog},
                      RecordField{"balanceCar", &CreateCarNestCommand::balanceCar},
                      RecordField{"tractorCar", &CreateCarNestCommand::tractorCar}};
  }
};

struct ForceRecordFatherMoveCommand : CommandRecord<ForceRecordFatherMoveCommand, CommandType::ForceRecordFatherMove> {
  bool recordStatus = false;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"recordStatus", &ForceRecordFatherMoveCommand::recordStatus}};
  }
};

// Holds one plain number with no sign check: a negative distance is stored as it is.
struct ChangeFatherMoveDistanceCommand
    : CommandRecord<ChangeFatherMoveDistanceCommand, CommandType::ChangeFatherMoveDistance> {
  float moveDistance = 0;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"moveDistance", &ChangeFatherMoveDistanceCommand::moveDistance}};
  }
};

// The lines are stored by value inside the vector, so Clone() copies every one and the copy shares
// nothing with the original. An absent list differs from an empty one: the first has no vector,
// the second has one of size 0.
struct EndRatingBrunmoorCommand : CommandRecord<EndRatingBrunmoorCommand, CommandType::EndRatingBrunmoor> {
  std::optional<std::vector<NPCSayCommand>> rating;
  static constexpr auto Fields() { return std::tuple{RecordField{"rating", &EndRatingBrunmoorCommand::rating}}; }
};

// Both nodes are given by name and are optional independently of each other, so one can be set
// while the other is absent.
struct EnableBrunmoorHighlightCommand
    : CommandRecord<EnableBrunmoorHighlightCommand, CommandType::EnableBrunmoorHighlight> {
  std::optional<std::string> tipNode;
  std::optional<std::string> doBtnNode;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"tipNode", &EnableBrunmoorHighlightCommand::tipNode},
                      RecordField{"doBtnNode", &EnableBrunmoorHighlightCommand::doBtnNode}};
  }
};

// The two counts are separate whole numbers, so 3 behind and 2 in front are kept as two goals and
// not as a total of 5. Both are signed, and a negative count is not refused here.
struct WaitPrefactBrunmoorCommand : CommandRecord<WaitPrefactBrunmoorCommand, CommandType::WaitPrefactBrunmoor> {
  std::int32_t behindPrefactCount = 0;
  std::int32_t frontPrefactCount = 0;
  std::optional<std::string> failTipDialog;
  float dialogTimeLimit = 0;
  float dropInterval = 0;
  bool reset = false;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"behindPrefactCount", &WaitPrefactBrunmoorCommand::behindPrefactCount},
                      RecordField{"frontPrefactCount", &WaitPrefactBrunmoorCommand::frontPrefactCount},
                      RecordField{"failTipDialog", &WaitPrefactBrunmoorCommand::failTipDialog},
                      RecordField{"dialogTimeLimit", &WaitPrefactBrunmoorCommand::dialogTimeLimit},
                      RecordField{"dropInterval", &WaitPrefactBrunmoorCommand::dropInterval},
                      RecordField{"reset", &WaitPrefactBrunmoorCommand::reset}};
  }
};

// None is the default and means the data gave no direction, unless the data itself names None.
struct WaitChildFoceMoveChangeCommand
    : CommandRecord<WaitChildFoceMoveChangeCommand, CommandType::WaitChildFoceMoveChange> {
  DirectEnum targetDirect = DirectEnum::None;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"targetDirect", &WaitChildFoceMoveChangeCommand::targetDirect}};
  }
};

struct SwitchCameraCommand : CommandRecord<SwitchCameraCommand, CommandType::SwitchCamera> {
  // Value-initialised instead of naming an enumerator: for an enum this gives the value zero,
  // whichever camera that is. Reordering the enum could thus change the camera of a command that
  // leaves it out.
  CameraType targetCamera = CameraType{};
  static constexpr auto Fields() { return std::tuple{RecordField{"targetCamera", &SwitchCameraCommand::targetCamera}}; }
};

struct ChangeFatherSpeedCommand : CommandRecord<ChangeFatherSpeedCommand, CommandType::ChangeFatherSpeed> {
  float fatherSpeed = 0;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"fatherSpeed", &ChangeFatherSpeedCommand::fatherSpeed}};
  }
};

// Close to NPCSayCommand but not interchangeable: the wait is called delay here, not
// autoClickDelay, and there is no timeLimit or skip.
struct GrandmaSayByShopCommand : CommandRecord<GrandmaSayByShopCommand, CommandType::GrandmaSayByShop> {
  std::optional<std::string> dialog;
  float delay = 0;
  bool auto_ = false;  // "auto" in the data
  static constexpr auto Fields() {
    return std::tuple{RecordField{"dialog", &GrandmaSayByShopCommand::dialog},
                      RecordField{"delay", &GrandmaSayByShopCommand::delay},
                      RecordField{"auto", &GrandmaSayByShopCommand::auto_}};
  }
};

// A left-out discount is 0, not 1. That matters because the shop's command is described as
// multiplying prices by it: 0.5 on a price of 25 gives 12.5, rounded down to 12, while 0 would
// leave nothing to pay.
struct ShopGoodsDiscountCommand : CommandRecord<ShopGoodsDiscountCommand, CommandType::ShopGoodsDiscount> {
  float discount = 0;
  static constexpr auto Fields() { return std::tuple{RecordField{"discount", &ShopGoodsDiscountCommand::discount}}; }
};

// Width and height are two flat members in the data, unlike the sizeDelta vector of the mask
// commands.
struct SetNPCDialogSizeDeltaCommand : CommandRecord<SetNPCDialogSizeDeltaCommand, CommandType::SetNPCDialogSizeDelta> {
  float width = 0;
  float height = 0;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"width", &SetNPCDialogSizeDeltaCommand::width},
                      RecordField{"height", &SetNPCDialogSizeDeltaCommand::height}};
  }
};

struct SwitchNPCAvatarCommand : CommandRecord<SwitchNPCAvatarCommand, CommandType::SwitchNPCAvatar> {
  std::optional<std::string> targetAvatar;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"targetAvatar", &SwitchNPCAvatarCommand::targetAvatar}};
  }
};

// Carries two parents and two positions side by side. No member says which of them to use; the
// absent parents can be recognised, but a left-out position looks the same as zero.
struct CreateHandTutorialCommand : CommandRecord<CreateHandTutorialCommand, CommandType::CreateHandTutorial> {
  std::optional<std::string> prefab;
  std::optional<std::string> parent;
  std::optional<std::string> anchoredParent;
  std::optional<std::string> name;
  Vec2 targetPos;
  Vec2 anchoredPos;
  std::optional<std::string> note;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"prefab", &CreateHandTutorialCommand::prefab},
                      RecordField{"parent", &CreateHandTutorialCommand::parent},
                      RecordField{"anchoredParent", &CreateHandTutorialCommand::anchoredParent},
                      RecordField{"name", &CreateHandTutorialCommand::name},
                      RecordField{"targetPos", &CreateHandTutorialCommand::targetPos},
                      RecordField{"anchoredPos", &CreateHandTutorialCommand::anchoredPos},
                      RecordField{"note", &CreateHandTutorialCommand::note}};
  }
};

// Has three positions, localPos, targetPos and anchoredPos, and none is marked as present or
// absent. The name matters later, since ChangeRectMaskCommand refers to an object by its entity
// text.
struct CreateRectMaskCommand : CommandRecord<CreateRectMaskCommand, CommandType::CreateRectMask> {
  std::optional<std::string> parent;
  std::optional<std::string> anchoredParent;
  std::optional<std::string> name;
  Vec2 localPos;
  Vec2 targetPos;
  Vec2 anchoredPos;
  Vec2 sizeDelta;
  float smooth = 0;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"parent", &CreateRectMaskCommand::parent},
                      RecordField{"anchoredParent", &CreateRectMaskCommand::anchoredParent},
                      RecordField{"name", &CreateRectMaskCommand::name},
                      RecordField{"localPos", &CreateRectMaskCommand::localPos},
                      RecordField{"targetPos", &CreateRectMaskCommand::targetPos},
                      RecordField{"anchoredPos", &CreateRectMaskCommand::anchoredPos},
                      RecordField{"sizeDelta", &CreateRectMaskCommand::sizeDelta},
                      RecordField{"smooth", &CreateRectMaskCommand::smooth}};
  }
};

// When equipTemplate is absent, the unlock handler passes an empty string to the store, so the
// difference between absent and empty ends there.
struct UnlockEquipCommand : CommandRecord<UnlockEquipCommand, CommandType::UnlockEquip> {
  std::optional<std::string> equipTemplate;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"equipTemplate", &UnlockEquipCommand::equipTemplate}};
  }
};

struct WaitClickButtonCommand : CommandRecord<WaitClickButtonCommand, CommandType::WaitClickButton> {
  std::optional<std::string> entity;
  static constexpr auto Fields() { return std::tuple{RecordField{"entity", &WaitClickButtonCommand::entity}}; }
};

// Shares size, target, anchored position and smooth with CreateRectMaskCommand, but has no
// localPos or parents. A left-out sizeDelta does not arrive as "keep the current size"; it cannot
// be told from a size of zero.
struct ChangeRectMaskCommand : CommandRecord<ChangeRectMaskCommand, CommandType::ChangeRectMask> {
  std::optional<std::string> entity;
  Vec2 sizeDelta;
  Vec2 targetPos;
  Vec2 anchoredPos;
  float smooth = 0;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"entity", &ChangeRectMaskCommand::entity},
                      RecordField{"sizeDelta", &ChangeRectMaskCommand::sizeDelta},
                      RecordField{"targetPos", &ChangeRectMaskCommand::targetPos},
                      RecordField{"anchoredPos", &ChangeRectMaskCommand::anchoredPos},
                      RecordField{"smooth", &ChangeRectMaskCommand::smooth}};
  }
};

// The step's key is "setp", the same as the member. It is a signed whole number, and a left-out
// one counts as step 0.
struct SaveRecurDataCommand : CommandRecord<SaveRecurDataCommand, CommandType::SaveRecurData> {
  std::optional<std::string> tutorialName;
  std::int32_t setp = 0;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"tutorialName", &SaveRecurDataCommand::tutorialName},
                      RecordField{"setp", &SaveRecurDataCommand::setp}};
  }
};

struct FinishTheTutorialAheadOfTimeCommand
    : CommandRecord<FinishTheTutorialAheadOfTimeCommand, CommandType::FinishTheTutorialAheadOfTime> {
  std::optional<std::string> tutorial;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"tutorial", &FinishTheTutorialAheadOfTimeCommand::tutorial}};
  }
};

// The handler looks the target up by name and only logs a warning when the name is absent, empty
// or not found. It copies hasLock straight to the list, so leaving hasLock out frees the
// scrolling.
struct LockLoopListCommand : CommandRecord<LockLoopListCommand, CommandType::LockLoopList> {
  std::optional<std::string> target;
  bool hasLock = false;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"target", &LockLoopListCommand::target},
                      RecordField{"hasLock", &LockLoopListCommand::hasLock}};
  }
};

// The flag gives the state to wait for, so one record covers both directions: true for becoming
// active, false for becoming inactive. Left out, it means inactive.
struct WaitEntityToActiveCommand : CommandRecord<WaitEntityToActiveCommand, CommandType::WaitEntityToActive> {
  std::optional<std::string> target;
  bool hasActive = false;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"target", &WaitEntityToActiveCommand::target},
                      RecordField{"hasActive", &WaitEntityToActiveCommand::hasActive}};
  }
};

// Both itemType and vectorEvent stay as text, so this record needs no enum for them. The drop
// distance may be negative as far as the type allows.
struct CreatePlaneCommand : CommandRecord<CreatePlaneCommand, CommandType::CreatePlane> {
  std::optional<std::string> name;
  std::optional<std::string> itemType;
  std::optional<std::string> vectorEvent;
  float dropInfrontDadDistance = 0;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"name", &CreatePlaneCommand::name},
                      RecordField{"itemType", &CreatePlaneCommand::itemType},
                      RecordField{"vectorEvent", &CreatePlaneCommand::vectorEvent},
                      RecordField{"dropInfrontDadDistance", &CreatePlaneCommand::dropInfrontDadDistance}};
  }
};

// The radius is a whole number while duraction is a float, so 2.5 fits the second but not the
// first. Without unscaleTime in the data the flag is false.
struct EnableEntityHighlightCommand : CommandRecord<EnableEntityHighlightCommand, CommandType::EnableEntityHighlight> {
  std::optional<std::string> target;
  std::int32_t radius = 0;
  float duraction = 0;
  bool unscaleTime = false;
  static constexpr auto Fields() {
    return std::tuple{RecordField{"target", &EnableEntityHighlightCommand::target},
                      RecordField{"radius", &EnableEntityHighlightCommand::radius},
                      RecordField{"duraction", &EnableEntityHighlightCommand::duraction},
                      RecordField{"unscaleTime", &EnableEntityHighlightCommand::unscaleTime}};
  }
};

}  // namespace hw
