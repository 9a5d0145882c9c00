#pragma once
// A custom triangle mesh (UI effects, fills, outlines) drawn with SDL_RenderGeometry.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace hw {

class Mesh {
 public:
  struct Vertex {
    Vec3 position;
    Color color;
    Vec2 uv;
  };

  void Clear();
  // Index of the new vertex.
  int AddVertex(Vec3 position, Color color, Vec2 uv);
  // False, leaving the mesh unchanged, when an index names no vertex.
  bool AddTriangle(int a, int b, int c);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

// Texture coordinates outside [0, 1] repeat the texture, which SDL's geometry would clamp:
// out gets the same triangles, each cut at the whole-number lines of its coordinates and
// every piece shifted into [0, 1]. False, leaving out empty, when in needs no cut.
bool WrapTextureCoordinates(const Mesh& in, Mesh& out);

}  // namespace hw
