#pragma once
// Runs routines once per frame on behalf of plain services, which have no object to host
// them. The routines die with the host's scene.
#include "engine/core/Routine.h"

namespace hw {

class IShareCoroutine {
 public:
  virtual ~IShareCoroutine() = default;
  virtual RoutineHandle StartCoroutine(Routine routine) = 0;
  virtual void StopCoroutine(const RoutineHandle& handle) = 0;
  virtual void StopAllCoroutines() = 0;
};

}  // namespace hw
