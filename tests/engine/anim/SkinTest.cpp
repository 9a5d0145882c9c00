/*
 * Checks how skins are combined and repacked, working on Skin and Skeleton directly without a
 * renderer. The fixture loads the DemoCritter data as const, so each test builds its own Skin and
 * fills it with CopySkin before adding attachments. One test then dresses a Skeleton in the
 * result; the other packs it and examines the page's placements.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Skin.h"
#include "tests/support/EngineFixture.h"

namespace hw {
namespace {

class SkinTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    data = AnimSystem::For(engine).LoadSkeleton("DemoCritter");
    ASSERT_NE(data, nullptr);
  }
  std::shared_ptr<const SkeletonData> data;
};

TEST_F(SkinTest, CopiedSkinsLayerAndAttachmentsAreSetPerSlotAndKey) {
  auto mixed = std::make_shared<Skin>("Mixed");
  mixed->CopySkin(*data->defaultSkin());
  // The order matters: both skins have a head under the same key, and the one copied last wins.
  mixed->CopySkin(*data->FindSkin("Night"));
  const int head = data->FindSlot("head");
  EXPECT_EQ(mixed->GetAttachment(head, "head")->sprite, "critter_head_night");
  EXPECT_NE(mixed->GetAttachment(head, "head"), data->FindSkin("Night")->GetAttachment(head, "head"));  // a copy

  auto custom = std::make_shared<RegionAttachment>(*mixed->GetAttachment(head, "head"));
  custom->sprite = "hat";
  mixed->SetAttachment(head, "hat", custom);
  Skeleton skeleton(data);
  skeleton.SetSkin(mixed);
  // The slot shows the new skin's head straight after SetSkin, with no further call.
  EXPECT_EQ(skeleton.slots()[head].attachment->sprite, "critter_head_night");
  EXPECT_TRUE(skeleton.SetAttachment("head", "hat"));
  EXPECT_EQ(skeleton.slots()[head].attachment->sprite, "hat");
  // An unknown key is reported by the return value, as is an unknown skin name below.
  EXPECT_FALSE(skeleton.SetAttachment("head", "nothing"));
  EXPECT_TRUE(skeleton.SetSkin("Morning"));
  EXPECT_FALSE(skeleton.SetSkin("Evening"));
}

TEST_F(SkinTest, RepackPutsEveryRegionInOneAtlasWithoutOverlap) {
  auto skin = std::make_shared<Skin>("Src");
  skin->CopySkin(*data->defaultSkin());
  // The same source region under two keys shares one place in the atlas.
  skin->SetAttachment(data->FindSlot("e3"), "fin2",
                      std::make_shared<RegionAttachment>(*skin->GetAttachment(data->FindSlot("e3"), "fin")));
  auto packed = skin->GetRepackedSkin("Packed");
  ASSERT_NE(packed, nullptr);
  ASSERT_TRUE(packed->atlasPage().has_value());
  const AtlasPage& page = *packed->atlasPage();
  EXPECT_EQ(page.width, 128);
  EXPECT_EQ(page.height, 128);
  // The fin and fin2 attachments count once here, while the attachment count below still includes
  // both.
  EXPECT_EQ(page.placements.size(), 3u);
  EXPECT_EQ(packed->attachmentCount(), skin->attachmentCount());
  for (auto& [key, a] : packed->attachments()) {
    // Each packed attachment now names the page as its sprite, so its region must lie within the
    // page's bounds.
    EXPECT_EQ(a->sprite, "Packed");
    EXPECT_LE(a->regionX + a->regionWidth, page.width);
    EXPECT_LE(a->regionY + a->regionHeight, page.height);
  }
  for (std::size_t i = 0; i < page.placements.size(); ++i)
    for (std::size_t j = i + 1; j < page.placements.size(); ++j) {
      const auto& p = page.placements[i];
      const auto& q = page.placements[j];
      // Two rectangles are apart if one ends at or before the other's start on either axis.
      // Touching edges pass: x 0 with width 50 beside x 50.
      bool apart = p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y || q.y + q.height <= p.y;
      EXPECT_TRUE(apart) << p.sourceSprite << " overlaps " << q.sourceSprite;
    }
  // The source skin is left alone.
  EXPECT_EQ(skin->GetAttachment(data->FindSlot("body"), "body")->sprite, "critter_body");
  // The regions that took a 128 by 128 page above do not fit here, and the result is null, not a
  // partly filled skin.
  EXPECT_EQ(skin->GetRepackedSkin("TooSmall", 2, 64), nullptr);
}

}  // namespace
}  // namespace hw
