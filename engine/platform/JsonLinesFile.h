#pragma once
// An append-only file of one JSON document a line, in a folder that may not be writable.
// A file past kRotateBytes is moved to "<name>.1" (replacing an older one) before the next
// line. A folder that cannot be written gives one warning; later lines are dropped. An empty
// folder drops everything silently (nothing asked for a file).
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace hw {

class JsonLinesFile {
 public:
  static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

  JsonLinesFile(std::filesystem::path folder, std::string fileName);

  void Append(const nlohmann::ordered_json& line);
  // Makes the file when it does not exist yet, so a started service shows its file.
  void Touch();
  const std::filesystem::path& path() const { return path_; }
  bool failed() const { return failed_; }

  // The current UTC time as an ISO-8601 text with milliseconds.
  static std::string Now();

 private:
  void Fail(const std::string& why);

  std::filesystem::path path_;
  bool failed_ = false;
};

}  // namespace hw
