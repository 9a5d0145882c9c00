#pragma once
// The game's facade over its one resource manager, set by the project installer.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "foundation/resource/IResourceMgr.h"

namespace hw {

class ResourceUtil {
 public:
  // An empty handle clears the facade again.
  static void Init(Handle<IResourceMgr> mgr);

  template <class T>
  static std::optional<ResourceRequest<T>> LoadAsync(std::string_view path) {
    IResourceMgr* mgr = Current();
    if (!mgr) {
      WarnNotInit();
      return std::nullopt;
    }
    return mgr->LoadAsync<T>(path);
  }
  // -1 before Init.
  template <class T>
  static int LoadAsyncCB(std::string_view path, std::function<void(std::optional<T>)> loadCallback) {
    IResourceMgr* mgr = Current();
    if (!mgr) {
      WarnNotInit();
      return -1;
    }
    return mgr->LoadAsyncCB<T>(path, std::move(loadCallback));
  }
  static void CancelLoadAsyncCB(int handle);

 private:
  static IResourceMgr* Current();
  static void WarnNotInit();
};

}  // namespace hw
