#pragma once
// Where an unfinished tutorial resumes: its class and the index of its scene.
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/data/RecordField.h"

namespace hw {

struct RecurTutorialData {
  std::string tutorialName;
  std::int32_t recurIndex = 0;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"tutorialName", &RecurTutorialData::tutorialName},
                      RecordField{"recurIndex", &RecurTutorialData::recurIndex}};
  }
};

}  // namespace hw
