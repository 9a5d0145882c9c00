/*
 * Registers TweenPath and its public data members under string names, which stay the same for
 * documents even if a C++ member is renamed.
 */
#include "engine/tween/TweenRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenPath.h"

namespace hw {

void RegisterTweenTypes() {
  ComponentRegistry::Instance()
      .Register<TweenPath>("TweenPath")
      .Field("points", &TweenPath::points)
      .Field("duration", &TweenPath::duration)
      .Field("loops", &TweenPath::loops)
      .Field("yoyo", &TweenPath::yoyo)
      .Field("ease", &TweenPath::ease);
}

}  // namespace hw
