/*
 * Builds the process-wide part of the game in a fixed order: component types, installers and
 * scenes are registered, then the project context is created, its installer is given its data, and
 * the context is attached to the engine. Resources and the project context are stored as engine
 * services, so later callers find the same objects. ComposeGame adds the load of the first scene
 * on top of BuildProjectContext.
 */
#include "startup/GameComposition.h"

#include <string>

#include "actors/child/ChildComponents.h"
#include "actors/entity/EntityComponents.h"
#include "actors/father/FatherComponents.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "engine/data/Resources.h"
#include "engine/di/AttachToEngine.h"
#include "engine/di/InstallerRegistry.h"
#include "engine/di/ProjectContext.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenRegistration.h"
#include "engine/ui/UiTypes.h"
#include "foundation/anim/BoneAnimationRegistration.h"
#include "foundation/audio/AudioTypes.h"
#include "foundation/channel/ChannelModuleInstaller.h"
#include "foundation/channel/ClientSetting.h"
#include "foundation/debug/DebugTypes.h"
#include "foundation/factory/FactoryComponents.h"
#include "foundation/i18n/LocalizationTypes.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/store/LocalStore.h"
#include "foundation/ui/FoundationUiTypes.h"
#include "progression/achievement/AchievementSetting.h"
#include "progression/npc/NpcTypes.h"
#include "progression/screens/ScreenTypes.h"
#include "progression/screens/bag/BagScreenTypes.h"
#include "progression/screens/daychooser/DayChooserTypes.h"
#include "progression/screens/map/MapChooserTypes.h"
#include "progression/screens/store/StoreScreenTypes.h"
#include "progression/shop/ShopTypes.h"
#include "progression/widgets/WidgetTypes.h"
#include "run/RunComponents.h"
#include "run/camera/CameraControlTypes.h"
#include "run/daylevel/DayLevelSetting.h"
#include "run/director/DirectorComponents.h"
#include "run/event/EventComponents.h"
#include "run/hud/HudTypes.h"
#include "run/room/RoomComponents.h"
#include "run/trigger/TriggerComponents.h"
#include "run/ui/RunUiTypes.h"
#include "startup/CommonLevelInstaller.h"
#include "startup/ProjectContextInstaller.h"
#include "startup/StartupComponents.h"
#include "tutorial/TutorialComponents.h"
#include "tutorial/config/TutorialSetting.h"

namespace hw::startup {

namespace {
// Must run before a scene is loaded, because scene documents refer to components by the names
// registered here.
void RegisterComponentTypes() {
  RegisterPhysicsComponents();
  RegisterRenderTypes();
  RegisterUiTypes();
  RegisterAnimComponents();
  RegisterTweenTypes();
  RegisterCameraTypes();
  di::RegisterComponents();
  RegisterFoundationUiTypes();
  RegisterFoundationDebugTypes();
  RegisterBoneAnimationComponents();
  RegisterLocalizationTypes();
  AudioTypes::Register();
  RegisterFactoryComponents();
  RegisterStartupComponents();
  RegisterRunComponents();
  RegisterRunUiTypes();
  RegisterScreenTypes();
  RegisterStoreScreenTypes();
  RegisterBagScreenTypes();
  RegisterDayChooserTypes();
  RegisterMapChooserTypes();
  RegisterRoomComponents();
  RegisterHudTypes();
  RegisterCameraControlTypes();
  RegisterEntityComponents();
  RegisterChildComponents();
  RegisterFatherComponents();
  RegisterWidgetTypes();
  RegisterShopTypes();
  RegisterNpcTypes();
  RegisterEventComponents();
  RegisterTriggerComponents();
  RegisterDirectorComponents();
  RegisterTutorialComponents();
}

// Each name becomes a document path, so "Tunnel" gives scenes/Tunnel.json. A new scene has to be
// added to kSceneNames to be registered here.
void RegisterScenes(Engine& engine) {
  for (const char* name : kSceneNames)
    engine.scenes().RegisterScene(name, SceneSource{std::string("scenes/") + name + ".json", {}});
}

// Creates the service on first use and returns the stored one afterwards. The reference stays
// valid after the local pointer is gone because the engine holds the object. SystemSceneInstaller
// does the same lookup and so shares this instance.
Resources& SharedResources(Engine& engine) {
  if (auto* shared = engine.GetService<Resources>()) return *shared;
  auto made = std::make_shared<Resources>(engine.assetsDir());
  engine.SetService(made);
  return *made;
}

// Loads the raw text only. The result is never null: when the file cannot be read, a warning is
// logged and the setting is returned with configFile as its constructor left it.
std::shared_ptr<DayLevelSetting> ReadDayLevels(const Resources& resources) {
  // Parsed by the project installer, once per process.
  auto setting = std::make_shared<DayLevelSetting>();
  if (auto text = resources.LoadText(setting->fileName))
    setting->configFile = std::move(*text);
  else
    log::Warn("[GameComposition].[ReadDayLevels]: no day-level data at ", setting->fileName);
  return setting;
}
}  // namespace

// A second call on the same engine returns the existing context at once, so nothing is registered
// twice and the store passed to that call is ignored.
ProjectContext& BuildProjectContext(Engine& engine, std::shared_ptr<PreferenceStore> store) {
  if (auto* built = engine.GetService<ProjectContext>()) return *built;
  // A null store leaves the facade's current store in place, and the installer is then given that
  // one further down.
  if (store) LocalStore::SetStore(store);
  RegisterComponentTypes();
  InstallerRegistry::Of(engine).Register<CommonLevelInstaller>(CommonLevelInstaller::kName);
#ifdef HW_CHANNEL_MODULE
  // The desktop build holds the channel module, so play and tests see what would be sent.
  if (!InstallerRegistry::Of(engine).Has(IChannelModule::kName))
    InstallerRegistry::Of(engine).Register<ChannelModuleInstaller>(IChannelModule::kName);
#endif
  RegisterScenes(engine);

  Resources& resources = SharedResources(engine);
  auto project = std::make_shared<ProjectContext>(engine);
  // From here GetService finds the context, which is what the early return above relies on. The
  // engine's share also keeps the returned reference valid after this function ends.
  engine.SetService(project);
  GameObject& node = project->gameObject();
  auto* resMgr = node.AddComponent<ResourceMgr>();
  auto* installer = node.AddComponent<ProjectContextInstaller>();
  // These fields must be filled before the installer's InstallBindings runs: it replaces a null
  // setting with an empty one, so a late assignment would leave the container bound to the empty
  // object.
  installer->resMgr = resMgr->GetHandle<ResourceMgr>();
  installer->clientSetting = ClientSetting::Load(resources);
  installer->dayLevelSetting = ReadDayLevels(resources);
  installer->tutorialSetting = TutorialSetting::Load(resources);
  installer->achievementSetting = AchievementSetting::Load(resources);
  installer->store = store ? store : LocalStore::Store();
  di::AttachToEngine(engine, *project);
  return *project;
}

// The context exists before the first scene is loaded, so that scene can use the project's
// services. Calling this again reuses the context but loads the scene again.
ProjectContext& ComposeGame(Engine& engine, std::shared_ptr<PreferenceStore> store) {
  ProjectContext& project = BuildProjectContext(engine, std::move(store));
  engine.scenes().LoadNow("LaunchScene", LoadSceneMode::Single);
  return project;
}

}  // namespace hw::startup
