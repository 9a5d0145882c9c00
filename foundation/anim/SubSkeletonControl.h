#pragma once
// A secondary skeleton that idles in its default animation and plays one-shots that
// animation events ask for by name ("OnACEvent"), returning to the default after each.
#include <set>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class SubSkeletonControl : public Component {
 public:
  // Taken from the same object when not set.
  Handle<SkeletonAnimation> skeletonAnimation;
  std::string defaultAnimation;
  std::set<std::string> animationSet;

  void OnACEvent(const std::string& animationName);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnEntryEnd(const TrackEntry& entry);

  ScopedConnection endHook_;
};

}  // namespace hw
