/*
 * Holds the scene documents against the code that must load them, then plays the real start of the
 * game. The first test loads each registered scene's document and walks its node tree, looking up
 * types and fields in the component registry. The second composes the game on an in-memory store
 * and runs it from the splash to the first level, checking how the scenes' containers hang
 * together. Both rely on SetUp having set the assets folder before anything is loaded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/data/PreferenceStore.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "foundation/boot/GlobalNode.h"
#include "foundation/store/LocalStore.h"
#include "run/trigger/ChildAirWallTrigger.h"
#include "run/world/LevelSceneName.h"
#include "startup/GameComposition.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAssets.h"

namespace hw {
namespace {

class SceneDocumentsTest : public test::EngineFixture {
 protected:
  std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
  void SetUp() override { engine.SetAssetsDir(test::AssetsDir()); }
  void TearDown() override {
    // Scenes go first, so that whatever their components do on being destroyed still finds the
    // store. LocalStore is shared by the whole process, so it must not keep this test's store.
    engine.scenes().UnloadAll();
    LocalStore::SetStore(nullptr);
  }

  // Every component type and field the node tree names, as "path: problem".
  static void Check(const nlohmann::json& node, const std::string& where, std::vector<std::string>& problems) {
    std::string path = where.empty() ? node.value("name", "?") : where + "/" + node.value("name", "?");
    for (const auto& comp : node.value("components", nlohmann::json::array())) {
      std::string type = comp.value("type", "");
      const ComponentType* t = ComponentRegistry::Instance().Find(type);
      if (!t) {
        problems.push_back(path + ": unknown type " + type);
        // Without the type there are no fields to compare with, but the node's other components
        // and its children are still checked.
        continue;
      }
      for (const auto& [field, value] : comp.items())
        if (field != "type" && field != "enabled" && !t->FindField(field))
          problems.push_back(path + ": " + type + " has no field " + field);
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) Check(child, path, problems);
  }
};

TEST_F(SceneDocumentsTest, EverySceneOfTheRegistryIsADocumentOfRegisteredTypesAndFields) {
  // The engine is new for each test and knows no scenes yet; this call registers them, so it has
  // to come before the IsRegistered checks.
  startup::BuildProjectContext(engine, store);
  for (const char* name : startup::kSceneNames) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(engine.scenes().IsRegistered(name));
    const nlohmann::json* doc = SceneLoader::LoadSceneDocument(engine, std::string("scenes/") + name + ".json");
    ASSERT_NE(doc, nullptr);
    // A level scene is the shared level rig with what makes it different.
    if (LevelSceneName::IsLevelScene(name)) {
      // Loaded a second time as the level's own document, where the name of its template can still
      // be read.
      const nlohmann::json* own = SceneLoader::LoadDocument(engine, std::string("scenes/") + name + ".json");
      EXPECT_EQ(own->value("template", ""), "level/LevelRig");
    }
    std::vector<std::string> problems;
    for (const auto& node : doc->value("objects", nlohmann::json::array())) Check(node, "", problems);
    EXPECT_EQ(problems, std::vector<std::string>{});
  }
  // These constants are written apart from kSceneNames, so a name changed in one place only would
  // show up here.
  for (const char* level : {LevelSceneName::MAIN_SCENE, LevelSceneName::NIGHT_SCENE, LevelSceneName::NIGHT_HOME,
                            LevelSceneName::DAYTIME_SCENE, LevelSceneName::TUNNEL, LevelSceneName::FOREST_SCENE,
                            LevelSceneName::COMMER_CIAL_STREET_SCENE, LevelSceneName::GHOST_STREET_SCENE})
    EXPECT_TRUE(engine.scenes().IsRegistered(level)) << level;
}

TEST_F(SceneDocumentsTest, TheGameGoesFromTheSplashToTheSystemSceneAndTheFirstLevel) {
  startup::ComposeGame(engine, store);
  ASSERT_NE(engine.scenes().GetSceneByName("LaunchScene"), nullptr);
  // The splash can take about 3.2 s until its scene is gone, so 4 s, or 240 frames, cover it.
  Seconds(4);
  EXPECT_EQ(engine.scenes().GetSceneByName("LaunchScene"), nullptr);
  Scene* system = engine.scenes().GetSceneByName("SystemScene");
  ASSERT_NE(system, nullptr);
  ASSERT_NE(system->container, nullptr);
  EXPECT_NE(system->container, startup::BuildProjectContext(engine, store).container());
  EXPECT_NE(GlobalNode::instance(engine), nullptr);

  // The world has loaded the chosen day's first level beside it, in a context under its own.
  Scene* level = nullptr;
  // The level is found by the kind of its name, since which one is loaded depends on the day.
  for (Scene* s : engine.scenes().LoadedScenes())
    if (LevelSceneName::IsLevelScene(s->name())) level = s;
  ASSERT_NE(level, nullptr);
  ASSERT_NE(level->container, nullptr);
  EXPECT_EQ(level->container->parent(), system->container);

  // The air wall's push ends at the child's own speed (-1), not at 0, which left him
  // standing for the rest of the level.
  auto walls = engine.FindObjectsOfType<ChildAirWallTrigger>(true);
  // Without this, a level with no air walls would pass the loop below unchecked.
  ASSERT_FALSE(walls.empty());
  for (auto* wall : walls) EXPECT_FLOAT_EQ(wall->endSpeed, -1) << wall->gameObject().name();
}

}  // namespace
}  // namespace hw
