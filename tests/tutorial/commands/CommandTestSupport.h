#pragma once
// Objects for the handler tests, built as a scene builds them: fields first, then the
// created hook.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/TimerFixture.h"

namespace hw::test {

class CommandTest : public TimerFixture {
 protected:
  GameObject* Build(const std::string& name, const std::function<void(GameObject&)>& fill,
                    const InstantiateParams& params = {}) {
    std::string prefab = "test/" + name + std::to_string(++built_);
    engine.RegisterPrefab(prefab, [name, fill](GameObject& g) {
      g.SetName(name);
      fill(g);
    });
    return engine.Instantiate(prefab, params);
  }
  // Warnings written since the test began.
  int Warnings() const { return log::WarningCount() - warningsBefore_; }

 private:
  int built_ = 0;
  int warningsBefore_ = log::WarningCount();
};

}  // namespace hw::test
