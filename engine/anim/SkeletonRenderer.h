#pragma once
// Draws the skeleton of the SkeletonAnimation on its object: each slot's attachment at its
// bone's world transform, in the skeleton's draw order, tinted by the slot's colour, the
// skeleton's colour and this renderer's colour. A negative scale on the object mirrors it.
// Skeletons draw after the sprites of the same pass (the world, or over the UI for the "UI"
// sorting layer), among themselves by sorting layer, order and creation.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hw {

class Camera;
class DrawContext;
class Mesh;
class SkeletonAnimation;

struct SkeletonDrawItem {
  int slot = 0;
  std::string slotName;
  std::string attachment;
  std::string sprite;
  std::array<Vec3, 4> corners{};  // world: bottom left, top left, top right, bottom right of the art
  Rect uv{0, 0, 1, 1};            // part of the sprite shown, fractions from the bottom left
  Color color{};
};

class SkeletonRenderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  Color color{};

  // What the skeleton shows now, first drawn first.
  std::vector<SkeletonDrawItem> BuildDrawList() const;
  int sortingLayerOrder() const;
  std::uint64_t creationIndex() const { return creationIndex_; }
  SkeletonAnimation* skeletonAnimation() const;

  // The draw list as one mesh in world coordinates, every vertex tinted (the current pose).
  void BakeMesh(Mesh& out) const;
  // Draws the list through a camera (the skeleton pass, and tests).
  void Draw(DrawContext& ctx, const Camera& camera) const;

 protected:
  void Awake() override;

 private:
  std::uint64_t creationIndex_ = 0;
};

}  // namespace hw
