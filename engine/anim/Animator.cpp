/*
 * Runs a layered state machine over an AnimatorController and writes the clips of its states to
 * the object's properties. Game code sets parameters; each AnimTick then advances every layer,
 * fires the clip events crossed, picks a transition, and applies that layer before moving to the
 * next, so later layers write over earlier ones by weight. Layer 0 also drives a SkeletonAnimation
 * on the same object. Clip events can call back into the animator or destroy it, so Play and
 * SetController raise epoch_, and the tick compares it and a handle before going on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace hw {
namespace {
// A clip without length counts as fully played, so exit times up to 1 are met at once.
double Normalized(const AnimationClip& clip, double time) { return clip.length > 0 ? time / clip.length : 1.0; }
}  // namespace

void Animator::Awake() {
  // A graph set before Awake wins over the one named by the controller field.
  if (!controller.empty() && !graph_) SetController(AnimSystem::For(engine()).LoadController(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> graph) {
  graph_ = std::move(graph);
  // Tells an event loop already running in AdvancePlayback that the layers it works on have been
  // rebuilt.
  ++epoch_;
  layers_.clear();
  values_.clear();
  if (!graph_) return;
  // values_ and layers_ follow the order of the graph's own lists, so an index found in the graph
  // is used directly in both.
  for (auto& p : graph_->parameters()) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  for (auto& l : graph_->layers()) {
    LayerRuntime rt;
    rt.current.state = l.defaultState;
    rt.weight = l.defaultWeight;
    layers_.push_back(rt);
  }
}

void Animator::SetControllerJson(const nlohmann::json& doc, std::string name) {
  SetController(std::make_shared<const AnimatorController>(AnimatorController::FromJson(doc, std::move(name))));
}

// Returns the index into values_, or -1 when the name is unknown or of another kind. GetBool and
// SetBool also accept a trigger, but SetTrigger does not accept a plain bool.
int Animator::FindParam(std::string_view name, AnimatorParameterType want, const char* method) const {
  int i = graph_ ? graph_->FindParameter(name) : -1;
  bool ok = i >= 0;
  if (ok) {
    auto have = graph_->parameters()[i].type;
    // Triggers read as bools; the other kinds must match.
    ok = have == want || (want == AnimatorParameterType::Bool && have == AnimatorParameterType::Trigger);
  }
  if (!ok) {
    // The set remembers names already reported, so a call made on every frame logs once.
    if (warnedParams_.emplace(name).second)
      log::Warn("[Animator].[", method, "]: ", gameObject().name(), " has no parameter ", name, " of that kind");
    return -1;
  }
  return i;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = FindParam(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) values_[i].f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = FindParam(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) values_[i].i = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = FindParam(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) values_[i].b = value;
}
void Animator::SetTrigger(std::string_view name) {
  // The trigger stays set until a transition that tests it starts, or ResetTrigger clears it.
  if (int i = FindParam(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) values_[i].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = FindParam(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) values_[i].b = false;
}
float Animator::GetFloat(std::string_view name) const {
  int i = FindParam(name, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? values_[i].f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  int i = FindParam(name, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? values_[i].i : 0;
}
bool Animator::GetBool(std::string_view name) const {
  int i = FindParam(name, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && values_[i].b;
}
bool Animator::HasParameter(std::string_view name) const { return graph_ && graph_->FindParameter(name) >= 0; }

int Animator::GetLayerIndex(std::string_view name) const { return graph_ ? graph_->FindLayer(name) : -1; }

// A negative layer searches all of them and takes the first that has the state; otherwise only
// that layer is tried.
int Animator::ResolveLayer(std::string_view state, int layer, int& stateIndex) const {
  stateIndex = -1;
  if (!graph_) return -1;
  const auto& ls = graph_->layers();
  for (int i = 0; i < static_cast<int>(ls.size()); ++i) {
    if (layer >= 0 && i != layer) continue;
    stateIndex = ls[i].FindState(state);
    if (stateIndex >= 0) return i;
  }
  return -1;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  int s = -1;
  int l = ResolveLayer(state, layer, s);
  if (l < 0) {
    log::Warn("[Animator].[Play]: ", gameObject().name(), " has no state ", state);
    return;
  }
  auto& rt = layers_[l];
  rt.inTransition = false;
  // Converts a fraction of the clip to seconds: 0.5 of a 2 second clip starts at 1 second.
  rt.current = {s, static_cast<double>(normalizedTime) * graph_->layers()[l].states[s].clip.length};
  ++epoch_;
}

void Animator::CrossFade(std::string_view state, float durationSeconds, int layer) {
  int s = -1;
  int l = ResolveLayer(state, layer, s);
  if (l < 0) {
    log::Warn("[Animator].[CrossFade]: ", gameObject().name(), " has no state ", state);
    return;
  }
  if (durationSeconds <= 0) {
    Play(state, l);
    return;
  }
  BeginBlend(l, s, durationSeconds);
}

// Starts a timed move to toState from the values the object has now. The state being left stays in
// current, so it can keep playing underneath.
void Animator::BeginBlend(int layer, int toState, float duration) {
  auto& rt = layers_[layer];
  // Starting over while blending: the half-blended values on screen are where the new one starts.
  rt.sourceFrozen = rt.inTransition;
  if (rt.inTransition) rt.current = rt.next;
  rt.inTransition = true;
  rt.next = {toState, 0};
  rt.transitionTime = 0;
  rt.transitionDuration = duration;
  // Captures just the properties the target clip animates, so startPose[i] belongs to that clip's
  // curve i; ApplyLayer pairs them by index.
  CaptureClipPose(gameObject(), graph_->layers()[layer].states[toState].clip, rt.startPose);
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
  // The base layer is always at full weight, and SetLayerWeight ignores it.
  return layer == 0 ? 1.0f : layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer <= 0 || layer >= static_cast<int>(layers_.size())) return;
  layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::ApplyLayer(int layer) {
  auto& rt = layers_[layer];
  const float weight = GetLayerWeight(layer);
  const AnimatorStateData* cur = StateOf(layer, rt.current);
  if (!rt.inTransition) {
    if (cur)
      ApplyClipCurves(gameObject(), cur->clip, ClipSampleTime(rt.current.time, cur->clip.length, cur->clip.loop),
                      weight);
    return;
  }
  const AnimatorStateData* next = StateOf(layer, rt.next);
  if (!next) return;
  // A copy, because the live values written into it below are for this frame only and startPose
  // must last the whole blend.
  ClipPose from = rt.startPose;
  // The source is applied first and the target's properties are read back after it. Those that
  // both clips animate start from the moving source; the others start from startPose.
  if (cur && !rt.sourceFrozen && !cur->clip.curves.empty()) {
    // The source keeps playing underneath; what both animate blends from its live values.
    ApplyClipCurves(gameObject(), cur->clip, ClipSampleTime(rt.current.time, cur->clip.length, cur->clip.loop), weight);
    ClipPose live;
    CaptureClipPose(gameObject(), next->clip, live);
    for (std::size_t i = 0; i < next->clip.curves.size() && i < from.size(); ++i) {
      const auto& c = next->clip.curves[i];
      for (const auto& sc : cur->clip.curves)
        if (sc.path == c.path && sc.type == c.type && sc.property == c.property) {
          from[i] = live[i];
          break;
        }
    }
  }
  // 0.1 seconds into a 0.4 second transition gives 0.25.
  const float blend =
      rt.transitionDuration > 0 ? std::clamp(rt.transitionTime / rt.transitionDuration, 0.0f, 1.0f) : 1.0f;
  ApplyClipCurves(gameObject(), next->clip, ClipSampleTime(rt.next.time, next->clip.length, next->clip.loop), weight,
                  &from, blend);
}

// Gives null for a bad layer or a playback without a state, which lets callers handle an empty
// layer.
const AnimatorStateData* Animator::StateOf(int layer, const Playback& p) const {
  if (!graph_ || layer < 0 || layer >= static_cast<int>(layers_.size()) || p.state < 0) return nullptr;
  return &graph_->layers()[layer].states[p.state];
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playback& p) const {
  AnimatorStateInfo info;
  const AnimatorStateData* s = StateOf(layer, p);
  if (!s) return info;
  info.valid = true;
  info.name = s->name;
  info.fullPath = s->fullPath;
  info.tag = s->tag;
  info.length = s->clip.length;
  info.loop = s->clip.loop;
  info.speed = s->speed;
  // Not wrapped: 2.25 means a quarter of the way through the third loop.
  info.normalizedTime = static_cast<float>(Normalized(s->clip, p.time));
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  return InfoOf(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !layers_[layer].inTransition) return {};
  return InfoOf(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].inTransition;
}

// Moves one playback on and fires the clip events it crossed, reporting the time before and after
// as fractions of the clip. When it returns false the component may be destroyed or its layers
// rebuilt, so the caller must return without touching p or any member.
bool Animator::AdvancePlayback(int layer, Playback& p, double dt, double& prevNorm, double& newNorm) {
  const AnimatorStateData* s = StateOf(layer, p);
  if (!s) return true;
  const double prev = p.time;
  // The state's speed and the clip's own speed multiply: 2 and 0.5 play at normal rate.
  p.time += dt * s->speed * s->clip.speed;
  prevNorm = Normalized(s->clip, prev);
  newNorm = Normalized(s->clip, p.time);
  std::vector<const ClipEvent*> crossed;
  s->clip.CrossedEvents(prev, p.time, crossed);
  if (crossed.empty()) return true;
  const auto epoch = epoch_;
  auto self = GetHandle<Animator>();
  auto& anim = AnimSystem::For(engine());
  for (auto* e : crossed) {
    anim.FireClipEvent(gameObject(), s->clip.name, *e);
    // A handler that jumps elsewhere (or destroys us) cuts the rest of this clip's events.
    if (!self || epoch != epoch_) return false;
  }
  return true;
}

// All conditions must hold, and a transition without any passes. Integers are compared as floats
// against the threshold.
bool Animator::ConditionsMet(const AnimatorTransition& t) const {
  for (auto& c : t.conditions) {
    const auto& v = values_[c.parameter];
    const auto type = graph_->parameters()[c.parameter].type;
    const float x = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = v.b;
        break;
      case AnimatorConditionMode::IfNot:
        ok = !v.b;
        break;
      case AnimatorConditionMode::Greater:
        ok = x > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = x < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = x == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = x != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Tells whether this step reached the exit time, given as a fraction of the clip.
bool Animator::ExitReached(double prevNorm, double newNorm, float exitTime, bool loop) {
  if (loop && exitTime < 1) {
    // Once in every loop, as playback crosses the fraction.
    double k = std::floor(newNorm - exitTime);
    // Exit time 0.75 and a step from 1.7 to 1.8: k is floor(1.05) = 1, and 1.75 lies past 1.7, so
    // it is reached. The next step, from 1.8 to 1.9, finds 1.75 behind it and is refused. The last
    // clause lets an exit time of 0 count on the very first step.
    return k >= 0 && (k + exitTime > prevNorm || (prevNorm == 0 && k + exitTime == 0));
  }
  return newNorm >= exitTime;
}

void Animator::StartTransition(int layer, const AnimatorTransition& t) {
  // Starting the transition uses up its triggers, so one SetTrigger call does not also start the
  // next transition that tests it.
  for (auto& c : t.conditions)
    if (graph_->parameters()[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter].b = false;
  auto& rt = layers_[layer];
  if (t.duration <= 0) {
    rt.current = {t.to, 0};
    rt.inTransition = false;
  } else {
    BeginBlend(layer, t.to, t.duration);
  }
}

// Advances one layer and starts at most one transition. During a blend both states keep playing
// and firing events, and only any-state transitions are looked at.
void Animator::AdvanceLayer(int layer, double dt) {
  auto& rt = layers_[layer];
  const auto& data = graph_->layers()[layer];
  const auto epoch = epoch_;
  double prevNorm = 0, newNorm = 0;
  if (rt.inTransition) {
    double ignore1 = 0, ignore2 = 0;
    if (!AdvancePlayback(layer, rt.current, dt, prevNorm, newNorm)) return;
    if (!rt.inTransition) return;  // a handler ended it
    if (!AdvancePlayback(layer, rt.next, dt, ignore1, ignore2) || epoch != epoch_) return;
    rt.transitionTime += static_cast<float>(dt);
    if (rt.transitionTime >= rt.transitionDuration) {
      // The target carries on from the time it has already played, so its clip does not restart
      // when the blend ends.
      rt.current = rt.next;
      rt.inTransition = false;
      return;
    }
    // A new trigger from any state interrupts the blend.
    for (auto& t : data.anyStateTransitions) {
      // Skips the state already being blended to, and going back to the one being left unless the
      // transition allows that.
      if (t.to == rt.next.state || (t.to == rt.current.state && !t.canTransitionToSelf)) continue;
      bool byTrigger = false;
      for (auto& c : t.conditions)
        byTrigger = byTrigger || graph_->parameters()[c.parameter].type == AnimatorParameterType::Trigger;
      // A trigger is required because a bool that stays true could interrupt one blend after
      // another on every tick.
      if (!byTrigger || !ConditionsMet(t)) continue;
      StartTransition(layer, t);
      break;
    }
    return;
  }
  if (!AdvancePlayback(layer, rt.current, dt, prevNorm, newNorm)) return;
  const int cur = rt.current.state;
  const bool loop = data.states[cur].clip.loop;
  auto tryList = [&](const std::vector<AnimatorTransition>& list) {
    for (auto& t : list) {
      // A negative from marks an any-state transition; without this test one whose conditions stay
      // true would keep re-entering its own state.
      if (t.from < 0 && t.to == cur && !t.canTransitionToSelf) continue;
      if (t.hasExitTime && !ExitReached(prevNorm, newNorm, t.exitTime, loop)) continue;
      if (!ConditionsMet(t)) continue;
      StartTransition(layer, t);
      return true;
    }
    return false;
  };
  // Any-state transitions come first, and the state's own list is tried only when none of them
  // starts.
  if (!tryList(data.anyStateTransitions)) tryList(data.stateTransitions[cur]);
}

// Plays the animation named like the state that layer 0 is entering. It acts only when that state
// changes, so the track is not restarted on each tick.
void Animator::DriveSkeleton() {
  if (layers_.empty()) return;
  const auto& rt = layers_[0];
  const int entered = rt.inTransition ? rt.next.state : rt.current.state;
  if (entered == drivenState_ || entered < 0) return;
  auto* sa = gameObject().GetComponent<SkeletonAnimation>();
  // Returns before drivenState_ is recorded, so a skeleton that is not ready yet is tried again on
  // the next tick.
  if (!sa || !sa->valid()) return;
  drivenState_ = entered;
  const auto& state = graph_->layers()[0].states[entered];
  if (!sa->skeletonData()->FindAnimation(state.name)) return;  // a state without art keeps the pose
  auto& anim = sa->animationState();
  const TrackEntry* cur = anim.GetCurrent(0);
  // The skeleton mixes for as long as the state blend lasts; a state entered without a blend cuts.
  // This overwrites any mix set earlier for the same pair.
  const float mix = rt.inTransition ? rt.transitionDuration : 0;
  if (cur) anim.SetMix(cur->name(), state.name, mix);
  anim.SetAnimation(0, state.name, state.clip.loop);
}

void Animator::AnimTick(float dt) {
  if (!graph_) return;
  auto keep = graph_;  // a handler may swap the graph while its clips are in use
  const double step = static_cast<double>(dt) * speed;
  auto self = GetHandle<Animator>();
  for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
    AdvanceLayer(i, step);
    // Events fired while advancing may have destroyed or disabled the component, so this comes
    // before anything is written to the object.
    if (!self || !isActiveAndEnabled()) return;
    ApplyLayer(i);
  }
  DriveSkeleton();
}

}  // namespace hw
