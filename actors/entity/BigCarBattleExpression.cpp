/*
 * Stages the big-car fight from the battle manager's events and progress. The start event stores
 * both fighters, switches the camera and sets backRange and the two x origins. After that, each
 * Update in the Fighting state turns kick and clock progress into a push, which the child and the
 * car receive as an x position. The finish event restores the camera and drops both fighters.
 */
#include "actors/entity/BigCarBattleExpression.h"

#include <algorithm>

#include "actors/child/IChildGameControl.h"
#include "actors/entity/BigCarBattleMgr.h"
#include "actors/entity/IBigCar.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "run/camera/CameraControl.h"
#include "run/camera/CameraEntity.h"
#include "run/camera/CameraShake.h"
#include "run/hud/PlayerControlUI.h"

namespace hw {

void BigCarBattleExpression::Register() {
  ComponentRegistry::Instance()
      .Register<BigCarBattleExpression>("BigCarBattleExpression")
      .Field("showTimeExpression", &BigCarBattleExpression::showTimeExpression)
      .Field("childBackRange", &BigCarBattleExpression::childBackRange)
      .Field("bigCarBackRange", &BigCarBattleExpression::bigCarBackRange)
      .Field("vigourSmooth", &BigCarBattleExpression::vigourSmooth)
      .Field("battleMgr", &BigCarBattleExpression::battleMgr)
      .Field("controlUI", &BigCarBattleExpression::controlUI)
      .Field("cameraEntity", &BigCarBattleExpression::cameraEntity)
      .Field("cameraShake", &BigCarBattleExpression::cameraShake);
}

void BigCarBattleExpression::InitDP(Container& container) {
  if (!cameraCtl) cameraCtl = HandleOf(container.TryResolve<CameraControl>());
}

void BigCarBattleExpression::Start() {
  // With no manager configured, the one on the same object is used.
  if (!battleMgr)
    if (auto* mgr = GetComponent<BigCarBattleMgr>()) battleMgr = mgr->GetHandle<BigCarBattleMgr>();
  // Cleared before subscribing again, so a repeated Start can't make one kick shake the camera
  // twice.
  subscriptions_.Clear();
  BigCarBattleMgr* mgr = battleMgr.Get();
  if (!mgr) return;
  subscriptions_ += mgr->onStartFight.Subscribe([this](IChildGameControl* c, IBigCar* car) { OnStartFight(c, car); });
  subscriptions_ += mgr->onKickCarEvent.Subscribe([this] {
    if (CameraShake* shake = cameraShake.Get()) shake->kickShake();
  });
  subscriptions_ += mgr->onFinishEvent.Subscribe([this](bool victory) { OnFinish(victory); });
}

void BigCarBattleExpression::Update() { Step(engine().time().deltaTime()); }

void BigCarBattleExpression::Highlight(bool on) {
  PlayerControlUI* ui = controlUI.Get();
  if (!ui) return;
  for (auto* note : {ui->leftBtnNote2.Get(), ui->rightBtnNode2.Get(), ui->actionBtnNote2.Get()})
    if (note) note->SetActive(on);
}

void BigCarBattleExpression::OnStartFight(IChildGameControl* child, IBigCar* car) {
  child_ = {};
  bigCar_ = {};
  if (auto* comp = dynamic_cast<Component*>(child)) child_ = comp->GetHandle<IChildGameControl>();
  if (auto* comp = dynamic_cast<Component*>(car)) bigCar_ = comp->GetHandle<IBigCar>();
  if (CameraControl* cams = cameraCtl.Get()) {
    // The fight camera takes the follow camera's position before the switch, so the new view
    // begins where the old one was.
    CameraEntity* own = cameraEntity.Get();
    if (Transform* follow = cams->GetCameraTransform(CameraType::FollowFatherCam); own && follow)
      own->transform().SetPosition(follow->position());
    if (own) cams->ChangeCamera(own);
  }
  backRange = childBackRange + bigCarBackRange;
  // Puts each origin in the middle of its swing. With the defaults 4 and 8, backRange is 12 and
  // shift 2, so a full swing of 6 either way takes the child from x - 4 to x + 8.
  float shift = backRange / 2 - childBackRange;
  childOriginX = (child ? child->transform().position().x : 0) + shift;
  bigCarOriginX = (car ? car->transform().position().x : 0) + shift;
  lastChildProcess = lastBigCarProcess = 0;
  vigour = 0;
  showVigour = backRange > 0 ? childBackRange / backRange : 0;
  Highlight(true);
}

void BigCarBattleExpression::OnFinish(bool) {
  if (CameraControl* cams = cameraCtl.Get()) cams->ChangeCamera(CameraType::FollowFatherCam);
  Highlight(false);
  child_ = {};
  bigCar_ = {};
}

float BigCarBattleExpression::RecentShare(float c, float k, float dt) {
  // Both stored values at 0 mean a fresh fight, as OnStartFight zeroes them. This call only takes
  // the baseline and clears the sums, so an earlier fight leaves no trace.
  if (lastChildProcess == 0 && lastBigCarProcess == 0) {
    lastChildProcess = c;
    lastBigCarProcess = k;
    sunChildVigourValue = sunBigCarVigourValue = 0;
    return vigour;
  }
  // Weight of this frame in a running average. With showTimeExpression 0.5 and dt 0.1 it is 0.2:
  // from empty sums, gains of 0.1 (child) and 0.02 (car) add 0.02 and 0.004, a share of 0.833 and
  // a vigour of 0.667.
  float a = showTimeExpression > 0 ? std::min(1.0f, dt / showTimeExpression) : 1;
  sunChildVigourValue = sunChildVigourValue * (1 - a) + a * (c - lastChildProcess);
  sunBigCarVigourValue = sunBigCarVigourValue * (1 - a) + a * (k - lastBigCarProcess);
  lastChildProcess = c;
  lastBigCarProcess = k;
  float total = sunChildVigourValue + sunBigCarVigourValue;
  // Neither side moved lately: the push stays where it was.
  if (!(total > 0)) return vigour;
  return (sunChildVigourValue / total - 0.5f) * 2;
}

void BigCarBattleExpression::Step(float dt) {
  BigCarBattleMgr* mgr = battleMgr.Get();
  if (!mgr || mgr->state() != BigCarBattleMgr::StateEnum::Fighting) return;
  float c = mgr->ChildProcess();
  float k = mgr->BigCarProcess();
  vigour = RecentShare(c, k, dt);
  showVigour += (vigour - showVigour) * std::clamp(vigourSmooth * dt, 0.0f, 1.0f);
  float p = std::max(c, k);
  // Both bodies get the same offset, so the gap between them holds while they slide. The swing
  // widens as the leading side nears its goal: showVigour 1, backRange 12 and p 0.5 give 1 * 0.5 *
  // 12 * 0.75 = 4.5.
  float offset = showVigour * 0.5f * backRange * (0.5f + 0.5f * p);
  if (IBigCar* car = bigCar_.Get()) car->SetConfrontVigour(-showVigour, bigCarOriginX + offset);
  if (IChildGameControl* child = child_.Get()) child->SetBigCarConfrontVigour(showVigour, childOriginX + offset);
}

}  // namespace hw
