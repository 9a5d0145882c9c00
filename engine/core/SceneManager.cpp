/*
 * Queues scene loads and unloads as requests and carries them out in one batch when ProcessPending
 * runs, not while the caller is still at work. LoadSceneAsync and UnloadSceneAsync only check the
 * name and hand back an operation; LoadNow and UnloadNow do the work on scenes_, which owns the
 * loaded scenes. active_ is a plain pointer into that list, so both keep it in step. Objects kept
 * across single loads live in survivors_, a scene outside the list that only UnloadAll removes.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"

namespace hw {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::RegisterScene(std::string name, SceneSource source) {
  // A second registration under the same name replaces the first.
  registry_[std::move(name)] = std::move(source);
}

bool SceneManager::IsRegistered(std::string_view name) const { return registry_.find(name) != registry_.end(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    log::Warn("[SceneManager].[LoadSceneAsync]: no scene named ", name, " in the registry");
    return nullptr;
  }
  if (mode == LoadSceneMode::Single) {
    // A single load replaces what the queued additive loads would add; they end as cancelled
    // so that nothing waits on them for ever.
    std::vector<std::shared_ptr<AsyncOperation>> dropped;
    // Unloads and earlier single loads stay queued: with add A, unload B, add C waiting, a single
    // load of D leaves unload B, then D. Cancel runs after the erase, so pending_ is not being
    // rewritten meanwhile.
    std::erase_if(pending_, [&](const Request& r) {
      bool drop = !r.unload && r.mode == LoadSceneMode::Additive;
      if (drop) dropped.push_back(r.op);
      return drop;
    });
    for (auto& op : dropped) op->Cancel();
  }
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({std::string(name), mode, false, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  // A load still in the queue counts as known, so a load and an unload asked for in the same frame
  // both run, in that order.
  bool known = GetSceneByName(name) != nullptr || std::any_of(pending_.begin(), pending_.end(), [&](const Request& r) {
                 return !r.unload && r.name == name;
               });
  if (!known) {
    log::Warn("[SceneManager].[UnloadSceneAsync]: scene ", name, " is not loaded");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({std::string(name), LoadSceneMode::Additive, true, op});
  return op;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->isLoaded()) return false;
  active_ = scene;
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

std::vector<Scene*> SceneManager::AllScenes() const {
  auto out = LoadedScenes();
  if (survivors_) out.push_back(survivors_.get());
  return out;
}

Scene* SceneManager::SurvivorScene() {
  if (!survivors_) {
    survivors_ = std::make_unique<Scene>(engine_, kDontDestroyOnLoad);
    survivors_->loaded_ = true;
  }
  return survivors_.get();
}

void SceneManager::DontDestroyOnLoad(GameObject* g) {
  if (!g || g->IsDestroyed()) return;
  while (g->parent()) g = g->parent();
  Scene* from = g->scene();
  Scene* to = SurvivorScene();
  if (from == to || !from) return;
  auto keep = from->RemoveRoot(g);
  if (keep) to->AddRoot(std::move(keep));
}

void SceneManager::ProcessPending() {
  while (!pending_.empty()) {
    // The batch is moved out first because hooks may push new requests, which could reallocate
    // pending_ under the loop.
    auto reqs = std::move(pending_);
    pending_.clear();
    for (auto& r : reqs) {
      if (r.unload) {
        // An earlier single load in the same batch may have removed the scene already; the
        // operation still completes.
        if (Scene* s = GetSceneByName(r.name)) UnloadNow(s);
      } else {
        LoadNow(r.name, r.mode);
      }
      r.op->Complete();
    }
    // Loads asked for by the hooks of a new scene wait for the next frame.
    break;
  }
}

Scene* SceneManager::LoadNow(std::string_view name, LoadSceneMode mode) {
  if (!name.empty() && !IsRegistered(name)) {
    log::Warn("[SceneManager].[LoadNow]: no scene named ", name, " in the registry");
    return nullptr;
  }
  if (mode == LoadSceneMode::Single) {
    // A copy of the list, since UnloadNow erases from scenes_ on each pass.
    auto all = LoadedScenes();
    for (auto* s : all) UnloadNow(s);
  }
  auto owned = std::make_unique<Scene>(engine_, name.empty() ? std::string("Untitled") : std::string(name));
  Scene* s = owned.get();
  scenes_.push_back(std::move(owned));
  s->constructing_ = true;
  if (!name.empty()) {
    auto& src = registry_.find(name)->second;
    if (!src.document.empty()) SceneLoader(engine_).BuildScene(src.document, *s);
    if (src.build) src.build(*s);
  }
  onSceneConstructed.Raise(*s);
  s->constructing_ = false;
  s->loaded_ = true;
  // Set before BringLive, so code running there already gets the new scene from GetActiveScene. An
  // additive load takes over only when no scene is active.
  if (mode == LoadSceneMode::Single || !active_) active_ = s;
  engine_.BringLive(s->GetRootGameObjects(), s->injector);
  sceneLoaded.Raise(*s);
  return s;
}

void SceneManager::UnloadNow(Scene* scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
  if (it == scenes_.end()) return;
  for (auto* r : scene->GetRootGameObjects()) engine_.DestroyImmediate(r);
  // Copied because sceneUnloaded is raised after the scene, and its name with it, has been freed.
  std::string name = scene->name();
  scene->loaded_ = false;
  // Found again: a destroy hook may have changed the list.
  it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
  std::unique_ptr<Scene> dying = std::move(*it);
  scenes_.erase(it);
  // Moved on before the scene is freed, so active_ does not dangle; the earliest loaded scene left
  // takes over.
  if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
  dying.reset();
  sceneUnloaded.Raise(name);
}

// The survivors go last, so they still exist while the other scenes are torn down.
void SceneManager::UnloadAll() {
  while (!scenes_.empty()) UnloadNow(scenes_.back().get());
  if (survivors_) {
    for (auto* r : survivors_->GetRootGameObjects()) engine_.DestroyImmediate(r);
    survivors_.reset();
  }
  pending_.clear();
}

}  // namespace hw
