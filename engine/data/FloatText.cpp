/*
 * Writes floating-point values with std::to_chars, which without a precision gives the shortest
 * text that reads back to the same value.
 */
#include "engine/data/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace hw {

double WidenFloatShortest(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buffer[64];
  // One byte is held back for the terminator, which strtod needs and std::to_chars does not write.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value);
  if (ec != std::errc()) return static_cast<double>(value);
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

std::string FloatToText(float value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

std::string DoubleToText(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

}  // namespace hw
