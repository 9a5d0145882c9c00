#pragma once
// The desktop side of the analytics SDK: each call appends one line to "analytics.jsonl" in
// the data folder ("time", "call", then "name", "attributes" in the order sent, "value" where
// the call has them), so play and tests see what would be sent. The app key itself is never
// written: the start line says only whether one is set. With the log switch on, each call
// also goes to the log.
#include <filesystem>
#include <string>

#include "engine/platform/IAnalyticsSdk.h"
#include "engine/platform/JsonLinesFile.h"

namespace hw {

class AnalyticsSdkStandIn : public IAnalyticsSdk {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // An empty folder writes nothing.
  explicit AnalyticsSdkStandIn(std::filesystem::path dataFolder);

  void Start(const std::string& appKey, const std::string& channelId) override;
  void SetLogEnabled(bool enabled) override;
  void SetExceptionCatching(bool enabled) override;
  void Event(const std::string& name, const AnalyticsAttributes& attributes) override;
  void EventValue(const std::string& name, const AnalyticsAttributes& attributes, int value) override;
  void Bonus(double amount, int source) override;
  void ProfileSignIn(const std::string& userId) override;
  void SetUserLevel(int level) override;
  void StartLevel(const std::string& level) override;
  void FinishLevel(const std::string& level) override;
  void FailLevel(const std::string& level) override;

  const JsonLinesFile& file() const { return file_; }

 private:
  void Write(nlohmann::ordered_json line);

  JsonLinesFile file_;
  bool logEnabled_ = false;
};

}  // namespace hw
