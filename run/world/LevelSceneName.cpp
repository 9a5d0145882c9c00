/*
 * Answers both questions from one table, in which a name must be listed to count as a level scene
 * and is paired with its road type.
 */
#include "run/world/LevelSceneName.h"

#include <array>
#include <utility>

namespace hw {

namespace {
constexpr std::array<std::pair<std::string_view, SceneType>, 8> kScenes{{
    {LevelSceneName::COMMER_CIAL_STREET_SCENE, SceneType::CommercialStreet},
    {LevelSceneName::FOREST_SCENE, SceneType::Forest},
    {LevelSceneName::MAIN_SCENE, SceneType::Night},
    {LevelSceneName::TUNNEL, SceneType::Tunnel},
    {LevelSceneName::GHOST_STREET_SCENE, SceneType::GhostStreet},
    {LevelSceneName::NIGHT_SCENE, SceneType::Night},
    {LevelSceneName::DAYTIME_SCENE, SceneType::DayTime},
    {LevelSceneName::NIGHT_HOME, SceneType::Night},
}};
}  // namespace

SceneType LevelSceneName::ConvertSceneType(std::string_view sceneName) {
  for (const auto& [name, type] : kScenes)
    if (name == sceneName) return type;
  // Night is also the type of listed scenes, so this result does not show whether the name was
  // known; IsLevelScene does.
  return SceneType::Night;
}

bool LevelSceneName::IsLevelScene(std::string_view sceneName) {
  for (const auto& entry : kScenes)
    if (entry.first == sceneName) return true;
  return false;
}

}  // namespace hw
