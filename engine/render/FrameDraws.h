#pragma once
// Draws that last one frame and belong to no scene object (afterimages, flashes): a mesh or a
// sprite's quad, placed by a world matrix, tinted by a material's "_Color" and "_Alpha", on a
// sorting layer and order. Queued draws show in every drawing of the current frame and are
// dropped when the next frame starts. They draw after the pass's sprites and skeletons.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace hw {

class DrawContext;
class Engine;

// x' = a x + b y + tx, y' = c x + d y + ty (z is kept).
struct WorldMatrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static WorldMatrix TRS(Vec3 position, float rotationDegrees, Vec3 scale);
  Vec3 Apply(Vec3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, p.z}; }
};

struct FrameDraw {
  Mesh mesh;           // local coordinates; empty for a sprite quad
  std::string sprite;  // the quad's art, or the mesh's texture (else the material's "_MainTex")
  WorldMatrix world;
  Material material;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
};

class FrameDraws {
 public:
  explicit FrameDraws(Engine& engine);
  static FrameDraws& Of(Engine& engine);

  void DrawMesh(const Mesh& mesh, const WorldMatrix& world, const Material& material,
                std::string sortingLayerName = "Default", int sortingOrder = 0, std::string texture = {});
  void DrawSprite(std::string sprite, const WorldMatrix& world, const Material& material,
                  std::string sortingLayerName = "Default", int sortingOrder = 0);
  const std::vector<FrameDraw>& pending() const { return draws_; }

 private:
  void Connect();
  void DrawAll(DrawContext& ctx, bool uiLayer);

  Engine& engine_;
  std::vector<FrameDraw> draws_;
  void* connected_ = nullptr;
  ScopedConnection clear_;
  ScopedConnection world_;
  ScopedConnection ui_;
};

}  // namespace hw
