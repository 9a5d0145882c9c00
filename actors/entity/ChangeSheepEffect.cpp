/*
 * Plays the animals that replace a knocked-out entity. Start calls TakePlace, which picks a lane,
 * mirrors the animal and turns target into host, and then builds a timed sequence that ends in
 * DestroyNow. Miss, called by handler name, hides the host. The sheep's sequence also steps
 * sheepState, which Update reads to decide between the off-screen check and running; the
 * basketball just waits out its time.
 */
#include "actors/entity/ChangeSheepEffect.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "run/camera/CameraControl.h"
#include "run/event/CarEventModule.h"

namespace hw {

// Missing keys leave the values already in out; a value that isn't an object throws a type error.
void from_json(const nlohmann::json& j, SheelLayerInfo& out) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "expected a lane object", &j);
  if (auto it = j.find("layerInfo"); it != j.end()) from_json(*it, out.layerInfo);
  out.y = j.value("y", out.y);
}

void ChangeAnimalEffect::InitDP(Container& container) { camCtl = HandleOf(container.TryResolve<CameraControl>()); }

void ChangeAnimalEffect::Awake() {
  RegisterHandler("Miss", [this] { Miss(); });
  if (!skeletonAnimator.Get())
    if (auto* a = GetComponent<Animator>()) skeletonAnimator = a->GetHandle<Animator>();
}

void ChangeAnimalEffect::Miss() {
  // The host is filled in by TakePlace, so a Miss that comes earlier hides nothing.
  if (GameObject* h = host.Get()) h->SetActive(false);
}

void ChangeAnimalEffect::TakePlace() {
  if (!meshRenderer.Get())
    if (auto* r = GetComponent<SpriteRenderer>()) meshRenderer = r->GetHandle<SpriteRenderer>();
  if (!skeletonRenderer.Get())
    if (auto* r = GetComponent<SkeletonRenderer>()) skeletonRenderer = r->GetHandle<SkeletonRenderer>();
  // Without lanes only the placing is skipped: the animal is still mirrored and still takes over
  // its host.
  if (layerArr.empty()) {
    log::Warn("[", typeName(), "]: \"", gameObject().name(), "\" has no lanes; it stays where it was made");
  } else {
    const SheelLayerInfo& lane =
        layerArr[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(layerArr.size())))];
    if (SpriteRenderer* r = meshRenderer.Get()) {
      r->sortingLayerName = lane.layerInfo.sortingLayer;
      r->sortingOrder = lane.layerInfo.sortingOrder;
    }
    if (SkeletonRenderer* r = skeletonRenderer.Get()) {
      r->sortingLayerName = lane.layerInfo.sortingLayer;
      r->sortingOrder = lane.layerInfo.sortingOrder;
    }
    Vec3 p = transform().position();
    p.y = lane.y;
    transform().SetPosition(p);
  }
  Vec3 s = transform().localScale();
  // More than looks: the sheep's Update reads the sign of this scale to choose its running
  // direction.
  s.x = -s.x;
  transform().SetLocalScale(s);
  host = target;
  target = {};
}

void ChangeAnimalEffect::DestroyNow() {
  // Switched off first, so the animal disappears at once, whenever Destroy takes effect.
  gameObject().SetActive(false);
  engine().Destroy(&gameObject());
}

void ChangeAnimalEffect::OnDestroy() {
  // Stops the sequence along with its owner, so no step stays pending for a removed animal.
  if (tween) tween->Kill();
}

float ChangeAnimalEffect::CameraX() const {
  const CameraControl* camera = camCtl.Get();
  const CameraBrain* brain = camera ? camera->brain.Get() : nullptr;
  // With no camera the animal's own x is returned, so the distance measured in the sheep's Update
  // is 0.
  return brain ? brain->transform().position().x : transform().position().x;
}

float ChangeAnimalEffect::HalfWidth() const {
  const CameraControl* camera = camCtl.Get();
  return camera && camera->halfScreenWidth() > 0 ? camera->halfScreenWidth()
                                                 : GameEventMgr::CarEventModule::kDefaultHalfScreenWidth;
}

