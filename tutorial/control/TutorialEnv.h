#pragma once
// What a level's tutorial commands may act on, by name: templates to create, timelines,
// objects to find even while inactive, and the canvas prompts and masks go under.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class GameObject;
class RoomMgr;

class TutorialEnv : public Component {
 public:
  std::vector<Handle<RoomMgr>> sceneRooms;
  // Template names under assets/prefabs; each is known by its last path part.
  std::vector<std::string> prefabArr;
  std::vector<Handle<GameObject>> playablrArr;
  std::vector<Handle<GameObject>> hideEntityArr;
  Handle<GameObject> playableNode;
  Handle<GameObject> tutorialCanvas;

  std::optional<std::string> GetPrefab(const std::string& name) const;
  GameObject* GetPlayable(const std::string& name) const;
  GameObject* GetHideEntity(const std::string& name);
  void SetHideEntity(const std::string& name, GameObject& object);

 protected:
  void Awake() override;

 private:
  void FillHideEntities();

  std::map<std::string, std::string, std::less<>> prefabMap_;
  std::map<std::string, Handle<GameObject>, std::less<>> playableMap_;
  std::map<std::string, Handle<GameObject>, std::less<>> hideEntityDict_;
  bool hideFilled_ = false;
};

}  // namespace hw
