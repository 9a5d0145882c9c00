/*
 * Swaps an outline material onto the object's image, or onto its sprite renderer if it has no
 * image, and rewrites that material's size and colour each frame to make it pulse. Awake finds the
 * target and makes sure there is a material, so it has to come before OnEnable. OnEnable and
 * OnDisable form a pair through applied_, which records that a swap was made.
 */
#include "progression/widgets/ImageOutlineEffect.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace hw {

void ImageOutlineEffect::Awake() {
  if (auto* i = gameObject().GetComponent<Image>()) image_ = i->GetHandle<Image>();
  if (auto* s = gameObject().GetComponent<SpriteRenderer>()) spriteRenderer_ = s->GetHandle<SpriteRenderer>();
  if (!material) material = std::make_shared<Material>(MaterialEffects::kOutline);
}

float ImageOutlineEffect::Interval() {
  if (breathInterval > 0) return breathInterval;
  if (!warned_)
    log::Warn("[ImageOutlineEffect]: breathInterval ", breathInterval, " on ", gameObject().name(), "; using ",
              kDefaultBreath);
  warned_ = true;
  // Writing the default back means later calls take the early return.
  breathInterval = kDefaultBreath;
  return breathInterval;
}

float ImageOutlineEffect::alpha() const {
  // A const method cannot repair the field, so a bad interval is replaced here for the calculation
  // only.
  const float t = breathInterval > 0 ? breathInterval : kDefaultBreath;
  // With t at 0.2, the alpha is 0.5 at 0.1 s on the way up, 1 at 0.2 s, and 0.5 again at 0.3 s on
  // the way down.
  return curTime_ <= t ? curTime_ / t : 2 - curTime_ / t;
}

void ImageOutlineEffect::Apply(Material& m, float a) const {
  m.SetFloat(kOutlineSize, outlineSize);
  Color c = outlineColor;
  // The pulse replaces the alpha of outlineColor, which therefore shows only until the first
  // Update.
  c.a = a;
  m.SetColor(kOutlineColor, c);
}

void ImageOutlineEffect::OnEnable() {
  curTime_ = 0;
  if (!material) return;
  material->SetColor(kOutlineColor, outlineColor);
  material->SetFloat(kOutlineSize, outlineSize);
  if (Image* i = image_.Get()) {
    oldImageMaterial_ = i->material;
    i->material = material;
    applied_ = true;
  } else if (SpriteRenderer* s = spriteRenderer_.Get()) {
    oldSpriteMaterial_ = s->material();
    // The sprite renderer gets a copy, whereas the image shares the pointer; later changes to
    // material do not reach the sprite, which is why Update writes to the renderer's own.
    s->material() = *material;
    applied_ = true;
  }
}

void ImageOutlineEffect::OnDisable() {
  // Without a swap the saved materials are empty or stale, and restoring them would overwrite the
  // target's real one.
  if (!applied_) return;
  applied_ = false;
  if (Image* i = image_.Get()) {
    i->material = oldImageMaterial_;
    oldImageMaterial_.reset();
  } else if (SpriteRenderer* s = spriteRenderer_.Get()) {
    s->material() = oldSpriteMaterial_;
  }
}

void ImageOutlineEffect::Update() {
  const float t = Interval();
  curTime_ += engine().time().deltaTime();
  // Keeps the overshoot so the pulse runs on evenly: with t at 0.2, a time of 0.41 becomes about
  // 0.01.
  if (curTime_ >= 2 * t) curTime_ = std::fmod(curTime_, t);
  const float a = alpha();
  if (Image* i = image_.Get()) {
    if (i->material) Apply(*i->material, a);
  } else if (SpriteRenderer* s = spriteRenderer_.Get()) {
    Apply(s->material(), a);
  }
}

}  // namespace hw
