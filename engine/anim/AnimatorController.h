#pragma once
// An animator graph as data: parameters, layers of states with clips, and transitions.
//   {"parameters": [{"name", "type": "int"|"float"|"bool"|"trigger", "default"}],
//    "clips": {"Run": clip, ...},
//    "layers": [{"name": "Base Layer", "default": "Idle", "weight": 1 (layers after the first),
//                "states": [{"name", "clip": "Run" | clip, "speed", "tag"}],
//                "transitions": [{"from": "Idle"|"Any State", "to", "conditions":
//                   [{"mode": "Greater"|"Less"|"Equals"|"NotEqual"|"If"|"IfNot", "parameter", "threshold"}],
//                   "hasExitTime", "exitTime" (normalised), "duration" (seconds), "canTransitionToSelf"}]}]}
// A clip is as AnimationClip::FromJson reads it.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace hw {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  int parameter = -1;  // index into the parameters
  float threshold = 0;
};

struct AnimatorTransition {
  int from = -1;  // -1: any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;
  bool canTransitionToSelf = true;
};

struct AnimatorStateData {
  std::string name;
  std::string fullPath;  // "Base Layer.Run"
  std::string tag;
  float speed = 1;
  AnimationClip clip;
};

struct AnimatorLayerData {
  std::string name;
  int defaultState = 0;
  float defaultWeight = 1;
  std::vector<AnimatorStateData> states;
  std::vector<AnimatorTransition> anyStateTransitions;
  std::vector<std::vector<AnimatorTransition>> stateTransitions;  // per state, in order
  int FindState(std::string_view name) const;
};

class AnimatorController {
 public:
  static AnimatorController FromJson(const nlohmann::json& doc, std::string name);

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayerData>& layers() const { return layers_; }
  int FindParameter(std::string_view name) const;
  int FindLayer(std::string_view name) const;

 private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayerData> layers_;
};

}  // namespace hw
