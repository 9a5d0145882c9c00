#pragma once
// The process's routine host, on a surviving object; no context binds it.
#include "foundation/routine/ShareCoroutine.h"

namespace hw {

class GlobalShareCoroutine : public ShareCoroutine {};

}  // namespace hw
