#pragma once
// A routine host component: runs the routines it is given on itself.
#include "engine/core/Component.h"
#include "foundation/routine/IShareCoroutine.h"

namespace hw {

class ShareCoroutine : public Component, public IShareCoroutine {
 public:
  RoutineHandle StartCoroutine(Routine routine) override;
  void StopCoroutine(const RoutineHandle& handle) override;
  void StopAllCoroutines() override;
};

}  // namespace hw
