/*
 * Advances animated components once per frame and caches the documents they play from. The
 * constructor hooks Tick into Phase::Animate, and Tick walks a list of handles that Add and Remove
 * may change while it runs. The two loaders share one pattern: check the cache, vet the name,
 * parse, then store the result even when it is null. FireClipEvent passes a clip's event to the
 * components that handle it by name.
 */
#include "engine/anim/AnimSystem.h"

#include <algorithm>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"

namespace hw {
namespace {
// Document names come from scenes and code; keep them inside their folder.
bool SafeDocumentName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  // "ui/Coin-1" passes, while "/ui/Coin" and "a..b" do not. The cast matters because isalnum is
  // undefined for negative char values, and front() is valid because empty names were refused
  // above.
  return std::all_of(name.begin(), name.end(),
                     [](char ch) {
                       return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '/' ||
                              ch == '.';
                     }) &&
         name.front() != '/';
}
}  // namespace

AnimSystem::AnimSystem(Engine& engine) : engine_(engine) {
  system_ = engine_.AddSystem(Phase::Animate, [this] { Tick(); });
}

AnimSystem& AnimSystem::For(Engine& engine) {
  if (auto* s = engine.GetService<AnimSystem>()) return *s;
  engine.SetService(std::make_shared<AnimSystem>(engine));
  return *engine.GetService<AnimSystem>();
}

void AnimSystem::Add(AnimatedComponent& c) {
  // Adding a component twice leaves one entry, so it cannot advance twice in a frame.
  for (auto& h : items_)
    if (h.Get() == &c) return;
  items_.push_back(c.GetHandle<AnimatedComponent>());
}

void AnimSystem::Remove(AnimatedComponent& c) {
  for (auto& h : items_)
    if (h.Get() == &c) h.Reset();
  // During a tick the slot is only emptied, since erasing would shift the indices Tick is walking.
  // The next Tick clears it.
  if (!ticking_) std::erase_if(items_, [](const Handle<AnimatedComponent>& h) { return !h; });
}

std::size_t AnimSystem::count() const {
  return static_cast<std::size_t>(
      std::count_if(items_.begin(), items_.end(), [](auto& h) { return static_cast<bool>(h); }));
}

void AnimSystem::Tick() {
  std::erase_if(items_, [](const Handle<AnimatedComponent>& h) { return !h; });
  // Empty handles are dropped first because the comparison dereferences them. The sort is stable,
  // so components of equal order keep the order they were added in.
  std::stable_sort(items_.begin(), items_.end(), [](auto& a, auto& b) { return a->AnimOrder() < b->AnimOrder(); });
  const float scaled = engine_.time().deltaTime();
  const float unscaled = engine_.time().unscaledDeltaTime();
  ticking_ = true;
  // Components enabled during the tick join at the next frame.
  const std::size_t n = items_.size();
  // Indexing survives a reallocation of items_ by Add, where an iterator would not. A component
  // removed earlier in this tick has an empty slot and is skipped.
  for (std::size_t i = 0; i < n; ++i) {
    auto c = items_[i].Lock();
    if (c && c->isActiveAndEnabled()) c->AnimTick(c->useUnscaledTime ? unscaled : scaled);
  }
  ticking_ = false;
}

std::shared_ptr<const AnimatorController> AnimSystem::LoadController(std::string_view name) {
  std::string key(name);
  if (auto it = controllers_.find(key); it != controllers_.end()) return it->second;
  std::shared_ptr<const AnimatorController> out;
  const nlohmann::json* doc =
      SafeDocumentName(name) ? SceneLoader::LoadDocument(engine_, "anim/" + key + ".json") : nullptr;
  try {
    if (doc) out = std::make_shared<const AnimatorController>(AnimatorController::FromJson(*doc, key));
  } catch (const nlohmann::json::exception& e) {
    log::Warn("[AnimSystem].[LoadController]: ", key, " is malformed: ", e.what());
  }
  if (!doc) log::Warn("[AnimSystem].[LoadController]: no animator graph ", key);
  // Null is stored as well, so a missing or malformed document is reported once and not tried
  // again by this system.
  controllers_[key] = out;
  return out;
}

// Works as LoadController does but with its own cache, so a graph and a skeleton may share a name.
std::shared_ptr<const SkeletonData> AnimSystem::LoadSkeleton(std::string_view name) {
  std::string key(name);
  if (auto it = skeletons_.find(key); it != skeletons_.end()) return it->second;
  std::shared_ptr<const SkeletonData> out;
  const nlohmann::json* doc =
      SafeDocumentName(name) ? SceneLoader::LoadDocument(engine_, "skeletons/" + key + ".json") : nullptr;
  try {
    if (doc) out = SkeletonData::FromJson(*doc, key);
  } catch (const nlohmann::json::exception& e) {
    log::Warn("[AnimSystem].[LoadSkeleton]: ", key, " is malformed: ", e.what());
  }
  if (!doc) log::Warn("[AnimSystem].[LoadSkeleton]: no skeleton ", key);
  skeletons_[key] = out;
  return out;
}

void AnimSystem::FireClipEvent(GameObject& g, const std::string& clipName, const ClipEvent& e) {
  auto components = g.components();  // a handler may add or remove components
  bool handled = false;
  for (auto& c : components) {
    // The copied list can still hold a component that an earlier handler destroyed, hence the
    // check just before each call.
    if (c->IsDestroyed() || !c->HasHandler(e.function)) continue;
    handled = true;
    c->CallHandler(e.function, e.arg);
  }
  // emplace reports true only for a new pair, so a clip and function warn once whatever the
  // object. Handled events never reach the set.
  if (!handled && warned_.emplace(clipName, e.function).second)
    log::Warn("[AnimSystem].[FireClipEvent]: clip ", clipName, " on ", g.name(), " calls ", e.function,
              ", which no component handles");
}

}  // namespace hw
