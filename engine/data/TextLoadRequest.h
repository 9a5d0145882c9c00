#pragma once
// An asynchronous text load: done on the resource folder's next Poll().
#include <optional>
#include <string>

namespace hw {

struct TextLoadRequest {
  std::string path;
  bool isDone = false;
  // Absent when the file could not be read.
  std::optional<std::string> text;
};

}  // namespace hw
