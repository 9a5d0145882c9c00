/*
 * Puts cars, planes and bomb energy into a run on command, and holds the sequence until cars are
 * gone or a block is destroyed. Cars and planes are requested as events from GameEventMgr, and the
 * object that comes back is then adjusted. Commands that take time clear complete_ in Run and
 * leave it to a timer or an event to set it later. Collaborators are kept as handles and fetched
 * again at each use, as they may disappear while a command is running.
 */
#include "tutorial/commands/entity/RoadCommandDispose.h"

#include "actors/entity/ICar.h"
#include "foundation/factory/FactoryTypes.h"
#include "foundation/timer/TimerUtil.h"
#include "run/bomb/BoomManager.h"
#include "run/event/GameEventMgr.h"
#include "run/event/IFatherGameControl.h"
#include "run/event/Plane.h"

namespace hw {

namespace {
// A member name of the enumeration, letter case counting.
template <NamedEnum E>
std::optional<E> ExactMember(const std::optional<std::string>& text) {
  // A missing text and an unknown name give the same empty result, and the caller picks the
  // fallback.
  if (!text) return std::nullopt;
  for (const auto& entry : EnumNames<E>::entries)
    if (entry.name == *text) return entry.value;
  return std::nullopt;
}

Handle<ICar> CarOf(GameObject& g) {
  // GetHandle belongs to Component, not to ICar, so the pointer is cast across first. Without a
  // car the cast yields null and the handle is empty.
  auto* component = dynamic_cast<Component*>(g.GetComponent<ICar>());
  return component ? component->GetHandle<ICar>() : Handle<ICar>{};
}
}  // namespace

CreateCarCommandDispose::CreateCarCommandDispose(Handle<GameEventMgr> eventMgr, Handle<GameObject> father)
    : eventMgr_(std::move(eventMgr)), father_(std::move(father)) {}

void CreateCarCommandDispose::Run(const CreateCarCommand& command) {
  std::optional<CarType> kind = ExactMember<CarType>(command.carType);
  // An unknown kind is only a warning; the car is then requested as a Block.
  if (!kind) log::Warn("[CommandDispose] [CreateCar]: not find car type(", TextOf(command.carType), ")");
  std::optional<VectorEvent> named = ExactMember<VectorEvent>(command.vectorEvent);
  // A placeX of 0 means that no place was given, so a side must then be named.
  if (command.placeX == 0 && !named) {
    log::Warn("[CommandDispose] [CreateCar]: place(", command.placeX, ") or vectorEvent(", TextOf(command.vectorEvent),
              ") must exit one");
    return;
  }
  VectorEvent side = named.value_or(VectorEvent::None);
  if (side == VectorEvent::None) {
    GameObject* father = father_.Get();
    const float fatherX = father ? father->transform().position().x : 0;
    // With the father at x 5, a place of 12 is Front, while 5 or less is Behind. Without a father
    // the place is compared with 0.
    side = command.placeX > fatherX ? VectorEvent::Front : VectorEvent::Behind;
  }
  GameEventMgr* events = eventMgr_.Get();
  GameObject* car = events ? events->notifyCarEvent(OccurCarEvent(0, side, kind.value_or(CarType::Block))) : nullptr;
  if (!car) {
    log::Warn("[CommandDispose] [CreateCar]: create Car(", TextOf(command.carType), ") Fail");
    return;
  }
  // The car first appears where the event puts it. Only x is replaced, so its height and depth
  // stay.
  if (command.placeX != 0) {
    Vec3 p = car->transform().position();
    p.x = command.placeX;
    car->transform().SetPosition(p);
  }
  // The name is what a later command can find the car by, as WaitKickBlock does.
  if (command.name && !command.name->empty()) car->SetName(*command.name);
}

CreateCarNestCommandDispose::CreateCarNestCommandDispose(Engine& engine, Handle<GameEventMgr> eventMgr)
    : engine_(engine), eventMgr_(std::move(eventMgr)) {}

CreateCarNestCommandDispose::~CreateCarNestCommandDispose() {
  // The timer's callbacks hold this handler's address, so they must not outlive it.
  if (timer_) timer_->Cancel();
}

void CreateCarNestCommandDispose::Run(const CreateCarNestCommand& command) {
  complete_ = false;
  // A timer left from an earlier run would otherwise mark this run complete when it ended.
  if (timer_) timer_->Cancel();
  timer_.reset();
  if (command.duraction <= 0) {
    complete_ = true;
    return;
  }
  const float sum = command.car + command.dog + command.balanceCar + command.tractorCar;
  // Guards the divisions below, which turn the weights into shares that add up to about 1: weights
  // 2, 1, 1 and 0 become 0.5, 0.25, 0.25 and 0.
  if (sum <= 0) {
    log::Warn("[CommandDispose] [CreateCarNest]: car weight invalid.");
    complete_ = true;
    return;
  }
  interval_ = command.interval;
  // Counting from 0 means the first car comes after a full interval, not at once.
  lastUpdateTime_ = 0;
  carWeight_ = command.car / sum;
  dogWeight_ = command.dog / sum;
  balanceCarWeight_ = command.balanceCar / sum;
  tractorCarWeight_ = command.tractorCar / sum;
  timer_ = TimerUtil::Register(
      command.duraction,
      [this] {
        timer_.reset();
        complete_ = true;
      },
      [this](float elapsed) { OnTick(elapsed); });
}

// The shares lie end to end from 0 to 1 and r picks the stretch it falls in. With shares 0.5,
// 0.25, 0.25 and 0, a draw of 0.6 leaves 0.1 past the first and gives Dog; 0.9 leaves 0.4, too
// much for Dog, then 0.15, which gives BalanceCar.
CarType CreateCarNestCommandDispose::PickKind(float r) const {
  CarType kind = CarType::TractorCar;
  if (r <= carWeight_)
    kind = CarType::Car;
  else if (dogWeight_ >= r - carWeight_)
    kind = CarType::Dog;
  else if (balanceCarWeight_ >= r - carWeight_ - dogWeight_)
    kind = CarType::BalanceCar;
  // Rounding can leave a draw of 1 past the sum of the weights: never a kind weighted 0.
  if (kind == CarType::TractorCar && tractorCarWeight_ <= 0)
    kind = balanceCarWeight_ > 0 ? CarType::BalanceCar : dogWeight_ > 0 ? CarType::Dog : CarType::Car;
  return kind;
}

void CreateCarNestCommandDispose::OnTick(float elapsed) {
  if (elapsed - lastUpdateTime_ < interval_) return;
  GameEventMgr* events = eventMgr_.Get();
  if (!events) {
    if (timer_) timer_->Cancel();
    timer_.reset();
    return;
  }
  // The next interval counts from this tick, not from the moment it was due. With an interval of
  // 1, a car at 1.01 puts the next at 2.01 or later, and one tick makes at most one car.
  lastUpdateTime_ = elapsed;
  const CarType kind = PickKind(engine_.random().Range(0.0f, 1.0f));
  const VectorEvent side = engine_.random().Range(0, 2) == 0 ? VectorEvent::Front : VectorEvent::Behind;
  events->notifyCarEvent(OccurCarEvent(0, side, kind));
}

WaitCarCleanCommandDispose::WaitCarCleanCommandDispose(Engine& engine, Handle<IFatherGameControl> father)
    : engine_(engine), father_(std::move(father)) {}

WaitCarCleanCommandDispose::~WaitCarCleanCommandDispose() {
  if (timer_) timer_->Cancel();
}

// A father that no longer exists counts as not alive.
bool WaitCarCleanCommandDispose::FatherAlive() const {
  IFatherGameControl* father = father_.Get();
  return father && father->IsAlive();
}

void WaitCarCleanCommandDispose::Run(const CommonCommand&) {
  complete_ = false;
  if (timer_) timer_->Cancel();
  timer_.reset();
  carList_.clear();
  // The list is taken once, at the start, so cars that appear later are not waited for. Tagged
  // objects without an ICar are passed over.
  for (GameObject* g : engine_.FindGameObjectsWithTag("Car"))
    if (Handle<ICar> car = CarOf(*g)) carList_.push_back(car);
  if (carList_.empty()) complete_ = true;
  // The wait ends when Check() finds the road clear or when the watch time runs out, whichever
  // comes first.
  timer_ = TimerUtil::Register(
      kWatchSeconds,
      [this] {
        timer_.reset();
        carList_.clear();
        // The watch is over: a living father goes on even with cars left on the road.
        if (FatherAlive()) complete_ = true;
      },
      [this](float) { Check(); });
}

void WaitCarCleanCommandDispose::Check() {
  // The handle of a destroyed car is empty; hasDeath covers one that has died but is still in the
  // scene.
  std::erase_if(carList_, [](const Handle<ICar>& car) { return !car || car->hasDeath(); });
  if (!carList_.empty() || !FatherAlive()) return;
  complete_ = true;
  // Cancelling here keeps the end-of-watch callback from running after the wait is over.
  if (timer_) timer_->Cancel();
  timer_.reset();
}

WaitKickBlockCommandDispose::WaitKickBlockCommandDispose(Engine& engine, Handle<IFatherGameControl> father)
    : engine_(engine), father_(std::move(father)) {}

void WaitKickBlockCommandDispose::Run(const WaitKickBlockCommand& command) {
  complete_ = false;
  // Otherwise the block of an earlier run could complete this wait.
  destroyed_.Disconnect();
  if (!command.block || command.block->empty()) {
    log::Warn("[CommandDispose] [WaitKickBlock]: block is empty");
    return;
  }
  const std::string& name = *command.block;
  GameObject* g = engine_.Find(name);
  // With no such block there is nothing to wait for, so the sequence is let through with a
  // warning. An object without an ICar is treated the same way.
  if (!g) {
    log::Warn("[CommandDispose] [WaitKickBlock]: block(", name, ") is not find.");
    complete_ = true;
    return;
  }
  ICar* car = g->GetComponent<ICar>();
  if (!car) {
    log::Warn("[CommandDispose] [WaitKickBlock]: block(", name, ") not car component.");
    complete_ = true;
    return;
  }
  destroyed_ = car->OnCarDestroyed().Subscribe([this] {
    IFatherGameControl* father = father_.Get();
    // The father is checked at the moment the block is destroyed; if he is dead by then, the wait
    // stays open.
    if (father && father->IsAlive()) complete_ = true;
  });
}

CreatePlaneCommandDispose::CreatePlaneCommandDispose(Handle<GameEventMgr> eventMgr) : eventMgr_(std::move(eventMgr)) {}

void CreatePlaneCommandDispose::Run(const CreatePlaneCommand& command) {
  std::optional<DroppedItemType> item = ExactMember<DroppedItemType>(command.itemType);
  if (!item) log::Warn("[CommandDispose] [CreatePlane]: not find item type(", TextOf(command.itemType), ")");
  std::optional<VectorEvent> side = ExactMember<VectorEvent>(command.vectorEvent);
  if (!side) log::Warn("[CommandDispose] [CreatePlane]: not find vector type(", TextOf(command.vectorEvent), ")");
  // The fallbacks Front and SB replace only absent or unknown names. The text "None" is a known
  // side, so it is passed on and ends in the failure warning below.
  GameEventMgr* events = eventMgr_.Get();
  GameObject* g = events ? events->notifyPlaneEvent(OccurPlaneEvent(0, side.value_or(VectorEvent::Front),
                                                                    item.value_or(DroppedItemType::SB)))
                         : nullptr;
  // The generator makes no plane for item or side None.
  Plane* plane = g ? g->GetComponentInChildren<Plane>(true) : nullptr;
  if (!plane) {
    log::Warn("[CommandDispose] [CreatePlane]: create plane fail");
    return;
  }
  plane->SetDropInfrontDadDistance(command.dropInfrontDadDistance);
  // The name goes on the object the event returned, though the Plane itself may sit on one of its
  // children.
  if (command.name && !command.name->empty()) g->SetName(*command.name);
}

InfinitePowerCommandDispose::InfinitePowerCommandDispose(Handle<BoomManager> boomManager)
    : boomManager_(std::move(boomManager)) {}

void InfinitePowerCommandDispose::Run(const InfinitePowerCommand& command) {
  // Dropping the old subscription first makes a disabling command switch the refill off, and keeps
  // repeated enabling from adding a second refill.
  boomUse_.Disconnect();
  if (!command.enable) return;
  BoomManager* bombs = boomManager_.Get();
  if (!bombs) {
    log::Warn("[CommandDispose] [InfinitePower]: not find the bomb manager");
    return;
  }
  bombs->addEnergy(kRefillEnergy);
  // The callback captures a copy of the handle instead of this, so it can tell when the manager
  // has gone.
  Handle<BoomManager> handle = boomManager_;
  boomUse_ = bombs->OnBoomUse.Subscribe([handle](int left) {
    // A use that leaves 2 or more changes nothing; one that leaves 1 or 0 refills, so the count is
    // topped up before the next throw.
    if (left > 1) return;
    if (BoomManager* b = handle.Get()) b->addEnergy(kRefillEnergy);
  });
}

}  // namespace hw
