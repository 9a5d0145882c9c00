#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

// A strip of two triangles on the arm bone, and the same strip with its right edge weighted
// half to the arm and half to the hand, plus a malformed mesh that falls back to a region.
constexpr const char* kSkeleton = R"({
  "pixelsPerUnit": 100,
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1},
            {"name": "hand", "parent": "arm", "x": 1}],
  "slots": [{"name": "plain", "bone": "arm", "attachment": "strip"},
            {"name": "bent", "bone": "arm", "attachment": "strip"},
            {"name": "broken", "bone": "arm", "attachment": "bad"}],
  "skins": {"default": {
    "plain": {"strip": {"type": "mesh", "sprite": "skin", "width": 1, "height": 0.5,
      "vertices": [0, 0, 0, 0.5, 1, 0.5, 1, 0], "uvs": [0, 1, 0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2, 0, 2, 3]}},
    "bent": {"strip": {"type": "mesh", "sprite": "skin", "width": 1, "height": 0.5,
      "uvs": [0, 1, 0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2, 0, 2, 3],
      "weights": [[{"bone": "arm", "x": 0, "y": 0}], [{"bone": "arm", "x": 0, "y": 0.5}],
                  [{"bone": "arm", "x": 1, "y": 0.5, "weight": 0.5}, {"bone": "hand", "x": 0, "y": 0.5, "weight": 0.5}],
                  [{"bone": "arm", "x": 1, "y": 0, "weight": 0.5}, {"bone": "hand", "x": 0, "y": 0, "weight": 0.5}]]}},
    "broken": {"bad": {"type": "mesh", "sprite": "skin", "uvs": [0, 0, 1, 1], "triangles": [0, 1, 5]}}
  }},
  "animations": {"Bend": {"duration": 1, "bones": {"hand": {"rotate": [{"time": 0, "angle": 90}]}}}}
})";

class SkeletonMeshTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    auto* g = engine.CreateGameObject("Arm");
    skel = g->AddComponent<SkeletonAnimation>();
    skel->InitializeJson(nlohmann::json::parse(kSkeleton), "Arm");
    ASSERT_TRUE(skel->valid());
    renderer = g->AddComponent<SkeletonRenderer>();
    g->transform().SetPosition({10, 0, 0});
  }
  SkeletonAnimation* skel = nullptr;
  SkeletonRenderer* renderer = nullptr;
};

TEST_F(SkeletonMeshTest, MeshVerticesFollowTheirBonesAndWeights) {
  auto items = renderer->BuildDrawList();
  ASSERT_EQ(items.size(), 3u);
  const SkeletonDrawItem& plain = items[0];
  ASSERT_TRUE(plain.isMesh());
  ASSERT_EQ(plain.meshVertices.size(), 4u);
  EXPECT_EQ(plain.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
  // On the arm bone (x 1) of an object at x 10.
  EXPECT_NEAR(plain.meshVertices[2].x, 12, 1e-5f);
  EXPECT_NEAR(plain.meshVertices[2].y, 0.5f, 1e-5f);
  // uvs from the region's top left become the sprite's from its bottom left.
  EXPECT_NEAR(plain.meshUvs[0].x, 0, 1e-5f);
  EXPECT_NEAR(plain.meshUvs[0].y, 0, 1e-5f);
  EXPECT_NEAR(plain.meshUvs[2].y, 1, 1e-5f);
  EXPECT_FALSE(items[2].isMesh());  // malformed: drawn as a region

  // The hand turns a quarter: only the weighted vertices move, half way.
  skel->animationState().SetAnimation(0, "Bend", false);
  Frames(1);
  items = renderer->BuildDrawList();
  EXPECT_NEAR(items[0].meshVertices[2].x, 12, 1e-4f);
  const SkeletonDrawItem& bent = items[1];
  EXPECT_NEAR(bent.meshVertices[0].x, 11, 1e-4f);
  // hand at (12, 0) turned 90: its (0, 0.5) lands at (11.5, 0); half of that and half of (12, 0.5).
  EXPECT_NEAR(bent.meshVertices[2].x, (12 + 11.5f) / 2, 1e-4f);
  EXPECT_NEAR(bent.meshVertices[2].y, (0.5f + 0) / 2, 1e-4f);

  Mesh baked;
  renderer->BakeMesh(baked);
  EXPECT_EQ(baked.vertexCount(), 4 + 4 + 4);
  EXPECT_EQ(baked.triangleCount(), 2 + 2 + 2);
  EXPECT_EQ(baked.indices()[6], 4);  // the second mesh's triangles index its own vertices
}

}  // namespace
}  // namespace hw
