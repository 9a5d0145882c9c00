/*
 * Sends each written line first to the registered sinks and then, if the level allows, to a
 * coloured stderr logger. Write also counts warnings and keeps the latest one, whatever the level.
 * The state is global to the process and has no locking of its own.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <utility>
#include <vector>

namespace hw::log {
namespace {
Level g_level = Level::Info;
int g_warnings = 0;
std::string g_lastWarning;
std::vector<std::pair<int, Sink>> g_sinks;
int g_nextSink = 1;
bool g_inSink = false;

void Notify(Level level, std::string_view text) {
  // A sink that warns about itself (an unwritable file) must not feed itself forever.
  if (g_inSink || g_sinks.empty()) return;
  g_inSink = true;
  auto sinks = g_sinks;  // a sink may remove itself
  // Runs over the copy, so a sink removed by an earlier one during this loop still receives the
  // current line.
  for (const auto& [id, sink] : sinks) sink(level, text);
  g_inSink = false;
}

spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = spdlog::stderr_color_mt("homeward");
    l->set_pattern("[%L] %v");
    // spdlog drops trace and debug lines by default; opening its level fully leaves the filtering
    // to Write.
    l->set_level(spdlog::level::trace);
    return l;
  }();
  return *logger;
}
}  // namespace

void SetLevel(Level level) { g_level = level; }
Level GetLevel() { return g_level; }

// Matches exact lower-case names; on failure out keeps its value.
bool ParseLevel(std::string_view text, Level& out) {
  static const std::pair<std::string_view, Level> names[] = {{"trace", Level::Trace}, {"debug", Level::Debug},
                                                             {"info", Level::Info},   {"warn", Level::Warn},
                                                             {"error", Level::Error}, {"off", Level::Off}};
  for (const auto& [name, level] : names) {
    if (name == text) {
      out = level;
      return true;
    }
  }
  return false;
}

void Write(Level level, std::string_view text) {
  if (level == Level::Warn) {
    ++g_warnings;
    g_lastWarning = std::string(text);
  }
  // Comes before the level checks, so sinks also get lines that the console drops.
  Notify(level, text);
  // Warnings and errors always reach the log, whatever the level.
  if (level < Level::Warn && level < g_level) return;
  // Off silences warnings too: Warn (3) passes the check above but stops here, while Error (4) is
  // still printed.
  if (g_level == Level::Off && level < Level::Error) return;
  switch (level) {
    case Level::Trace:
      Logger().trace("{}", text);
      break;
    case Level::Debug:
      Logger().debug("{}", text);
      break;
    case Level::Info:
      Logger().info("{}", text);
      break;
    case Level::Warn:
      Logger().warn("{}", text);
      break;
    default:
      Logger().error("{}", text);
      break;
  }
}

int AddSink(Sink sink) {
  // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer sink.
  int id = g_nextSink++;
  g_sinks.emplace_back(id, std::move(sink));
  return id;
}

void RemoveSink(int id) {
  std::erase_if(g_sinks, [id](const auto& s) { return s.first == id; });
}

int WarningCount() { return g_warnings; }
std::string LastWarning() { return g_lastWarning; }

}  // namespace hw::log
