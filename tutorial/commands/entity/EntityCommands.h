#pragma once
// Binds the entity and car handlers of the given command types into a level context, each
// as a transient ICommandDispose that takes its collaborators when made.
#include <set>

#include "tutorial/config/CommandType.h"

namespace hw {

class Container;

void BindEntityCommands(Container& container, const std::set<CommandType>& bound);

}  // namespace hw
