/*
 * Checks how worn items become pictures and skeletons on a child. The fixture builds a tiny
 * skeleton, a table of items and a fake holder of worn equipment. Tests act either by raising the
 * holder's events, which reach EquipMix through ChildStatus, or by calling Mount and Unmount
 * directly. Results are read from the "Equips" skin of the visuals component, from the objects
 * tagged "Hook" and from equipHookMap. The first frame must run before most steps, because it
 * mounts the defaults and the worn items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/child/ChildStatus.h"
#include "actors/child/EquipMix.h"
#include "actors/child/EquipVisualsComponent.h"
#include "actors/child/IChildEquipStatus.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/contracts/IItemConfig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeEquipStatus.h"

namespace hw::test {
namespace {

// An item table in memory. Lookups return pointers into rows, so an Add after a lookup may
// reallocate the vector and leave the earlier pointer dangling.
class FakeItems : public IItemConfig {
 public:
  std::vector<BaseItemConfig> rows;
  const BaseItemConfig* GetItemConfig(const std::string& id) const override {
    // A linear search in which the first match wins, so a second row with the same id would never
    // be found.
    for (const auto& r : rows)
      if (r.templateID == id) return &r;
    return nullptr;
  }
  const std::vector<BaseItemConfig>& GetAllItemConfig() const override { return rows; }
  void Add(std::string id, EquipType type, std::vector<EquipHookInfo> hooks) {
    BaseItemConfig c;
    c.templateID = std::move(id);
    c.itemType = ItemType::Equip;
    c.equipInfo.equipType = type;
    c.equipInfo.hooks = std::move(hooks);
    rows.push_back(std::move(c));
  }
};

// A small child: a hat slot and a hand slot, a template skin with their template attachments.
const char* kSkeleton = R"({
  "pixelsPerUnit": 100,
  "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 1}, {"name": "hand", "parent": "root", "x": 0.4}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}, {"name": "hat", "bone": "head"},
            {"name": "handL", "bone": "hand"}],
  "skins": {
    "default": {"body": {"body": {"sprite": "child_body", "width": 0.8, "height": 1.2}}},
    "template": {"hat": {"hatTpl": {"sprite": "tpl", "width": 0.6, "height": 0.4}},
                 "handL": {"weaponTpl": {"sprite": "tpl", "width": 0.3, "height": 0.8}}}
  },
  "animations": {"Idle": {"duration": 1}}
})";

// The same holder object is shared by the test and ChildStatus, so raising one of its events here
// is seen by the mix as a real change of equipment.
class EquipMixTest : public EngineFixture {
 protected:
  std::shared_ptr<FakeItems> items = std::make_shared<FakeItems>();
  std::shared_ptr<FakeEquipStatus> holder = std::make_shared<FakeEquipStatus>();
  GameObject* child = nullptr;
  SkeletonAnimation* skeleton = nullptr;
  EquipVisualsComponent* vc = nullptr;
  EquipMix* mix = nullptr;

  void SetUp() override {
    // A hook reads as image mount point, image name, bone mount point, skeleton prefab name. The
    // hats fill only the image half.
    items->Add("RedHat", EquipType::Hat, {{ImageMountPoint::Hat, "hat_red", BoneMountPoint::None, ""}});
    items->Add("BlueHat", EquipType::Hat, {{ImageMountPoint::Hat, "hat_blue", BoneMountPoint::None, ""}});
    items->Add("DefaultHat", EquipType::Hat, {{ImageMountPoint::Hat, "hat_plain", BoneMountPoint::None, ""}});
    // A weapon with an image and a skeleton: the image wins.
    items->Add("Bat", EquipType::Handheld, {{ImageMountPoint::HandheldLeft, "bat", BoneMountPoint::None, "Spark"}});
    // With no image to show, this one mounts the WingRig prefab instead.
    items->Add("Wings", EquipType::Accessory, {{ImageMountPoint::None, "", BoneMountPoint::None, "WingRig"}});
    // Both rigs tag themselves "Hook", so tests can count mounted skeletons by tag without knowing
    // their names.
    engine.RegisterPrefab("WingRig", [](GameObject& g) { g.SetTag("Hook"); });
    engine.RegisterPrefab("Spark", [](GameObject& g) { g.SetTag("Hook"); });

    auto* status = engine.CreateGameObject("Status")->AddComponent<ChildStatus>();
    status->SetEquipStatus(holder);
    child = engine.CreateGameObject("Child");
    // The bone entry further down names "Back" as its parent object, so this object must exist
    // before a skeleton hook is mounted.
    engine.CreateGameObject("Back", &child->transform());
    skeleton = child->AddComponent<SkeletonAnimation>();
    skeleton->InitializeJson(nlohmann::json::parse(kSkeleton), "child");
    vc = child->AddComponent<EquipVisualsComponent>();
    vc->templateSkinName = "template";
    // A fatal failure here makes gtest skip the test body, so no test goes on to use a null
    // equipsSkin.
    ASSERT_TRUE(vc->EnsureSkin());
    mix = child->AddComponent<EquipMix>();
    // Each entry ties an image mount point to a slot and to the template attachment that is cloned
    // for it. Only the hat and the left hand are listed; a hook for another image point has
    // nowhere to go.
    mix->images = {{ImageMountPoint::Hat, "hat", "template", "hatTpl"},
                   {ImageMountPoint::HandheldLeft, "handL", "template", "weaponTpl"}};
    mix->bones = {{BoneMountPoint::None, "root", "Back"}};
    // The hat is the only type with a default. The other types end up empty when their item is
    // taken off.
    mix->coverDefaultSkin = {"DefaultHat"};
    mix->SetCollaborators(status->GetHandle<ChildStatus>(), items);
    // The component was added before it had collaborators, so it is switched off and on once they
    // are in place.
    mix->SetEnabled(false);
    mix->SetEnabled(true);  // subscribes to the holder
  }

  int Slot(const char* name) const { return skeleton->skeletonData()->FindSlot(name); }
  // The picture the "Equips" skin shows at a slot under the template attachment's name.
  std::string Shown(const char* slot, const char* attachment) const {
    // An empty result means that the skin has no attachment at the slot, which is how the tests
    // recognise a picture that was taken off.
    auto a = vc->equipsSkin->GetAttachment(Slot(slot), attachment);
    return a ? a->sprite : "";
  }
};

TEST_F(EquipMixTest, TheFirstStartMountsTheDefaultsAndTheWornItemsThenRepacks) {
  // Worn items are set before the first frame, because that frame reads them. RedHat then replaces
  // DefaultHat in the single Hat entry, and Wings accounts for the one "Hook" object.
  holder->worn = {"RedHat", "Wings"};
  Frames(1);
  EXPECT_EQ(mix->equipHookMap.at(EquipType::Hat).asset, "RedHat");
  EXPECT_EQ(Shown("hat", "hatTpl"), "hat_red");
  EXPECT_EQ(engine.FindGameObjectsWithTag("Hook").size(), 1u);
  EXPECT_EQ(skeleton->skeleton().skin()->name(), EquipVisualsComponent::kRepackedSkin);
  ASSERT_TRUE(vc->runtimeAtlas.has_value());
}

TEST_F(EquipMixTest, MountingTheSameItemAgainChangesNothingAndACloneIsMadeOncePerHook) {
  Frames(1);
  mix->Mount("RedHat");
  auto first = vc->equipsSkin->GetAttachment(Slot("hat"), "hatTpl");
  mix->Mount("RedHat");
  // This compares the attachment itself and not its sprite name, so a fresh clone with the same
  // picture would fail.
  EXPECT_EQ(vc->equipsSkin->GetAttachment(Slot("hat"), "hatTpl"), first);
  mix->Mount("BlueHat");
  mix->Mount("RedHat");
  EXPECT_EQ(vc->equipsSkin->GetAttachment(Slot("hat"), "hatTpl"), first) << "the cached clone comes back";
  EXPECT_EQ(mix->cachedAttachments.size(), 3u);  // default, red, blue
}

TEST_F(EquipMixTest, AnEmptiedSlotTakesItsDefaultOrLosesItsHooks) {
  Frames(1);
  // No frame runs between the event and the check, so the picture has to change inside the event
  // call itself.
  holder->onEquipEvent.Raise("RedHat");
  EXPECT_EQ(Shown("hat", "hatTpl"), "hat_red");
  holder->onRemoveEquipEvent.Raise(EquipType::Hat);
  EXPECT_EQ(Shown("hat", "hatTpl"), "hat_plain");
  holder->onRemoveEquipEvent.Raise(EquipType::Hat);  // the default already: nothing changes
  EXPECT_EQ(mix->equipHookMap.at(EquipType::Hat).asset, "DefaultHat");

  holder->onEquipEvent.Raise("Bat");
  EXPECT_EQ(Shown("handL", "weaponTpl"), "bat");
  EXPECT_TRUE(engine.FindGameObjectsWithTag("Hook").empty()) << "an image hook mounts no skeleton";
  holder->onRemoveEquipEvent.Raise(EquipType::Handheld);
  // Handheld has no default to fall back on, so both the picture and the map entry go.
  EXPECT_EQ(Shown("handL", "weaponTpl"), "") << "taken off, its picture goes";
  EXPECT_EQ(mix->equipHookMap.count(EquipType::Handheld), 0u);

  holder->onEquipEvent.Raise("Wings");
  EXPECT_EQ(engine.FindGameObjectsWithTag("Hook").size(), 1u);
  EXPECT_EQ(engine.FindGameObjectsWithTag("Hook")[0]->transform().parent(), child->transform().Find("Back"));
  holder->onRemoveEquipEvent.Raise(EquipType::Accessory);
  // Unlike a picture, which is checked at once, the removed skeleton is looked for only after a
  // frame has passed.
  Frames(1);
  EXPECT_TRUE(engine.FindGameObjectsWithTag("Hook").empty());
}

TEST_F(EquipMixTest, AfterARepackEquippingShowsEquipsAtOnce) {
  Frames(1);
  holder->onPackageEquipEvent.Raise();
  EXPECT_EQ(skeleton->skeleton().skin()->name(), EquipVisualsComponent::kRepackedSkin);
  // The repacked skin was built before BlueHat was put on and cannot show it, so the skeleton has
  // to go back to the "Equips" skin straight away.
  holder->onEquipEvent.Raise("BlueHat");
  EXPECT_EQ(skeleton->skeleton().skin()->name(), EquipVisualsComponent::kEquipsSkin);
  EXPECT_EQ(Shown("hat", "hatTpl"), "hat_blue");
}

TEST_F(EquipMixTest, AHookWithoutItsMountPointIsSkippedWithOneWarning) {
  // Waist has no entry in mix->images, so this hook cannot find its slot.
  items->Add("Belt", EquipType::Accessory, {{ImageMountPoint::Waist, "belt", BoneMountPoint::None, ""}});
  Frames(1);
  // The warning count is not reset for this test, so it is compared with a baseline taken after
  // the start.
  const int before = log::WarningCount();
  mix->Mount("Belt");
  EXPECT_EQ(log::WarningCount(), before + 1);
  // Without this step the second Mount would be the same item again, which changes nothing, and
  // the hook would not be tried a second time.
  mix->Unmount(EquipType::Accessory);
  mix->Mount("Belt");
  EXPECT_EQ(log::WarningCount(), before + 1) << "warned once";
  // The item still counts as worn although its only hook was skipped.
  EXPECT_EQ(mix->equipHookMap.at(EquipType::Accessory).asset, "Belt");
}

}  // namespace
}  // namespace hw::test
