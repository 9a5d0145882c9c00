#pragma once
// Binds one command handler as a transient ICommandDispose when its type is in the set the
// installer's switches bind.
#include <set>

#include "engine/di/Container.h"
#include "tutorial/director/ICommandDispose.h"

namespace hw {

template <class... Dispose>
void BindDisposes(Container& container, const std::set<CommandType>& bound) {
  (
      [&] {
        if (bound.contains(Dispose::kType)) container.Bind<ICommandDispose>().template To<Dispose>().AsTransient();
      }(),
      ...);
}

}  // namespace hw
