#pragma once
// The note of a pointing-hand prompt: an invisible copy sizes the layout, the shown copy is
// read; an optional animator trigger plays when the note appears.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class Animator;
class Text;

class HandTutorialNote : public Component {
 public:
  Handle<Text> sizeText;
  Handle<Text> showText;
  Handle<Animator> textNodeAnimator;
  std::string animationTrigger;

  void SetNote(const std::string& dialog);

 protected:
  void OnEnable() override;
};

}  // namespace hw
