/*
 * Turns the text of a command type into its enum value, trying the names first without regard to
 * case and then a whole decimal number.
 */
#include "tutorial/config/CommandType.h"

#include <cctype>
#include <charconv>

namespace hw {

namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

std::optional<CommandType> ParseCommandType(std::string_view text) {
  for (const auto& entry : EnumNames<CommandType>::entries)
    if (SameIgnoringCase(entry.name, text)) return entry.value;
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The number must use up the whole text: "12x" stops at the x and gives nullopt.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  for (const auto& entry : EnumNames<CommandType>::entries)
    if (static_cast<int>(entry.value) == value) return entry.value;
  return std::nullopt;
}

}  // namespace hw
