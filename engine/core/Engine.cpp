/*
 * Runs the frame loop and owns the lifecycle of objects and components, along with routines,
 * delayed calls and systems. Step fixes the order of work in a frame, and EndOfFrame carries out
 * queued destruction and scene changes once the update passes are over. Components become live
 * through BringLive or MakeComponentLive, and Enable and Disable keep active_ in step with their
 * hooks. Since hooks may create, disable or destroy things at nearly any point, loops here work on
 * copies, handles or indices and check state again before each call.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"

namespace hw {
namespace {
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
constexpr int kMaxFixedStepsPerFrame = 8;

// Lists parents before their children, which sets the order of Awake, OnEnable and OnDestroy
// across a tree.
void CollectTree(GameObject& g, std::vector<GameObject*>& out) {
  out.push_back(&g);
  for (auto& c : g.children()) CollectTree(*c, out);
}
}  // namespace

Engine::Engine(std::uint64_t seed) : random_(seed), scenes_(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
  // Scenes go first, so teardown hooks still find the services; those are then released in reverse
  // of serviceOrder_.
  scenes_->UnloadAll();
  for (auto& r : routines_)
    if (r->h) r->h.destroy();
  routines_.clear();
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  services_.clear();
}

Connection Engine::AddSystem(Phase phase, std::function<void()> fn, int order) {
  auto alive = std::make_shared<bool>(true);
  System s{phase, order, std::move(fn), alive};
  // upper_bound places a new system after those of equal phase and order, so ties run in the order
  // they were added.
  auto it = std::upper_bound(systems_.begin(), systems_.end(), s, [](const System& a, const System& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  systems_.insert(it, std::move(s));
  return Connection(alive);
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == applicationPaused_) return;
  applicationPaused_ = paused;
  applicationPause.Raise(paused);
}

void Engine::RunSystems(Phase phase) {
  std::erase_if(systems_, [](const System& s) { return !*s.alive; });
  // The copy lets a system add others while running; they join the next run of the phase. The
  // alive flag is shared with the Connection and read again before each call, so a system
  // disconnected earlier in the pass is skipped.
  std::vector<System> snapshot;
  for (auto& s : systems_)
    if (s.phase == phase) snapshot.push_back(s);
  for (auto& s : snapshot)
    if (*s.alive) s.fn();
}

void Engine::Step(float unscaledDt) {
  time_.BeginFrame(unscaledDt);
  RunSystems(Phase::Input);
  RunStarts();

  fixedAccumulator_ += time_.deltaTime();
  int steps = 0;
  // The small tolerance stops rounding from delaying a step that is due. The remainder carries
  // over: if the fixed step were 0.02 and 0.05 had built up, two steps would run and 0.01 would
  // stay.
  while (fixedAccumulator_ + 1e-7 >= Time::kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    time_.SetInFixedStep(true);
    RunUpdates(2);
    RunSystems(Phase::FixedStep);
    time_.SetInFixedStep(false);
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;  // a long stall must not snowball

  RunUpdates(0);
  // Routines and delayed calls run between Update and LateUpdate, so LateUpdate sees their effects
  // in the same frame.
  RunRoutines();
  RunInvokes();
  RunUpdates(1);
  RunSystems(Phase::Tick);
  RunSystems(Phase::Tween);
  RunSystems(Phase::Animate);
  RunSystems(Phase::Render);
  EndOfFrame();
}

void Engine::RunStarts() {
  if (pendingStarts_.empty()) return;
  // Components enabled by a Start below go into the emptied queue and start next frame.
  auto list = std::move(pendingStarts_);
  pendingStarts_.clear();
  std::vector<std::pair<int, Handle<Component>>> ready;
  for (auto& h : list) {
    if (auto* c = h.Get()) {
      c->startQueued_ = false;
      // One disabled before its turn is dropped here; Enable queues it again because startQueued_
      // is now clear.
      if (c->enableCalled_ && !c->started_) ready.emplace_back(c->StartPriority(), h);
    }
  }
  // The stable sort keeps the queue order among equal priorities.
  std::stable_sort(ready.begin(), ready.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [prio, h] : ready) {
    Component* c = h.Get();
    // An earlier Start in this loop may have destroyed or disabled this component.
    if (!c || c->started_ || !c->enableCalled_) continue;
    c->started_ = true;
    c->Start();
  }
}

void Engine::RunUpdates(int which) {
  const std::uint64_t pass = ++updatePass_;
  // Indexed, with the size read each time, because hooks can append to active_ and reallocate it.
  // Disabled components leave null entries, which are skipped.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    Component* c = active_[i];
    if (!c || !c->started_ || c->lastPass_[which] == pass) continue;
    c->lastPass_[which] = pass;
    switch (which) {
      case 0:
        c->Update();
        break;
      case 1:
        c->LateUpdate();
        break;
      default:
        c->FixedUpdate();
        break;
    }
  }
}

void Engine::Enable(Component& c) {
  // All bookkeeping is done before OnEnable, so a component that disables itself there passes
  // through Disable correctly.
  c.enableCalled_ = true;
  c.activeSlot_ = active_.size();
  active_.push_back(&c);
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    pendingStarts_.push_back(c.GetHandle());
  }
  c.OnEnable();
}

void Engine::Disable(Component& c) {
  c.enableCalled_ = false;
  if (c.activeSlot_ != kNoSlot && c.activeSlot_ < active_.size() && active_[c.activeSlot_] == &c) {
    // The slot is nulled rather than erased because RunUpdates may be walking active_;
    // CompactActive closes the gaps at the end of the frame.
    active_[c.activeSlot_] = nullptr;
    activeDirty_ = true;
  }
  c.activeSlot_ = kNoSlot;
  c.OnDisable();
}

void Engine::CompactActive() {
  if (!activeDirty_) return;
  std::erase(active_, nullptr);
  // Erasing shifted the entries, so each slot number must be rewritten or Disable would miss its
  // component.
  for (std::size_t i = 0; i < active_.size(); ++i) active_[i]->activeSlot_ = i;
  activeDirty_ = false;
}

std::size_t Engine::activeComponentCount() const {
  return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), [](auto* c) { return c != nullptr; }));
}

void Engine::MakeComponentLive(Component& c) {
  if (c.awoken_ || c.destroyed_) return;
  c.awoken_ = true;
  c.Awake();
  // Awake may already have enabled the component through SetEnabled, or destroyed it, so both are
  // checked.
  if (!c.destroyed_ && !c.enableCalled_ && c.isActiveAndEnabled()) Enable(c);
}

// Works in three passes over all the trees: inject, then Awake, then OnEnable. An Awake can
// therefore count on every surviving component collected here having been injected, and an
// OnEnable on their Awake having run. The shared pointers keep components alive if a hook destroys
// them midway.
void Engine::BringLive(const std::vector<GameObject*>& roots, const std::function<void(Component&)>& injector) {
  std::vector<GameObject*> objects;
  for (auto* r : roots) CollectTree(*r, objects);
  std::vector<std::shared_ptr<Component>> comps;
  for (auto* g : objects) {
    g->constructing_ = false;
    for (auto& c : g->components_) comps.push_back(c);
  }
  if (injector)
    for (auto& c : comps)
      if (!c->destroyed_) injector(*c);
  for (auto& c : comps) {
    if (c->destroyed_ || c->awoken_) continue;
    c->awoken_ = true;
    c->Awake();
  }
  for (auto& c : comps)
    if (!c->destroyed_ && c->awoken_ && !c->enableCalled_ && c->isActiveAndEnabled()) Enable(*c);
}

void Engine::SetComponentEnabled(Component& c, bool e) {
  if (e) {
    if (!c.enableCalled_ && c.isActiveAndEnabled()) Enable(c);
  } else if (c.enableCalled_) {
    Disable(c);
  }
}

// wasActive is the hierarchy state before the change. If a parent is inactive, flipping a child's
// own flag leaves both states false and nothing runs.
void Engine::RefreshActive(GameObject& g, bool wasActive) {
  bool now = g.activeInHierarchy();
  if (now == wasActive) return;
  std::vector<std::shared_ptr<GameObject>> stack{g.shared_from_this()};
  while (!stack.empty()) {
    auto x = stack.back();
    stack.pop_back();
    if (x.get() != &g && !x->activeSelf_) continue;  // its own flag keeps it as it was
    // Copied because the hooks called below may add or remove components.
    auto comps = x->components_;
    for (auto& c : comps) {
      if (c->destroyed_ || !c->awoken_) continue;
      if (now) {
        if (!c->enableCalled_ && c->isActiveAndEnabled()) Enable(*c);
      } else {
        if (c->enableCalled_) Disable(*c);
        // Deactivating an object ends its routines for good, whereas disabling just the component
        // leaves them running.
        StopRoutines(*c);
      }
    }
    auto kids = x->children_;
    // Pushed in reverse so that the stack visits children in their listed order.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
}

GameObject* Engine::CreateGameObject(std::string name, Transform* parent) {
  Scene* s = parent ? parent->gameObject().scene() : scenes_->GetActiveScene();
  if (!s) s = scenes_->LoadNow("", LoadSceneMode::Additive);
  GameObject* g = s->CreateGameObject(std::move(name));
  if (parent) {
    // A child made under a parent still being built shares its constructing state until BringLive
    // clears it for the whole tree.
    g->constructing_ = parent->gameObject().constructing_;
    g->transform().SetParent(parent, false);
  }
  return g;
}

void Engine::RegisterPrefab(std::string name, std::function<void(GameObject&)> build) {
  prefabs_[std::move(name)] = std::move(build);
}

bool Engine::HasPrefab(std::string_view name) const {
  return prefabs_.count(std::string(name)) > 0 || SceneLoader::PrefabDocumentExists(*this, name);
}

// A prefab registered in code takes precedence over a document of the same name. The object is
// built, parented and positioned before BringLive, so Awake sees its final placement. Returns null
// when the name is unknown or the document fails to build.
GameObject* Engine::Instantiate(std::string_view prefab, const InstantiateParams& params) {
  Scene* s = params.parent ? params.parent->gameObject().scene() : scenes_->GetActiveScene();
  if (!s) s = scenes_->LoadNow("", LoadSceneMode::Additive);
  auto code = prefabs_.find(std::string(prefab));
  bool hasDoc = code == prefabs_.end() && SceneLoader::PrefabDocumentExists(*this, prefab);
  if (code == prefabs_.end() && !hasDoc) {
    log::Warn("[Engine].[Instantiate]: unknown template ", prefab);
    return nullptr;
  }
  GameObject* g = s->CreateGameObject(std::string(prefab));
  g->constructing_ = true;
  if (hasDoc) {
    SceneLoader loader(*this);
    if (!loader.BuildPrefab(prefab, *g)) {
      DestroyTree(*g);
      return nullptr;
    }
  } else {
    code->second(*g);
  }
  if (params.parent) g->transform().SetParent(params.parent, false);
  if (params.hasPosition) g->transform().SetPosition(params.position);
  // Set directly, as no component is live yet. Awake still runs for an inactive instance, but
  // OnEnable waits for activation.
  if (!params.active) g->activeSelf_ = false;
  if (params.preInject) params.preInject(*g);
  BringLive({g}, params.injector ? params.injector : s->injector);
  return g;
}

void Engine::Destroy(GameObject* g, float delaySeconds) {
  if (!g || g->destroyed_ || g->destroyQueued_) return;
  // A timed request does not set destroyQueued_, so a later call without delay can still destroy
  // the object sooner.
  if (delaySeconds > 0) {
    timedDestroy_.push_back({g->GetHandle(), time_.time() + delaySeconds});
    return;
  }
  g->destroyQueued_ = true;
  pendingDestroy_.push_back(g->GetHandle());
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyed_ || c->destroyQueued_) return;
  c->destroyQueued_ = true;
  pendingComponentDestroy_.push_back(c->GetHandle());
}

void Engine::DestroyImmediate(GameObject* g) {
  if (!g || g->destroyed_) return;
  DestroyTree(*g);
}

void Engine::DestroyImmediate(Component* c) {
  if (!c || c->destroyed_) return;
  // Removing the component from its object's list may drop the last other reference, so it is held
  // until the end.
  auto keep = c->shared_from_this();
  if (c->enableCalled_) Disable(*c);
  c->destroyed_ = true;
  StopRoutines(*c);
  CancelInvokes(*c);
  if (c->awoken_) c->OnDestroy();
  auto& list = c->gameObject_->components_;
  std::erase_if(list, [&](auto& x) { return x.get() == c; });
}

// OnDisable runs across the whole tree before anything is marked destroyed. Then every object and
// component is marked, and only after that do the OnDestroy hooks run, for components that had
// Awake. The root is unlinked from its parent or scene last.
void Engine::DestroyTree(GameObject& g) {
  auto keep = g.shared_from_this();
  std::vector<GameObject*> objects;
  CollectTree(g, objects);
  std::vector<std::shared_ptr<GameObject>> keepAll;
  // Raw pointers in objects would dangle if a hook destroyed part of the tree, so every object is
  // held.
  for (auto* o : objects) keepAll.push_back(o->shared_from_this());

  for (auto* o : objects) {
    auto comps = o->components_;
    for (auto& c : comps)
      if (!c->destroyed_ && c->enableCalled_) Disable(*c);
  }
  std::vector<std::shared_ptr<Component>> comps;
  for (auto* o : objects) {
    o->destroyed_ = true;
    for (auto& c : o->components_) {
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      comps.push_back(c);
    }
  }
  for (auto& c : comps) {
    StopRoutines(*c);
    CancelInvokes(*c);
    if (c->awoken_) c->OnDestroy();
  }
  if (GameObject* p = g.parent_) {
    std::erase_if(p->children_, [&](auto& x) { return x.get() == &g; });
    g.parent_ = nullptr;
  } else if (g.scene_) {
    g.scene_->RemoveRoot(&g);
  }
}

void Engine::EndOfFrame() {
  RunSystems(Phase::EndOfFrame);
  if (!timedDestroy_.empty()) {
    double now = time_.time();
    // Due targets are collected first because destroying them runs hooks, which may add to
    // timedDestroy_ while it is being filtered.
    std::vector<Handle<GameObject>> due;
    std::erase_if(timedDestroy_, [&](TimedDestroy& t) {
      if (!t.target) return true;
      if (t.at <= now) {
        due.push_back(t.target);
        return true;
      }
      return false;
    });
    for (auto& h : due) DestroyImmediate(h.Get());
  }
  // Repeats until both queues are empty, since OnDestroy may queue further objects or components.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    auto objs = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& h : objs) DestroyImmediate(h.Get());
    auto comps = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& h : comps) DestroyImmediate(h.Get());
  }
  scenes_->ProcessPending();
  // Done last, when no update pass is walking active_.
  CompactActive();
}

std::vector<GameObject*> Engine::AllRoots() const {
  std::vector<GameObject*> out;
  for (auto* s : scenes_->AllScenes())
    for (auto* r : s->GetRootGameObjects()) out.push_back(r);
  return out;
}

namespace {
GameObject* FindActiveByName(GameObject& g, std::string_view name) {
  // An inactive object hides its whole subtree from the search.
  if (!g.activeInHierarchy()) return nullptr;
  if (g.name() == name) return &g;
  for (auto& c : g.children())
    if (auto* f = FindActiveByName(*c, name)) return f;
  return nullptr;
}
void CollectTagged(GameObject& g, std::string_view tag, std::vector<GameObject*>& out) {
  if (!g.activeInHierarchy()) return;
  if (g.CompareTag(tag)) out.push_back(&g);
  for (auto& c : g.children()) CollectTagged(*c, tag, out);
}
}  // namespace

GameObject* Engine::Find(std::string_view name) const {
  // A plain name matches at any depth. In a path the first part must name a root: "A/B/C" looks
  // for "B/C" below each root called A until an active match turns up.
  auto slash = name.find('/');
  for (auto* r : AllRoots()) {
    if (slash == std::string_view::npos) {
      if (auto* f = FindActiveByName(*r, name)) return f;
    } else if (r->name() == name.substr(0, slash)) {
      auto* t = r->transform().Find(name.substr(slash + 1));
      if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
  }
  return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto* r : AllRoots()) CollectTagged(*r, tag, out);
  return out;
}

// ---- routines ----

RoutineHandle Engine::StartRoutine(Component& host, Routine routine) {
  // Release hands over the coroutine frame; from here the engine must destroy it, in RunRoutines
  // or in its destructor.
  auto h = routine.Release();
  if (!h) return {};
  auto entry = std::make_unique<RoutineEntry>();
  entry->h = h;
  entry->host = host.GetHandle();
  entry->state = std::make_shared<RoutineState>();
  h.promise().engine = this;
  RoutineHandle handle(entry->state);
  // The entry sits behind a unique_ptr, so this pointer holds even if the first step starts more
  // routines and routines_ grows.
  RoutineEntry* raw = entry.get();
  routines_.push_back(std::move(entry));
  ResumeRoutine(*raw);
  return handle;
}

void Engine::ResumeRoutine(RoutineEntry& e) {
  auto& p = e.h.promise();
  p.host = e.host.Get();
  // Cleared before resuming, so an old condition cannot linger; with no new one, the routine
  // resumes on the next frame.
  p.wait = nullptr;
  auto state = e.state;  // the entry may move while the routine runs
  auto h = e.h;
  h.resume();
  if (h.done()) state->done = true;
}

void Engine::RunRoutines() {
  // The count is fixed up front: routines started during this pass have already run their first
  // step and wait for the next frame.
  std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry* e = routines_[i].get();
    if (e->state->done || e->state->stopped) continue;
    Component* host = e->host.Get();
    if (!host || !host->gameObject().activeInHierarchy()) {
      // An inactive host stops the routine instead of pausing it.
      e->state->stopped = true;
      continue;
    }
    auto& wait = e->h.promise().wait;
    if (wait && !wait()) continue;
    ResumeRoutine(*e);
  }
  // Frames are destroyed only after the loop, because a routine may stop itself while it is still
  // executing.
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) {
    if (!e->state->done && !e->state->stopped) return false;
    e->h.destroy();
    return true;
  });
}

void Engine::StopRoutines(Component& host) {
  // Marks entries without destroying them; those whose host no longer resolves are marked too.
  for (auto& e : routines_)
    if (e->host.Get() == &host || !e->host) e->state->stopped = true;
}

void Engine::StopRoutine(const RoutineHandle& h) {
  if (auto s = h.state().lock()) s->stopped = true;
}

// ---- delayed calls ----

void Engine::AddInvoke(Component& c, std::string name, float delay) {
  // Negative delays count as zero. The sequence number identifies the entry and breaks ties
  // between equal times.
  invokes_.push_back({c.GetHandle(), std::move(name), time_.time() + std::max(0.0f, delay), invokeSeq_++});
}

void Engine::CancelInvoke(Component& c, std::string_view name) {
  std::erase_if(invokes_, [&](const InvokeEntry& e) { return e.name == name && e.target.Weak().lock().get() == &c; });
}

void Engine::CancelInvokes(Component& c) {
  std::erase_if(invokes_, [&](const InvokeEntry& e) { return e.target.Weak().lock().get() == &c; });
}

bool Engine::IsInvoking(const Component& c, std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const InvokeEntry& e) { return e.name == name && e.target.Get() == &c; });
}

void Engine::RunInvokes() {
  if (invokes_.empty()) return;
  double now = time_.time();
  std::erase_if(invokes_, [](const InvokeEntry& e) { return !e.target; });
  // Calls run by due time, then by request order: at 1.25, one due at 1.0 precedes one due at 1.2.
  // Calls added by a handler are not in this list, so even a zero delay waits until the next
  // frame.
  std::vector<std::pair<double, std::uint64_t>> due;
  for (auto& e : invokes_)
    if (e.at <= now) due.emplace_back(e.at, e.seq);
  std::sort(due.begin(), due.end());
  for (auto& [at, seq] : due) {
    // Looked up again: an earlier call may have cancelled this one.
    auto it = std::find_if(invokes_.begin(), invokes_.end(), [s = seq](const InvokeEntry& e) { return e.seq == s; });
    if (it == invokes_.end()) continue;
    // Taken out before the call, so a handler can schedule its own name again, and IsInvoking no
    // longer counts this entry.
    InvokeEntry e = std::move(*it);
    invokes_.erase(it);
    Component* c = e.target.Get();
    if (!c) continue;
    if (!c->CallHandler(e.name)) log::Debug("[Engine].[Invoke]: no handler ", e.name, " on ", c->gameObject().name());
  }
}

}  // namespace hw
