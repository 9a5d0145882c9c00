#pragma once
// The frame loop and the owner of scenes, time, the random source and the engine layers'
// per-engine state. One frame: input, fixed steps (physics), first starts, Update, routines,
// delayed calls, LateUpdate, tickables, tweens, animators, drawing, end of frame.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace hw {

enum class Phase { Input, FixedStep, Tick, Tween, Animate, Render, EndOfFrame };

struct InstantiateParams {
  Transform* parent = nullptr;
  bool hasPosition = false;
  Vec3 position{};
  bool active = true;
  // Runs after the objects exist and before injection (the factory's path).
  std::function<void(GameObject&)> preInject;
  // Replaces the target scene's injector for this instantiation.
  std::function<void(Component&)> injector;
};

class Engine {
 public:
  explicit Engine(std::uint64_t seed = 0);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  SceneManager& scenes() { return *scenes_; }

  // Runs one frame of unscaledDt real seconds.
  void Step(float unscaledDt = Time::kHeadlessFrameTime);
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // The app sent to the background (true: focus lost, minimised) or back (false). The
  // platform layer reports changes; listeners hear each change once.
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return applicationPaused_; }
  Event<bool> applicationPause;

  // Frames per second the window loop holds; 0 or less: as fast as presenting allows.
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int targetFrameRate() const { return targetFrameRate_; }
  // A lower rate the window loop falls to while nothing is being played and nobody has
  // touched the game for a while (menus and the wait at the start); 0: never.
  void SetRestFrameRate(int fps) { restFrameRate_ = fps; }
  int restFrameRate() const { return restFrameRate_; }

  // Engine layers hook their per-frame work into a phase; lower order runs first.
  [[nodiscard]] Connection AddSystem(Phase phase, std::function<void()> fn, int order = 0);

  // Per-engine state of an engine layer (physics world, renderer, input), found by type.
  template <class T>
  T* GetService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // Services are released in reverse order of first setting, so a later layer's service
  // (UI textures, say) goes before the one it was made from (the renderer).
  template <class T>
  void SetService(std::shared_ptr<T> s) {
    auto key = std::type_index(typeid(T));
    if (!services_.count(key)) serviceOrder_.push_back(key);
    services_[key] = std::move(s);
  }

  // A new live root object in the active scene, or under parent.
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // From a template document under assets/prefabs, or a template registered by code.
  GameObject* Instantiate(std::string_view prefab, const InstantiateParams& params = {});
  void RegisterPrefab(std::string name, std::function<void(GameObject&)> build);
  bool HasPrefab(std::string_view name) const;

  // Deferred to the end of the frame (or after delaySeconds of game time); twice does nothing.
  void Destroy(GameObject* g, float delaySeconds = 0);
  void Destroy(Component* c);
  void DestroyImmediate(GameObject* g);
  void DestroyImmediate(Component* c);

  // An active object by name across every loaded scene.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto* root : AllRoots())
      if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto* root : AllRoots())
      for (auto* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
  }
  std::vector<GameObject*> AllRoots() const;

  // Assets folder for documents (scenes, templates, data).
  const std::string& assetsDir() const { return assetsDir_; }
  void SetAssetsDir(std::string dir) { assetsDir_ = std::move(dir); }

  // Counts, for tests and benchmarks.
  std::size_t activeComponentCount() const;
  std::size_t routineCount() const { return routines_.size(); }

  // Internal: used by GameObject, Component and the loaders.
  void BringLive(const std::vector<GameObject*>& roots, const std::function<void(Component&)>& injector);
  void MakeComponentLive(Component& c);
  void RefreshActive(GameObject& g, bool wasActive);
  void SetComponentEnabled(Component& c, bool e);
  RoutineHandle StartRoutine(Component& host, Routine routine);
  void StopRoutines(Component& host);
  void StopRoutine(const RoutineHandle& h);
  void AddInvoke(Component& c, std::string name, float delay);
  void CancelInvoke(Component& c, std::string_view name);
  void CancelInvokes(Component& c);
  bool IsInvoking(const Component& c, std::string_view name) const;
  void DestroyTree(GameObject& g);

 private:
  struct System {
    Phase phase;
    int order;
    std::function<void()> fn;
    std::shared_ptr<bool> alive;
  };
  struct RoutineEntry {
    Routine::Handle h;
    Handle<Component> host;
    std::shared_ptr<RoutineState> state;
  };
  struct InvokeEntry {
    Handle<Component> target;
    std::string name;
    double at;
    std::uint64_t seq;
  };
  struct TimedDestroy {
    Handle<GameObject> target;
    double at;
  };

  void RunSystems(Phase phase);
  void RunStarts();
  void RunUpdates(int which);
  void RunRoutines();
  void RunInvokes();
  void EndOfFrame();
  void Enable(Component& c);
  void Disable(Component& c);
  void CompactActive();
  void ResumeRoutine(RoutineEntry& e);

  Time time_;
  Random random_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<System> systems_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::type_index> serviceOrder_;
  std::vector<Component*> active_;  // engine bookkeeping; entries removed on disable
  bool activeDirty_ = false;
  std::uint64_t updatePass_ = 0;
  bool applicationPaused_ = false;
  int targetFrameRate_ = 0;
  int restFrameRate_ = 0;
  std::vector<Handle<Component>> pendingStarts_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<InvokeEntry> invokes_;
  std::uint64_t invokeSeq_ = 0;
  std::vector<Handle<GameObject>> pendingDestroy_;
  std::vector<Handle<Component>> pendingComponentDestroy_;
  std::vector<TimedDestroy> timedDestroy_;
  std::unordered_map<std::string, std::function<void(GameObject&)>> prefabs_;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  std::string assetsDir_ = "assets";
  friend class Component;
};

}  // namespace hw
