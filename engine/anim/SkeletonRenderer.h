#pragma once
// Draws the skeleton of the SkeletonAnimation on its object: each slot's attachment at its
// bone's world transform, in the skeleton's draw order, tinted by the slot's colour, the
// skeleton's colour and this renderer's colour. A negative scale on the object mirrors it.
// Skeletons draw among the sprites (the world's, or over the UI for the "UI" sorting layer) by
// sorting layer, order and creation, as one more sprite would.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hw {

class Camera;
class DrawContext;
class Material;
class Mesh;
class Skin;
class SkeletonAnimation;
class SkeletonDrawing;

struct SkeletonDrawItem {
  int slot = 0;
  std::string slotName;
  std::string attachment;
  std::string sprite;
  std::array<Vec3, 4> corners{};  // world: bottom left, top left, top right, bottom right of the art
  Rect uv{0, 0, 1, 1};            // part of the sprite shown, fractions from the bottom left
  Color color{};
  // A mesh attachment: world vertices, their texture coordinates (fractions of the sprite from
  // the bottom left) and triangles; corners then bound the region as if it were one.
  std::vector<Vec3> meshVertices;
  std::vector<Vec2> meshUvs;
  std::vector<int> triangles;
  bool isMesh() const { return !triangles.empty(); }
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

  // Adds one item's triangles to a mesh in its own coordinates.
  static void AppendItem(const SkeletonDrawItem& item, Mesh& out);
  // The draw list as one mesh in world coordinates, every vertex tinted (the current pose).
  void BakeMesh(Mesh& out) const;
  // Draws the list through a camera (the skeleton pass, and tests).
  void Draw(DrawContext& ctx, const Camera& camera) const;

  // Packs every attachment the skeleton can show now (its default skin, then its current
  // skin over it) into one atlas page of at most maxSize pixels a side, and shows the new
  // skin named newName: the renderer then draws every attachment from that page with
  // runtimeMaterial(). A later repack rebuilds the page. When the regions do not fit, it
  // warns, keeps the skin and atlas it had and returns false.
  bool RepackSkin(std::string newName = "Repacked skin", int maxSize = 1024, int padding = 2);
  // The results of the last repack; empty before the first.
  const std::string& runtimeAtlas() const { return runtimeAtlas_; }
  const std::shared_ptr<Material>& runtimeMaterial() const { return runtimeMaterial_; }
  // Properties the repack's material starts from (the skeleton's own material); may be null.
  std::shared_ptr<Material> sourceMaterial;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class SkeletonDrawing;
  std::uint64_t creationIndex_ = 0;
  std::string runtimeAtlas_;
  std::shared_ptr<Material> runtimeMaterial_;
};

}  // namespace hw
