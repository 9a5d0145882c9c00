/*
 * Runs a timed cycle in which the plumber opens and closes, with one class holding the timing and
 * the other driving skin, animator and drawing layer. Plumber::Update counts nextTime down and
 * switches carState between Hide and Normal, calling Open or Close to match. The contact calls set
 * isStepOn, which Update reads before opening. SkinFor decides for both classes whether the scene
 * has a plumber at all.
 */
#include "actors/entity/Plumber.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/render/SpriteRenderer.h"
#include "run/level/LevelControl.h"

namespace hw {

// ComesOutIn tests this result, so a scene given a skin name here also gets a working plumber.
const char* PlumberStateControl::SkinFor(SceneType scene) {
  switch (scene) {
    case SceneType::DayTime:
    case SceneType::CommercialStreet:
      return "Morning";
    case SceneType::Night:
      return "Night";
    default:
      return "";
  }
}

bool PlumberStateControl::ComesOutIn(SceneType scene) { return *SkinFor(scene) != '\0'; }

void PlumberStateControl::InitDP(Container& container) { levelCtl = HandleOf(container.TryResolve<LevelControl>()); }

void PlumberStateControl::Awake() {
  KindAnimator::Awake();
  if (!skeletonMecanim.Get())
    if (auto* s = GetComponent<SkeletonAnimation>()) skeletonMecanim = s->GetHandle<SkeletonAnimation>();
  // The layer changes back when the clip raises OnHide, not in Close, so the closing clip is still
  // drawn on the show layer until then.
  RegisterHandler("OnHide", [this] { SetLayer(hideLayerInfo); });
}

void PlumberStateControl::Start() {
  const LevelControl* level = levelCtl.Get();
  // Without a level control the object stays active and its skin is left as it was.
  if (!level) return;
  if (!ComesOutIn(level->sceneType)) {
    gameObject().SetActive(false);
    return;
  }
  if (SkeletonAnimation* skeleton = skeletonMecanim.Get(); skeleton && skeleton->valid())
    if (!skeleton->skeleton().SetSkin(SkinFor(level->sceneType)))
      log::Warn("[PlumberStateControl]: the skeleton of \"", gameObject().name(), "\" has no skin \"",
                SkinFor(level->sceneType), "\"");
}

void PlumberStateControl::Open() {
  SetBool("IsOpen", true);
  SetBool("IsClose", false);
  SetLayer(showLayerInfo);
}

void PlumberStateControl::Close() {
  SetBool("IsClose", true);
  SetBool("IsOpen", false);
}

void PlumberStateControl::Hit() {
  SetTrigger("Hit");
  Play("Hit");
  SetBool("IsOpen", false);
}

void Plumber::Register() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<PlumberStateControl>("PlumberStateControl")
      .Field("animator", &PlumberStateControl::animator)
      .Field("skeletonMecanim", &PlumberStateControl::skeletonMecanim)
      .Field("hideLayerInfo", &PlumberStateControl::hideLayerInfo)
      .Field("showLayerInfo", &PlumberStateControl::showLayerInfo);
  AddFields(registry.Register<Plumber>("Plumber"))
      .Field("plumberStateControl", &Plumber::plumberStateControl)
      .Field("openDuration", &Plumber::openDuration)
      .Field("closeDuration", &Plumber::closeDuration)
      .Field("stepKeepTime", &Plumber::stepKeepTime);
}

void Plumber::Start() {
  CommonCar::Start();
  isStepOn = false;
  nextTime = closeDuration;
  if (!plumberStateControl.Get()) log::Warn("[Plumber]: \"", gameObject().name(), "\" has no plumberStateControl");
  const LevelControl* level = kindCollaborators().levelCtl.Get();
  // KickOff stops the cycle in Update and makes destroyCar return at once, which keeps the entity
  // inert in such a scene.
  if (level && !PlumberStateControl::ComesOutIn(level->sceneType)) carState = CarState::KickOff;
}

void Plumber::Update() {
  CommonCar::Update();
  nextTime -= engine().time().deltaTime();
  PlumberStateControl* control = plumberStateControl.Get();
  // Reported here rather than in stepOn, so a child who stepped on while it was open is passed to
  // the animator once the state is Hide.
  if (carState == CarState::Hide && isStepOn && control) control->SetStepOn(true);
  if (carState == CarState::KickOff || nextTime > 0) return;
  if (carState == CarState::Hide) {
    if (!isStepOn) {
      carState = CarState::Normal;
      if (control) control->Open();
    }
    // Also reached when a child blocks the lid: the state stays Hide and the next try comes after
    // openDuration, 2 by default.
    nextTime = openDuration;
  } else if (carState == CarState::Normal) {
    carState = CarState::Hide;
    if (control) control->Close();
    nextTime = closeDuration;
  }
}

void Plumber::stepOn() { isStepOn = true; }

void Plumber::leaveStepOn() {
  isStepOn = false;
  if (carState != CarState::Hide) return;
  // The wait is raised to at least stepKeepTime and never shortened: with 2, a remaining 0.5
  // becomes 2, while 2.7 stays.
  nextTime = std::max(stepKeepTime, nextTime);
  if (PlumberStateControl* control = plumberStateControl.Get()) control->SetStepOn(false);
}

void Plumber::destroyCar(IMoveable* moveComp, bool hasBoom, bool hasDeathAnim) {
  if (carState == CarState::KickOff) return;
  CommonCar::destroyCar(moveComp, hasBoom, hasDeathAnim);
  if (!hasDeathAnim) return;
  if (PlumberStateControl* control = plumberStateControl.Get()) control->Hit();
}

}  // namespace hw
