#pragma once
// The analytics service's app keys, build settings (the CMake cache's HW_TALLY_ANDROID_KEY and
// HW_TALLY_IOS_KEY, empty by default). Never logged or written anywhere.
#include <string>

namespace hw {

struct TallySetting {
  std::string androidKey;
  std::string iosKey;

  const std::string& appKey() const { return androidKey; }
};

}  // namespace hw
