#pragma once
// Lets scripted scenes (timelines, animation events) show one of the father's tips.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

class FatherTipControl;

class FatherTipControlGuideUtil : public Component {
 public:
  // Editor value.
  Handle<FatherTipControl> tip;

  FatherTipControlGuideUtil();

  void ShowFake(float duration);
  void Show(float duration);
  void Exigence();
};

}  // namespace hw
