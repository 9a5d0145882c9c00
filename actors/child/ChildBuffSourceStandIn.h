#pragma once
// Stands in for the buff manager's buff queries until buffs are built: no buff is ever live,
// and added buffs are accepted and forgotten (counted, so tests can see the requests).
#include "actors/child/IChildBuffSource.h"

namespace hw {

class ChildBuffSourceStandIn : public IChildBuffSource {
 public:
  bool HasBuff(BuffEffectType) const override { return false; }
  float GetBuffEffectSum(BuffEffectType) const override { return 0; }
  void checkAndAddBuffEffect(BuffEffectType) override { ++chainRequests; }
  void AddBuff(const std::string&, float) override { ++addRequests; }

  int chainRequests = 0;
  int addRequests = 0;
};

}  // namespace hw