void ChangeSheepEffect::Register() {
  auto& registry = ComponentRegistry::Instance();
  // Registers the shared fields for both animals and returns the type, so that the sheep can chain
  // its own. The two renderers aren't among them; TakePlace looks them up on the object.
  auto fields = [](auto type) {
    type.Field("target", &ChangeAnimalEffect::target)
        .Field("skeletonAnimator", &ChangeAnimalEffect::skeletonAnimator)
        .Field("shadow", &ChangeAnimalEffect::shadow)
        .Field("showTime", &ChangeAnimalEffect::showTime)
        .Field("liveTime", &ChangeAnimalEffect::liveTime)
        .Field("layerArr", &ChangeAnimalEffect::layerArr);
    return type;
  };
  fields(registry.Register<ChangeSheepEffect>("ChangeSheepEffect"))
      .Field("idleTime", &ChangeSheepEffect::idleTime)
      .Field("runSpeed", &ChangeSheepEffect::runSpeed);
  fields(registry.Register<ChangeBasketballEffect>("ChangeBasketballEffect"));
}

void ChangeSheepEffect::Start() {
  TakePlace();
  // The callbacks hold a handle instead of this, and do nothing once the sheep is gone. With the
  // defaults the sheep idles at 0.4 s, runs at 2.4 s and is removed at 32.4 s.
  Handle<ChangeSheepEffect> self = GetHandle<ChangeSheepEffect>();
  tween = Tweens::NewSequence(engine());
  tween->AppendInterval(showTime)
      .AppendCallback([self] {
        ChangeSheepEffect* sheep = self.Get();
        if (!sheep) return;
        sheep->sheepState = SheepState::Idle;
        if (GameObject* s = sheep->shadow.Get()) s->SetActive(true);
      })
      .AppendInterval(idleTime)
      .AppendCallback([self] {
        ChangeSheepEffect* sheep = self.Get();
        if (!sheep) return;
        sheep->sheepState = SheepState::Running;
        if (Animator* a = sheep->skeletonAnimator.Get()) a->SetTrigger("Run");
      })
      .AppendInterval(liveTime)
      .AppendCallback([self] {
        if (ChangeSheepEffect* sheep = self.Get()) sheep->DestroyNow();
      });
}

void ChangeSheepEffect::Update() {
  const float x = transform().position().x;
  // Only an idle sheep is removed for being off screen, with a margin of 1 unit; a running one
  // lasts until its sequence ends.
  if (sheepState == SheepState::Idle && std::fabs(CameraX() - x) > HalfWidth() + 1) {
    DestroyNow();
    return;
  }
  if (sheepState != SheepState::Running) return;
  // A positive x scale runs left at half speed, a negative one right at full speed. With runSpeed
  // 5, an animal made with scale 1 is mirrored to -1 and runs right at 5; one made with -1 runs
  // left at 2.5.
  const float direction = transform().localScale().x > 0 ? -1.0f : 1.0f;
  const float speed = direction > 0 ? runSpeed : runSpeed / 2;
  Vec3 p = transform().position();
  p.x += direction * speed * engine().time().deltaTime();
  transform().SetPosition(p);
}

void ChangeBasketballEffect::Start() {
  if (Animator* a = skeletonAnimator.Get()) a->SetTrigger(engine().random().Range(0, 100) < 50 ? "Hit2" : "Hit");
  TakePlace();
  if (GameObject* s = shadow.Get()) s->SetActive(true);
  Handle<ChangeBasketballEffect> self = GetHandle<ChangeBasketballEffect>();
  tween = Tweens::NewSequence(engine());
  // One wait covers both times, 30.4 s with the defaults, as the ball has no idle or running
  // phase.
  tween->AppendInterval(showTime + liveTime).AppendCallback([self] {
    if (ChangeBasketballEffect* ball = self.Get()) ball->DestroyNow();
  });
}

}  // namespace hw
