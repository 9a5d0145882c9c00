#pragma once
// Ids of sound objects: the 32-bit FNV-1 hash of the name in lower case, the rule the sound
// project uses, so an event posted by name and by id is the same event.
#include <cstdint>
#include <string_view>

namespace hw {

class AudioHash {
 public:
  static constexpr std::uint32_t Of(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
      auto b = static_cast<unsigned char>(c);
      if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b - 'A' + 'a');
      h *= 16777619u;
      h ^= b;
    }
    return h;
  }
};

}  // namespace hw
