#pragma once
// Text helpers: enumeration members from data texts, Base64, loose booleans.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/util/EnumNames.h"

namespace hw {

class StringUtil {
 public:
  // The member named value, ignoring letter case, or the member whose value a decimal
  // number names; defaultValue when value is empty or names no member.
  template <NamedEnum E>
  static E ToEnum(std::string_view value, E defaultValue) {
    std::string_view text = Trim(value);
    if (text.empty()) return defaultValue;
    for (const auto& entry : EnumNames<E>::entries)
      if (EqualsIgnoreCase(entry.name, text)) return entry.value;
    if (std::optional<std::int64_t> number = ParseDecimal(text)) {
      for (const auto& entry : EnumNames<E>::entries)
        if (static_cast<std::int64_t>(entry.value) == *number) return entry.value;
    }
    return defaultValue;
  }

  // UTF-8 bytes to standard Base64 with padding.
  static std::string Base64Encode(std::string_view plainText);
  // The bytes back; empty with a warning when the text is not Base64.
  static std::string Base64Decode(std::string_view text);
  // True exactly for "1", "true", "True", "TRUE", "Yes", "yes" and "YES".
  static bool String2bool(std::string_view value);

  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
  static std::string_view Trim(std::string_view text);
  // An optional sign and decimal digits only; nullopt otherwise or on overflow.
  static std::optional<std::int64_t> ParseDecimal(std::string_view text);
};

}  // namespace hw
