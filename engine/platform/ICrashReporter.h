#pragma once
// The crash-reporting service's SDK: started once, it reports every log line from its level
// up.
#include <string>

#include "engine/core/Log.h"

namespace hw {

class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;

  virtual void SetDebugMode(bool enabled) = 0;
  virtual void Start(const std::string& appId) = 0;
  virtual void SetReportLevel(log::Level level) = 0;
};

}  // namespace hw
