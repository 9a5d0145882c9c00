/*
 * Fills the component registry with the run's managers, level objects and settings, so that
 * documents can name them. Plain members are bound straight to a key, while the day level's scene
 * pool goes through a reader of its own that checks the entries before the manager gets them. The
 * scenery types are added by a call at the end.
 */
#include "run/RunComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "run/bomb/BoomManager.h"
#include "run/buff/BuffManager.h"
#include "run/coin/BottleCap.h"
#include "run/coin/CoinManager.h"
#include "run/coin/DroppedItem.h"
#include "run/daylevel/DayLevelMgr.h"
#include "run/level/LevelControl.h"
#include "run/room/RoomMgr.h"
#include "run/scenery/SceneryComponents.h"
#include "run/stats/GameDataMgr.h"
#include "run/tables/GameSetting.h"
#include "run/ui/UIControl.h"
#include "run/world/GameWorld.h"
#include "run/world/LevelSceneName.h"

namespace hw {

namespace {
// Builds the pool in a local list, so a malformed value leaves the manager's existing pool as it
// was. Bad scene names are replaced rather than dropped, which keeps the pool's length and order.
void ReadRandomLevelPool(DayLevelMgr& mgr, const nlohmann::json& value) {
  std::vector<SceneInfo> pool;
  if (Json::ReadTree(value, pool) == JsonReadResult::Invalid) {
    log::Warn("[RunComponents].[DayLevelMgr]: randomLevelPool is not a list of {sceneType, sceneName}");
    return;
  }
  for (std::size_t i = 0; i < pool.size(); ++i) {
    if (LevelSceneName::IsLevelScene(pool[i].sceneName)) continue;
    log::Warn("[RunComponents].[DayLevelMgr]: randomLevelPool entry ", i, " names '", pool[i].sceneName,
              "', which is no level scene; playing ", LevelSceneName::NIGHT_SCENE);
    // The entry keeps its sceneType. In a pool of three whose second name is unknown, the warning
    // says entry 1 and the list still holds three.
    pool[i].sceneName = LevelSceneName::NIGHT_SCENE;
  }
  mgr.randomLevelPool = std::move(pool);
}
}  // namespace

void RegisterRunComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<GameWorld>("GameWorld").Field("testScene", &GameWorld::testScene);
  registry.Register<DayLevelMgr>("DayLevelMgr").Custom("randomLevelPool", ReadRandomLevelPool);
  registry.Register<LevelControl>("LevelControl")
      .Field("sceneType", &LevelControl::sceneType)
      .Field("autoStart", &LevelControl::autoStart)
      .Field("roomMgr", &LevelControl::roomMgr);
  // These three managers are registered by name alone, with no document fields.
  registry.Register<BuffManager>("BuffManager");
  registry.Register<BoomManager>("BoomManager");
  registry.Register<CoinManager>("CoinManager");
  registry.Register<BottleCap>("BottleCap").Field("g", &BottleCap::g);
  registry.Register<DroppedItem>("DroppedItem")
      .Field("itemType", &DroppedItem::itemType)
      .Field("dropSpeed", &DroppedItem::dropSpeed);
  registry.Register<GameDataMgr>("GameDataMgr");
  registry.Register<GameSetting>("GameSetting")
      .Field("supportNearLimiter", &GameSetting::supportNearLimiter)
      .Field("suppoerFarLimiter", &GameSetting::suppoerFarLimiter)
      .Field("bottleCapSwitch", &GameSetting::bottleCapSwitch)
      .Field("adSwitch", &GameSetting::adSwitch)
      .Field("enableTutorial", &GameSetting::enableTutorial);
  registry.Register<UIControl>("UIControl")
      .Field("playControlHolder", &UIControl::playControlHolder)
      .Field("startUI", &UIControl::startUI);
  RegisterSceneryComponents();
}

}  // namespace hw
