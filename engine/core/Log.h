#pragma once
// Logging. Texts are passed as arguments and concatenated, never used as format strings,
// so a message holding '{' or '%' from data cannot break the log.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace hw::log {

enum class Level { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Off = 5 };

void SetLevel(Level level);
Level GetLevel();
// Parses "trace", "debug", "info", "warn", "error", "off"; false when unknown.
bool ParseLevel(std::string_view text, Level& out);
void Write(Level level, std::string_view text);

// A listener that sees every line written (whatever reaches Write, before the level filter
// of the console). A line a sink writes itself is not handed to the sinks again.
using Sink = std::function<void(Level, std::string_view)>;
int AddSink(Sink sink);  // returns an id for RemoveSink
void RemoveSink(int id);

// Tests can count warnings without scraping stderr.
int WarningCount();
std::string LastWarning();

template <class... A>
std::string Concat(const A&... parts) {
  std::ostringstream s;
  (s << ... << parts);
  return s.str();
}

template <class... A>
void Trace([[maybe_unused]] const A&... parts) {
#ifdef HW_DEBUG
  if (GetLevel() <= Level::Trace) Write(Level::Trace, Concat(parts...));
#endif
}
template <class... A>
void Debug([[maybe_unused]] const A&... parts) {
#ifdef HW_DEBUG
  if (GetLevel() <= Level::Debug) Write(Level::Debug, Concat(parts...));
#endif
}
template <class... A>
void Info(const A&... parts) {
  if (GetLevel() <= Level::Info) Write(Level::Info, Concat(parts...));
}
template <class... A>
void Warn(const A&... parts) {
  Write(Level::Warn, Concat(parts...));
}
template <class... A>
void Error(const A&... parts) {
  Write(Level::Error, Concat(parts...));
}

}  // namespace hw::log
