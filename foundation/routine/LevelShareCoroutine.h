#pragma once
// The level scene's routine host, bound in every level context; its routines stop when the
// level unloads.
#include "foundation/routine/ShareCoroutine.h"

namespace hw {

class LevelShareCoroutine : public ShareCoroutine {};

}  // namespace hw
