#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

namespace hw {

void Mesh::Clear() {
  vertices_.clear();
  indices_.clear();
}

int Mesh::AddVertex(Vec3 position, Color color, Vec2 uv) {
  vertices_.push_back({position, color, uv});
  return static_cast<int>(vertices_.size()) - 1;
}

bool Mesh::AddTriangle(int a, int b, int c) {
  const int n = vertexCount();
  for (int i : {a, b, c}) {
    if (i < 0 || i >= n) {
      log::Warn("[Mesh].[AddTriangle]: index ", i, " out of ", n, " vertices");
      return false;
    }
  }
  indices_.insert(indices_.end(), {a, b, c});
  return true;
}

}  // namespace hw
