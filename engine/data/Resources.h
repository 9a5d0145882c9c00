#pragma once
// The assets folder: text files by path relative to its root. Paths come from data
// and code, so they are kept inside the root: absolute paths and ".." are refused.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/TextLoadRequest.h"

namespace hw {

class Resources {
 public:
  // Rooted at $HW_ASSETS, else ./assets under the working directory.
  Resources();
  explicit Resources(std::filesystem::path root);

  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& Root() const { return root; }
  void SetRoot(std::filesystem::path newRoot) { root = std::move(newRoot); }

  // The full path of a file under the root; nullopt (with a warning) for a path
  // that would leave it.
  std::optional<std::filesystem::path> Resolve(std::string_view relativePath) const;
  bool Exists(std::string_view relativePath) const;
  std::optional<std::string> LoadText(std::string_view relativePath) const;

  std::shared_ptr<TextLoadRequest> LoadTextAsync(std::string_view relativePath);
  // Completes every request made before this call. The engine calls it once a frame.
  void Poll();
  std::size_t PendingCount() const { return pending.size(); }

 private:
  std::filesystem::path root;
  std::vector<std::shared_ptr<TextLoadRequest>> pending;
};

}  // namespace hw
