#include "tests/play/ChildPilot.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "actors/child/ChildGameControl.h"
#include "actors/entity/CommonCar.h"
#include "actors/father/FatherGameControl.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace hw {

namespace {
constexpr float kWatch = 16;            // entities nearer the father than this are dealt with
constexpr float kWatchSeconds = 8;      // ... when they reach him within this time
constexpr float kUrgentSeconds = 2.5f;  // a threat this close comes before a fall or a spit
constexpr float kGuard = 1.5f;          // where the child stands between him and the entity
constexpr float kKickReach = 3.2f;
constexpr float kMeet = 2;      // how far before an entity the child stands to kick it
constexpr float kReach = 7.5f;  // how far from the father he goes to meet one
constexpr float kHelpAt = 3;    // inside the support and spit band [1, 7]
constexpr float kNear = 0.4f;
}  // namespace

void ChildPilot::Hold(Input& input, bool right, bool left) {
  if (right != rightHeld_) input.QueueKey("D", right);
  if (left != leftHeld_) input.QueueKey("A", left);
  rightHeld_ = right;
  leftHeld_ = left;
}

void ChildPilot::PressAction(Input& input, bool want) {
  // One press per two frames: the controller acts on the key's down edge.
  bool next = want && !actionHeld_;
  if (next != actionHeld_) input.QueueKey("K", next);
  actionHeld_ = next;
}

void ChildPilot::ReleaseAll(Input& input) {
  Hold(input, false, false);
  PressAction(input, false);
}

void ChildPilot::Drive(Engine& engine, Input& input) {
  auto* father = engine.FindObjectOfType<FatherGameControl>();
  auto* child = engine.FindObjectOfType<ChildGameControl>();
  if (!father || !child || !child->enabled() || !father->alive()) {
    ReleaseAll(input);
    return;
  }
  float fx = father->transform().position().x;
  float cx = child->transform().position().x;
  int facing = child->moveDirect() == DirectEnum::Right ? 1 : -1;

  // The entity that reaches him first: its distance over the speed at which the gap closes
  // (a standing block in front closes at his own pace).
  CommonCar* threat = nullptr;
  float best = kWatchSeconds;
  float dt = engine.time().deltaTime();
  std::map<const CommonCar*, float> seen;
  for (CommonCar* car : engine.FindObjectsOfType<CommonCar>()) {
    float x = car->transform().position().x;
    seen[car] = x;
    if (!car->CanAttack(false)) continue;
    auto last = lastX_.find(car);
    float v = last != lastX_.end() && dt > 0 ? (x - last->second) / dt : 0;
    // One behind is judged as if he stood still: a fall or a spit stops him at any time.
    float closing = x > fx ? father->speed() - v : v;
    float d = std::fabs(x - fx);
    if (d > kWatch || closing <= 0.1f) continue;
    if (d / closing < best) {
      best = d / closing;
      threat = car;
    }
  }
  lastX_ = std::move(seen);

  float target = fx + kHelpAt;
  int wantFacing = 0;
  bool act = false;
  bool urgent = threat && best < kUrgentSeconds;
  if (!urgent && father->canSupportDrop()) {
    int dir = father->dropDirection();
    target = fx + static_cast<float>(dir) * kHelpAt;
    act = (cx - fx) * static_cast<float>(dir) >= 1 && (cx - fx) * static_cast<float>(dir) <= 7;
    if (act) ++supportPresses_;
  } else if (!urgent && father->canSupportSpit()) {
    act = cx - fx >= 1 && cx - fx <= 7;
  } else if (threat) {
    float x = threat->transform().position().x;
    int side = x < fx ? -1 : 1;
    // Meet it away from him, so there is time left to turn for one from the other side.
    float meet = x - static_cast<float>(side) * kMeet;
    target = side > 0 ? std::max(fx + kGuard, std::min(meet, fx + kReach))
                      : std::min(fx - kGuard, std::max(meet, fx - kReach));
    wantFacing = side;
    float ahead = (x - cx) * static_cast<float>(side);
    act = facing == side && ahead > -0.5f && ahead < kKickReach;
    if (act) ++kickPresses_;
  }

  float dx = target - cx;
  if (std::fabs(dx) > kNear)
    Hold(input, dx > 0, dx < 0);
  else if (wantFacing != 0 && wantFacing != facing)
    Hold(input, wantFacing > 0, wantFacing < 0);
  else
    Hold(input, false, false);
  PressAction(input, act);
}

}  // namespace hw
