#pragma once
// Per-engine state of the animation layer: the components advanced in Phase::Animate,
// parsed graph and skeleton documents, and the clip events already warned about.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class AnimatedComponent;
class AnimatorController;
class Engine;
class GameObject;
class SkeletonData;

class AnimSystem {
 public:
  explicit AnimSystem(Engine& engine);
  // The engine's animation layer, made on first use.
  static AnimSystem& For(Engine& engine);

  void Add(AnimatedComponent& c);
  void Remove(AnimatedComponent& c);
  std::size_t count() const;

  // assets/anim/<name>.json and assets/skeletons/<name>.json, parsed once per engine.
  std::shared_ptr<const AnimatorController> LoadController(std::string_view name);
  std::shared_ptr<const SkeletonData> LoadSkeleton(std::string_view name);

  // Calls the event's handler on every component of the object that has it; warns once
  // per clip and name when none does.
  void FireClipEvent(GameObject& g, const std::string& clipName, const ClipEvent& e);
  int warningCount() const { return static_cast<int>(warned_.size()); }

 private:
  void Tick();

  Engine& engine_;
  ScopedConnection system_;
  std::vector<Handle<AnimatedComponent>> items_;
  bool ticking_ = false;
  std::set<std::pair<std::string, std::string>> warned_;
  std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
  std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
};

}  // namespace hw
