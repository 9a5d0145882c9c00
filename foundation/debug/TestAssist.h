#pragma once
// A debugging aid a test scene may place (no shipped scene does): when injected into an
// empty repository it adds one of every catalogue item.
#include <memory>

#include "engine/core/Component.h"

namespace hw {

class IItemConfig;
class IRepository;

class TestAssist : public Component {
 public:
  void InitDP(Container& container) override;
  void InitDP(const std::shared_ptr<IRepository>& repository, const std::shared_ptr<IItemConfig>& itemConfig);
};

}  // namespace hw
