/*
 * Checks what SkeletonRenderer builds from a posed skeleton: which attachments it draws, in what
 * order, where and in what tint. The fixture loads the Mascot skeleton; the tests change its
 * transform, colours, skin or animation, step time where an animation has to advance, and then
 * build a fresh draw list through Order or Item. Two tests look at the state behind the pose
 * instead: the mix between two animations, and an Animator that drives them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class SkeletonRendererTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    obj = engine.CreateGameObject("Mascot");
    skel = obj->AddComponent<SkeletonAnimation>();
    skel->Initialize(AnimSystem::For(engine).LoadSkeleton("Mascot"));
    ASSERT_TRUE(skel->valid());
    renderer = obj->AddComponent<SkeletonRenderer>();
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> out;
    // The strings keep the draw list's order, so comparing them checks both the sequence and the
    // attachment in each slot.
    for (auto& item : renderer->BuildDrawList()) out.push_back(item.slotName + ":" + item.attachment);
    return out;
  }
  // The result points into the items member, so the next call to Item invalidates it. It is null
  // when no drawn slot has that name.
  const SkeletonDrawItem* Item(const std::string& slot) {
    items = renderer->BuildDrawList();
    for (auto& i : items)
      if (i.slotName == slot) return &i;
    return nullptr;
  }
  Vec3 Centre(const SkeletonDrawItem& i) const {
    Vec3 c{};
    for (auto& p : i.corners) c = c + p * 0.25f;
    return c;
  }

  GameObject* obj = nullptr;
  SkeletonAnimation* skel = nullptr;
  SkeletonRenderer* renderer = nullptr;
  std::vector<SkeletonDrawItem> items;
};

TEST_F(SkeletonRendererTest, SlotsDrawAtTheirBonesInSetupOrder) {
  obj->transform().SetLocalPosition({2, 1, 0});
  EXPECT_EQ(Order(), (std::vector<std::string>{"body:body", "head:head", "fin:fin"}));
  const SkeletonDrawItem* head = Item("head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->sprite, "critter_head");
  Vec3 c = Centre(*head);
  EXPECT_NEAR(c.x, 2, 1e-4f);
  // The object's own y of 1 plus 0.35 and 0.4 puts the head's middle at 1.75.
  EXPECT_NEAR(c.y, 1 + 0.35f + 0.4f, 1e-4f);
  // Corners 0 and 2 are diagonal, so their x distance is the full width of 0.5.
  EXPECT_NEAR(head->corners[2].x - head->corners[0].x, 0.5f, 1e-4f);
}

TEST_F(SkeletonRendererTest, ANegativeScaleMirrorsAndTintsMultiply) {
  obj->transform().SetLocalScale({-1, 1, 1});
  renderer->color = {1, 1, 1, 0.5f};
  // The two tints touch different channels: r is 1 * 0.5 and a is 0.5 * 1. Dropping either colour
  // would fail one of the checks below.
  skel->skeleton().color = {0.5f, 1, 1, 1};
  const SkeletonDrawItem* fin = Item("fin");
  ASSERT_NE(fin, nullptr);
  EXPECT_NEAR(Centre(*fin).x, -0.38f, 1e-4f);  // the hand is on the right, mirrored to the left
  EXPECT_FLOAT_EQ(fin->color.r, 0.5f);
  EXPECT_FLOAT_EQ(fin->color.a, 0.5f);
}

TEST_F(SkeletonRendererTest, TimelinesSwapAttachmentsReorderAndRecolour) {
  skel->animationState().SetAnimation(0, "Wave", true);
  Seconds(0.5);
  // Half a second in, the fin has changed its attachment and moved from last in the list to first.
  EXPECT_EQ(Order(), (std::vector<std::string>{"fin:finUp", "body:body", "head:head"}));
  const SkeletonDrawItem* head = Item("head");
  ASSERT_NE(head, nullptr);
  EXPECT_NEAR(head->color.g, 0.8f, 0.02f);
  // This brings the animation to 0.9 s, where the order and the fin's attachment are back at their
  // setup values.
  Seconds(0.4);
  EXPECT_EQ(Order(), (std::vector<std::string>{"body:body", "head:head", "fin:fin"}));
}

TEST_F(SkeletonRendererTest, ASkinSwapAndAClonedAttachmentShowOtherArt) {
  ASSERT_TRUE(skel->skeleton().SetSkin("Night"));
  skel->skeleton().SetSlotsToSetupPose();
  EXPECT_EQ(Item("head")->sprite, "critter_head_night");
  // An attachment copied from a template slot's and pointed at other art (an equipment image).
  auto hat = std::make_shared<RegionAttachment>(*skel->skeleton().GetAttachment(1, "head"));
  // The hat is a separate copy, so changing its name and sprite leaves the head attachment it came
  // from as it was.
  hat->name = "hat";
  hat->sprite = "critter_head_morning";
  // The key has to be in the skin first, because SetAttachment below finds the attachment by slot
  // and key.
  skel->skeleton().skin()->SetAttachment(1, "hat", hat);
  ASSERT_TRUE(skel->skeleton().SetAttachment("head", "hat"));
  EXPECT_EQ(Item("head")->sprite, "critter_head_morning");
}

TEST_F(SkeletonRendererTest, AMixMovesBonesFromTheOldPoseOverItsTime) {
  auto& state = skel->animationState();
  // Mix times belong to a direction: setting Hop to Wave leaves Wave to Hop at the default.
  state.SetMix("Hop", "Wave", 0.5f);
  EXPECT_FLOAT_EQ(state.GetMix("Hop", "Wave"), 0.5f);
  EXPECT_FLOAT_EQ(state.GetMix("Wave", "Hop"), state.defaultMix);
  state.SetAnimation(0, "Hop", true);
  Seconds(0.5);  // body at the top of its hop
  const float top = skel->skeleton().FindBone("body")->y;
  EXPECT_NEAR(top, 0.55f, 1e-3f);
  TrackEntry* wave = state.SetAnimation(0, "Wave", true).get();
  ASSERT_NE(wave->mixingFrom, nullptr);
  std::vector<float> alphas;
  for (int i = 0; i < 4; ++i) {
    // The samples fall at 8, 16, 24 and 32 frames, which is about 0.27, 0.53 and 0.8 of the mix,
    // and past its end for the last.
    Frames(8);
    alphas.push_back(wave->MixAlpha());
  }
  for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_GT(alphas[i], alphas[i - 1]);
  EXPECT_NEAR(alphas[0], 8.0f / 60 / 0.5f, 1e-3f);
  // Wave keys the hand, not the body: the body keeps Hop's pose under the mix.
  EXPECT_GT(skel->skeleton().FindBone("hand")->rotation, 0);
  // 52 frames, about 0.87 s, have now passed since Wave was set, well over the 0.5 s mix, so the
  // old entry must be gone.
  Frames(20);
  EXPECT_EQ(wave->mixingFrom, nullptr);
  EXPECT_FLOAT_EQ(wave->MixAlpha(), 1);
}

TEST_F(SkeletonRendererTest, AnAnimatorStatePlaysItsSkeletalAnimation) {
  auto* animator = obj->AddComponent<Animator>();
  animator->SetControllerJson(nlohmann::json::parse(R"({
    "parameters": [{"name": "Wave", "type": "trigger"}],
    "clips": {"Hop": {"length": 1, "loop": true}, "Wave": {"length": 1, "loop": false}},
    "layers": [{"default": "Hop", "states": [{"name": "Hop", "clip": "Hop"}, {"name": "Wave", "clip": "Wave"}],
      "transitions": [{"from": "Hop", "to": "Wave", "conditions": [{"mode": "If", "parameter": "Wave"}], "duration": 0.25}]}]})"));
  // The default state starts its animation without any trigger; the frames let the animator's
  // choice reach the track.
  Frames(2);
  TrackEntry* cur = skel->animationState().GetCurrent(0);
  ASSERT_NE(cur, nullptr);
  EXPECT_EQ(cur->name(), "Hop");
  EXPECT_TRUE(cur->loop);
  animator->SetTrigger("Wave");
  Frames(2);
  // Fetched again because the transition puts a new entry on the track.
  cur = skel->animationState().GetCurrent(0);
  ASSERT_NE(cur, nullptr);
  EXPECT_EQ(cur->name(), "Wave");
  EXPECT_FALSE(cur->loop);  // as its clip
  // The transition's duration becomes the mix time of the new entry.
  EXPECT_FLOAT_EQ(cur->mixDuration, 0.25f);
}

TEST_F(SkeletonRendererTest, TheBakedMeshHoldsTheCurrentPose) {
  Mesh mesh;
  renderer->BakeMesh(mesh);
  // Three slots, each a quad of 4 vertices and 2 triangles, make 12 and 6.
  EXPECT_EQ(mesh.vertexCount(), 12);
  EXPECT_EQ(mesh.triangleCount(), 6);
  const SkeletonDrawItem* body = Item("body");
  ASSERT_NE(body, nullptr);
  // The body draws first, so its first corner is the mesh's first vertex.
  EXPECT_FLOAT_EQ(mesh.vertices()[0].position.x, body->corners[0].x);
}

}  // namespace
}  // namespace hw
