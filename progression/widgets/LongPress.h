#pragma once
// The press-and-hold button under the on-screen controls: pointer down (or a held pointer
// sliding on) presses it, pointer up or leaving releases it, and enabling or disabling it
// releases it too. The state shows through the animator's triggers, or else the image's
// alpha. A pointer merely hovering (a desktop mouse with no button held) presses nothing.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "foundation/ui/ILongPress.h"

namespace hw {

class LongPress : public Component,
                  public ILongPress,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerEnterHandler,
                  public IPointerExitHandler {
 public:
  Handle<Image> img;
  // Given on the 0-255 scale, read on the 0-1 scale once created.
  float upAlpha = 80;
  float downAlpha = 200;
  bool hasAnimation = true;
  Handle<Animator> animator;

  bool state() const override { return state_; }
  void Press() override;
  void Release() override;

  void OnPointerDown(PointerEventData&) override { Press(); }
  void OnPointerUp(PointerEventData&) override { Release(); }
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData&) override { Release(); }

 protected:
  void Awake() override;
  void OnEnable() override { Release(); }
  void OnDisable() override { Release(); }

 private:
  bool state_ = false;
};

}  // namespace hw
