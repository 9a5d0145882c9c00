#pragma once
// Data tables as CSV text, mapped onto records by header name (not strict).
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/CsvTable.h"
#include "engine/data/RecordField.h"

namespace hw {

class FileUtil {
 public:
  template <Record T>
  static std::vector<T> ConverCsv(std::string_view text) {
    return CsvTable::Parse(text).ToRecords<T>();
  }

  template <Record T>
  static std::string ConverCsv2string(const std::vector<T>& list) {
    return CsvTable::FromRecords(list).ToText();
  }
};

}  // namespace hw
