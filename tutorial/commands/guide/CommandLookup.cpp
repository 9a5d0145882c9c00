#include "tutorial/commands/guide/CommandLookup.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "run/camera/CameraControl.h"
#include "tutorial/effect/DarkEffect.h"

namespace hw {

DarkEffect* CommandLookup::HighlightEffect() const {
  if (CameraControl* cameras = Get<CameraControl>())
    if (CameraBrain* brain = cameras->brain.Get())
      if (auto* effect = brain->gameObject().GetComponent<DarkEffect>()) return effect;
  // A level whose camera controller is not linked yet: the effect in the level itself.
  return engine_ ? engine_->FindObjectOfType<DarkEffect>(true) : nullptr;
}

int CommandLookup::ScreenWidth() const {
  const Screen* screen = engine_ ? engine_->GetService<Screen>() : nullptr;
  return screen ? screen->width() : Screen::kDefaultWidth;
}

}  // namespace hw
