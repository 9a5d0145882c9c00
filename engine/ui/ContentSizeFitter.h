#pragma once
// Sizes its rectangle to what its object holds: the preferred size of a text or of a layout
// group beside it, per axis. Runs every LateUpdate.
#include "engine/core/Component.h"

namespace hw {

enum class FitMode { Unconstrained = 0, PreferredSize = 1 };

class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Fit();

 protected:
  void LateUpdate() override { Fit(); }
};

}  // namespace hw
