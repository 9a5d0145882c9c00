/*
 * Moves a dropped cap through its hops and then, under a SuckCoin buff, towards the child. Awake
 * draws the rise time and sideways speed, Start sets the ground height and direction, and Step
 * advances the arc each frame. Between arcs the state is None, so Settled also checks jumpCount
 * before suction may begin.
 */
#include "run/coin/BottleCap.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "run/buff/BuffManager.h"
#include "run/camera/CameraControl.h"
#include "run/event/IFatherGameControl.h"

namespace hw {

namespace {
constexpr float kArcShortening = 0.06f;
constexpr float kSuctionSpeed = 15;
constexpr float kSuctionRate = 5;
constexpr float kSuctionAbove = 3;
// The child's object, found by its tag in the level scene.
constexpr const char* kChildTag = "Player";
}  // namespace

void BottleCap::InitDP(Container& container) {
  SetCollaborators(HandleOf(container.TryResolve<CameraControl>()),
                   HandleOf(container.TryResolve<IFatherGameControl>()), HandleOf(container.TryResolve<BuffManager>()));
}

void BottleCap::SetCollaborators(Handle<CameraControl> camera, Handle<IFatherGameControl> father,
                                 Handle<BuffManager> buffs) {
  camera_ = std::move(camera);
  father_ = std::move(father);
  buffs_ = std::move(buffs);
}

void BottleCap::Awake() {
  auto& random = engine().random();
  // Read here, so setBigCarMode has to be called before Awake.
  if (bigCarMode_) {
    riseTime = random.Range(0.25f, 0.35f);
    v = random.Range(0.0f, 12.0f);
  } else {
    riseTime = random.Range(riseTimeMin, riseTimeMax);
    v = random.Range(0.0f, 8.0f);
  }
}

void BottleCap::Start() {
  jumpBeginTime = static_cast<float>(engine().time().time());
  // The height at Start is the ground for all arcs.
  groundY = transform().position().y;
  state = BottleCapState::Up;
  canGet = false;
  setDirect();
}

void BottleCap::setDirect() {
  IFatherGameControl* father = father_.Get();
  CameraControl* camera = camera_.Get();
  float half = camera ? camera->halfScreenWidth() : 0;
  // With a half width of 9, a cap more than 4 units behind the father qualifies. Without a camera
  // half is 0, and caps less than 5 units ahead qualify too.
  if (father && father->PositionX() - transform().position().x > half - 5) {
    // Near the left edge of the view: it flies ahead, faster than the father walks.
    direct = 1;
    v = engine().random().Range(3.0f, 6.0f) + father->CurrentSpeed();
    return;
  }
  direct = engine().random().Range(0, 2) == 0 ? 1 : -1;
}

float BottleCap::GetParabolaVerticalSpeed(float now) const {
  // Falls linearly and crosses zero at the top of the arc. With riseTime 0.2 and g 200 the first
  // arc starts at 40, the second at 200 * 0.14 = 28.
  return g * (riseTime - kArcShortening * static_cast<float>(jumpCount)) - g * (now - jumpBeginTime);
}

// jumpBeginTime comes from the same clock, so a caller of Step must pass a time on that clock.
void BottleCap::Update() { Step(static_cast<float>(engine().time().time()), engine().time().deltaTime()); }

void BottleCap::Step(float now, float dt) {
  if (state != BottleCapState::None) {
    float speed = GetParabolaVerticalSpeed(now);
    Vec3 p = transform().position();
    p.y += speed * dt;
    p.x += static_cast<float>(direct) * v * dt;
    transform().SetPosition(p);
    if (state == BottleCapState::Up) {
      if (speed < 0) {
        state = BottleCapState::Down;
        // Stays true from here on, through the later hops as well.
        canGet = true;
      }
    } else if (p.y <= groundY) {
      state = BottleCapState::None;
      // Puts the cap back on the ground, as the last step may have carried it below.
      transform().SetPosition({p.x, groundY, p.z});
    }
  } else if (jumpCount <= jumpCountMax) {
    // The next arc begins one frame after landing. Counts 0 to 3 are the four arcs; reaching 4
    // leaves the state at None and makes the cap settled.
    ++jumpCount;
    if (jumpCount <= jumpCountMax) {
      state = BottleCapState::Up;
      jumpBeginTime = now;
    }
  }
  flyToSon(dt);
}

Transform* BottleCap::Child() {
  // Searched by tag until found, then kept in child_ to spare the search on later frames.
  if (!child_)
    if (GameObject* child = engine().FindWithTag(kChildTag)) child_ = child->GetHandle();
  GameObject* child = child_.Get();
  return child ? &child->transform() : nullptr;
}

void BottleCap::flyToSon(float dt) {
  if (!Settled()) return;
  BuffManager* buffs = buffs_.Get();
  if (!buffs || !buffs->hasBuff(BuffEffectType::SuckCoin)) return;
  Transform* child = Child();
  if (!child) return;
  Vec3 p = transform().position();
  Vec3 c = child->position();
  // Sideways speed is fixed at 15 * 5 = 75 units per second.
  float sx = c.x >= p.x ? kSuctionSpeed : -kSuctionSpeed;
  // Vertical speed grows with the gap to a point 3 units above the child: a gap of 2 gives (2 + 3)
  // * 5 = 25 units per second.
  float sy = c.y - p.y + kSuctionAbove;
  transform().SetPosition({p.x + sx * dt * kSuctionRate, p.y + sy * dt * kSuctionRate, p.z});
}

}  // namespace hw
