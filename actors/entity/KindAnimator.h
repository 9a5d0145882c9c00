#pragma once
// Base of the kinds' animator companions: the animator and the renderer on the companion's
// own object (found when created), parameter writes that warn once when the animator is
// missing, and the switch between drawing layers (of its sprite or its skeleton).
#include <string>
#include <string_view>

#include "actors/entity/SortingLayerInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class Animator;
class SkeletonRenderer;
class SpriteRenderer;

class KindAnimator : public Component {
 public:
  // Editor value; the animator of the companion's object when not set.
  Handle<Animator> animator;
  // The renderer whose layer the kind switches; the one on the companion's object. A kind
  // drawn by a skeleton switches its skeleton renderer's layer instead.
  Handle<SpriteRenderer> meshRenderer;
  Handle<SkeletonRenderer> skeletonRenderer;

  Animator* Anim() const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void Play(std::string_view state);
  void SetLayer(const SortingLayerInfo& layer);

 protected:
  void Awake() override;

 private:
  mutable bool warned_ = false;
};

}  // namespace hw
