#pragma once
// One tutorial of the tutorial data: its class, its rank, when it may be listed and its scenes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tutorial/config/Commands.h"

namespace hw {

struct TutorialCondition {
  // Classes that must be complete first; absent or empty means none.
  std::optional<std::vector<std::string>> frontTutorial;
  // -1: not set.
  std::int32_t forceEnableDayNum = -1;
  std::int32_t enableDayNum = -1;
  std::int32_t triggerByLevel = -1;
};

struct TutorialSceneInfo {
  CommandList scriptScriptList;  // "scriptSequence" in the data
  CommandList restartScript;
  CommandList commonScriptList;
  std::optional<std::string> tutorialName;
  int index = 0;
};

struct TutorialInfo {
  std::string tutorialClass;
  int priority = 0;
  std::optional<TutorialCondition> enableCondition;
  std::vector<TutorialSceneInfo> scrpits;
};

}  // namespace hw
