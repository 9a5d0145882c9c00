#pragma once
// An afterimage trail: every few frames a copy of each source (the skeletons' current pose,
// the sprites shown now) is taken and drawn for a while, fading. The copies are frame draws,
// not scene objects; each owns its mesh and material and frees them when it fades out.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/FrameDraws.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace hw {

class SkeletonRenderer;
class SpriteRenderer;

class ShowShadowTail : public Component {
 public:
  static constexpr const char* kSkinnedShader = "Unlit/GrabGlass";
  static constexpr const char* kMeshShader = "TkCuston/Unlit/GrabGlass";

  struct MeshInfo {
    Mesh mesh;           // a baked pose; empty for a sprite copy
    std::string sprite;  // the sprite a sprite copy shows
    WorldMatrix _matrix_PR;
    Material material;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool hasDestory = false;
    float time = 1;
  };

  float fadeSpeed = 3;
  float createSpeed = 5;
  // The copies' texture; each copy takes its source's own picture when empty.
  std::string texture;
  Color color{1, 1, 1, 1};
  double previousTime = 0;
  std::vector<Handle<SkeletonRenderer>> skinnedMeshRender;
  std::vector<Handle<SpriteRenderer>> meshFilter;
  Handle<SpriteRenderer> meshRenderer;
  std::vector<MeshInfo> meshInfoList;

  static void Register();

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void TakeCopies();
};

}  // namespace hw
