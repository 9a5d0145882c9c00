#include "tests/play/ChildPilot.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "actors/child/ChildGameControl.h"
#include "actors/entity/CommonCar.h"
#include "actors/father/FatherGameControl.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"

namespace hw {

namespace {
constexpr float kWatch = 16;            // entities nearer the father than this are dealt with
constexpr float kWatchSeconds = 8;      // ... when they reach him within this time
constexpr float kUrgentSeconds = 2.5f;  // a threat this close comes before a fall
constexpr float kGuard = 1.5f;          // where the child stands between him and the entity
constexpr float kKickReach = 3.3f;      // the kick box reaches 3.5 in front; a margin for the frame
constexpr float kMeet = 2;              // how far before an entity the child stands to kick it
constexpr float kReach = 7.5f;          // how far ahead of the father he goes to meet one
constexpr float kBehindReach = 3;       // ... and behind him: catching up with a walking father is slow
constexpr float kHelpAt = 3;            // inside the support band [1, 7]
constexpr float kNear = 0.4f;
constexpr float kFatherHalf = 0.4f;  // half the father's body
// The catch holds the child until the spit ends, while the father stands: he waits at the near
// edge of the catch band, kicks what comes, and catches late, just before the puke (2.2 s).
constexpr float kCatchSpot = 1.6f;
constexpr double kKickLock = 0.37;  // a kick locks him for 0.35 s
constexpr double kCatchBy = 2.1;
constexpr double kSpitEnd = 2.9;        // the catch lets him go
constexpr float kChildPace = 6;         // the child's walk, units/s
constexpr double kKickCooldown = 0.55;  // a press sooner falls through to the catch

float HalfWidth(CommonCar& car) {
  auto* box = car.GetComponent<BoxCollider2D>();
  return box ? box->size.x * 0.5f * std::fabs(car.transform().localScale().x) : 0.5f;
}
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
  double now = engine.time().time();
  bool spitting = father->canSupportSpit();
  if (!spitting)
    spitSince_ = -1;
  else if (spitSince_ < 0)
    spitSince_ = now;
  double inSpit = spitting ? now - spitSince_ : 0;
  // He stands while he spits or falls; the gap to one behind closes at its own pace then.
  float fatherPace = father->canMve ? father->speed() : 0;

  // The entity that reaches him first: the gap over the speed at which it closes.
  CommonCar* threat = nullptr;
  float best = kWatchSeconds;
  float threatHalf = 0;
  float dt = engine.time().deltaTime();
  std::map<const CommonCar*, float> seen;
  for (CommonCar* car : engine.FindObjectsOfType<CommonCar>()) {
    float x = car->transform().position().x;
    seen[car] = x;
    if (!car->CanAttack(false)) continue;
    auto last = lastX_.find(car);
    float v = last != lastX_.end() && dt > 0 ? (x - last->second) / dt : 0;
    float half = HalfWidth(*car);
    float closing = std::max(x > fx ? fatherPace - v : v - fatherPace, 0.0f);
    // One behind may still catch him when he stops for a fall or a spit.
    if (x < fx) closing = std::max(closing, 0.5f * v);
    float gap = std::max(std::fabs(x - fx) - half - kFatherHalf, 0.0f);
    if (std::fabs(x - fx) > kWatch || closing <= 0.1f) continue;
    if (gap / closing < best) {
      best = gap / closing;
      threat = car;
      threatHalf = half;
    }
  }
  lastX_ = std::move(seen);

  float target = fx + kHelpAt;
  int wantFacing = 0;
  bool act = false;
  bool kicking = false;
  bool canKick = now - lastKickPress_ >= kKickCooldown;
  // Meet the threat away from him, so there is time left to turn for one from the other side.
  auto MeetThreat = [&](float& to, int& face, bool& press, float behindReach) {
    float x = threat->transform().position().x;
    int side = x < fx ? -1 : 1;
    float meet = x - static_cast<float>(side) * (kMeet + threatHalf);
    to = side > 0 ? std::max(fx + kGuard, std::min(meet, fx + kReach))
                  : std::min(fx - kGuard, std::max(meet, fx - behindReach));
    face = side;
    float ahead = (x - cx) * static_cast<float>(side) - threatHalf;
    press = canKick && facing == side && ahead > -0.5f && ahead < kKickReach;
    kicking = true;
  };
  bool urgent = threat && best < kUrgentSeconds;
  float toCatch = std::max(0.0f, fx + kCatchSpot - cx) / kChildPace;
  if (spitting && inSpit + toCatch >= kCatchBy) {
    target = fx + kCatchSpot;
    // Turn from any entity at hand, so that the press is a catch and not a kick.
    wantFacing = threat && threat->transform().position().x < fx ? 1 : -1;
    if (threat && std::fabs(threat->transform().position().x - cx) > 4.5f) wantFacing = 0;
    act = cx - fx >= 1 && cx - fx <= 7 && (wantFacing == 0 || wantFacing == facing);
  } else if (spitting) {
    // Wait at the near edge of the band facing the likelier danger, the road behind him; go
    // out for what would reach him before the catch lets go, while there is time to come back.
    target = fx + kCatchSpot;
    wantFacing = threat && threat->transform().position().x > fx ? 1 : -1;
    if (threat && best < kSpitEnd + 0.6 - inSpit) {
      MeetThreat(target, wantFacing, act, kReach);
      float back = std::max(0.0f, fx + kCatchSpot - cx) / kChildPace;
      act = act && inSpit + kKickLock + back <= kCatchBy;
    }
  } else if (!urgent && father->canSupportDrop()) {
    int dir = father->dropDirection();
    target = fx + static_cast<float>(dir) * kHelpAt;
    act = (cx - fx) * static_cast<float>(dir) >= 1 && (cx - fx) * static_cast<float>(dir) <= 7;
    if (act) ++supportPresses_;
  } else if (threat) {
    MeetThreat(target, wantFacing, act, kBehindReach);
  }
  if (act && kicking && !actionHeld_) {
    ++kickPresses_;
    lastKickPress_ = now;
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
