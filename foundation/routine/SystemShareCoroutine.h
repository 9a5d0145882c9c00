#pragma once
// The system scene's routine host; no context binds it.
#include "foundation/routine/ShareCoroutine.h"

namespace hw {

class SystemShareCoroutine : public ShareCoroutine {};

}  // namespace hw
