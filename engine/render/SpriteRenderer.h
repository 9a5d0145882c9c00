#pragma once
// Draws one sprite by name at its object's transform. The sprite keeps its art's aspect; a
// width above 0 sets its size in world units. A negative x scale flips it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace hw {

class Renderer;

class SpriteRenderer : public Component {
 public:
  std::string sprite;
  Color color{};
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  float width = 0;  // world units; 0 keeps the art's own size
  bool flipX = false;

  Material& material() { return material_; }
  const Material& material() const { return material_; }
  // The colour drawing uses: colour times the material's tint.
  Color FinalColor() const;
  int sortingLayerOrder() const;

  // Size in world units before the transform's scale, and the world box it covers.
  Vec2 LocalSize() const;
  Rect WorldBounds() const;

  // Creation order within its renderer; ties of layer and order draw in this order.
  std::uint64_t creationIndex() const { return creationIndex_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class Renderer;
  Material material_;
  std::uint64_t creationIndex_ = 0;
  mutable bool warnedLayer_ = false;
};

}  // namespace hw
