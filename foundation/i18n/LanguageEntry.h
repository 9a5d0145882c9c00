#pragma once
// One row of a localisation table: the translation name and its (unescaped) text.
#include <string>
#include <tuple>

#include "engine/data/RecordField.h"

namespace hw {

struct LanguageEntry {
  std::string Name;
  std::string Text;

  static constexpr auto Fields() {
    return std::tuple{RecordField{"Name", &LanguageEntry::Name}, RecordField{"Text", &LanguageEntry::Text}};
  }
};

}  // namespace hw
