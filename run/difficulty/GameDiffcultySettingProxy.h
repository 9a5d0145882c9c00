#pragma once
// Base of the difficulty sets derived from another set: the live set is a copy of the
// parent, changed by InitProxy.
#include <memory>
#include <string>

#include "run/difficulty/GameDiffcultySetting.h"

namespace hw {

class GameDiffcultySettingProxy {
 public:
  virtual ~GameDiffcultySettingProxy() = default;

  // The asset's name: the derived set is registered under it.
  std::string name;
  std::string source;
  // The name of the set it derives from.
  std::string parent;

  // Keeps set (already a copy of the parent) as the live set and applies InitProxy to it.
  void Init(std::shared_ptr<GameDiffcultySetting> set);
  std::shared_ptr<GameDiffcultySetting> FetchData() const { return _instance; }

 protected:
  virtual void InitProxy(GameDiffcultySetting& set) = 0;

  std::shared_ptr<GameDiffcultySetting> _instance;
};

}  // namespace hw
