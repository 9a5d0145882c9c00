/*
 * Compares the shipped JSON documents with one another, without running an engine. Walk goes down
 * a template or scene and hands over each object that has components, ComponentOf picks one of
 * them by type, and the fixture loads each skeleton once by name. The tests then check that names
 * used in one document exist in the other, so renaming an animation, skin or slot on one side
 * alone shows up as a failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "tests/support/TestAssets.h"

namespace hw::test {
namespace {

namespace fs = std::filesystem;

// Every object of a template or scene document that holds a component of the given type.
struct Found {
  // The file and the names of the objects down to this one, such as "prefabs/Car.json/Car/Shadow";
  // it tells a failed check where to look.
  std::string where;
  // A copy and not a reference, because SkeletonObjects keeps its results after the parsed
  // document is gone.
  nlohmann::json node;
};

// Visits an object before its children. An object adds its name to the path, or "?" if it has
// none, an array passes the path on unchanged, and plain values end the descent. The contents of
// "components" are not entered, so data inside a component is never taken for an object of the
// scene.
void Walk(const nlohmann::json& node, const std::string& where, const std::function<void(const Found&)>& visit) {
  if (node.is_object()) {
    const std::string here = where + "/" + node.value("name", std::string("?"));
    if (node.contains("components")) visit({here, node});
    for (const auto& [key, value] : node.items())
      if (key != "components") Walk(value, here, visit);
  } else if (node.is_array()) {
    for (const auto& v : node) Walk(v, where, visit);
  }
}

// Gives the first component of that type, or null. The node must have a "components" entry, which
// Walk ensures for what it visits, and the result points into the node, so it must not outlive it.
const nlohmann::json* ComponentOf(const nlohmann::json& node, const std::string& type) {
  for (const auto& c : node["components"])
    if (c.value("type", std::string()) == type) return &c;
  return nullptr;
}

class SkeletonLooksTest : public ::testing::Test {
 protected:
  fs::path assets = AssetsDir();
  std::map<std::string, std::shared_ptr<SkeletonData>> skeletons;

  const SkeletonData* Skeleton(const std::string& name) {
    auto it = skeletons.find(name);
    if (it != skeletons.end()) return it->second.get();
    const fs::path p = assets / "skeletons" / (name + ".json");
    std::shared_ptr<SkeletonData> data;
    if (fs::exists(p)) data = SkeletonData::FromJson(ReadJsonFile(p), name);
    // A missing file is stored as null too, so asking again returns null without another look at
    // the disk. The map keeps the data alive for the returned pointer.
    return (skeletons[name] = data).get();
  }

  // Each object that carries a skeleton, in every template and scene.
  std::vector<Found> SkeletonObjects() {
    std::vector<Found> out;
    for (const char* folder : {"prefabs", "scenes"})
      for (const auto& e : fs::recursive_directory_iterator(assets / folder)) {
        if (e.path().extension() != ".json") continue;
        Walk(ReadJsonFile(e.path()), fs::relative(e.path(), assets).string(), [&](const Found& f) {
          if (ComponentOf(f.node, "SkeletonAnimation")) out.push_back(f);
        });
      }
    return out;
  }
};

TEST_F(SkeletonLooksTest, EverySkeletonIsDrawnAndEveryStateOfItsAnimatorHasItsAnimation) {
  const auto found = SkeletonObjects();
  ASSERT_FALSE(found.empty());
  std::set<std::string> used;
  for (const Found& f : found) {
    SCOPED_TRACE(f.where);
    // Safe to dereference, since SkeletonObjects returns only objects that have this component.
    const nlohmann::json& sa = *ComponentOf(f.node, "SkeletonAnimation");
    const std::string name = sa.value("skeletonDataAsset", std::string());
    // Noted for the reverse check at the end, which looks for shipped skeletons that no object
    // names.
    used.insert(name);
    const SkeletonData* data = Skeleton(name);
    ASSERT_NE(data, nullptr) << "no skeleton " << name;
    EXPECT_NE(ComponentOf(f.node, "SkeletonRenderer"), nullptr) << "a skeleton nobody draws";
    const std::string start = sa.value("AnimationName", std::string());
    if (!start.empty()) {
      EXPECT_NE(data->FindAnimation(start), nullptr) << start;
    }
    const nlohmann::json* animator = ComponentOf(f.node, "Animator");
    if (!animator) continue;
    const std::string graphName = animator->value("controller", std::string());
    const auto graph = AnimatorController::FromJson(ReadJsonFile(assets / "anim" / (graphName + ".json")), graphName);
    // An assertion and not an expectation, because the loop below reads layer 0.
    ASSERT_FALSE(graph.layers().empty()) << graphName;
    // A state without an animation of its name would leave the skeleton in its last pose.
    for (const auto& state : graph.layers()[0].states)
      EXPECT_NE(data->FindAnimation(state.name), nullptr) << graphName << " state " << state.name;
  }
  // And every shipped skeleton is worn by something (configs name theirs).
  for (const auto& e : fs::directory_iterator(assets / "skeletons")) {
    const std::string stem = e.path().stem().string();
    if (stem.ends_with("_config")) {
      // A config is no skeleton of its own, so what must be in use is the skeleton it names.
      EXPECT_TRUE(used.count(ReadJsonFile(e.path()).value("skeletonDataAsset", std::string()))) << stem;
      continue;
    }
    if (stem.starts_with("Demo")) continue;  // the engine's own samples
    EXPECT_TRUE(used.count(stem)) << stem << " is used by nothing";
  }
}

TEST_F(SkeletonLooksTest, TheNamesTheKindsReachForAreInTheirSkeletons) {
  struct Row {
    const char* skeleton;
    std::vector<std::string> skins, slots, animations;
  };
  // An empty list means that there is nothing to check of that sort for the skeleton.
  const Row rows[] = {
      {"Plumber", {"Morning", "Night"}, {}, {"Hit"}},
      {"Fish", {}, {"e3"}, {"Attack", "Hit"}},
      {"Sheep", {}, {}, {"Show", "Idle", "Run"}},
      {"Basketball", {}, {}, {"Hit", "Hit2"}},
      {"Child", {"EquipTemplate"}, {"handL", "hat", "face", "waist", "chestR"}, {"Idle"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.skeleton);
    const SkeletonData* data = Skeleton(r.skeleton);
    ASSERT_NE(data, nullptr);
    for (const auto& s : r.skins) EXPECT_NE(data->FindSkin(s), nullptr) << s;
    // FindSlot gives an index, so 0 is a valid slot and only a negative result means that it is
    // missing.
    for (const auto& s : r.slots) EXPECT_GE(data->FindSlot(s), 0) << s;
    for (const auto& a : r.animations) EXPECT_NE(data->FindAnimation(a), nullptr) << a;
  }
}

// A worn picture replaces the template attachment of its mount point, so each mount slot must
// show that attachment from the start: a slot set up empty never shows what is worn there.
TEST_F(SkeletonLooksTest, EachMountPointOfTheChildShowsItsTemplateAttachment) {
  const nlohmann::json child = ReadJsonFile(assets / "prefabs" / "Child.json");
  // Stays null if no object carries an EquipMix, which the assertion after the walk catches. The
  // component is copied, as the visited node lives only during the visit.
  nlohmann::json mix;
  Walk(child, "Child", [&](const Found& f) {
    if (const nlohmann::json* c = ComponentOf(f.node, "EquipMix")) mix = *c;
  });
  ASSERT_TRUE(mix.is_object());
  const SkeletonData* data = Skeleton("Child");
  ASSERT_NE(data, nullptr);
  // Five mount points, as many as the slots listed for the Child skeleton in the test above.
  ASSERT_EQ(mix["images"].size(), 5u);
  for (const auto& image : mix["images"]) {
    const std::string slot = image["slot"], skin = image["templateSkin"], attachment = image["templateAttachment"];
    SCOPED_TRACE(slot);
    const int index = data->FindSlot(slot);
    // Has to stop the test here, as a negative index would turn into a huge one in the cast below.
    ASSERT_GE(index, 0);
    // The slot must start with the template attachment by name, and the checks below make sure
    // that the skin really holds an attachment of that name for this slot.
    EXPECT_EQ(data->slots()[static_cast<std::size_t>(index)].attachmentName, attachment);
    auto tmpl = data->FindSkin(skin);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_NE(tmpl->GetAttachment(index, attachment), nullptr);
  }
}

}  // namespace
}  // namespace hw::test
