/*
 * Turns a JSON document into indexed data, so that states, parameters and transitions refer to
 * each other by number instead of by name. FromJson works in dependency order: parameters first,
 * because conditions store their indices, then each layer's states, then the transitions that
 * point at those states. An unusable entry is logged and left out while parsing goes on, so the
 * result may hold less than the document, or just its name when the document is not an object.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace hw {
namespace {

// Matching is case-sensitive; an unknown word returns false and leaves out as it was.
bool ParseType(const std::string& s, AnimatorParameterType& out) {
  static const std::map<std::string, AnimatorParameterType> kTypes{{"float", AnimatorParameterType::Float},
                                                                   {"int", AnimatorParameterType::Int},
                                                                   {"bool", AnimatorParameterType::Bool},
                                                                   {"trigger", AnimatorParameterType::Trigger}};
  auto it = kTypes.find(s);
  if (it == kTypes.end()) return false;
  out = it->second;
  return true;
}

bool ParseMode(const std::string& s, AnimatorConditionMode& out) {
  static const std::map<std::string, AnimatorConditionMode> kModes{
      {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
      {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
      {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
  auto it = kModes.find(s);
  if (it == kModes.end()) return false;
  out = it->second;
  return true;
}

}  // namespace

// Takes "Run" or "Base Layer.Run", and the first match wins when names repeat. FromJson stores no
// state with an empty name, so "" gives -1.
int AnimatorLayerData::FindState(std::string_view n) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n || states[i].fullPath == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view n) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindLayer(std::string_view n) const {
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].name == n) return static_cast<int>(i);
  return -1;
}

AnimatorController AnimatorController::FromJson(const nlohmann::json& doc, std::string name) {
  AnimatorController c;
  c.name_ = std::move(name);
  const std::string where = "[AnimatorController].[FromJson]: " + c.name_;
  if (!doc.is_object()) {
    log::Warn(where, " is not an object");
    return c;
  }
  for (auto& p : doc.value("parameters", nlohmann::json::array())) {
    AnimatorParameter par;
    par.name = p.value("name", "");
    if (par.name.empty() || !ParseType(p.value("type", "float"), par.type)) {
      log::Warn(where, ": bad parameter ", p.dump());
      continue;
    }
    // A number fills all three fields whatever the declared type: 2.5 gives 2.5, 2 and true. A
    // boolean fills only defaultBool.
    if (auto d = p.find("default"); d != p.end()) {
      if (d->is_boolean())
        par.defaultBool = d->get<bool>();
      else if (d->is_number()) {
        par.defaultFloat = d->get<float>();
        par.defaultInt = d->get<int>();
        par.defaultBool = par.defaultFloat != 0;
      }
    }
    c.parameters_.push_back(std::move(par));
  }
  const nlohmann::json clips = doc.value("clips", nlohmann::json::object());
  for (auto& l : doc.value("layers", nlohmann::json::array())) {
    AnimatorLayerData layer;
    layer.name = l.value("name", "Base Layer");
    layer.defaultWeight = std::clamp(l.value("weight", 1.0f), 0.0f, 1.0f);
    for (auto& s : l.value("states", nlohmann::json::array())) {
      AnimatorStateData st;
      st.name = s.value("name", "");
      if (st.name.empty()) {
        log::Warn(where, ": a state without a name in layer ", layer.name);
        continue;
      }
      st.fullPath = layer.name + "." + st.name;
      st.tag = s.value("tag", "");
      st.speed = s.value("speed", 1.0f);
      auto clip = s.find("clip");
      if (clip != s.end() && clip->is_string()) {
        std::string clipName = clip->get<std::string>();
        // The const operator[] needs a key that exists, so contains has to come first. A state
        // whose clip is missing is still kept, with a clip that has only a name, so transitions to
        // it resolve.
        if (clips.contains(clipName))
          st.clip = AnimationClip::FromJson(clips[clipName], clipName);
        else {
          log::Warn(where, ": state ", st.name, " names a missing clip ", clipName);
          st.clip.name = clipName;
        }
      } else if (clip != s.end()) {
        st.clip = AnimationClip::FromJson(*clip, st.name);
      } else {
        st.clip.name = st.name;
      }
      layer.states.push_back(std::move(st));
    }
    // A kept layer has at least one state, which makes a defaultState of 0 a valid index. Dropping
    // a layer moves the later ones down by one index.
    if (layer.states.empty()) {
      log::Warn(where, ": layer ", layer.name, " has no state");
      continue;
    }
    // An absent or unknown default comes back as -1 and is raised to 0, the first state.
    layer.defaultState = std::max(0, layer.FindState(l.value("default", "")));
    // Sized once all states are in, since tr.from indexes this list below.
    layer.stateTransitions.resize(layer.states.size());
    for (auto& t : l.value("transitions", nlohmann::json::array())) {
      AnimatorTransition tr;
      std::string from = t.value("from", "Any State"), to = t.value("to", "");
      tr.to = layer.FindState(to);
      tr.from = from == "Any State" ? -1 : layer.FindState(from);
      // A from of -1 stands for "Any State" as well as for a name not found, so the text is
      // compared again to tell them apart.
      if (tr.to < 0 || (tr.from < 0 && from != "Any State")) {
        log::Warn(where, ": transition ", from, " -> ", to, " names a missing state");
        continue;
      }
      tr.hasExitTime = t.value("hasExitTime", false);
      tr.exitTime = t.value("exitTime", 1.0f);
      tr.duration = std::max(0.0f, t.value("duration", 0.0f));
      tr.canTransitionToSelf = t.value("canTransitionToSelf", true);
      bool ok = true;
      for (auto& cj : t.value("conditions", nlohmann::json::array())) {
        AnimatorCondition cond;
        cond.parameter = c.FindParameter(cj.value("parameter", ""));
        cond.threshold = cj.value("threshold", 0.0f);
        // One bad condition drops the whole transition; keeping the rest would let it fire on
        // fewer tests than the document asks for.
        if (cond.parameter < 0 || !ParseMode(cj.value("mode", "If"), cond.mode)) {
          log::Warn(where, ": bad condition ", cj.dump(), " on ", from, " -> ", to);
          ok = false;
          break;
        }
        tr.conditions.push_back(cond);
      }
      // With neither a condition nor an exit time a transition would fire every update.
      if (!ok || (tr.conditions.empty() && !tr.hasExitTime)) {
        // A bad condition was logged above, so only the empty case warns here.
        if (ok) log::Warn(where, ": transition ", from, " -> ", to, " has no condition and no exit time");
        continue;
      }
      // Both lists keep the document's order.
      if (tr.from < 0)
        layer.anyStateTransitions.push_back(std::move(tr));
      else
        layer.stateTransitions[tr.from].push_back(std::move(tr));
    }
    c.layers_.push_back(std::move(layer));
  }
  return c;
}

}  // namespace hw
