#pragma once
// The analytics service's SDK as the game uses it. Attributes keep the order they are given
// in. Every call is fire-and-forget.
#include <string>
#include <utility>
#include <vector>

namespace hw {

using AnalyticsAttributes = std::vector<std::pair<std::string, std::string>>;

class IAnalyticsSdk {
 public:
  virtual ~IAnalyticsSdk() = default;

  virtual void Start(const std::string& appKey, const std::string& channelId) = 0;
  virtual void SetLogEnabled(bool enabled) = 0;
  virtual void SetExceptionCatching(bool enabled) = 0;
  virtual void Event(const std::string& name, const AnalyticsAttributes& attributes) = 0;
  virtual void EventValue(const std::string& name, const AnalyticsAttributes& attributes, int value) = 0;

  // Game operations.
  virtual void Bonus(double amount, int source) = 0;
  virtual void ProfileSignIn(const std::string& userId) = 0;
  virtual void SetUserLevel(int level) = 0;
  virtual void StartLevel(const std::string& level) = 0;
  virtual void FinishLevel(const std::string& level) = 0;
  virtual void FailLevel(const std::string& level) = 0;
};

}  // namespace hw
