/*
 * Appends JSON objects to a file, one per line, opening and closing it for each write. The first
 * failure stops all further writing by that object.
 */
#include "engine/platform/JsonLinesFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace hw {

JsonLinesFile::JsonLinesFile(std::filesystem::path folder, std::string fileName) {
  // An empty folder leaves the path empty, which turns Append and Touch into no-ops.
  if (!folder.empty()) path_ = folder / fileName;
}

void JsonLinesFile::Fail(const std::string& why) {
  // Set before the warning: a log sink that writes to this same file then returns early instead of
  // failing again without end.
  failed_ = true;
  log::Warn("[JsonLinesFile].[Append]: cannot write ", path_.string(), " (", why, "); its lines are dropped");
}

void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
  if (path_.empty() || failed_) return;
  std::error_code ec;
  // For a missing file file_size returns the largest value and sets ec, so the size alone would
  // ask for a rotation.
  if (std::filesystem::file_size(path_, ec) > kRotateBytes && !ec) {
    std::filesystem::path old = path_;
    old += ".1";
    std::filesystem::rename(path_, old, ec);  // replaces an older ".1"
    if (ec) return Fail(ec.message());
  }
  std::ofstream out(path_, std::ios::app);
  if (!out) return Fail("cannot open");
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out) Fail("write failed");
}

void JsonLinesFile::Touch() {
  if (path_.empty() || failed_) return;
  std::ofstream out(path_, std::ios::app);
  if (!out) Fail("cannot open");
}

// UTC with milliseconds: 1234 ms after the epoch gives 1970-01-01T00:00:01.234Z.
std::string JsonLinesFile::Now() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms % 1000));
  return text;
}

}  // namespace hw
