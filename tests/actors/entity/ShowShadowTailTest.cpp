#include <gtest/gtest.h>

#include "actors/entity/ShowShadowTail.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/FrameDraws.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

class ShowShadowTailTest : public EngineFixture {};

// A sprite source: copies behind it, showing the sprite of the moment, fading out
// in 1 / fadeSpeed seconds; switching the trail off drops every copy at once.
TEST_F(ShowShadowTailTest, CopiesFadeOutAndGoWhenTheTrailIsOff) {
  GameObject* g = engine.CreateGameObject("Child");
  g->transform().SetPosition({2, 1, 0});
  auto* sprite = g->AddComponent<SpriteRenderer>();
  sprite->sprite = "child";
  auto* tail = g->AddComponent<ShowShadowTail>();
  Seconds(0.2);  // a set every createSpeed frames
  ASSERT_FALSE(tail->meshInfoList.empty());
  const ShowShadowTail::MeshInfo& first = tail->meshInfoList.front();
  EXPECT_EQ(first.sprite, "child");
  EXPECT_EQ(first.material.shader(), ShowShadowTail::kMeshShader);
  EXPECT_FLOAT_EQ(first._matrix_PR.tx, 2);
  EXPECT_EQ(first.sortingOrder, sprite->sortingOrder - 1) << "drawn behind its source";
  sprite->sprite = "child_hit";
  Seconds(0.2);
  EXPECT_EQ(tail->meshInfoList.back().sprite, "child_hit") << "a copy shows the sprite of its moment";
  EXPECT_LT(tail->meshInfoList.front().time, 1);
  EXPECT_FALSE(FrameDraws::Of(engine).pending().empty());
  // No copy lives longer than 1 / fadeSpeed (plus the frame it is removed in).
  Seconds(1.0 / tail->fadeSpeed + 0.05);
  for (const auto& m : tail->meshInfoList) EXPECT_GT(m.time, -0.1f);
  tail->SetEnabled(false);
  EXPECT_TRUE(tail->meshInfoList.empty());
}

}  // namespace
}  // namespace hw::test
