#pragma once
// Two images that build their own quad: a texture repeated over the rectangle with a
// scrollable offset (an overlay's wall stripe), and a horizontal fill whose leading edge is
// slanted (a battle gauge). Without a sprite both draw like a plain image.
#include <array>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace hw {

class RepeatImageCustom : public Image {
 public:
  float uvXOffset = 0;
  float uvYOffset = 0;

  // What the widget draws now (screen pixels), for tests and tools.
  bool BuildMesh(Mesh& mesh) const { return PopulateMesh(mesh); }

 protected:
  bool PopulateMesh(Mesh& mesh) const override;
  std::string meshTexture() const override { return sprite; }

 private:
  mutable bool warnedPpu_ = false;
};

class CustonImage : public Image {
 public:
  // Fractions of the width by which the fill's top and bottom ends lead or lag.
  float topInterval = 0;
  float buttonInterval = 0;

  bool BuildMesh(Mesh& mesh) const { return PopulateMesh(mesh); }

 protected:
  bool PopulateMesh(Mesh& mesh) const override;
  std::string meshTexture() const override { return sprite; }

 private:
  // Shared by every instance: a rebuild allocates nothing.
  static std::array<Vec3, 4> positions_;
  static std::array<Vec3, 4> uvs_;
};

// One quad: (min.x, min.y), (min.x, max.y), (max.x, max.y), (max.x, min.y), triangles
// (0, 1, 2) and (2, 3, 0) counted from the mesh's vertex count before it.
void AddQuad(Mesh& mesh, Vec2 posMin, Vec2 posMax, Color color, Vec2 uvMin, Vec2 uvMax);
void AddQuad(Mesh& mesh, const std::array<Vec3, 4>& positions, Color color, const std::array<Vec3, 4>& uvs);

}  // namespace hw
