/*
 * Loads real prefab files through the engine, so that tests check the shipped screens and not
 * copies built in code. SetUp registers the component types, sets the assets folder, installs a
 * recording sound backend and makes the canvas; only then can Build instantiate a prefab under it.
 * Tests then reach into the result by path with Find and Shown, and read the sounds from posted.
 */
#pragma once
// The shipped screen templates built headless on a 1280x720 canvas, over an in-memory save,
// a coin manager, a small item catalogue and a sound recorder.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimRegistration.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "foundation/i18n/LocalizationTypes.h"
#include "foundation/ui/FoundationUiTypes.h"
#include "progression/repository/ItemConfig.h"
#include "progression/screens/bag/BagScreenTypes.h"
#include "progression/screens/daychooser/DayChooserTypes.h"
#include "progression/screens/map/MapChooserTypes.h"
#include "progression/screens/store/StoreScreenTypes.h"
#include "tests/progression/equip/StoreFixture.h"
#include "tests/support/TestAssets.h"

namespace hw::test {

class ScreenTemplateFixture : public StoreFixture {
 protected:
  GameObject* canvasObject = nullptr;
  // Event ids in the order they were posted. Nothing here clears the list between builds in a
  // test.
  std::vector<std::uint32_t> posted;
  // Its callback writes to posted, so it is declared after it and is disconnected first.
  ScopedConnection postedConn;
  // Entries of itemType 1 carry equipInfo and those of itemType 2 carry upgradeInfo. Two hats
  // share equipType 2, and the upgrades form two runs: four entries for droppedItemType 1 and two
  // for 5.
  std::shared_ptr<ItemConfig> catalogue = ItemConfig::FromText(R"({"itemArr": [
    {"templateID": "HatA", "itemType": 1, "name": "Hat A", "equipInfo": {"equipType": 2, "icon": "equip/HatA"}},
    {"templateID": "HatB", "itemType": 1, "name": "Hat B", "equipInfo": {"equipType": 2, "icon": "equip/HatB"}},
    {"templateID": "Stick", "itemType": 1, "name": "Stick", "equipInfo": {"equipType": 1, "icon": "equip/Stick"}},
    {"templateID": "Belt", "itemType": 1, "name": "Belt", "equipInfo": {"equipType": 3, "icon": ""}},
    {"templateID": "Mimi0", "itemType": 2, "upgradeInfo": {"droppedItemType": 1, "icon": "item/Mimi", "title": "Mimi 0"}},
    {"templateID": "Mimi1", "itemType": 2, "upgradeInfo": {"droppedItemType": 1, "icon": "item/Mimi", "title": "Mimi 1"}},
    {"templateID": "Mimi2", "itemType": 2, "upgradeInfo": {"droppedItemType": 1, "icon": "item/Mimi", "title": "Mimi 2"}},
    {"templateID": "Mimi3", "itemType": 2, "upgradeInfo": {"droppedItemType": 1, "icon": "item/Mimi", "title": "Mimi 3"}},
    {"templateID": "SB0", "itemType": 2, "upgradeInfo": {"droppedItemType": 5, "icon": "item/SB", "title": "SB 0"}},
    {"templateID": "SB1", "itemType": 2, "upgradeInfo": {"droppedItemType": 5, "icon": "item/SB", "title": "SB 1"}}
  ]})",
                                                               "test");

  void SetUp() override {
    StoreFixture::SetUp();
    // The prefabs name their components by type, so all of these registrations must come before
    // the first Build.
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterAnimComponents();
    RegisterFoundationUiTypes();
    RegisterLocalizationTypes();
    RegisterStoreScreenTypes();
    RegisterBagScreenTypes();
    RegisterDayChooserTypes();
    RegisterMapChooserTypes();
    engine.SetAssetsDir(AssetsDir());
    // The sound bank is empty and the backend only records, so tests see the event ids without any
    // real sound.
    auto& audio = AudioEngine::Install(engine, std::make_unique<RecordingAudioBackend>(),
                                       AudioBank::FromJson(nlohmann::json::object()));
    postedConn = audio.onEventPosted.Subscribe([this](std::uint32_t id, GameObject*) { posted.push_back(id); });
    canvasObject = engine.CreateGameObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
  }

  // A failed load is reported with the prefab's name but doesn't stop the test, and null is
  // returned.
  GameObject* Build(const char* prefab) {
    InstantiateParams params;
    params.parent = &canvasObject->transform();
    GameObject* g = engine.Instantiate(prefab, params);
    EXPECT_NE(g, nullptr) << prefab;
    return g;
  }
  // Null means either that the path doesn't exist or that the object there has no such component.
  template <class T>
  static T* Find(GameObject& root, const char* path) {
    Transform* t = root.transform().Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
  }
  // Counts hidden parents too, so a part that is on inside a closed panel is not shown. A path
  // that doesn't exist also gives false.
  static bool Shown(GameObject& root, const char* path) {
    Transform* t = root.transform().Find(path);
    return t && t->gameObject().activeInHierarchy();
  }
};

}  // namespace hw::test
