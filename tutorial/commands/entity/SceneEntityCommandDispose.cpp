/*
 * Carries out tutorial commands on scene objects that the data names. The handlers for existing
 * objects look up their target first and leave the scene alone when there is none; creation starts
 * from a template of the environment instead. Destroying and waiting share one look-up that also
 * reaches the environment's hidden entities, while the show and hide handler first consults its
 * own record of what it hid. Playing a timeline and waiting for an activation leave a callback
 * behind that acts later, so those two keep a subscription or a listener between runs and replace
 * it when run again.
 */
#include "tutorial/commands/entity/SceneEntityCommandDispose.h"

#include <cmath>
#include <numbers>

#include "engine/camera/timeline/TimelinePlayer.h"
#include "foundation/util/EntityLifecycleListener.h"
#include "tutorial/control/TutorialEnv.h"

namespace hw {

namespace {
// A vector field of the data counts as set when either component is not 0.
bool IsSet(const Vec2& v) { return v.x != 0 || v.y != 0; }

// Turning a flat object about x or y, as the orthographic view shows it: its height or
// width shrinks by the cosine (180 degrees mirrors it).
float Foreshorten(float degrees) {
  // 60 degrees gives 0.5 and 180 gives -1. At 90 the float cosine is a tiny non-zero number, so it
  // is snapped to 0 and the object is truly edge-on.
  const float c = std::cos(degrees * std::numbers::pi_v<float> / 180.0f);
  return std::abs(c) < 1e-6f ? 0.0f : c;
}

// An active object wins over a hidden one of the same name. Null when neither exists or the
// environment is gone.
GameObject* ActiveOrHidden(Engine& engine, TutorialEnv* env, const std::string& name) {
  if (GameObject* g = engine.Find(name)) return g;
  return env ? env->GetHideEntity(name) : nullptr;
}
}  // namespace

CreateEntityCommandDispose::CreateEntityCommandDispose(Engine& engine, Handle<TutorialEnv> env,
                                                       std::weak_ptr<Container> container)
    : engine_(engine), env_(std::move(env)), container_(std::move(container)) {}

// The order matters: world position and scale are set first, then the parent, and the local
// position last because it is measured from that parent.
void CreateEntityCommandDispose::Run(const CrateEntityCommand& command) {
  const std::string prefabName = TextOf(command.prefab);
  TutorialEnv* env = env_.Get();
  std::optional<std::string> prefab = env ? env->GetPrefab(prefabName) : std::nullopt;
  // A missing environment ends here too, exactly like an unknown template name.
  if (!prefab) {
    log::Warn("[CommandDispose] [CreateEntityCommandDispose]: not find prefab(", prefabName, ").");
    return;
  }
  InstantiateParams params;
  // With the container gone the object is still created, but without an injector.
  if (auto container = container_.lock()) params.injector = Container::MakeInjector(container);
  GameObject* g = engine_.Instantiate(*prefab, params);
  if (!g) return;
  if (command.name && !command.name->empty()) g->SetName(*command.name);
  Transform& t = g->transform();
  // Since (0, 0) counts as not set, the data cannot ask for the origin here; the object then keeps
  // the template's place. The depth z is kept in either case.
  if (IsSet(command.position)) {
    Vec3 p = t.position();
    t.SetPosition({command.position.x, command.position.y, p.z});
  }
  Vec3 scale = t.localScale();
  if (IsSet(command.scale)) scale = {command.scale.x, command.scale.y, scale.z};
  // Turning about y narrows the width and turning about x the height. A scale of (2, 3) with
  // rotation (60, 180) becomes (-2, 1.5).
  if (IsSet(command.rotation)) {
    scale.x *= Foreshorten(command.rotation.y);
    scale.y *= Foreshorten(command.rotation.x);
  }
  t.SetLocalScale(scale);
  if (command.parent && !command.parent->empty()) {
    if (GameObject* parent = engine_.Find(*command.parent))
      t.SetParent(&parent->transform(), true);
    else
      log::Warn("[CommandDispose] [CreateEntityCommandDispose]: not find parent(", *command.parent, ")");
  }
  // Overrides the x and y that came from the world position above, when the data gives both.
  if (IsSet(command.localposition)) {
    Vec3 p = t.localPosition();
    t.SetLocalPosition({command.localposition.x, command.localposition.y, p.z});
  }
}

ChangeEntityVisableCommandDispose::ChangeEntityVisableCommandDispose(Engine& engine, Handle<TutorialEnv> env)
    : engine_(engine), env_(std::move(env)) {}

void ChangeEntityVisableCommandDispose::Run(const ChangeEntityVisableCommand& command) {
  if (!command.target || command.target->empty()) {
    log::Warn("[CommandDispose] [ChangeEntityVisable]: not set target");
    return;
  }
  const std::string& name = *command.target;
  GameObject* found = nullptr;
  if (command.visiable) {
    // The handler's own record comes first; if that object has died, its handle yields null and
    // the environment's hidden entities are tried.
    auto it = hideEntityMap_.find(name);
    if (it != hideEntityMap_.end()) found = it->second.Get();
    if (!found)
      if (TutorialEnv* env = env_.Get()) found = env->GetHideEntity(name);
    if (found) {
      found->SetActive(true);
      // Harmless when the object came from the environment, as there may be no entry to erase.
      hideEntityMap_.erase(name);
    }
  } else {
    // Only active objects are found, so hiding one twice ends in the warning, and the entry of the
    // first hiding stays usable for showing it.
    found = engine_.Find(name);
    if (found) {
      found->SetActive(false);
      hideEntityMap_[name] = found->GetHandle();
    }
  }
  if (!found)
    log::Warn("[CommandDispose] [ChangeEntityVisable]: not find target(", name, ") set visable(",
              command.visiable ? "True" : "False", ")");
}

DestoryEntityCommandDispose::DestoryEntityCommandDispose(Engine& engine, Handle<TutorialEnv> env)
    : engine_(engine), env_(std::move(env)) {}

void DestoryEntityCommandDispose::Run(const DestoryEntityCommand& command) {
  if (!command.target || command.target->empty()) return;
  // Falls back to hidden entities, so an object can be destroyed without being shown first.
  if (GameObject* g = ActiveOrHidden(engine_, env_.Get(), *command.target))
    engine_.DestroyImmediate(g);
  else
    log::Warn("[CommandDispose] [DestoryEntityCommandDispose]: not find target(", *command.target, ")");
}

MoveEntityCommandDispose::MoveEntityCommandDispose(Engine& engine) : engine_(engine) {}

void MoveEntityCommandDispose::Run(const MoveEntityCommand& command) {
  if (!command.entity || command.entity->empty()) return;
  GameObject* g = engine_.Find(*command.entity);
  if (!g) {
    log::Warn("[CommandDispose] [MoveEntity]: not find entity(", *command.entity, ").");
    return;
  }
  // Unlike in creation, (0, 0) is a real destination here; only z is carried over.
  Vec3 p = g->transform().position();
  g->transform().SetPosition({command.position.x, command.position.y, p.z});
}

PlayTimelineCommandDispose::PlayTimelineCommandDispose(Handle<TutorialEnv> env) : env_(std::move(env)) {}

void PlayTimelineCommandDispose::Run(const PlayTimelineCommand& command) {
  // Any other word, or none at all, means stop.
  const bool start = command.cmd && *command.cmd == "start";
  const std::string name = TextOf(command.timeline);
  TutorialEnv* env = env_.Get();
  GameObject* object = env ? env->GetPlayable(name) : nullptr;
  auto* timeline = object ? object->GetComponent<TimelinePlayer>() : nullptr;
  if (!timeline) {
    log::Warn("[CommandDispose] [PlayTimeline]: not find timeline(", name, ")");
    return;
  }
  // The callback can run long after this call, so it holds handles and skips whichever object has
  // died by then.
  Handle<GameObject> self = object->GetHandle();
  Handle<GameObject> node = env->playableNode;
  auto switchOff = [self, node] {
    if (GameObject* g = self.Get()) g->SetActive(false);
    if (GameObject* n = node.Get()) n->SetActive(false);
  };
  object->SetActive(start);
  if (GameObject* n = node.Get()) n->SetActive(true);
  if (start) {
    // One subscription is kept per timeline name, so starting the same one again replaces the
    // earlier entry. It is in place before Play, so no stop can be missed.
    stopped_[name] = timeline->stopped.Subscribe(switchOff);
    timeline->Play();
  } else {
    // Unsubscribed before Stop, so the stop does not trigger the callback as well; the switching
    // off is done once, directly below.
    stopped_.erase(name);
    timeline->Stop();
    switchOff();
  }
}

WaitEntityToActiveCommandDispose::WaitEntityToActiveCommandDispose(Engine& engine, Handle<TutorialEnv> env)
    : engine_(engine), env_(std::move(env)) {}

WaitEntityToActiveCommandDispose::~WaitEntityToActiveCommandDispose() { DropListener(); }

// The callbacks are cleared before the listener is destroyed, so its teardown cannot report a
// deactivation as the awaited event. Does nothing when no listener is left.
void WaitEntityToActiveCommandDispose::DropListener() {
  EntityLifecycleListener* listener = lifecyleListener_.Get();
  lifecyleListener_ = {};
  if (!listener) return;
  listener->onActive = nullptr;
  listener->onDeactive = nullptr;
  engine_.Destroy(listener);
}

void WaitEntityToActiveCommandDispose::Run(const WaitEntityToActiveCommand& command) {
  // A wait still pending from an earlier run is given up before the new target is looked up.
  DropListener();
  const std::string name = TextOf(command.target);
  GameObject* g = name.empty() ? nullptr : ActiveOrHidden(engine_, env_.Get(), name);
  if (!g) {
    log::Warn("[CommandDispose] [WaitEntityToActive]: not find target(", name, ")");
    return;
  }
  complete_ = false;
  // Callbacks go on after the listener is live, so adding it to an active object is no
  // activation.
  auto* listener = g->AddComponent<EntityLifecycleListener>();
  lifecyleListener_ = listener->GetHandle<EntityLifecycleListener>();
  // Tells this wait from earlier ones. If the number becomes 5, the callback completes the wait
  // and moves it on to 6, so a repeated or late call carrying 5 is ignored.
  const unsigned serial = ++serial_;
  auto done = [this, serial, alive = std::weak_ptr<bool>(alive_)] {
    // The alive check must come first: once the handler is gone, reading its serial number would
    // touch freed memory.
    if (alive.expired() || serial != serial_) return;
    complete_ = true;
    // Not DropListener: this very callback must not be cleared while it runs.
    if (EntityLifecycleListener* l = lifecyleListener_.Get()) engine_.Destroy(l);
    // Forgetting the listener keeps the next DropListener from touching one that is already being
    // destroyed.
    lifecyleListener_ = {};
    ++serial_;
  };
  if (command.hasActive)
    listener->onActive = done;
  else
    listener->onDeactive = done;
}

}  // namespace hw
