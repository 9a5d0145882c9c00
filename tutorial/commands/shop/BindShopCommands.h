#pragma once
// Binds the shop, store and record command handlers whose types are in `bound`.
#include <set>

#include "tutorial/config/CommandType.h"

namespace hw {

class Container;

void BindShopCommands(Container& container, const std::set<CommandType>& bound);

}  // namespace hw
