#pragma once
// Composes the game on an engine: registers the component types, the shared installers and
// the fixed scene registry, builds the project context and loads "LaunchScene".
#include <array>
#include <memory>

namespace hw {
class Engine;
class PreferenceStore;
class ProjectContext;
}  // namespace hw

namespace hw::startup {

// Every scene the game can load; each is the document scenes/<name>.json under the assets
// folder. Scene names read from data are looked up here, never made into paths.
inline constexpr std::array<const char*, 10> kSceneNames{
    "LaunchScene", "SystemScene",           "MainScene",       "NightScene", "NightHome", "DayTimeScene", "Tunnel",
    "ForestScene", "CommercialStreetScene", "GhostStreetScene"};

// Call once, after the engine layers are installed and before the first frame. The project
// context is kept by the engine (as a service) and lives as long as it does. `store` is the
// save the start-up's version reset works on; it also becomes the LocalStore facade's store.
ProjectContext& ComposeGame(Engine& engine, std::shared_ptr<PreferenceStore> store);

// The same without loading "LaunchScene" (tests load the scene they need).
ProjectContext& BuildProjectContext(Engine& engine, std::shared_ptr<PreferenceStore> store);

}  // namespace hw::startup
