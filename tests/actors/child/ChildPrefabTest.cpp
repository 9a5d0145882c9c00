/*
 * Builds the child from the "Child" template in a test engine and checks two things: the
 * references and defaults the template must deliver, and the path from a worn item to the sprite
 * in the skeleton's draw list. Both tests register the anim, physics, render and child component
 * types before they instantiate the template. The second test then gives EquipMix a fake equip
 * status and a one-item table, and reads the hat slot after mounting, repacking and unmounting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/child/Child.h"
#include "actors/child/ChildComponents.h"
#include "actors/child/ChildGameControl.h"
#include "actors/child/ChildStateControl.h"
#include "actors/child/ChildStatus.h"
#include "actors/child/EquipMix.h"
#include "actors/child/EquipVisualsComponent.h"
#include "actors/child/IChildEquipStatus.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/contracts/IItemConfig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeEquipStatus.h"

namespace hw::test {
namespace {

TEST_F(EngineFixture, ChildTemplateBuildsTheChildWithItsControllerOff) {
  RegisterAnimComponents();
  RegisterPhysicsComponents();
  RegisterRenderTypes();
  RegisterChildComponents();
  GameObject* child = engine.Instantiate("Child");
  ASSERT_NE(child, nullptr);
  auto* control = child->GetComponent<ChildGameControl>();
  ASSERT_NE(control, nullptr);
  // The level switches it on.
  EXPECT_FALSE(control->enabled());
  // The reference must resolve to the state control on this same instance, so the comparison is by
  // pointer.
  EXPECT_EQ(control->stateControl.Get(), child->GetComponent<ChildStateControl>());
  auto* body = child->GetComponent<BoxCollider2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isTrigger);
  ASSERT_NE(child->GetComponent<Animator>(), nullptr);
  EXPECT_NE(child->GetComponent<Animator>()->runtimeAnimatorController(), nullptr);
  EXPECT_EQ(child->GetComponent<Child>()->childGameControl.Get(), control);
}

class OneHatItems : public IItemConfig {
 public:
  std::vector<BaseItemConfig> rows;
  OneHatItems() {
    BaseItemConfig c;
    c.templateID = "WizardHat";
    c.itemType = ItemType::Equip;
    c.equipInfo.equipType = EquipType::Hat;
    c.equipInfo.hooks = {{ImageMountPoint::Hat, "equip/WizardHat_worn", BoneMountPoint::None, ""}};
    rows.push_back(c);
  }
  const BaseItemConfig* GetItemConfig(const std::string& id) const override {
    // Another id gives null. The pointer leads into rows, which this class leaves unchanged after
    // the constructor, so it holds as long as the object lives.
    return id == "WizardHat" ? &rows[0] : nullptr;
  }
  const std::vector<BaseItemConfig>& GetAllItemConfig() const override { return rows; }
};

// What the child's skeleton draws at a slot now: the attachment's name, or empty.
std::string DrawnAt(const SkeletonRenderer& r, const std::string& slot) {
  // The list is built anew on each call, so the result follows the latest mount. The first item in
  // the slot wins, and its attachment and sprite are joined with a colon.
  for (const auto& item : r.BuildDrawList())
    if (item.slotName == slot) return item.attachment + ":" + item.sprite;
  return "";
}

TEST_F(EngineFixture, TheChildIsDrawnByHisSkeletonAndShowsWhatHeWears) {
  RegisterAnimComponents();
  RegisterPhysicsComponents();
  RegisterRenderTypes();
  RegisterChildComponents();
  GameObject* child = engine.Instantiate("Child");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetComponent<SpriteRenderer>(), nullptr);
  auto* drawn = child->GetComponent<SkeletonRenderer>();
  ASSERT_NE(drawn, nullptr);
  auto* mix = child->GetComponent<EquipMix>();
  ASSERT_NE(mix, nullptr);
  auto* status = engine.CreateGameObject("Status")->AddComponent<ChildStatus>();
  status->SetEquipStatus(std::make_shared<FakeEquipStatus>());
  mix->SetCollaborators(status->GetHandle<ChildStatus>(), std::make_shared<OneHatItems>());

  // Nothing worn: the mount slot shows its empty template.
  EXPECT_EQ(DrawnAt(*drawn, "hat"), "hatTpl:child_equip_tpl");
  mix->Mount("WizardHat");
  EXPECT_EQ(DrawnAt(*drawn, "hat"), "hatTpl:equip/WizardHat_worn");
  // Repacked into one page, the hat is still drawn, now from the page.
  child->GetComponent<EquipVisualsComponent>()->OptimizeSkin();
  const std::string packed = DrawnAt(*drawn, "hat");
  // The page's name is left open: the attachment must still be hatTpl, matched at position 0, and
  // the sprite must no longer be the loose one.
  EXPECT_EQ(packed.rfind("hatTpl:", 0), 0u) << packed;
  EXPECT_NE(packed, "hatTpl:equip/WizardHat_worn");
  mix->Unmount(EquipType::Hat);
  // Unmounting leaves the slot undrawn; the empty template seen before the first mount does not
  // come back.
  EXPECT_EQ(DrawnAt(*drawn, "hat"), "");
}

}  // namespace
}  // namespace hw::test
