#pragma once
// Loads assets by path under assets/, asynchronously, with cancellable call-backs. The
// typed calls are templates over the two raw operations an implementation provides.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/data/TextLoadRequest.h"
#include "foundation/resource/ResourceRequest.h"

namespace hw {

class IResourceMgr {
 public:
  using RawCallback = std::function<void(const TextLoadRequest&)>;

  virtual ~IResourceMgr() = default;

  template <class T>
  ResourceRequest<T> LoadAsync(std::string_view path) {
    return ResourceRequest<T>(StartLoad(path));
  }
  // The handle (from 1, never reused); the call-back gets the asset, or nothing, on a
  // later frame unless the handle was cancelled first.
  template <class T>
  int LoadAsyncCB(std::string_view path, std::function<void(std::optional<T>)> loadCallback) {
    RawCallback raw;
    if (loadCallback)
      raw = [cb = std::move(loadCallback)](const TextLoadRequest& done) { cb(CastAsset<T>(done.path, done.text)); };
    return LoadAsyncCBRaw(path, std::move(raw));
  }
  virtual void CancelLoadAsyncCB(int handle) = 0;

 protected:
  virtual std::shared_ptr<TextLoadRequest> StartLoad(std::string_view path) = 0;
  virtual int LoadAsyncCBRaw(std::string_view path, RawCallback loadCallback) = 0;
};

}  // namespace hw
