#pragma once
// A state machine from an animator graph (AnimatorController): parameters, layers, states
// playing clips, transitions. It advances in the animation phase after Update, with the
// scaled frame time times `speed`, fires clip events as handlers by name on its object and
// sets the properties its states' clips animate (a transition blends from the values it found).
// With a SkeletonAnimation on its object, entering a state of the first layer plays the
// skeletal animation of the state's name on track 0, looping as the state's clip, mixed over
// the transition's time.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/ClipCurves.h"

namespace hw {

class Animator : public AnimatedComponent {
 public:
  // Graph document under assets/anim (without ".json"); loaded when the animator is created.
  std::string controller;
  float speed = 1;

  void SetController(std::shared_ptr<const AnimatorController> graph);
  void SetControllerJson(const nlohmann::json& doc, std::string name = "inline");
  const AnimatorController* runtimeAnimatorController() const { return graph_.get(); }

  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  // Stays set until a transition that tests it fires.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  // Also reads a trigger.
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Jumps to a state at once (layer -1: the first layer that has it); the clip it leaves
  // fires no more events.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  // Blends into a state over durationSeconds; the current state stays the current one meanwhile.
  void CrossFade(std::string_view state, float durationSeconds, int layer = -1);

  // The source state while a transition runs.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  int GetLayerIndex(std::string_view name) const;
  int layerCount() const { return static_cast<int>(layers_.size()); }
  // How much a layer's curves override the layers before it (the first layer always counts fully).
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  void AnimTick(float dt) override;

 protected:
  void Awake() override;

 private:
  struct Playback {
    int state = -1;
    double time = 0;  // clip seconds, unwrapped
  };
  struct LayerRuntime {
    Playback current;
    Playback next;
    bool inTransition = false;
    float transitionTime = 0;
    float transitionDuration = 0;
    float weight = 1;
    ClipPose startPose;         // the destination's properties as the transition began
    bool sourceFrozen = false;  // an interrupted transition blends from where it was
  };
  struct ParamValue {
    float f = 0;
    int i = 0;
    bool b = false;
  };

  const AnimatorStateData* StateOf(int layer, const Playback& p) const;
  AnimatorStateInfo InfoOf(int layer, const Playback& p) const;
  int FindParam(std::string_view name, AnimatorParameterType want, const char* method) const;
  int ResolveLayer(std::string_view state, int layer, int& stateIndex) const;
  // False when playback was changed by an event handler (or the object died).
  bool AdvancePlayback(int layer, Playback& p, double dt, double& prevNorm, double& newNorm);
  void AdvanceLayer(int layer, double dt);
  bool ConditionsMet(const AnimatorTransition& t) const;
  void StartTransition(int layer, const AnimatorTransition& t);
  void BeginBlend(int layer, int toState, float duration);
  void ApplyLayer(int layer);
  // A skeleton on the object plays the skeletal animation named as the state entered.
  void DriveSkeleton();
  static bool ExitReached(double prevNorm, double newNorm, float exitTime, bool loop);

  std::shared_ptr<const AnimatorController> graph_;
  std::vector<LayerRuntime> layers_;
  std::vector<ParamValue> values_;
  int drivenState_ = -1;
  std::uint64_t epoch_ = 0;  // bumped whenever what a layer plays is replaced from outside the tick
  mutable std::set<std::string, std::less<>> warnedParams_;
};

}  // namespace hw
