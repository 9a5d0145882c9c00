#pragma once
// The desktop side of the crash-reporting SDK: once started, every log line from the report
// level up is appended to "crash_reports.jsonl" in the data folder ("time", "level",
// "text"). The app id is never written.
#include <filesystem>
#include <string>

#include "engine/platform/ICrashReporter.h"
#include "engine/platform/JsonLinesFile.h"

namespace hw {

class CrashReporterStandIn : public ICrashReporter {
 public:
  static constexpr const char* kFileName = "crash_reports.jsonl";

  // An empty folder writes nothing.
  explicit CrashReporterStandIn(std::filesystem::path dataFolder);
  ~CrashReporterStandIn() override;
  CrashReporterStandIn(const CrashReporterStandIn&) = delete;
  CrashReporterStandIn& operator=(const CrashReporterStandIn&) = delete;

  void SetDebugMode(bool enabled) override { debugMode_ = enabled; }
  void Start(const std::string& appId) override;
  void SetReportLevel(log::Level level) override { reportLevel_ = level; }

  bool started() const { return sink_ != 0; }
  bool debugMode() const { return debugMode_; }
  const JsonLinesFile& file() const { return file_; }

 private:
  void Report(log::Level level, std::string_view text);

  JsonLinesFile file_;
  log::Level reportLevel_ = log::Level::Error;
  bool debugMode_ = false;
  int sink_ = 0;
};

}  // namespace hw
