/*
 * Maps relative asset paths onto files under a root folder and reads them whole. Resolve is the
 * gate that Exists and LoadText pass through, so the path rules live in one place. LoadTextAsync
 * only queues a request; the read runs synchronously inside Poll, which fills the handle the
 * caller kept.
 */
#include "engine/data/Resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace hw {

Resources::Resources() : root(DefaultRoot()) {}

Resources::Resources(std::filesystem::path root) : root(std::move(root)) {}

std::filesystem::path Resources::DefaultRoot() {
  if (const char* env = std::getenv("HW_ASSETS"); env != nullptr && *env != '\0') return env;
  return std::filesystem::path("assets");
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view relativePath) const {
  std::filesystem::path relative{std::string(relativePath)};
  // An empty path would name the root itself. On Windows a path such as "\x" or "C:x" is not
  // absolute, yet joining it would replace part or all of the root, hence the two extra root
  // checks.
  bool escapes =
      relativePath.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory();
  // Whole path parts are compared: "a/../b.txt" is refused though it stays inside, while
  // "a..b.txt" passes.
  for (const auto& part : relative) {
    if (part == "..") escapes = true;
  }
  if (escapes) {
    log::Warn("[Resources].Resolve: refused the path '", relativePath, "', which is not inside the assets folder");
    return std::nullopt;
  }
  return root / relative;
}

bool Resources::Exists(std::string_view relativePath) const {
  std::optional<std::filesystem::path> full = Resolve(relativePath);
  std::error_code ec;
  return full && std::filesystem::is_regular_file(*full, ec);
}

std::optional<std::string> Resources::LoadText(std::string_view relativePath) const {
  std::optional<std::filesystem::path> full = Resolve(relativePath);
  if (!full) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*full, ec)) {
    log::Warn("[Resources].LoadText: no file '", relativePath, "' under ", root.string());
    return std::nullopt;
  }
  std::ifstream in(*full, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    log::Warn("[Resources].LoadText: could not read '", relativePath, "'");
    return std::nullopt;
  }
  return text;
}

std::shared_ptr<TextLoadRequest> Resources::LoadTextAsync(std::string_view relativePath) {
  auto request = std::make_shared<TextLoadRequest>();
  request->path = std::string(relativePath);
  pending.push_back(request);
  return request;
}

void Resources::Poll() {
  std::vector<std::shared_ptr<TextLoadRequest>> batch;
  // Emptying the queue first means a request queued after this point waits for the next Poll. The
  // batch itself holds one reference, so a count above 1 means a caller still has the handle.
  batch.swap(pending);
  for (auto& request : batch) {
    // Nobody waits for a request whose handle was dropped.
    if (request.use_count() > 1) request->text = LoadText(request->path);
    request->isDone = true;
  }
}

}  // namespace hw
