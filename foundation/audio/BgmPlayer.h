#pragma once
// Picks a level's music: the start-screen music when the level scene first starts, then the
// music of the level's road scene when the level starts.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/audio/IBgmLevel.h"

namespace hw {

class BgmPlayer : public Component {
 public:
  // Starts before the level controller, which may start its level at its own first start.
  static constexpr int kStartPriority = -100;

  Handle<IBgmLevel> levelCtl;

  // The GAMEMODE state of a SceneType number; none for None (the music stays as it is).
  static std::optional<std::uint32_t> StateForScene(int sceneType);
  int StartPriority() const override { return kStartPriority; }

 protected:
  void Start() override;

 private:
  void OnLevelStart();
  void SetState(std::uint32_t state);
  ScopedConnection levelStart_;
};

}  // namespace hw
