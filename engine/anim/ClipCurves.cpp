/*
 * Moves values between a clip's curves and live objects, finding each property by type and name
 * and each target by the curve's path. A captured pose has one slot per curve in the same order,
 * which is how ApplyClipCurves pairs them up again. Curves without a property or target are
 * skipped.
 */
#include "engine/anim/ClipCurves.h"

#include <cmath>
#include <limits>

#include "engine/anim/AnimatableProperties.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace hw {
namespace {
GameObject* Target(GameObject& root, const AnimationCurve& c) {
  if (c.path.empty()) return &root;
  Transform* t = root.transform().Find(c.path);
  return t ? &t->gameObject() : nullptr;
}
}  // namespace

void CaptureClipPose(GameObject& root, const AnimationClip& clip, ClipPose& out) {
  // NaN marks a slot with nothing captured, since 0 could be a real value.
  out.assign(clip.curves.size(), std::numeric_limits<float>::quiet_NaN());
  auto& props = AnimatableProperties::Instance();
  for (std::size_t i = 0; i < clip.curves.size(); ++i) {
    const auto& c = clip.curves[i];
    const AnimatableProperty* p = props.Find(c.type, c.property);
    if (!p || !p->get) continue;
    GameObject* g = Target(root, c);
    float v = 0;
    if (g && p->get(*g, v)) out[i] = v;
  }
}

void ApplyClipCurves(GameObject& root, const AnimationClip& clip, float t, float weight, const ClipPose* from,
                     float blend) {
  if (clip.curves.empty() || weight <= 0) return;
  auto& props = AnimatableProperties::Instance();
  // A pose of another size cannot match these curves, so it is ignored and the clip applies
  // unblended.
  const bool blending = from && from->size() == clip.curves.size() && blend < 1;
  for (std::size_t i = 0; i < clip.curves.size(); ++i) {
    const auto& c = clip.curves[i];
    const AnimatableProperty* p = props.Find(c.type, c.property);
    if (!p) continue;
    GameObject* g = Target(root, c);
    if (!g) continue;
    // With weight 0.8 and blend 0.5 the strength is 0.4, so flags and references stay as they are.
    const float strength = weight * (blending ? blend : 1.0f);
    if (c.isRef) {
      if (p->setRef && strength >= 0.5f) p->setRef(*g, c.EvaluateRef(t));
      continue;
    }
    if (!p->set) continue;
    float v = c.Evaluate(t);
    if (p->discrete) {
      if (strength >= 0.5f) p->set(*g, v);
      continue;
    }
    // Blend comes first, then weight: from 10 to 20 at blend 0.25 gives 12.5, and weight 0.5 over
    // a current 0 gives 6.25.
    if (blending && !std::isnan((*from)[i])) v = (*from)[i] + (v - (*from)[i]) * blend;
    if (weight < 1 && p->get) {
      float now = 0;
      if (p->get(*g, now)) v = now + (v - now) * weight;
    }
    p->set(*g, v);
  }
}

}  // namespace hw
