/*
 * Parses and dumps JSON and reads range-checked numbers from a parsed tree. Bad text gives an
 * empty optional and a warning; a number that does not fit gives false and leaves out untouched. A
 * JsonSource names the text being read for as long as it lives, so the member warnings can say
 * where a value came from without the name being passed down.
 */
#include "engine/data/Json.h"

#include <cmath>

#include "engine/core/Log.h"

namespace hw {

namespace json_detail {

namespace {
// Points into the newest live JsonSource, or is null. Being per thread, it keeps parallel reads
// from mixing their names.
thread_local const std::string* currentSource = nullptr;

std::string InFile() { return currentSource && !currentSource->empty() ? " in " + *currentSource : std::string(); }
}  // namespace

void WarnWrongType(const std::string& path) {
  log::Warn("[Json].Read: member '", path, "'", InFile(), " has the wrong type; it keeps its initial value");
}

void WarnUnknownMember(const std::string& path, long long value) {
  log::Warn("[Json].Read: member '", path, "'", InFile(), ": ", value,
            " names no member of its enumeration; it keeps its initial value");
}

bool ReadSigned(const nlohmann::json& in, std::int64_t minValue, std::int64_t maxValue, std::int64_t& out) {
  // Tested first because is_number_integer is also true for unsigned values; there, one above the
  // int64 range would turn negative and could pass the check.
  if (in.is_number_unsigned()) {
    std::uint64_t u = in.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(maxValue)) return false;
    out = static_cast<std::int64_t>(u);
    return true;
  }
  if (in.is_number_integer()) {
    std::int64_t s = in.get<std::int64_t>();
    if (s < minValue || s > maxValue) return false;
    out = s;
    return true;
  }
  if (in.is_number_float()) {
    // A whole number written with a fraction part ("3.0") still reads as an integer.
    double d = in.get<double>();
    if (!std::isfinite(d) || std::trunc(d) != d) return false;
    // For int64 the maximum rounds up to 2^63 as a double, so the last test alone would let 2^63
    // through and the cast would overflow. Comparing with the negated minimum, which is exact,
    // stops it; for an 8-bit range that bound is 128.
    if (d < static_cast<double>(minValue) || d >= -static_cast<double>(minValue) || d > static_cast<double>(maxValue))
      return false;
    out = static_cast<std::int64_t>(d);
    return true;
  }
  return false;
}

bool ReadUnsigned(const nlohmann::json& in, std::uint64_t maxValue, std::uint64_t& out) {
  if (in.is_number_unsigned()) {
    std::uint64_t u = in.get<std::uint64_t>();
    if (u > maxValue) return false;
    out = u;
    return true;
  }
  if (in.is_number_integer()) return false;  // negative
  if (in.is_number_float()) {
    double d = in.get<double>();
    if (!std::isfinite(d) || std::trunc(d) != d || d < 0) return false;
    // The same rounding occurs here: the uint64 maximum becomes 2^64 as a double, so that value is
    // refused explicitly.
    if (d >= 18446744073709551616.0 || d > static_cast<double>(maxValue)) return false;
    out = static_cast<std::uint64_t>(d);
    return true;
  }
  return false;
}

bool ReadFloating(const nlohmann::json& in, double maxMagnitude, double& out) {
  if (!in.is_number()) return false;
  double d = in.get<double>();
  // The limit lets a caller with a narrower type refuse what it cannot hold, such as 1e39 for a
  // float.
  if (!std::isfinite(d) || std::fabs(d) > maxMagnitude) return false;
  out = d;
  return true;
}

}  // namespace json_detail

JsonSource::JsonSource(std::string_view source) : source_(source), previous_(json_detail::currentSource) {
  // The pointer refers to this object's own member, so the object must stay in place while it is
  // current.
  json_detail::currentSource = &source_;
}

// Restores the enclosing name, so nested sources must end in reverse order and on the thread that
// made them.
JsonSource::~JsonSource() { json_detail::currentSource = previous_; }

std::string_view JsonSource::Current() {
  return json_detail::currentSource ? std::string_view(*json_detail::currentSource) : std::string_view();
}

std::optional<nlohmann::json> Json::Parse(std::string_view text) {
  // The final false turns off exceptions, so a syntax error comes back as a discarded value.
  nlohmann::json tree = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (tree.is_discarded()) {
    log::Warn("[Json].Parse: text of ", text.size(), " bytes is not valid JSON");
    return std::nullopt;
  }
  return tree;
}

// Keeps object members in the order of the text, where nlohmann::json sorts them by key.
std::optional<nlohmann::ordered_json> Json::ParseOrdered(std::string_view text) {
  nlohmann::ordered_json tree = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
  if (tree.is_discarded()) {
    log::Warn("[Json].Parse: text of ", text.size(), " bytes is not valid JSON");
    return std::nullopt;
  }
  return tree;
}

std::string Json::Dump(const nlohmann::ordered_json& tree) {
  // An indent of -1 writes a single compact line. Invalid UTF-8 is replaced by U+FFFD, where the
  // default handler would throw.
  return tree.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Json::Dump(const nlohmann::json& tree) {
  return tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Json::WarnInvalidShape() { log::Warn("[Json].Read: the JSON does not have the expected shape; nothing was read"); }

}  // namespace hw
