#pragma once
// A pulsing outline around an image or a sprite: while enabled it draws its own through the
// outline material, its alpha rising and falling over breathInterval seconds each way;
// disabling puts the material back that the image or sprite had before.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace hw {

class Image;
class SpriteRenderer;

class ImageOutlineEffect : public Component {
 public:
  static constexpr const char* kOutlineSize = "_OutlineSize";
  static constexpr const char* kOutlineColor = "_OutlineColor";
  static constexpr float kDefaultBreath = 0.2f;

  float outlineSize = 2.69f;
  Color outlineColor{1, 1, 1, 1};
  float breathInterval = kDefaultBreath;
  std::shared_ptr<Material> material;

  float curTime() const { return curTime_; }
  // The outline's alpha now (the triangle wave).
  float alpha() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float Interval();
  void Apply(Material& m, float a) const;

  Handle<Image> image_;
  Handle<SpriteRenderer> spriteRenderer_;
  std::shared_ptr<Material> oldImageMaterial_;
  Material oldSpriteMaterial_;
  bool applied_ = false;
  float curTime_ = 0;
  bool warned_ = false;
};

}  // namespace hw
