#pragma once
// The map chooser: common and special days laid out on scene cards, one module shown at a
// time. A display: its selection stays inside it and the chosen day is not changed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "foundation/util/BaseBehaviour.h"
#include "progression/screens/map/ChooseLevelUIConfig.h"

namespace hw {

class Button;
class ChooseLevelScrollView;
class IDayLevelSetting;

class ChooseLevelUIV2 : public BaseBehaviour {
 public:
  // Editor values.
  Handle<Button> commonLevelBtn;
  Handle<Button> specialLevelBtn;
  Handle<Button> confirnBtn;
  Handle<ChooseLevelScrollView> commonScrollView;
  Handle<ChooseLevelScrollView> specialScrollView;
  std::string configPath = ChooseLevelUIConfig::kDefaultFile;
  int passLevel = 0;
  std::vector<int> passLevelArr;

  ChooseLevelUIConfig config;
  bool hasCommonModule = true;
  int curSelectLevel = 0;

  void InitDP(Container& container) override;
  void SetDayLevelSetting(std::shared_ptr<IDayLevelSetting> setting) { dayLevelSetting_ = std::move(setting); }
  void OpenModule(bool common);
  // Before the modules, which build themselves from what this hands them.
  int StartPriority() const override { return -10; }

 protected:
  void Awake() override;
  void OnCreated() override;
  void Start() override;

 private:
  std::shared_ptr<IDayLevelSetting> dayLevelSetting_;
  std::vector<ScopedConnection> links_;
};

}  // namespace hw
