#pragma once
// The dialogue and guidance handlers whose types are in `bound`.
#include <set>

#include "tutorial/config/CommandType.h"

namespace hw {

class Container;

void BindGuideCommands(Container& container, const std::set<CommandType>& bound);

}  // namespace hw
