#pragma once
// The resource manager, a component of the project context's object: loads under the
// assets folder synchronously or asynchronously, polls the folder once a frame and
// delivers call-backs through integer handles that count from 1.
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Resources.h"
#include "foundation/resource/IResourceMgr.h"

namespace hw {

class ResourceMgr : public Component, public IResourceMgr {
 public:
  // The next handle.
  int sn = 1;
  // Cancelled handles; one stays here when it was cancelled after its call-back or had none.
  std::set<int> cancelSet;

  template <class T>
  std::optional<T> Load(std::string_view path) {
    return CastAsset<T>(path, resources().LoadText(path));
  }
  void CancelLoadAsyncCB(int handle) override { cancelSet.insert(handle); }

  // The engine's shared folder when it has one, else this manager's own, rooted at the
  // engine's assets folder.
  Resources& resources();

 protected:
  void Awake() override { resources(); }
  std::shared_ptr<TextLoadRequest> StartLoad(std::string_view path) override;
  int LoadAsyncCBRaw(std::string_view path, RawCallback loadCallback) override;

 private:
  Routine CallBackWhenDone(int handle, std::shared_ptr<TextLoadRequest> request, RawCallback loadCallback);

  std::unique_ptr<Resources> ownResources_;
  Resources* resources_ = nullptr;
  ScopedConnection pollSystem_;
};

}  // namespace hw
