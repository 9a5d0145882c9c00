#pragma once
// The child's equipment status for tests: it wears what the test puts in `worn` and ignores
// every request; the test raises the status's events itself.
#include <set>
#include <string>

#include "actors/child/IChildEquipStatus.h"

namespace hw::test {

class FakeEquipStatus : public IChildEquipStatus {
 public:
  std::set<std::string> worn;
  const std::set<std::string>& equipSet() const override { return worn; }
  void Equip(const std::string&, EquipScope) override {}
  void RemoveEquip(const std::string&, EquipScope) override {}
  void ClearEquip(EquipScope) override {}
  void PackageEquip() override {}
  bool IsWearingLongWeapon() const override { return false; }
};

}  // namespace hw::test
