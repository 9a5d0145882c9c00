/*
 * Copies log lines into a JSON lines file through a log sink. Start adds the sink and the
 * destructor removes it; the sink's id doubles as the started flag, so a second Start does
 * nothing.
 */
#include "engine/platform/CrashReporterStandIn.h"

namespace hw {
namespace {
const char* LevelName(log::Level level) {
  switch (level) {
    case log::Level::Trace:
      return "trace";
    case log::Level::Debug:
      return "debug";
    case log::Level::Info:
      return "info";
    case log::Level::Warn:
      return "warn";
    case log::Level::Error:
      return "error";
    case log::Level::Off:
      break;
  }
  return "off";
}
}  // namespace

CrashReporterStandIn::CrashReporterStandIn(std::filesystem::path dataFolder)
    : file_(std::move(dataFolder), kFileName) {}

CrashReporterStandIn::~CrashReporterStandIn() {
  // The sink's lambda captures this, so it must not outlive the object.
  if (sink_) log::RemoveSink(sink_);
}

void CrashReporterStandIn::Start(const std::string&) {
  if (sink_) return;
  // Creates the file at once, even if nothing is ever reported.
  file_.Touch();
  sink_ = log::AddSink([this](log::Level level, std::string_view text) { Report(level, text); });
}

void CrashReporterStandIn::Report(log::Level level, std::string_view text) {
  // The level is read for each line, so SetReportLevel also works after Start.
  if (level < reportLevel_ || level == log::Level::Off) return;
  nlohmann::ordered_json line;
  line["time"] = JsonLinesFile::Now();
  line["level"] = LevelName(level);
  line["text"] = std::string(text);
  file_.Append(line);
}

}  // namespace hw
