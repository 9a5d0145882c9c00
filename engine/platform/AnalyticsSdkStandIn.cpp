/*
 * Records analytics calls as JSON lines. Each call builds an object that starts with the time and
 * the call's name, adds its own values and hands it to Write, the single way to both the log and
 * the file. Keys are written in the order they are assigned, so moving an assignment changes the
 * layout of the line.
 */
#include "engine/platform/AnalyticsSdkStandIn.h"

#include "engine/core/Log.h"

namespace hw {
namespace {
nlohmann::ordered_json Line(const char* call) {
  nlohmann::ordered_json line;
  line["time"] = JsonLinesFile::Now();
  line["call"] = call;
  return line;
}

nlohmann::ordered_json Named(const char* call, const std::string& name) {
  nlohmann::ordered_json line = Line(call);
  line["name"] = name;
  return line;
}

nlohmann::ordered_json Attributes(const AnalyticsAttributes& attributes) {
  // Starts as an object so that an empty list is written as {} and not null. A repeated key keeps
  // its first place and takes the last value: a=1, b=2, a=3 gives a=3, b=2.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, value] : attributes) out[key] = value;
  return out;
}
}  // namespace

AnalyticsSdkStandIn::AnalyticsSdkStandIn(std::filesystem::path dataFolder) : file_(std::move(dataFolder), kFileName) {}

void AnalyticsSdkStandIn::Write(nlohmann::ordered_json line) {
  // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
  // throw.
  if (logEnabled_) log::Info("[Analytics]: ", line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  file_.Append(line);
}

void AnalyticsSdkStandIn::Start(const std::string& appKey, const std::string& channelId) {
  nlohmann::ordered_json line = Line("start");
  line["channel"] = channelId;
  line["appKeySet"] = !appKey.empty();
  Write(std::move(line));
}

void AnalyticsSdkStandIn::SetLogEnabled(bool enabled) {
  // Set before Write, so switching the log on is itself logged, while switching it off goes to the
  // file only.
  logEnabled_ = enabled;
  nlohmann::ordered_json line = Line("logEnabled");
  line["value"] = enabled;
  Write(std::move(line));
}

void AnalyticsSdkStandIn::SetExceptionCatching(bool enabled) {
  nlohmann::ordered_json line = Line("exceptionCatching");
  line["value"] = enabled;
  Write(std::move(line));
}

void AnalyticsSdkStandIn::Event(const std::string& name, const AnalyticsAttributes& attributes) {
  nlohmann::ordered_json line = Named("event", name);
  line["attributes"] = Attributes(attributes);
  Write(std::move(line));
}

void AnalyticsSdkStandIn::EventValue(const std::string& name, const AnalyticsAttributes& attributes, int value) {
  nlohmann::ordered_json line = Named("eventValue", name);
  line["attributes"] = Attributes(attributes);
  line["value"] = value;
  Write(std::move(line));
}

void AnalyticsSdkStandIn::Bonus(double amount, int source) {
  nlohmann::ordered_json line = Line("bonus");
  // The source becomes text like other attributes while the amount stays a number: amount 2.5 from
  // source 3 gives "source":"3" and "value":2.5.
  line["attributes"] = Attributes({{"source", std::to_string(source)}});
  line["value"] = amount;
  Write(std::move(line));
}

// The user id is stored under "name", the same key the level calls use.
void AnalyticsSdkStandIn::ProfileSignIn(const std::string& userId) { Write(Named("profileSignIn", userId)); }

void AnalyticsSdkStandIn::SetUserLevel(int level) {
  nlohmann::ordered_json line = Line("userLevel");
  line["value"] = level;
  Write(std::move(line));
}

void AnalyticsSdkStandIn::StartLevel(const std::string& level) { Write(Named("startLevel", level)); }
void AnalyticsSdkStandIn::FinishLevel(const std::string& level) { Write(Named("finishLevel", level)); }
void AnalyticsSdkStandIn::FailLevel(const std::string& level) { Write(Named("failLevel", level)); }

}  // namespace hw
