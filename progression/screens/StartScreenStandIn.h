#pragma once
// Stands in for the start screen: a level loaded at the start menu starts on Space or a tap,
// once. A component of each level scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class GameObject;
class GameWorld;
class LevelControl;

class StartScreenStandIn : public Component {
 public:
  void InitDP(Container& container) override;
  void SetCollaborators(Handle<GameWorld> game, Handle<LevelControl> levelCtl);

  bool started() const { return started_; }

  // Shown while the level waits at the start menu.
  Handle<GameObject> hint;

 protected:
  void Update() override;

 private:
  bool StartAsked() const;

  Handle<GameWorld> game_;
  Handle<LevelControl> levelCtl_;
  bool started_ = false;
};

}  // namespace hw
