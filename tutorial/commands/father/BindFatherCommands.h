#pragma once
// The father and support-drill handlers whose types are in `bound`.
#include <set>

#include "tutorial/config/CommandType.h"

namespace hw {

class Container;

void BindFatherCommands(Container& container, const std::set<CommandType>& bound);

}  // namespace hw
