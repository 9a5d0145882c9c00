#pragma once
// A FAQ proxy that opens nothing. No module binds it; it exists for tests and tools.
#include "foundation/channel/IFAQServerProxy.h"

namespace hw {

class EmptyFAQServerProxy : public IFAQServerProxy {
 public:
  void OpenFAQUI() override {}
};

}  // namespace hw
