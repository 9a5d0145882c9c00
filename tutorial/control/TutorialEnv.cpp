/*
 * Looks up a tutorial's prefabs, playables and hidden entities by name. Awake indexes the first
 * two; the hidden entities are indexed on first use. Objects are held by handle, so a known name
 * can still give null.
 */
#include "tutorial/control/TutorialEnv.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hw {

namespace {
// Turns "a/b/hand" into "hand"; a path without a slash is returned whole.
std::string LastPart(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void TutorialEnv::Awake() {
  prefabMap_.clear();
  for (const std::string& prefab : prefabArr) {
    std::string name = LastPart(prefab);
    // On a repeated name the first prefab stays.
    if (!prefabMap_.emplace(name, prefab).second) log::Warn("[TutorialEnv]: Prefab Map already has - ", name);
  }
  playableMap_.clear();
  for (const auto& playable : playablrArr) {
    GameObject* g = playable.Get();
    if (!g) continue;
    if (!playableMap_.emplace(g->name(), playable).second)
      log::Warn("[TutorialEnv]: Playable Director Map already has - ", g->name());
  }
}

std::optional<std::string> TutorialEnv::GetPrefab(const std::string& name) const {
  auto it = prefabMap_.find(name);
  if (it == prefabMap_.end()) return std::nullopt;
  return it->second;
}

GameObject* TutorialEnv::GetPlayable(const std::string& name) const {
  auto it = playableMap_.find(name);
  return it == playableMap_.end() ? nullptr : it->second.Get();
}

// Runs once, so later changes to hideEntityArr or to an object's name are not picked up.
void TutorialEnv::FillHideEntities() {
  if (hideFilled_) return;
  hideFilled_ = true;
  for (const auto& entity : hideEntityArr)
    if (GameObject* g = entity.Get()) hideEntityDict_.emplace(g->name(), entity);
}

GameObject* TutorialEnv::GetHideEntity(const std::string& name) {
  FillHideEntities();
  auto it = hideEntityDict_.find(name);
  return it == hideEntityDict_.end() ? nullptr : it->second.Get();
}

void TutorialEnv::SetHideEntity(const std::string& name, GameObject& object) {
  FillHideEntities();
  // Replaces an existing entry, whereas among array duplicates the first one stays.
  hideEntityDict_[name] = object.GetHandle();
}

}  // namespace hw
